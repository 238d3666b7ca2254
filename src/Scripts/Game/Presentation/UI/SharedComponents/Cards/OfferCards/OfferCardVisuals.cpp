/*
 * Fills the picture, name and figures of the building, train and wagon cards from their
 * definitions. Each setter translates the name, requests the preview sprite and writes the stat
 * labels; buildings and trains then switch a state manager to the layout for their kind. Missing
 * components are skipped, so a card may lack some of them. The building card alone remembers its
 * keys and listens for the debug text toggle, so that it can rebuild its name without the
 * definition.
 */
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/OfferCards/OfferCardVisuals.h"

#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/LocomotiveStatDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/UISpriteDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/City/Definitions/BuildingDefinitions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/String.h"

namespace Game::Presentation::UI::Cards {

namespace {
using ::Utils::NumberExtensions;

// Without a context or localization provider the key itself is returned, so a label shows the raw
// key rather than staying blank.
std::string Translate(PresentationContext* context, const std::string& key) {
    const auto* localization = context != nullptr ? context->Services().Localization : nullptr;
    return localization != nullptr ? localization->Translate(key) : key;
}

// When the context has no assets the image is left untouched and keeps the picture it had.
void LoadPreview(PresentationContext* context, Engine::Image* image, const std::string& spriteId) {
    if (context != nullptr && context->HasAssets()) context->Assets().LoadSprite(image, spriteId, false);
}

void SetText(Engine::TextComponent* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

// The overload for composite components: it forwards to their inner text, and both the component
// and that text may be absent.
void SetText(Quarrowe::Common::UxLibrary::UXLibBasicComponent* component, const std::string& value) {
    if (component != nullptr) SetText(component->Text.Get(), value);
}

void ChangeState(Quarrowe::Common::UxLibrary::UXLibUIStateManager* states, const std::string& state) {
    if (states != nullptr) states->ChangeStateTo(state);
}
} // namespace

// Works from the two stored keys alone, which lets the debug toggle call it again at any time. A
// setter must store both before calling it, or the name of the previous building appears.
void CityBuildingCardVisualBehaviour::SetName() {
    PresentationContext* context = Context();
    const std::string debug = context != nullptr ? context->AddDebugText(_definitionKey, true) : std::string();
    SetText(_buildingName.Get(), Translate(context, _buildingNameLocaKey) + debug);
}

// One registration is enough however often the card is filled. Without a context the flag stays
// false and the next fill tries again.
void CityBuildingCardVisualBehaviour::Subscribe() {
    if (_subscribed || Context() == nullptr) return;
    RegisterEvent<&CityBuildingCardVisualBehaviour::OnDebugTextsToggled>();
    _subscribed = true;
}

void CityBuildingCardVisualBehaviour::SetServiceBuilding(const ::Definitions::BuildingServiceDefinition& building,
                                                         const ::Definitions::BuildingServiceStatDefinition& stat) {
    PresentationContext* context = Context();
    _definitionKey = building.Key();
    _buildingNameLocaKey = building.NameLocaKey;
    LoadPreview(context, _buildingImage.Get(), building.PreviewSpriteId());
    SetName();
    // The label shows the full serviced area, not the building's own footprint, which goes to the
    // size label. An area of x 6 and y 5 ends in "6x5", while a 2 by 3 building reads "2X3".
    const Grid::GridPoint area = ::Definitions::BuildingServiceDefinitionExtensions::GetFullAreaServiced(building);
    SetText(_buildingServiceArea.Get(),
            System::String::Format("{0} {1}x{2}", Translate(context, ServiceAreaKey), area.x, area.y));
    if (auto* size = _buildingSize.Get()) {
        SetText(size, System::String::Format("{0}X{1}", building.Size().SizeX, building.Size().SizeY));
        // Aligned after the text is set, since the new text can change the width that the layout
        // has to fit.
        if (auto* layout = size->Layout.Get()) layout->Align();
    }
    // The starting value is bold and the maximum follows in small grey type. Both carry a plus
    // sign, which the residential figures do not have.
    SetText(_buildingStats.Get(), "<b>+" + NumberExtensions::ToCV3Format(stat.StartAura) +
                                      "</b><color=grey><size=30>/+" + NumberExtensions::ToCV3Format(stat.MaxAura) +
                                      "</size></color>");
    ChangeState(_buildingTypeStateManager.Get(), _serviceBuildingState);
    Subscribe();
}

// Follows the same steps as the service building but writes population figures and leaves the
// service area label as it was; the state set at the end selects the residential layout.
void CityBuildingCardVisualBehaviour::SetResidentialBuilding(
    const ::Definitions::BuildingResidentialDefinition& building,
    const ::Definitions::BuildingResidentialStatDefinition& stat) {
    PresentationContext* context = Context();
    _definitionKey = building.Key();
    _buildingNameLocaKey = building.NameLocaKey;
    LoadPreview(context, _buildingImage.Get(), building.PreviewSpriteId());
    SetName();
    if (auto* size = _buildingSize.Get()) {
        SetText(size, System::String::Format("{0}X{1}", building.Size().SizeX, building.Size().SizeY));
        if (auto* layout = size->Layout.Get()) layout->Align();
    }
    SetText(_buildingStats.Get(), "<b>" + NumberExtensions::ToCV3Format(stat.StartPopulation) +
                                      "</b><color=grey><size=30>/" +
                                      NumberExtensions::ToCV3Format(stat.MaxPopulation) + "</size></color>");
    ChangeState(_buildingTypeStateManager.Get(), _residentialBuildingState);
    Subscribe();
}

void CityBuildingCardVisualBehaviour::OnDebugTextsToggled(const Game::Model::Player::PlayerEvents::DebugTextsToggledEvent&) {
    SetName();
}

// Clearing the flag first makes a repeated call harmless, and the event is released only if a
// context is still there.
void CityBuildingCardVisualBehaviour::OnDestroy() {
    if (!_subscribed) return;
    _subscribed = false;
    if (Context() != nullptr) UnregisterEvent<&CityBuildingCardVisualBehaviour::OnDebugTextsToggled>();
}

// Writes the cargo stat label only; the passenger overload has a label of its own, and the state
// decides which layout applies. With a base power of 40 and a maximum of 100 the label reads
// 40/100, the second part small and grey.
void TrainCardVisualBehaviour::SetTrain(const ::Definitions::LocomotiveDefinition& locomotive,
                                        const ::Definitions::LocomotiveStatDefinition& stat) {
    PresentationContext* context = Context();
    SetText(_trainName.Get(), Translate(context, locomotive.NameLocaKey));
    LoadPreview(context, _trainImage.Get(), locomotive.PreviewSpriteId());
    SetText(_cargoLocomotiveStat.Get(), System::String::Format("<b>{0}</b><color=grey><size=30>/{1}</size></color>",
                                                               stat.PowerBase, stat.GetLocomotiveMaxPowerAdvanced()));
    ChangeState(_stateManager.Get(), _cargoLocomotiveState);
}

void TrainCardVisualBehaviour::SetTrain(const ::Definitions::PassengerTrainDefinition& passengerTrain,
                                        const ::Definitions::PassengerTrainStatDefinition& stat) {
    PresentationContext* context = Context();
    SetText(_trainName.Get(), Translate(context, passengerTrain.NameLocaKey));
    LoadPreview(context, _trainImage.Get(), passengerTrain.PreviewSpriteId());
    SetText(_passengerLocomotiveStat.Get(),
            System::String::Format("<b>{0}</b><color=grey><size=30>/{1}</size></color>", stat.CapacityBase,
                                   stat.GetTrainMaxCapacityBasic()));
    // Set after the capacity label is filled, so the passenger layout appears with its new
    // figures.
    ChangeState(_stateManager.Get(), _passengersTrainState);
}

void WagonCardVisualBehaviour::SetVisual(const ::Definitions::WagonDefinition& wagon,
                                         const ::Definitions::WagonCategoryDefinition& category) {
    PresentationContext* context = Context();
    // The category name and its icon share one component; without it both are skipped, while the
    // wagon's own name, capacity and picture are still set.
    if (auto* type = _wagonTypeComponent.Get()) {
        SetText(type, Translate(context, category.NameLocaKey));
        ::Definitions::GameDefinitions* definitions = context != nullptr ? context->Services().Definitions : nullptr;
        const auto sprite = definitions != nullptr ? ::Definitions::UISpriteDefinitionExtension::GetWagonTypeUISpriteDef(
                                                         *definitions, category.WagonCategoryType())
                                                   : nullptr;
        // If the definitions or the sprite entry are missing, the icon stays as it was but the
        // label is still translated and aligned.
        if (sprite != nullptr) LoadPreview(context, type->Image.Get(), sprite->PreviewSpriteId());
        if (auto* layout = type->Layout.Get()) layout->Align();
    }
    SetText(_wagonNameText.Get(), Translate(context, wagon.NameLocaKey));
    SetText(_wagonStats.Get(), NumberExtensions::ToCV3Format(wagon.Capacity) + "t");
    LoadPreview(context, _wagonImage.Get(), wagon.PreviewSpriteId());
}

} // namespace Game::Presentation::UI::Cards
