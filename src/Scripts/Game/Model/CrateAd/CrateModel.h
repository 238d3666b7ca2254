#pragma once
// The crates on the trainyard's rail platforms. Its "crate" block has no fields: the crates are
// kept in memory only and do not survive a restart of the client.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/CrateAd/CrateData.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"

namespace Game::Model::CrateAd {

struct CrateSessionData {};
// Nothing is read, but the block is an object as every record is.
inline void from_json(const Quarrowe::Common::Backend::Json& j, CrateSessionData&) {
    if (!j.is_object()) throw System::FormatException("Expected a JSON object for CrateSessionData.");
}
inline void to_json(Quarrowe::Common::Backend::Json& j, const CrateSessionData&) {
    j = Quarrowe::Common::Backend::Json::object();
}

class ICrateModel : public virtual IReadOnlyModel {
public:
    // Null when no crate has that id.
    virtual std::shared_ptr<CrateData> GetCrateData(std::string_view crateId) const = 0;
    virtual std::vector<std::shared_ptr<CrateData>> GetCratesData(std::int32_t railPlatformIndex) const = 0;
    virtual std::int32_t GetRailPlatformCratesCount(std::int32_t railPlatformIndex) const = 0;
};

class CrateModel final : public ModelBase<CrateSessionData>, public ICrateModel {
public:
    QUARROWE_TYPE_NAME(CrateModel, "Game.Model.CrateAd.CrateModel");
    static constexpr ModelAttribute Model{"crate"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<ICrateModel>;

    std::shared_ptr<CrateData> GetCrateData(std::string_view crateId) const override;
    std::vector<std::shared_ptr<CrateData>> GetCratesData(std::int32_t railPlatformIndex) const override;
    std::int32_t GetRailPlatformCratesCount(std::int32_t railPlatformIndex) const override;

    void AddData(std::shared_ptr<CrateData> crateData);
    void RemoveData(const std::shared_ptr<CrateData>& crateData);

private:
    std::vector<std::shared_ptr<CrateData>> _crates;
};

} // namespace Game::Model::CrateAd
