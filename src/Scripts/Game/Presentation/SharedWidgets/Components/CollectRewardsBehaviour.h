#pragma once
// The reward strip of the reward popups: one pooled tile per shown reward with a pooled shine
// effect behind it once the popup has opened, optional scrolling, and the collect flights from
// each tile to the HUD when the player claims. Materials are shown through their tile (scaled as
// the popup asks, money shown reduced while the money reduction is on); locomotives, wagons,
// passes and the like through the asset manager's item view; every other category, hidden
// materials and materials listed under another category are left out.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibObjectPoolManager.h"
#include "Quarrowe.Common.UxLibrary/Effects/UXLibRotationScaleEffect.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/MaterialItemComponentBehaviour.h"

namespace Game::Presentation::SharedWidgets {

class CollectRewardsBehaviour
    : public Engine::Cloneable<CollectRewardsBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    using ShineEffect = Quarrowe::Common::UxLibrary::UXLibRotationScaleEffectsManager;

    CollectRewardsBehaviour() = default;
    // A copy keeps the template's fields; its pools are made when it wakes.
    CollectRewardsBehaviour(const CollectRewardsBehaviour& other);

    // Set on the template. The first tile is the template of more tiles, and its parent the strip;
    // the same for the shine effects.
    std::vector<Engine::Ref<MaterialItemComponentBehaviour>> _rewardComponents;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _rewardsLayout;
    std::vector<Engine::Ref<ShineEffect>> _shineEffectComponents;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _shineEffectsLayout;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Engine::UIRect> _scrollBar;

    // The popups pass (false, true) for the job completions, (false, false) for a gift and
    // (true, true) for a bought pack.
    void SetAndShow(const Game::Model::ValueObjects::ItemCollectionVO& items, bool isSOPack, bool scaleRewards);
    void SetScrollViaCondition(bool isScrolling);
    // One shine effect for every tile in use.
    void ShowShineEffects();
    void Collect();
    // Forgets the shown rewards; the tiles stay until the next SetAndShow.
    void CleanUp();
    std::int32_t ActiveRewardsCount() const noexcept { return static_cast<std::int32_t>(_rewardItems.size()); }

    // The rewards shown (scaled, never reduced) and their tiles, index-aligned.
    const std::vector<Game::Model::ValueObjects::Item>& RewardItems() const noexcept { return _rewardItems; }
    const std::vector<Engine::Ref<MaterialItemComponentBehaviour>>& ActiveRewardComponents() const noexcept {
        return _activeRewardComponents;
    }
    bool IsScrolling() const;
    // How many shine effects are shown.
    int ActiveShineEffectsCount() const;

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "CollectRewardsBehaviour"; }

protected:
    void Awake() override;

private:
    void BuildPools();
    MaterialItemComponentBehaviour* TakeTile();

    std::unique_ptr<Quarrowe::Common::UxLibrary::UXLibObjectPoolManager<MaterialItemComponentBehaviour>> _rewardComponentPool;
    std::unique_ptr<Quarrowe::Common::UxLibrary::UXLibObjectPoolManager<ShineEffect>> _shineEffectComponentPool;
    std::vector<Game::Model::ValueObjects::Item> _rewardItems;
    std::vector<Engine::Ref<MaterialItemComponentBehaviour>> _activeRewardComponents;
};

} // namespace Game::Presentation::SharedWidgets
