/*
 * Fills the details panel of the factory screen for one recipe and keeps it current as the stock
 * changes. Init stores the factory and recipe ids and calls Refresh, which reads everything anew
 * from the definitions and models. Between OnEnable and OnDisable each material change leads to
 * the same Refresh, so the stored ids are all the state a redraw needs.
 */
#include "Scripts/Game/Presentation/UI/Popups/Factory/FactoryProductInfoBehaviour.h"

#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Utils/TimeSpanExtensions.h"
#include "Scripts/Definitions/FactoryDefinitions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/MaterialAvailability/MaterialAvailabilityModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Actions = UI::Popup::PopupActions;
using Quarrowe::Common::MakeHandler;
using MaterialChanged = Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent;

} // namespace

void FactoryProductInfoBehaviour::Init(const Game::Model::Identifiers::FactoryId& factoryId,
                                       const Game::Model::Identifiers::FactoryRecipeId& factoryRecipeId) {
    // Both ids are stored before Refresh, which takes no arguments and would otherwise draw the
    // previous recipe.
    _factoryId = factoryId;
    _factoryRecipeId = factoryRecipeId;
    Refresh();
}

// Redraws from the stored ids and can be called repeatedly. With no recipe, no definitions or an
// unknown recipe id it plays the deselect animation and returns, leaving texts and rows as they
// were.
void FactoryProductInfoBehaviour::Refresh() {
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    if (!_factoryRecipeId.HasValue() || definitions == nullptr ||
        !definitions->Has<::Definitions::FactoryRecipeDefinition>(_factoryRecipeId.Id())) {
        _animations.Play(DeselectRecipeEvent);
        return;
    }
    _animations.Play(SelectRecipeEvent, true);
    const auto& services = context->Services();
    const auto recipe = definitions->Get<::Definitions::FactoryRecipeDefinition>(_factoryRecipeId.Id());
    const std::string product = ::Definitions::FactoryRecipeDefinitionExtensions::GetProductName(*recipe);
    if (auto* name = _nameText.Get()) name->SetText(Actions::Translate(context, recipe->NameLocaKey));
    if (auto* duration = _durationText.Get())
        duration->SetText(Quarrowe::Common::Utils::TimeSpanExtensions::Format(System::TimeSpan::FromSeconds(recipe->Duration),
                                                                              Quarrowe::Common::Utils::TimeSpanFormat::HighestTwo));
    const auto* warehouse = services.WarehouseModel;
    if (auto* held = _warehouseAmountText.Get())
        held->SetText(::Utils::NumberExtensions::ToCV3Format(
            warehouse != nullptr ? warehouse->GetAmount(Game::Model::Identifiers::MaterialId(product)) : 0));
    if (_productImage && context->HasAssets() && definitions->Has<::Definitions::MaterialDefinition>(product))
        context->Assets().LoadSprite(_productImage.Get(),
                                     definitions->Get<::Definitions::MaterialDefinition>(product)->PreviewSpriteId(), false);
    // The product's picture shows once a recipe with a product is chosen.
    if (auto* image = _productImage.Get()) image->SceneObject()->SetActive(image->Sprite() != nullptr);

    std::vector<Game::Model::ValueObjects::Item> price;
    const auto* models = services.GameModel;
    const auto* availability =
        models != nullptr ? models->GetReadOnly<Game::Model::MaterialAvailability::IMaterialAvailabilityModel>() : nullptr;
    // Without a price or an availability model the list stays empty, which hides every requirement
    // row below.
    if (recipe->Price() && availability != nullptr) {
        const auto items = availability->ConvertToItemCollectionVO(*recipe->Price());
        if (items.Items()) price = *items.Items();
    }
    std::int32_t amount = recipe->Product() && !recipe->Product()->empty() ? recipe->Product()->front().Amount : 0;
    // Scaling comes before the rows are filled, so they show the price this factory really asks.
    // It works on local copies and leaves the recipe definition unchanged.
    if (services.FactoryModel != nullptr) services.FactoryModel->ApplyEventFactoryScalingCoef(_factoryId, amount, price);
    for (std::size_t i = 0; i < _requirements.size(); ++i) {
        auto* row = _requirements[i].Get();
        if (row == nullptr) continue;
        // Rows are reused, never created. With four rows and two price items, rows 0 and 1 are
        // filled and rows 2 and 3 hidden, which also clears leftovers of a recipe with a longer
        // price.
        row->SceneObject()->SetActive(i < price.size());
        if (i < price.size()) row->Init(price[i], true, true, true);
    }
    // Aligned last, once it is settled which rows are visible.
    if (auto* layout = _requirementsLayout.Get()) layout->Align();
}

// Doesn't look at which material changed, because both the product's stock and any price item may
// be affected.
void FactoryProductInfoBehaviour::OnMaterialChanged(const MaterialChanged&) { Refresh(); }

void FactoryProductInfoBehaviour::OnEnable() {
    // The flag prevents a double subscription. Without a context or event aggregator nothing is
    // registered and the flag stays false, so a later enable can try again.
    if (_subscribed || Context() == nullptr || Context()->EventAggregator() == nullptr) return;
    _subscribed = true;
    RegisterEvent<MaterialChanged>(MakeHandler<&FactoryProductInfoBehaviour::OnMaterialChanged>(this));
}

void FactoryProductInfoBehaviour::OnDisable() {
    _animations.Play(ResetInfoBackgroundEvent);
    // The reset animation plays on every disable, but only a subscription that was really made is
    // removed.
    if (!_subscribed) return;
    _subscribed = false;
    UnregisterEvent<MaterialChanged>(MakeHandler<&FactoryProductInfoBehaviour::OnMaterialChanged>(this));
}

} // namespace Game::Presentation::UI::Popups
