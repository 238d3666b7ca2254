#pragma once
// The player's server-kept key/value entries: seen lists, screen quality hints, settings and the
// date of the last low-memory warning. Every change goes through "ClientDataStorage:Store", which
// applies it here at once and then sends the whole value to the backend.
#include <string>
#include <string_view>

#include "Quarrowe.Common.Utils/TypeName.h"
#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataSessionData.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"

namespace Game::Model::ClientStorageData {

class ClientStorageDataModel final : public ModelBase<ClientStorageDataSessionData>, public IClientStorageDataModel {
public:
    QUARROWE_TYPE_NAME(ClientStorageDataModel, "Game.Model.ClientStorageData.ClientStorageDataModel");
    static constexpr ModelAttribute Model{"client_storage_data"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IClientStorageDataModel>;

    // Marks the locations and regions that are open from the start as seen.
    void PostInit() override;

    const ClientStorageDataSessionData& GetData() const { return Data(); }
    // Null when no entry has the key.
    const StorageData* GetStorageData(std::string_view key) const;
    bool IsExistInStorageData(std::string_view key, std::string_view value) const;
    // Appends value to the key's list through the store command; nothing when already present.
    void SetIntoStorageData(std::string_view key, std::string_view value);
    // The store command's effect: the first entry of the key takes the data, else a new entry.
    void Store(const std::string& key, const std::string& data);

    bool IsLocomotiveSeen(const LocomotiveId& id) const override;
    void SetLocomotiveSeen(const LocomotiveId& id) override;
    bool IsPassengerTrainSeen(const PassengerTrainId& id) const override;
    void SetPassengerTrainSeen(const PassengerTrainId& id) override;
    bool IsRegionSeen(const RegionId& id) const override;
    void SetRegionSeen(const RegionId& id) override;
    bool IsRegionLocationSeen(const LocationId& id) const override;
    void SetRegionLocationSeen(const LocationId& id) override;
    bool IsSpecialOfferSeen(const SpecialOfferId& id, std::int32_t recurrence) const override;
    void SetSpecialOfferSeen(const SpecialOfferId& id, std::int32_t recurrence) override;
    bool IsSpecialOfferExpireSoonSeen(const SpecialOfferId& id, std::int32_t recurrence) const override;
    void SetSpecialOfferExpireSoonSeen(const SpecialOfferId& id, std::int32_t recurrence) override;
    bool IsPassengerAutomationLineSeen(const PassengerAutomationLineId& lineId) const override;
    void SetPassengerAutomationLineSeen(const PassengerAutomationLineId& lineId) override;
    bool IsPassengerAutomationIncomeClaimSeen() const override;
    void SetPassengerAutomationIncomeClaimSeen() override;
    bool IsTrainYardBuildingUpgradeSeen(const TrainYardBuildingId& id, std::int32_t level) const override;
    void SetTrainYardBuildingUpgradeSeen(const TrainYardBuildingId& id, std::int32_t level) override;
    bool IsTrainYardBuildingSeen(const TrainYardBuildingId& id) const override;
    void SetTrainYardBuildingSeen(const TrainYardBuildingId& id) override;
    bool IsFactoryBuildingUpgradeSeen(const FactoryId& id, const FactoryLevelId& level) const override;
    void SetFactoryBuildingUpgradeSeen(const FactoryId& id, const FactoryLevelId& level) override;
    bool IsFactoryBuildingSeen(const FactoryId& id) const override;
    void SetFactoryBuildingSeen(const FactoryId& id) override;
    bool IsCargoAutomationLineSeen(const CargoAutomationLineId& id) const override;
    void SetCargoAutomationLineSeen(const CargoAutomationLineId& id) override;
    bool IsCargoAutomationLineIncomeClaimSeen(const CargoAutomationLineId& id) const override;
    void SetCargoAutomationLineIncomeClaimSeen(const CargoAutomationLineId& id) override;

    bool IsHintSet(std::string_view hintId) const override;
    std::int32_t GetHint(std::string_view hintId) const override;
    void SetHint(std::string_view hintId, std::int32_t qualityLevel) override;

    bool IsSettingSet(std::string_view settingId) const override;
    bool GetBoolSetting(std::string_view settingId, bool defaultValue) const override;
    std::int32_t GetIntSetting(std::string_view settingId, std::int32_t defaultValue) const override;
    void SetSetting(std::string_view settingId, bool value) override;
    void SetSetting(std::string_view settingId, std::int32_t value) override;

    void SetShitDeviceDateTime() override;
    System::DateTime GetShitDeviceDateTime() const override;

private:
    void ProcessStore(std::string_view key, std::string data);
};

} // namespace Game::Model::ClientStorageData
