/*
 * Fills the card of a category's basic wagon and its row of material buttons. The card's Init asks
 * the depot model for the category's current default wagon, hands it to the nested wagon card and
 * rebuilds the buttons from a template. Each button then loads its own icon and opens a tooltip
 * for its material when tapped.
 */
#include "Scripts/Game/Presentation/UI/Popups/WagonDepot/BasicWagonDepotCardBehaviour.h"

#include "Engine/Instantiate.h"
#include "Quarrowe.Common.UxLibrary/Extensions/TransformExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/MaterialAvailability/MaterialAvailabilityModel.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/PresentationExtensions.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/GameTooltips.h"

namespace Game::Presentation::UI::Popups {

void MaterialButtonBehaviour::Init(const Game::Model::Identifiers::MaterialId& materialId) {
    _materialId = materialId;
    if (auto* button = _button.Get()) {
        // Cleared first, so calling Init again for another material does not leave the earlier
        // action in place.
        button->RemoveAllListeners();
        button->SetOnClickAction([self = Engine::Ref<MaterialButtonBehaviour>(this)](bool) {
            if (auto* owner = self.Get()) owner->OnClick();
        });
    }
    PresentationContext* context = Context();
    ::Definitions::GameDefinitions* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto material = definitions != nullptr && materialId.HasValue()
                              ? definitions->Find<::Definitions::MaterialDefinition>(materialId.Id())
                              : nullptr;
    // A non-null material implies a non-null context, since the lookup needed it; that is why
    // context is used without its own test. With an unknown material the icon stays as it is.
    if (auto* image = _image.Get(); image != nullptr && material != nullptr && context->HasAssets())
        context->Assets().LoadSprite(image, material->PreviewSpriteId(), false);
}

void MaterialButtonBehaviour::OnClick() {
    PresentationContext* context = Context();
    Engine::Image* image = _image.Get();
    if (context == nullptr || image == nullptr || context->Services().TooltipManager == nullptr) return;
    // The tooltip is anchored to a UI rectangle, so an icon with another kind of transform shows
    // none.
    auto* rect = dynamic_cast<Engine::UIRect*>(image->Transform());
    if (rect == nullptr) return;
    if (auto* tooltip = PresentationExtensions::ShowTooltip<SharedWidgets::MaterialTooltipBehaviour>(
            context->Services(), rect, Managers::TooltipTypeId::TypeId01, Managers::TooltipLocation::Auto))
        tooltip->Init(context, _materialId);
}

void MaterialButtonBehaviour::OnDestroy() {
    if (auto* button = _button.Get()) button->RemoveAllListeners();
}

void BasicWagonDepotCardBehaviour::Init(const Game::Model::Identifiers::WagonCategoryId& categoryId) {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    PresentationServices& services = context->Services();
    ::Definitions::GameDefinitions* definitions = services.Definitions;
    const auto* depot = services.WagonDepotModel;
    if (definitions == nullptr || depot == nullptr) return;
    const auto basic = depot->GetActualDefaultWagonDefinition(categoryId);
    // Passing false makes the card not clickable. If the category has no default wagon, the card
    // is left as it was and the buttons are still built.
    if (auto* card = _wagonCard.Get(); card != nullptr && basic != nullptr) card->Init(basic->WagonId(), false);
    auto* parent = _materialsParent.Get();
    if (parent == nullptr) return;
    // Old buttons go before the category is checked, so an unknown category leaves an empty row
    // instead of the previous category's materials.
    Quarrowe::Common::UxLibrary::TransformExtensions::DestroyChildObjects(*parent);
    const auto category =
        categoryId.HasValue() ? definitions->Find<::Definitions::WagonCategoryDefinition>(categoryId.Id()) : nullptr;
    if (category == nullptr || !_materialButtonTemplate) return;
    const auto* availability =
        services.GameModel != nullptr
            ? services.GameModel->GetReadOnly<Game::Model::MaterialAvailability::IMaterialAvailabilityModel>()
            : nullptr;
    for (const auto& materialId : category->MaterialIds()) {
        const auto material = definitions->Find<::Definitions::MaterialDefinition>(materialId.Id());
        if (material == nullptr || material->Hidden) continue;
        // Without an availability model each material counts as locked. For example, of five
        // materials with one hidden and two locked, two buttons appear.
        if (availability == nullptr || !availability->IsMaterialUnlocked(materialId)) continue;
        auto* button = Engine::Instantiate(_materialButtonTemplate, _materialsParent);
        // The copy is switched on here, so the template itself can stay inactive.
        button->SceneObject()->SetActive(true);
        button->Init(materialId);
    }
}

} // namespace Game::Presentation::UI::Popups
