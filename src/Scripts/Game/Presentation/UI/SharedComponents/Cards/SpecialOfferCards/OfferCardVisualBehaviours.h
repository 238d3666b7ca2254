#pragma once
// The visuals of a special-offer pack card, one per template by the pack's number of items: one
// large tile (1 item), a tile with a bonus holder (2), a fixed row of tiles (3 or 4), a bundle
// picture over a grid of small items (any other size). Amounts are the pack amounts after the
// special-offer pack scaling.
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Scripts/Game/Model/ValueObjects/IReward.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/MaterialItemComponentBehaviour.h"

namespace Game::Presentation::UI::Cards {

class BaseOfferCardVisualBehaviour : public Quarrowe::Common::NuvoEngineBehavior<PresentationContext> {
public:
    virtual void Init(const Game::Model::ValueObjects::IReward& reward, const std::string& overrideImageId) = 0;

protected:
    BaseOfferCardVisualBehaviour() = default;
    BaseOfferCardVisualBehaviour(const BaseOfferCardVisualBehaviour&) = default;
    // The item scaled as a special-offer pack item; unchanged without a warehouse.
    static Game::Model::ValueObjects::Item Scale(const Game::Model::ValueObjects::Item& item);
    // The item on the tile, with overrideImageId as its sprite when not empty.
    static void ShowItem(SharedWidgets::MaterialItemComponentBehaviour& tile, const Game::Model::ValueObjects::Item& item,
                         const std::string& overrideImageId);
    // The item's reward asset in the image and its grouped amount in the text.
    static void ShowRewardAsset(Engine::Image* image, Engine::TextComponent* text,
                                const Game::Model::ValueObjects::Item& item);
};

class SingleCardVisualBehaviour final : public Engine::Cloneable<SingleCardVisualBehaviour, BaseOfferCardVisualBehaviour> {
public:
    Engine::Ref<SharedWidgets::MaterialItemComponentBehaviour> _materialItemComponent;

    void Init(const Game::Model::ValueObjects::IReward& reward, const std::string& overrideImageId) override;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(_materialItemComponent); }
    std::string TypeName() const override { return "SingleCardVisualBehaviour"; }
};

class SingleBonusCardVisualBehaviour final
    : public Engine::Cloneable<SingleBonusCardVisualBehaviour, BaseOfferCardVisualBehaviour> {
public:
    Engine::Ref<SharedWidgets::MaterialItemComponentBehaviour> _materialItemComponent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _secondaryItemHolder;

    void Init(const Game::Model::ValueObjects::IReward& reward, const std::string& overrideImageId) override;
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_materialItemComponent);
        map(_secondaryItemHolder);
    }
    std::string TypeName() const override { return "SingleBonusCardVisualBehaviour"; }
};

class MultipleItemsCardVisualBehaviour final
    : public Engine::Cloneable<MultipleItemsCardVisualBehaviour, BaseOfferCardVisualBehaviour> {
public:
    std::vector<Engine::Ref<SharedWidgets::MaterialItemComponentBehaviour>> _materialItemComponents;

    // The override image is not used.
    void Init(const Game::Model::ValueObjects::IReward& reward, const std::string& overrideImageId) override;
    void RemapReferences(const Engine::ReferenceMap& map) override {
        for (auto& tile : _materialItemComponents) map(tile);
    }
    std::string TypeName() const override { return "MultipleItemsCardVisualBehaviour"; }
};

// A grid of small items, _itemsInRow to a row, built anew from its templates on each SetItems.
class BundleCardItemsGridLayoutBehaviour final
    : public Engine::Cloneable<BundleCardItemsGridLayoutBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    BundleCardItemsGridLayoutBehaviour() = default;
    BundleCardItemsGridLayoutBehaviour(const BundleCardItemsGridLayoutBehaviour&) = default;

    std::int32_t _itemsInRow = 3;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibVerticalLayout> _parentLayout;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _rowTemplate;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _itemTemplate;

    void SetItems(const std::vector<Game::Model::ValueObjects::Item>& items);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_parentLayout);
        map(_rowTemplate);
        map(_itemTemplate);
    }
    std::string TypeName() const override { return "BundleCardItemsGridLayoutBehaviour"; }
};

class SingleBundleCardVisualBehaviour final
    : public Engine::Cloneable<SingleBundleCardVisualBehaviour, BaseOfferCardVisualBehaviour> {
public:
    Engine::Ref<Engine::Image> _bundleImage;
    Engine::Ref<BundleCardItemsGridLayoutBehaviour> _bundleItemsGridLayout;

    void Init(const Game::Model::ValueObjects::IReward& reward, const std::string& overrideImageId) override;
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_bundleImage);
        map(_bundleItemsGridLayout);
    }
    std::string TypeName() const override { return "SingleBundleCardVisualBehaviour"; }
};

} // namespace Game::Presentation::UI::Cards
