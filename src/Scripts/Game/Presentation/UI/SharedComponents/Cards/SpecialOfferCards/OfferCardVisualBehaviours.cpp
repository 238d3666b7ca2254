/*
 * Fills the pack cards from a reward. Each Init picks items by position, passes them through Scale
 * and puts them on tiles or into an image and a text. The bundle card instead hands the whole list
 * to a grid behaviour, which rebuilds its rows and does the same scaling itself because it does
 * not derive from the card base. Scaling comes before display, so both sprite and amount are taken
 * from the scaled item. Missing widgets or items are mostly skipped without an error, leaving that
 * part of the template as it was.
 */
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/SpecialOfferCards/OfferCardVisualBehaviours.h"

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Cards {

namespace {
using Game::Model::ValueObjects::Item;

// Gives null both when the reward has no list and when the index is past its end, so callers need
// no size check: with two items, index 1 gives the second and index 2 gives null.
const Item* ItemAt(const Game::Model::ValueObjects::IReward& reward, std::size_t index) {
    const auto& items = reward.Items();
    return items && index < items->size() ? &(*items)[index] : nullptr;
}
} // namespace

Item BaseOfferCardVisualBehaviour::Scale(const Item& item) {
    PresentationContext* context = Context();
    const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
    return warehouse != nullptr ? warehouse->ScaleItem(item, true) : item;
}

void BaseOfferCardVisualBehaviour::ShowItem(SharedWidgets::MaterialItemComponentBehaviour& tile, const Item& item,
                                            const std::string& overrideImageId) {
    // An empty id takes the overload without an image, so the tile is never given an empty sprite
    // id as an override.
    if (overrideImageId.empty()) {
        tile.SetItem(item);
    } else {
        tile.SetItem(item, overrideImageId);
    }
}

void BaseOfferCardVisualBehaviour::ShowRewardAsset(Engine::Image* image, Engine::TextComponent* text, const Item& item) {
    PresentationContext* context = Context();
    ::Definitions::GameDefinitions* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    // A non-null definitions pointer implies a non-null context, which is why context is used here
    // without its own check. The text below does not depend on either, so the amount still appears
    // when no sprite can be loaded.
    if (image != nullptr && definitions != nullptr && context->HasAssets())
        context->Assets().LoadSprite(image, ::Definitions::DefinitionExtensions::GetRewardAsset(*definitions, item), false);
    if (text != nullptr) text->SetText(::Utils::NumberExtensions::ToCV3Format(item.Amount));
}

void SingleCardVisualBehaviour::Init(const Game::Model::ValueObjects::IReward& reward, const std::string& overrideImageId) {
    const Item* first = ItemAt(reward, 0);
    auto* tile = _materialItemComponent.Get();
    // Without a first item or a tile nothing is touched, so the card keeps whatever it showed
    // before.
    if (first == nullptr || tile == nullptr) return;
    ShowItem(*tile, Scale(*first), overrideImageId);
}

void SingleBonusCardVisualBehaviour::Init(const Game::Model::ValueObjects::IReward& reward,
                                          const std::string& overrideImageId) {
    if (const Item* first = ItemAt(reward, 0)) {
        if (auto* tile = _materialItemComponent.Get()) ShowItem(*tile, Scale(*first), overrideImageId);
    }
    // The bonus is handled apart from the main tile: a missing tile does not stop the bonus, and a
    // reward with one item fills the tile and leaves the holder as it was.
    const Item* second = ItemAt(reward, 1);
    auto* holder = _secondaryItemHolder.Get();
    if (second == nullptr || holder == nullptr) return;
    ShowRewardAsset(holder->Image.Get(), holder->Text.Get(), Scale(*second));
}

void MultipleItemsCardVisualBehaviour::Init(const Game::Model::ValueObjects::IReward& reward, const std::string&) {
    // The loop runs over the tiles, not the items. With 3 items on 4 tiles the last tile is
    // hidden; with 5 items on 4 tiles the fifth is not shown.
    for (std::size_t index = 0; index < _materialItemComponents.size(); ++index) {
        auto* tile = _materialItemComponents[index].Get();
        // An empty slot still uses up its index, so the item at that position is skipped rather
        // than moved to the next tile.
        if (tile == nullptr) continue;
        const Item* item = ItemAt(reward, index);
        // Set both ways, so a tile hidden by a shorter reward comes back when Init runs again with
        // a longer one.
        tile->SceneObject()->SetActive(item != nullptr);
        if (item != nullptr) tile->SetItem(Scale(*item));
    }
}

void BundleCardItemsGridLayoutBehaviour::SetItems(const std::vector<Item>& items) {
    auto* grid = _parentLayout.Get();
    if (grid == nullptr) return;
    Engine::Transform* gridTransform = grid->Transform();
    // Going from the last child down keeps the remaining indexes valid, whether or not a destroyed
    // child leaves the list at once. All children of the grid go, so the row and item templates
    // must not be among them.
    for (int i = gridTransform->ChildCount() - 1; i >= 0; --i) Engine::Object::Destroy(gridTransform->GetChild(i)->SceneObject());
    if (items.empty()) return;
    // Guards the modulo below against division by zero; a zero or negative setting gives one item
    // per row.
    const int perRow = _itemsInRow > 0 ? _itemsInRow : 1;
    Quarrowe::Common::UxLibrary::UXLibHorizontalLayout* row = nullptr;
    for (std::size_t index = 0; index < items.size(); ++index) {
        // Index 0 always opens a row, so row is set before the first cell uses it. With 7 items
        // and 3 per row, rows open at indexes 0, 3 and 6 and hold 3, 3 and 1 items.
        if (index % static_cast<std::size_t>(perRow) == 0) {
            row = Engine::Instantiate(_rowTemplate, Engine::Ref<Engine::Transform>(gridTransform));
            // Activated explicitly, here and for the cell below, so the templates themselves may
            // be kept inactive.
            row->SceneObject()->SetActive(true);
            row->RegisterParentLayout(grid);
        }
        auto* cell = Engine::Instantiate(_itemTemplate, Engine::Ref<Engine::Transform>(row->Transform()));
        cell->SceneObject()->SetActive(true);
        if (cell->Layout) cell->Layout->RegisterParentLayout(row);
        const Item scaled = [&] {
            PresentationContext* context = Context();
            const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
            return warehouse != nullptr ? warehouse->ScaleItem(items[index], true) : items[index];
        }();
        PresentationContext* context = Context();
        ::Definitions::GameDefinitions* definitions = context != nullptr ? context->Services().Definitions : nullptr;
        if (cell->Image && definitions != nullptr && context->HasAssets())
            context->Assets().LoadSprite(cell->Image.Get(),
                                         ::Definitions::DefinitionExtensions::GetRewardAsset(*definitions, scaled), false);
        if (cell->Text) cell->Text->SetText(::Utils::NumberExtensions::ToCV3Format(scaled.Amount));
        // Aligned after the sprite and the amount are set, so that the layout works on the final
        // content of the cell.
        if (auto* layout = cell->Layout.Get()) layout->Align();
    }
}

void SingleBundleCardVisualBehaviour::Init(const Game::Model::ValueObjects::IReward& reward,
                                           const std::string& overrideImageId) {
    if (auto* grid = _bundleItemsGridLayout.Get()) {
        const auto& items = reward.Items();
        // A reward without a list is passed on as an empty one, which still clears the cells of an
        // earlier pack.
        grid->SetItems(items ? *items : std::vector<Item>{});
    }
    PresentationContext* context = Context();
    if (context != nullptr && context->HasAssets()) context->Assets().LoadSprite(_bundleImage.Get(), overrideImageId, false);
}

} // namespace Game::Presentation::UI::Cards
