/*
 * Declares the chest block's template references, the state names it switches between and the pass
 * data it keeps for one run. Init has to come first, since it stores the run id and the model that
 * the refresh methods read. After that Refresh rereads the milestones and keeps the known
 * progress, whereas RefreshRewards takes a new progress value from the caller. The private steps
 * narrow the state down further and handle the tap.
 */
#pragma once
// The endless chest after the last regular milestone of an event pass: inactive, waiting for more
// progress, ready to collect (with a badge counting the ready chests from two on) or ended.
// Collecting opens the chest's claim popup for the end milestone after the last claimed one.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/EventPass/IEventPassModel.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::Popups {

class EventPassMilestoneEndBehaviour final
    : public Engine::Cloneable<EventPassMilestoneEndBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    // Localization key of the label before the remaining progress. The key itself is shown when
    // there is no localization service.
    static constexpr const char* NextChestKey = "GUI207";

    EventPassMilestoneEndBehaviour() = default;
    // The references and state names; the data read by Init is not copied.
    EventPassMilestoneEndBehaviour(const EventPassMilestoneEndBehaviour& other)
        : Cloneable(other), _collectButton(other._collectButton), _nextChestTextImage(other._nextChestTextImage),
          _endlessChestStateManager(other._endlessChestStateManager),
          _endlessChestInactiveState(other._endlessChestInactiveState),
          _endlessChestEndedState(other._endlessChestEndedState),
          _endlessChestActiveItemLockedState(other._endlessChestActiveItemLockedState),
          _endlessChestActiveItemAvailableStat(other._endlessChestActiveItemAvailableStat),
          _multipleChestBagdeStateManager(other._multipleChestBagdeStateManager),
          _numOfChestsToClaimText(other._numOfChestsToClaimText), _activeState(other._activeState),
          _inactiveState(other._inactiveState) {}

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _collectButton;
    // Its text and its image are both optional: each is tested separately, so a template may
    // provide just one of them.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _nextChestTextImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _endlessChestStateManager;
    // The names below are passed to ChangeStateTo as they are, so they have to match the states
    // set up in the state managers. The template may override them, and a clone copies them.
    std::string _endlessChestInactiveState = "EndlessChestInactive";
    std::string _endlessChestEndedState = "EndlessChestEnded";
    std::string _endlessChestActiveItemLockedState = "EndlessChestActiveItemLocked";
    std::string _endlessChestActiveItemAvailableStat = "EndlessChestActiveItemAvailable";
    // Separate from the chest's own state manager: it switches only the counter badge, using the
    // active and inactive names below.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _multipleChestBagdeStateManager;
    Engine::Ref<Engine::TextComponent> _numOfChestsToClaimText;
    std::string _activeState = "Active";
    std::string _inactiveState = "Inactive";

    void Init(const Game::Model::Identifiers::EventRunId& eventRunId);
    void Refresh();
    void RefreshRewards(std::int32_t progress);
    // Sets the ready look directly without asking the model; the next refresh decides the state
    // anew.
    void SetAsActive();
    void SetAsInactive();
    std::int32_t NumberOfUncollectedEndRewards() const noexcept { return _numberOfUncollectedEndRewards; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "EventPassMilestoneEndBehaviour"; }

protected:
    void OnDestroy() override;

private:
    // Call this and CheckForMultipleChestsToClaim only with a model present, as neither tests the
    // pointer.
    void RefreshRewardsToClaim();
    void CheckForMultipleChestsToClaim();
    void CollectEndReward(bool isEnabled);
    void ChangeChestState(const std::string& state);

    // Not owned. It is fetched from the game model by Init and is null when that was not possible.
    const Game::Model::EventPass::IEventPassModel* _eventPassModel = nullptr;
    Game::Model::Identifiers::EventRunId _eventRunId;
    Game::Model::Identifiers::EventPassId _eventPassId;
    // Copy taken by Init, used for the claim popup when the model gives no free row at the time of
    // the tap.
    Game::Model::EventPass::EventPassRowData _freeEventPassRow;
    Game::Model::EventPass::EventPassRowData _premiumEventPassRow;
    // Last progress given to RefreshRewards or read by Init; Refresh reuses it.
    std::int32_t _progress = 0;
    std::int32_t _currentEndMilestoneIndex = 0;
    // Written by CheckForMultipleChestsToClaim, so it stays 0 until a refresh finds a chest to
    // claim.
    std::int32_t _numberOfUncollectedEndRewards = 0;
    // Progress thresholds of the end milestones. Their values are also the keys into the entries
    // below, so position gives the order and value finds the reward.
    std::vector<std::int32_t> _endMilestones;
    Game::Model::EventPass::EventPassRewardEntries _endMilestoneEntries;
};

} // namespace Game::Presentation::UI::Popups
