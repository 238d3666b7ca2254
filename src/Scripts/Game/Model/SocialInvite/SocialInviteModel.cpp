/*
 * Keeps the invite reward in step with a timer derived from one saved time.
 * RefreshGenerateSchedule either generates the reward at once or clears it and schedules
 * GenerateReward for the end of the wait. An eligible share stores a new time and goes through the
 * same refresh, and Dispose removes the pending call.
 */
#include "Scripts/Game/Model/SocialInvite/SocialInviteModel.h"

#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/SocialInvite/SocialInviteEvents.h"
#include "System/Exception.h"

namespace Game::Model::SocialInvite {

// The amount setting is read only when a material is configured.
std::optional<ValueObjects::Item> SocialInviteModel::GetDefinedRewardItem() const {
    auto& definitions = Context()->RequireDefinitions();
    const std::string materialId =
        ::Definitions::DefinitionExtensions::GetSetting(definitions, SettingsModule, "reward_material_id")->Value;
    if (materialId.empty()) return std::nullopt;
    const std::int32_t amount =
        ::Definitions::DefinitionExtensions::GetSetting(definitions, SettingsModule, "reward_amount")->ToInt();
    return ValueObjects::Item(Identifiers::MaterialId(materialId), amount, false, 0);
}

// A last share at 12:00:00 and a duration of 3600 give 13:00:00.
System::DateTime SocialInviteModel::DueTime() const {
    const std::int32_t seconds = ::Definitions::DefinitionExtensions::GetSetting(
                                     Context()->RequireDefinitions(), SettingsModule, "rewards_generate_duration")
                                     ->Get(0);
    return Data().LastLinkWithRewardsGeneratedAt + System::TimeSpan::FromSeconds(seconds);
}

// The due moment itself counts as available, which matches the zero wait accepted in
// RefreshGenerateSchedule.
bool SocialInviteModel::IsAvailableToClaim() const { return Context()->ServerTime() >= DueTime(); }

System::TimeSpan SocialInviteModel::GetTimeSecToNextClaim() const { return DueTime() - Context()->ServerTime(); }

void SocialInviteModel::GenerateReward() {
    _rewardItem = GetDefinedRewardItem();
    // No event is raised when the settings define no reward.
    if (_rewardItem) TriggerEvent(SocialInviteEvents::SocialInviteRewardChangedEvent{});
}

void SocialInviteModel::RefreshGenerateSchedule() {
    const System::TimeSpan wait = GetTimeSecToNextClaim();
    if (wait <= System::TimeSpan::Zero) {
        GenerateReward();
        return;
    }
    // Cleared so that GetGeneratedRewardItem returns none during the wait.
    _rewardItem.reset();
    if (auto* scheduler = ApplicationScheduler()) {
        scheduler->ScheduleOnce(System::Delegate<void()>::Bind<&SocialInviteModel::GenerateReward>(this), wait);
    }
}

void SocialInviteModel::SetLastLinkWithRewardsGeneratedAt(System::DateTime time) {
    Data().LastLinkWithRewardsGeneratedAt = time;
    RefreshGenerateSchedule();
    // Needed when the refresh has just cleared the reward, since that path raises no event itself.
    TriggerEvent(SocialInviteEvents::SocialInviteRewardChangedEvent{});
}

void SocialInviteModel::Dispose() {
    // The scheduler outlives the models; a pending GenerateReward must not reach a disposed one.
    if (auto* scheduler = ApplicationScheduler(); scheduler != nullptr && !scheduler->IsDisposed()) {
        // Binds the same method and object as the ScheduleOnce call, so it names the same pending
        // entry.
        scheduler->Unschedule(System::Delegate<void()>::Bind<&SocialInviteModel::GenerateReward>(this));
    }
}

} // namespace Game::Model::SocialInvite
