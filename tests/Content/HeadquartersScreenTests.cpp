// The headquarters screen in the booted client: the era badge's way to the headquarters loads its
// scene, which becomes the active scene, puts the main view's markers on the building and shows
// the main camera view; the popup's view event switches camera and markers; the markers lead to
// the map, the achievements, the news and the profile; the way back to the station releases the
// scene, and the next visit starts anew.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Content/FloatingTexts.h"
#include "Content/Scenes/WorldScreenScenes.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/TouchScript.h"
#include "Engine/Object.h"
#include "Engine/Screen.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/PointerEvents.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Presentation/Managers/CameraManager.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/Popups/MapPopupParameters.h"
#include "Scripts/Game/Presentation/Screens/HQScreenBehaviour.h"
#include "Scripts/Game/Presentation/UI/Markers/Headquarters/HeadquartersMarkerBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Achievements/AchievementsPopups.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyProfile/CompanyProfilePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Headquarters/HeadquartersEvents.h"
#include "Scripts/Game/Presentation/UI/Popups/Headquarters/HeadquartersPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBoard/MessageBoardPopupBehaviour.h"
#include "Scripts/Game/Presentation/World/Headquarters/HeadquartersScreen3DBehaviour.h"
#include "TestSupport/LogCapture.h"

namespace Content {
namespace {

using Game::Presentation::Managers::CameraPresetTypeEnum;
using Game::Presentation::Managers::ScreenEnum;
using Game::Presentation::UI::Markers::HeadquartersMarkerBehaviour;
using Game::Presentation::UI::Markers::HQMarkerTypeEnum;
using Game::Presentation::UI::Popups::HeadquartersCameraViewType;
using Game::Presentation::UI::Popups::HeadquartersSetCameraViewEvent;
using Game::Presentation::World::HeadquartersScreen3DBehaviour;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
namespace UIP = Game::Presentation::UI::Popups;

class HeadquartersScreenTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }
    void TearDown() override {
        EXPECT_EQ(log.Failures(), "");
        BootedGameTest::TearDown();
    }
    template <class Done>
    bool Frames(Done done, int maxFrames = 400) {
        return Testing::PlayFramesUntil(done, [this](double dt) { RunFrame(dt); }, maxFrames, 0.05);
    }
    std::optional<ScreenEnum> Screen() { return Presentation().Screens()->ActiveScreen(); }
    template <class T>
    static bool IsOpen() {
        auto* popup = PopupManager::Instance().Get<T>();
        return popup != nullptr && popup->State() == PopupState::Open;
    }
    // Navigates to the headquarters and waits for its screen to have started and its popup (which
    // sets the view it opens in) to be open.
    HeadquartersScreen3DBehaviour* EnterHeadquarters() {
        Presentation().ScreenNavigator()->NavigateToHQ(Game::Presentation::Popups::HeadquartersState::DEFAULT);
        Frames([this] {
            auto* screen = Find<HeadquartersScreen3DBehaviour>();
            return Screen() == ScreenEnum::HQ && screen != nullptr &&
                   Presentation().Markers()->HasMarkerOnTransform(screen->MarkerPivotCampaign.Get()) &&
                   IsOpen<UIP::HeadquartersPopupBehaviour>();
        });
        return Screen() == ScreenEnum::HQ ? Find<HeadquartersScreen3DBehaviour>() : nullptr;
    }
    static HeadquartersMarkerBehaviour* MarkerOfType(HQMarkerTypeEnum type) {
        for (auto* marker : Engine::Object::FindObjectsOfType<HeadquartersMarkerBehaviour>(true)) {
            if (marker->Data != nullptr && marker->Data->MarkerType == type) return marker;
        }
        return nullptr;
    }
    // A tap on the marker, without a drag.
    void Tap(HeadquartersMarkerBehaviour* marker) {
        Engine::PointerEventData tap;
        tap.position = tap.pressPosition = Engine::Vector2(960.0F, 540.0F);
        Engine::ExecutePointerClick(*marker->SceneObject(), tap);
        RunFrame(0.05);
    }
    std::vector<std::string> ActivePivots(const HeadquartersScreen3DBehaviour& screen) {
        std::vector<std::string> active;
        for (const auto* pivot : {&screen.MarkerPivotCampaign, &screen.MarkerPivotCity, &screen.MarkerPivotHome,
                                  &screen.MarkerPivotFleet, &screen.MarkerPivotNews, &screen.MarkerPivotVIP,
                                  &screen.MarkerPivotCompanyValue, &screen.MarkerPivotChallanges,
                                  &screen.MarkerPivotEditProfile, &screen.MarkerPivotCompetitions}) {
            if ((*pivot)->SceneObject()->ActiveSelf()) active.push_back((*pivot)->SceneObject()->Name());
        }
        return active;
    }
    std::string Translate(const std::string& key) { return Presentation().Localization().Translate(key); }

    TestSupport::LogCapture log;
};

TEST_F(HeadquartersScreenTest, TheHeadquartersSceneShowsItsMainViewsMarkersAndSwitchesViewsOnItsEvent) {
    BootToGame();
    if (HasFatalFailure()) return;
    RunFrame(1.0);
    HeadquartersScreen3DBehaviour* screen = EnterHeadquarters();
    ASSERT_NE(screen, nullptr) << "the headquarters' screen did not start";
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), Scenes::HeadquartersSceneName)
        << "the loaded scene is the active one";
    EXPECT_NE(Presentation().Screens()->GetSpecificScreen<Game::Presentation::Screens::HQScreenBehaviour>(), nullptr);

    // Every kind but the VIP one has its marker, each with its label and kind.
    auto* markers = Presentation().Markers();
    for (const auto* pivot : {&screen->MarkerPivotCampaign, &screen->MarkerPivotCity, &screen->MarkerPivotHome,
                              &screen->MarkerPivotFleet, &screen->MarkerPivotNews, &screen->MarkerPivotCompanyValue,
                              &screen->MarkerPivotChallanges, &screen->MarkerPivotEditProfile,
                              &screen->MarkerPivotCompetitions}) {
        EXPECT_TRUE(markers->HasMarkerOnTransform(pivot->Get())) << (*pivot)->SceneObject()->Name();
    }
    EXPECT_FALSE(markers->HasMarkerOnTransform(screen->MarkerPivotVIP.Get())) << "the VIP pivot has no marker";
    HeadquartersMarkerBehaviour* city = MarkerOfType(HQMarkerTypeEnum::CITY);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->_button->Text->Text(), Translate("GUI060"));
    EXPECT_NE(city->_icon->Sprite(), nullptr) << "the icon of its ui_sprites row";

    // The main view: camera from its pivot, its five markers shown.
    Game::Presentation::Managers::CameraManager* camera = Presentation().CameraManager();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->LastCameraPresetType(), CameraPresetTypeEnum::hq_main);
    using Names = std::vector<std::string>;
    const Names mainView{"MarkerPivotCampaign", "MarkerPivotCity", "MarkerPivotHome", "MarkerPivotFleet", "MarkerPivotNews"};
    const Names companyView{"MarkerPivotVIP", "MarkerPivotCompanyValue", "MarkerPivotChallanges", "MarkerPivotEditProfile"};
    EXPECT_EQ(ActivePivots(*screen), mainView);
    RunFrame(0.05);
    EXPECT_TRUE(city->SceneObject()->ActiveSelf()) << "a shown pivot's marker is shown";
    EXPECT_FALSE(MarkerOfType(HQMarkerTypeEnum::COMPANY_VALUE)->SceneObject()->ActiveSelf());

    // The company view (the event's cut is not used); the competitions never show.
    auto* bus = Presentation().EventAggregator();
    bus->Trigger(HeadquartersSetCameraViewEvent{HeadquartersCameraViewType::Company, true});
    EXPECT_EQ(camera->LastCameraPresetType(), CameraPresetTypeEnum::hq_company);
    EXPECT_EQ(ActivePivots(*screen), companyView);
    RunFrame(0.05);
    EXPECT_FALSE(city->SceneObject()->ActiveSelf());
    EXPECT_TRUE(MarkerOfType(HQMarkerTypeEnum::COMPANY_VALUE)->SceneObject()->ActiveSelf());
    EXPECT_FALSE(MarkerOfType(HQMarkerTypeEnum::COMPETITIONS)->SceneObject()->ActiveSelf());

    // The company value marker only says "not yet"; the profile marker opens the profile.
    {
        Testing::FloatingTexts floating;
        Tap(MarkerOfType(HQMarkerTypeEnum::COMPANY_VALUE));
        EXPECT_EQ(floating.Shown, std::vector<std::string>{Translate("GUI289")});
        EXPECT_FALSE(IsOpen<UIP::CompanyProfilePopupBehaviour>());
        Tap(MarkerOfType(HQMarkerTypeEnum::CHALLANGES));
        EXPECT_EQ(floating.Shown.size(), 2u);
    }
    Tap(MarkerOfType(HQMarkerTypeEnum::EDIT_PROFILE));
    EXPECT_TRUE(Frames([] { return IsOpen<UIP::CompanyProfilePopupBehaviour>(); })) << "the profile opened";
    PopupManager::Instance().CloseSpecific("company_profile", 0, true);
    Frames([] { return !IsOpen<UIP::CompanyProfilePopupBehaviour>(); });

    // Back to the main view: the city marker opens the achievements on its tab.
    bus->Trigger(HeadquartersSetCameraViewEvent{HeadquartersCameraViewType::Main, true});
    EXPECT_EQ(camera->LastCameraPresetType(), CameraPresetTypeEnum::hq_main);
    EXPECT_EQ(ActivePivots(*screen), mainView);
    ASSERT_TRUE(Frames([city] { return city->SceneObject()->ActiveSelf(); }))
        << "the markers show again under the headquarters' own popup";
    Tap(city);
    ASSERT_TRUE(Frames([] { return IsOpen<UIP::AchievementsPopupBehaviour>(); })) << "the achievements opened";
    RunFrame(0.05);
    EXPECT_FALSE(city->SceneObject()->ActiveSelf()) << "the markers hide under a popup over the headquarters' own";
    PopupManager::Instance().CloseSpecific("achievements", 0, true);
    Frames([] { return !IsOpen<UIP::AchievementsPopupBehaviour>(); });
    Frames([city] { return city->SceneObject()->ActiveSelf(); });
    Tap(MarkerOfType(HQMarkerTypeEnum::NEWS));
    ASSERT_TRUE(Frames([] { return IsOpen<UIP::MessageBoardPopupBehaviour>(); })) << "the news opened";
    PopupManager::Instance().CloseSpecific("news", 0, true);
    Frames([] { return !IsOpen<UIP::MessageBoardPopupBehaviour>(); });
    Frames([city] { return city->SceneObject()->ActiveSelf(); });

    // The campaign marker leads to the era's map; leaving releases the headquarters and its markers.
    const Engine::Ref<Engine::Transform> campaignPivot = screen->MarkerPivotCampaign;
    Tap(MarkerOfType(HQMarkerTypeEnum::CAMPAIGN));
    ASSERT_TRUE(Frames([this] { return Screen() == ScreenEnum::Map; }, 800)) << "the map did not show";
    EXPECT_TRUE(Frames([] { return !Engine::SceneManager::IsSceneLoaded(Scenes::HeadquartersSceneName); }));
    EXPECT_FALSE(campaignPivot) << "the headquarters scene went";
    EXPECT_EQ(MarkerOfType(HQMarkerTypeEnum::CAMPAIGN), nullptr) << "its markers went with it";
    EXPECT_NE(Engine::SceneManager::GetActiveScene().Name(), Scenes::HeadquartersSceneName);

    // The station makes the world scene active again; the next visit starts anew in the main view.
    Presentation().ScreenNavigator()->NavigateToStation({});
    ASSERT_TRUE(Frames([this] { return Screen() == ScreenEnum::Station; }, 800));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "WorldScene");
    screen = EnterHeadquarters();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ActivePivots(*screen), mainView);
    EXPECT_NE(MarkerOfType(HQMarkerTypeEnum::CAMPAIGN), nullptr);
}

// The popup's background lies beneath the building's markers: a drag that starts on it is its own
// (a swipe across its share of the screen's width runs its callback), and a finger's tap on a
// marker reaches the marker.
TEST_F(HeadquartersScreenTest, ADragOnTheBackgroundIsTheBackgroundsAndATapOnAMarkerStillReachesTheMarker) {
    BootToGame();
    if (HasFatalFailure()) return;
    RunFrame(1.0);
    ASSERT_NE(EnterHeadquarters(), nullptr);
    RunFrame(0.05);
    auto* popup = PopupManager::Instance().Get<UIP::HeadquartersPopupBehaviour>();
    ASSERT_NE(popup, nullptr);
    UIP::HeadquartersDraggableBgBehaviour* background = popup->_draggableBg.Get();
    ASSERT_NE(background, nullptr) << "the shipped popup has its background";
    EXPECT_FLOAT_EQ(background->SwipeScreenRatio(), 0.2F);

    // What a finger presses at a point.
    const auto frontAt = [](Engine::Vector2 point) -> Engine::SceneObject* {
        Engine::PointerEventData data;
        data.position = point;
        std::vector<Engine::RaycastResult> hits;
        Engine::EventSystem::RaycastAll(data, hits);
        return hits.empty() ? nullptr : hits.front().gameObject.Get();
    };
    // The city marker's button is what a finger presses at its centre, and a tap there opens its page.
    HeadquartersMarkerBehaviour* city = MarkerOfType(HQMarkerTypeEnum::CITY);
    ASSERT_NE(city, nullptr);
    const Engine::Vector2 centre = Engine::TouchPlayer::ScreenCentre(*city->_button->SceneObject());
    Engine::SceneObject* front = frontAt(centre);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->GetComponentInParent<HeadquartersMarkerBehaviour>(), city) << "the marker lies in front of the background";
    Engine::Input::SetMousePosition(centre);
    Engine::Input::PressMouseButton(0);
    RunFrame(0.05);
    Engine::Input::ReleaseMouseButton(0);
    RunFrame(0.05);
    ASSERT_TRUE(Frames([] { return IsOpen<UIP::AchievementsPopupBehaviour>(); })) << "the tap reached the city marker";
    PopupManager::Instance().Get<UIP::AchievementsPopupBehaviour>()->Close(true);
    Frames([] { return !IsOpen<UIP::AchievementsPopupBehaviour>(); });
    RunFrame(0.05);

    // A point where the background is what a finger presses, right of the screen's middle.
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    std::optional<Engine::Vector2> start;
    for (float y = height * 0.3F; y <= height * 0.7F && !start; y += 20.0F) {
        for (float x = width * 0.6F; x <= width * 0.85F && !start; x += 20.0F) {
            if (frontAt({x, y}) == background->SceneObject()) start = Engine::Vector2(x, y);
        }
    }
    ASSERT_TRUE(start.has_value()) << "the background is covered everywhere";

    int lefts = 0;
    int rights = 0;
    background->Init([&lefts] { ++lefts; }, [&rights] { ++rights; });
    Engine::Input::SetMousePosition(*start);
    Engine::Input::PressMouseButton(0);
    RunFrame(0.05);
    for (int step = 1; step <= 6; ++step) {
        Engine::Input::SetMousePosition(*start - Engine::Vector2(width * 0.05F * static_cast<float>(step), 0.0F));
        RunFrame(0.05);
    }
    Engine::Input::ReleaseMouseButton(0);
    RunFrame(0.05);
    EXPECT_EQ(lefts, 1) << "30% of the width to the left is one swipe left of a fifth";
    EXPECT_EQ(rights, 0);
    background->Init({}, {});
}

} // namespace
} // namespace Content
