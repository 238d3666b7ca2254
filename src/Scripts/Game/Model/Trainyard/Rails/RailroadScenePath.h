#pragma once
// One baked rail path (positions in travel order), and the same path as navigation points.
#include <memory>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Scripts/Game/Model/Train/NavigationPoint.h"

namespace Game::Model::Trainyard {

struct RailroadScenePath {
    std::vector<Engine::Vector3> RailroadPath;
};

struct RailroadNavigationPath {
    explicit RailroadNavigationPath(std::vector<std::unique_ptr<Train::NavigationPoint>> navigationPath)
        : NavigationPath(std::move(navigationPath)) {}
    RailroadNavigationPath(RailroadNavigationPath&&) noexcept = default;
    RailroadNavigationPath& operator=(RailroadNavigationPath&&) noexcept = default;
    RailroadNavigationPath(const RailroadNavigationPath&) = delete;
    RailroadNavigationPath& operator=(const RailroadNavigationPath&) = delete;
    std::vector<std::unique_ptr<Train::NavigationPoint>> NavigationPath;
};

} // namespace Game::Model::Trainyard
