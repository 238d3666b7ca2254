#pragma once
// One threshold of the era pass: its free and premium reward cells and the era badge that a
// milestone opening a new era year shows. It claims strictly in row order (plain, doubled by the
// premium row, or doubled by a rewarded video), plays the year overlay after such a claim and shows
// a reward's details. The rows are read from the era pass model at each use.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/EraPass/EraPassSessionData.h"
#include "Scripts/Game/Model/EraPass/IEraPassModel.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/DoubleRewardManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EraPassPopup/EraPassYearAnimBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/MilestoneRewardItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/PassMilestoneRewardItemBase.h"

namespace Game::Presentation::UI::Popups {

class EraPassMilestoneRewardItemBehaviour final
    : public Engine::Cloneable<EraPassMilestoneRewardItemBehaviour,
                               PassMilestoneRewardItemBase<Game::Model::EraPass::EraPassRowData,
                                                           ::Definitions::EraPassMilestoneDefinition>> {
public:
    using EraPassRowData = Game::Model::EraPass::EraPassRowData;

    static constexpr float YearDelayAfterClaim = 1.4F;
    static constexpr float YearDelayAfterVideo = 2.0F;

    EraPassMilestoneRewardItemBehaviour() = default;
    // The template's references and state names; the data of a set-up item is not copied.
    EraPassMilestoneRewardItemBehaviour(const EraPassMilestoneRewardItemBehaviour& other)
        : Cloneable(other), _freeRewardItem(other._freeRewardItem), _premiumRewardItem(other._premiumRewardItem),
          _eraBadge(other._eraBadge), _badgeStateManager(other._badgeStateManager), _defaultState(other._defaultState),
          _newEraState(other._newEraState) {}

    Engine::Ref<MilestoneRewardItemBehaviour> _freeRewardItem;
    Engine::Ref<MilestoneRewardItemBehaviour> _premiumRewardItem;
    Engine::Ref<SharedWidgets::EraBadgeBehaviour> _eraBadge;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _badgeStateManager;
    std::string _defaultState;
    std::string _newEraState;

    // Set by the popup right after creation.
    Engine::Ref<EraPassYearAnimBehaviour> YearAnimBehaviour;
    Engine::Ref<SharedWidgets::DoubleRewardManager> DoubleRewardManager;

    MilestoneRewardItemBehaviour* FreeRewardItem() const noexcept override { return _freeRewardItem.Get(); }
    MilestoneRewardItemBehaviour* PremiumRewardItem() const noexcept override { return _premiumRewardItem.Get(); }

    void SetEraPasses(const EraPassRowData& freeRow, const EraPassRowData& premiumRow) {
        _freeRow = freeRow;
        _premiumRow = premiumRow;
    }
    void SetupRewards(const Game::Model::EraPass::EraPassRewardEntry& entry);
    const Game::Model::EraPass::EraPassRewardEntry& RewardEntry() const noexcept { return _rewardEntry; }
    bool HasClaimedRewards() const;

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "EraPassMilestoneRewardItemBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void SetupRewardItem(MilestoneRewardItemBehaviour& cell, const Game::Model::ValueObjects::Item& reward) override;
    void SetupBadge();
    // The first reward as it stands in the milestone.
    std::optional<Game::Model::ValueObjects::Item> ClaimedItem(bool isPremium,
                                                               const Game::Model::ValueObjects::Item& first) const override;
    void SendClaim(bool isPremium, bool isDoubled) override;
    void SendVideoClaim() override;
    SharedWidgets::DoubleRewardManager* Doubling() const override { return DoubleRewardManager.Get(); }
    Managers::AdPlacementId VideoPlacement() const override { return Managers::AdPlacementId::EraPassDoubleReward; }
    // The year overlay of a milestone opening a new era year.
    void OnFreeRewardCollecting(bool byVideo) override;
    void RequestYearAnimation(float showDelay);
    void SeeOffer(const Game::Model::ValueObjects::Item& reward, MilestoneRewardItemBehaviour& cell) override;
    void OnDebugTextsToggled(const Game::Model::Player::PlayerEvents::DebugTextsToggledEvent& evt);
    void WriteDebugText(MilestoneRewardItemBehaviour& cell, const Game::Model::ValueObjects::Item& item,
                        bool withValue);
    EraPassRowData Row(bool isPremium) const override;
    Game::Model::Identifiers::EraYearId YearOfFreeMilestone() const;

    Game::Model::EraPass::EraPassRewardEntry _rewardEntry;
    EraPassRowData _freeRow;
    EraPassRowData _premiumRow;
    bool _isNewEra = false;
    bool _listensToDebugTexts = false;
    std::map<const MilestoneRewardItemBehaviour*, Game::Model::ValueObjects::Item> _setupRewards;
};

} // namespace Game::Presentation::UI::Popups
