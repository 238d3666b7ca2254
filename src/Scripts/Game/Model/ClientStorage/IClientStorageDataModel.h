/*
 * Lets other code ask and record what the player has already seen, and keep hints and settings,
 * without knowing how the entries are stored. The seen methods come in pairs whose arguments must
 * match: a mark is found again only with the same id and, where there is one, the same recurrence
 * or level. Hints and settings are addressed by a text id instead, normally one of the
 * ClientStorageDataIds constants. There is no way here to remove a mark.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::ClientStorageData {

class IClientStorageDataModel : public virtual IReadOnlyModel {
public:
    using LocomotiveId = Identifiers::LocomotiveId;
    using PassengerTrainId = Identifiers::PassengerTrainId;
    using RegionId = Identifiers::RegionId;
    using LocationId = Identifiers::LocationId;
    using SpecialOfferId = Identifiers::SpecialOfferId;
    using PassengerAutomationLineId = Identifiers::PassengerAutomationLineId;
    using TrainYardBuildingId = Identifiers::TrainYardBuildingId;
    using FactoryId = Identifiers::FactoryId;
    using FactoryLevelId = Identifiers::FactoryLevelId;
    using CargoAutomationLineId = Identifiers::CargoAutomationLineId;

    virtual bool IsLocomotiveSeen(const LocomotiveId& id) const = 0;
    // Setting a mark that is already there does nothing, neither a command nor a change event;
    // this holds for the other seen setters too.
    virtual void SetLocomotiveSeen(const LocomotiveId& id) = 0;
    virtual bool IsPassengerTrainSeen(const PassengerTrainId& id) const = 0;
    virtual void SetPassengerTrainSeen(const PassengerTrainId& id) = 0;
    virtual bool IsRegionSeen(const RegionId& id) const = 0;
    virtual void SetRegionSeen(const RegionId& id) = 0;
    virtual bool IsRegionLocationSeen(const LocationId& id) const = 0;
    virtual void SetRegionLocationSeen(const LocationId& id) = 0;
    // The recurrence is part of the mark, so the same offer has to be marked anew each time its
    // number changes.
    virtual bool IsSpecialOfferSeen(const SpecialOfferId& id, std::int32_t recurrence) const = 0;
    virtual void SetSpecialOfferSeen(const SpecialOfferId& id, std::int32_t recurrence) = 0;
    // Kept apart from the plain seen mark of the same offer and recurrence; setting one leaves the
    // other as it was.
    virtual bool IsSpecialOfferExpireSoonSeen(const SpecialOfferId& id, std::int32_t recurrence) const = 0;
    virtual void SetSpecialOfferExpireSoonSeen(const SpecialOfferId& id, std::int32_t recurrence) = 0;
    virtual bool IsPassengerAutomationLineSeen(const PassengerAutomationLineId& lineId) const = 0;
    virtual void SetPassengerAutomationLineSeen(const PassengerAutomationLineId& lineId) = 0;
    // Takes no line id: one mark serves all passenger lines, whereas the cargo counterpart is kept
    // per line.
    virtual bool IsPassengerAutomationIncomeClaimSeen() const = 0;
    virtual void SetPassengerAutomationIncomeClaimSeen() = 0;
    // Asks about exactly this level; a mark for level 3 does not cover level 2 or 4.
    virtual bool IsTrainYardBuildingUpgradeSeen(const TrainYardBuildingId& id, std::int32_t level) const = 0;
    virtual void SetTrainYardBuildingUpgradeSeen(const TrainYardBuildingId& id, std::int32_t level) = 0;
    virtual bool IsTrainYardBuildingSeen(const TrainYardBuildingId& id) const = 0;
    virtual void SetTrainYardBuildingSeen(const TrainYardBuildingId& id) = 0;
    virtual bool IsFactoryBuildingUpgradeSeen(const FactoryId& id, const FactoryLevelId& level) const = 0;
    virtual void SetFactoryBuildingUpgradeSeen(const FactoryId& id, const FactoryLevelId& level) = 0;
    virtual bool IsFactoryBuildingSeen(const FactoryId& id) const = 0;
    virtual void SetFactoryBuildingSeen(const FactoryId& id) = 0;
    virtual bool IsCargoAutomationLineSeen(const CargoAutomationLineId& id) const = 0;
    virtual void SetCargoAutomationLineSeen(const CargoAutomationLineId& id) = 0;
    virtual bool IsCargoAutomationLineIncomeClaimSeen(const CargoAutomationLineId& id) const = 0;
    virtual void SetCargoAutomationLineIncomeClaimSeen(const CargoAutomationLineId& id) = 0;

    // Tells only that an entry exists, not that its text is a valid integer, so GetHint can still
    // throw after a true result.
    virtual bool IsHintSet(std::string_view hintId) const = 0;
    // FormatException for a missing entry or one that does not hold an integer.
    virtual std::int32_t GetHint(std::string_view hintId) const = 0;
    // Overwrites the earlier value, and stores again even if the value is the same.
    virtual void SetHint(std::string_view hintId, std::int32_t qualityLevel) = 0;

    // Separates a stored value from a default, which the getters below cannot do: a stored 0 and a
    // default of 0 look alike there.
    virtual bool IsSettingSet(std::string_view settingId) const = 0;
    // FormatException for an entry that does not hold an integer.
    virtual bool GetBoolSetting(std::string_view settingId, bool defaultValue) const = 0;
    virtual std::int32_t GetIntSetting(std::string_view settingId, std::int32_t defaultValue) const = 0;
    // The argument's type picks the overload, but both write an integer, so true and 1 end up as
    // the same stored text.
    virtual void SetSetting(std::string_view settingId, bool value) = 0;
    virtual void SetSetting(std::string_view settingId, std::int32_t value) = 0;

    // Midnight of the server date.
    virtual void SetShitDeviceDateTime() = 0;
    // Tick 0 when never stored; FormatException for an entry that is not a whole number.
    virtual System::DateTime GetShitDeviceDateTime() const = 0;
};

} // namespace Game::Model::ClientStorageData
