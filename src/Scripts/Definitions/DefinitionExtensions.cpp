/*
 * Derives game values from definition rows: speed-up prices, the train speed limit, reward
 * displays and marker positions. Each settings read goes through GetSetting, whose result can be
 * dereferenced without a check. For markers, two text settings are split, parsed into vectors and
 * combined as base plus index times step, and the two public marker methods differ only in how
 * they turn the rail id into that index. No result is kept between calls, so a changed setting
 * takes effect on the next one.
 */
#include "Scripts/Definitions/DefinitionExtensions.h"

#include <algorithm>
#include <cmath>

#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Scripts/Definitions/DefinitionUtils.h"
#include "Scripts/Definitions/GameSettingNames.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/Convert.h"
#include "System/Exception.h"
#include "System/NumberFormat.h"

namespace Definitions {

std::shared_ptr<const GameSettingDefinition> DefinitionExtensions::GetSetting(GameDefinitions& definitions,
                                                                              std::string_view module,
                                                                              std::string_view key) {
    auto row = definitions.Find<GameSettingDefinition>(Where(&GameSettingDefinition::Module, module) &&
                                                       Where(&GameSettingDefinition::Key, key));
    // Replacing a null row here is what lets the callers below chain ToFloat, ToInt and Get
    // directly onto the result.
    return row ? row : GameSettingDefinition::Empty();
}

std::int32_t DefinitionExtensions::GetGemSpeedUpCost(GameDefinitions& definitions, std::int32_t upgradeDuration) {
    const float divisor =
        GetSetting(definitions, GameSettingModule::Game, GameSettingKey::BuildingUpgradeSpeedUpPriceSecondsDivisor)
            ->ToFloat();
    const float coefficient =
        GetSetting(definitions, GameSettingModule::Game, GameSettingKey::BuildingUpgradeSpeedUpPriceCoefficient)
            ->ToFloat();
    const float multiplier =
        GetSetting(definitions, GameSettingModule::Game, GameSettingKey::BuildingUpgradeSpeedUpPriceMultiplier)
            ->ToFloat();
    const std::int32_t minimum =
        GetSetting(definitions, GameSettingModule::Game, GameSettingKey::BuildingUpgradeSpeedUpMinPrice)->ToInt();

    // The price is multiplier * (duration / divisor) ^ coefficient. With divisor 100, coefficient
    // 0.5, multiplier 3 and minimum 5, 10000 seconds give 100, then 10, then 30 gems; 100 seconds
    // give 1, then 3, which the minimum raises to 5.
    const float quotient = static_cast<float>(upgradeDuration) / divisor;
    // The power is taken in double but cut back to float before the multiplication. Keeping it in
    // double could move a price that lies close to a rounding boundary.
    const float power = static_cast<float>(std::pow(static_cast<double>(quotient), static_cast<double>(coefficient)));
    const float price = multiplier * power;
    // Rounding comes first, so the minimum is compared with the whole number of gems that would be
    // charged.
    return std::max(System::Convert::RoundToInt32(price), minimum);
}

std::int32_t DefinitionExtensions::GetTrainMaxSpeed(GameDefinitions& definitions) {
    return GetSetting(definitions, GameSettingModule::Train, GameSettingKey::TrainMaxSpeed)->ToInt();
}

std::string DefinitionExtensions::GetRewardAsset(GameDefinitions& definitions,
                                                 const Game::Model::ValueObjects::Item& item) {
    // Passenger trains fall to the default here and give their raw value text, although
    // GetRewardTextValue looks them up.
    switch (item.Id) {
    case ItemCategoryEnum::material: return definitions.Get<MaterialDefinition>(item.Value)->SpriteId;
    case ItemCategoryEnum::locomotive: return definitions.Get<LocomotiveDefinition>(item.Value)->AssetName;
    default: return item.Value;
    }
}

std::string DefinitionExtensions::GetRewardTextValue(
    GameDefinitions& definitions, const Game::Model::ValueObjects::Item& item,
    const Quarrowe::Common::Localization::ILocalizationProvider& localization) {
    // Materials have no case here, so they show their amount, unlike in GetRewardAsset.
    switch (item.Id) {
    case ItemCategoryEnum::passenger_train:
        return localization.Translate(definitions.Get<PassengerTrainDefinition>(item.Value)->NameLocaKey);
    case ItemCategoryEnum::locomotive:
        return localization.Translate(definitions.Get<LocomotiveDefinition>(item.Value)->NameLocaKey);
    default: return Utils::NumberExtensions::ToCV3Format(item.Amount);
    }
}

namespace {

Engine::Vector3 ParseVector(const std::vector<std::string>& parts) {
    // Parts after the third are ignored: "1;2;3;4" gives (1, 2, 3).
    if (parts.size() < 3) throw System::IndexOutOfRangeException();
    return Engine::Vector3(System::Single::Parse(parts[0]), System::Single::Parse(parts[1]),
                           System::Single::Parse(parts[2]));
}

// With base (1, 0, 0), step (0, 2, 0) and index 3 the result is (1, 6, 0). A negative index moves
// backwards from the base.
Engine::Vector3 Offset(GameDefinitions& definitions, std::int32_t index) {
    const Engine::Vector3 base = ParseVector(GameSettingDefinitionExtension::GetParsedBaseVector(definitions));
    const Engine::Vector3 step = ParseVector(GameSettingDefinitionExtension::GetParsedOffsetVector(definitions));
    const auto scale = static_cast<float>(index);
    return Engine::Vector3(base.x + step.x * scale, base.y + step.y * scale, base.z + step.z * scale);
}

std::vector<std::string> SplitSetting(GameDefinitions& definitions, std::string_view key) {
    // The default has three parts, so it parses to a zero vector instead of failing the size check
    // in ParseVector.
    const std::string text = DefinitionExtensions::GetSetting(definitions, GameSettingModule::Train, key)->Get("0;0;0");
    return DefinitionUtils::ParseStrings(text, ';');
}

} // namespace

Engine::Vector3 GameSettingDefinitionExtension::GetMarkerOffset(GameDefinitions& definitions, std::string_view railId) {
    // Rail "1" gives index 0, the base position itself, and "4" gives three steps. Rail "0" gives
    // -1, one step before the base.
    std::int32_t rail = 0;
    // The subtraction wraps in 32 bits.
    const std::int32_t index =
        System::Int32::TryParse(railId, rail) ? static_cast<std::int32_t>(static_cast<std::uint32_t>(rail) - 1U) : 0;
    return Offset(definitions, index);
}

Engine::Vector3 GameSettingDefinitionExtension::GetMainRailMarkerOffset(GameDefinitions& definitions,
                                                                        std::string_view railId) {
    std::int32_t index = 0;
    // Text that is not a number counts as rail 0 and so ends at index 3 below, whereas
    // GetMarkerOffset places it at the base.
    if (!System::Int32::TryParse(railId, index)) index = 0;
    // The two tests must stay one if/else chain: as separate ifs, 0 would become 3 and then 0
    // again. Other numbers, such as 5, pass through unchanged.
    if (index == 0) {
        index = 3;
    } else if (index == 3) {
        index = 0;
    }
    return Offset(definitions, index);
}

std::vector<std::string> GameSettingDefinitionExtension::GetParsedBaseVector(GameDefinitions& definitions) {
    return SplitSetting(definitions, GameSettingKey::TrainMarkerBasePosition);
}

std::vector<std::string> GameSettingDefinitionExtension::GetParsedOffsetVector(GameDefinitions& definitions) {
    return SplitSetting(definitions, GameSettingKey::TrainMarkerOffsetPerRail);
}

} // namespace Definitions
