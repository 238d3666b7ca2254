#pragma once
// What the film shown when the player buys a locomotive needs: the camera points below this
// object, grouped into named paths, and the timing of the train's run (played by the depot's
// showroom). A point belongs to the first group, in GetAllGroupNames order, whose name starts its
// object's name; a group's points are ordered by their names (ordinal). The groups are built on
// the first request and kept until InitializePointGroups rebuilds them.
#include <map>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Ref.h"
#include "Engine/Tween/Ease.h"
#include "Scripts/Game/Presentation/Train/Camera/TrainCameraPointData.h"

namespace Game::Presentation::Train::Camera {

class CinematicCameraData : public Engine::Cloneable<CinematicCameraData> {
public:
    using PointList = std::vector<Engine::Ref<TrainCameraPointData>>;

    static constexpr float PATH_SEGMENT_LENGTH = 0.5f;

    bool DrawGizmoPaths = false;
    bool OnlyShowBuyLocoGroups = false;
    bool ShowCumulativeTime = false;
    std::vector<std::string> UnusedGroups;
    // The groups the purchase film plays, in order.
    std::vector<std::string> BuyLocoGroups;
    Engine::Ref<TrainCameraPointData> BuyEndingPoint;
    float TotalAnimTime = 15.0f;
    float WheelMaxSpeed = 30.0f;
    Engine::Ease SpeedupEase = Engine::Ease::InCubic;
    float TimeTillMaxSpeed = 5.0f;
    float DistanceTillMaxSpeed = 40.0f;
    float DistancePerSecond = 10.0f;
    float FinalDistanceBackwards = 60.0f;
    float FinalAnimTime = 5.0f;
    float TimeTillWheelStop = 2.0f;
    Engine::Ease SlowdownEase = Engine::Ease::OutCubic;
    float BubbleShowTime = 1.0f;
    float BubbleHideTime = 1.0f;
    float BubbleHideTimeShift = 0.0f;
    bool BlendCameraOnStart = false;

    // The sorted points of a group; null (and an error line) for a name that is no group.
    const PointList* GetPointGroup(const std::string& groupName);
    // BuyLocoGroups, then the names of UnusedGroups not already listed, each once.
    std::vector<std::string> GetAllGroupNames() const;
    void InitializePointGroups();
    // The run's length: TotalAnimTime, at least FinalAnimTime + TimeTillMaxSpeed.
    float RunTime() const;
    // When the bubble's fade-out starts, from the start of the run.
    float BubbleHideStartTime() const { return RunTime() - BubbleHideTime - BubbleHideTimeShift; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "CinematicCameraData"; }

private:
    bool _isInitialized = false;
    std::map<std::string, PointList> _cameraPointGroups;
    std::vector<Engine::Color> _colorsList;
};

} // namespace Game::Presentation::Train::Camera
