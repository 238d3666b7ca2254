/*
 * Checks the badge, ribbon and era badge widgets by the state, text and colour they end up with.
 * The fixture injects a presentation context whose localization wraps keys in brackets, and builds
 * widgets from plain engine objects with named states that carry no visuals. A test calls a setter
 * and then reads back the state name, the visible text or the image colour. Log output is captured
 * as well, because an unknown era colour shows up as a warning.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Scripts/Game/Presentation/Colors.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/BadgeUIManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace ScriptsTests {
namespace {

using Game::Presentation::PresentationContext;
using Game::Presentation::SharedWidgets::BadgeUIManager;
using Game::Presentation::SharedWidgets::EraBadgeBehaviour;
using Game::Presentation::SharedWidgets::RibbonsUIManager;
using Quarrowe::Common::UxLibrary::UXLibUIState;
using Quarrowe::Common::UxLibrary::UXLibUIStateManager;
using PresentationBehaviour = Quarrowe::Common::NuvoEngineBehavior<PresentationContext>;

// The brackets tell a translated word from a raw key: badge_best must come out as [badge_best], so
// a widget that skipped the translation would fail.
struct Brackets final : Quarrowe::Common::Localization::ILocalizationProvider {
    std::string Translate(std::string_view key) const override { return "[" + std::string(key) + "]"; }
};

// The states have a name but no rects or modules, so switching between them changes the current
// state's name and nothing visible. That keeps the checks on text visibility free of side effects
// from a state.
UXLibUIStateManager* States(Engine::SceneObject& root, std::vector<std::string> names) {
    auto* states = root.AddComponent<UXLibUIStateManager>();
    for (auto& name : names)
        states->States.push_back(std::make_shared<UXLibUIState>(
            name, std::vector<Engine::Ref<Engine::UIRect>>{},
            std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibUIStateModule>>{}));
    return states;
}

class BadgesTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        context = std::make_shared<PresentationContext>();
        context->SetLocalization(std::make_shared<Brackets>());
        // The context is injected through a static call and so outlives a single widget. TearDown
        // injects null before the engine goes down, so no later test finds this context.
        PresentationBehaviour::Inject(context);
    }
    void TearDown() override {
        PresentationBehaviour::Inject(nullptr);
        EngineTest::TearDown();
    }

    // A badge with a number and a word sub-component.
    BadgeUIManager* Badge() {
        auto* root = Engine::SceneObject::Create("Badge");
        auto* badge = root->AddComponent<BadgeUIManager>();
        auto* text = root->AddComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
        // The order of the parts matters: Shown walks them in this order, so the number comes
        // before the word in the expected strings. Each part has its own object and can be hidden
        // without the other.
        for (const char* name : {"Number", "Word"}) {
            Engine::UIRect* part = Engine::UIRect::Create(name, Engine::Ref<Engine::Transform>(root->Transform()));
            Quarrowe::Common::UxLibrary::UXLibSubComponent sub;
            sub.Name = name;
            sub.MainHolder = Engine::Ref<Engine::UIRect>(part);
            sub.Text = Engine::Ref<Engine::TextComponent>(part->SceneObject()->AddComponent<Engine::TextComponent>());
            text->SubComponents.push_back(sub);
        }
        badge->BadgeText = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent>(text);
        badge->StateManager =
            Engine::Ref<UXLibUIStateManager>(States(*root, {"Blue", "Orange", "Purple", "Deactivated"}));
        return badge;
    }
    // Joins the texts of the parts whose holder is active, each followed by a semicolon. A result
    // of 50%; therefore proves both that the number is shown and that the word is hidden.
    static std::string Shown(BadgeUIManager* badge) {
        std::string shown;
        for (auto& sub : badge->BadgeText->SubComponents) {
            if (sub.MainHolder->SceneObject()->ActiveSelf()) shown += sub.Text->Text() + ";";
        }
        return shown;
    }

    // As members, both captures are in place before SetUp and last until after TearDown, so
    // messages from the whole test are covered.
    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::shared_ptr<PresentationContext> context;
};

// The first three values go into SetBadge; the last two are the state and the visible text
// expected from it.
struct BadgeCase {
    std::string number, key, state;
    std::string expectedState, shown;
};

class BadgeTexts : public BadgesTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(BadgeTexts, ShowTheNumberTheTranslatedWordOrBoth) {
    BadgeUIManager* badge = Badge();
    badge->SetBadge(GetParam().number, GetParam().key, GetParam().state);
    EXPECT_EQ(badge->StateManager->CurrentStateName(), GetParam().expectedState);
    // For a deactivated badge the state name is the whole result, so the texts of its parts are
    // not compared.
    if (GetParam().expectedState != "Deactivated") {
        EXPECT_EQ(Shown(badge), GetParam().shown);
    }
}

// The first two cases leave out the key or the number, and the part without a value must be
// hidden. In the last case both are empty, which overrides the requested Blue and deactivates the
// badge.
INSTANTIATE_TEST_SUITE_P(Cases, BadgeTexts,
                         ::testing::Values(BadgeCase{"50%", "", "Blue", "Blue", "50%;"},
                                           BadgeCase{"", "badge_best", "Orange", "Orange", "[badge_best];"},
                                           BadgeCase{"2x", "badge_best", "Purple", "Purple", "2x;[badge_best];"},
                                           BadgeCase{"", "", "Blue", "Deactivated", ""}));

TEST_F(BadgesTest, ARibbonWithoutATextOrAStateIsDeactivated) {
    auto* root = Engine::SceneObject::Create("Ribbon");
    auto* ribbon = root->AddComponent<RibbonsUIManager>();
    ribbon->RibbonText = Engine::Ref<Engine::TextComponent>(root->AddComponent<Engine::TextComponent>());
    ribbon->StateManager = Engine::Ref<UXLibUIStateManager>(States(*root, {"Green", "Red", "Deactivated"}));
    // An empty state name deactivates the ribbon even though a text is given. The second call
    // shows that a deactivated ribbon can be brought back.
    ribbon->SetRibbon("HOT", "");
    EXPECT_EQ(ribbon->StateManager->CurrentStateName(), "Deactivated");
    ribbon->SetRibbon("HOT", "Red");
    EXPECT_EQ(ribbon->StateManager->CurrentStateName(), "Red");
    EXPECT_EQ(ribbon->RibbonText->Text(), "HOT");
    EXPECT_TRUE(log.Contains("*** Red"));
}

TEST_F(BadgesTest, TheEraBadgeTakesItsDecadesColour) {
    auto* root = Engine::SceneObject::Create("EraBadge");
    auto* era = root->AddComponent<EraBadgeBehaviour>();
    era->Text = Engine::Ref<Engine::TextComponent>(root->AddComponent<Engine::TextComponent>());
    auto* imageObject = Engine::SceneObject::Create("Image");
    era->Image = Engine::Ref<Engine::Image>(imageObject->AddComponent<Engine::Image>());

    // The text keeps the full year while the colour follows the decade, so 1959 is tinted as the
    // 1950s. The EraId overload below takes the decade itself.
    era->SetBadge(Game::Model::Identifiers::EraYearId("1959"));
    EXPECT_EQ(era->Text->Text(), "1959");
    EXPECT_EQ(era->Image->Color(), Game::Presentation::Colors::Era1950);
    era->SetBadge(Game::Model::Identifiers::EraId("1960"));
    EXPECT_EQ(era->Image->Color(), Game::Presentation::Colors::Era1960);
    // No colour exists for 2031. The text still changes, but the image keeps the tint from the
    // call before.
    era->SetVisual(2031);
    EXPECT_EQ(era->Text->Text(), "2031");
    EXPECT_EQ(era->Image->Color(), Game::Presentation::Colors::Era1960) << "the previous tint stays";
    // The full list of warnings is compared, so the two known decades must not have logged one.
    EXPECT_EQ(log.Conditions(Engine::LogType::Warning), std::vector<std::string>{"The color was not found!"});
}

} // namespace
} // namespace ScriptsTests
