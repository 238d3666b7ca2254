/*
 * Works out when the next premium crate may come and clears the claim count once the reset time
 * has passed. The waiting times are setting text that is parsed at each request, and a list that
 * cannot be read ends in a FormatException. Init catches it, while a direct caller of
 * ResetNextSpawnAndClaims has to expect it.
 */
#include "Scripts/Game/Model/CrateAd/CrateAdModel.h"

#include <algorithm>
#include <vector>

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameSettingDefinition.h"
#include "Scripts/Definitions/GameSettingNames.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "System/Exception.h"
#include "System/NumberFormat.h"

namespace Game::Model::CrateAd {

using ::Definitions::DefinitionExtensions;
using ::Definitions::GameSettingKey;
using ::Definitions::GameSettingModule;

namespace {

constexpr std::string_view LogTag = "CrateAdModel";

// Brackets are dropped wherever they stand, then each piece between commas must parse. Empty text
// yields one empty piece and fails, so a returned list holds at least one entry.
std::vector<std::int32_t> ParseIntervals(const std::string& text) {
    std::string bare;
    std::copy_if(text.begin(), text.end(), std::back_inserter(bare), [](char c) { return c != '[' && c != ']'; });
    const auto fail = [&] {
        return System::FormatException("The setting ad_crate/spawn_durations is not a list of whole seconds: '" + text +
                                       "'");
    };
    std::vector<std::int32_t> intervals;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = bare.find(',', start);
        const std::string_view piece(bare.data() + start, (comma == std::string::npos ? bare.size() : comma) - start);
        std::int32_t value = 0;
        if (!System::Int32::TryParse(piece, value)) throw fail();
        intervals.push_back(value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return intervals;
}

} // namespace

std::int32_t CrateAdModel::GetSpawnPremiumCrateInterval(std::int32_t claims) const {
    const std::string text =
        DefinitionExtensions::GetSetting(Context()->RequireDefinitions(), GameSettingModule::CrateAd,
                                         GameSettingKey::SpawnDurations)
            ->Value;
    const std::vector<std::int32_t> intervals = ParseIntervals(text);
    if (claims < 0) throw System::FormatException("A premium crate claim count cannot be negative");
    // The list has at least one entry, so size() - 1 cannot wrap. With "[60,120,300]", 0 claims
    // wait 60 seconds, 2 wait 300 and 7 also wait 300.
    return intervals[std::min<std::size_t>(static_cast<std::size_t>(claims), intervals.size() - 1)];
}

void CrateAdModel::ResetNextSpawnAndClaims() {
    auto& definitions = Context()->RequireDefinitions();
    const std::int32_t resetSeconds =
        DefinitionExtensions::GetSetting(definitions, GameSettingModule::CrateAd, GameSettingKey::ResetDuration)
            ->ToInt();
    // Read before the first write below, so an unreadable list throws while the counters are still
    // untouched.
    const std::int32_t firstInterval = GetSpawnPremiumCrateInterval(0);
    const System::DateTime now = Context()->ServerTime();
    Data().LimitResetAvailableAt = now.AddSeconds(resetSeconds);
    Data().NextSpawnAvailableAt = now.AddSeconds(firstInterval);
    Data().Claims = 0;
}

void CrateAdModel::Init() {
    // A reset time equal to the server time still counts as ahead, and one set by NoLimitReset()
    // returns here until 2050.
    if (Data().LimitResetAvailableAt >= Context()->ServerTime()) return;
    try {
        ResetNextSpawnAndClaims();
    } catch (const System::FormatException& error) {
        Log::Error(std::string("Premium crate limits not reset: ") + error.what(), LogTag);
    }
}

} // namespace Game::Model::CrateAd
