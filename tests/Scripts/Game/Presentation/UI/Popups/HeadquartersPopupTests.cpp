// The headquarters popup on its shipped template, over the real models and definitions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Content/UIGraphAnswers.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Game/Model/Boost/BoostModel.h"
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataModel.h"
#include "Scripts/Game/Model/Company/CompanyModel.h"
#include "Scripts/Game/Model/Era/EraModel.h"
#include "Scripts/Game/Model/Event/EventModel.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildingPopupsFixture.h"
#include "Scripts/Game/Presentation/UI/Popups/Headquarters/HeadquartersPopupBehaviour.h"

namespace {

using namespace Game::Presentation::UI::Popups;
namespace P = Game::Presentation::Popups;
namespace M = Game::Model;
using Strings = std::vector<std::string>;
using SwipeGesture = Utils::InputGestures::Gestures::SwipeGesture;
using Phase = Game::Presentation::Managers::Gestures::InputGesturePhase;

// Counts the trips to the station and ignores the other destinations. The callback passed along is
// dropped, so nothing that waits for the arrival runs in these tests.
struct RecordingNavigator final : Game::Presentation::Managers::IScreenNavigatorManager {
    int stations = 0;
    void NavigateToStation(std::function<void()>) override { ++stations; }
    void NavigateToDepot(P::LocomotiveDetailPopupParameters, std::function<void()>, std::function<void()>, bool) override {}
    void NavigateToCurrentEraMap() override {}
    void NavigateToRegion(const Game::Model::Identifiers::RegionId&, bool, bool, std::optional<int>) override {}
};

// Keeps the camera views in the order they were announced, so a test can check the first view, the
// latest one and that no extra event was sent.
struct CameraViews {
    std::vector<HeadquartersCameraViewType> views;
    void On(const HeadquartersSetCameraViewEvent& evt) { views.push_back(evt.ViewType); }
};

// A test first calls Load with a company level and value, then Open. SetUp only prepares the
// templates, the graph answers and the extra services, because the company data differs from test
// to test.
class HeadquartersPopupTest : public GamePopupsTesting::BuildingPopupsTest {
protected:
    const M::ModelRegistry& Models() const override {
        static const M::ModelRegistry registry =
            M::ModelRegistry::Of<M::Player::PlayerModel, M::Job::JobModel, M::Event::EventModel, M::Era::EraModel,
                                 M::Warehouse::WarehouseModel, M::Boost::BoostModel,
                                 M::ClientStorageData::ClientStorageDataModel, M::Company::CompanyModel>();
        return registry;
    }

    void SetUp() override {
        BuildingPopupsTest::SetUp();
        UseShippedTemplates();
        // The default answers are set through a static call and so are not bound to this fixture;
        // TearDown puts an empty set back for the tests that follow.
        Engine::UIGraph::GraphSystem::SetDefaultAnswers(Content::UIGraphDefaultAnswers());
        // The lookups sit in a lambda because no data has been loaded yet when SetUp runs. The
        // navigator is passed by address and is a member, so it lives as long as the fixture.
        extraServices = [this](Game::Presentation::PresentationServices& services) {
            services.EraModel = context->GetReadOnly<M::Era::IEraModel>();
            services.ClientStorage = context->GetReadOnly<M::ClientStorageData::IClientStorageDataModel>();
            services.ScreenNavigatorManager = &navigator;
        };
    }
    void TearDown() override {
        Engine::UIGraph::GraphSystem::SetDefaultAnswers({});
        BuildingPopupsTest::TearDown();
    }

    // Level and value are spliced into the company data as numbers, and the other models get fixed
    // contents. The player's name "Rail Co" is the one the popup later shows as the company name.
    void Load(int level, int value) {
        LoadWith({{"player", R"({"Id": "p1", "Level": 1, "Name": "Rail Co"})"},
                  {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"},
                  {"company", R"({"Level": )" + std::to_string(level) + R"(, "NamePoolDefinitionId": "pool_a",
                     "BonusCompanyValue": 0, "EraCompanyValue": 0, "TotalCompanyValue": )" +
                                  std::to_string(value) + R"(, "CreatedAt": "2026-01-01T00:00:00Z"})"},
                  {"warehouse", R"({"LevelDefinitionId": 1, "Materials": []})"}});
        StartPopups();
        // Listening starts before any popup is opened, so the view announced during the opening is
        // recorded too.
        context->EventAggregator()->Register<HeadquartersSetCameraViewEvent>(
            Quarrowe::Common::MakeHandler<&CameraViews::On>(&cameras));
    }
    // The popup is fetched by its id and not from the top of the stack, because in the profile
    // state another popup lies above it. The result is null if it is not there.
    HeadquartersPopupBehaviour* Open(P::HeadquartersState state = P::HeadquartersState::DEFAULT) {
        Popups().Open(P::HeadquartersPopupParameters{state});
        Tick();
        return dynamic_cast<HeadquartersPopupBehaviour*>(Popups().Get("headquarters"));
    }
    static std::string Label(const Quarrowe::Common::UxLibrary::UXLibProgressBar& bar) { return bar.Text->Text(); }
    // Gives the current and the maximum value of the bar, in that order, separately from the
    // label, which may show other numbers.
    static std::pair<int, int> Values(const Quarrowe::Common::UxLibrary::UXLibProgressBar& bar) {
        return {bar.InternalData().currentValue, bar.InternalData().maxValue};
    }

    RecordingNavigator navigator;
    CameraViews cameras;
};

// The bar counts from the threshold of the current level while the label shows totals. With 1500
// of 5000 and a lower threshold of 1000, the bar stands at 1500 - 1000 = 500 of 5000 - 1000 =
// 4000, and the label reads "1500 / 5000" without grouping.
TEST_F(HeadquartersPopupTest, TheCompanyValueBetweenTwoLevelsFillsTheBarFromTheLowerAndShowsPlainDigits) {
    Load(2, 1500);
    HeadquartersPopupBehaviour* popup = Open();
    ASSERT_NE(popup, nullptr);
    const auto& bar = *popup->_companyValue->_progressBar;
    EXPECT_EQ(Values(bar), (std::pair<int, int>{500, 4000}));
    EXPECT_EQ(Label(bar), "1500 / 5000");
    EXPECT_EQ(popup->_companyValue->_companyNameText->Text(), "Rail Co");
}

// At level 3 there is no next threshold to measure against, so the bar is set to 1 of 1 and the
// label shows the total alone, grouped as "15 000".
TEST_F(HeadquartersPopupTest, AtTheTopCompanyLevelTheBarIsFullAndTheValueGrouped) {
    Load(3, 15000);
    HeadquartersPopupBehaviour* popup = Open();
    ASSERT_NE(popup, nullptr);
    const auto& bar = *popup->_companyValue->_progressBar;
    EXPECT_EQ(Values(bar), (std::pair<int, int>{1, 1}));
    EXPECT_EQ(Label(bar), "15 000");
}

// The main view lies to the left of the company view: a swipe from right to left leads to the
// company view, and the opposite swipe has nowhere to go from the main view.
TEST_F(HeadquartersPopupTest, TheDefaultStateOpensTheMainViewAndSwipesMoveBetweenTheViewsOnlyTowardTheOther) {
    Load(1, 0);
    HeadquartersPopupBehaviour* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsCompanyView());
    EXPECT_TRUE(popup->_eraProgress->SceneObject()->ActiveSelf());
    EXPECT_FALSE(popup->_companyValue->SceneObject()->ActiveSelf());
    ASSERT_EQ(cameras.views, (std::vector<HeadquartersCameraViewType>{HeadquartersCameraViewType::Main}));
    SwipeGesture swipe;
    swipe.SwipeDirection = SwipeGesture::Direction::FromLeftToRight;
    EXPECT_TRUE(popup->OnSwipe(Phase::Ended, swipe)) << "a swipe is always taken";
    EXPECT_FALSE(popup->IsCompanyView()) << "a swipe right in the main view changes nothing";
    // The refused swipe must not announce the main view a second time either, so the number of
    // events stays at one.
    EXPECT_EQ(cameras.views.size(), 1U);
    swipe.SwipeDirection = SwipeGesture::Direction::FromRightToLeft;
    // The direction is now the right one but the gesture is still under way, which separates the
    // check of the phase from the check of the direction.
    popup->OnSwipe(Phase::Update, swipe);
    EXPECT_FALSE(popup->IsCompanyView()) << "only the end of a swipe counts";
    popup->OnSwipe(Phase::Ended, swipe);
    EXPECT_TRUE(popup->IsCompanyView());
    EXPECT_TRUE(popup->_companyValue->SceneObject()->ActiveSelf());
    EXPECT_EQ(cameras.views.back(), HeadquartersCameraViewType::Company);
}

// The company view must be the first and only one announced; passing through the main view on the
// way would add an event and fail the comparison.
TEST_F(HeadquartersPopupTest, TheCompanyProfileStateOpensTheCompanyViewWithTheProfileOnTop) {
    Load(1, 0);
    HeadquartersPopupBehaviour* popup = Open(P::HeadquartersState::COMPANY_PROFILE);
    ASSERT_NE(popup, nullptr);
    Tick();
    EXPECT_TRUE(popup->IsCompanyView());
    EXPECT_EQ(cameras.views, (std::vector<HeadquartersCameraViewType>{HeadquartersCameraViewType::Company}));
    // The profile is on top of the stack while the headquarters popup, already found by its id,
    // stays beneath it.
    EXPECT_EQ(Stack().back(), "company_profile");
}

// Both ways out go through the navigator, so its counter rises from 1 to 2.
TEST_F(HeadquartersPopupTest, TheCloseButtonAndTheDeviceBackReturnToTheStation) {
    Load(1, 0);
    HeadquartersPopupBehaviour* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->_closeButton->Click();
    EXPECT_EQ(navigator.stations, 1);
    popup->OnBackButtonPressed();
    EXPECT_EQ(navigator.stations, 2);
    // The building's seen mark is read after both exits, so this shows that it is set by then and
    // not which step set it.
    EXPECT_TRUE(ClientStorage().IsTrainYardBuildingSeen(M::Trainyard::TrainYardBuildingIds::Headquarters));
}

} // namespace
