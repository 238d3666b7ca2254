#pragma once
// The scene side of the traffic graph: the four template splines of the city curves with their
// speeds and lengths, the speed profiles cars draw from, and the city road network, which turns
// the road tiles of the city grid into lane points and city curves of the graph for cars and keeps
// them in step as roads are added and removed.
//
// Traffic keeps to the right. Each side of a road tile that touches another road tile gets two lane
// points, 3.5 and 8.5 world units from the side's lower end; a template enters through the Down
// side's entry lane at (8.5, 0, 0) from the tile corner, and the curves of the other sides are the
// same templates turned by 90, 180 and 270 degrees about the tile centre.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Engine/AnimationCurve.h"
#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Spline.h"
#include "Grid/Scripts/Data/Grid/GridPoint.h"
#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/World/Roads/CityRoadParameters.h"
#include "Scripts/Game/Presentation/World/Roads/IntPosition3.h"

namespace Grid {
class GridData;
}

namespace Game::Presentation::Managers {

class PathFindingManager;

class PathFindingManagerBehaviour final
    : public Engine::Cloneable<PathFindingManagerBehaviour, ManagerBehaviourBase<PathFindingManager>> {
public:
    using CityRoadType = World::Roads::CityRoadType;

    // A side of a tile.
    enum class Direction : std::int32_t {
        Down = 0,  // towards -Z
        Left = 1,  // towards -X
        Up = 2,    // towards +Z
        Right = 3, // towards +X
    };

    static constexpr float FirstLaneOffset = 3.5f;
    static constexpr float SecondLaneOffset = 8.5f;

    PathFindingManagerBehaviour() = default;
    PathFindingManagerBehaviour(const PathFindingManagerBehaviour&) = default;

    // City roads: the templates, relative to the tile centre, for a car entering through the
    // Down side's entry lane.
    Engine::Ref<Engine::SplineContainer> StraightRoad;
    Engine::Ref<Engine::SplineContainer> LeftTurnRoad;
    Engine::Ref<Engine::SplineContainer> RightTurnRoad;
    Engine::Ref<Engine::SplineContainer> UTurnRoad;
    // City road speeds, world units per second.
    float StraightRoadSpeed = 20.0f;
    float LeftTurnRoadSpeed = 15.0f;
    float RightTurnRoadSpeed = 15.0f;
    float UTurnRoadSpeed = 10.0f;
    // Speed profiles over the normalised distance; may be empty.
    std::vector<Engine::AnimationCurve> SpeedCurves;

    // ArgumentOutOfRangeException naming "roadType" outside the four shapes (the first two).
    const Engine::Ref<Engine::SplineContainer>& GetCityRoad(CityRoadType roadType) const;
    float GetCityRoadSpeed(CityRoadType roadType) const;
    // Computed from the template on the first request, then cached.
    float GetCityRoadLength(CityRoadType roadType);
    // Uniform among SpeedCurves; none when the list is empty.
    const Engine::AnimationCurve* GetRandomSpeedCurve() const;

    // The two lane positions of a side, the one at 3.5 first: along X for a Down or Up side,
    // along Z for a Left or Right side.
    static std::pair<Engine::Vector3, Engine::Vector3> GetPointPosition(const Engine::Vector3& worldOffsetPosition,
                                                                        bool isUpDown);

    void OnCityInitFinished(const Game::Model::City::CityEvents::CityInitFinishedEvent& evt);
    void OnRoadsAdded(const Game::Model::City::CityRoadEvents::GridRoadsAddedEvent& evt);
    void OnRoadsRemoved(const Game::Model::City::CityRoadEvents::GridRoadsRemovedEvent& evt);

    std::string TypeName() const override { return "PathFindingManagerBehaviour"; }
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(StraightRoad);
        map(LeftTurnRoad);
        map(RightTurnRoad);
        map(UTurnRoad);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // (exit point, entry point) of one side: curves of the tile end at exits and start at entries.
    using SidePoints = std::pair<World::IntPosition3, World::IntPosition3>;
    using SideMap = std::map<Direction, SidePoints>;

    PathFindingManager* Manager() const;
    void AddNewCityRoad(::Grid::GridPoint position, bool resetAdjacent, bool resetCurrent,
                        const std::set<Direction>& ignoreResetDirections);
    void RegisterCityPointsAndCurves(bool isCityEntry, const std::vector<Direction>& cityEntryDirections,
                                     ::Grid::GridPoint position, bool down, bool left, bool up, bool right,
                                     float roadHeight, bool reset);
    SidePoints RegisterCityPoints(const Engine::Vector3& worldOffsetPosition, bool isUpDown);
    void RegisterCityCurves(const SideMap& points, const Engine::Vector3& worldOffset, float yRotation,
                            const std::array<bool, 4>& directionsAvailable);
    bool IsRoadTile(std::int32_t x, std::int32_t z) const;

    ::Grid::GridData* _gridData = nullptr;
    float _nodeSize = 0.0f;
    std::map<CityRoadType, float> _cityRoadLengths;
    Quarrowe::Common::EventSubscriptions _subscriptions;
};

} // namespace Game::Presentation::Managers
