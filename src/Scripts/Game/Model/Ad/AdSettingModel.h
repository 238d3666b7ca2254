/*
 * Keeps the ad settings in two layers: the session data as the backend delivers it, and the
 * model's own copies, filled by Init. Readers go through IAdSettingModel and cannot change either.
 */
#pragma once
// The "ad_setting" block: the player's ad segment and the custom parameters the ads configuration
// receives with it. Without a block both are empty.
#include <string>
#include <vector>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"

namespace Game::Model::Ad {

struct AdSettingSessionData {
    // Pairs sit in a list, so their order and any repeated keys survive.
    struct Param {
        std::string Key;
        std::string Value;
    };
    std::string SegmentName;
    std::vector<Param> CustomParams;
};
// Param has its own mapping because CustomParams is a list of it.
QUARROWE_BACKEND_JSON(AdSettingSessionData::Param, Key, Value)
QUARROWE_BACKEND_JSON(AdSettingSessionData, SegmentName, CustomParams)

class IAdSettingModel : public virtual IReadOnlyModel {
public:
    // Both getters return references into the model, so copy the values if they must outlast it.
    virtual const std::string& SegmentName() const = 0;
    virtual const std::vector<AdSettingSessionData::Param>& CustomParams() const = 0;
};

class AdSettingModel final : public ModelBase<AdSettingSessionData>, public IAdSettingModel {
public:
    QUARROWE_TYPE_NAME(AdSettingModel, "Game.Model.Ad.AdSettingModel");
    static constexpr ModelAttribute Model{"ad_setting"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IAdSettingModel>;

    const std::string& SegmentName() const override { return _segmentName; }
    const std::vector<AdSettingSessionData::Param>& CustomParams() const override { return _customParams; }

protected:
    void Init() override;

private:
    // Empty until Init has run.
    std::string _segmentName;
    std::vector<AdSettingSessionData::Param> _customParams;
};

} // namespace Game::Model::Ad
