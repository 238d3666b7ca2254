/*
 * Checks that the trainyard behaviour picks its visible area from the screen being opened and
 * publishes the same value as a global shader vector. One object is activated, sent through a
 * series of screen changes and then given a different station width.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Material.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "TestSupport/EngineTest.h"

namespace {

using Game::Presentation::Managers::ScreenEnum;
using Game::Presentation::Managers::TrainyardManagerBehaviour;

class TrainyardSceneHooksTest : public TestSupport::EngineTest {};

TEST_F(TrainyardSceneHooksTest, TheStationShowsItsOwnVisibleAreaAndEveryOtherScreenTheRegionsAlsoToTheShaders) {
    auto* object = Engine::SceneObject::Create("TrainyardManager");
    object->SetActive(false);
    auto* behaviour = object->AddComponent<TrainyardManagerBehaviour>();
    // Written while the object is still inactive, so the values 1 to 4 can only disappear if
    // activation itself publishes the station's area.
    Engine::Shader::SetGlobalVector(TrainyardManagerBehaviour::VisibleAreaPropertyId(), Engine::Vector4(1, 2, 3, 4));
    object->SetActive(true);
    const Engine::Vector4 station(-200.0f, 2200.0f, 0.0f, 800.0f);
    const Engine::Vector4 region(-250.0f, 250.0f, -250.0f, 250.0f);
    EXPECT_EQ(behaviour->CurrentVisibleArea, station) << "the station's area from the start";
    EXPECT_EQ(Engine::Shader::GetGlobalVector(Engine::Shader::PropertyToID("_visible_area")), station);

    struct Case {
        ScreenEnum to;
        Engine::Vector4 area;
    };
    for (const Case& c :
         {Case{ScreenEnum::Map, region}, Case{ScreenEnum::Station, station}, Case{ScreenEnum::Depot, region},
          Case{ScreenEnum::HQ, region}, Case{ScreenEnum::Station, station}, Case{ScreenEnum::Region, region}}) {
        SCOPED_TRACE(static_cast<int>(c.to));
        // The screen being left is Station in each case, so the expected area depends on the
        // target alone.
        behaviour->OnScreenChanged(Game::Behaviour::OnScreenChangedEvent{ScreenEnum::Station, c.to, 0});
        EXPECT_EQ(behaviour->CurrentVisibleArea, c.area);
        EXPECT_EQ(Engine::Shader::GetGlobalVector(TrainyardManagerBehaviour::VisibleAreaPropertyId()), c.area);
    }

    // A scene's own areas replace the defaults.
    behaviour->StationVisibleAreaX = Engine::Vector2(-10.0f, 10.0f);
    // The last case left the region's area active; passing true selects the station's. Only the X
    // pair was replaced, so 0 and 800 remain.
    behaviour->SetTrainVisibleArea(true);
    EXPECT_EQ(behaviour->CurrentVisibleArea, Engine::Vector4(-10.0f, 10.0f, 0.0f, 800.0f));
    Engine::Object::Destroy(object);
}

} // namespace
