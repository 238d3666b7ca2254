// Tutorial steps added to the booted client's running tutorial: each fires from its custom trigger
// and acts on the game around it (the video popup, the popup stack, the HUD's and crates' flags,
// the world camera).
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Tutorial/Definitions/TutorialDefinition.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/HUDManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/CrateManager.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/Train/TrainEvents.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialManager.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"
#include "Scripts/Game/Presentation/UI/Popups/Video/VideoPopupBehaviour.h"
#include "Engine/Resources.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/SkeletonGraphic.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialBehaviour.h"
#include "Scripts/Game/Presentation/Tutorial/UI/FocusOverlay.h"
#include "Scripts/Game/Presentation/Tutorial/UI/InteractionBlocker.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialArrow.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialHand.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialMaskBehaviour.h"
#include "Scripts/Game/Presentation/Tutorial/UI/UITalkingCharacter3DRework.h"
#include "System/TrackedObject.h"

namespace Content {
namespace {

using Quarrowe::Common::MakeHandler;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
namespace Tutorial = Game::Presentation::Tutorial;
using WorldCameraEvents = Game::Presentation::Camera::WorldCameraEvents;

// Steps are registered through AddStep and set off through Fire, which share the "go_" prefix on
// trigger names. Popup effects are then awaited with IsOpen and IsGone, while camera follow events
// reach the tests through the handler that SetUp registers on the event aggregator.
class TutorialActionsTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    void SetUp() override {
        BootedGameTest::SetUp();
        BootToGame();
        manager = Presentation().TutorialManager();
        ASSERT_NE(manager, nullptr);
        bus = Presentation().Services().EventAggregator;
        ASSERT_NE(bus, nullptr);
        bus->Register<WorldCameraEvents::CameraStartFollowEvent>(MakeHandler<&TutorialActionsTest::OnFollow>(this), 0);
    }
    void TearDown() override {
        // GoogleTest runs TearDown even when SetUp stopped at a fatal assertion, so bus is still
        // null if the tutorial manager was missing. The handler is bound to this fixture and has
        // to leave the aggregator before the fixture is destroyed.
        if (bus != nullptr)
            bus->Unregister<WorldCameraEvents::CameraStartFollowEvent>(MakeHandler<&TutorialActionsTest::OnFollow>(this));
        BootedGameTest::TearDown();
    }
    // Keeps a copy of the event, so a test can read its fields after the dispatch is over.
    void OnFollow(const std::shared_ptr<WorldCameraEvents::CameraStartFollowEvent>& evt) { follows.push_back(*evt); }

    // A step of group "test" that runs the action with the cells when "go_<id>" is raised.
    void AddStep(const std::string& id, const std::string& action, const std::vector<std::string>& cells) {
        ::Definitions::TutorialDefinition row;
        row.Id = id;
        row.Group = "test";
        row.Trigger = "CustomTrigger";
        // Must match the name Fire builds: the step "video" listens for "go_video", and
        // Fire("video") raises exactly that.
        row.t1 = "go_" + id;
        row.TriggerCount = -1;
        row.Action = action;
        // Gives the numbered parameter columns an index, so that cells[0] lands in p1, cells[1] in
        // p2 and so on up to p15.
        std::string* p[] = {&row.p1,  &row.p2,  &row.p3,  &row.p4,  &row.p5,  &row.p6,  &row.p7,  &row.p8,
                            &row.p9, &row.p10, &row.p11, &row.p12, &row.p13, &row.p14, &row.p15};
        // Stops at the shorter of the two lists: with two cells only p1 and p2 are written and the
        // other columns keep their defaults, while cells past the fifteenth are ignored.
        for (std::size_t i = 0; i < cells.size() && i < std::size(p); ++i) *p[i] = cells[i];
        manager->AddTutorialAction(row);
        // The steps of a test share the one group, so this is repeated for each added step.
        manager->EnableGroup("test");
        ASSERT_TRUE(manager->IsEnabled);
        ASSERT_NE(manager->GetAction(id), nullptr);
        // Waits for the manager to report the group as enabled, so that a later Fire does not
        // raise its trigger before that. A fatal assertion in this helper ends only the helper,
        // and the calling test carries on with the failure recorded.
        ASSERT_TRUE(DriveUntil([&] { return manager->IsGroupEnabled("test"); })) << "the group is not enabled";
    }
    // Raises the step's trigger and then plays three ticks of 0.02, so 0.06 of game time has
    // passed when it returns. Effects that take longer have to be awaited by the test.
    void Fire(const std::string& id) {
        Tutorial::TutorialEvents::TutorialCustomTriggerEvent("go_" + id, std::nullopt);
        // The trigger runs its action on the tweening clock's next update.
        for (int i = 0; i < 3; ++i) Tick();
    }
    void Tick() { RunFrame(0.02); }
    // Drives the game until the popup with this id is registered and its state is Open. A popup
    // that exists but is in another state does not count, and the result is false if the wait runs
    // out.
    bool IsOpen(const std::string& id) {
        return DriveUntil([&] {
            const auto* popup = PopupManager::Instance().Get(id);
            return popup != nullptr && popup->State() == PopupState::Open;
        });
    }
    // Waits until the manager no longer holds the popup at all, which asks more than a state other
    // than Open: one that is still closing but registered counts as present.
    bool IsGone(const std::string& id) {
        return DriveUntil([&] { return PopupManager::Instance().Get(id) == nullptr; });
    }

    // Borrowed from the booted presentation, as is the aggregator below; both are null until SetUp
    // has fetched them.
    Tutorial::TutorialManager* manager = nullptr;
    Quarrowe::Common::EventAggregator* bus = nullptr;
    // Follow events in the order they arrived. A test clears the list before the Fire it wants to
    // measure.
    std::vector<WorldCameraEvents::CameraStartFollowEvent> follows;
};

TEST_F(TutorialActionsTest, AShowVideoStepOpensTheVideoPopupSkippableAndStayingOpenAtTheEnd) {
    // Only the asset cell is filled, so the skippable and auto-close values checked below are the
    // ones the step yields when its other columns are left at their defaults.
    AddStep("video", "ShowVideo", {"Videos/Tutorial"});
    Fire("video");
    ASSERT_TRUE(IsOpen("video"));
    // Fetched by type rather than by id, which also shows that the open popup is the video
    // behaviour whose parameters are read next.
    auto* video = PopupManager::Instance().Get<Game::Presentation::UI::Popups::VideoPopupBehaviour>();
    ASSERT_NE(video, nullptr);
    ASSERT_NE(video->ParametersOrNull(), nullptr);
    EXPECT_EQ(video->ParametersOrNull()->VideoAsset, "Videos/Tutorial");
    EXPECT_TRUE(video->ParametersOrNull()->IsSkippable);
    EXPECT_FALSE(video->ParametersOrNull()->AutoCloseOnEnd);
}

TEST_F(TutorialActionsTest, OpenPopupOpensByIdAndClosePopupClosesThatIdOrWithoutOneEveryPopup) {
    AddStep("open_info", "OpenPopup", {"city_info"});
    AddStep("open_settings", "OpenPopup", {"settings"});
    AddStep("close_settings", "ClosePopup", {"settings"});
    // With no cells p1 stays at its default, and that is the form of the step that closes every
    // popup.
    AddStep("close_all", "ClosePopup", {});
    AddStep("open_unknown", "OpenPopup", {"no_such_popup"});
    Fire("open_info");
    ASSERT_TRUE(IsOpen("city_info"));
    Fire("open_settings");
    ASSERT_TRUE(IsOpen("settings"));
    Fire("close_settings");
    ASSERT_TRUE(IsGone("settings"));
    // The popup opened first must survive the closing of the one opened after it, which tells a
    // close by id from a close of everything.
    EXPECT_TRUE(IsOpen("city_info"));
    // Nothing is asserted about the unknown id itself; the step after it has to work all the same
    // and leave the stack empty.
    Fire("open_unknown");
    Fire("close_all");
    // Peek returns null only once no popup is left on the stack, so this covers city_info as well
    // as anything else that was opened.
    EXPECT_TRUE(DriveUntil([] { return PopupManager::Instance().Peek() == nullptr; }));
}

TEST_F(TutorialActionsTest, TheFlagStepsBlockAndFreeTheCityButtonAndTheCrates) {
    AddStep("hide_city", "HideCityUI", {});
    AddStep("show_city", "ShowCityUI", {});
    AddStep("hide_crates", "HideCrates", {});
    AddStep("show_crates", "ShowCrates", {});
    AddStep("hide_premium", "HideCratesPremium", {});
    AddStep("show_premium", "ShowCratesPremium", {});
    auto* hud = Presentation().HUDManager();
    auto* crates = Presentation().CrateManager();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(crates, nullptr);
    Fire("hide_city");
    EXPECT_TRUE(hud->IsCityBlocked());
    Fire("show_city");
    EXPECT_FALSE(hud->IsCityBlocked());
    // Both crate flags are raised before either is read, and later lowered the same way, so the
    // test needs the two blocks to hold at the same time.
    Fire("hide_crates");
    Fire("hide_premium");
    EXPECT_TRUE(crates->CrateBlocked());
    EXPECT_TRUE(crates->CratePremiumBlocked());
    Fire("show_crates");
    Fire("show_premium");
    EXPECT_FALSE(crates->CrateBlocked());
    EXPECT_FALSE(crates->CratePremiumBlocked());
}

TEST_F(TutorialActionsTest, CameraStartFollowSendsTheElementsNameWithoutTheTrainEndingAsTrainId) {
    struct Case {
        const char* element;
        const char* trainId;
    };
    // The first name ends in "_train", so the id is what precedes it: "loco_7_train" gives
    // "loco_7". The second has no such ending and must pass through unchanged.
    const Case cases[] = {{"loco_7_train", "loco_7"}, {"station_roof", "station_roof"}};
    int step = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        Engine::SceneObject* object = Engine::SceneObject::Create(c.element);
        // The step refers to its target by the scene object's name, and the object is marked as a
        // tutorial element so that the tutorial can find it under that name.
        object->AddComponent<Tutorial::TutorialElement>();
        // Each case needs a step id of its own, because the step added by the earlier case is
        // still in the same running tutorial.
        const std::string id = "follow_" + std::to_string(step++);
        // The cells are text and come out typed in the event: "12.5" as the zoom distance, "true"
        // as the pan lock and "30" as the rotation.
        AddStep(id, "CameraStartFollow", {c.element, "12.5", "true", "30"});
        follows.clear();
        Fire(id);
        // Exactly one event per trigger. The assertion is fatal because the lines below index the
        // first entry.
        ASSERT_EQ(follows.size(), 1u);
        EXPECT_EQ(follows[0].TrainId, c.trainId);
        EXPECT_EQ(follows[0].FollowObject.Get(), object->Transform());
        EXPECT_EQ(follows[0].ZoomDistance, std::optional<float>(12.5F));
        EXPECT_TRUE(follows[0].LockPan);
        EXPECT_EQ(follows[0].Rotate, std::optional<float>(30.0F));
        // No cell sets these three flags. The step gives the same values for both elements, even
        // for the one whose name is not a train's.
        EXPECT_TRUE(follows[0].ShouldCloseAllPopups);
        EXPECT_TRUE(follows[0].IsCargoTrain);
        EXPECT_FALSE(follows[0].IsRegionTrain);
    }
}

TEST_F(TutorialActionsTest, SpawnTrainDrivesAFakeLoadedTrainFromTheOfferStartToTheCargoEndWithItsTrigger) {
    using Spawned = Game::Presentation::Train::TrainEvents::TutorialTrainSpawnedEvent;
    struct Case {
        const char* wagons;
        std::vector<std::string> vehicles;
    };
    // The expected vehicles are the locomotive followed by the comma-separated wagons in their
    // order. The word "empty" in the wagon cell stands for no wagons, which leaves the locomotive
    // alone.
    const Case cases[] = {{"hopper_basic_1,hopper_basic_1", {"loco_steam_1", "hopper_basic_1", "hopper_basic_1"}},
                          {"empty", {"loco_steam_1"}}};
    auto* trainyard = Presentation().TrainyardManager();
    ASSERT_NE(trainyard, nullptr);
    auto* station = trainyard->GetTrainyardStation();
    ASSERT_NE(station, nullptr);
    ASSERT_NE(station->CargoTrainManager(), nullptr);
    std::vector<std::string> spawned;
    bus->Register<Spawned>(Quarrowe::Common::EventHandler<Spawned>::FromCallable(
        [&spawned](Spawned evt) { spawned.push_back(evt.CustomTriggerName); }));
    int step = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wagons);
        const std::string id = std::to_string(step++);
        // Of these cells the checks below follow the locomotive, the wagon list, the material
        // "coal", the load of 0.5 and, in the last place, the custom trigger name.
        AddStep("spawn_" + id, "SpawnTrain",
                {"0", "1", "loco_steam_1", c.wagons, "coal", "0.5", "20", "tutorial_train_" + id});
        spawned.clear();
        // The train of an earlier case may still be in the list, so the test compares against the
        // count before the trigger and takes the new train from the back.
        const auto before = station->CargoTrainManager()->SpawnedTrains().size();
        Fire("spawn_" + id);
        const auto& trains = station->CargoTrainManager()->SpawnedTrains();
        ASSERT_EQ(trains.size(), before + 1) << "no tutorial train";
        Game::Presentation::Trainyard::TrainyardTrain* train = trains.back().Get();
        ASSERT_NE(train, nullptr);
        const auto* convoy = train->ConvoyData();
        ASSERT_NE(convoy, nullptr);
        EXPECT_TRUE(convoy->IsFakeTrain);
        std::vector<std::string> vehicles;
        for (const auto& vehicle : convoy->VehiclesAssetData) vehicles.push_back(vehicle->Id);
        EXPECT_EQ(vehicles, c.vehicles);
        ASSERT_NE(convoy->Cargo, nullptr);
        // One load per wagon and none for the locomotive: three vehicles give {0.5, 0.5}, and the
        // locomotive alone gives an empty list.
        EXPECT_EQ(*convoy->Cargo, std::vector<float>(c.vehicles.size() - 1, 0.5F));
        EXPECT_EQ(convoy->MaterialId.Id(), "coal");
        EXPECT_FLOAT_EQ(convoy->StartPositionPercentage, 0.01F);
        EXPECT_EQ(convoy->SqueezeAtEnd, Game::Model::Train::SqueezeAtEnd::Yes);
        std::vector<std::string> route;
        // The route is compared by the names of the rail points' scene objects, so it has to
        // consist of exactly these two points in this order.
        for (auto* point : train->NavigationManager()->RailPoints()) route.push_back(point->SceneObject()->Name());
        EXPECT_EQ(route, (std::vector<std::string>{"tutorial_start", "end"}));
        // Its spawn carries the step's custom trigger, which the tutorial raises.
        ASSERT_TRUE(DriveUntil([&] { return !spawned.empty(); })) << "the train never spawned";
        EXPECT_EQ(spawned, std::vector<std::string>{"tutorial_train_" + id});
    }
}


// Every custom trigger the tutorial channel carries.
struct CustomTriggers : System::TrackedObject {
    using Handler = decltype(Tutorial::TutorialEvents::TutorialCustomTriggerEvent)::Handler;
    // Names in the order they were raised, each with the prefix "custom:". The triggers Fire
    // raises are recorded too, for example "custom:go_talk".
    std::vector<std::string> seen;
    CustomTriggers() { Tutorial::TutorialEvents::TutorialCustomTriggerEvent += Handler::Bind<&CustomTriggers::On>(this); }
    ~CustomTriggers() override {
        // The handler is bound to this object, so the same binding is removed here; otherwise the
        // static event would go on calling a destroyed listener.
        Tutorial::TutorialEvents::TutorialCustomTriggerEvent -= Handler::Bind<&CustomTriggers::On>(this);
    }
    void On(const std::string& name, const std::optional<std::string>&) { seen.push_back("custom:" + name); }
    long Count(const std::string& entry) const { return std::count(seen.begin(), seen.end(), entry); }
};

// The tutorial's aids of the shipped game scene: a step's hand on a UI element and the talking
// character of one side, the focus overlay, the interaction blocker, and the arrows loaded from
// the shipped resources.
class TutorialAidsTest : public TutorialActionsTest {
protected:
    void SetUp() override {
        TutorialActionsTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the setup would go on with a game that is not ready.
        if (HasFatalFailure()) return;
        Engine::SceneObject* canvas = Engine::SceneObject::Find("UIScreens");
        ASSERT_NE(canvas, nullptr);
        // The object's name is what the steps below put in their cells to point at this element.
        target = Engine::UIRect::Create("TutorialTarget", Engine::Ref<Engine::Transform>(canvas->Transform()));
        target->SetSizeDelta(Engine::Vector2(200.0F, 80.0F));
        target->SetAnchoredPosition(Engine::Vector2(300.0F, -100.0F));
        target->SceneObject()->AddComponent<Engine::Image>();
        target->SceneObject()->AddComponent<Engine::Button>();
        target->SceneObject()->AddComponent<Tutorial::TutorialElement>();
        for (int i = 0; i < 3; ++i) Tick();
    }
    // Yields null both when no object has the name and when the object lacks the component, so one
    // null check in the test covers both.
    template <class T>
    static T* Shipped(const char* objectName) {
        Engine::SceneObject* object = Engine::SceneObject::Find(objectName);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    Engine::UIRect* target = nullptr;
};

TEST_F(TutorialAidsTest, AHandStepAndATalkingCharacterStepRunOnTheShippedScene) {
    // Declared before any step fires, so it hears every trigger of the test, and it unsubscribes
    // when the test's scope ends.
    CustomTriggers channel;
    AddStep("hand", "TutorialHand", {"TutorialTarget", "false", "1", "0", "0", "0", "false", "false"});
    AddStep("hide_hand", "HideHand", {});
    // The checks below rest on three of these cells: "conductor" becomes the key "char_conductor",
    // "Left" picks the side that speaks, and "talk_done" is the trigger reported at the end.
    AddStep("talk", "TalkingCharacter2",
            {"conductor", "GUI301", "default", "Left", "top", "center", "0", "true", "special", "talk_done", "false"});

    Fire("hand");
    auto* behaviour = Shipped<Tutorial::TutorialBehaviour>("TutorialBehaviour");
    ASSERT_NE(behaviour, nullptr);
    ASSERT_TRUE(behaviour->HandParent);
    Tutorial::TutorialHand* hand = behaviour->HandParent->GetComponentInChildren<Tutorial::TutorialHand>();
    ASSERT_NE(hand, nullptr) << "the hand is taken from the pool under the hand parent";
    ASSERT_TRUE(DriveUntil([&] { return hand->IsVisible(); }));
    EXPECT_EQ(hand->MainHolder->Position(), target->Position()) << "the hand follows its element";
    EXPECT_EQ(hand->HandSkeleton->CurrentAnimation(), "Tap");
    Fire("hide_hand");
    // The pointer can still be used here because hiding moves the hand to another parent instead
    // of destroying it.
    EXPECT_NE(hand->Transform()->Parent(), behaviour->HandParent.Get()) << "hidden, the hand goes back to the pool";

    auto* left = Shipped<Tutorial::UITalkingCharacter3DRework>("TalkingCharacterLeft");
    auto* right = Shipped<Tutorial::UITalkingCharacter3DRework>("TalkingCharacterRight");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    Fire("talk");
    EXPECT_TRUE(left->SpeechHolder->SceneObject()->ActiveSelf());
    EXPECT_FALSE(right->SpeechHolder->SceneObject()->ActiveSelf()) << "only the left side answers a left line";
    EXPECT_EQ(left->CharacterKey(), "char_conductor");
    EXPECT_TRUE(manager->IsCharacterTalking());
    // The first tap shows the whole line, the second closes the bubble and reports the step's trigger.
    left->ContinueButton->OnClick().Invoke();
    // The button's click event is invoked directly, so the result does not depend on where the
    // button lies or on what covers it.
    EXPECT_FALSE(left->IsTyping());
    left->ContinueButton->OnClick().Invoke();
    EXPECT_FALSE(left->SpeechHolder->SceneObject()->ActiveSelf());
    EXPECT_EQ(channel.Count("custom:talk_done"), 1);
    EXPECT_FALSE(manager->IsCharacterTalking());
}

TEST_F(TutorialAidsTest, TheShippedOverlayBlockerAndArrowsAnswerTheirSteps) {
    AddStep("focus", "ShowFocusOverlay", {"TutorialTarget", "0.5", "1", ""});
    AddStep("unfocus", "HideFocusOverlay", {"0.3", ""});
    AddStep("lock", "LockInteraction", {"2"});
    AddStep("arrow", "ShowArrow", {"TutorialTarget", "0", "0", "40", "PermanentArrow", "TutorialArrow", "0"});
    // Both ends name the same element, so their common parent is simply the target's parent, which
    // is where the hint is searched for below.
    AddStep("hint", "DragDrop", {"TutorialTarget", "TutorialTarget", "1", "0", "0", "0", "0", "100"});

    auto* overlay = Shipped<Tutorial::FocusOverlay>("FocusOverlay");
    ASSERT_NE(overlay, nullptr);
    Engine::SceneObject* mask = overlay->TutorialMask->SceneObject();
    // The mask starts out hidden, so finding it active later can be put down to the focus step.
    EXPECT_FALSE(mask->ActiveSelf());
    Fire("focus");
    EXPECT_TRUE(mask->ActiveSelf());
    Fire("unfocus");
    EXPECT_TRUE(PlayUntil([&] { return !mask->ActiveSelf(); }, 40, 0.05)) << "the fade ends with the mask hidden";

    auto* behaviour = Shipped<Tutorial::TutorialBehaviour>("TutorialBehaviour");
    ASSERT_NE(behaviour, nullptr);
    // The argument true includes inactive objects in the search, which is needed because no lock
    // has switched the blocker on yet.
    auto* blockerComponent = behaviour->TutorialCanvas->GetComponentInChildren<Tutorial::InteractionBlocker>(true);
    ASSERT_NE(blockerComponent, nullptr);
    Engine::SceneObject* blocker = blockerComponent->SceneObject();
    Fire("lock");
    EXPECT_TRUE(blocker->ActiveSelf());
    EXPECT_TRUE(PlayUntil([&] { return !blocker->ActiveSelf(); }, 60, 0.05)) << "a timed lock lets go by itself";

    // Checking both resources first makes a missing one fail here by name, rather than as an arrow
    // that never appears.
    ASSERT_NE(Engine::Resources::Load<Tutorial::TutorialArrow>("TutorialArrow"), nullptr);
    ASSERT_NE(Engine::Resources::Load<Tutorial::TutorialArrow>("HintHand"), nullptr);
    Fire("arrow");
    EXPECT_TRUE(PlayUntil([&] { return manager->VisualElements().Get("TutorialTarget_Arrow") != nullptr; }, 20, 0.05))
        << "the arrow registers under the target's name";
    Fire("hint");
    // The hint stands under the common parent of its two ends, beside the target's own arrow.
    EXPECT_TRUE(PlayUntil([&] { return target->Parent()->GetComponentsInChildren<Tutorial::TutorialArrow>().size() >= 2; },
                          20, 0.05));
}

} // namespace
} // namespace Content
