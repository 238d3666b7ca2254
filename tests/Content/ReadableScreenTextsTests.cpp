// Texts of the booted client's screens that a player reads whole: each popup, opened as its opener
// opens it, shows the text at the path in its words, at a label's size (never shrunk to fit a box
// too narrow for it), and as wide as it needs within its rect. One table: the upgrade popups' era
// requirement, the same on the building and the city screens, and the dialogue's spoken line.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Content/PopupOpeners.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Popups/Popup.h"
#include "Quarrowe.Common.Popups/PopupManager.h"

namespace Content {
namespace {

using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;

// The smallest size a label of a screen is read at.
constexpr float LabelSize = 30.0F;

struct ReadText {
    const char* popup;
    const char* path;
    const char* words;
};
const ReadText ReadTexts[] = {
    // The price's rows, then the era's: as on the building upgrades, so on the city's.
    {"warehouse_upgrade", "Requirement1/Row/RowLabel", "The age of steam"},
    {"city_expand", "Requirement1/Row/RowLabel", "The age of steam"},
    {"city_building_upgrade", "Requirement0/Row/RowLabel", "The age of steam"},
    // The speaker's whole line under the speaker's name.
    {"dialogue", "ScrollRect/ScrollRectViewport/ScrollRectContent/RightBubble(Clone)/MainHolder/BubbleText",
     "Well done! The town is growing."},
};

class ReadableScreenTextsTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }
};

TEST_F(ReadableScreenTextsTest, EachScreenShowsItsTextWholeInItsWordsAtALabelsSize) {
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    RunFrames(3);
    auto& popups = PopupManager::Instance();
    const PopupOpeners::OpenerContext opener{Presentation(), *Application()};
    for (const ReadText& row : ReadTexts) {
        SCOPED_TRACE(row.popup);
        const auto found = PopupOpeners::Openers().find(row.popup);
        ASSERT_NE(found, PopupOpeners::Openers().end()) << "no opener";
        popups.OpenWithParameters(found->second(opener), Quarrowe::Common::Popups::PopupOptions::None);
        ASSERT_TRUE(DriveUntil([&] {
            const auto* popup = popups.Get(row.popup);
            return popup != nullptr && popup->State() == PopupState::Open;
        }));
        // Long enough for a spoken line to have been typed out whole.
        RunFrames(120);
        const auto* popup = popups.Get(row.popup);
        ASSERT_NE(popup, nullptr);
        const Engine::Transform* at = popup->Transform()->Find(row.path);
        ASSERT_NE(at, nullptr) << "nothing at " << row.path;
        const auto* text = at->SceneObject()->GetComponent<Engine::TextComponent>();
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(at->SceneObject()->ActiveInHierarchy());
        EXPECT_EQ(text->Text(), row.words);
        EXPECT_GE(text->LaidOutFontSize(), LabelSize) << "shrunk to fit a box too small for it";
        const auto* rect = at->SceneObject()->GetComponent<Engine::UIRect>();
        ASSERT_NE(rect, nullptr);
        EXPECT_LE(text->PreferredHeight(), rect->Rect().height + 0.5F) << "its lines run out of its rect";
        const std::uint64_t instance = popup->InstanceId();
        popups.Close(row.popup, instance);
        ASSERT_TRUE(DriveUntil([&] { return popups.Get(row.popup, instance) == nullptr; }));
    }
}

} // namespace
} // namespace Content
