// The settings popup: its general, graphics and social tabs and the language list.
#include "Content/Templates/Popups/GeneralPopupParts.h"

#include <memory>
#include <string>
#include "Content/Templates/Icons.h"
#include "Content/Templates/Popups/AccountViewTemplates.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Quarrowe.Common.Localization/LocalizationBehaviour.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Engine/Resources.h"
#include "Engine/UI/InputField.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UIGraph/GraphController.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/SwitchButtonsBehaviour.h"
#include "Scripts/Game/Presentation/Popups/GeneralPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/QuitGamePopupParameters.h"
#include "Scripts/Game/Presentation/Popups/ScreenTransitionPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/ServerErrorPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/UpdatePopupParameters.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibRadioButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Quarrowe.Common.UxLibrary/Widgets/TextScroller.h"
#include "Quarrowe.Common.UxQuestionnaires/DeleteAccount/DeleteAccountQnBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/SelectorBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/AccountDeletion/AccountDeletionPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CinematicLocomotive/CinematicLocomotivePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyLogo/CompanyLogoImagesBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Confirmation/ConfirmationPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/DemographicSurvey/DemographicSurveyPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/NuvoId/NuvoIdPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PlayerRestore/PlayerRestorePopup.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/Math/Color32.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Presentation/UI/Popups/DialoguePopup/DialogueBubbleBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/DialoguePopup/DialoguePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBoard/MessageBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBoard/MessageBoardPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBoard/MessageBoardTabBehaviour.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibToggleButton.h"
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/GeneralSettingsTabBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/GraphicsOptimisationRadioButton.h"
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/GraphicsPreferencesSettingsTabBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/LanguageSelectorBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/SettingsPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/SocialSettingsTabBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/ConnectionLost/ConnectionLostPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Disclaimer/DisclaimerPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBox/MessageBoxPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/ScreenTransition/ScreenTransitionPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/PremiumUpgrade/PremiumUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/RateBox/RateBoxPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/ServerError/ServerErrorPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/SmallPopups/SmallPopups.h"
#include "Scripts/Game/Presentation/UI/Popups/UnsavedChanges/UnsavedChangesPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UXTesting/UXTestingPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/Update/UpdatePopupBehaviour.h"

namespace Content::Templates::Popups::GeneralParts {

namespace {

namespace UI = Game::Presentation::UI::Popups;

// The width also sets the row template's width in GeneralSettingsTab, and the height bounds how
// many rows fit, since nothing there makes the list scroll. At 90 units a row, seven rows take 630
// of the 700 and eight would need 720, before margins and gaps are counted.
constexpr Engine::Vector2 LanguageListSize{600.0F, 700.0F};
constexpr float LanguageRowHeight = 90.0F;
// The list's look: the screen dimmed behind it, a dark panel, rows a light text stands out on.
constexpr Engine::Color LanguageDarkBackgroundColour{0.0F, 0.0F, 0.0F, 0.6F};
// Opaque, unlike the background's 0.6 alpha, so the panel does not show through a row.
constexpr Engine::Color LanguageRowColour{0.25F, 0.36F, 0.52F, 1.0F};
// The chosen language's row: dark enough that its light label reads on it.
constexpr Engine::Color ChosenLanguageRowColour{0.16F, 0.45F, 0.25F, 1.0F};
// The height counts twice in BuildSettings: it sizes the tab row, and it is part of the top inset
// that keeps the sections clear of that row. The 900 of width is shared by three tab buttons, so
// at most 300 each.
constexpr Engine::Vector2 SettingsTabsSize{900.0F, 100.0F};

} // namespace

// The kit button with its label showing the translation of the key.
template <class T>
T* Labelled(T* button, std::string_view key) {
    // The button and its Text must exist already, as the button is dereferenced without a check.
    // Handing the same pointer back in its own type lets a call wrap KitSwitch and go straight
    // into a typed field. The key may be a temporary string, as in BuildSettings, so the view is
    // good just for the length of the call.
    Localized(button->Text.Get(), key);
    return button;
}

// The general tab: sound and alert toggles, the language selector, the account block, support,
// gift redemption, account deletion and the version and player id.
UI::GeneralSettingsTabBehaviour* GeneralSettingsTab(Engine::SceneObject& section) {
    namespace UX = Quarrowe::Common::UxLibrary;
    // The behaviour gets an object of its own, while the widgets below are made under the section
    // beside it. It reaches them through the fields filled here, not by searching its children.
    auto* tab = Rect(section, "GeneralSettingsTabBehaviour")->SceneObject()->AddComponent<UI::GeneralSettingsTabBehaviour>();
    // Unlike the buttons that follow, this one is not passed through Labelled, so no translation
    // key is bound to its label here.
    tab->_languageButton = KitSwitch<UX::UXLibButton>(section, "LanguageButton");
    tab->_musicButton = Labelled(KitSwitch<UX::UXLibToggleButton>(section, "MusicButton"), "settings_music");
    tab->_soundsButton = Labelled(KitSwitch<UX::UXLibToggleButton>(section, "SoundsButton"), "settings_sounds");
    tab->_alertsButton = Labelled(KitSwitch<UX::UXLibToggleButton>(section, "AlertsButton"), "settings_alerts");
    // The open list: a dark background over the section that closes it, the list in its middle on
    // a panel of its own (a decoration: a tap between the rows closes the list), its rows one under
    // the other, each a bar with its language's name across it.
    Engine::UIRect* darkBackground = Rect(section, "LanguageSelectionDarkBg");
    // No insets, so the background covers the whole section and no more: the title bar and the tab
    // row lie outside it.
    Stretch(*darkBackground);
    darkBackground->SceneObject()->AddComponent<Engine::Image>()->SetColor(LanguageDarkBackgroundColour);
    // The button sits on the same object as the image, so the entire dimmed area is what can be
    // tapped.
    tab->_languageSelectionDarkBg = darkBackground->SceneObject()->AddComponent<Engine::Button>();
    Engine::UIRect* selectorRect = Rect(section, "LanguageSelectorBehaviour");
    At(*selectorRect, {0.5F, 0.5F}, {0.0F, 1.0F}, LanguageListSize);
    Engine::SceneObject& selectorObject = *selectorRect->SceneObject();
    auto* panel = selectorObject.AddComponent<Engine::Image>();
    panel->SetColor(LanguagePanelColour);
    panel->SetRaycastTarget(false);
    auto* selector = selectorObject.AddComponent<UI::LanguageSelectorBehaviour>();
    Engine::UIRect* items = Rect(selectorObject, "LanguageItemsParent");
    // Insetting by the margin on both sides leaves the rows a width of 600 less two margins, the
    // same width the row template is given below. Change the two together.
    Stretch(*items, {.Left = EdgeMargin, .Right = EdgeMargin, .Top = EdgeMargin, .Bottom = EdgeMargin});
    selector->_languageItemsParent = items->SceneObject()->AddComponent<UX::UXLibVerticalLayout>();
    // Made under the selector's object and not under the items parent, so the vertical layout
    // there never counts the template as a row.
    auto* item = KitSwitch<UX::UXLibRadioButton>(selectorObject, "LanguageSelectorItemTemplate");
    // Hung from the top edge and lowered by one margin, which is where the items area begins. With
    // a margin of 20, for example, the row would be 600 - 40 = 560 wide.
    At(RectOf(item), Spot::Top, {0.0F, -EdgeMargin}, {LanguageListSize.x - 2.0F * EdgeMargin, LanguageRowHeight});
    item->SceneObject()->AddComponent<Engine::Image>()->SetColor(LanguageRowColour);
    // The first sub-component is taken as the chosen look. front() needs at least one entry, so
    // the kit's radio button has to come with its looks already made. A look without a holder or
    // without an image is tolerated and simply keeps the colours it has.
    if (Engine::UIRect* chosen = item->SubComponents.front().MainHolder.Get())
        if (auto* look = chosen->SceneObject()->GetComponent<Engine::Image>()) look->SetColor(ChosenLanguageRowColour);
    // The label is inset inside a row that is itself inset in the list, so a language's name has
    // 600 less four margins to fit in.
    Stretch(item->Text.Get(), {.Left = EdgeMargin, .Right = EdgeMargin});
    selector->_languageSelectorItemTemplate = item;
    // The item is a template the selector copies into the list: inert, never tapped itself.
    selector->_languageSelectorItemTemplate->SceneObject()->SetActive(false);
    // Set once the selector has both its items parent and its row template, so the tab is handed a
    // selector with those two references filled.
    tab->_languageSelectorBehaviour = selector;
    // The picture and the two texts must be made before the NuvoIdsStateManager call below, which
    // takes the addresses of their rects for its Connected state.
    tab->_nuvoIDAvatarImage = Image(section, "NuvoIDAvatarImage");
    tab->_playerNameText = Text(section, "PlayerNameText");
    tab->_playerEmailText = Text(section, "PlayerEmailText");
    // The tab keeps the holder and not the text: the sentence is made as the holder's child, so
    // showing or hiding the holder takes the text with it.
    tab->_gameProgressSavedHolder = Rect(section, "GameProgressSavedHolder");
    Sentence(*Localized(Text(*tab->_gameProgressSavedHolder->SceneObject(), "GameProgressSavedText"), "settings_progress_saved"));
    tab->_nuvoIDButton = Labelled(KitSwitch<UX::UXLibButton>(section, "NuvoIDButton"), "SYS004");
    tab->_saveProgressButton = Labelled(KitSwitch<UX::UXLibButton>(section, "SaveProgressButton"), "settings_save_progress");
    // The account's picture, name and e-mail show while the game is linked to an account.
    tab->_nuvoIdsStateManager = ShowingStates(section, "NuvoIdsStateManager",
                                              {{"NotConnected", {}},
                                               {"Connected",
                                                {&RectOf(tab->_nuvoIDAvatarImage.Get()), &RectOf(tab->_playerNameText.Get()),
                                                 &RectOf(tab->_playerEmailText.Get())}}});
    tab->_contactSupportButton = Labelled(KitSwitch<UX::UXLibButton>(section, "ContactSupportButton"), "SYS036");
    tab->_redeemGiftButton = Labelled(KitSwitch<UX::UXLibButton>(section, "RedeemGiftButton"), "settings_redeem_gift");
    tab->_deleteAccountButton = Labelled(KitSwitch<UX::UXLibButton>(section, "DeleteAccountButton"), "settings_delete_account");
    tab->_gameVersionText = Text(section, "GameVersionText");
    tab->_playerIDText = Text(section, "PlayerIDText");
    // The open list shows the selector and the dark background that closes it; the tab closes it
    // at every open.
    tab->_languageSelectorStateManager =
        ShowingStates(section, "LanguageSelectorStateManager",
                      {{"LanguageSelectorOpen", {darkBackground, selectorRect}}, {"LanguageSelectorClose", {}}});
    // The open list lies over the rest of the tab.
    darkBackground->SetAsLastSibling();
    // Order matters twice here. Both calls come after the other widgets are made, since anything
    // added later would land above the list. The selector is moved after the background, so it
    // ends up last; swapped, the background would cover the rows and take their taps.
    selectorRect->SetAsLastSibling();
    return tab;
}

// The advanced tab: the four graphics modes, automatic optimisation, gem confirmation, units and
// the legal links.
UI::GraphicsPreferencesSettingsTabBehaviour* GraphicsSettingsTab(Engine::SceneObject& section) {
    namespace UX = Quarrowe::Common::UxLibrary;
    auto* tab = Rect(section, "GraphicsPreferencesSettingsTabBehaviour")
                    ->SceneObject()
                    ->AddComponent<UI::GraphicsPreferencesSettingsTabBehaviour>();
    // Builds one quality button with everything it needs, so the four modes differ in name and key
    // alone. The warning rect and the state manager are made under the button itself, which is why
    // their names can repeat from button to button.
    const auto mode = [&section](const std::string& name, std::string_view key) {
        auto* button = Labelled(KitSwitch<UI::GraphicsOptimisationRadioButton>(section, name), key);
        button->_waringImageRT = Rect(*button->SceneObject(), "WaringImageRT");
        // Two choices crossed, active or inactive and selected or not, give the four states. Just
        // names are listed here, with no rects to show per state as ShowingStates takes.
        button->_stateManager = States(*button->SceneObject(), "StateManager",
                                       {"ActiveDeselect", "ActiveSelect", "InactiveDeselect", "InactiveSelect"});
        return button;
    };
    tab->_lowModeButton = mode("LowModeButton", "settings_quality_low");
    tab->_mediumModeButton = mode("MediumModeButton", "settings_quality_medium");
    tab->_highModeButton = mode("HighModeButton", "settings_quality_high");
    tab->_ultraModeButton = mode("UltraModeButton", "settings_quality_ultra");
    tab->_automaticGraphicsOptimisationButton = Labelled(
        KitSwitch<UX::UXLibToggleButton>(section, "AutomaticGraphicsOptimisationButton"), "settings_quality_automatic");
    tab->_graphicsWarningHolder = Rect(section, "GraphicsWarningHolder");
    Sentence(*Localized(Text(*tab->_graphicsWarningHolder->SceneObject(), "GraphicsWarningText"), "settings_quality_warning"));
    tab->_gemPurchaseConfirmationButton = Labelled(
        KitSwitch<UX::UXLibToggleButton>(section, "GemPurchaseConfirmationButton"), "settings_gem_confirmation");
    // Not a toggle like its neighbours, but Labelled accepts any type with a Text member. The one
    // key labels the switch as a whole.
    tab->_measurementUnitsSwitchButtons = Labelled(KitSwitch<Game::Presentation::SharedWidgets::SwitchButtonsBehaviour>(
                                                       section, "MeasurementUnitsSwitchButtons"),
                                                   "settings_imperial_units");
    tab->_termsOfServiceButton = Labelled(KitSwitch<UX::UXLibButton>(section, "TermsOfServiceButton"), "settings_terms");
    tab->_privacySettingsButton = Labelled(KitSwitch<UX::UXLibButton>(section, "PrivacySettingsButton"), "settings_privacy");
    return tab;
}

// The social tab: three posters, each with its title, description and visit button.
UI::SocialSettingsTabBehaviour* SocialSettingsTab(Engine::SceneObject& section) {
    namespace UX = Quarrowe::Common::UxLibrary;
    auto* tab = Rect(section, "SocialSettingsTabBehaviour")->SceneObject()->AddComponent<UI::SocialSettingsTabBehaviour>();
    // The index ties name and position together: SocialMediaPoster0 is entry 0 of
    // _socialMediaPosters, up to SocialMediaPoster2 at entry 2. The number of posters is fixed
    // here.
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject& slot = *Rect(section, "SocialMediaPoster" + std::to_string(i))->SceneObject();
        auto* poster = slot.AddComponent<UI::SocialMediaPosterBehaviour>();
        // The poster behaviour and its content component share the slot's object. The content's
        // main Text holds the description, while the title goes in as a named sub-component.
        auto* content = slot.AddComponent<UX::UXLibBasicComponent>();
        content->Text = Text(slot, "Description");
        // The fields are filled by position: name, holder rect, an empty third value, then the
        // text. Entries in braces are evaluated left to right, so the Title rect is made before
        // TitleText, and both are made directly under the slot.
        content->SubComponents.push_back({"Title", Engine::Ref<Engine::UIRect>(Rect(slot, "Title")), {},
                                          Engine::Ref<Engine::TextComponent>(Text(slot, "TitleText"))});
        poster->_socialMediaPoster = content;
        // All three posters share this key. The title and description get none here.
        poster->_button = Labelled(KitSwitch<UX::UXLibButton>(slot, "Button"), "settings_visit");
        Sentence(*content->Text.Get());
        tab->_socialMediaPosters.emplace_back(poster);
    }
    return tab;
}

// The settings: a tab button and a section per tab (general, advanced, social), the info button.
void BuildSettings(Engine::SceneObject& root) {
    namespace UX = Quarrowe::Common::UxLibrary;
    using UI::SettingsTabType;
    // The root stays inactive while the tree is built and is switched on again as the last step,
    // once the popup's references below are set. A return added in between would leave the popup
    // inactive.
    root.SetActive(false);
    auto& popup = PopupRoot<UI::SettingsPopupBehaviour>(root, "settings");
    TitleBar(root, &popup, "settings_title");
    popup._infoButton = PlainButton(root, "InfoButton");
    // The cast gives null for a transform that is not a UIRect and the result is dereferenced at
    // once, so PlainButton must make a UI object. Anchored at the top left corner, the button
    // moves one margin right and one down, as y grows upwards.
    At(*dynamic_cast<Engine::UIRect*>(popup._infoButton->SceneObject()->Transform()), {0.0F, 1.0F}, {EdgeMargin, -EdgeMargin}, CloseButtonSize);
    // The tabs in a row under the title, the shown tab's section over the rest of the popup.
    Engine::UIRect* tabsRect = Rect(root, "TabButtons");
    At(*tabsRect, {0.5F, 1.0F}, {0.0F, -TitleBarHeight}, SettingsTabsSize);
    Engine::SceneObject& tabs = *tabsRect->SceneObject();
    // This order is a contract: tabs, buttons and holders grow in step, so index 0 is General, 1
    // Advanced and 2 Social in all three lists. The calls after the loop pick holders by those
    // numbers, so reordering here would build a tab's content under another tab's button.
    for (const auto tab : {SettingsTabType::General, SettingsTabType::Advanced, SettingsTabType::Social}) {
        // The enumerator's name feeds the object names and the translation key: General gives
        // GeneralTabButton, GeneralSectionHolder and settings_tab_general. Renaming an enumerator
        // therefore changes the key that is looked up.
        const std::string name = System::Enum::ToString(tab);
        popup._tabs.push_back(tab);
        popup._tabButtons.emplace_back(Labelled(KitSwitch<UX::UXLibTabButton>(tabs, name + "TabButton"), "settings_tab_" + System::String::ToLowerInvariant(name)));
        popup._sectionHolders.emplace_back(Rect(root, name + "SectionHolder"));
        // The top inset adds up what lies above: the title bar, the 100 of the tab row and one
        // margin. All three holders get this same rect and so overlap; none of them is hidden
        // here.
        Stretch(*popup._sectionHolders.back(), {.Left = EdgeMargin, .Right = EdgeMargin, .Top = TitleBarHeight + SettingsTabsSize.y + EdgeMargin, .Bottom = EdgeMargin});
    }
    // Filled after the loop, when all the holders exist. The Advanced section at index 1 is the
    // one that receives the graphics tab.
    popup._generalSettingsTabBehaviour = GeneralSettingsTab(*popup._sectionHolders[0]->SceneObject());
    popup._graphicsPreferencesSettingsTabBehaviour = GraphicsSettingsTab(*popup._sectionHolders[1]->SceneObject());
    popup._socialSettingsTabBehaviour = SocialSettingsTab(*popup._sectionHolders[2]->SceneObject());
    root.SetActive(true);
}

} // namespace Content::Templates::Popups::GeneralParts
