#pragma once
// The level maps that open start and end points as the cargo crane grows: crane level to a text of
// cargo rail ids, ';', passenger rail ids (ids separated by ','). The settings "trainyard" /
// "unlock_start_points_on_cargo_level" and "unlock_end_points_on_cargo_level" replace a map when
// they are not empty; their text lists entries separated by ';', each a level, "->" and the ids,
// with '_' standing for the ';' between cargo and passenger ids ("1->1_1;4->2_").
#include <map>
#include <string>
#include <string_view>

namespace Game::Presentation::TrainAI {

struct RailUnlockMaps {
    std::map<int, std::string> UnlockStartPointsOnCargoUpgrade{{1, "1;1"}, {4, "2;"}, {9, "3;2"}};
    std::map<int, std::string> UnlockEndPointsOnCargoUpgrade{{1, "1,2;1"}, {4, "3;"}, {9, "4;2"}};

    void ApplySettings(std::string_view startPointsSetting, std::string_view endPointsSetting);
    // Entries without "->" or without a whole-number level are skipped.
    static std::map<int, std::string> ParseSetting(std::string_view text);
};

} // namespace Game::Presentation::TrainAI
