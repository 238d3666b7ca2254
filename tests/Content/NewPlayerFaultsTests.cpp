// What a new player meets first on the booted client with its own popup manager, against the test
// backend: the settings open with the language list closed and its item template inert, and the
// button opens the list of the offered languages in their own names; a tap on the supply depot the
// player's keys have not unlocked opens its build offer; and a player whose initial data has no
// current era plays in no era, warned of once, without an exception.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/SupplyDepotBuilding.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDPanels/HUDProfilePanel.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildBuilding/BuildBuildingPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/SettingsPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/SettingsPopupParameters.h"

namespace Content {
namespace {

using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
namespace UI = Game::Presentation::UI::Popups;

// Boots the client once per test and then checks what the player sees through scene components and
// the captured log. Boot comes first in each test, since the popup manager, the scene lookups and
// the log checks all work on the running game. Popups are opened by request or by a tap, then
// awaited over frames with OpenedWithin, which hands back the popup only in its Open state.
// Failures gathers the logged errors and exceptions that the tests expect to be absent.
class NewPlayerTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }
    void Boot() {
        BootToGame();
        // A fatal assertion inside a helper returns from that helper only, so the flag is checked
        // here and again by each test after Boot.
        if (HasFatalFailure()) return;
        RunFrames(3);
    }
    template <class T>
    static T* Open() {
        // A popup the manager knows but whose state is not yet Open gives null, so callers never
        // touch a half-opened one.
        auto* popup = PopupManager::Instance().Get<T>();
        return popup != nullptr && popup->State() == PopupState::Open ? popup : nullptr;
    }
    template <class T>
    T* OpenedWithin(int frames) {
        // Null means the popup did not reach Open within the given number of frames.
        return PlayUntil([] { return Open<T>() != nullptr; }, frames) ? Open<T>() : nullptr;
    }
    // Needs the whole parent chain active, not just the object's own flag; a null component counts
    // as not shown.
    static bool Shown(const Engine::Component* component) {
        return component != nullptr && component->SceneObject()->ActiveInHierarchy();
    }
    // Errors come before exceptions whatever their order in time, so front() is the first error if
    // there is one. Warnings are left out.
    std::vector<std::string> Failures() const {
        std::vector<std::string> lines = log.Conditions(Engine::LogType::Error);
        for (const std::string& line : log.Conditions(Engine::LogType::Exception)) lines.push_back(line);
        return lines;
    }
};

TEST_F(NewPlayerTest, TheSettingsOpenWithTheLanguageListClosedAndItsButtonOpensTheLanguagesInTheirNames) {
    Boot();
    if (HasFatalFailure()) return;
    PopupManager::Instance().Open(UI::SettingsPopupParameters{});
    auto* popup = OpenedWithin<UI::SettingsPopupBehaviour>(30);
    ASSERT_NE(popup, nullptr);
    auto& general = *popup->_generalSettingsTabBehaviour;
    auto& selector = *general._languageSelectorBehaviour;
    EXPECT_FALSE(Shown(&selector)) << "the language list is closed at open";
    EXPECT_FALSE(Shown(general._languageSelectionDarkBg.Get()));
    // The object's own flag is read, because Shown would also be false merely through an inactive
    // parent.
    EXPECT_FALSE(selector._languageSelectorItemTemplate->SceneObject()->ActiveSelf()) << "the item template is inert";
    EXPECT_TRUE(Shown(general._languageButton.Get()));

    general._languageButton->Button->Click();
    // No frame runs after the click, so the list has to open within the click itself.
    ASSERT_TRUE(Shown(&selector));
    EXPECT_TRUE(Shown(general._languageSelectionDarkBg.Get()));
    std::vector<std::string> languages;
    for (const auto& item : selector.Items()) {
        // Inactive items are skipped, and the comparison below is sensitive to order.
        if (Shown(item.Get())) languages.push_back(item->Text->Text());
    }
    EXPECT_EQ(languages, (std::vector<std::string>{"English", "Deutsch"}));
    EXPECT_FALSE(selector._languageSelectorItemTemplate->SceneObject()->ActiveSelf());

    // The dark background closes the list again.
    general._languageSelectionDarkBg->Click();
    EXPECT_FALSE(Shown(&selector));
    EXPECT_TRUE(Failures().empty());
}

TEST_F(NewPlayerTest, ATapOnTheSupplyDepotTheKeysHaveNotUnlockedOpensItsBuildOffer) {
    Boot();
    if (HasFatalFailure()) return;
    auto* depot = Find<Game::Presentation::Trainyard::Buildings::SupplyDepotBuilding>();
    ASSERT_NE(depot, nullptr) << "the trainyard has no supply depot";
    // Drops what the boot logged, so the check at the end covers only the tap and what follows it.
    log.Clear();
    depot->ClickOnBuilding();
    auto* offer = OpenedWithin<UI::BuildBuildingPopupBehaviour>(10);
    ASSERT_NE(offer, nullptr) << "no build offer; on top: "
                              << (PopupManager::Instance().Peek() != nullptr ? PopupManager::Instance().Peek()->PopupId()
                                                                             : "none");
    EXPECT_EQ(offer->_buildingNameText->Text(), "Supply depot");
    EXPECT_EQ(offer->_buildingInfoText->Text(), "Upgrade the supply depot to automate more deliveries.");
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(Failures().empty()) << Failures().front();
}

TEST_F(NewPlayerTest, APlayerWithoutACurrentEraPlaysInNoEraWarnedOfOnceWithoutAnException) {
    // Set before Boot so that the client starts with the empty era block.
    SetBlock("era", "{}");
    Boot();
    if (HasFatalFailure()) return;
    // Gives a warning repeated every frame the time to show up as a count above one.
    RunFrames(30);
    EXPECT_TRUE(Failures().empty()) << Failures().front();
    const auto warnings = log.Conditions(Engine::LogType::Warning);
    // Counts lines containing the lower-case letters "era"; warnings without them do not matter.
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& line) { return line.find("era") != std::string::npos; }),
              1)
        << "one warning of the unknown era";
    auto* profile = Find<Game::Presentation::UI::HUD::HUDProfilePanel>();
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(profile->_eraBadge);
    EXPECT_EQ(profile->_eraBadge->Text->Text(), "") << "no era shown";
}

} // namespace
} // namespace Content
