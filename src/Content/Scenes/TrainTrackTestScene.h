#pragma once
#include "Engine/Scene.h"

namespace Game::Presentation::Debug {
class DebugTrainTrackStation;
}

namespace Content::Scenes {

inline constexpr const char* TrainTrackTestScenePath = "Assets/Scenes/Debug/TrainTrackTestScene.scene";
inline constexpr const char* TrainTrackTestSceneName = "TrainTrackTestScene";

// The trainyard test track, which the developer tools load in place of the game's UI and world
// scenes: a straight test line whose last point loops trains back to its start, the station and
// controller over it, and their panel (definitions and loop toggles on, the first locomotive and
// wagon picked, no wagons, speed x1). Nothing in a release build.
void BuildTrainTrackTestScene(Engine::Scene scene);

// The test scene's camera, which the stand-alone camera control pans (by drags on its canvas),
// moves and turns; its orbit camera, off until a train is tapped, then circles that train.
inline constexpr const char* TestTrackCameraName = "TestTrackCamera";
inline constexpr const char* TestTrackPanCanvasName = "TrainTrackPanCanvas";
// The test scene's length of line, in metres.
inline constexpr float TrainTrackTestLength = 400.0F;
// The test track with its station, controller and panel on a line of trackLength metres, in the
// active scene, whatever the build; the station it made.
Game::Presentation::Debug::DebugTrainTrackStation* BuildTrainTrack(float trackLength);

} // namespace Content::Scenes
