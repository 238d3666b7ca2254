/*
 * Tests three widgets that put a line of text on screen: a floating notification driven by height
 * and alpha curves, an info line, and a preloader text that waits for its translation. Each test
 * builds its scene object inactive, adds and wires the components, then activates it, so that a
 * widget first runs with its references in place. After that Tick or Advance moves the clock and
 * runs frames, and the assertions read text, alpha, position and the active flag. Floating texts
 * are driven directly or through the static provider, which they register with when they are
 * created.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Engine/AnimationCurve.h"
#include "Engine/Input/Input.h"
#include "Engine/SceneObject.h"
#include "Engine/Screen.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Localization/ILocalization.h"
#include "Quarrowe.Common.Localization/LocalizationProvider.h"
#include "Quarrowe.Common.Popups/FloatingNotificationTextProvider.h"
#include "Scripts/CV2Application/AppConfig.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/FloatingNotificationTextBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameInfoBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/PreloaderSliderLocalization.h"
#include "TestSupport/LogCapture.h"
#include "WidgetsFixture.h"

namespace {

using namespace Game::Presentation::SharedWidgets;
using Quarrowe::Common::Localization::ILocalization;
using Quarrowe::Common::Localization::LocalizationProvider;

// Translates the keys it was given; any other key is its own text.
class KeyLocalization final : public ILocalization {
public:
    bool IsInitialized() const override { return true; }
    System::Task<void> Initialize() override { return System::Task<>::CompletedTask(); }
    const std::vector<std::string>& AvailableLocales() const override { return locales; }
    std::optional<std::string> SelectedLocale() const override { return "en"; }
    bool SetSelectedLocale(const std::string&) override { return true; }
    // Handlers are dropped, so adding a text raises no event and a widget can notice it only by
    // asking again.
    void RegisterLanguageChangedEvent(const LanguageChanged&) override {}
    void UnregisterLanguageChangedEvent(const LanguageChanged&) override {}
    std::string GetCurrentLanguageFilePath() const override { return {}; }
    std::string GetFallbackLanguageFilePath() const override { return {}; }
    Engine::Font* GetCurrentLanguageDefaultFont() const override { return nullptr; }
    std::optional<std::string> InverseTranslate(std::string_view) const override { return std::nullopt; }
    std::string Translate(std::string_view key) const override { return Translate(key, nullptr); }
    // Handing back the key is how this double says that a translation is absent. The preloader
    // test depends on it: until GUI120 is put into texts, the key itself is the answer.
    std::string Translate(std::string_view key, const System::FormatValues*) const override {
        auto found = texts.find(std::string(key));
        return found != texts.end() ? found->second : std::string(key);
    }
    std::string SmartTranslate(std::string_view key, const System::FormatValues* args) const override {
        return Translate(key, args);
    }
    // Writes to the same map the tests fill directly, so an override replaces an earlier text of
    // that key.
    void OverrideKey(const std::string& key, const std::string& value) override { texts[key] = value; }
    void OverrideFallbackKey(const std::string&, const std::string&) override {}
    bool ShowTranslationCodes() const override { return false; }
    void SetShowTranslationCodes(bool) override {}
    void Dispose() override {}

    std::vector<std::string> locales{"en"};
    std::map<std::string, std::string> texts;
};

class StatusTextsTest : public WidgetsTesting::WidgetsFixture {
protected:
    void TearDown() override {
        // The provider is given the address of a member of this fixture, so the registration must
        // go before the fixture is destroyed. This runs after each test, also after those that
        // never made the double active.
        LocalizationProvider::ForgetInstance(&localization);
        WidgetsFixture::TearDown();
    }
    // A floating text whose curves rise linearly to the full height and fade by the given end alpha.
    FloatingNotificationTextBehaviour* MakeFloatingText(float endAlpha = 0.0F) {
        auto* rect = Engine::UIRect::Create("FloatingText");
        auto* object = rect->SceneObject();
        // Inactive until the rect, group, text and curves are set, so that the component does not
        // start with empty references.
        object->SetActive(false);
        auto* floating = object->AddComponent<FloatingNotificationTextBehaviour>();
        floating->_uiRect = Engine::Ref(rect);
        floating->_canvasGroup = Engine::Ref(object->AddComponent<Engine::CanvasGroup>());
        floating->_text = Engine::Ref(object->AddComponent<Engine::TextComponent>());
        floating->_heightAnimation = Engine::AnimationCurve::Linear(0.0F, 0.0F, 1.0F, 1.0F);
        // Starts at 1 and reaches endAlpha at t=1. With the default end of 0, half of the duration
        // gives an alpha of 0.5, the value several tests expect.
        floating->_alphaAnimation = Engine::AnimationCurve::Linear(0.0F, 1.0F, 1.0F, endAlpha);
        // Activation registers the text and also hides it again, so callers receive an inactive
        // object that waits for its first ShowText.
        object->SetActive(true);
        return floating;
    }
    // Game time moves at most a third of a second a frame: long spans go in quarter seconds.
    void Advance(double seconds) {
        // The last step takes what is left: 0.6 runs as frames of 0.25, 0.25 and 0.1. Quarters are
        // exact in binary, so 1.0 is exactly four frames without a tiny extra one.
        for (; seconds > 0.0; seconds -= 0.25) Tick(seconds < 0.25 ? seconds : 0.25);
    }
    KeyLocalization localization;
};

// --- Floating notification text -------------------------------------------------------------------

TEST_F(StatusTextsTest, TheFloatingTextRegistersHiddenThenRisesAndFadesOverItsDuration) {
    auto* floating = MakeFloatingText();
    EXPECT_FALSE(floating->SceneObject()->ActiveSelf()) << "hidden once created";
    EXPECT_FLOAT_EQ(floating->_canvasGroup->Alpha(), 0.0F);

    // Goes through the provider and not through the object, which shows that creating the text was
    // enough to register it.
    Quarrowe::Common::Popups::FloatingNotificationTextProvider::ShowText("Not enough gems", 2.0F);
    ASSERT_TRUE(floating->SceneObject()->ActiveSelf());
    EXPECT_EQ(floating->_text->Text(), "Not enough gems");
    Advance(1.0);
    const float centreX = static_cast<float>(Engine::Screen::Width()) / 2.0F;
    const float centreY = static_cast<float>(Engine::Screen::Height()) / 2.0F;
    // Half of the duration gives half of the linear rise. The full rise is 150 at a screen height
    // of 1080 and scales with the height, so half of it is 75 at 1080 and 37.5 at 540.
    const float halfRise = 0.5F * 150.0F * static_cast<float>(Engine::Screen::Height()) / 1080.0F;
    EXPECT_NEAR(floating->_uiRect->Position().x, centreX, 1e-3F);
    EXPECT_NEAR(floating->_uiRect->Position().y, centreY + halfRise, 1e-2F);
    EXPECT_NEAR(floating->_canvasGroup->Alpha(), 0.5F, 1e-4F);
    Advance(1.0);
    EXPECT_NEAR(floating->_canvasGroup->Alpha(), 0.0F, 1e-6F);
    // One more frame takes the time beyond the two seconds before the active flag is checked; at
    // exactly two seconds only the alpha is tested.
    Tick(0.1);
    EXPECT_FALSE(floating->SceneObject()->ActiveSelf()) << "faded out and past its time";
}

TEST_F(StatusTextsTest, ANewFloatingTextReplacesTheShownOneAndRestartsItsTime) {
    auto* floating = MakeFloatingText();
    floating->ShowText("first", 1.0F);
    Advance(0.75);
    floating->ShowText("second", 1.0F);
    EXPECT_EQ(floating->_text->Text(), "second");
    // Had the clock run on from the first text it would stand at 1.25 s, past the one-second
    // duration, and the alpha would be 0. Counted from the second text it is 0.5 s, hence the 0.5
    // below.
    Advance(0.5);
    EXPECT_NEAR(floating->_canvasGroup->Alpha(), 0.5F, 1e-4F) << "timed from the second text";
    EXPECT_TRUE(floating->SceneObject()->ActiveSelf());
}

TEST_F(StatusTextsTest, AnAlphaCurveThatDoesNotEndAtZeroKeepsTheTextVisibleAfterItsTime) {
    auto* floating = MakeFloatingText(0.4F);
    floating->ShowText("stays", 0.5F);
    // Game time is capped at a third of a second a frame, so the five frames give about 1.67 s and
    // not 2.5, still well past the duration of 0.5 s.
    for (int i = 0; i < 5; ++i) Tick(0.5);
    EXPECT_TRUE(floating->SceneObject()->ActiveSelf());
    EXPECT_NEAR(floating->_canvasGroup->Alpha(), 0.4F, 1e-4F);

    auto* fading = MakeFloatingText();
    fading->ShowText("hidden early", 10.0F);
    Tick(0.1);
    // Only 0.1 s of the ten have passed and the curve still gives about 0.99, so the text can
    // vanish within the next two frames only because HideText ended its time.
    fading->HideText();
    Tick(0.1);
    Tick(0.1);
    EXPECT_FALSE(fading->SceneObject()->ActiveSelf()) << "hidden: its time is over and t=1 gives alpha 0";
}

TEST_F(StatusTextsTest, AFloatingTextAtThePointerStaysOnScreenAndNoneRegisteredLogsTheError) {
    auto* floating = MakeFloatingText();
    floating->_uiRect->SetSizeDelta(Engine::Vector2{200.0F, 50.0F});
    // Far enough to the left that a text 200 wide placed there would lie wholly off screen, so a
    // position of 0 or more shows that it was moved.
    Engine::Input::SetMousePosition(Engine::Vector2{-500.0F, 40.0F});
    floating->ShowTextHere("here", 1.0F);
    Tick(0.01F);
    EXPECT_GE(floating->_uiRect->Position().x, 0.0F) << "moved back inside the screen";

    Engine::Object::Destroy(floating->SceneObject());
    // The frame lets the destruction be carried out, so that the provider has no text left when it
    // is called.
    Tick(0.1);
    TestSupport::LogCapture log;
    Quarrowe::Common::Popups::FloatingNotificationTextProvider::ShowText("nobody", 1.0F);
    EXPECT_TRUE(log.Contains("There is no FloatingNotificationText assigned"));
}

// --- Game info line -------------------------------------------------------------------------------

TEST_F(StatusTextsTest, TheInfoLineBeforeLoginShowsOnlyTheVersion) {
    auto* object = Engine::SceneObject::Create("GameInfo");
    object->SetActive(false);
    auto* label = object->AddComponent<Engine::TextComponent>();
    auto* info = object->AddComponent<GameInfoBehaviour>();
    object->SetActive(true);
    Tick(0.1);
    // Nobody has logged in, so nothing stands before the separator and the line begins with its
    // comma.
    EXPECT_EQ(label->Text(), ", v:" + presentation->AppConfig().ClientVersion());
    EXPECT_EQ(info->InfoText().find("PID: "), std::string::npos);
}

// --- Preloader text -------------------------------------------------------------------------------

TEST_F(StatusTextsTest, ThePreloaderTextPollsUntilTheKeyHasATranslation) {
    LocalizationProvider::SetActiveInstance(&localization);
    auto* object = Engine::SceneObject::Create("Preloader");
    object->SetActive(false);
    auto* text = object->AddComponent<Engine::TextComponent>();
    // A text that is not empty beforehand makes the emptying visible; a fresh label could pass the
    // check without being touched.
    text->SetText("stale");
    auto* preloader = object->AddComponent<PreloaderSliderLocalization>();
    preloader->_loadingText = Engine::Ref(text);
    object->SetActive(true);
    Tick(0.05);
    EXPECT_EQ(text->Text(), "") << "emptied at once";
    // Half a second without a translation must leave the label empty and not show the raw key that
    // Translate returns.
    for (int i = 0; i < 5; ++i) Tick(0.1);
    EXPECT_EQ(text->Text(), "");
    localization.texts["GUI120"] = "Loading...";
    // The key gained its text between polls and no event announces it, so time has to pass for the
    // widget to ask again.
    Advance(0.5);
    EXPECT_EQ(text->Text(), "Loading...");

    auto* custom = Engine::SceneObject::Create("Custom");
    custom->SetActive(false);
    auto* customText = custom->AddComponent<Engine::TextComponent>();
    auto* shown = custom->AddComponent<PreloaderSliderLocalization>();
    shown->_loadingText = Engine::Ref(customText);
    // The double has no entry for this string, so its appearance after a single short frame means
    // that it did not wait for a translation as GUI120 did.
    shown->_localizedString = "Please wait";
    custom->SetActive(true);
    Tick(0.05);
    EXPECT_EQ(customText->Text(), "Please wait") << "a text set on the template is shown untranslated";
}

} // namespace
