/*
 * Checks how components on scene objects keep a text translated, from the facade over the two
 * kinds of text component up to behaviours that are enabled, copied or destroyed.
 * LocalizationBehaviour takes a key, asks the provider's active service for the text and writes it
 * through a TextMediator, with prefix, suffix and font where set. It translates when bound through
 * Handle, again in Start, and from then on at each language change while enabled. Tests therefore
 * call Activate before binding, and RunFrame where Start, Update or a destruction has to take
 * place.
 */
#include "Quarrowe.Common.Localization/LocalizationBehaviour.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/Instantiate.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/BasicText.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Localization/Localization.h"
#include "Quarrowe.Common.Localization/LocalizationProvider.h"
#include "Quarrowe.Common.Localization/LocalizationResources.h"
#include "Quarrowe.Common.Localization/TextMediator.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace LocalizationTests {
namespace {

using Engine::BasicText;
using Engine::SceneObject;
using Engine::TextComponent;
using Quarrowe::Common::Localization::AutoLocalizatorBehaviour;
using Quarrowe::Common::Localization::Localization;
using Quarrowe::Common::Localization::LocalizationBehaviour;
using Quarrowe::Common::Localization::LocalizationProvider;
using Quarrowe::Common::Localization::LocalizationResources;
using Quarrowe::Common::Localization::TextMediator;

constexpr const char* German = "Die Spieldaten haben sich geändert. Bitte starte das Spiel neu, um sie zu laden.";
constexpr const char* English = "The game data has changed. Please restart the game to load the new data.";

// The shipped "en" and "de" files on a German device, with the file-based service active.
class LocalizationBehaviourTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LocalizationResources::RegisterFolder(CORVALE_LOCALIZATION_DATA);
        // Set before a service is built: Localization picks its locale from the device language
        // when constructed, which makes "de" the starting locale here.
        Engine::Application::SetSystemLanguage(Engine::SystemLanguage::German);
    }
    void TearDown() override {
        // Destruction is requested first and a frame run to carry it out, so the behaviours are
        // gone before the service whose language changes they follow. The device language goes
        // back to English for tests that set none.
        for (SceneObject* object : objects) Engine::Object::Destroy(object);
        RunFrame();
        localization.reset();
        LocalizationProvider::ResetForTests();
        Engine::Application::SetSystemLanguage(Engine::SystemLanguage::English);
        EngineTest::TearDown();
    }

    // The second argument makes the new service the provider's active instance, which is where the
    // behaviours find it. Tests call this themselves, so that one can run with no service at all.
    void Activate() { localization = std::make_unique<Localization>(nullptr, true); }

    // Makes a label on an object of its own and records that object for TearDown. The reference
    // lives as long as the object.
    TextComponent& NewText(const std::string& name = "Label") {
        SceneObject* object = SceneObject::Create(name);
        objects.push_back(object);
        return *object->AddComponent<TextComponent>();
    }

    std::unique_ptr<Localization> localization;
    std::vector<SceneObject*> objects;
    TestSupport::LogCapture log;
};

TEST_F(LocalizationBehaviourTest, TheTextFacadeReadsTheBasicTextAndWritesBoth) {
    SceneObject* both = SceneObject::Create("Both");
    objects.push_back(both);
    BasicText* basic = both->AddComponent<BasicText>();
    TextComponent* rich = both->AddComponent<TextComponent>();
    basic->SetText("basic");
    rich->SetText("rich");

    TextMediator text(*both);
    EXPECT_EQ(text.TextComponent(), basic);
    EXPECT_EQ(text.Text(), "basic");
    text.SetText("both");
    EXPECT_EQ(basic->Text(), "both");
    EXPECT_EQ(rich->Text(), "both");

    // Sizes: the basic text keeps whole numbers, the rich one the value as given.
    text.SetFontSize(17.9F);
    text.SetResizeTextMinSize(8.5F);
    text.SetResizeTextMaxSize(-3.7F);
    text.SetResizeTextForBestFit(true);
    // Whole numbers come from dropping the fraction, not from rounding: 17.9 becomes 17, and -3.7
    // becomes -3 instead of -4.
    EXPECT_EQ(basic->FontSize(), 17);
    EXPECT_EQ(basic->ResizeTextMinSize(), 8);
    EXPECT_EQ(basic->ResizeTextMaxSize(), -3);
    EXPECT_TRUE(basic->ResizeTextForBestFit());
    EXPECT_EQ(rich->FontSize(), 17.9F);
    EXPECT_EQ(rich->FontSizeMin(), 8.5F);
    EXPECT_EQ(rich->FontSizeMax(), -3.7F);
    EXPECT_TRUE(rich->AutoSizeTextContainer());
    // The facade reads back the basic text's 17, not the 17.9 that was passed in and that the rich
    // text kept.
    EXPECT_EQ(text.FontSize(), 17.0F);

    // Only the rich text: reads come from it.
    TextMediator richOnly(rich);
    EXPECT_EQ(richOnly.FontSize(), 17.9F);
    // Equality goes by the components behind the facade: two separately made facades over the same
    // rich text are equal, while one that also holds a basic text differs.
    EXPECT_EQ(richOnly, TextMediator::FromGraphic(rich));
    EXPECT_FALSE(richOnly == text);

    // Neither: none of everything, and writes go nowhere.
    const TextMediator none;
    EXPECT_TRUE(none.IsMissing());
    EXPECT_EQ(none.Text(), "");
    EXPECT_EQ(none.Font(), nullptr);
    EXPECT_EQ(none.FontSize(), 0.0F);
    EXPECT_FALSE(none.ResizeTextForBestFit());
    EXPECT_EQ(none.SceneObject(), nullptr);
    EXPECT_EQ(none, TextMediator(static_cast<BasicText*>(nullptr), nullptr));
}

TEST_F(LocalizationBehaviourTest, PrefixAndSuffixFollowTheLanguageOnlyWhileEnabled) {
    Activate();
    TextComponent& text = NewText();
    LocalizationBehaviour* behaviour = LocalizationBehaviour::Handle(&text, "SYS008");
    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(text.Text(), German);
    // Each call returns the behaviour for chaining and rewrites the text at once, before Start has
    // run.
    behaviour->AddPrefix("> ").AddSuffix(" <");
    EXPECT_EQ(text.Text(), std::string("> ") + German + " <");
    RunFrame(); // Start: translates again and follows the language from now on

    ASSERT_TRUE(localization->SetSelectedLocale("en"));
    EXPECT_EQ(text.Text(), std::string("> ") + English + " <");

    behaviour->SetEnabled(false);
    ASSERT_TRUE(localization->SetSelectedLocale("de"));
    // The switch to German passed the disabled behaviour by, so the English text stands although
    // the service already answers in German.
    EXPECT_EQ(text.Text(), std::string("> ") + English + " <");
    // Enabling again translates at once, with its prefix and suffix, and it still follows changes.
    behaviour->SetEnabled(true);
    EXPECT_EQ(text.Text(), std::string("> ") + German + " <");
    ASSERT_TRUE(localization->SetSelectedLocale("en"));
    EXPECT_EQ(text.Text(), std::string("> ") + English + " <");
}

// Runs its action in its Update: what a popup opened from a tap or a key does, after that frame's
// Start step and before the frame is drawn.
class RunsInUpdate : public Engine::Cloneable<RunsInUpdate> {
public:
    std::function<void()> action;

protected:
    void Update() override {
        // The action is taken out of the member before it is called, so it runs in one Update and
        // the following frames find nothing to do.
        if (action) std::exchange(action, nullptr)();
    }
};

// A bound text that comes on screen in the middle of a frame reads in words on that frame, not
// only from the next frame's Start.
TEST_F(LocalizationBehaviourTest, ATextShownInAnUpdateReadsInWordsOnThatFrame) {
    Activate();
    struct Case {
        const char* name;
        // Made before the frame; returns what the Update does and the text to look at after it.
        std::function<std::pair<std::function<void()>, std::function<TextComponent*()>>()> arrange;
    };
    const auto keyed = [](SceneObject& object) {
        object.AddComponent<TextComponent>();
        object.AddComponent<AutoLocalizatorBehaviour>()->TranslationId = "SYS008";
    };
    const Case cases[] = {
        {"a copy of a template",
         [&] {
             SceneObject* prototype = SceneObject::CreatePrototype("Title");
             keyed(*prototype);
             // The copy does not exist until the Update runs, so both functions share this slot:
             // the first fills it, the second reads it once the frame is over. Ownership is shared
             // because arrange has returned by then.
             auto copy = std::make_shared<SceneObject*>(nullptr);
             return std::pair<std::function<void()>, std::function<TextComponent*()>>(
                 [this, prototype, copy] { objects.push_back(*copy = Engine::Instantiate(prototype)); },
                 [copy] { return *copy != nullptr ? (*copy)->GetComponent<TextComponent>() : nullptr; });
         }},
        {"an object never active before, made active",
         [&] {
             SceneObject* object = SceneObject::Create("Hidden");
             objects.push_back(object);
             // Deactivated before the components are added, so neither of them has been on an
             // active object when the Update activates it.
             object->SetActive(false);
             keyed(*object);
             return std::pair<std::function<void()>, std::function<TextComponent*()>>(
                 [object] { object->SetActive(true); }, [object] { return object->GetComponent<TextComponent>(); });
         }},
        {"a behaviour switched on before it ever started",
         [&] {
             SceneObject* object = SceneObject::Create("Off");
             objects.push_back(object);
             keyed(*object);
             auto* behaviour = object->GetComponent<AutoLocalizatorBehaviour>();
             // Switched off before any frame, so Start has not run when the Update switches it on
             // again.
             behaviour->SetEnabled(false);
             return std::pair<std::function<void()>, std::function<TextComponent*()>>(
                 [behaviour] { behaviour->SetEnabled(true); }, [object] { return object->GetComponent<TextComponent>(); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto [action, shown] = c.arrange();
        SceneObject* opener = SceneObject::Create("Opener");
        objects.push_back(opener);
        opener->AddComponent<RunsInUpdate>()->action = action;
        RunFrame(); // the opener starts, and its Update shows the text
        TextComponent* text = shown();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->Text(), German);
        RunFrame(); // the text's own Start changes nothing
        EXPECT_EQ(text->Text(), German);
    }
    // An exception thrown in Start ends up in the log instead of reaching the test, so it has to
    // be looked for.
    EXPECT_TRUE(log.Conditions(Engine::LogType::Exception).empty());
}

TEST_F(LocalizationBehaviourTest, ADestroyedBehaviourNoLongerFollowsTheLanguage) {
    Activate();
    TextComponent& kept = NewText("Kept");
    TextComponent& gone = NewText("Gone");
    LocalizationBehaviour::Handle(&kept, "SYS008");
    LocalizationBehaviour* behaviour = LocalizationBehaviour::Handle(&gone, "SYS008");
    RunFrame();
    // Destroys the behaviour alone; its object and text stay, which lets the text be read
    // afterwards. The frame after it completes the removal before the language changes.
    Engine::Object::Destroy(behaviour);
    RunFrame();
    ASSERT_TRUE(localization->SetSelectedLocale("en"));
    EXPECT_EQ(kept.Text(), English);
    EXPECT_EQ(gone.Text(), German);
    EXPECT_TRUE(log.Conditions(Engine::LogType::Exception).empty());
}

TEST_F(LocalizationBehaviourTest, HandleReusesTheBehaviourAndAnEmptyKeyEmptiesTheText) {
    Activate();
    TextComponent& text = NewText();
    // Handle looks for a LocalizationBehaviour and is satisfied with this
    // AutoLocalizatorBehaviour, so no second component competes for the text.
    auto* existing = text.SceneObject()->AddComponent<AutoLocalizatorBehaviour>();
    const System::FormatValues code{std::string("E42")};
    EXPECT_EQ(LocalizationBehaviour::Handle(&text, "GUI501", code), existing);
    EXPECT_EQ(text.Text(), "Fehler E42");
    EXPECT_EQ(text.SceneObject()->GetComponents<LocalizationBehaviour>().size(), 1u);

    EXPECT_EQ(LocalizationBehaviour::Handle(&text, ""), existing);
    EXPECT_EQ(existing->TranslationId, "");
    EXPECT_EQ(text.Text(), "");
    // With no key a language change leaves the text alone.
    ASSERT_TRUE(localization->SetSelectedLocale("en"));
    RunFrame();
    EXPECT_EQ(text.Text(), "");

    // A facade without components gives a null result and one logged error, not an exception.
    EXPECT_EQ(LocalizationBehaviour::Handle(TextMediator(), "SYS008"), nullptr);
    EXPECT_EQ(log.Conditions(Engine::LogType::Error),
              std::vector<std::string>{std::string(LocalizationBehaviour::NullTextMessage)});
}

TEST_F(LocalizationBehaviourTest, OverrideFontTakesTheLanguagesFontOrTheTextsOwn) {
    // The last part of this resource path is the locale code; registering a font for "de" and none
    // for "en" gives one language with a font and one without.
    auto* germanFont = Engine::Resources::Create<Engine::Font>("Fonts/Languages/de", "GermanFont");
    auto* ownFont = Engine::Resources::Create<Engine::Font>("Tests/OwnFont", "OwnFont");
    Activate();
    TextComponent& text = NewText();
    text.SetFont(ownFont);
    // Added after SetFont, so that ownFont is the one to be remembered.
    auto* behaviour = text.SceneObject()->AddComponent<LocalizationBehaviour>();
    behaviour->TranslationId = "SYS008";
    behaviour->OverrideFont = true;
    RunFrame();
    EXPECT_EQ(text.Text(), German);
    EXPECT_EQ(text.Font(), germanFont);

    // English has no font of its own: the text gets back the font it had when it was bound.
    ASSERT_TRUE(localization->SetSelectedLocale("en"));
    EXPECT_EQ(text.Text(), English);
    EXPECT_EQ(text.Font(), ownFont);
}

TEST_F(LocalizationBehaviourTest, TranslatingNeedsATextAndAService) {
    SceneObject* bare = SceneObject::Create("Bare");
    objects.push_back(bare);
    auto* behaviour = bare->AddComponent<LocalizationBehaviour>();
    behaviour->TranslationId = "SYS008";
    try {
        behaviour->GetTranslation();
        FAIL() << "no text component";
    } catch (const System::NullReferenceException& e) {
        EXPECT_EQ(std::string(e.Message()), LocalizationBehaviour::MissingTextMessage);
    }
    // Without a service, Start fails with the provider's error, logged by the engine.
    TextComponent& text = NewText();
    // This test did not call Activate, so Start finds no instance and the text keeps its empty
    // content. RunFrame itself returns normally.
    text.SceneObject()->AddComponent<LocalizationBehaviour>()->TranslationId = "SYS008";
    RunFrame();
    EXPECT_TRUE(log.Contains("No Localization Instance was ever created."));
    EXPECT_EQ(text.Text(), "");
}

TEST_F(LocalizationBehaviourTest, ACopyTranslatesItsOwnText) {
    Activate();
    TextComponent& text = NewText("Original");
    LocalizationBehaviour::Handle(&text, "SYS008");
    RunFrame();
    // Instantiated after the original has started and bound its text, so the copy could have taken
    // over a reference to the wrong component; the last check compares the copy's bound component
    // with the copy's own.
    SceneObject* copy = Engine::Instantiate(text.SceneObject());
    objects.push_back(copy);
    RunFrame();
    ASSERT_TRUE(localization->SetSelectedLocale("en"));
    EXPECT_EQ(copy->GetComponent<TextComponent>()->Text(), English);
    EXPECT_EQ(copy->GetComponent<LocalizationBehaviour>()->TextComponent().TextComponent(),
              copy->GetComponent<TextComponent>());
}

} // namespace
} // namespace LocalizationTests
