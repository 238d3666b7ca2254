/*
 * Builds the account popup's scene objects in code and stores them in the fields of the behaviours
 * that drive them. AccountView makes the root tabs view and passes it to LoginFlow, MainContent
 * and Faq, each of which adds one tab to it through Tab. The login and signed-in builders then
 * nest a second tabs view with its own tabs, and Tab serves both levels. The small helpers create
 * a control under a parent, place it and return a pointer for the caller to wire up. Order
 * matters: a parent must exist before its children, and tabs join a view in the order of the Tab
 * calls, which the back buttons of the signed-in pages depend on.
 */
#include "Content/Templates/Popups/AccountViewTemplates.h"

#include <string>
#include <string_view>

#include "Content/Templates/Icons.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.NuvoId/UI/Login/InputFieldSelectionBehaviour.h"
#include "Quarrowe.Common.NuvoId/UI/Login/LoginTabs.h"
#include "Quarrowe.Common.NuvoId/UI/MainTabs.h"
#include "Quarrowe.Common.NuvoId/UI/ProfileTabs.h"
#include "Quarrowe.Common.NuvoId/UI/RewardsTab.h"
#include "Quarrowe.Common.NuvoId/UI/TabWidgets.h"
#include "Quarrowe.Common.NuvoId/UI/TabsView.h"
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/OpenUrlButtonBehaviour.h"

namespace Content::Templates::Popups {

namespace {

namespace N = Quarrowe::Common::NuvoId;
namespace NU = Quarrowe::Common::NuvoId::UI;

// Also the default size in ButtonAt. Pairs of these buttons stand at -240 and 240 from the centre,
// 480 apart, so a width of 420 leaves a gap of 60 between them.
constexpr Engine::Vector2 ControlSize{420.0F, 90.0F};
constexpr Engine::Vector2 FieldSize{800.0F, 100.0F};
// The FAQ page's terms link opens the terms in the player's language.
constexpr const char* TermsUrlKey = "localized_eula";
// The benefit pages' dots, and the dot of the page shown.
constexpr Engine::Color PageDotColour{0.35F, 0.4F, 0.47F, 1.0F};
constexpr Engine::Color ShownPageDotColour{0.95F, 0.8F, 0.3F, 1.0F};
// Taken off each side of the check, so on the 60 by 60 toggle that ToggleAt makes, the lit dot is
// 32 by 32 with a rim of the unlit dot around it.
constexpr float PageDotInset = 14.0F;
// The benefit pages: what an account gives the player, each with its picture.
struct BenefitPage {
    // Both members are views that own no characters, so an entry must point at text that lives as
    // long as the table, as literals do.
    std::string_view Sprite;
    std::string_view Key;
};
// Sizes the table and drives both the page loop and the dot loop in LoginFlow, so pages and dots
// stay equal in number. The page positions there are centred for three pages, so a new count needs
// a new starting offset as well.
constexpr int BenefitPageCount = 3;
constexpr BenefitPage BenefitPages[BenefitPageCount] = {{Icons::Account, "account_benefit_progress"},
                                                        {Icons::Company, "account_benefit_devices"},
                                                        {Icons::News, "account_benefit_news"}};
// The picture takes the top 140 of the 360 and the words start at 160, which leaves them 200.
constexpr Engine::Vector2 BenefitPageSize{480.0F, 360.0F};
// The one-time code the account service mails has six characters.
constexpr int AuthCodeLength = 6;

// A tab over the whole of its tabs view, under its id; only the selected one is active.
template <class TTab>
TTab* Tab(NU::TabsView& view, const std::string& name, const std::string& id) {
    // The tab's object is a child of the view's own object, so hiding the object that holds a view
    // hides its tabs too.
    Engine::UIRect* rect = Rect(*view.SceneObject(), name);
    Stretch(*rect);
    auto* tab = rect->SceneObject()->AddComponent<TTab>();
    // The buttons that open a tab carry this same id, so both sides must take it from the same
    // constant or function.
    tab->TabId = id;
    // Appended in call order. MainContent relies on this, treating index 0 as the page that needs
    // no way back.
    view._tabs.emplace_back(tab);
    return tab;
}

// With a key, the button's own label "Label" over its face says what it does.
Engine::Button* ButtonAt(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 spot,
                         Engine::Vector2 offset, Engine::Vector2 size = ControlSize, std::string_view key = {}) {
    // Without a key the button stays bare, and the caller adds its own text or icon where it wants
    // one.
    Engine::Button* button = PlainButton(parent, name);
    At(button, spot, offset, size);
    if (!key.empty()) {
        // The label is a child of the button, so it can be stretched over the face and then fitted
        // to that size, whatever size the caller chose.
        Engine::TextComponent* label = OwnText(*button->SceneObject(), "Label", key);
        Stretch(label);
        FitToRect(*label);
    }
    return button;
}

// Takes no text key, unlike the label in ButtonAt. Callers that need only to switch the text on
// and off keep its scene object instead of the returned component.
Engine::TextComponent* TextAt(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 spot,
                              Engine::Vector2 offset, Engine::Vector2 size) {
    Engine::TextComponent* text = Text(parent, name);
    At(text, spot, offset, size);
    return text;
}

// A text field with its text inside it.
Engine::InputField* Field(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 offset) {
    Engine::UIRect* rect = Rect(parent, name);
    // Callers choose only the offset, since place and size are fixed here. LoginFlow overrides
    // both for the code field by stretching it afterwards.
    At(*rect, Spot::Centre, offset, FieldSize);
    rect->SceneObject()->AddComponent<Engine::Image>();
    auto* field = rect->SceneObject()->AddComponent<Engine::InputField>();
    Engine::TextComponent* text = Text(*rect->SceneObject(), name + "Text");
    // Keeps the text off the field's edges: 20 on each side of an 800 wide field leaves 760.
    Stretch(text, {.Left = 20.0F, .Right = 20.0F});
    // The input field and its text sit on different objects, so the field has to be told which
    // text component is its own.
    field->SetTextComponent(Engine::Ref<Engine::TextComponent>(text));
    return field;
}

// Gives the toggle only its check as a child image. A background, where one is wanted, is added by
// the caller, as the benefit dots do.
Engine::Toggle* ToggleAt(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 offset) {
    Engine::UIRect* rect = Rect(parent, name);
    At(*rect, Spot::Centre, offset, {60.0F, 60.0F});
    auto* toggle = rect->SceneObject()->AddComponent<Engine::Toggle>();
    Engine::Image* check = Image(*rect->SceneObject(), name + "Check");
    Stretch(check);
    // Registers the check as the toggle's graphic, which is also how LoginFlow gets it back later
    // to recolour it.
    toggle->SetGraphic(Engine::Ref<Engine::Graphic>(check));
    return toggle;
}

// The login flow: benefits, the choice, log in, create, the code and the success page, over the
// error panel that the flow's failures show.
NU::LoginTabbedView* LoginFlow(NU::TabsViewOf<N::LoginContext>& root) {
    // This one object plays two parts: it is a tab of the root view and, with the LoginTabbedView
    // added below, the tabs view that holds the login steps.
    auto* holder = Tab<NU::LoginHolderTab>(root, "LoginHolderTab", NU::ScreenId::Login);
    Engine::SceneObject& object = *holder->SceneObject();
    auto* login = object.AddComponent<NU::LoginTabbedView>();

    auto* benefits = Tab<NU::BenefitsTab>(*login, "BenefitsTab", NU::LoginTabId::Benefits);
    // What an account gives, one benefit a page, the pages side by side over their dots: each its
    // picture over its words, neither taking a touch.
    for (int i = 0; i < BenefitPageCount; ++i) {
        Engine::UIRect* page = Rect(*benefits->SceneObject(), "BenefitPage" + std::to_string(i));
        // One page width plus a gap of 40 makes a step of 520, so pages 0, 1 and 2 stand at -520,
        // 0 and 520 and the middle one is centred.
        At(*page, Spot::Centre, {static_cast<float>(i - 1) * (BenefitPageSize.x + 40.0F), 90.0F}, BenefitPageSize);
        Engine::Image* picture = Icon(*page->SceneObject(), "BenefitPicture", BenefitPages[i].Sprite);
        picture->SetRaycastTarget(false);
        At(picture, Spot::Top, {0.0F, 0.0F}, {140.0F, 140.0F});
        Engine::TextComponent* words = OwnText(*page->SceneObject(), "BenefitDescription", BenefitPages[i].Key);
        // Starts 20 below the picture, which is 140 tall from the page's top edge.
        Stretch(words, {.Top = 160.0F});
        Sentence(*words);
    }
    Engine::UIRect* pages = Rect(*benefits->SceneObject(), "Pager");
    At(*pages, Spot::Bottom, {0.0F, 220.0F}, {240.0F, 60.0F});
    // The dots are all created with the same zero offset, so it is this layout that spreads them
    // out; without it they would lie on top of each other.
    Line(*pages->SceneObject(), false, 20.0F);
    auto* pager = pages->SceneObject()->AddComponent<NU::TabPager>();
    // A dot per page, its check the lit dot of the page shown.
    for (int i = 0; i < BenefitPageCount; ++i) {
        Engine::Toggle* dot = ToggleAt(*pages->SceneObject(), "Page" + std::to_string(i), {});
        // The unlit dot is an image on the toggle's own object, while the lit one is the child
        // check, so the unlit dot remains when the check is not shown.
        ShowSprite(*dot->SceneObject()->AddComponent<Engine::Image>(), Icons::PlainFrame).SetColor(PageDotColour);
        // Graphic() gives the base type, but a sprite needs an Image. ToggleAt sets an Image, so
        // the cast succeeds here; for another kind of graphic it would give null and the styling
        // would be skipped.
        if (auto* check = dynamic_cast<Engine::Image*>(dot->Graphic())) {
            ShowSprite(*check, Icons::PlainFrame).SetColor(ShownPageDotColour);
            Stretch(check, {.Left = PageDotInset, .Right = PageDotInset, .Top = PageDotInset, .Bottom = PageDotInset});
        }
        // Added in page order, so the toggle at index i belongs to BenefitPage i.
        pager->_toggles.emplace_back(dot);
    }
    benefits->_pager = pager;
    benefits->_continueButton =
        ButtonAt(*benefits->SceneObject(), "ContinueButton", Spot::Bottom, {0.0F, 100.0F}, ControlSize, "account_deletion_continue");

    auto* choice = Tab<NU::LoginOrCreateTab>(*login, "LoginOrCreateTab", NU::LoginTabId::LoginOrCreate);
    choice->_loginButton = ButtonAt(*choice->SceneObject(), "LoginButton", Spot::Centre, {-240.0F, 0.0F}, ControlSize, "account_log_in");
    choice->_createButton =
        ButtonAt(*choice->SceneObject(), "CreateButton", Spot::Centre, {240.0F, 0.0F}, ControlSize, "account_create");
    // The smaller terms button keeps to the bottom edge, apart from the two choices in the middle.
    choice->_eulaButton =
        ButtonAt(*choice->SceneObject(), "EulaButton", Spot::Bottom, {0.0F, 100.0F}, {300.0F, 60.0F}, "settings_terms");

    auto* existing = Tab<NU::LoginTab>(*login, "LoginTab", NU::LoginTabId::Login);
    // The login and create tabs use the same object names, such as EmailInputField and
    // CreateButton. They stay distinct because each is under its own tab, so look them up from the
    // tab and not from the login view.
    existing->_emailInputField = Field(*existing->SceneObject(), "EmailInputField", {0.0F, 120.0F});
    existing->_continueButton =
        ButtonAt(*existing->SceneObject(), "ContinueButton", Spot::Centre, {-240.0F, -80.0F}, ControlSize, "account_log_in");
    existing->_createButton =
        ButtonAt(*existing->SceneObject(), "CreateButton", Spot::Centre, {240.0F, -80.0F}, ControlSize, "account_create");

    auto* create = Tab<NU::CreateNuvoIdTab>(*login, "CreateNuvoIdTab", NU::LoginTabId::CreateNuvoId);
    create->_emailInputField = Field(*create->SceneObject(), "EmailInputField", {0.0F, 120.0F});
    // Centred at -370 and 60 wide, the toggle spans -400 to -340, so its left edge lines up with
    // the 800 wide email field above. The text beside it spans -290 to 410.
    create->_newsToggle = ToggleAt(*create->SceneObject(), "NewsToggle", {-370.0F, 0.0F});
    // No field keeps this text, so it can be reached only through its object's name.
    TextAt(*create->SceneObject(), "NewsText", Spot::Centre, {60.0F, 0.0F}, {700.0F, 60.0F});
    create->_createButton =
        ButtonAt(*create->SceneObject(), "CreateButton", Spot::Centre, {0.0F, -120.0F}, ControlSize, "account_create");

    auto* confirmation = Tab<NU::ConfirmationTab>(*login, "ConfirmationTab", NU::LoginTabId::Confirmation);
    Engine::SceneObject& codeObject = *confirmation->SceneObject();
    confirmation->_infoText = TextAt(codeObject, "InfoText", Spot::Centre, {0.0F, 220.0F}, {1000.0F, 80.0F});
    // A wrapper object carries the selection behaviour, and the real input field is built as its
    // child.
    auto* code = Rect(codeObject, "AuthCodeInput")->SceneObject()->AddComponent<NU::InputFieldSelectionBehaviour>();
    code->_inputFieldGlobal = Field(*code->SceneObject(), "CodeInputField", {0.0F, 0.0F});
    // Applies the length of the mailed code to the field itself, so the two cannot drift apart
    // while both use this constant.
    code->_inputFieldGlobal->SetCharacterLimit(AuthCodeLength);
    // The wrapper takes the place and size on the page, and the field is then stretched over it,
    // replacing the centred placement that Field gave it. To move the code input, move the
    // wrapper.
    At(RectOf(code), Spot::Centre, {0.0F, 80.0F}, FieldSize);
    Stretch(code->_inputFieldGlobal.Get());
    confirmation->_authCodeInput = code;
    confirmation->_confirmButton = ButtonAt(codeObject, "ConfirmButton", Spot::Centre, {240.0F, -100.0F}, ControlSize, "GUI019");
    // Gets no key, because its words are the separate text made below, which the tab holds so that
    // it can be changed.
    confirmation->_resendButton = ButtonAt(codeObject, "ResendButton", Spot::Centre, {-240.0F, -100.0F});
    // Uses the button stored just above as its parent, so the button must be assigned first.
    confirmation->_resendText = Text(*confirmation->_resendButton->SceneObject(), "ResendText");
    Stretch(confirmation->_resendText.Get());

    auto* success = Tab<NU::LoginSuccessTab>(*login, "LoginSuccessTab", NU::LoginTabId::LoginSuccess);
    success->_confirmButton = ButtonAt(*success->SceneObject(), "ConfirmButton", Spot::Bottom, {0.0F, 100.0F}, ControlSize, "GUI149");

    // Over the tabs, hidden until a failure shows it.
    Engine::UIRect* errorRect = Rect(object, "ErrorMessageView");
    // Covers the whole login holder beside the six login tabs and belongs to none of them, so one
    // panel serves every step.
    Stretch(*errorRect);
    auto* error = errorRect->SceneObject()->AddComponent<NU::ErrorMessageView>();
    Engine::UIRect* panel = Rect(*errorRect->SceneObject(), "ErrorMessage");
    At(*panel, Spot::Top, {0.0F, -40.0F}, {1000.0F, 120.0F});
    panel->SceneObject()->AddComponent<Engine::Image>();
    // The field takes the inner panel, not the object carrying the behaviour. Only the panel is
    // switched off below, so the ErrorMessageView's own object stays active while no error shows.
    error->_errorMessage = panel->SceneObject();
    error->_errorText = Text(*panel->SceneObject(), "ErrorText");
    Stretch(error->_errorText.Get(), {.Left = 20.0F, .Right = 80.0F});
    error->_closeButton = ButtonAt(*panel->SceneObject(), "CloseButton", Spot::Right, {-40.0F, 0.0F}, {60.0F, 60.0F});
    panel->SceneObject()->SetActive(false);
    login->_errorMessageView = error;
    return login;
}

// One reward of the account hub: its button, the ready and coming-soon texts, the countdown and
// the badge, pulsing while it waits to be opened.
NU::RewardTabBehaviour* RewardTile(Engine::SceneObject& parent, const std::string& name, NU::RewardTabType type,
                                    float x) {
    Engine::UIRect* rect = Rect(parent, name);
    At(*rect, Spot::Centre, {x, 0.0F}, {320.0F, 420.0F});
    auto* tile = rect->SceneObject()->AddComponent<NU::RewardTabBehaviour>();
    // All tiles are built alike; the type stored here is what tells one reward from another.
    tile->_rewardTabType = type;
    Engine::SceneObject& object = *rect->SceneObject();
    tile->_openCgaButton = ButtonAt(object, "OpenButton", Spot::Bottom, {0.0F, 20.0F}, {280.0F, 80.0F});
    // The icon is a child of the open button, so the button has to be made first. The tile keeps
    // the icon's object, which can be shown or hidden apart from the button.
    tile->_buttonLinkIcon = Image(*tile->_openCgaButton->SceneObject(), "LinkIcon")->SceneObject();
    At(tile->_buttonLinkIcon->GetComponent<Engine::UIRect>(), Spot::Right, {-30.0F, 0.0F}, {40.0F, 40.0F});
    // This text and the NotAllowedText below have the same place and size, so showing both at once
    // would draw one over the other.
    tile->_allowedTextSceneObject = TextAt(object, "AllowedText", Spot::Centre, {0.0F, 40.0F}, {280.0F, 60.0F})->SceneObject();
    tile->_notAllowedTextSceneObject =
        TextAt(object, "NotAllowedText", Spot::Centre, {0.0F, 40.0F}, {280.0F, 60.0F})->SceneObject();
    tile->_countdownText = TextAt(object, "CountdownText", Spot::Centre, {0.0F, -40.0F}, {280.0F, 60.0F});
    tile->_notificationIcon = Image(object, "NotificationIcon")->SceneObject();
    At(tile->_notificationIcon->GetComponent<Engine::UIRect>(), Spot::TopRight, {-20.0F, -20.0F}, {48.0F, 48.0F});
    auto* pulse = object.AddComponent<NU::SimpleScaleAnimator>();
    // The animator is given the tile's own rect, so the pulse applies to the whole tile with its
    // button, texts and badge, not to the badge alone.
    pulse->_animationTransform = rect;
    tile->_animator = pulse;
    return tile;
}

// The signed-in content: rewards (the default), games, profile, newsletter, feedback and account
// deletion, with the buttons that switch between the first three.
NU::NuvoIdTabView* MainContent(NU::TabsViewOf<N::LoginContext>& root) {
    auto* main = Tab<NU::MainTab>(root, "MainTab", NU::ScreenId::Main);
    Engine::UIRect* contentRect = Rect(*main->SceneObject(), "MainContent");
    // Leaves the top 120 of the main tab to the switch buttons. Those are children of the main tab
    // and not of this content, so they stay while the pages below them change.
    Stretch(*contentRect, {.Top = 120.0F});
    auto* content = contentRect->SceneObject()->AddComponent<NU::NuvoIdTabView>();
    main->_tabsView = content;

    // Must remain the first Tab call on this content: the loop at the end gives a back button to
    // every tab except the one at index 0.
    auto* rewards = Tab<NU::RewardsTab>(*content, "RewardsTab", NU::MainTabIdName(NU::MainTabId::rewards));
    Engine::UIRect* tiles = Rect(*rewards->SceneObject(), "Content");
    Stretch(*tiles);
    rewards->_content = tiles->SceneObject();
    const NU::RewardTabType types[] = {NU::RewardTabType::DailyGift, NU::RewardTabType::RedeemGiftCode,
                                       NU::RewardTabType::WheelOfFortune, NU::RewardTabType::NuvoBoost,
                                       NU::RewardTabType::MarketingConsentBonus};
    // Five tiles, 320 wide and 340 apart, stand at -680, -340, 0, 340 and 680, centred with gaps
    // of 20. Another type in the list needs a new start value to keep the row centred.
    float x = -680.0F;
    for (const NU::RewardTabType type : types) {
        // The object's name comes from the type's config name with "Tile" added, so names differ
        // as long as the config names do.
        rewards->_rewardTabs.emplace_back(
            RewardTile(*tiles->SceneObject(), std::string(NU::RewardTabTypeConfigName(type)) + "Tile", type, x));
        x += 340.0F;
    }

    // The maker's other games come with the hub's data; the tab shows none of its own.
    Tab<NU::GamesTab>(*content, "GamesTab", NU::MainTabIdName(NU::MainTabId::games));

    auto* profile = Tab<NU::PlayerProfileTab>(*content, "PlayerProfileTab", NU::ScreenId::PlayerProfile);
    // Kept as a reference because the switch table further down places three of its buttons on
    // this page.
    Engine::SceneObject& profileObject = *profile->SceneObject();
    Engine::UIRect* avatarRect = Rect(profileObject, "AvatarView");
    At(*avatarRect, Spot::Left, {200.0F, 80.0F}, {240.0F, 240.0F});
    auto* avatar = avatarRect->SceneObject()->AddComponent<NU::AvatarView>();
    avatar->_avatarImage = Image(*avatarRect->SceneObject(), "AvatarImage");
    Stretch(avatar->_avatarImage.Get());
    profile->_avatarView = avatar;
    profile->_nameText = TextAt(profileObject, "NameText", Spot::Centre, {100.0F, 140.0F}, {800.0F, 70.0F});
    profile->_nuvoIdText = TextAt(profileObject, "NuvoIdText", Spot::Centre, {100.0F, 60.0F}, {800.0F, 60.0F});
    profile->_copyButton = ButtonAt(profileObject, "CopyButton", Spot::Centre, {560.0F, 60.0F}, {80.0F, 80.0F});
    profile->_freeNuvoCoinsButton = ButtonAt(profileObject, "FreeNuvoCoinsButton", Spot::Bottom, {-240.0F, 80.0F});
    profile->_accountSettingsButton = ButtonAt(profileObject, "AccountSettingsButton", Spot::Bottom, {240.0F, 80.0F});

    auto* newsletter = Tab<NU::NewsletterOptionsTab>(*content, "NewsletterOptionsTab", NU::ScreenId::NewsfilterOptions);
    Engine::SceneObject& newsObject = *newsletter->SceneObject();
    Engine::UIRect* options = Rect(newsObject, "OptionsParent");
    Stretch(*options, {.Left = 200.0F, .Right = 200.0F, .Top = 40.0F, .Bottom = 200.0F});
    Line(*options->SceneObject(), true, 12.0F);
    // Empty at this point; the options are put into it later as copies of the template below.
    newsletter->_optionsParent = options;
    // The switch each category copies; kept outside the list it fills.
    Engine::UIRect* optionRect = Rect(newsObject, "OptionTemplate");
    At(*optionRect, Spot::Top, {0.0F, -60.0F}, {1000.0F, 90.0F});
    auto* option = optionRect->SceneObject()->AddComponent<NU::SwitchButtonBehaviour>();
    option->_descriptionText = TextAt(*optionRect->SceneObject(), "DescriptionText", Spot::Left, {360.0F, 0.0F}, {700.0F, 80.0F});
    option->_button = ButtonAt(*optionRect->SceneObject(), "SwitchButton", Spot::Right, {-90.0F, 0.0F}, {140.0F, 70.0F});
    // All three icons cover the whole switch button, so the state is told by which one is active.
    for (const char* icon : {"OnIcon", "OffIcon", "DisabledIcon"}) {
        Engine::Image* image = Image(*option->_button->SceneObject(), icon);
        Stretch(image);
        // Compared as strings because == on two const char pointers compares addresses, not text.
        // The last branch takes whatever name is left, so a fourth icon would need its own branch.
        if (std::string(icon) == "OnIcon") option->_onIcon = image->SceneObject();
        else if (std::string(icon) == "OffIcon") option->_offIcon = image->SceneObject();
        else option->_disabledIcon = image->SceneObject();
    }
    // Keeps the template itself from appearing on the page as a stray option.
    optionRect->SceneObject()->SetActive(false);
    newsletter->_optionTemplate = option;
    Engine::UIRect* confirmation = Rect(newsObject, "ConfirmationHolder");
    At(*confirmation, Spot::Bottom, {0.0F, 80.0F}, ControlSize);
    // The tab holds the holder and the button separately; the button fills the holder, so moving
    // or hiding the holder takes the button with it.
    newsletter->_confirmationHolder = confirmation;
    newsletter->_confirmButton = PlainButton(*confirmation->SceneObject(), "ConfirmButton");
    Stretch(newsletter->_confirmButton.Get());

    auto* feedback = Tab<NU::FeedbackTab>(*content, "FeedbackTab", N::UI::NuvoIdSupportNode::Feedback);
    feedback->_supportButton = ButtonAt(*feedback->SceneObject(), "SupportButton", Spot::Centre, {0.0F, 0.0F});
    auto* deletion = Tab<NU::DeleteAccountTab>(*content, "DeleteAccountTab", N::UI::NuvoIdSupportNode::Delete);
    deletion->_deleteLinkButton = ButtonAt(*deletion->SceneObject(), "DeleteLinkButton", Spot::Centre, {0.0F, 0.0F});

    // The switches between the pages, along the top of the main tab; the profile page leads to
    // the newsletter, feedback and deletion pages.
    struct Switch {
        const char* name;
        // Has to equal the TabId of a tab in the content view, or the button has nothing to open.
        std::string tab;
        // Points at an object built earlier in this function and is not owned. The table can
        // therefore be filled only after the main and profile tabs exist.
        Engine::SceneObject* parent;
        Engine::Vector2 spot;
        Engine::Vector2 offset;
    };
    // The first three buttons sit on the main tab and the last three on the profile page. Each row
    // takes its id from the same source as the matching Tab call above, so change the two
    // together.
    const Switch switches[] = {
        {"RewardsButton", NU::MainTabIdName(NU::MainTabId::rewards), main->SceneObject(), Spot::Top, {-440.0F, -60.0F}},
        {"GamesButton", NU::MainTabIdName(NU::MainTabId::games), main->SceneObject(), Spot::Top, {0.0F, -60.0F}},
        {"ProfileButton", NU::ScreenId::PlayerProfile, main->SceneObject(), Spot::Top, {440.0F, -60.0F}},
        {"NewsletterButton", NU::ScreenId::NewsfilterOptions, &profileObject, Spot::BottomLeft, {240.0F, 200.0F}},
        {"FeedbackButton", N::UI::NuvoIdSupportNode::Feedback, &profileObject, Spot::Bottom, {0.0F, 200.0F}},
        {"DeleteAccountButton", N::UI::NuvoIdSupportNode::Delete, &profileObject, Spot::BottomRight, {-240.0F, 200.0F}},
    };
    for (const Switch& s : switches) {
        // The top three stand 440 apart and are 400 wide, which leaves gaps of 40.
        Engine::Button* button = ButtonAt(*s.parent, s.name, s.spot, s.offset, {400.0F, 80.0F});
        auto* opener = button->SceneObject()->AddComponent<NU::OpenTabButtonBehaviour>();
        opener->_button = button;
        // Every opener targets the content view, also those placed on the profile page:
        // newsletter, feedback and deletion are siblings of the profile tab, not tabs inside it.
        opener->_tabsView = content;
        opener->_tabId = s.tab;
    }
    // Every page but the first leads back to the page shown before it.
    for (std::size_t i = 1; i < content->_tabs.size(); ++i) {
        // Of the six tabs, indexes 1 to 5 get a button and RewardsTab at 0 does not. The loop has
        // to run after the last Tab call on the content, since a tab added later would be left
        // without one.
        NU::TabView& tab = *content->_tabs[i];
        tab._backButton = ButtonAt(*tab.SceneObject(), "BackButton", Spot::TopLeft, {60.0F, -40.0F}, {80.0F, 80.0F});
    }
    return content;
}

// The questions and answers, each answer shown under its question by a tap on it.
NU::FaqTab* Faq(NU::TabsViewOf<N::LoginContext>& root) {
    auto* faq = Tab<NU::FaqTab>(root, "FaqTab", NU::ScreenId::Faq);
    Engine::SceneObject& object = *faq->SceneObject();
    Engine::UIRect* content = Rect(object, "Content");
    Stretch(*content, {.Left = 160.0F, .Right = 160.0F, .Top = 40.0F, .Bottom = 40.0F});
    Line(*content->SceneObject(), true, 12.0F);
    faq->_content = content->SceneObject()->Transform();
    for (int i = 0; i < 3; ++i) {
        Engine::UIRect* rect = Rect(*content->SceneObject(), "Question" + std::to_string(i));
        // Only the size is set, because the row's position comes from the column layout on its
        // parent.
        rect->SetSizeDelta({1400.0F, 100.0F});
        auto* question = rect->SceneObject()->AddComponent<NU::FAQuestionBehaviour>();
        question->_button = PlainButton(*rect->SceneObject(), "QuestionButton");
        Stretch(question->_button.Get());
        // Not stored in any field, so the question's text has to be found through the button's
        // children.
        Text(*question->_button->SceneObject(), "QuestionText");
        Engine::TextComponent* answer = Text(*rect->SceneObject(), "Answer");
        At(answer, Spot::Bottom, {0.0F, -100.0F}, {1400.0F, 160.0F});
        // The answer is a child of the row and not of the button, so it can be switched on and off
        // while its question stays visible. It starts closed.
        question->_content = answer->SceneObject();
        answer->SceneObject()->SetActive(false);
    }
    // The FAQ tab belongs to the root view, so the back-button loop in MainContent never reaches
    // it and it gets its own button here.
    faq->_specialBackButton = ButtonAt(object, "BackButton", Spot::TopLeft, {60.0F, -40.0F}, {80.0F, 80.0F});
    // The legal pages in the player's language, under the questions: the terms and the privacy
    // settings (the consent platform's own layer where consent is managed).
    Engine::Button* terms = ButtonAt(object, "TermsLink", Spot::BottomLeft, {260.0F, 60.0F}, {360.0F, 70.0F});
    Text(*terms->SceneObject(), "TermsLinkLabel");
    // The component receives a key and not an address, so no web address is fixed in this
    // template.
    terms->SceneObject()->AddComponent<Game::Presentation::UI::Popups::OpenUrlButtonBehaviour>()->_backendUrlKey =
        TermsUrlKey;
    Engine::Button* privacy = ButtonAt(object, "PrivacyLink", Spot::BottomRight, {-260.0F, 60.0F}, {360.0F, 70.0F});
    Text(*privacy->SceneObject(), "PrivacyLinkLabel");
    // Needs no key, unlike the terms link: the component alone decides what a press opens.
    privacy->SceneObject()->AddComponent<Game::Presentation::UI::Popups::OpenPrivacySettings>();
    return faq;
}

} // namespace

NU::NuvoIdView* AccountView(Engine::SceneObject& root) {
    Engine::UIRect* viewRect = Rect(root, "NuvoIdView");
    Stretch(*viewRect);
    Engine::SceneObject& view = *viewRect->SceneObject();
    auto* nuvoIdView = view.AddComponent<NU::NuvoIdView>();
    Engine::UIRect* rootRect = Rect(view, "RootTabs");
    // The top 140 stays free for the title and the corner buttons.
    Stretch(*rootRect, {.Top = 140.0F});
    auto* rootTabs = rootRect->SceneObject()->AddComponent<NU::TabsViewOf<N::LoginContext>>();
    nuvoIdView->_rootTabsView = rootTabs;
    // The three builders append to the same root view, so its tabs are ordered login, main, FAQ.
    nuvoIdView->_loginContent = LoginFlow(*rootTabs);
    nuvoIdView->_mainContent = MainContent(*rootTabs);
    nuvoIdView->_faq = Faq(*rootTabs);
    // The title goes on the popup's root, beside the view and not inside it, so hiding the view
    // alone does not hide the title.
    TopTitle(root, "nuvo_id_title");
    // The close and FAQ buttons are children of the view, outside RootTabs, so they stay whichever
    // root tab is shown. Their offsets differ by 120 and each is 100 wide, which leaves 20 between
    // them.
    nuvoIdView->_closeButton = ButtonAt(view, "CloseButton", Spot::TopRight, {-70.0F, -70.0F}, {100.0F, 100.0F});
    nuvoIdView->_faqButton = ButtonAt(view, "FaqButton", Spot::TopRight, {-190.0F, -70.0F}, {100.0F, 100.0F}, "account_faq");
    return nuvoIdView;
}

} // namespace Content::Templates::Popups
