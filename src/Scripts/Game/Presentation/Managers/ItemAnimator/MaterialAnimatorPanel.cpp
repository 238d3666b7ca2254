/*
 * Shows a short count or warning at a given position and then hides itself. A count works out its
 * start and end from the warehouse, opens the panel with the start value and lets one tween step
 * the text, after which a second delayed call closes it. A warning skips the count and schedules
 * only the close. Both paths go through Open, which stops whatever was running, so the new tweens
 * must be stored after it.
 */
#include "Scripts/Game/Presentation/Managers/ItemAnimator/MaterialAnimatorPanel.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "System/Convert.h"
#include "System/String.h"

namespace Game::Presentation::Managers {

MaterialAnimatorPanel::MaterialAnimatorPanel(const MaterialAnimatorPanel& other)
    : Cloneable(other), _occupancyText(other._occupancyText), _materialImage(other._materialImage),
      _stylesheet(other._stylesheet), _warehouseFullHolder(other._warehouseFullHolder),
      _closeDelay(other._closeDelay) {}

void MaterialAnimatorPanel::RemapReferences(const Engine::ReferenceMap& map) {
    map(_occupancyText);
    map(_materialImage);
    map(_stylesheet);
    map(_warehouseFullHolder);
}

// The warehouse is read as already holding the new material, so the start value is found by
// subtracting the amount. An occupancy of 120 with 30 collected counts from 90 to 120.
void MaterialAnimatorPanel::AnimateMaterialCount(const Game::Model::ValueObjects::Material& material,
                                                 const Engine::Vector3& position, float startDelay,
                                                 float animationLength) {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    const PresentationServices& services = context->Services();
    const auto* warehouse = services.WarehouseModel;
    if (services.Definitions == nullptr || warehouse == nullptr) return;
    const auto definition = services.Definitions->Find<::Definitions::MaterialDefinition>(material.DefinitionId.Id());
    if (definition == nullptr) return;
    if (definition->MaterialType() != ::Definitions::MaterialTypeEnum::currency) {
        const int after = warehouse->Occupancy();
        // Clamped so that an amount larger than the occupancy counts up from 0 and not from a
        // negative number.
        Prepare(material, position, std::max(0, after - material.Amount), after, warehouse->Capacity(), startDelay,
                animationLength);
        return;
    }
    // A currency has no capacity, and the 0 passed for it makes ShowNumbers leave out the second
    // number. With a stock of 10 and an amount of 15 the start would be -5, so the panel stays as
    // it is.
    const int after = warehouse->GetAmount(material.DefinitionId);
    if (after - material.Amount >= 0) Prepare(material, position, after - material.Amount, after, 0, startDelay, animationLength);
}

void MaterialAnimatorPanel::Prepare(const Game::Model::ValueObjects::Material& material,
                                    const Engine::Vector3& position, int before, int after, int capacity,
                                    float startDelay, float animationLength) {
    PresentationContext* context = Context();
    if (AssetManager* assets = context != nullptr ? context->AssetManager() : nullptr)
        assets->LoadMaterialSprite(_materialImage.Get(), material.DefinitionId);
    // Colour and warning holder are set back here because an earlier warning may have left the
    // text in the error colour and the holder visible.
    SetTextColor(Styles::TextColor::Light);
    if (Engine::TextComponent* text = _occupancyText.Get()) text->SetText("");
    if (Engine::SceneObject* holder = _warehouseFullHolder.Get()) holder->SetActive(false);
    Open(position);
    // Shows the start value right away, since the tween changes the text only after its delay.
    ShowNumbers(before, capacity);

    const Engine::Ref<MaterialAnimatorPanel> self(this);
    // The running value is shared by the tween's getter and setter, which outlive this call, so it
    // cannot be a local variable.
    auto value = std::make_shared<float>(static_cast<float>(before));
    // The count waits for the start delay plus one flight length, then takes another length
    // itself. With a delay of 0.2, a length of 0.5 and a close delay of 0.5, it starts at 0.7,
    // ends at 1.2 and the panel closes at 1.7.
    _sequence = Engine::Tweens::To([value] { return *value; },
                                   [value, self, capacity](float next) {
                                       *value = next;
                                       // Halves go to the even number.
                                       if (auto* panel = self.Get())
                                           panel->ShowNumbers(System::Convert::RoundToInt32(next), capacity);
                                   },
                                   static_cast<float>(after), animationLength)
                    .SetDelay(startDelay + animationLength)
                    .SetLink(this)
                    .OnComplete([self] {
                        auto* panel = self.Get();
                        if (panel == nullptr) return;
                        // Kept in _closing so that the next Open can cancel it; otherwise the
                        // close of an old count would hide the new one.
                        panel->_closing = Engine::Tweens::DelayedCall(panel->_closeDelay, [self] {
                                              if (auto* open = self.Get()) open->Close();
                                          }).SetLink(panel);
                    });
}

// Without localization the key itself is shown. The panel stays open for the close delay plus the
// given length, 1.0 when both are 0.5.
void MaterialAnimatorPanel::ShowWarehouseFullWarning(const Engine::Vector3& position, float animationLength) {
    SetTextColor(Styles::TextColor::Error);
    PresentationContext* context = Context();
    const auto* localization = context != nullptr ? context->Services().Localization : nullptr;
    if (Engine::TextComponent* text = _occupancyText.Get())
        text->SetText(localization != nullptr ? localization->Translate("GUI457") : std::string("GUI457"));
    if (Engine::SceneObject* holder = _warehouseFullHolder.Get()) holder->SetActive(true);
    Open(position);
    const Engine::Ref<MaterialAnimatorPanel> self(this);
    _closing = Engine::Tweens::DelayedCall(_closeDelay + animationLength, [self] {
                   if (auto* panel = self.Get()) panel->Close();
               }).SetLink(this);
}

// Only hides the object; tweens are stopped by StopSequence, on the next Open or on destruction.
void MaterialAnimatorPanel::Close() { SceneObject()->SetActive(false); }

void MaterialAnimatorPanel::Open(const Engine::Vector3& position) {
    StopSequence();
    SceneObject()->SetActive(true);
    Transform()->SetPosition(position);
}

void MaterialAnimatorPanel::ShowNumbers(int value, int capacity) {
    Engine::TextComponent* text = _occupancyText.Get();
    if (text == nullptr) return;
    // A capacity of 0 means none: 90 with 500 gives 90/500, 90 with 0 gives just 90.
    text->SetText(capacity != 0 ? System::String::Format("{0}/{1}", value, capacity) : System::String::Format("{0}", value));
}

// The text keeps its current colour when the stylesheet or the named style is absent.
void MaterialAnimatorPanel::SetTextColor(std::string_view style) {
    Engine::TextComponent* text = _occupancyText.Get();
    const Styles::Stylesheet* sheet = _stylesheet.Get();
    if (text == nullptr || sheet == nullptr) return;
    if (const auto* color = sheet->GetStyle<Styles::ColorStyle>(style)) text->SetColor(Engine::Color32(color->Color));
}

// The handles are reset after the kill, so IsRunning reports false until a new tween is stored.
void MaterialAnimatorPanel::StopSequence() {
    if (_sequence.IsActive()) _sequence.Kill();
    if (_closing.IsActive()) _closing.Kill();
    _sequence = {};
    _closing = {};
}

} // namespace Game::Presentation::Managers
