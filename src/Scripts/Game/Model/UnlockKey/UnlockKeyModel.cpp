/*
 * Turns owned unlock keys into unlock commands. AddKey appends a key and asks the scheduler for
 * one delayed CheckKeys; AddLocationToTapped runs it directly. CheckKeys makes one RunTypePass per
 * content type, which copies the owned keys, resolves them to definitions and lets TryUnlock test
 * the content's key list with HasAllKeys and send the command through Issue. Keys are given up
 * only after Issue returns true. The passes share the live key list, so what one removes is gone
 * for the next.
 */
#include "Scripts/Game/Model/UnlockKey/UnlockKeyModel.h"

#include <algorithm>
#include <array>
#include <string>

#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/RegionDefinition.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/MaterialAvailability/MaterialAvailabilitySessionData.h"
#include "Scripts/Game/Model/Region/RegionUnlockCommand.h"
#include "Scripts/Game/Model/UnlockKey/UnlockCommandInputs.h"
#include "Scripts/Game/Model/UnlockKey/UnlockKeyModelEvents.h"
#include "Scripts/Game/Model/UnlockKey/UnlockKeyServices.h"
#include "System/Enum.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Model::UnlockKey {

using ::Definitions::UnlockKeyTypeEnum;
using Identifiers::UnlockKeyId;

namespace {

// Unlocks of one type are visible to the passes after it: a region opened here exists when its
// locations are looked at.
constexpr std::array CheckOrder{
    UnlockKeyTypeEnum::material,
    UnlockKeyTypeEnum::era,
    UnlockKeyTypeEnum::region,
    UnlockKeyTypeEnum::location,
    UnlockKeyTypeEnum::disable_location,
    UnlockKeyTypeEnum::factory,
    UnlockKeyTypeEnum::mega_job_locomotive,
    UnlockKeyTypeEnum::mega_job_wagon,
    UnlockKeyTypeEnum::cargo_automation_line,
    UnlockKeyTypeEnum::passenger_automation_line,
    UnlockKeyTypeEnum::event_run,
    UnlockKeyTypeEnum::supply_depot,
};

bool Contains(const std::vector<UnlockKeyId>& keys, const UnlockKeyId& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

void UnlockKeyModel::CheckKeys() {
    // Cleared before the passes, so that a key added by a command they issue can schedule a new
    // check, and an exception from a pass does not leave the flag set and block later scheduling.
    _isCheckPending = false;
    for (const UnlockKeyTypeEnum type : CheckOrder) RunTypePass(type);
}

void UnlockKeyModel::RunTypePass(UnlockKeyTypeEnum type) {
    std::vector<UnlockKeyId> consume;
    // Commands issued below may add keys; those wait for the next check.
    const std::vector<UnlockKeyData> snapshot = Data().UnlockKeys;
    // The snapshot's IsUsed flags are copies that MarkUsed does not reach, so ids spent during the
    // loop are remembered here. With keys A and B both needed by one factory, A's turn unlocks it
    // and B's turn is skipped, which keeps the command from going out twice.
    std::vector<UnlockKeyId> usedThisPass;
    auto& definitions = Context()->RequireDefinitions();
    for (const UnlockKeyData& entry : snapshot) {
        if (entry.IsUsed || Contains(usedThisPass, entry.DefinitionId)) continue;
        // The lookup comes before the type test, so an unused id without a definition throws
        // already in the first pass, not in the pass of its own type.
        const auto key = definitions.Get<::Definitions::UnlockKeyDefinition>(entry.DefinitionId.Id());
        if (key->ContentType() != type) continue;
        const std::size_t consumedBefore = consume.size();
        TryUnlock(type, *key, consume);
        // Copies only the tail that TryUnlock appended: if consume grew from 2 to 5 entries, those
        // at index 2 to 4.
        usedThisPass.insert(usedThisPass.end(), consume.begin() + static_cast<std::ptrdiff_t>(consumedBefore),
                            consume.end());
    }
    // Until this point spent entries stay in the live list, and HasAllKeys still counts them for
    // other content of this type.
    RemoveKeys(consume);
    TriggerEvent(UnlockKeyModelEvents::UnlockKeyModelKedChangedEvent{});
}

template <class TInput>
bool UnlockKeyModel::Issue(const TInput& input) {
    auto& processor = Context()->CommandProcessor();
    // A refused unlock is never sent, so the backend still holds its keys; spending them here
    // would lose them until the next login. Keep them for a later check instead.
    if (processor.Validate(input).IsFail()) return false;
    processor.Process(input);
    return true;
}

// Uses the content type to pick the table that contentId belongs to; the row supplies the full key
// list and, where the command needs one, the id. One owned key is enough to get here. A branch
// that declines leaves the keys as they are, so a later check tries again.
void UnlockKeyModel::TryUnlock(UnlockKeyTypeEnum type, const ::Definitions::UnlockKeyDefinition& key,
                               std::vector<UnlockKeyId>& consume) {
    auto& definitions = Context()->RequireDefinitions();
    const std::string& contentId = key.ContentIdRaw;
    // Issues the command for content whose keys are all owned and valid; spent keys are marked so
    // the content's other keys in the snapshot are passed over.
    auto unlock = [&](const std::vector<UnlockKeyId>& required, const auto& input) {
        if (!HasAllKeys(required)) return;
        if (!Issue(input)) return;
        consume.insert(consume.end(), required.begin(), required.end());
        MarkUsed(required);
    };
    switch (type) {
    case UnlockKeyTypeEnum::material: {
        const auto row = definitions.Get<::Definitions::MaterialDefinition>(contentId);
        unlock(row->UnlockByKeys(), MaterialAvailability::MaterialAvailabilityUnlockInput{row->Id()});
        break;
    }
    case UnlockKeyTypeEnum::era: {
        const auto row = definitions.Get<::Definitions::EraDefinition>(contentId);
        const IUnlockKeyEraModel* era = Context()->GetReadOnly<IUnlockKeyEraModel>();
        // EraUnlockNextInput carries no id, so this comparison is what ties the key to its era: a
        // key for a later era waits until that era is next.
        if (era == nullptr || era->GetNextEraId() != row->Id()) return;
        unlock(row->UnlockByKeys(), EraUnlockNextInput{});
        break;
    }
    case UnlockKeyTypeEnum::region: {
        const auto row = definitions.Get<::Definitions::RegionDefinition>(contentId);
        unlock(row->UnlockByKeys(), Region::RegionUnlockInput{row->Id()});
        break;
    }
    case UnlockKeyTypeEnum::location: {
        const auto row = definitions.Get<::Definitions::LocationDefinition>(contentId);
        const auto& required = row->UnlockByKeys();
        if (row->UnlockOnTap && !_tappedLocations.contains(row->Id())) return;
        if (!HasAllKeys(required) || !Issue(LocationUnlockInput{row->Id()})) return;
        // Removed at once instead of through consume, so HasAllKeys fails for the location's other
        // keys still in the snapshot and the command is not issued a second time.
        RemoveKeys(required);
        break;
    }
    case UnlockKeyTypeEnum::disable_location: {
        const auto row = definitions.Get<::Definitions::LocationDefinition>(contentId);
        unlock(row->LockByKeys(), LocationDisableInput{row->Id()});
        break;
    }
    case UnlockKeyTypeEnum::factory: {
        const auto row = definitions.Get<::Definitions::FactoryDefinition>(contentId);
        unlock(row->UnlockByKeys(), FactoryUnlockInput{row->Id()});
        break;
    }
    case UnlockKeyTypeEnum::mega_job_locomotive: {
        const auto row = definitions.Get<::Definitions::LocomotiveMegaJobDefinition>(contentId);
        unlock(row->UnlockByKeys(), LocomotiveMegaJobUnlockInput{row->Id()});
        break;
    }
    case UnlockKeyTypeEnum::mega_job_wagon:
        Log::Warning(System::String::Format("ToDo: Implement: {0}", System::Enum::ToString(type)));
        break;
    case UnlockKeyTypeEnum::cargo_automation_line: {
        const auto row = definitions.Get<::Definitions::CargoAutomationLineDefinition>(contentId);
        unlock(row->UnlockByKeys(), CargoAutomationLineUnlockInput{row->Id()});
        break;
    }
    case UnlockKeyTypeEnum::passenger_automation_line: {
        const auto row = definitions.Get<::Definitions::PassengerAutomationLineDefinition>(contentId);
        unlock(row->UnlockByKeys(), PassengerAutomationDepotUnlockInput{row->Id()});
        break;
    }
    case UnlockKeyTypeEnum::event_run:
        // The event model decides whether the run starts and reports nothing back, so this branch
        // adds nothing to consume and the pass does not spend the key.
        if (IUnlockKeyEventModel* events = Context()->GetReadOnly<IUnlockKeyEventModel>()) {
            events->UnlockEventByKey(Identifiers::EventRunId(contentId));
        }
        break;
    case UnlockKeyTypeEnum::supply_depot: {
        const auto row = definitions.Get<::Definitions::SupplyDepotDefinition>(contentId);
        unlock(row->UnlockByKeys(), SupplyDepotUnlockInput{});
        break;
    }
    }
}

bool UnlockKeyModel::HasAllKeys(const std::vector<UnlockKeyId>& keys) const {
    if (keys.empty()) return true;
    const System::DateTime now = Context()->ServerTime();
    std::size_t count = 0;
    for (const UnlockKeyData& owned : Data().UnlockKeys) {
        if (owned.ValidFrom > now) continue;
        count += static_cast<std::size_t>(std::count(keys.begin(), keys.end(), owned.DefinitionId));
    }
    // For the list A, B with A valid now and B valid from tomorrow, only A is counted, so 1 is
    // compared with 2 and the answer is false.
    return count == keys.size();
}

// Unlike HasAllKeys this ignores ValidFrom: a key owned but not yet valid is not reported as
// missing.
std::vector<UnlockKeyId> UnlockKeyModel::GetMissingKeys(const std::vector<UnlockKeyId>& keys) const {
    const auto& owned = Data().UnlockKeys;
    std::vector<UnlockKeyId> missing;
    for (const UnlockKeyId& key : keys) {
        const bool has = std::any_of(owned.begin(), owned.end(),
                                     [&](const UnlockKeyData& entry) { return entry.DefinitionId == key; });
        if (!has) missing.push_back(key);
    }
    return missing;
}

void UnlockKeyModel::AddLocationToTapped(const Identifiers::LocationId& locationId) {
    // Stored before the check, because the location pass reads this set.
    _tappedLocations.insert(locationId);
    CheckKeys();
}

void UnlockKeyModel::AddKey(UnlockKeyData unlockKeyData) {
    Data().UnlockKeys.push_back(std::move(unlockKeyData));
    // Keys added at 0 s and 1.5 s share the check due at 2 s. The flag is set only when a
    // scheduler exists; without one the key is stored and waits for a later check.
    if (!_isCheckPending) {
        if (auto* scheduler = ApplicationScheduler()) {
            _isCheckPending = true;
            scheduler->ScheduleOnce(System::Delegate<void()>::Bind<&UnlockKeyModel::CheckKeys>(this),
                                    CheckDelaySeconds);
        }
    }
    TriggerEvent(UnlockKeyModelEvents::UnlockKeyModelKedChangedEvent{});
}

void UnlockKeyModel::AddKey(const Rewards::UnlockKeyData& key) {
    AddKey(UnlockKeyData(key.DefinitionId, key.ValidFrom));
}

std::optional<Rewards::LocationUnlockInfo> UnlockKeyModel::GetLocationDefinitionsByUnlockKey(
    const UnlockKeyId& key) const {
    const auto row = ::Definitions::LocationDefinitionExtension::GetLocationDefinitionsByUnlockKey(
        Context()->RequireDefinitions(), key);
    if (row == nullptr) return std::nullopt;
    return Rewards::LocationUnlockInfo{row->Id(), row->UnlockByKeys(), row->UnlockOnTap};
}

void UnlockKeyModel::MarkUsed(const std::vector<UnlockKeyId>& keys) {
    for (UnlockKeyData& entry : Data().UnlockKeys) {
        if (Contains(keys, entry.DefinitionId)) entry.IsUsed = true;
    }
}

// Erases every entry with a listed id and keeps the order of the rest. This shifts the live
// vector, so a loop that can lead here, as in RunTypePass, has to run over a copy.
void UnlockKeyModel::RemoveKeys(const std::vector<UnlockKeyId>& keys) {
    if (keys.empty()) return;
    std::erase_if(Data().UnlockKeys, [&](const UnlockKeyData& entry) { return Contains(keys, entry.DefinitionId); });
}

void UnlockKeyModel::Dispose() {
    // The scheduler outlives the models; a pending check must not reach a disposed one.
    if (auto* scheduler = ApplicationScheduler(); scheduler != nullptr && !scheduler->IsDisposed()) {
        // Binds the same method and object as AddKey did, so that the scheduler can match the
        // waiting call.
        scheduler->Unschedule(System::Delegate<void()>::Bind<&UnlockKeyModel::CheckKeys>(this));
    }
}

} // namespace Game::Model::UnlockKey
