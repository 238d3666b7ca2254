/*
 * Looks up and changes the held mega jobs, and works out the cost of sending one off or of ending
 * its trip early. Records are shared pointers, so a lookup hands out the object in the list
 * itself, and changes made through it show in the player's data. The lists may contain null
 * entries, which the scans skip. A record knows only its definition id, so the queries by region
 * or location join it with its definition row first. The wagon variant has just the location
 * query, built the same way.
 */
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobModel.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/GameSettingDefinition.h"
#include "Scripts/Definitions/GameSettingNames.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Location/LocationModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobEvents.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Utils/MathfExtensions.h"
#include "System/Exception.h"
#include "System/NumberFormat.h"
#include "System/String.h"

namespace Game::Model::MegaJob {

using ::Definitions::LocomotiveMegaJobDefinition;
using ::Definitions::MegaJobLocomotiveSlotDefinition;
using namespace Identifiers;
using namespace Identifiers::MegaJobIdentifiers;

// Works only from its arguments, so a screen can call it for a selection that has not been stored
// in the record's slots.
LocomotiveMegaJobDispatchEstimate LocomotiveMegaJobModel::CalculateDispatch(
    const LocomotiveMegaJobData& megaJobData, std::int32_t distance,
    const std::vector<LocomotiveReferenceId>& assignedLocomotives, const Locomotive::ILocomotiveModel& locomotives) {
    LocomotiveMegaJobDispatchEstimate estimate;
    const auto n = static_cast<std::int32_t>(assignedLocomotives.size());
    // The full price for all references comes first and the discounts follow. Two locomotives at
    // 10 per slot with efficiencies 3 and 4 cost 20, then 17, then 13. One at 5 per slot with
    // efficiency 8 would reach -3 and is held at 1.
    estimate.FuelCost = n * megaJobData.FuelCostPerSlot;
    std::int32_t speedSum = 0;
    for (const LocomotiveReferenceId& reference : assignedLocomotives) {
        const auto* locomotive = locomotives.GetLocomotiveData(reference);
        // Skipped only after n was counted, so an unknown reference still pays for its slot and
        // lowers the average: speeds of 50 and unknown average 25.
        if (locomotive == nullptr) continue;
        estimate.FuelCost = std::max(1, estimate.FuelCost - locomotive->Stats.FuelEfficiency.FuelEfficiency);
        estimate.Power += locomotive->Stats.Power.Power;
        speedSum += locomotive->Stats.Speed.Speed;
    }
    // The test for 0 keeps an empty selection from dividing 0 by 0.
    estimate.AverageSpeed =
        n == 0 ? 0 : ::Utils::MathfExtensions::RoundLikePHP(static_cast<float>(speedSum) / static_cast<float>(n));
    // With no speed the time is not a number of seconds: no time.
    estimate.TravelTime =
        estimate.AverageSpeed > 0 ? locomotives.GetTravelTimeInSeconds(distance, estimate.AverageSpeed) : 0;
    // Reaching the minimum exactly is enough. An empty selection has power 0 and passes only where
    // the minimum is 0 or less.
    estimate.CanDispatch = estimate.Power >= megaJobData.MinPower;
    return estimate;
}

ILocomotiveMegaJobModel::SlotRows LocomotiveMegaJobModel::GetLocomotiveSlotsForJob(const LocomotiveMegaJobId& id,
                                                                                   bool sortById) const {
    SlotRows slots;
    for (const auto& row : *Context()->RequireDefinitions().Get<MegaJobLocomotiveSlotDefinition>()) {
        if (row->LocomotiveMegaJobId() == id) slots.push_back(row);
    }
    if (sortById) {
        // Ids that differ only in case compare equal, and the stable sort keeps those in table
        // order. The comparison is by character, not by number, so "slot_10" comes before
        // "slot_2".
        std::stable_sort(slots.begin(), slots.end(), [](const auto& a, const auto& b) {
            return System::String::CompareOrdinalIgnoreCase(a->IdRaw, b->IdRaw) < 0;
        });
    }
    return slots;
}

void LocomotiveMegaJobModel::AddMegaJob(const LocomotiveMegaJobId& locomotiveMegaJobDefinitionId) {
    auto record = std::make_shared<LocomotiveMegaJobData>();
    record->DefinitionId = locomotiveMegaJobDefinitionId;
    record->UnlockedAt = Context()->ServerTime();
    record->FinishedAt = System::DateTime::MinValue;
    AddMegaJob(std::move(record));
}

void LocomotiveMegaJobModel::AddMegaJob(MegaJobRecord megaJobData) {
    if (!megaJobData) return;
    // The list takes its own reference before the event takes over the parameter; moving first
    // would store a null. Storing first also lets handlers find the job.
    Data().LocomotiveMegaJobs.push_back(megaJobData);
    TriggerEvent(LocomotiveMegaJobEvents::MegaJobAddedEvent{std::move(megaJobData)});
}

// Returns the first match. AddMegaJob does not test for duplicates, so a second record with the
// same id stays hidden behind the first.
ILocomotiveMegaJobModel::MegaJobRecord LocomotiveMegaJobModel::GetMegaJobData(const LocomotiveMegaJobId& id) const {
    for (const auto& record : Data().LocomotiveMegaJobs) {
        if (record && record->DefinitionId == id) return record;
    }
    return nullptr;
}

void LocomotiveMegaJobModel::RemoveMegaJob(const LocomotiveMegaJobId& id) {
    const MegaJobRecord record = GetMegaJobData(id);
    if (!record) return;
    auto& list = Data().LocomotiveMegaJobs;
    // The record came from this same list, so find cannot return end, which erase must not be
    // given. Only this one entry goes, even if another has the same id.
    list.erase(std::find(list.begin(), list.end(), record));
}

std::vector<std::shared_ptr<const ::Definitions::LocomotiveDefinition>> LocomotiveMegaJobModel::GetMegaJobLocomotives(
    const LocomotiveMegaJobId& id) const {
    const MegaJobRecord record = GetMegaJobData(id);
    if (!record) throw System::ArgumentOutOfRangeException("Mega job " + id.ToString() + " is not held");
    const auto& locomotives = Context()->Require<Locomotive::ILocomotiveModel>();
    auto& definitions = Context()->RequireDefinitions();
    std::vector<std::shared_ptr<const ::Definitions::LocomotiveDefinition>> found;
    for (const LocomotiveMegaJobSlot& slot : record->Slots) {
        // An empty reference marks a slot without a locomotive.
        if (slot.Locomotive.LocomotiveReference.empty()) continue;
        const auto* locomotive =
            locomotives.GetLocomotiveData(LocomotiveReferenceId(slot.Locomotive.LocomotiveReference));
        // Skipped slots leave no gap in the result, so an index into it is not a slot index.
        if (locomotive == nullptr || !locomotive->DefinitionId) continue;
        found.push_back(definitions.Get<::Definitions::LocomotiveDefinition>(locomotive->DefinitionId.Id()));
    }
    return found;
}

// The price follows the square root of the time left, so it falls more slowly than the time. With
// 4 slots at 50 the full price is 200; 900 of 3600 seconds left is a share of 0.25, its root is
// 0.5, and the price is 100.
ValueObjects::Material LocomotiveMegaJobModel::CalculateTrainSpeedUpCost(const LocomotiveMegaJobData& megaJobData,
                                                                         System::DateTime serverTime) const {
    // The subtraction and division stay in 64 bits and the result is clamped before narrowing. A
    // record with FinishedAt still at MinValue lies tens of billions of seconds back, which would
    // not fit 32 bits.
    const std::int64_t wholeSeconds = (megaJobData.FinishedAt - serverTime).Ticks() / System::TimeSpan::TicksPerSecond;
    const auto secondsLeft = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(wholeSeconds, System::Int32::MinValue, System::Int32::MaxValue));
    float share = static_cast<float>(secondsLeft) / static_cast<float>(megaJobData.TravelTime);
    // A trip of no length that ends now has no share (0 / 0); it counts as ended, as the runtime's
    // clamp and rounding of the undefined value would have priced it.
    if (std::isnan(share)) share = 0.0f;
    // Past trips give a negative share, which must become 0 before the square root. A travel time
    // of 0 with seconds still left gives infinity, which becomes 1, the full price. Clamping would
    // let NaN through, hence the separate test above.
    share = std::clamp(share, 0.0f, 1.0f);
    const std::int64_t slots = static_cast<std::int64_t>(megaJobData.Slots.size());
    const auto full = static_cast<float>(ValueObjects::Detail::WrappingMultiply(
        static_cast<std::int32_t>(std::min<std::int64_t>(slots, System::Int32::MaxValue)),
        megaJobData.SpeedUpFuelCostPerSlot));
    std::int32_t price = Utils::MathfExtensions::RoundLikePHP(std::sqrt(share) * full);
    // The fixed 0.33 decides whether the minimum price applies, and the setting, in percent,
    // decides how high it is. With a full price of 200 and 1% of the time left, the root gives 20,
    // below 66; a coefficient of 33 then makes the price 66. A trip with no time left gets the
    // minimum too.
    if (full * 0.33f > static_cast<float>(price)) {
        const float coefficient = ::Definitions::DefinitionExtensions::GetSetting(
                                      Context()->RequireDefinitions(), ::Definitions::GameSettingModule::TrainRoute,
                                      ::Definitions::GameSettingKey::MinSpeedUpPriceCoefficient)
                                      ->Get(33.0f);
        price = static_cast<std::int32_t>(std::ceil(coefficient * full / 100.0f));
    }
    return ValueObjects::Material(Warehouse::MaterialIds::Fuel, price);
}

// Keeps the input order and returns copies. Each locomotive costs a scan over all held jobs and
// their slots.
std::vector<Locomotive::LocomotiveData> LocomotiveMegaJobModel::FilterTrainInMegaJobs(
    const std::vector<Locomotive::LocomotiveData>& locomotives) const {
    std::vector<Locomotive::LocomotiveData> kept;
    for (const auto& locomotive : locomotives) {
        if (!IsLocomotiveInMegaJob(locomotive.Reference)) kept.push_back(locomotive);
    }
    return kept;
}

bool LocomotiveMegaJobModel::IsLocomotiveInMegaJob(const LocomotiveReferenceId& reference) const {
    const std::string text = reference ? reference.Id() : std::string();
    for (const auto& record : Data().LocomotiveMegaJobs) {
        if (!record) continue;
        // Looks at the slots of all held jobs, whether or not they have been sent off.
        for (const LocomotiveMegaJobSlot& slot : record->Slots) {
            if (slot.Locomotive.LocomotiveReference == text) return true;
        }
    }
    return false;
}

std::vector<ILocomotiveMegaJobModel::MegaJobRecord> LocomotiveMegaJobModel::GetAvailableMegaJobsInRegion(
    const RegionId& regionId) const {
    // Fetched once, before the loop, as the same locations serve all the records. A region without
    // locations yields an empty result, since any_of over nothing is false.
    const auto locations = Context()->Require<Location::ILocationModel>().GetLocationsInRegion(regionId, true);
    auto& definitions = Context()->RequireDefinitions();
    std::vector<MegaJobRecord> found;
    for (const auto& record : Data().LocomotiveMegaJobs) {
        if (!record) continue;
        // Relies on each held job having a definition row, because the row is what names its
        // location.
        const auto row = definitions.Get<LocomotiveMegaJobDefinition>(record->DefinitionId.Id());
        const bool inRegion = std::any_of(locations.begin(), locations.end(), [&](const auto& location) {
            return location.DefinitionId == row->LocationId();
        });
        if (inRegion) found.push_back(record);
    }
    return found;
}

// Neither this nor the region query looks at trip times, so a job already under way is returned as
// well.
std::vector<ILocomotiveMegaJobModel::MegaJobRecord> LocomotiveMegaJobModel::GetAvailableMegaJobsInLocation(
    const LocationId& locationId) const {
    auto& definitions = Context()->RequireDefinitions();
    std::vector<MegaJobRecord> found;
    for (const auto& record : Data().LocomotiveMegaJobs) {
        if (!record) continue;
        if (definitions.Get<LocomotiveMegaJobDefinition>(record->DefinitionId.Id())->LocationId() == locationId)
            found.push_back(record);
    }
    return found;
}

// Joins the wagon jobs with their own definition table. The pointers returned are the stored ones,
// so the caller shares the jobs with the model.
std::vector<std::shared_ptr<WagonMegaJobSessionData::WagonMegaJob>> WagonMegaJobModel::GetAvailableMegaJobsInLocation(
    const LocationId& locationId) const {
    auto& definitions = Context()->RequireDefinitions();
    std::vector<std::shared_ptr<WagonMegaJobSessionData::WagonMegaJob>> found;
    for (const auto& job : Data().WagonMegaJobs) {
        if (!job) continue;
        if (definitions.Get<::Definitions::MegaJobWagonDefinition>(job->DefinitionId.Id())->LocationId() == locationId)
            found.push_back(job);
    }
    return found;
}

} // namespace Game::Model::MegaJob
