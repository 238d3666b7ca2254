/*
 * Drives the settings popup through its buttons and checks what reaches the settings manager, the
 * localization, the backend link and the engine. The fixture builds a real client session, a real
 * popup manager and a popup hierarchy assembled in code, and replaces the localization, the
 * notifications and the manager for follow-up popups with recording fakes. A test prepares its
 * state first, opens the popup, clicks kit buttons, then reads the stored settings, the recorded
 * popups or the opened addresses. State set after opening reaches the popup only through a click,
 * a direct call or a raised event.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Application.h"
#include "Engine/QualitySettings.h"
#include "Engine/Resources.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Backend/BackendTestFixture.h"
#include "Quarrowe.Common.Localization/ILocalization.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.Popups/PopupsParent.h"
#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Quarrowe.Common.Utils/SceneObjectPool.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "Scripts/Game/Other/AutomaticGameReloaderManager.h"
#include "Scripts/Game/Presentation/Managers/ClientStorageSession.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"
#include "Scripts/Game/Presentation/Popups/AccountDeletionPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/NuvoIdPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popup/GamePopupModules.h"
#include "Scripts/Game/Presentation/UI/Popups/LiveOpsPopupsFixture.h"
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/OpenUrlButtonBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/SettingsPopupBehaviour.h"
#include "TestSupport/LogCapture.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;
using Quarrowe::Common::UxLibrary::UXLibButton;
using Quarrowe::Common::UxLibrary::UXLibRadioButton;
using Quarrowe::Common::UxLibrary::UXLibTabButton;
using Quarrowe::Common::UxLibrary::UXLibToggleButton;
using Quarrowe::Common::UxLibrary::UXLibUIState;
using Quarrowe::Common::UxLibrary::UXLibUIStateManager;
using Strings = std::vector<std::string>;

// "[key]" for every key; the locales, the selection and the language-changed listeners as a
// string-table service keeps them.
class FakeLocalization final : public Quarrowe::Common::Localization::ILocalization {
public:
    // "en" and "de" have a language row in the popup, "xx" does not, so the list of three yields
    // two offered languages.
    std::vector<std::string> locales{"en", "de", "xx"};
    std::optional<std::string> selected = std::string("de");
    // Holds one entry per registration and does not drop duplicates, so its size shows whether
    // each registration was undone.
    std::vector<LanguageChanged> listeners;

    // Iterates over a copy because a listener may register or unregister while it is being called,
    // which would invalidate iterators into the live list. A listener removed during a round is
    // therefore still called in that round.
    void Raise() {
        const auto snapshot = listeners;
        for (const auto& call : snapshot) call();
    }
    bool IsInitialized() const override { return true; }
    System::Task<void> Initialize() override { co_return; }
    const std::vector<std::string>& AvailableLocales() const override { return locales; }
    std::optional<std::string> SelectedLocale() const override { return selected; }
    // Stores the code before raising, so a listener that asks for the selected locale gets the new
    // one. Any code is accepted, even one absent from locales, and selecting the current code
    // again raises as well.
    bool SetSelectedLocale(const std::string& code) override {
        selected = code;
        Raise();
        return true;
    }
    void RegisterLanguageChangedEvent(const LanguageChanged& call) override { listeners.push_back(call); }
    // Removes one registration per call, the newest equal one, and ignores an unknown listener.
    // The search runs backwards, and next(found).base() turns the reverse iterator into a forward
    // one on the same element: with {A, B, A}, removing A erases index 2 and leaves {A, B}.
    void UnregisterLanguageChangedEvent(const LanguageChanged& call) override {
        const auto found = std::find(listeners.rbegin(), listeners.rend(), call);
        if (found != listeners.rend()) listeners.erase(std::next(found).base());
    }
    std::string GetCurrentLanguageFilePath() const override { return {}; }
    std::string GetFallbackLanguageFilePath() const override { return {}; }
    Engine::Font* GetCurrentLanguageDefaultFont() const override { return nullptr; }
    std::optional<std::string> InverseTranslate(std::string_view) const override { return std::nullopt; }
    // Returns the key itself in brackets, so a test can assert which key was used without
    // depending on the selected language.
    std::string Translate(std::string_view key) const override { return "[" + std::string(key) + "]"; }
    // The format values are ignored, so an expected text holds the bare key even where arguments
    // were passed.
    std::string Translate(std::string_view key, const System::FormatValues*) const override { return Translate(key); }
    std::string SmartTranslate(std::string_view key, const System::FormatValues*) const override { return Translate(key); }
    void OverrideKey(const std::string&, const std::string&) override {}
    void OverrideFallbackKey(const std::string&, const std::string&) override {}
    bool ShowTranslationCodes() const override { return false; }
    void SetShowTranslationCodes(bool) override {}
    void Dispose() override {}
};

// Creates a plain scene object parented to root; Rect below does the same for objects that need a
// UIRect.
Engine::SceneObject* Child(Engine::SceneObject& root, const std::string& name) {
    return Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(root.Transform()));
}
Engine::UIRect* Rect(Engine::SceneObject& root, const std::string& name) {
    return Engine::UIRect::Create(name, Engine::Ref<Engine::Transform>(root.Transform()));
}
// A kit component with its engine button, a label and the two look holders toggles, radio and tab
// buttons need.
template <class T>
T* Kit(Engine::SceneObject& root, const std::string& name) {
    Engine::SceneObject* object = Rect(root, name)->SceneObject();
    auto* button = object->AddComponent<Engine::Button>();
    // The object stays inactive while the kit component is added and its references are filled in,
    // so code that runs on activation finds the button, the label and the looks in place.
    object->SetActive(false);
    auto* kit = object->AddComponent<T>();
    kit->Button = button;
    kit->Text = Child(*object, name + "Label")->AddComponent<Engine::TextComponent>();
    // Each look has a name and a rect; the last slot, a text, stays empty here and is filled in
    // only for the poster title in Build.
    for (const char* look : {"On", "Off"}) kit->SubComponents.push_back({look, Engine::Ref(Rect(*object, look)), {}, {}});
    object->SetActive(true);
    return kit;
}
// Creates a state manager that knows the given names in the given order. The states carry no rects
// and no modules, so switching one changes CurrentStateName but shows or hides nothing.
UXLibUIStateManager* States(Engine::SceneObject& root, const Strings& names) {
    auto* manager = Child(root, "States")->AddComponent<UXLibUIStateManager>();
    for (const auto& name : names) {
        manager->States.push_back(std::make_shared<UXLibUIState>(
            name, std::vector<Engine::Ref<Engine::UIRect>>{},
            std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibUIStateModule>>{}));
    }
    return manager;
}

// Owns what the popup talks to and wires it in SetUp. The popup under test goes through the real
// PopupManager singleton, while popups that its buttons open go to the recorder in opened and are
// never built.
class SettingsPopupTest : public BackendTests::BackendTest {
protected:
    // Serves both as the folder in the popup settings and as the prefix of the registered template
    // path; the two must agree for the manager to find the template.
    static constexpr const char* Folder = "SettingsPopupTests/Popups";

    void SetUp() override {
        BackendTest::SetUp();
        // The popup manager is a singleton that outlives a single test, so it is reset before
        // wiring as well as in TearDown.
        Quarrowe::Common::Popups::PopupManager::ResetInstance();
        session = std::make_unique<Game::Presentation::Testing::ClientStorageSession>();
        presentation = &session->app->GetContext<Game::Presentation::PresentationContext>();
        presentation->SetLocalization(localization);
        Game::Presentation::SettingsManager::Environment environment;
        // The model is copied into a local so that the lambda captures the pointer itself and not
        // the fixture.
        auto* model = session->model;
        environment.ClientStorage = [model] { return model; };
        environment.Events = session->context->EventAggregator();
        // This lambda and the next two read the fixture's fields at call time, so a test may
        // change the selected locale or assign backend after SetUp and the settings manager sees
        // it.
        environment.SelectedLocale = [this] { return localization->selected.value_or(""); };
        environment.SelectLocale = [this](const std::string& code) { localization->SetSelectedLocale(code); };
        environment.Backend = [this]() -> Quarrowe::Common::Backend::BackendFacade* { return backend; };
        settingsManager = std::make_unique<Game::Presentation::SettingsManager>(environment);
        auto& services = presentation->Services();
        services.EventAggregator = session->context->EventAggregator();
        services.Scheduler = session->app->Scheduler();
        services.Definitions = session->context->Definitions();
        // The services hold raw pointers to objects the fixture owns, so those must stay alive for
        // as long as a popup can use them.
        services.Settings = settingsManager.get();
        services.Notifications = &texts;
        services.NewPopups = &opened;
        services.ClientVersion = [] { return std::string("1.2.3"); };
        pool = std::make_unique<Quarrowe::Common::Utils::SceneObjectPool>(Engine::HideFlags::None);
        popupSettings = Engine::Resources::Create<Quarrowe::Common::Popups::PopupsSettings>("SettingsPopupTests/Settings");
        popupSettings->PopupsFolder = Folder;
        popupSettings->StackCapacity = 10;
        // Registers a builder in place of a prefab: when the manager asks for Folder +
        // "/settings", Build assembles the hierarchy on the root it is given.
        Engine::Resources::RegisterTemplate(std::string(Folder) + "/settings", [](Engine::SceneObject& root) { Build(root); });
        Quarrowe::Common::Popups::PopupManager::Instance().Inject(session->context->EventAggregator(), pool.get(),
                                                                  Game::Presentation::UI::Popup::GamePopupModules());
        auto* parent = Engine::SceneObject::Create("PopupsParent");
        // The parent is activated only after its settings are assigned, and after Inject above has
        // given the manager its events, pool and modules.
        parent->SetActive(false);
        parent->AddComponent<Quarrowe::Common::Popups::PopupsParent>()->SetSettings(
            Engine::Ref<Quarrowe::Common::Popups::PopupsSettings>(popupSettings));
        parent->SetActive(true);
        // Drops the traffic caused by the setup, so Sent and StoredKeys report only what the test
        // itself triggers.
        session->network.Sent.clear();
    }
    // Releases users before what they use: the popup manager holds a raw pointer to the pool, and
    // the settings manager holds the model and the event aggregator of the session. The base
    // fixture goes last because SetUp started it first.
    void TearDown() override {
        Quarrowe::Common::Popups::PopupManager::ResetInstance();
        pool.reset();
        settingsManager.reset();
        session.reset();
        BackendTest::TearDown();
    }

    // Assembles the popup the way a prefab would, with every serialized reference filled in. The
    // root is inactive until the last line, so nothing in the hierarchy becomes active in a
    // half-wired state.
    static void Build(Engine::SceneObject& root) {
        root.SetName("settings");
        root.SetActive(false);
        auto* popup = root.AddComponent<SettingsPopupBehaviour>();
        Engine::SceneObject* tabs = Child(root, "Tabs");
        // The three lists are parallel: entry i of the tabs, the buttons and the section holders
        // belong together. The order also has to match the enum's values, because SectionShown
        // uses the value as an index.
        for (const auto tab : {SettingsTabType::General, SettingsTabType::Advanced, SettingsTabType::Social}) {
            popup->_tabs.push_back(tab);
            popup->_tabButtons.emplace_back(Kit<UXLibTabButton>(*tabs, std::string(System::Enum::ToString(tab))));
            popup->_sectionHolders.emplace_back(Rect(root, std::string(System::Enum::ToString(tab)) + "Section"));
        }
        Engine::SceneObject& general = *popup->_sectionHolders[0]->SceneObject();
        // The tab's widgets are created under the section holder, so hiding the section hides them
        // along with it.
        auto* tab = Child(general, "GeneralTab")->AddComponent<GeneralSettingsTabBehaviour>();
        tab->_languageButton = Kit<UXLibButton>(general, "Language");
        tab->_musicButton = Kit<UXLibToggleButton>(general, "Music");
        tab->_soundsButton = Kit<UXLibToggleButton>(general, "Sounds");
        tab->_alertsButton = Kit<UXLibToggleButton>(general, "Alerts");
        tab->_languageSelectionDarkBg = Child(general, "DarkBg")->AddComponent<Engine::Button>();
        Engine::SceneObject* selectorObject = Child(general, "Selector");
        auto* selector = selectorObject->AddComponent<LanguageSelectorBehaviour>();
        selector->_languageItemsParent = Rect(*selectorObject, "Items")->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibVerticalLayout>();
        // The template is the row from which the selector makes its list; the rows that tests
        // click come from Items() and not from this object.
        selector->_languageSelectorItemTemplate = Kit<UXLibRadioButton>(*selectorObject, "ItemTemplate");
        tab->_languageSelectorBehaviour = selector;
        tab->_playerNameText = Child(general, "Name")->AddComponent<Engine::TextComponent>();
        tab->_playerEmailText = Child(general, "Email")->AddComponent<Engine::TextComponent>();
        tab->_nuvoIDButton = Kit<UXLibButton>(general, "Account");
        tab->_saveProgressButton = Kit<UXLibButton>(general, "SaveProgress");
        // The tests compare these names with CurrentStateName, so they must match the strings the
        // tab selects; the same holds for the other state managers built here.
        tab->_nuvoIdsStateManager = States(general, {"NotConnected", "Connected"});
        tab->_contactSupportButton = Kit<UXLibButton>(general, "Support");
        tab->_redeemGiftButton = Kit<UXLibButton>(general, "Redeem");
        tab->_deleteAccountButton = Kit<UXLibButton>(general, "Delete");
        tab->_gameVersionText = Child(general, "Version")->AddComponent<Engine::TextComponent>();
        tab->_playerIDText = Child(general, "PlayerId")->AddComponent<Engine::TextComponent>();
        tab->_languageSelectorStateManager = States(general, {"LanguageSelectorOpen", "LanguageSelectorClose"});
        popup->_generalSettingsTabBehaviour = tab;

        Engine::SceneObject& advanced = *popup->_sectionHolders[1]->SceneObject();
        auto* graphics = Child(advanced, "AdvancedTab")->AddComponent<GraphicsPreferencesSettingsTabBehaviour>();
        std::vector<GraphicsOptimisationRadioButton*> buttons;
        // The order follows the engine's quality levels: the tests expect level 1 on Medium, 2 on
        // High and 3 on Ultra.
        for (const char* name : {"Low", "Medium", "High", "Ultra"}) {
            auto* button = Kit<GraphicsOptimisationRadioButton>(advanced, name);
            button->_waringImageRT = Rect(*button->SceneObject(), "Warning");
            // One state for each combination of interactable and selected. Each button gets its
            // own manager, since the four buttons are in different states at the same time.
            button->_stateManager = States(*button->SceneObject(), {"ActiveDeselect", "ActiveSelect", "InactiveDeselect", "InactiveSelect"});
            buttons.push_back(button);
        }
        graphics->_lowModeButton = buttons[0];
        graphics->_mediumModeButton = buttons[1];
        graphics->_highModeButton = buttons[2];
        graphics->_ultraModeButton = buttons[3];
        graphics->_automaticGraphicsOptimisationButton = Kit<UXLibToggleButton>(advanced, "Automatic");
        graphics->_graphicsWarningHolder = Rect(advanced, "GraphicsWarning");
        graphics->_gemPurchaseConfirmationButton = Kit<UXLibToggleButton>(advanced, "Gems");
        graphics->_measurementUnitsSwitchButtons = Kit<UXLibToggleButton>(advanced, "Units");
        graphics->_termsOfServiceButton = Kit<UXLibButton>(advanced, "Terms");
        graphics->_privacySettingsButton = Kit<UXLibButton>(advanced, "Privacy");
        popup->_graphicsPreferencesSettingsTabBehaviour = graphics;

        Engine::SceneObject& socialSection = *popup->_sectionHolders[2]->SceneObject();
        auto* social = Child(socialSection, "SocialTab")->AddComponent<SocialSettingsTabBehaviour>();
        // One slot more than the posters the tests expect to be filled, so the hiding of an unused
        // slot can be checked on the third.
        for (int i = 0; i < 3; ++i) {
            Engine::SceneObject* slot = Child(socialSection, "Poster" + std::to_string(i));
            auto* poster = slot->AddComponent<SocialMediaPosterBehaviour>();
            auto* content = slot->AddComponent<UXLibBasicComponent>();
            content->Text = Child(*slot, "Description")->AddComponent<Engine::TextComponent>();
            // The description goes through the component's main text and the title through its
            // first sub-component, which is why the tests read SubComponents[0].Text for the
            // title.
            content->SubComponents.push_back(
                {"Title", Engine::Ref(Rect(*slot, "Title")), {}, Engine::Ref(Child(*slot, "TitleText")->AddComponent<Engine::TextComponent>())});
            poster->_socialMediaPoster = content;
            poster->_button = Kit<UXLibButton>(*slot, "Visit");
            social->_socialMediaPosters.emplace_back(poster);
        }
        popup->_socialSettingsTabBehaviour = social;
        root.SetActive(true);
    }

    static Quarrowe::Common::Popups::PopupManager& Popups() { return Quarrowe::Common::Popups::PopupManager::Instance(); }
    // Opens through the real manager and runs two frames so the popup can come up before it is
    // looked at. The result is null when nothing is on top of the stack or the top popup is of
    // another type, so callers assert on it before use.
    SettingsPopupBehaviour* Open(SettingsPopupParameters parameters = {}) {
        Popups().Open(parameters);
        RunFrames(2);
        return dynamic_cast<SettingsPopupBehaviour*>(Popups().Peek());
    }
    // Reads the section's own active flag, not whether its parents are active. The enum value is
    // used directly as the index, so it must be one of the three tabs added in Build.
    static bool SectionShown(const SettingsPopupBehaviour& popup, SettingsTabType tab) {
        return popup._sectionHolders[static_cast<std::size_t>(tab)]->SceneObject()->ActiveSelf();
    }
    // Goes through the engine button, so the test covers the binding between button and handler as
    // well as the handler.
    static void Click(UXLibBasicComponent* component) { component->Button->Click(); }

    std::unique_ptr<Game::Presentation::Testing::ClientStorageSession> session;
    // Points into the application owned by session, so it is valid only until session is reset.
    Game::Presentation::PresentationContext* presentation = nullptr;
    // Shared with the presentation context and created with the fixture, so a test can change the
    // selection before it opens the popup.
    std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
    std::unique_ptr<Game::Presentation::SettingsManager> settingsManager;
    // Null unless a test assigns it, which stands for running without an account link. A test that
    // needs a backend also has to set Services().Backend, because the popup's services and the
    // settings manager are given it separately.
    Quarrowe::Common::Backend::BackendFacade* backend = nullptr;
    GamePopupsTesting::RecordingTexts texts;
    Quarrowe::Common::Popups::RecordingPopupManager opened;
    std::unique_ptr<Quarrowe::Common::Utils::SceneObjectPool> pool;
    Quarrowe::Common::Popups::PopupsSettings* popupSettings = nullptr;
    TestSupport::LogCapture log;
};

TEST_F(SettingsPopupTest, TheRequestedTabIsShownAndAClickOnAnotherSwitchesSections) {
    auto* popup = Open(SettingsPopupParameters(SettingsTabType::Social, true));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentTab(), SettingsTabType::Social);
    EXPECT_TRUE(SectionShown(*popup, SettingsTabType::Social));
    EXPECT_FALSE(SectionShown(*popup, SettingsTabType::General));
    EXPECT_TRUE(popup->_tabButtons[2]->IsSelected());
    // Clicking the tab that is already current must neither hide its section nor select another
    // tab.
    Click(popup->_tabButtons[2].Get());
    EXPECT_TRUE(SectionShown(*popup, SettingsTabType::Social)) << "the current tab again changes nothing";
    Click(popup->_tabButtons[0].Get());
    EXPECT_EQ(popup->CurrentTab(), SettingsTabType::General);
    EXPECT_TRUE(SectionShown(*popup, SettingsTabType::General));
    EXPECT_FALSE(SectionShown(*popup, SettingsTabType::Social));
}

TEST_F(SettingsPopupTest, ATabThatIsNotAmongTheTabsFallsBackToTheFirst) {
    // The value 7 is in none of the entries of _tabs, so the popup takes position 0, which is
    // General.
    auto* popup = Open(SettingsPopupParameters(static_cast<SettingsTabType>(7), false));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentTab(), SettingsTabType::General);
    EXPECT_TRUE(SectionShown(*popup, SettingsTabType::General));
}

TEST_F(SettingsPopupTest, TheAudioTogglesStoreTheirSettingsAndTheAlertsToggleSnapsBack) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    auto& tab = *popup->_generalSettingsTabBehaviour;
    EXPECT_TRUE(tab._musicButton->IsOn());
    EXPECT_TRUE(tab._soundsButton->IsOn());
    Click(tab._musicButton.Get());
    EXPECT_FALSE(settingsManager->IsMusicOn());
    Click(tab._soundsButton.Get());
    EXPECT_FALSE(settingsManager->IsSoundOn());
    // One key per click, in click order, which shows that each toggle writes its own setting and
    // nothing else.
    EXPECT_EQ(session->network.StoredKeys(), (Strings{"setting_music", "setting_sounds"}));
    // Unlike the other two, this toggle does not stay on: the click ends with it off again and a
    // notification shown in its place.
    Click(tab._alertsButton.Get());
    EXPECT_FALSE(tab._alertsButton->IsOn());
    EXPECT_EQ(texts.shown, (Strings{"[GUI289] 2"}));
}

TEST_F(SettingsPopupTest, LanguagesWithoutARowAreNotOfferedAndAPickSelectsTheLocale) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    auto& tab = *popup->_generalSettingsTabBehaviour;
    // The service offers en, de and xx; dropping xx leaves en at index 0 and de at index 1, and
    // the selector's items below use the same indexes.
    ASSERT_EQ(tab.LocalizationOptions().size(), 2U) << "xx has no row";
    EXPECT_EQ(tab.LocalizationOptions()[0].LangCode, "en");
    auto& selector = *tab._languageSelectorBehaviour;
    ASSERT_EQ(selector.Items().size(), 2U);
    EXPECT_EQ(selector.Items()[1]->Text->Text(), "[language_german]");
    EXPECT_EQ(selector.SelectedCode(), "de");
    EXPECT_EQ(tab._languageButton->Text->Text(), "[language_german]");
    EXPECT_EQ(tab._languageSelectorStateManager->CurrentStateName(), "LanguageSelectorClose");

    // The fixture's states carry no rects, so the state change cannot show or hide the selector.
    // The test switches the object itself: off before the language button is clicked, on before an
    // item is picked.
    selector.SceneObject()->SetActive(false);
    Click(tab._languageButton.Get());
    EXPECT_EQ(tab._languageSelectorStateManager->CurrentStateName(), "LanguageSelectorOpen");
    selector.SceneObject()->SetActive(true);
    // The pick goes through the settings manager to SetSelectedLocale, which raises the change
    // event; the tab's listener then updates the label checked below.
    Click(selector.Items()[0].Get());
    EXPECT_EQ(localization->selected, std::optional<std::string>("en"));
    EXPECT_EQ(tab._languageButton->Text->Text(), "[language_english]") << "the service's change rebuilt the list";
    EXPECT_EQ(tab._languageSelectorStateManager->CurrentStateName(), "LanguageSelectorClose");
    tab.OnLanguageChanged(0, "");
    EXPECT_EQ(localization->selected, std::optional<std::string>("en")) << "an empty code does nothing";
}

TEST_F(SettingsPopupTest, ASelectedLocaleThatIsNotOfferedMarksTheFirstLanguageAndKeepsTheLabel) {
    // Set before opening because the tab reads the selection when it comes up. "fr" is not among
    // the offered languages, so the selector marks index 0, en, while the label is left as the
    // fixture made it.
    localization->selected = std::string("fr");
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    auto& tab = *popup->_generalSettingsTabBehaviour;
    EXPECT_EQ(tab._languageSelectorBehaviour->SelectedCode(), "en");
    EXPECT_EQ(tab._languageButton->Text->Text(), "");
}

TEST_F(SettingsPopupTest, WithAnAccountLinkTheAccountBlockShowsTheProfileAndRedeemLeavesForTheBrowser) {
    // Both routes to the backend are set: the field is read by the settings manager's lambda, the
    // service entry by code that uses the presentation services.
    backend = &Facade();
    presentation->Services().Backend = backend;
    Quarrowe::Common::Backend::Profile profile;
    profile.PlayerId = "player-7";
    profile.Email = "owner@example.invalid";
    profile.NuvoIdProfile = Quarrowe::Common::Backend::Json{{"Username", "Conductor"}};
    // The profile has to be in place before the popup opens, since the account block is checked
    // right after opening with no further event.
    backend->Login().UpdateProfileData(Quarrowe::Common::Backend::UpdateProfileData{std::string("token-7"), profile});
    // Counts the events that tell the reloader to ignore a loss of focus. Redeeming with a linked
    // account sends the player to the browser, which takes the focus away from the game.
    int ignored = 0;
    struct Counter {
        int* count;
        void On(const Game::Presentation::Managers::AutomaticGameReloaderManagerBehaviour::SetIgnoreAutoRestartOnFocusLostEvent&) {
            ++*count;
        }
    } counter{&ignored};
    session->context->EventAggregator()->Register<
        Game::Presentation::Managers::AutomaticGameReloaderManagerBehaviour::SetIgnoreAutoRestartOnFocusLostEvent>(
        Quarrowe::Common::MakeHandler<&Counter::On>(&counter));
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    auto& tab = *popup->_generalSettingsTabBehaviour;
    EXPECT_EQ(tab._nuvoIdsStateManager->CurrentStateName(), "Connected");
    EXPECT_EQ(tab._playerNameText->Text(), "Conductor");
    EXPECT_EQ(tab._playerEmailText->Text(), "owner@example.invalid");
    EXPECT_EQ(tab._playerIDText->Text(), "[SYS035]: player-7");
    Click(tab._redeemGiftButton.Get());
    // Exactly one event was raised, and the empty list below shows that the account popup, which
    // is the path without a link, was not taken.
    EXPECT_EQ(ignored, 1);
    EXPECT_TRUE(opened.OpenedWith<Game::Presentation::Popups::NuvoIdPopupParameters>().empty());
}

TEST_F(SettingsPopupTest, InAutomaticModeTheQualityButtonsAreInactiveAndClicksChangeNothing) {
    // Level 1 makes Medium the selected button; the manual flag is not set yet, so the popup comes
    // up in automatic mode.
    Engine::QualitySettings::SetQualityLevel(1);
    auto* popup = Open(SettingsPopupParameters(SettingsTabType::Advanced, false));
    ASSERT_NE(popup, nullptr);
    auto& tab = *popup->_graphicsPreferencesSettingsTabBehaviour;
    EXPECT_TRUE(tab._automaticGraphicsOptimisationButton->IsOn());
    EXPECT_EQ(tab.SelectedQualityButton(), tab._mediumModeButton.Get());
    EXPECT_FALSE(tab._highModeButton->Interactable());
    EXPECT_EQ(tab._mediumModeButton->_stateManager->CurrentStateName(), "InactiveSelect");
    EXPECT_EQ(tab._highModeButton->_stateManager->CurrentStateName(), "InactiveDeselect");
    // Calls the handler directly because the button is not interactable in this mode; the check
    // that ignores the pick is therefore in the handler too, not only in the button.
    tab.OnGraphicSettingSelected(2, 2);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 1) << "automatic mode ignores a pick";

    // Switching automatic off records the manual choice and makes the buttons usable, so the same
    // pick of High now changes the level from 1 to 2.
    Click(tab._automaticGraphicsOptimisationButton.Get());
    EXPECT_TRUE(settingsManager->ManualQualitySettingSet());
    EXPECT_TRUE(tab._highModeButton->Interactable());
    EXPECT_EQ(tab._highModeButton->_stateManager->CurrentStateName(), "ActiveDeselect");
    Click(tab._highModeButton.Get());
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(tab.SelectedQualityButton(), tab._highModeButton.Get());
}

TEST_F(SettingsPopupTest, AManualLevelAboveThePreferredOneWarnsOnTheHolderAndTheSelectedButton) {
    // These values are set before opening so that the popup starts in manual mode at level 3 with
    // a preferred level of 1. As 3 is above 1, the holder and the selected Ultra button warn,
    // while Low does not.
    settingsManager->SetManualQualitySettingSet(true);
    settingsManager->SetPreferredQualitySettingLevel(1);
    Engine::QualitySettings::SetQualityLevel(3);
    auto* popup = Open(SettingsPopupParameters(SettingsTabType::Advanced, false));
    ASSERT_NE(popup, nullptr);
    auto& tab = *popup->_graphicsPreferencesSettingsTabBehaviour;
    EXPECT_FALSE(tab._automaticGraphicsOptimisationButton->IsOn());
    EXPECT_TRUE(tab._graphicsWarningHolder->SceneObject()->ActiveSelf());
    EXPECT_TRUE(tab._ultraModeButton->IsWarning());
    EXPECT_FALSE(tab._lowModeButton->IsWarning());

    // Back to automatic: the preferred level is applied and the popup refreshes the buttons.
    Click(tab._automaticGraphicsOptimisationButton.Get());
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_FALSE(tab._graphicsWarningHolder->SceneObject()->ActiveSelf());
    EXPECT_FALSE(tab._ultraModeButton->IsWarning());
    EXPECT_EQ(tab.SelectedQualityButton(), tab._mediumModeButton.Get());
}

TEST_F(SettingsPopupTest, TheGemAndUnitSwitchesStoreTheirSettings) {
    auto* popup = Open(SettingsPopupParameters(SettingsTabType::Advanced, false));
    ASSERT_NE(popup, nullptr);
    auto& tab = *popup->_graphicsPreferencesSettingsTabBehaviour;
    // The starting value is read and not assumed, so the test holds for either default; one click
    // must turn it into its opposite.
    const bool gems = settingsManager->PaymentGemConfirmationEnabled();
    EXPECT_EQ(tab._gemPurchaseConfirmationButton->IsOn(), gems);
    Click(tab._gemPurchaseConfirmationButton.Get());
    EXPECT_EQ(settingsManager->PaymentGemConfirmationEnabled(), !gems);
    const bool metric = settingsManager->MetricUnits();
    // The switch is the inverse of the setting: with metric units it is off, and one click turns
    // it on and the setting to false.
    EXPECT_EQ(tab._measurementUnitsSwitchButtons->IsOn(), !metric) << "on means imperial";
    Click(tab._measurementUnitsSwitchButtons.Get());
    EXPECT_EQ(settingsManager->MetricUnits(), !metric);
}

TEST_F(SettingsPopupTest, PostersFollowTheirOrderAndARetranslationKeepsOneListener) {
    auto* popup = Open(SettingsPopupParameters(SettingsTabType::Social, false));
    ASSERT_NE(popup, nullptr);
    auto& social = *popup->_socialSettingsTabBehaviour;
    auto& first = *social._socialMediaPosters[0];
    EXPECT_EQ(first._socialMediaPoster->Text->Text(), "[poster_forum_desc]");
    EXPECT_EQ(first._socialMediaPoster->SubComponents[0].Text->Text(), "[poster_forum_title]");
    EXPECT_FALSE(first._button->Interactable()) << "a disabled poster";
    EXPECT_EQ(social._socialMediaPosters[1]->_socialMediaPoster->Text->Text(), "[poster_news_desc]");
    EXPECT_FALSE(social._socialMediaPosters[2]->SceneObject()->ActiveSelf()) << "a slot without a row is hidden";
    // Makes the tab retranslate its posters. If that added a second click listener, the single
    // click below would open the address twice and the count would be 2.
    localization->Raise();
    Click(social._socialMediaPosters[1]->_button.Get());
    // A copy of the list, so its size can serve as the reference for the click on the disabled
    // poster.
    const auto urls = Engine::Application::OpenedUrls();
    EXPECT_EQ(std::count(urls.begin(), urls.end(), "https://example.org/news"), 1);
    Click(first._button.Get());
    EXPECT_EQ(Engine::Application::OpenedUrls().size(), urls.size()) << "the disabled poster opens nothing";
    Popups().CloseAll(true);
    const auto before = localization->listeners.size();
    // The fake removes one entry per unregister call, so zero also shows that no tab registered
    // twice and unregistered once.
    EXPECT_EQ(before, 0U) << "the tabs stop listening at close";
}

TEST_F(SettingsPopupTest, AnAddressWithALanguagePlaceholderGetsTheClientLanguageOrEnglish) {
    // The address has to be set before Discover, which is where the client learns the endpoints
    // from the test server.
    Server().SetEndpointUrl("eula", "https://pages.invalid/:language:/eula");
    ASSERT_TRUE(Discover());
    backend = &Facade();
    presentation->Services().Backend = backend;
    Engine::SceneObject* object = Engine::SceneObject::Create("HelpButton");
    // Inactive until the key is set, as in Kit, so the behaviour has its key when it becomes
    // active.
    object->SetActive(false);
    auto* button = object->AddComponent<Engine::Button>();
    object->AddComponent<OpenUrlButtonBehaviour>()->_backendUrlKey = "eula";
    object->SetActive(true);
    // The language is read at each click: "de" replaces the placeholder in the first address, and
    // the empty one falls back to "en" and logs a message.
    backend->ClientInformation().Language = "de";
    button->Click();
    backend->ClientInformation().Language = "";
    button->Click();
    const auto urls = Engine::Application::OpenedUrls();
    ASSERT_GE(urls.size(), 2U);
    // Indexes from the end because the list may hold addresses opened earlier; only the last two
    // belong to these clicks.
    EXPECT_EQ(urls[urls.size() - 2], "https://pages.invalid/de/eula");
    EXPECT_EQ(urls.back(), "https://pages.invalid/en/eula");
    EXPECT_TRUE(log.Contains("ClientInformation missing language!"));
    // The key is changed on the active object and the next click uses it, so it is looked up per
    // click. An unknown key logs and opens nothing.
    object->GetComponent<OpenUrlButtonBehaviour>()->_backendUrlKey = "no_such_key";
    button->Click();
    EXPECT_EQ(Engine::Application::OpenedUrls().size(), urls.size());
    EXPECT_TRUE(log.Contains("Url do not exists! key=no_such_key"));
}

TEST_F(SettingsPopupTest, WithoutAnAccountLinkRedeemGiftOpensTheAccountPopup) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    auto& tab = *popup->_generalSettingsTabBehaviour;
    EXPECT_EQ(tab._nuvoIdsStateManager->CurrentStateName(), "NotConnected");
    // The count is taken before the click because the list of opened addresses may not start
    // empty.
    const std::size_t urls = Engine::Application::OpenedUrls().size();
    Click(tab._redeemGiftButton.Get());
    EXPECT_EQ(opened.OpenedWith<Game::Presentation::Popups::NuvoIdPopupParameters>().size(), 1U);
    EXPECT_EQ(Engine::Application::OpenedUrls().size(), urls) << "no browser";
    Click(tab._nuvoIDButton.Get());
    Click(tab._saveProgressButton.Get());
    // The recorder accumulates: one popup from redeeming, one from the account button and one from
    // saving progress make three.
    EXPECT_EQ(opened.OpenedWith<Game::Presentation::Popups::NuvoIdPopupParameters>().size(), 3U);
    Click(tab._deleteAccountButton.Get());
    const auto deletion = opened.OpenedWith<Game::Presentation::AccountDeletionPopupParameters>();
    ASSERT_EQ(deletion.size(), 1U);
    EXPECT_FALSE(deletion[0].ValidUntil.has_value());
}

TEST_F(SettingsPopupTest, ThePlayerIdAndVersionLinesNameTheirParts) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    auto& tab = *popup->_generalSettingsTabBehaviour;
    // With no backend there is no profile, so only the translated label and its separator appear;
    // the linked case above shows the id after them.
    EXPECT_EQ(tab._playerIDText->Text(), "[SYS035]: ");
    // "1.2.3" comes from the ClientVersion service set in SetUp.
    EXPECT_EQ(tab._gameVersionText->Text(), "[SYS037]: 1.2.3 (1)");
}

TEST_F(SettingsPopupTest, ClosingUnbindsTheTabsButtons) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    auto& tab = *popup->_generalSettingsTabBehaviour;
    // The tab is still used after this, so the test relies on the closed popup's objects staying
    // alive.
    Popups().CloseAll(true);
    Click(tab._musicButton.Get());
    // Music is on by default, so a handler still bound to the button would have turned it off and
    // sent a request; the empty Sent list confirms that neither opening nor closing stores
    // anything.
    EXPECT_TRUE(settingsManager->IsMusicOn());
    EXPECT_TRUE(session->network.Sent.empty());
}

} // namespace
