// An object marked for testers in the booted client: it stays shown for a player whose session
// says he is a tester, and hides itself for everyone else as soon as it is made.
#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Engine/SceneObject.h"
#include "Scripts/Game/Debug/TesterOnlyBehaviour.h"

namespace Content {
namespace {

class TesterOnlyTest : public Testing::BootedGameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TesterOnlyTest, TheObjectStaysShownOnlyForATester) {
    const bool tester = GetParam();
    if (tester) {
        auto blocks = Server().InitialData().Part("1");
        for (auto& block : blocks) {
            if (block.value("Type", std::string()) == "player") block["Data"]["IsTester"] = true;
        }
        Server().InitialData().SetPart("1", blocks);
    }
    BootToGame();
    if (HasFatalFailure()) return;
    RunFrames(2);
    auto* object = Engine::SceneObject::Create("TesterTools");
    object->AddComponent<Game::Debug::TesterOnlyBehaviour>();
    EXPECT_EQ(object->ActiveSelf(), tester);
    Engine::Object::Destroy(object);
}

INSTANTIATE_TEST_SUITE_P(PlayerKinds, TesterOnlyTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Tester" : "Player"; });

} // namespace
} // namespace Content
