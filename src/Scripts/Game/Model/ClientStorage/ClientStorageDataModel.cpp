/*
 * Keeps seen marks, hints, settings and one date as text entries in a flat list and answers typed
 * questions about them. Reads scan the session data directly. Writes build the complete new text
 * and hand it to the command processor inside a store command, whose Execute calls back into
 * Store; that is where the list changes and the change event is raised. The typed setters
 * therefore alter nothing themselves, and a direct call to Store would change the list without
 * going through the command.
 */
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataModel.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Definitions/RegionDefinition.h"
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataEvents.h"
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataIds.h"
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataStoreCommand.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "System/Convert.h"
#include "System/Exception.h"

namespace Game::Model::ClientStorageData {

namespace {

using Ids = ClientStorageDataIds;

// Makes one list part out of an id and a number: id "5" with number 2 gives "5___2". The separator
// contains no ";", so the pair stays whole when the list is split.
std::string Joined(const std::string& id, std::int32_t number) { return id + "___" + std::to_string(number); }

} // namespace

// Reads both the definitions and the session data, so both must be in place by now. An id already
// listed is skipped, so a later start issues no command for it. Each new id is a store command of
// its own that carries the list so far: ids 1 and 2 on an empty entry send "1" and then "1;2",
// which relies on the first store being applied before the second is built.
void ClientStorageDataModel::PostInit() {
    ::Definitions::GameDefinitions* definitions = &Context()->RequireDefinitions();
    for (const auto& location : *definitions->Get<::Definitions::LocationDefinition>()) {
        if (location->UnlockByKeys().empty()) SetIntoStorageData(Ids::REGION_LOCATION_SEEN, location->Id().ToString());
    }
    for (const auto& region : *definitions->Get<::Definitions::RegionDefinition>()) {
        if (region->UnlockByKeys().empty()) SetIntoStorageData(Ids::REGION_SEEN, region->Id().ToString());
    }
}

// Takes the first entry with the key, as Store does, so a duplicate further down is ignored by
// both. The pointer leads into the ClientData vector: do not hold it across a setter, because a
// new entry can move the whole vector.
const StorageData* ClientStorageDataModel::GetStorageData(std::string_view key) const {
    for (const StorageData& entry : Data().ClientData) {
        if (entry.Key == key) return &entry;
    }
    return nullptr;
}

// A missing entry and an entry without the value both mean "not seen".
bool ClientStorageDataModel::IsExistInStorageData(std::string_view key, std::string_view value) const {
    const StorageData* entry = GetStorageData(key);
    return entry != nullptr && entry->IsDataExist(value);
}

void ClientStorageDataModel::SetIntoStorageData(std::string_view key, std::string_view value) {
    const StorageData* entry = GetStorageData(key);
    // Keeps the list free of duplicates and saves a command when nothing would change, so setters
    // can be called repeatedly.
    if (entry != nullptr && entry->IsDataExist(value)) return;
    // Builds the full new list in a copy, leaving the entry itself untouched until the command
    // runs: "3;7" plus "12" gives "3;7;12". An entry whose text is empty still counts as one empty
    // part, so adding "12" to it gives ";12".
    std::string data = entry != nullptr ? entry->Data() + ";" + std::string(value) : std::string(value);
    ProcessStore(key, std::move(data));
}

// Replaces the whole text of the entry and merges nothing; list values must arrive already joined,
// as SetIntoStorageData does.
void ClientStorageDataModel::Store(const std::string& key, const std::string& data) {
    std::vector<StorageData>& entries = Data().ClientData;
    bool found = false;
    for (StorageData& entry : entries) {
        if (entry.Key == key) {
            // Goes through SetData so that the split list cached for the old text is dropped;
            // otherwise membership tests would keep answering from it.
            entry.SetData(data);
            found = true;
            break;
        }
    }
    if (!found) entries.emplace_back(key, data);
    // Comes after the change, so a listener that reads the model sees the new text. It is raised
    // even when the same text is stored again.
    TriggerEvent(ClientStorageDataEvents::ClientStorageDataChangedEvent{});
}

// The common exit of all writes here. The key is copied into the input, so the caller's view need
// not outlive the call.
void ClientStorageDataModel::ProcessStore(std::string_view key, std::string data) {
    Context()->CommandProcessor().Process(ClientStorageDataStoreInput(std::string(key), std::move(data)));
}

bool ClientStorageDataModel::IsLocomotiveSeen(const LocomotiveId& id) const {
    return IsExistInStorageData(Ids::LOCOMOTIVE_SEEN, id.ToString());
}
void ClientStorageDataModel::SetLocomotiveSeen(const LocomotiveId& id) {
    SetIntoStorageData(Ids::LOCOMOTIVE_SEEN, id.ToString());
}
bool ClientStorageDataModel::IsPassengerTrainSeen(const PassengerTrainId& id) const {
    return IsExistInStorageData(Ids::PASSENGER_TRAIN_SEEN, id.ToString());
}
void ClientStorageDataModel::SetPassengerTrainSeen(const PassengerTrainId& id) {
    SetIntoStorageData(Ids::PASSENGER_TRAIN_SEEN, id.ToString());
}
bool ClientStorageDataModel::IsRegionSeen(const RegionId& id) const {
    return IsExistInStorageData(Ids::REGION_SEEN, id.ToString());
}
void ClientStorageDataModel::SetRegionSeen(const RegionId& id) { SetIntoStorageData(Ids::REGION_SEEN, id.ToString()); }
bool ClientStorageDataModel::IsRegionLocationSeen(const LocationId& id) const {
    return IsExistInStorageData(Ids::REGION_LOCATION_SEEN, id.ToString());
}
void ClientStorageDataModel::SetRegionLocationSeen(const LocationId& id) {
    SetIntoStorageData(Ids::REGION_LOCATION_SEEN, id.ToString());
}
// Id and recurrence form one part, so having seen recurrence 1 says nothing about recurrence 2.
bool ClientStorageDataModel::IsSpecialOfferSeen(const SpecialOfferId& id, std::int32_t recurrence) const {
    return IsExistInStorageData(Ids::SPECIAL_OFFER_SEEN, Joined(id.ToString(), recurrence));
}
void ClientStorageDataModel::SetSpecialOfferSeen(const SpecialOfferId& id, std::int32_t recurrence) {
    SetIntoStorageData(Ids::SPECIAL_OFFER_SEEN, Joined(id.ToString(), recurrence));
}
bool ClientStorageDataModel::IsSpecialOfferExpireSoonSeen(const SpecialOfferId& id, std::int32_t recurrence) const {
    return IsExistInStorageData(Ids::SPECIAL_OFFER_EXPIRE_SOON_SEEN, Joined(id.ToString(), recurrence));
}
void ClientStorageDataModel::SetSpecialOfferExpireSoonSeen(const SpecialOfferId& id, std::int32_t recurrence) {
    SetIntoStorageData(Ids::SPECIAL_OFFER_EXPIRE_SOON_SEEN, Joined(id.ToString(), recurrence));
}
bool ClientStorageDataModel::IsPassengerAutomationLineSeen(const PassengerAutomationLineId& lineId) const {
    return IsExistInStorageData(Ids::PASSENGER_AUTOMATION_LINE_SEEN, lineId.ToString());
}
void ClientStorageDataModel::SetPassengerAutomationLineSeen(const PassengerAutomationLineId& lineId) {
    SetIntoStorageData(Ids::PASSENGER_AUTOMATION_LINE_SEEN, lineId.ToString());
}
// One flag for all passenger lines, kept as a list whose part is "1"; the setter must use the same
// text.
bool ClientStorageDataModel::IsPassengerAutomationIncomeClaimSeen() const {
    return IsExistInStorageData(Ids::PASSENGER_AUTOMATION_LINE_INCOME_CLAIM_SEEN, "1");
}
void ClientStorageDataModel::SetPassengerAutomationIncomeClaimSeen() {
    SetIntoStorageData(Ids::PASSENGER_AUTOMATION_LINE_INCOME_CLAIM_SEEN, "1");
}
// A mark covers one building at one level, so reaching the next level makes the upgrade unseen
// again.
bool ClientStorageDataModel::IsTrainYardBuildingUpgradeSeen(const TrainYardBuildingId& id, std::int32_t level) const {
    return IsExistInStorageData(Ids::TRAINYARD_BUILDING_UPGRADE_SEEN, Joined(id.ToString(), level));
}
void ClientStorageDataModel::SetTrainYardBuildingUpgradeSeen(const TrainYardBuildingId& id, std::int32_t level) {
    SetIntoStorageData(Ids::TRAINYARD_BUILDING_UPGRADE_SEEN, Joined(id.ToString(), level));
}
// Id() must give the same text as ToString(), since the setter stores the latter and the
// comparison is exact.
bool ClientStorageDataModel::IsTrainYardBuildingSeen(const TrainYardBuildingId& id) const {
    // The id's own text, not a copy: the building markers ask this every second.
    return IsExistInStorageData(Ids::TRAINYARD_BUILDING_SEEN, id.Id());
}
void ClientStorageDataModel::SetTrainYardBuildingSeen(const TrainYardBuildingId& id) {
    SetIntoStorageData(Ids::TRAINYARD_BUILDING_SEEN, id.ToString());
}
// Builds the same "id___level" shape as Joined, which takes a number and so cannot accept the
// typed level id.
bool ClientStorageDataModel::IsFactoryBuildingUpgradeSeen(const FactoryId& id, const FactoryLevelId& level) const {
    return IsExistInStorageData(Ids::FACTORY_UPGRADE_SEEN, id.ToString() + "___" + level.ToString());
}
void ClientStorageDataModel::SetFactoryBuildingUpgradeSeen(const FactoryId& id, const FactoryLevelId& level) {
    SetIntoStorageData(Ids::FACTORY_UPGRADE_SEEN, id.ToString() + "___" + level.ToString());
}
bool ClientStorageDataModel::IsFactoryBuildingSeen(const FactoryId& id) const {
    return IsExistInStorageData(Ids::FACTORY_SEEN, id.ToString());
}
void ClientStorageDataModel::SetFactoryBuildingSeen(const FactoryId& id) {
    SetIntoStorageData(Ids::FACTORY_SEEN, id.ToString());
}
bool ClientStorageDataModel::IsCargoAutomationLineSeen(const CargoAutomationLineId& id) const {
    return IsExistInStorageData(Ids::CARGO_AUTOMATION_LINE_SEEN, id.ToString());
}
void ClientStorageDataModel::SetCargoAutomationLineSeen(const CargoAutomationLineId& id) {
    SetIntoStorageData(Ids::CARGO_AUTOMATION_LINE_SEEN, id.ToString());
}
bool ClientStorageDataModel::IsCargoAutomationLineIncomeClaimSeen(const CargoAutomationLineId& id) const {
    return IsExistInStorageData(Ids::CARGO_AUTOMATION_LINE_INCOME_CLAIM_SEEN, id.ToString());
}
void ClientStorageDataModel::SetCargoAutomationLineIncomeClaimSeen(const CargoAutomationLineId& id) {
    SetIntoStorageData(Ids::CARGO_AUTOMATION_LINE_INCOME_CLAIM_SEEN, id.ToString());
}

bool ClientStorageDataModel::IsHintSet(std::string_view hintId) const { return GetStorageData(hintId) != nullptr; }

// There is no default here, unlike the settings; check IsHintSet first when the hint may not be
// stored yet.
std::int32_t ClientStorageDataModel::GetHint(std::string_view hintId) const {
    const StorageData* entry = GetStorageData(hintId);
    // A missing entry parses as null text does: the number parser's error.
    return System::Convert::ToInt32(entry != nullptr ? std::string_view(entry->Data()) : std::string_view());
}

void ClientStorageDataModel::SetHint(std::string_view hintId, std::int32_t qualityLevel) {
    ProcessStore(hintId, std::to_string(qualityLevel));
}

bool ClientStorageDataModel::IsSettingSet(std::string_view settingId) const {
    return GetStorageData(settingId) != nullptr;
}

bool ClientStorageDataModel::GetBoolSetting(std::string_view settingId, bool defaultValue) const {
    const StorageData* entry = GetStorageData(settingId);
    // The default covers a missing entry only. Stored text is parsed as an integer and any value
    // but 0 is true, so "2" reads as true, while the word "true" is a parse error.
    return entry != nullptr ? System::Convert::ToInt32(entry->Data()) != 0 : defaultValue;
}

std::int32_t ClientStorageDataModel::GetIntSetting(std::string_view settingId, std::int32_t defaultValue) const {
    const StorageData* entry = GetStorageData(settingId);
    return entry != nullptr ? System::Convert::ToInt32(entry->Data()) : defaultValue;
}

// Stores the integer form that GetBoolSetting parses, so GetIntSetting can read the same entry as
// 1 or 0.
void ClientStorageDataModel::SetSetting(std::string_view settingId, bool value) {
    ProcessStore(settingId, value ? "1" : "0");
}

void ClientStorageDataModel::SetSetting(std::string_view settingId, std::int32_t value) {
    ProcessStore(settingId, std::to_string(value));
}

void ClientStorageDataModel::SetShitDeviceDateTime() {
    // Date() drops the time of day, so storing twice on one server day writes the same number.
    ProcessStore(Ids::SHIT_DEVICE_DATE, std::to_string(Context()->ServerTime().Date().Ticks()));
}

System::DateTime ClientStorageDataModel::GetShitDeviceDateTime() const {
    const StorageData* entry = GetStorageData(Ids::SHIT_DEVICE_DATE);
    // Ticks are far beyond the 32-bit range, hence ToInt64 where the settings use ToInt32. A
    // missing entry gives tick 0, the earliest date, which compares as before any real one.
    return System::DateTime(entry != nullptr ? System::Convert::ToInt64(entry->Data()) : 0);
}

} // namespace Game::Model::ClientStorageData
