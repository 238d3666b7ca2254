/*
 * Applies timed boosts to base values and keeps the boost list current. The queries scan the
 * session's boosts and count those that match the category, the target and the given time. Add
 * starts or restarts a boost, and Refresh removes expired ones; both end in ScheduleRefresh, which
 * keeps one timer set for the earliest expiry. Changes to the list are announced through
 * asynchronous events.
 */
#include "Scripts/Game/Model/Boost/BoostModel.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/BoostDefinition.h"
#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/FactoryDefinitions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Boost/BoostModelEvents.h"
#include "Scripts/Game/Model/Event/IActiveEventRuns.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Utils/MathfExtensions.h"
#include "System/TimeSpan.h"

namespace Game::Model::Boost {

QUARROWE_BACKEND_JSON_DEFINE(BoostSessionData::BoostData, DefinitionId, ActivatedAt, ExpireAt)
QUARROWE_BACKEND_JSON_DEFINE(BoostSessionData, Boosts)

using ::Definitions::BoostDefinition;
using ::Definitions::BoostOperation;

// The choice decides how GetBoostedValue reads a percentage. In a cost category 50 means half the
// cost remains; elsewhere 50 means half as much again is added.
bool BoostCategory::IsCostCategory(std::string_view category) {
    return category == JobFuelCost || category == LocomotiveFuelCost || category == PassengerTrainFuelCost ||
           category == JobDurabilityCost || category == CargoCraneManipulate;
}

void BoostModel::Init() { ScheduleRefresh(); }

void BoostModel::Dispose() {
    // The timer calls back into this object, so it must be withdrawn before the model goes away,
    // unless the scheduler itself is already disposed.
    if (auto* scheduler = ApplicationScheduler(); scheduler != nullptr && !scheduler->IsDisposed())
        scheduler->Unschedule(System::Delegate<void()>::Bind<&BoostModel::Refresh>(this));
}

bool BoostModel::IsBoosted(std::string_view category, const BoostAffected& boostAffected, System::DateTime time) const {
    auto& definitions = Context()->RequireDefinitions();
    for (const auto& boost : Data().Boosts) {
        const auto definition = definitions.Get<BoostDefinition>(boost.DefinitionId.Id());
        if (definition->Category == category && boost.IsRunning(time) &&
            definition->AffectedIds().Matches(boostAffected)) {
            return true;
        }
    }
    return false;
}

// Additions are summed and applied before the percentage, whatever their place in the list. For a
// base of 200 in an ordinary category, an addition of 20 with boosts of 50 and 25 gives 175
// percent of 220, which is 385. In a cost category, boosts of 50 and 80 leave 50 and then 40
// percent, so 200 becomes 80.
std::int32_t BoostModel::GetBoostedValue(std::string_view category, const BoostAffected& boostAffected,
                                         System::DateTime time, float value, bool& isBoosted) const {
    const bool isCost = BoostCategory::IsCostCategory(category);
    isBoosted = false;
    float addend = 0.0f;
    float percent = 100.0f;
    auto& definitions = Context()->RequireDefinitions();
    for (const auto& boost : Data().Boosts) {
        const auto definition = definitions.Get<BoostDefinition>(boost.DefinitionId.Id());
        if (definition->Category != category || !boost.IsRunning(time) ||
            !definition->AffectedIds().Matches(boostAffected)) {
            continue;
        }
        if (definition->Operation() == BoostOperation::addition) {
            addend += definition->Value;
        } else if (isCost) {
            percent = percent * (definition->Value / 100.0f);
        } else {
            percent = percent + definition->Value;
        }
        // Set for any matching boost, even one that leaves the number unchanged.
        isBoosted = true;
    }
    return Utils::MathfExtensions::RoundLikePHP(percent / 100.0f * (value + addend));
}

// Worker boosts count only for factories that belong to an event run. The first listed run
// containing the factory supplies the event id; without one the level's own maximum is returned
// and isBoosted is false.
std::int32_t BoostModel::GetBoostValueFactoryWorkers(
    const ::Definitions::FactoryLevelDefinition& factoryLevelDefinition, bool& isBoosted) const {
    Identifiers::EventId eventId;
    if (const auto* events = Context()->GetReadOnly<Event::IActiveEventRuns>()) {
        auto& definitions = Context()->RequireDefinitions();
        for (const Identifiers::EventRunId& runId : events->GetActiveOrInExpirationEventRuns()) {
            const auto run = definitions.Get<::Definitions::EventRunDefinition>(runId.Id());
            if (run->FactoryIds().contains(factoryLevelDefinition.FactoryId())) {
                eventId = run->EventId();
                break;
            }
        }
    }
    if (!eventId) {
        isBoosted = false;
        return factoryLevelDefinition.MaxWorkers;
    }
    return GetBoostedValue(BoostCategory::FactoryWorkers, BoostAffectionFactory::CreateAffectedFactoryEvent(eventId),
                           Context()->ServerTime(), static_cast<float>(factoryLevelDefinition.MaxWorkers), isBoosted);
}

void BoostModel::Add(const Identifiers::BoostId& definitionId, std::int32_t durationInSeconds) {
    const System::DateTime now = Context()->ServerTime();
    const System::DateTime expiry = now.AddSeconds(durationInSeconds);
    // Looked up before the list is touched, so an unknown id throws without leaving a half-made
    // entry.
    const auto definition = Context()->RequireDefinitions().Get<BoostDefinition>(definitionId.Id());
    auto& boosts = Data().Boosts;
    auto entry = std::find_if(boosts.begin(), boosts.end(), [&](const BoostSessionData::BoostData& boost) {
        return boost.DefinitionId == definitionId;
    });
    if (entry == boosts.end()) {
        boosts.push_back(BoostSessionData::BoostData{definitionId, now, now});
        // push_back may reallocate the vector and invalidate the iterator, so it is taken again
        // from the end.
        entry = std::prev(boosts.end());
    }
    entry->ActivatedAt = now;
    // The new expiry replaces the old one, so remaining time is not added: a boost with 600
    // seconds left that is started for 3600 then has 3600, not 4200.
    entry->ExpireAt = expiry;
    TriggerEventAsync(BoostModelEvents::OnBoostStarted{definitionId, expiry - now});
    TriggerEventAsync(BoostModelEvents::OnBoostCategoryChanged{definition->Category});
    ScheduleRefresh();
}

void BoostModel::ScheduleRefresh() {
    auto* scheduler = ApplicationScheduler();
    if (scheduler == nullptr) return;
    const auto callback = System::Delegate<void()>::Bind<&BoostModel::Refresh>(this);
    // Done before the empty check so that neither an outdated expiry nor an emptied list leaves an
    // old timer behind.
    scheduler->Unschedule(callback);
    const auto& boosts = Data().Boosts;
    if (boosts.empty()) return;
    System::DateTime earliest = boosts.front().ExpireAt;
    for (const auto& boost : boosts) earliest = std::min(earliest, boost.ExpireAt);
    // The delay is zero or negative when a boost has already passed its expiry, as can happen with
    // the list loaded at Init.
    scheduler->ScheduleOnce(callback, earliest - Context()->ServerTime());
}

void BoostModel::Refresh() {
    const System::DateTime now = Context()->ServerTime();
    auto& definitions = Context()->RequireDefinitions();
    auto& boosts = Data().Boosts;
    // Id and category are copied because erasing shifts the elements of the vector and would leave
    // references to them wrong.
    struct Expired {
        std::size_t Index;
        Identifiers::BoostId DefinitionId;
        std::string Category;
    };
    std::vector<Expired> expired;
    // Walks from the back so that the collected indexes are already in descending order. The
    // definition lookups also finish here, so one that throws leaves the list untouched.
    for (std::size_t i = boosts.size(); i-- > 0;) {
        if (!boosts[i].HasExpired(now)) continue;
        expired.push_back(
            {i, boosts[i].DefinitionId, definitions.Get<BoostDefinition>(boosts[i].DefinitionId.Id())->Category});
    }
    // Highest index first, so the indexes still to remove stay valid.
    for (const Expired& boost : expired) {
        boosts.erase(boosts.begin() + static_cast<std::ptrdiff_t>(boost.Index));
        TriggerEventAsync(BoostModelEvents::OnBoostExpired{boost.DefinitionId});
    }
    // Raised once for each expired boost, so two of the same category announce it twice.
    for (const Expired& boost : expired) TriggerEventAsync(BoostModelEvents::OnBoostCategoryChanged{boost.Category});
    // The timer fires only once, so the boosts that remain need a new one for the next expiry.
    ScheduleRefresh();
}

} // namespace Game::Model::Boost
