// The train panel of both developer test tracks: the dropdowns list the definitions' locomotives,
// passenger trains and wagons, each track in its own order, and a spawn asks for the chosen
// locomotive and as many of the chosen wagon as the slider says.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Slider.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Presentation/Debug/DebugRegionHUD.h"
#include "Scripts/Game/Presentation/Debug/DebugTrainPanel.h"
#include "Scripts/Game/Presentation/Debug/DebugTrainTrackController.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardFixture.h"
#include "System/String.h"

namespace TrainyardTests {
namespace {

namespace Debug = Game::Presentation::Debug;

// Each track and the order it keeps.
template <class Track>
struct TrackOrder;
// The primary template has no body, so a track added to Tracks without its own specialisation
// fails to compile as soon as Expected reads Sorted.
template <>
struct TrackOrder<Debug::DebugTrainTrackController> {
    static constexpr bool Sorted = true;
};
template <>
struct TrackOrder<Debug::DebugRegionTrackManager> {
    // The rows keep the order of the definitions, with locomotives ahead of passenger trains.
    static constexpr bool Sorted = false;
};

template <class Track>
class DebugTrainPanelTest : public TrainyardTest {
protected:
    // The base fixture runs first because app and context are used right after it. The panel's
    // lists are then filled from the same definitions that Expected reads.
    void SetUp() override {
        TrainyardTest::SetUp();
        presentation = &app->GetContext<Game::Presentation::PresentationContext>();
        presentation->Services().Definitions = context->Definitions();
    }
    void TearDown() override {
        // Undoes SetUp in reverse order, so the presentation services keep no pointer to this
        // test's definitions.
        presentation->Services().Definitions = nullptr;
        TrainyardTest::TearDown();
    }
    static std::vector<std::string> Texts(const Engine::Dropdown& dropdown) {
        std::vector<std::string> texts;
        for (const auto& option : dropdown.Options()) texts.push_back(option.text);
        return texts;
    }
    // Builds the expected texts straight from the definitions, so the test holds no fixed ids and
    // follows changes in the data.
    std::vector<std::string> Expected(bool locomotives) const {
        std::vector<std::string> ids;
        auto* definitions = context->Definitions();
        if (locomotives) {
            for (const auto& row : *definitions->Get<::Definitions::LocomotiveDefinition>()) ids.push_back(row->IdRaw);
            for (const auto& row : *definitions->Get<::Definitions::PassengerTrainDefinition>())
                ids.push_back(row->IdRaw);
        } else {
            for (const auto& row : *definitions->Get<::Definitions::WagonDefinition>()) ids.push_back(row->IdRaw);
        }
        if (TrackOrder<Track>::Sorted) {
            // Sorting runs over the joined list, so passenger trains may land between locomotives.
            // Case is ignored: "a" comes before "B", while a plain comparison of the strings would
            // put "B" first.
            std::sort(ids.begin(), ids.end(), [](const std::string& a, const std::string& b) {
                return System::String::CompareOrdinalIgnoreCase(a, b) < 0;
            });
        }
        return ids;
    }

    Game::Presentation::PresentationContext* presentation = nullptr;
};

using Tracks = ::testing::Types<Debug::DebugTrainTrackController, Debug::DebugRegionTrackManager>;
TYPED_TEST_SUITE(DebugTrainPanelTest, Tracks);

TYPED_TEST(DebugTrainPanelTest, TheListsComeFromTheDefinitionsInTheTracksOrderAndASpawnAsksForTheChosenTrain) {
    Engine::SceneObject* object = Engine::SceneObject::Create("TrainPanel");
    // The track stays inactive for the whole test, so the lists are filled by the explicit calls
    // below.
    object->SetActive(false);
    auto* track = object->AddComponent<TypeParam>();
    auto* locomotives = Engine::SceneObject::Create("Locomotives")->AddComponent<Engine::Dropdown>();
    auto* wagons = Engine::SceneObject::Create("Wagons")->AddComponent<Engine::Dropdown>();
    auto* count = Engine::SceneObject::Create("WagonCount")->AddComponent<Engine::Slider>();
    track->_locoDropdown = Engine::Ref<Engine::Dropdown>(locomotives);
    track->_wagonDropdown = Engine::Ref<Engine::Dropdown>(wagons);
    // A stale entry shows that a refresh empties the dropdown first, even when it has nothing to
    // list.
    wagons->AddOptions(std::vector<std::string>{"left over"});

    track->RefreshLocoAndTrainLists(false);
    EXPECT_TRUE(locomotives->Options().empty());
    EXPECT_TRUE(wagons->Options().empty()) << "the catalog's trains are not listed";

    track->RefreshLocoAndTrainLists(true);
    // Stops the test on empty lists: two empty lists would compare equal below, and front() and
    // back() need an entry.
    ASSERT_FALSE(locomotives->Options().empty());
    ASSERT_FALSE(wagons->Options().empty());
    // The fixture's base depends on the type parameter, so its members are reached through this->.
    EXPECT_EQ(this->Texts(*locomotives), this->Expected(true));
    EXPECT_EQ(this->Texts(*wagons), this->Expected(false));

    count->SetMaxValue(5.0F);
    count->SetValue(2.0F);
    // Picks the last wagon, so that with several wagons a result that ignored the selection and
    // took the first would fail.
    wagons->SetValue(static_cast<int>(wagons->Options().size()) - 1);
    const std::string wagon = wagons->Options().back().text;
    // A count of 2 gives three entries: the locomotive, still at its first option, and then the
    // chosen wagon twice.
    EXPECT_EQ(Debug::DebugTrainPanel::ChosenTrain(locomotives, wagons, count),
              (std::vector<std::string>{locomotives->Options().front().text, wagon, wagon}));
    // Without a locomotive dropdown the answer is an empty train, not the wagons alone.
    EXPECT_TRUE(Debug::DebugTrainPanel::ChosenTrain(nullptr, wagons, count).empty());
    Engine::Object::Destroy(object);
}

} // namespace
} // namespace TrainyardTests
