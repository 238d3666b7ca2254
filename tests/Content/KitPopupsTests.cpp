// The player's popups in the booted client with its real popup manager: the social invite from
// the HUD's button through the backend's link to the share sheet and the reward's flight, the
// tutorial video loaded from the catalog and played to its end, and the achievements and
// challenges from the headquarters on the tab of its state.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedApplication.h"
#include "Content/BootedGameFixture.h"
#include "Content/ContentRegistry.h"
#include "Engine/EngineCore.h"
#include "Engine/Object.h"
#include "Engine/SceneManager.h"
#include "Platform/AndroidBridge.h"
#include "Platform/HeadlessAndroidBridge.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/CV2Application/AppStateManager.h"
#include "Scripts/CV2Application/Networking/SessionFixture.h"
#include "Scripts/Game/Presentation/Managers/CollectManager.h"
#include "Scripts/Game/Presentation/Popups/MapPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/HUDButtons.h"
#include "Scripts/Game/Presentation/UI/Popups/Achievements/AchievementsPopups.h"
#include "Scripts/Game/Presentation/UI/Popups/SocialInvite/SocialInvitePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Video/VideoPopupBehaviour.h"
#include "Scripts/Quarrowe/ApplicationContextComponent.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestBackend/TrainyardPlay.h"

namespace Content {
namespace {

using BootState = CV2Application::AppStateManager::BootState;
using Game::Presentation::PresentationContext;
using Quarrowe::Common::Popups::PopupManager;
namespace UIP = Game::Presentation::UI::Popups;

// Boots the real client against the test server with the client's own popups, where the tests then
// press buttons or open popups by parameters and play frames until the outcome shows. Waits are
// bounded by a number of frames, so a popup that never comes fails its test and doesn't hang it.
class KitPopupsTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }
    // Looks at the latest state only, so a state that the boot has passed through no longer
    // counts.
    bool Reached(BootState state) const { return !states.empty() && states.back() == state; }
    void Boot() {
        // The server's answers and the config have to be in place before the scene loads, because
        // loading it starts the client's boot.
        TestBackend::TrainyardPlay::Install(Server(), {});
        WriteConfig();
        Engine::SceneManager::LoadScene("AppScene");
        // A fatal error also ends the wait, so a broken boot is reported at once. The next
        // assertion then tells the two ends apart.
        ASSERT_TRUE(DriveUntil([this] { return Reached(BootState::GameSceneLoaded) || Reached(BootState::FatalError); }));
        ASSERT_TRUE(Reached(BootState::GameSceneLoaded));
        // The HUD shows itself a moment after the game scenes load.
        for (int second = 0; second < 3; ++second) RunFrame(1.0);
    }
    template <class T>
    static T* Top() {
        // Null both when no popup is open and when the top one is of another type, so it can serve
        // directly as a wait condition.
        return dynamic_cast<T*>(PopupManager::Instance().Peek());
    }
    // Short frames until done() holds.
    template <class Done>
    bool FramesUntil(Done done, int maxFrames = 2000) {
        // The default limit of 2000 frames at 0.05 seconds is 100 seconds of game time. The result
        // is false when the limit is reached first.
        return Testing::PlayFramesUntil(done, [this](double dt) { RunFrame(dt); }, maxFrames, 0.05);
    }
    // The client sends its commands in collections, so the commands inside are counted, not the
    // messages: a collection of three with one match adds 1. Missing fields fall back to empty
    // values and don't throw.
    std::size_t Received(const std::string& command) {
        std::size_t count = 0;
        for (const auto& collection : Server().Commands().Received("command_processing_collection")) {
            for (const auto& sent : collection.value("Commands", nlohmann::ordered_json::array())) {
                if (sent.value("Command", std::string()) == command) ++count;
            }
        }
        return count;
    }
};

// Runs the invite in its real order: button, popup, link command, share sheet, return to the game.
// The claim stays open while the share sheet is up, and only the returning focus turns it into a
// flying reward.
TEST_F(KitPopupsTest, TheHudsInviteButtonOpensTheTagWhoseLinkGoesToTheShareSheetAndWhoseRewardFliesOnReturn) {
    auto bridge = std::make_shared<Platform::HeadlessAndroidBridge>();
    // The bridge is installed before the boot, so the client finds the recording one from its
    // start. The previous one is kept, as the installation outlasts this test.
    const auto previous = Platform::AndroidBridge::Install(bridge);
    Boot();
    if (HasFatalFailure()) return;
    auto* button = Find<Game::Presentation::UI::HUD::HUDSocialInviteButton>();
    ASSERT_NE(button, nullptr);
    button->_button->SetInteractable(false);
    button->_button->Button->Click();
    ASSERT_TRUE(FramesUntil([] { return Top<UIP::SocialInvitePopupBehaviour>() != nullptr; }))
        << "opens even while its button is not interactable";
    auto* tag = Top<UIP::SocialInvitePopupBehaviour>()->_playerTagComponent.Get();
    EXPECT_EQ(tag->_stateManager->CurrentStateName(), "Reward") << "the last rewarded link is months old";
    EXPECT_EQ(tag->_rewardComponent->Text->Text(), "25");

    tag->_inviteButton->Button->Click();
    ASSERT_TRUE(FramesUntil([&] { return !bridge->Shares().empty(); })) << "the backend's link reaches the share sheet";
    // Asked after the share has arrived: one press must have sent exactly one link command.
    EXPECT_EQ(Received("SocialInvite:GenerateLink"), 1u);
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // that the text starts with the link.
    EXPECT_EQ(bridge->Shares().front().text.rfind("https://invite.test/", 0), 0u);
    EXPECT_TRUE(tag->_inviteButton->Interactable());
    EXPECT_TRUE(tag->IsCollectClaim());
    auto* collect = Application()->GetContext<PresentationContext>().CollectManager();
    ASSERT_NE(collect, nullptr);
    EXPECT_FALSE(collect->IsCollectInProgress()) << "nothing flies while the player is away";
    // Stands for the player coming back from the share sheet. The next line runs without a frame
    // in between, so the collect has to start inside this call.
    Engine::EngineCore::DeliverFocus(true);
    EXPECT_TRUE(collect->IsCollectInProgress()) << "the reward flies when the game has its focus back";
    EXPECT_FALSE(tag->IsCollectClaim());
    ASSERT_TRUE(FramesUntil([&] { return !collect->IsCollectInProgress(); })) << "and lands";
    PopupManager::Instance().Close("social_invite");
    // Waits for the popup to be gone before the bridge is changed back.
    FramesUntil([] { return PopupManager::Instance().Get("social_invite") == nullptr; });
    Platform::AndroidBridge::Install(previous);
}

// Follows the video from loading to release: the skip button is there while the clip plays, the
// start button takes its place at the end, and only a press on that one closes the popup.
TEST_F(KitPopupsTest, TheTutorialVideoLoadsFromTheCatalogPlaysToItsEndAndIsReleasedOnClose) {
    Boot();
    if (HasFatalFailure()) return;
    PopupManager::Instance().Open(UIP::VideoPopupParameters("Videos/Tutorial", true, false));
    ASSERT_TRUE(FramesUntil([] {
        auto* popup = Top<UIP::VideoPopupBehaviour>();
        return popup != nullptr && popup->VideoView() != nullptr && popup->VideoView()->HasStarted();
    })) << "the test player has no gift pending: the video starts";
    auto* popup = Top<UIP::VideoPopupBehaviour>();
    auto* view = popup->VideoView();
    // Kept in a local variable, as the texture's release is checked after the popup and its view
    // have closed.
    const auto texture = view->RenderTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 1280);
    EXPECT_EQ(texture->Height(), 720);
    EXPECT_TRUE(popup->_screenRawImage->SceneObject()->ActiveSelf());
    EXPECT_TRUE(popup->_skipButton->SceneObject()->ActiveSelf());
    EXPECT_FALSE(popup->_startButton->SceneObject()->ActiveSelf());

    // 200 frames of 0.05 seconds are ten seconds, ample for the clip and still a short wait if it
    // never ends.
    ASSERT_TRUE(FramesUntil([&] { return view->HasEnded(); }, 200)) << "three seconds of clip";
    EXPECT_FALSE(popup->_skipButton->SceneObject()->ActiveSelf());
    EXPECT_TRUE(popup->_startButton->SceneObject()->ActiveSelf()) << "not closed by itself: the start button";
    EXPECT_EQ(PopupManager::Instance().Get("video"), popup);

    popup->_startButton->Button->Click();
    ASSERT_TRUE(FramesUntil([&] { return !texture->IsCreated(); })) << "the render texture is released";
    EXPECT_EQ(PopupManager::Instance().Get("video"), nullptr);
    // One more frame lets the removal of the video object finish before the scene is searched for
    // it.
    RunFrame(0.05);
    EXPECT_EQ(Find<UIP::VideoViewControllerBehaviour>(), nullptr) << "the video object goes with the handle";
}

// Opens the headquarters with a state and expects it to bring up the popup that belongs to that
// state, which is looked up by name.
TEST_F(KitPopupsTest, TheHeadquartersOpensTheAchievementsOnItsTabAndTheChallenges) {
    Boot();
    if (HasFatalFailure()) return;
    namespace P = Game::Presentation::Popups;
    struct Case {
        P::HeadquartersState State;
        std::string Popup;
    };
    for (const Case& c : {Case{P::HeadquartersState::ACHIEVEMNTS_FLEET, "achievements"},
                          Case{P::HeadquartersState::CHALLENGES, "challenges"}}) {
        SCOPED_TRACE(c.Popup);
        PopupManager::Instance().Open(P::HeadquartersPopupParameters{c.State});
        ASSERT_TRUE(FramesUntil([&] { return PopupManager::Instance().Get(c.Popup) != nullptr; }));
        // For the challenges the cast gives null, so the tab is checked only where the
        // achievements are on top.
        if (auto* achievements = Top<UIP::AchievementsPopupBehaviour>()) {
            EXPECT_EQ(achievements->SelectedTab(), UIP::AchievementsPopupTabTypeEnum::FLEET);
        }
        PopupManager::Instance().CloseAll();
        // The next case has to start without the popup of this one, or its own checks could look
        // at a leftover.
        FramesUntil([&] { return PopupManager::Instance().Get(c.Popup) == nullptr; }, 200);
    }
}

} // namespace
} // namespace Content
