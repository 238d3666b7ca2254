/*
 * Sorts the camera points below this object into named groups and answers lookups by group name.
 * The first GetPointGroup call triggers the build, and later calls read the cached map until
 * InitializePointGroups runs again.
 */
#include "Scripts/Game/Presentation/Train/Camera/CinematicCameraData.h"

#include <algorithm>

#include "Engine/Logger.h"

namespace Game::Presentation::Train::Camera {

void CinematicCameraData::RemapReferences(const Engine::ReferenceMap& map) {
    map(BuyEndingPoint);
    // Built groups are not rebuilt while _isInitialized is set, so their references must be
    // remapped as well.
    for (auto& [name, points] : _cameraPointGroups) map(points);
}

std::vector<std::string> CinematicCameraData::GetAllGroupNames() const {
    std::vector<std::string> names;
    auto add = [&names](const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (const std::string& name : BuyLocoGroups) add(name);
    for (const std::string& name : UnusedGroups) add(name);
    return names;
}

void CinematicCameraData::InitializePointGroups() {
    const std::vector<TrainCameraPointData*> points = GetComponentsInChildren<TrainCameraPointData>(false);
    const std::vector<std::string> names = GetAllGroupNames();
    _cameraPointGroups.clear();
    for (TrainCameraPointData* point : points) {
        const std::string& pointName = point->Name();
        // The first matching prefix wins, so order matters: with "Path1" listed before "Path10", a
        // point named "Path10_a" lands in "Path1".
        const auto group = std::find_if(names.begin(), names.end(),
                                        [&pointName](const std::string& name) { return pointName.starts_with(name); });
        if (group == names.end()) continue;
        _cameraPointGroups[*group].emplace_back(point);
    }
    for (auto& [name, list] : _cameraPointGroups) {
        // Names compare as text, so "P10" comes before "P2"; equal names keep the order in which
        // they were found.
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->Name() < b->Name(); });
    }
    _isInitialized = true;
}

const CinematicCameraData::PointList* CinematicCameraData::GetPointGroup(const std::string& groupName) {
    if (!_isInitialized) InitializePointGroups();
    const auto found = _cameraPointGroups.find(groupName);
    // A listed group that matched no point has no map entry, so it ends here too.
    if (found == _cameraPointGroups.end()) {
        Engine::Debug::DefaultLogger().Log(Engine::LogType::Error,
                                           "Train cinematic camera group " + groupName + " does not exist.");
        return nullptr;
    }
    // Points into the map, so it is valid only until InitializePointGroups clears the groups.
    return &found->second;
}

// With the default times this is max(15, 5 + 5) = 15.
float CinematicCameraData::RunTime() const { return std::max(TotalAnimTime, FinalAnimTime + TimeTillMaxSpeed); }

} // namespace Game::Presentation::Train::Camera
