#pragma once
// One milestone of the event pass track: its number and its free and premium reward cells. It
// fills the tiles, decides what may be claimed (strictly in row order), claims (plain, doubled by
// the premium row, or doubled by a rewarded video) and shows a reward's details.
//
// The rows are read from the event pass model at each use, by pass and row id: the claim commands
// move the model's records, so the cell always sees the current last claimed milestone.
#include <memory>
#include <optional>
#include <string>

#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/EventPass/EventPassSessionData.h"
#include "Scripts/Game/Model/EventPass/IEventPassModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/Managers/AdTypes.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/DoubleRewardManager.h"
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/MilestoneRewardItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/PassMilestoneRewardItemBase.h"

namespace Game::Presentation::UI::Popups {

class EventPassMilestoneRewardItemBehaviour final
    : public Engine::Cloneable<EventPassMilestoneRewardItemBehaviour,
                               PassMilestoneRewardItemBase<Game::Model::EventPass::EventPassRowData,
                                                           ::Definitions::EventPassMilestoneDefinition>> {
public:
    using EventPassRowData = Game::Model::EventPass::EventPassRowData;

    EventPassMilestoneRewardItemBehaviour() = default;
    // The template's references; the data of a set-up cell is not copied.
    EventPassMilestoneRewardItemBehaviour(const EventPassMilestoneRewardItemBehaviour& other)
        : Cloneable(other), _rewardItemFree(other._rewardItemFree), _rewardItemPremium(other._rewardItemPremium),
          _milestoneNumberText(other._milestoneNumberText), _freeMilestoneLine(other._freeMilestoneLine),
          _premiumMilestoneLine(other._premiumMilestoneLine), _badgeStateManager(other._badgeStateManager),
          _defaultBadgeState(other._defaultBadgeState), _progressPointStateManager(other._progressPointStateManager),
          _unclaimedState(other._unclaimedState), _claimedState(other._claimedState) {}

    Engine::Ref<MilestoneRewardItemBehaviour> _rewardItemFree;
    Engine::Ref<MilestoneRewardItemBehaviour> _rewardItemPremium;
    Engine::Ref<Engine::TextComponent> _milestoneNumberText;
    Engine::Ref<Engine::SceneObject> _freeMilestoneLine;
    Engine::Ref<Engine::SceneObject> _premiumMilestoneLine;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _badgeStateManager;
    std::string _defaultBadgeState;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _progressPointStateManager;
    std::string _unclaimedState;
    std::string _claimedState;

    const Game::Model::EventPass::EventPassRewardEntry& RewardEntry() const noexcept { return _rewardEntry; }
    SharedWidgets::DoubleRewardManager* DoubleRewardManager() const noexcept { return _doubleRewardManager.Get(); }
    void SetDoubleRewardManager(SharedWidgets::DoubleRewardManager* manager) {
        _doubleRewardManager = Engine::Ref<SharedWidgets::DoubleRewardManager>(manager);
    }
    MilestoneRewardItemBehaviour* FreeRewardItem() const noexcept override { return _rewardItemFree.Get(); }
    MilestoneRewardItemBehaviour* PremiumRewardItem() const noexcept override { return _rewardItemPremium.Get(); }

    void SetEventPassData(const EventPassRowData& freeEventPassRow, const EventPassRowData& premiumEventPassRow,
                          const Game::Model::Identifiers::EventPassId& eventPassId,
                          const Game::Model::Identifiers::EventRunId& eventRunId, bool hasJoinedEvent);
    void SetupRewards(const Game::Model::EventPass::EventPassRewardEntry& rewardEntry, int rewardIndex);

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "EventPassMilestoneRewardItemBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void SetupFreeMilestoneReward(std::shared_ptr<const MilestoneDefinition> freeMilestoneItem);
    void SetupPremiumMilestoneReward(std::shared_ptr<const MilestoneDefinition> premiumMilestoneItem);
    void SetupMilestoneBadge(int index);
    void SetupSide(std::shared_ptr<const MilestoneDefinition> milestone, bool isPremium);
    void SetupRewardItem(MilestoneRewardItemBehaviour& itemObject, const Game::Model::ValueObjects::Item& reward) override;
    // The first item of the milestone's reward as scaled for the player.
    std::optional<Game::Model::ValueObjects::Item> ClaimedItem(bool isPremium,
                                                               const Game::Model::ValueObjects::Item& first) const override;
    void SendClaim(bool isPremium, bool isDoubled) override;
    void SendVideoClaim() override;
    SharedWidgets::DoubleRewardManager* Doubling() const override { return _doubleRewardManager.Get(); }
    Managers::AdPlacementId VideoPlacement() const override { return Managers::AdPlacementId::EventPassDoubleReward; }
    void SeeOffer(const Game::Model::ValueObjects::Item& reward, MilestoneRewardItemBehaviour& rewardItemObject) override;
    EventPassRowData Row(bool isPremium) const override;

    Game::Model::EventPass::EventPassRewardEntry _rewardEntry;
    Game::Model::Identifiers::EventPassId _eventPassId;
    Game::Model::Identifiers::EventRunId _eventRunId;
    EventPassRowData _freeEventPassRow;
    EventPassRowData _premiumEventPassRow;
    bool _hasJoinedEvent = false;
    Engine::Ref<SharedWidgets::DoubleRewardManager> _doubleRewardManager;
};

} // namespace Game::Presentation::UI::Popups
