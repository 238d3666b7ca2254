/*
 * Puts two kinds of crate on registered rail platforms: ordinary ones, requested per rail through
 * SpawnCrates and subject to a chance, and a premium one driven by the ad crate model and server
 * time. The premium side is a small state machine: start-up, model events, unblocking and a timer
 * all lead into RefreshPremiumCrateSpawn, which stops, places the crate, asks the model for a
 * reward or schedules itself again. A second timer resets the claim limits. Changes to the models
 * go out as commands, and each timer has a flag telling whether it is pending. Init must run
 * before events arrive, and Dispose ends both subscriptions and timers.
 */
#include "Scripts/Game/Presentation/Managers/CrateManager.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>

#include "Engine/Random.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/BuildingLevelDefinitions.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameSettingDefinition.h"
#include "Scripts/Definitions/PlayerLevelDefinition.h"
#include "Scripts/Game/Model/CargoCrane/ICargoCraneModel.h"
#include "Scripts/Game/Model/CrateAd/CrateAdModel.h"
#include "Scripts/Game/Model/CrateAd/CrateCommands.h"
#include "Scripts/Game/Model/CrateAd/CrateData.h"
#include "Scripts/Game/Model/CrateAd/CrateModel.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Trainyard/Crates/CrateBehaviours.h"
#include "System/String.h"

namespace Game::Presentation::Managers {

using Game::Model::CrateAd::CrateAdEvents;
using Trainyard::CrateRailPlatformBehaviour;

namespace {

// Reads as 0 without a context or definitions. For the ad crate limits this means no premium
// crate, since a claim count of 0 already reaches a limit of 0.
std::int32_t Setting(std::string_view section, std::string_view key) {
    PresentationContext* context = ManagerBase<>::Context();
    if (context == nullptr || context->Services().Definitions == nullptr) return 0;
    return ::Definitions::DefinitionExtensions::GetSetting(*context->Services().Definitions, section, key)->Get(0);
}

template <class T>
const T* ReadModel() {
    PresentationContext* context = ManagerBase<>::Context();
    return context != nullptr ? context->GetModel<T>() : nullptr;
}

// Filters first and draws afterwards, so a platform that fails the test never uses up the draw.
// Returns null when nothing passes; that check has to precede the draw, which would otherwise
// index an empty vector.
template <class Pick>
CrateRailPlatformBehaviour* PickOne(const std::vector<CrateRailPlatformBehaviour*>& platforms, Pick&& keep) {
    std::vector<CrateRailPlatformBehaviour*> candidates;
    for (CrateRailPlatformBehaviour* platform : platforms) {
        if (keep(*platform)) candidates.push_back(platform);
    }
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

} // namespace

void CrateManager::Init() {
    _subscriptions.Add<&CrateManager::OnCratePremiumChanged>(SubscriptionEventAggregator(), this);
    _subscriptions.Add<&CrateManager::OnPlayerPayerChanged>(SubscriptionEventAggregator(), this);
    // The events report only later changes, so the state the models already hold is picked up
    // here.
    RefreshPremiumCrateReset();
    RefreshPremiumCrateSpawn();
}

void CrateManager::Dispose() {
    _subscriptions.Clear();
    // A timer left pending would still call into this manager after disposal.
    CancelPremiumReset();
    CancelPremiumSpawnCheck();
}

void CrateManager::SetCratePremiumBlocked(bool value) {
    _cratePremiumBlocked = value;
    // A blocked SpawnPremiumCrate leaves the reward waiting with no timer running, so unblocking
    // has to try again itself.
    if (!value) RefreshPremiumCrateSpawn();
}

void CrateManager::RegisterRailPlatform(CrateRailPlatformBehaviour* platform) {
    if (platform == nullptr) return;
    // Removing the platform first keeps it in the list once, however often it registers; a
    // duplicate would double its odds in the draw.
    UnregisterRailPlatform(platform);
    _railPlatforms.emplace_back(platform);
}

void CrateManager::UnregisterRailPlatform(CrateRailPlatformBehaviour* platform) {
    std::erase_if(_railPlatforms, [platform](const Engine::Ref<CrateRailPlatformBehaviour>& registered) {
        // Also drops references whose platform is gone, so the list is tidied on every
        // registration and removal.
        return registered.Get() == platform || registered.Get() == nullptr;
    });
}

std::vector<CrateRailPlatformBehaviour*> CrateManager::RailPlatforms() const {
    std::vector<CrateRailPlatformBehaviour*> platforms;
    for (const auto& registered : _railPlatforms) {
        if (CrateRailPlatformBehaviour* platform = registered.Get()) platforms.push_back(platform);
    }
    return platforms;
}

bool CrateManager::CanSpawnByChance() const {
    const auto* player = ReadModel<Game::Model::Player::IPlayerModel>();
    const auto& level = player != nullptr ? player->CurrentLevelDefinition() : nullptr;
    // Players below the configured level skip the roll: with a setting of 5, levels up to 4 pass
    // and level 5 has to roll.
    if (level != nullptr && level->Level < Setting("crate", "chance_to_spawn_from_player_level")) return true;
    return Setting("crate", "chance_to_spawn") >= Engine::Random::Range(0, 100);
}

void CrateManager::SpawnCrates(const Game::Model::Identifiers::RailId& railId, const Engine::Vector3& spawnPosition) {
    if (_crateBlocked || !CanSpawnByChance()) return;
    const std::string& text = railId.Id();
    int rail = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rail);
    // The whole id must be a number: "12" passes, while "12a" stops the parse early and an empty
    // id yields an error.
    if (error != std::errc() || end != text.data() + text.size()) {
        Log::Warning("A crate from rail \"" + text + "\", which is no number, has no platform", LogTag);
        return;
    }
    const auto* crates = ReadModel<Game::Model::CrateAd::ICrateModel>();
    CrateRailPlatformBehaviour* platform = PickOne(RailPlatforms(), [&](const CrateRailPlatformBehaviour& candidate) {
        const int index = candidate.GetRailPlatformIndex();
        // A rail serves the platform with its own index and the next one, so rail 3 may use 3 or
        // 4. The limit check keeps rail + 1 from overflowing. Only platforms without crates
        // qualify; without a crate model, both count as empty.
        return (index == rail || (rail < std::numeric_limits<int>::max() && index == rail + 1)) &&
               (crates == nullptr || crates->GetRailPlatformCratesCount(index) == 0);
    });
    if (platform == nullptr) return;
    auto crate = std::make_shared<Game::Model::CrateAd::CrateData>(railId, platform->GetRailPlatformIndex(), spawnPosition);
    platform->SpawnCrate(crate);
    // The platform and the model receive the same CrateData object, so both refer to one crate.
    Context()->ProcessCommand(Game::Model::CrateAd::CrateSpawnCommandInput(crate));
}

void CrateManager::OnCratePremiumChanged(const CrateAdEvents::CratePremiumChangedEvent&) {
    RefreshPremiumCrateReset();
    RefreshPremiumCrateSpawn();
}

// The payer state selects the claim limit. With limits of, say, 5 for payers and 3 for others, a
// player with 4 claims can get crates again on becoming a payer.
void CrateManager::OnPlayerPayerChanged(const Game::Model::Player::PlayerEvents::PlayerPayerChangedEvent&) {
    RefreshPremiumCrateReset();
    RefreshPremiumCrateSpawn();
}

void CrateManager::RefreshPremiumCrateSpawn() {
    // Cancelling first leaves at most one check pending, whichever path led here.
    CancelPremiumSpawnCheck();
    PresentationContext* context = Context();
    const auto* ads = ReadModel<Game::Model::CrateAd::ICrateAdModel>();
    if (context == nullptr || ads == nullptr) return;
    const auto* player = ReadModel<Game::Model::Player::IPlayerModel>();
    const bool payer = player != nullptr && player->GetIsPayer();
    const std::int32_t limit = Setting("ad_crate", payer ? "payer_spawn_limit" : "non_payer_spawn_limit");
    if (ads->GetData().Claims >= limit) return;
    // A reward already held needs only a platform, so it is placed without looking at the next
    // spawn time.
    if (ads->GetAdCrateReward().has_value()) {
        SpawnPremiumCrate();
        return;
    }
    const System::DateTime next = ads->GetData().NextSpawnAvailableAt;
    const System::DateTime now = context->ServerTime();
    if (now >= next) {
        // Only requests the reward; the crate is placed by a later pass that finds it in the
        // model.
        context->ProcessCommand(Game::Model::CrateAd::AdCrateSpawnCommandInput{});
        return;
    }
    const double seconds = (next - now).TotalSeconds();
    Log::Debug(System::String::Format("Scheduler -> next crate premium spawn in sec:{0}", seconds), LogTag);
    // Not due yet, so the same method runs again after the remaining time: 30 seconds if the
    // server clock is 30 seconds short of the spawn time.
    ScheduleOnce(Callback<&CrateManager::RefreshPremiumCrateSpawn>(), seconds);
    _spawnCheckScheduled = true;
}

void CrateManager::RefreshPremiumCrateReset() {
    CancelPremiumReset();
    PresentationContext* context = Context();
    const auto* ads = ReadModel<Game::Model::CrateAd::ICrateAdModel>();
    // With no claims there is nothing to reset, and the timer cancelled above stays off.
    if (context == nullptr || ads == nullptr || ads->GetData().Claims == 0) return;
    // A reset time already past gives a delay of 0 rather than a negative one.
    const double seconds = std::max(0.0, (ads->GetData().LimitResetAvailableAt - context->ServerTime()).TotalSeconds());
    Log::Debug(System::String::Format("Scheduler -> next crate reset in sec:{0}", seconds), LogTag);
    ScheduleOnce(Callback<&CrateManager::ResetPremiumCrateLimits>(), seconds);
    _resetScheduled = true;
}

void CrateManager::SpawnPremiumCrate() {
    const auto* ads = ReadModel<Game::Model::CrateAd::ICrateAdModel>();
    // A crate already set on a rail ends the attempt, so repeated refreshes don't place a second
    // one.
    if (_cratePremiumBlocked || ads == nullptr || ads->GetAdCrateSpawnedOnRailId().has_value()) return;
    const auto* crane = ReadModel<Game::Model::CargoCrane::ICargoCraneModel>();
    const auto level = crane != nullptr ? crane->LevelDefinition() : nullptr;
    const int unloadRails = level != nullptr ? level->UnloadRailsCount : 0;
    CrateRailPlatformBehaviour* platform = PickOne(RailPlatforms(), [&](const CrateRailPlatformBehaviour& candidate) {
        // Limits the choice to platforms up to the crane level's number of unload rails: with 2,
        // index 3 is left out. Without a crane or level definition the number is 0.
        return candidate.GetRailPlatformIndex() <= unloadRails;
    });
    if (platform == nullptr) return;
    Game::Model::CrateAd::AdCrateSetOnRailCommandInput input;
    input.RailId = Game::Model::Identifiers::RailId(std::to_string(platform->GetRailPlatformIndex()));
    Context()->ProcessCommand(input);
    platform->SpawnCratePremium();
}

void CrateManager::ResetPremiumCrateLimits() {
    // Cleared before the command, so that a reset timer scheduled while the command runs keeps its
    // flag and can still be cancelled.
    _resetScheduled = false;
    if (PresentationContext* context = Context())
        context->ProcessCommand(Game::Model::CrateAd::AdCrateResetLimitsCommandInput{});
}

void CrateManager::CancelPremiumSpawnCheck() {
    if (!_spawnCheckScheduled) return;
    Unschedule(Callback<&CrateManager::RefreshPremiumCrateSpawn>());
    _spawnCheckScheduled = false;
}

void CrateManager::CancelPremiumReset() {
    if (!_resetScheduled) return;
    Unschedule(Callback<&CrateManager::ResetPremiumCrateLimits>());
    _resetScheduled = false;
}

} // namespace Game::Presentation::Managers
