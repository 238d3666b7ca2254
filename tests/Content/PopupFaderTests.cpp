// Over the booted client, the popup in front stands over a dimmed screen: a dark, translucent
// fader over the whole screen, behind the popup and in front of the HUD and the world, takes a
// tap beside the popup (closing it only where the popup is given up by such a tap), leaves the
// popup's own controls to their taps and goes with the popup; a popup played over the world has
// none.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/TouchScript.h"
#include "Engine/Screen.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "PopupOpeners.h"
#include "Quarrowe.Common.Popups/Popup.h"
#include "Quarrowe.Common.Popups/PopupManager.h"

namespace Content {
namespace {

using Engine::TouchPlayer;
using Quarrowe::Common::Popups::PopupBackgroundFader;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;

class PopupFaderTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    // What a finger pressing at the screen point touches first; null for nothing.
    static const Engine::SceneObject* FrontAt(Engine::Vector2 at) {
        Engine::PointerEventData data;
        data.position = at;
        std::vector<Engine::RaycastResult> hits;
        Engine::EventSystem::RaycastAll(data, hits);
        return hits.empty() ? nullptr : hits.front().gameObject.Get();
    }
    // A finger's tap at the screen point: pressed in one frame, released in the next.
    void TapAt(Engine::Vector2 at) {
        const auto touch = [&](Engine::TouchPhase phase) {
            Engine::Touch finger;
            finger.position = at;
            finger.rawPosition = at;
            finger.tapCount = 1;
            finger.phase = phase;
            return std::vector<Engine::Touch>{finger};
        };
        Engine::Input::SetMousePosition(at);
        Engine::Input::PressMouseButton(0);
        Engine::Input::SetTouches(touch(Engine::TouchPhase::Began));
        RunFrame(1.0 / 60.0);
        Engine::Input::ReleaseMouseButton(0);
        Engine::Input::SetTouches(touch(Engine::TouchPhase::Ended));
        RunFrame(1.0 / 60.0);
        Engine::Input::SetTouches({});
        RunFrame(1.0 / 60.0);
    }
    // Frames until the screen stands: the popups' animations end within them.
    void Frames(int count = 3) {
        for (int i = 0; i < count; ++i) RunFrame(1.0);
    }
};

TEST_F(PopupFaderTest, ThePopupInFrontStandsOverADimmedScreenThatGoesWithIt) {
    PopupOpeners::OwnTheOpenersFactory(Server().InitialData());
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    Frames();
    auto& popups = PopupManager::Instance();
    const PopupOpeners::OpenerContext opener{Presentation(), *Application()};
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    // Points along the screen's edges, where a popup's controls seldom stand.
    const std::vector<Engine::Vector2> beside = {{4.0F, 4.0F},           {width / 2.0F, 4.0F}, {width - 4.0F, 4.0F},
                                                 {4.0F, height / 2.0F},  {width - 4.0F, height / 2.0F},
                                                 {4.0F, height - 4.0F},  {width / 2.0F, height / 2.0F}};
    struct Case {
        const char* id;
        bool dimmed;
        bool closedByATapBeside;
    };
    const Case cases[] = {
        {"quit", true, false},
        {"warehouse", true, false},
        {"automatization_warning", true, true},
        {"edit_city_road", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto found = PopupOpeners::Openers().find(c.id);
        ASSERT_NE(found, PopupOpeners::Openers().end());
        popups.OpenWithParameters(found->second(opener), Quarrowe::Common::Popups::PopupOptions::None);
        ASSERT_TRUE(DriveUntil([&] {
            const auto* popup = popups.Get(c.id);
            return popup != nullptr && popup->State() == PopupState::Open;
        }));
        Frames();
        auto* popup = popups.Get(c.id);
        ASSERT_NE(popup, nullptr);
        const std::uint64_t instance = popup->InstanceId();
        const Engine::Ref<PopupBackgroundFader> fader = popup->Fader();
        if (!c.dimmed) {
            EXPECT_FALSE(fader) << "played over the world: nothing dims it";
            popups.Close(c.id, instance, true);
            DriveUntil([&] { return popups.Get(c.id, instance) == nullptr; });
            Frames();
            continue;
        }
        ASSERT_TRUE(fader);
        Engine::SceneObject& dimmer = *fader->SceneObject();
        EXPECT_TRUE(dimmer.ActiveInHierarchy());
        // Just behind the popup, under the same parent: drawn and hit before everything behind it.
        EXPECT_EQ(dimmer.Transform()->Parent(), popup->Transform()->Parent());
        EXPECT_EQ(dimmer.Transform()->GetSiblingIndex() + 1, popup->Transform()->GetSiblingIndex());
        const auto* image = dimmer.GetComponent<Engine::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->RaycastTarget());
        EXPECT_LT(image->Color().r + image->Color().g + image->Color().b, 0.3F) << "dark";
        EXPECT_GT(image->Color().a, 0.4F);
        EXPECT_LT(image->Color().a, 0.95F) << "translucent: the screen behind still shows";
        const auto corners = dimmer.GetComponent<Engine::UIRect>()->GetWorldCorners();
        EXPECT_LE(corners[0].x, 0.0F);
        EXPECT_LE(corners[0].y, 0.0F);
        EXPECT_GE(corners[2].x, width);
        EXPECT_GE(corners[2].y, height);
        // The popup's own controls keep their taps.
        for (const auto& unreached : TouchPlayer::UnreachableControls(popup->SceneObject())) ADD_FAILURE() << unreached.fault;

        // A tap beside the popup lands on the dimmer, not on the HUD or the world behind it.
        const Engine::Vector2* spot = nullptr;
        for (const Engine::Vector2& point : beside) {
            if (FrontAt(point) == &dimmer) {
                spot = &point;
                break;
            }
        }
        ASSERT_NE(spot, nullptr) << "no point along the screen's edges reaches the dimmer";
        TapAt(*spot);
        Frames();
        if (c.closedByATapBeside) {
            EXPECT_EQ(popups.Get(c.id, instance), nullptr) << "a tap beside it gives it up";
        } else {
            const auto* still = popups.Get(c.id, instance);
            ASSERT_NE(still, nullptr) << "a tap beside it does not close it";
            EXPECT_EQ(still->State(), PopupState::Open);
            popups.Close(c.id, instance);
            ASSERT_TRUE(DriveUntil([&] { return popups.Get(c.id, instance) == nullptr; }));
        }
        Frames();
        EXPECT_TRUE(!fader || !fader->SceneObject()->ActiveInHierarchy()) << "the dimmer goes with the popup";
    }
}

} // namespace
} // namespace Content
