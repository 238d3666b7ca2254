/*
 * Turns an item collection into pooled tiles and later sends each reward off from its tile. Awake
 * builds the pools; SetAndShow returns all tiles and effects to them, then fills two lists, the
 * shown items and their tiles, which Collect walks by the same index. ShowShineEffects relies on
 * the tile list, so it has to follow SetAndShow, and Collect must come before CleanUp, which
 * empties both lists.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Components/CollectRewardsBehaviour.h"

#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/ItemCategoryEnum.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Colors.h"
#include "Scripts/Game/Presentation/Managers/CollectManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::SharedWidgets {

using ::Definitions::ItemCategoryEnum;
using Game::Model::Identifiers::MaterialId;
using Game::Model::ValueObjects::Item;

namespace {

constexpr const char* MoneyId = "money";

// First filter only: an item that passes can still be dropped in SetAndShow, once its material
// definition has been looked up.
bool IsShownCategory(ItemCategoryEnum category) {
    switch (category) {
    case ItemCategoryEnum::material:
    case ItemCategoryEnum::locomotive:
    case ItemCategoryEnum::wagon:
    case ItemCategoryEnum::wagon_scaled:
    case ItemCategoryEnum::passenger_train:
    case ItemCategoryEnum::mega_job_wagon:
    case ItemCategoryEnum::boost:
    case ItemCategoryEnum::event_pass:
    case ItemCategoryEnum::era_pass: return true;
    default: return false;
    }
}

} // namespace

// Written out because the pools are held by unique_ptr and cannot be copied. The shown items and
// tiles are left empty too, since those tiles belong to the other object's pool.
CollectRewardsBehaviour::CollectRewardsBehaviour(const CollectRewardsBehaviour& other)
    : Cloneable(other), _rewardComponents(other._rewardComponents), _rewardsLayout(other._rewardsLayout),
      _shineEffectComponents(other._shineEffectComponents), _shineEffectsLayout(other._shineEffectsLayout),
      _scrollRect(other._scrollRect), _scrollBar(other._scrollBar) {}

// Covers only the template's references; the pools are built afterwards, in Awake, from the
// remapped ones.
void CollectRewardsBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_rewardComponents);
    map(_rewardsLayout);
    map(_shineEffectComponents);
    map(_shineEffectsLayout);
    map(_scrollRect);
    map(_scrollBar);
}

void CollectRewardsBehaviour::Awake() { BuildPools(); }

// References that no longer resolve are skipped. With no live entry the pool stays null, and each
// user of it checks for that.
void CollectRewardsBehaviour::BuildPools() {
    std::vector<MaterialItemComponentBehaviour*> tiles;
    for (const auto& tile : _rewardComponents) {
        if (auto* alive = tile.Get()) tiles.push_back(alive);
    }
    if (!tiles.empty())
        _rewardComponentPool =
            std::make_unique<Quarrowe::Common::UxLibrary::UXLibObjectPoolManager<MaterialItemComponentBehaviour>>(tiles);
    std::vector<ShineEffect*> shines;
    for (const auto& shine : _shineEffectComponents) {
        if (auto* alive = shine.Get()) shines.push_back(alive);
    }
    if (!shines.empty())
        _shineEffectComponentPool = std::make_unique<Quarrowe::Common::UxLibrary::UXLibObjectPoolManager<ShineEffect>>(shines);
}

MaterialItemComponentBehaviour* CollectRewardsBehaviour::TakeTile() {
    return _rewardComponentPool != nullptr ? _rewardComponentPool->Get() : nullptr;
}

// Works as a full reset, so it can be called again for another collection without CleanUp. A
// missing context or service does not stop it: without a warehouse amounts stay unscaled, and
// without definitions each item of a shown category takes the item view.
void CollectRewardsBehaviour::SetAndShow(const Game::Model::ValueObjects::ItemCollectionVO& items, bool isSOPack,
                                         bool scaleRewards) {
    SetScrollViaCondition(false);
    if (_rewardComponentPool != nullptr) _rewardComponentPool->DeactivateAll();
    if (_shineEffectComponentPool != nullptr) _shineEffectComponentPool->DeactivateAll();
    _rewardItems.clear();
    _activeRewardComponents.clear();
    PresentationContext* context = Context();
    const PresentationServices* services = context != nullptr ? &context->Services() : nullptr;
    const Game::Model::Warehouse::IWarehouseModel* warehouse = services != nullptr ? services->WarehouseModel : nullptr;
    ::Definitions::GameDefinitions* definitions = services != nullptr ? services->Definitions : nullptr;
    bool isMax = false;
    // The money warning needs scaling to be asked for, an active reduction and no pack. When this
    // is true the warehouse, and with it the context, is known to exist, which the money branch
    // below relies on.
    const bool showMoneyReduction =
        scaleRewards && warehouse != nullptr && warehouse->IsMoneyReductionActive(isMax) && !isSOPack;
    if (items.Items()) {
        for (const Item& given : *items.Items()) {
            if (!IsShownCategory(given.Id)) continue;
            const auto material =
                definitions != nullptr ? definitions->Find<::Definitions::MaterialDefinition>(given.Value) : nullptr;
            // No material has this id, so the tile shows the item through its item view, unscaled.
            // If no tile can be had, the item is skipped in both lists, which keeps their indexes
            // in step.
            if (material == nullptr) {
                MaterialItemComponentBehaviour* tile = TakeTile();
                if (tile == nullptr) continue;
                tile->SetItemView(given);
                _activeRewardComponents.emplace_back(tile);
                _rewardItems.push_back(given);
                continue;
            }
            // The id does name a material here, so an item listed as, say, a boost is dropped, as
            // is a hidden material.
            if (given.Id != ItemCategoryEnum::material || material->Hidden) continue;
            // Scaling works on a copy, so the caller's collection keeps its amounts. A pack scales
            // every material, whatever scaleRewards says; otherwise only consumables are scaled,
            // and only on request.
            Item item = given;
            if (warehouse != nullptr) {
                if (isSOPack) {
                    item = warehouse->ScaleItem(item, true);
                } else if (scaleRewards && material->MaterialType() == ::Definitions::MaterialTypeEnum::consumable) {
                    item = warehouse->ScaleItem(item, false);
                }
            }
            MaterialItemComponentBehaviour* tile = TakeTile();
            if (tile == nullptr) continue;
            tile->SetItem(item);
            Engine::TextComponent* amount = tile->AmountText();
            if (showMoneyReduction && item.Value == MoneyId) {
                if (context->HasAssets() && tile->Image() != nullptr)
                    context->Assets().LoadSprite(tile->Image(), ::Definitions::UISpriteIds::MoneyWarningId.Id(), false);
                if (amount != nullptr) {
                    bool isReduced = false;
                    bool isMaxReduction = false;
                    // The reduced amount goes only into the text. The item stored below keeps the
                    // scaled amount, and that is what Collect passes on.
                    amount->SetText(::Utils::NumberExtensions::ToCV3Format(
                        warehouse->ApplyMoneyReduction(item.Amount, isReduced, isMaxReduction)));
                    amount->SetColor(Colors::Warning);
                }
            } else if (amount != nullptr) {
                // Tiles are reused, so the colour is set back in case the tile last showed reduced
                // money in the warning colour.
                amount->SetColor(Colors::Primary);
            }
            _activeRewardComponents.emplace_back(tile);
            _rewardItems.push_back(item);
        }
    }
    if (auto* layout = _rewardsLayout.Get()) layout->Align();
}

// Switches the scroll component and its bar together; IsScrolling reads only the component.
void CollectRewardsBehaviour::SetScrollViaCondition(bool isScrolling) {
    if (auto* scroll = _scrollRect.Get()) scroll->SetEnabled(isScrolling);
    if (auto* bar = _scrollBar.Get()) bar->SceneObject()->SetActive(isScrolling);
}

bool CollectRewardsBehaviour::IsScrolling() const {
    const Engine::ScrollRect* scroll = _scrollRect.Get();
    return scroll != nullptr && scroll->Enabled();
}

void CollectRewardsBehaviour::ShowShineEffects() {
    if (_shineEffectComponentPool != nullptr) {
        // Each Get takes one effect out of the pool, and its result is not needed here. Earlier
        // effects are not returned first; SetAndShow and Collect do that.
        for (std::size_t i = 0; i < _activeRewardComponents.size(); ++i) _shineEffectComponentPool->Get();
    }
    if (auto* layout = _shineEffectsLayout.Get()) layout->Align();
}

int CollectRewardsBehaviour::ActiveShineEffectsCount() const {
    if (_shineEffectComponentPool == nullptr) return 0;
    int count = 0;
    // Counts by the active flag of each pooled object, so effects waiting in the pool are not
    // included.
    for (const auto& shine : _shineEffectComponentPool->PoolObjects()) {
        if (const ShineEffect* alive = shine.Get(); alive != nullptr && alive->SceneObject()->ActiveSelf()) ++count;
    }
    return count;
}

// Starts the flights but leaves items and tiles in place. Scrolling and shine are turned off
// first, even when there is no context to go on with.
void CollectRewardsBehaviour::Collect() {
    SetScrollViaCondition(false);
    if (_shineEffectComponentPool != nullptr) _shineEffectComponentPool->DeactivateAll();
    PresentationContext* context = Context();
    if (context == nullptr) return;
    const PresentationServices& services = context->Services();
    Managers::ICollectManager* collect = services.CollectManager;
    // The concrete manager offers Play overloads that take a sprite; any other implementation is
    // used through the interface, without one.
    auto* manager = dynamic_cast<Managers::CollectManager*>(collect);
    for (std::size_t i = 0; i < _rewardItems.size() && i < _activeRewardComponents.size(); ++i) {
        const Item& item = _rewardItems[i];
        MaterialItemComponentBehaviour* tile = _activeRewardComponents[i].Get();
        if (tile == nullptr) continue;
        const MaterialId materialId(item.Value);
        const auto* component = tile->ItemComponent();
        // The flight starts at the first sub-component's holder if there is one, else at the tile
        // itself.
        Engine::Transform* source = tile->Transform();
        if (component != nullptr && !component->SubComponents.empty() && component->SubComponents[0].MainHolder)
            source = component->SubComponents[0].MainHolder.Get();
        Engine::Image* image = tile->Image();
        const auto sprite = image != nullptr ? image->Sprite() : nullptr;
        const bool isMaterial = services.Definitions != nullptr &&
                                services.Definitions->Find<::Definitions::MaterialDefinition>(item.Value) != nullptr;
        if (isMaterial) {
            if (manager != nullptr) {
                manager->Play(materialId, source, sprite, nullptr, item.Amount, 0.0F);
            } else if (collect != nullptr) {
                collect->Play(materialId, source, nullptr, item.Amount, 0.0F);
            }
        } else if (manager != nullptr) {
            // Rewards that are not materials fly only with the concrete manager. They pass the
            // image's size, or zero when it has no rectangle, and an amount of 0.
            const auto* rect = image != nullptr ? dynamic_cast<const Engine::UIRect*>(image->Transform()) : nullptr;
            const Engine::Vector2 size = rect != nullptr ? Engine::Vector2{rect->Rect().width, rect->Rect().height}
                                                         : Engine::Vector2{0.0F, 0.0F};
            manager->Play(materialId, source, size, sprite, 0, 0.0F);
        }
    }
}

// Does not touch the pools, so tiles on screen keep showing what they showed.
void CollectRewardsBehaviour::CleanUp() {
    _rewardItems.clear();
    _activeRewardComponents.clear();
}

} // namespace Game::Presentation::SharedWidgets
