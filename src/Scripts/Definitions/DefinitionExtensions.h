#pragma once
// Settings reads by module and key, and the formulas that read settings on every call.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Math/Vector3.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/GameSettingDefinition.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"

namespace Quarrowe::Common::Localization {
class ILocalizationProvider;
}

namespace Definitions {

class DefinitionExtensions {
public:
    DefinitionExtensions() = delete;

    // One query each call (module and key exact and case-sensitive, bound as parameters); the
    // shared Empty row when there is none or the query fails. Never null.
    static std::shared_ptr<const GameSettingDefinition> GetSetting(GameDefinitions& definitions,
                                                                   std::string_view module, std::string_view key);
    // Gems to skip upgradeDuration seconds of a building upgrade, at least the setting's minimum.
    static std::int32_t GetGemSpeedUpCost(GameDefinitions& definitions, std::int32_t upgradeDuration);
    // train/train_max_speed; 0 when missing or not a number.
    static std::int32_t GetTrainMaxSpeed(GameDefinitions& definitions);

    // What a reward item shows: a material's sprite, a locomotive's asset, otherwise the item's
    // value text. A material or locomotive missing from its table is DefinitionNotFoundException.
    static std::string GetRewardAsset(GameDefinitions& definitions, const Game::Model::ValueObjects::Item& item);
    // A passenger train's or locomotive's translated name, otherwise the amount in the compact
    // number format. The caller hands in the localization it holds (the presentation's); a
    // missing train or locomotive is DefinitionNotFoundException.
    static std::string GetRewardTextValue(GameDefinitions& definitions, const Game::Model::ValueObjects::Item& item,
                                          const Quarrowe::Common::Localization::ILocalizationProvider& localization);
};

class GameSettingDefinitionExtension {
public:
    GameSettingDefinitionExtension() = delete;

    // base + step x (rail number - 1); index 0 when railId is not a whole number. The parts of the
    // two settings are read as invariant numbers: FormatException for a part that is not one,
    // IndexOutOfRangeException for fewer than three parts.
    static Engine::Vector3 GetMarkerOffset(GameDefinitions& definitions, std::string_view railId);
    // The same for the main rails: index = the rail number remapped 0->3, 1->1, 2->2, 3->0.
    static Engine::Vector3 GetMainRailMarkerOffset(GameDefinitions& definitions, std::string_view railId);
    // train/marker_base_position and train/marker_offset_per_rail (default "0;0;0") split at ";".
    static std::vector<std::string> GetParsedBaseVector(GameDefinitions& definitions);
    static std::vector<std::string> GetParsedOffsetVector(GameDefinitions& definitions);
};

} // namespace Definitions
