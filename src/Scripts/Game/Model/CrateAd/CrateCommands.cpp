/*
 * Carries out the commands that spawn, place, claim and reset crates, and takes in what the
 * backend sends about them. A reward stored by a backend command is paid out by the matching
 * claim, which then drops the premium crate's pending state or removes the other crate from
 * CrateModel. Where an event is triggered, it comes after the state change it reports, so
 * listeners read the new state.
 */
#include "Scripts/Game/Model/CrateAd/CrateCommands.h"

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/CrateAd/CrateAdModel.h"
#include "Scripts/Game/Model/CrateAd/CrateEvents.h"
#include "Scripts/Game/Model/CrateAd/CrateModel.h"
#include "Scripts/Game/Model/GameModelExtensions.h"

namespace Game::Model::CrateAd {

using Quarrowe::Common::ICommandOutputData;

namespace {
constexpr std::string_view LogTag = "CrateCommands";
}

// Changes nothing in the model itself; the reward and counters are set by
// AdCrateSpawnBackendCommand.
const ICommandOutputData* AdCrateSpawnCommand::Execute(AdCrateSpawnCommandInput) { return CommandOutput::Server(); }

const ICommandOutputData* AdCrateClaimCommand::Execute(AdCrateClaimCommandInput) {
    auto& model = Context()->Require<CrateAdModel>();
    if (const auto& reward = model.GetAdCrateReward()) {
        GameModelExtensions::AddReward(*Context(), *reward, RewardOptions::None);
    }
    // The reward above is a reference into the model, so it may be cleared only after AddReward
    // has used it.
    model.SetAdCrateReward(std::nullopt);
    model.SetAdCrateSpawnedOnRailId(std::nullopt);
    auto& data = model.GetData();
    // The count goes up before the interval is read, because GetSpawnPremiumCrateInterval() uses
    // the stored count. With "[60,120,300]", a first claim makes it 1 and sets a wait of 120
    // seconds.
    data.Claims = ValueObjects::Detail::WrappingAdd(data.Claims, 1);
    data.NextSpawnAvailableAt = Context()->ServerTime().AddSeconds(model.GetSpawnPremiumCrateInterval());
    Context()->EventAggregator()->Trigger(CrateAdEvents::CratePremiumChangedEvent{});
    return CommandOutput::Server();
}

const ICommandOutputData* AdCrateResetLimitsCommand::Execute(AdCrateResetLimitsCommandInput) {
    Context()->Require<CrateAdModel>().ResetNextSpawnAndClaims();
    Context()->EventAggregator()->Trigger(CrateAdEvents::CratePremiumChangedEvent{});
    return CommandOutput::Client();
}

const ICommandOutputData* AdCrateSetOnRailCommand::Execute(AdCrateSetOnRailCommandInput data) {
    // Held in the model outside the session data, and cleared again by AdCrateClaimCommand.
    Context()->Require<CrateAdModel>().SetAdCrateSpawnedOnRailId(data.RailId);
    return CommandOutput::Client();
}

const ICommandOutputData* CrateSpawnCommand::Execute(CrateSpawnCommandInput data) {
    Context()->Require<CrateModel>().AddData(data.CrateData);
    return CommandOutput::Server();
}

const ICommandOutputData* CrateClaimCommand::Execute(CrateClaimCommandInput data) {
    auto& model = Context()->Require<CrateModel>();
    const std::shared_ptr<CrateData> crate = model.GetCrateData(data.CrateId);
    // An unknown id ends here with a null output, before any reward is added or event triggered.
    if (!crate) {
        Log::Warning("Crate to claim not found: " + data.CrateId, LogTag);
        return nullptr;
    }
    if (crate->Reward) GameModelExtensions::AddReward(*Context(), *crate->Reward, RewardOptions::None);
    // The local shared pointer keeps the crate alive after its removal, so the event can still
    // carry it.
    model.RemoveData(crate);
    Context()->EventAggregator()->Trigger(CrateEvents::CrateClaimedEvent{crate});
    return CommandOutput::Server();
}

void AdCrateSpawnBackendCommand::Execute(const std::shared_ptr<AdCrateSpawnBackendCommandInput>& data) {
    if (!data) return;
    auto& model = Context()->Require<CrateAdModel>();
    auto& record = model.GetData();
    record.Claims = data->AdCrateData.Claims;
    record.NextSpawnAvailableAt = data->AdCrateData.NextSpawnAvailableAt;
    record.LimitResetAvailableAt = data->AdCrateData.LimitResetAvailableAt;
    // A reset time in 1970 lies in the past, and Init would clear the claims because of it; moving
    // it to 2050 prevents that.
    if (record.LimitResetAvailableAt.Year() == 1970) model.SetLimitResetToFuture();
    model.SetAdCrateReward(data->AdCrateData.Rewards);
    Context()->EventAggregator()->Trigger(CrateAdEvents::CratePremiumChangedEvent{});
}

void CrateSpawnBackendCommand::Execute(const std::shared_ptr<CrateSpawnBackendCommandInput>& data) {
    if (!data) return;
    const std::shared_ptr<CrateData> crate = Context()->Require<CrateModel>().GetCrateData(data->Crate.CrateId);
    if (!crate) {
        Log::Warning("Reward for a crate that is not held ignored: " + data->Crate.CrateId, LogTag);
        return;
    }
    // Set before the event, so a listener finds the reward on the crate it receives.
    // CrateClaimCommand adds a crate's reward only when one is present.
    crate->Reward = data->Crate.Rewards;
    Context()->EventAggregator()->Trigger(CrateEvents::CrateRewardUpdatedEvent{crate});
}

} // namespace Game::Model::CrateAd
