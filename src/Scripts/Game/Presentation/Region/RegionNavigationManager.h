#pragma once
// The navigation of one decorative region train over its three rail points (start, the location's
// stop, end): each update it follows the convoy's state, lets the train on while the next point is
// free, starts the stop at the location, marks the end, and frees passed rail points once the
// train's tail is past them by the flat distance.
//
// Owned by its train; holds the convoy it navigates. The rails manager and path finder are the
// region scene's and must outlive it.
#include <memory>

#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Presentation/TrainAI/Navigation/TrainNavigationManager.h"

namespace Game::Presentation::Region {

class RegionRailsManager;
class RegionTrain;

class RegionNavigationManager final : public TrainAI::TrainNavigationManager {
public:
    RegionNavigationManager(RegionTrain* train, RegionRailsManager* railsManager,
                            Model::Trainyard::TrainPathfindingManager* pathFinder, int unnocupyFlatDistance);

    void UpdatePosition() override;
    void CheckTrainCheckpoint() override;
    void UnoccupyPreviousPoints();

    bool BroadcastArrivalAtUnload() const noexcept { return _broadcastArrivalAtUnload; }
    int UnnocupyFlatDistance() const noexcept { return _unnocupyFlatDistance; }
    RegionRailsManager* RailsManager() const noexcept { return _railsManager; }

private:
    RegionRailsManager* _railsManager;
    RegionTrain* _train;
    bool _broadcastArrivalAtUnload = false;
    int _unnocupyFlatDistance;
};

} // namespace Game::Presentation::Region
