#pragma once
// The premium ad crate: the claims since the last reset, when the next crate may come and when the
// claim count is reset (kept in the "ad_crate" block), and, on the device only, the reward the
// backend granted and the platform the crate stands on. A restart loses a granted reward that was
// not claimed.
#include <cstdint>
#include <optional>
#include <string>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "System/DateTime.h"

namespace Game::Model::CrateAd {

struct CrateAdSessionData {
    std::int32_t Claims = 0;
    System::DateTime NextSpawnAvailableAt;
    System::DateTime LimitResetAvailableAt;
};
QUARROWE_BACKEND_JSON(CrateAdSessionData, Claims, NextSpawnAvailableAt, LimitResetAvailableAt)

class ICrateAdModel : public virtual IReadOnlyModel {
public:
    virtual const CrateAdSessionData& GetData() const = 0;
    // None while the premium crate stands on no platform.
    virtual const std::optional<Identifiers::RailId>& GetAdCrateSpawnedOnRailId() const = 0;
    // None while no reward is pending.
    virtual const std::optional<ValueObjects::ItemCollectionVO>& GetAdCrateReward() const = 0;
};

class CrateAdModel final : public ModelBase<CrateAdSessionData>, public ICrateAdModel {
public:
    QUARROWE_TYPE_NAME(CrateAdModel, "Game.Model.CrateAd.CrateAdModel");
    static constexpr ModelAttribute Model{"ad_crate"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<ICrateAdModel>;

    // The limit reset that no reset reaches.
    static System::DateTime NoLimitReset() { return System::DateTime(2050, 1, 1, 0, 0, 0, System::DateTimeKind::Utc); }

    const CrateAdSessionData& GetData() const override { return Data(); }
    CrateAdSessionData& GetData() { return Data(); }
    const std::optional<Identifiers::RailId>& GetAdCrateSpawnedOnRailId() const override {
        return _adCrateSpawnedOnRailId;
    }
    const std::optional<ValueObjects::ItemCollectionVO>& GetAdCrateReward() const override { return _adCrateReward; }

    void SetAdCrateSpawnedOnRailId(std::optional<Identifiers::RailId> railId) {
        _adCrateSpawnedOnRailId = std::move(railId);
    }
    void SetAdCrateReward(std::optional<ValueObjects::ItemCollectionVO> reward) { _adCrateReward = std::move(reward); }

    // Seconds the crate after `claims` claims waits: the claims-th entry of "ad_crate" /
    // "spawn_durations" ("[60,120,300]"), the last one from the end of the list on.
    // System::FormatException naming the setting when it is missing, empty or not a list of whole
    // numbers, and for a negative count.
    std::int32_t GetSpawnPremiumCrateInterval(std::int32_t claims) const;
    std::int32_t GetSpawnPremiumCrateInterval() const { return GetSpawnPremiumCrateInterval(Data().Claims); }
    void ResetNextSpawnAndClaims();
    void SetLimitResetToFuture() { Data().LimitResetAvailableAt = NoLimitReset(); }

protected:
    // A reset time already past resets the claims; a setting that cannot be read is logged and
    // leaves the counters as loaded.
    void Init() override;

private:
    std::optional<ValueObjects::ItemCollectionVO> _adCrateReward;
    std::optional<Identifiers::RailId> _adCrateSpawnedOnRailId;
};

} // namespace Game::Model::CrateAd
