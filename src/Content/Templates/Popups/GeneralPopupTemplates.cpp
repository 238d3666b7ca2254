#include "Content/Templates/Popups/GeneralPopupTemplates.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Content/Templates/Icons.h"
#include "Content/Templates/Popups/AccountViewTemplates.h"
#include "Content/Templates/Popups/GeneralPopupParts.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Quarrowe.Common.Localization/LocalizationBehaviour.h"
#include "Content/Templates/Popups/BuildingsPopupParts.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Engine/Resources.h"
#include "Engine/Transform.h"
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

namespace Content::Templates::Popups {

namespace {

using namespace GeneralParts;

namespace UI = Game::Presentation::UI::Popups;

// The error popup: caption, the backend's message, the player's id, the time and the game version
// with their labels, the action (the restart) and the support button.
void BuildServerError(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::ServerErrorPopupBehaviour>(root, "server_error");
    popup._headerText = Text(root, "HeaderText");
    popup._messageText = Text(root, "MessageText");
    Engine::SceneObject& details = *Rect(root, "Details")->SceneObject();
    popup._playerIdLabel = Text(details, "PlayerIdLabel");
    popup._playerIdText = Text(details, "PlayerIdText");
    popup._timestampLabel = Text(details, "TimestampLabel");
    popup._timestampText = Text(details, "TimestampText");
    popup._gameVersionLabel = Text(details, "GameVersionLabel");
    popup._gameVersionText = Text(details, "GameVersionText");
    popup._actionButton = KitButton(root, "ActionButton");
    popup._actionButton->SceneObject()->AddComponent<Engine::Image>();  // what a finger presses
    popup._contactSupportButton = KitButton(root, "ContactSupportButton");
    // The caption the popup writes is the support button's own label.
    popup._contactSupportLabel = popup._contactSupportButton->Text;
    CloseButton(root, popup);
    MessageFace(popup._headerText.Get(), popup._messageText.Get(), details.GetComponent<Engine::UIRect>(),
                {popup._actionButton.Get(), popup._contactSupportButton.Get()});
    // The details a row each, its caption right-aligned before the middle and its value after it.
    constexpr Engine::Vector2 DetailSize{560.0F, 60.0F};
    constexpr float DetailStep = 70.0F;
    Column({popup._playerIdLabel.Get(), popup._timestampLabel.Get(), popup._gameVersionLabel.Get()}, Spot::Top,
           {-DetailSize.x / 2.0F - EdgeMargin, -EdgeMargin}, DetailSize, DetailStep);
    Column({popup._playerIdText.Get(), popup._timestampText.Get(), popup._gameVersionText.Get()}, Spot::Top,
           {DetailSize.x / 2.0F + EdgeMargin, -EdgeMargin}, DetailSize, DetailStep);
    for (auto* caption : {popup._playerIdLabel.Get(), popup._timestampLabel.Get(), popup._gameVersionLabel.Get()})
        caption->SetAlignment(Engine::TextAnchor::MiddleRight);
    for (auto* value : {popup._playerIdText.Get(), popup._timestampText.Get(), popup._gameVersionText.Get()})
        value->SetAlignment(Engine::TextAnchor::MiddleLeft);
}

void BuildUpdate(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::UpdatePopupBehaviour>(root, "update");
    popup._modularComponent = Panel(root, 1, 0);
    popup._updateButton = KitButton(root, "UpdateButton");
    MessageFace(nullptr, nullptr, nullptr, {popup._updateButton.Get()});
}

void BuildUnsavedChanges(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::UnsavedChangesPopupBehaviour>(root, "unsaved_changes");
    popup._modularComponent = Panel(root, 1, 1);
    // The code writes the question only: the title and the leaving button's label are the
    // template's own words.
    Localized(popup._modularComponent->TitleText.Get(), "unsaved_changes_title");
    Localized(popup._modularComponent->Buttons.front()->Text.Get(), "unsaved_changes_leave");
    CloseButton(root, popup);
}

// The developers' page for trying the kit's parts: a title, a message saying what the page is for,
// and a button that closes it as its corner's close does.
void BuildUXTesting(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::UXTestingPopup>(root, "ux_testing");
    Engine::TextComponent* title = Localized(Text(root, "Title"), "ux_testing_title");
    Engine::TextComponent* message = Localized(Text(root, "Message"), "ux_testing_message");
    auto* done = KitButton(root, "DoneButton");
    Localized(done->Text.Get(), "ux_testing_done");
    popup.CloseButtons.emplace_back(done->SceneObject()->GetComponent<Engine::Button>());
    MessageFace(title, message, nullptr, {done});
    CloseButton(root, popup);
}

void BuildMessageBox(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::MessageBoxPopup>(root, "message_box");
    popup._header = Text(root, "Header");
    popup._message = Text(root, "Message");
    popup._button1 = SharedButton(root, "Button1");
    popup._button2 = SharedButton(root, "Button2");
    Engine::UIRect& close = RectOf(KitButton(root, "CloseButton"));
    popup.CloseButtons.emplace_back(close.SceneObject()->GetComponent<Engine::Button>());
    At(close, Spot::TopRight, {-EdgeMargin, -EdgeMargin}, CloseButtonSize);
    MessageFace(popup._header.Get(), popup._message.Get(), nullptr, {popup._button1.Get(), popup._button2.Get()});
}

// The title and the notice over the middle; the two links and the accept button along the bottom.
void BuildDisclaimer(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::DisclaimerPopupBehaviour>(root, "disclaimer");
    TitleBar(root, &popup, "disclaimer_title");
    Engine::TextComponent* notice = OwnText(root, "NoticeText", "disclaimer_text");
    popup._termsOfServiceButton = LabelledButton(root, "TermsOfServiceButton", "disclaimer_terms");
    popup._privacyNoticeButton = LabelledButton(root, "PrivacyNoticeButton", "disclaimer_privacy");
    popup._acceptButton = LabelledButton(root, "AcceptButton", "disclaimer_accept");
    MessageFace(nullptr, notice, nullptr,
                {popup._termsOfServiceButton.Get(), popup._privacyNoticeButton.Get(), popup._acceptButton.Get()});
}

void BuildConnectionLost(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::ConnectionLostPopupBehaviour>(root, "connection_lost");
    popup._modularComponent = Panel(root, 1, 1);
    // No code writes its title, its message or the label of its one button, which restarts the game.
    Localized(popup._modularComponent->TitleText.Get(), "connection_lost_title");
    Localized(popup._modularComponent->Texts.front().Get(), "connection_lost_text");
    Localized(popup._modularComponent->Buttons.front()->Text.Get(), "SYS002");
}

void BuildGenericInfo(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::GenericInfoPopupBehaviour>(root, "generic_info");
    popup._titleText = Text(root, "TitleText");
    popup._articleImage = Image(root, "ArticleImage");
    popup._bodyText = Text(root, "BodyText");
    popup._actionButton = KitButton(root, "ActionButton");
    // Its label is the template's own, translated.
    Localized(popup._actionButton->Text.Get(), "GUI149");
    CloseButton(root, popup);
    // The article's picture between the text and the button.
    MessageFace(popup._titleText.Get(), popup._bodyText.Get(), popup._articleImage.Get(), {popup._actionButton.Get()});
}

void BuildQuit(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::QuitGamePopupBehaviour>(root, "quit");
    popup._modularComponent = Panel(root, 0, 1);
    // No code writes the question or the button's label: the template's own words.
    Localized(popup._modularComponent->TitleText.Get(), "quit_title");
    Localized(popup._modularComponent->Buttons.front()->Text.Get(), "quit_button");
    CloseButton(root, popup);
}

void BuildInput(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::InputPopupBehaviour>(root, "input");
    popup._headerText = Text(root, "HeaderText");
    Engine::SceneObject& field = *Rect(root, "InputField")->SceneObject();
    field.AddComponent<Engine::Image>();
    popup._inputField = field.AddComponent<Engine::InputField>();
    // The entered text and the placeholder over the field.
    Engine::TextComponent* entered = Text(field, "InputText");
    Stretch(entered, {.Left = 20.0F, .Right = 20.0F});
    popup._inputField->SetTextComponent(Engine::Ref<Engine::TextComponent>(entered));
    // The placeholder shows only while nothing is entered.
    popup._placeholderText = Text(field, "PlaceholderText");
    Stretch(popup._placeholderText.Get(), {.Left = 20.0F, .Right = 20.0F});
    popup._inputField->SetPlaceholder(Engine::Ref<Engine::Behaviour>(popup._placeholderText.Get()));
    popup._confirmButton = SharedButton(root, "ConfirmButton");
    // The code gives the button no label: the template's own, translated.
    Localized(popup._confirmButton->_text.Get(), "GUI149");
    CloseButton(root, popup);
    MessageFace(popup._headerText.Get(), nullptr, popup._inputField.Get(), {popup._confirmButton.Get()});
}

// The title and the text revealed letter by letter; the popup closes itself once it is shown.
void BuildWelcome(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::WelcomePopupBehaviour>(root, "welcome");
    popup.WelcomeText = Text(root, "Title");
    Engine::TextComponent* text = Text(root, "ScrollingText");
    popup.ScrollingText = text->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::TextScroller>();
    // The title across the top, the text revealed over the middle; it closes by itself.
    MessageFace(popup.WelcomeText.Get(), text, nullptr, {});
}

// A reward tile of the level-up notice, and the band of its amount.
constexpr Engine::Vector2 RewardTileSize{180.0F, 180.0F};
constexpr float RewardAmountHeight = 50.0F;

// The level text, the reward tile it copies (kept inactive, outside the content it fills), the
// reward content and the continue button, which closes the popup.
void BuildPlayerLevelUp(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::PlayerLevelUpPopupBehaviour>(root, "player_level_up");
    popup._levelText = Text(root, "Title");
    // A reward only shows: it takes no tap.
    auto* reward = KitDisplay(root, "RewardTemplate");
    reward->Image = Image(*reward->SceneObject(), "RewardTemplateImage");
    reward->SceneObject()->SetActive(false);
    popup._rewardTemplate = reward;
    Engine::UIRect* content = Rect(root, "RewardContent");
    popup._rewardContent = content->SceneObject()->Transform();
    popup._continueButton = KitButton(root, "ContinueButton");
    popup.CloseButtons.emplace_back(popup._continueButton->Button);
    // The level across the top, the rewards in a row in the middle, continue along the bottom; a
    // reward is its picture over its amount.
    MessageFace(popup._levelText.Get(), nullptr, content, {popup._continueButton.Get()});
    Line(*content->SceneObject(), false, 2.0F * EdgeMargin);
    At(reward, Spot::Left, {0.0F, 0.0F}, RewardTileSize);
    Stretch(reward->Image.Get(), {.Bottom = RewardAmountHeight});
    Band(&Centre(*reward->Text), {.Height = RewardAmountHeight, .AtBottom = true});
    Stretch(popup._continueButton->Text.Get());
    ButtonFace(popup._continueButton.Get());
}

// The rendered character of the rate box, standing in its bottom left corner.
constexpr Engine::Vector2 RateBoxCharacterSize{400.0F, 700.0F};

// The rendered character at the left, the title across the top and, on the shared panel, a text and
// the answers of each state: in the first, whether the player enjoys the game (positive, negative);
// after a yes, the rating (rate, rate later); after a no, the contact with support. The close
// button stands in the top right corner in every state.
void BuildRateBox(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::RateBoxPopupBehaviour>(root, "rate_box");
    // Drawn first: the panel's texts stand clear of it.
    popup._rawImage = Rect(root, "RawImage")->SceneObject()->AddComponent<Engine::RawImage>();
    At(popup._rawImage.Get(), Spot::BottomLeft, {SideInset, BodyBottom}, RateBoxCharacterSize);
    StandInFace(*popup._rawImage);
    auto* panel = Panel(root, 3, 6);
    popup._modularComponent = panel;
    Stretch(RectOf(*panel->SceneObject()));
    Localized(panel->TitleText.Get(), "rate_box_title");
    // The panel's buttons in the order the popup binds them.
    enum Answer : std::size_t { Positive, Negative, Contact, Rate, RateLater, Close };
    const auto button = [panel](Answer answer) { return panel->Buttons[answer].Get(); };
    const auto text = [panel](std::size_t i) { return panel->Texts[i].Get(); };
    const std::pair<Answer, std::string_view> labels[] = {
        {Positive, "rate_box_yes"}, {Negative, "rate_box_no"}, {Contact, "SYS036"}, {Rate, "rate_box_rate"}, {RateLater, "rate_box_later"}};
    for (const auto& [answer, key] : labels) Localized(button(answer)->Text.Get(), key);
    const std::string_view texts[] = {"rate_box_question", "rate_box_rate_text", "rate_box_support_text"};
    for (std::size_t i = 0; i < std::size(texts); ++i) Localized(text(i), texts[i]);
    MessageFace(panel->TitleText.Get(), text(0), nullptr, {button(Positive), button(Negative)});
    MessageFace(nullptr, text(1), nullptr, {button(Rate), button(RateLater)});
    MessageFace(nullptr, text(2), nullptr, {button(Contact)});
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        Engine::UIRect& rect = RectOf(text(i));
        rect.SetOffsetMin({SideInset + RateBoxCharacterSize.x + EdgeMargin, rect.OffsetMin().y});
    }
    Engine::UIRect& close = At(button(Close), Spot::TopRight, {-EdgeMargin, -EdgeMargin}, CloseButtonSize);
    ShowSprite(*close.SceneObject()->AddComponent<Engine::Image>(), Icons::Close);
    popup._stateManager = ShowingStates(root, "States",
                                        {{popup._defaultState, {&RectOf(text(0)), &RectOf(button(Positive)), &RectOf(button(Negative))}},
                                         {popup._positiveState, {&RectOf(text(1)), &RectOf(button(Rate)), &RectOf(button(RateLater))}},
                                         {popup._negativeState, {&RectOf(text(2)), &RectOf(button(Contact))}}});
}

// The header, the info, the level change with the upgraded thing's picture, and the confirm button
// whose first part holds the price and its icon in a row.
void BuildPremiumUpgrade(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::PremiumUpgradePopupBehaviour>(root, "premium_upgrade");
    popup._headerText = Text(root, "HeaderText");
    popup._infoText = Text(root, "InfoText");
    Engine::SceneObject& item = *Rect(root, "UpgradeItem")->SceneObject();
    auto* upgrade = item.AddComponent<UI::UpgradeFromToItem>();
    upgrade->_itemImage = Image(item, "ItemImage");
    // The levels are figures: the caption says what they count.
    upgrade->_fromToProgress = KitDisplay(item, "FromToProgress", 2);
    Localized(upgrade->_fromToProgress->Text.Get(), "GUI074");
    popup._upgradeItem = upgrade;
    // The button says what it does, then the price in gems (or the word for free) in a row.
    auto* confirm = KitComponent<Quarrowe::Common::UxLibrary::UXLibButton>(root, "ConfirmButton", 1);
    confirm->Layout = confirm->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout>();
    confirm->Layout->SetSpacing(EdgeMargin);
    // The label in a holder of its own width, so that the row spaces it by that width.
    Engine::UIRect* label = Rect(*confirm->SceneObject(), "ConfirmButtonLabel", {170.0F, 80.0F});
    label->SetAsFirstSibling();
    RectOf(confirm->Text.Get()).SetParent(Engine::Ref<Engine::Transform>(label), false);
    Stretch(Localized(confirm->Text.Get(), "GUI019"));
    auto& price = confirm->SubComponents.front();
    price.MainHolder->SetSizeDelta({140.0F, 80.0F});
    price.Image = Icon(*price.MainHolder->SceneObject(), "PriceIcon", Icons::Gems);
    At(price.Image.Get(), Spot::Left, {0.0F, 0.0F}, {56.0F, 56.0F});
    At(price.Text.Get(), Spot::Right, {0.0F, 0.0F}, {80.0F, 80.0F});
    popup._confirmButton = confirm;
    CloseButton(root, popup);
    // The header across the top, the info under it, the upgraded thing's picture at the middle with
    // its level change under it, as the upgrade popups show a level's change, and the confirm button
    // with its price along the bottom.
    MessageFace(popup._headerText.Get(), nullptr, nullptr, {confirm});
    constexpr float InfoTop = TitleBarHeight + 2.0F * EdgeMargin;
    constexpr float InfoHeight = 100.0F;
    constexpr float PictureSide = 340.0F;
    Band(popup._infoText.Get(), {.Inset = InfoTop, .Height = InfoHeight, .SideInset = SideInset});
    Sentence(Centre(*popup._infoText));
    At(RectOf(item), Spot::Top, {0.0F, -(InfoTop + InfoHeight + 2.0F * EdgeMargin)},
       {FromToSize.x, PictureSide + EdgeMargin + FromToSize.y});
    ButtonFace(confirm);
    At(upgrade->_itemImage.Get(), Spot::Top, {0.0F, 0.0F}, {PictureSide, PictureSide});
    At(upgrade->_fromToProgress.Get(), Spot::Bottom, {0.0F, 0.0F}, FromToSize);
    FromTo(*upgrade->_fromToProgress.Get());
    upgrade->_fromToProgress->Text->SetAlignment(Engine::TextAnchor::MiddleLeft);
    for (const auto& level : upgrade->_fromToProgress->SubComponents) Centre(*level.Text);
}

// The header and the three page slots side by side, each with its icon, its picture and its text.
void BuildInfo(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::InfoPopupBehaviour>(root, "info_popup");
    popup._infoPanelHeader = &Centre(*Text(root, "Title"));
    Band(popup._infoPanelHeader, {.Inset = EdgeMargin, .Height = TitleBarHeight, .SideInset = CloseButtonSize.x + 2.0F * EdgeMargin});
    // The pages side by side under the title, each on a face of its own, one below the other: its
    // icon at the top, its picture under the icon and its text wrapped under the picture.
    constexpr Engine::Vector2 PageSize{540.0F, 700.0F};
    constexpr float IconSide = 96.0F;
    constexpr float PictureHeight = 260.0F;
    constexpr float Gap = 16.0F;
    constexpr float PictureTop = EdgeMargin + IconSide + Gap;
    Engine::SceneObject& pages = *Rect(root, "InfoPanelLayouts")->SceneObject();
    Stretch(RectOf(pages), {.Left = SideInset, .Right = SideInset, .Top = BodyTop, .Bottom = BodyBottom});
    popup._infoPanelLayouts = pages.AddComponent<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout>();
    Line(pages, false, 40.0F);
    for (int i = 0; i < 3; ++i) {
        const std::string name = "InfoPanel" + std::to_string(i);
        // A page only shows: it takes no tap. Its icon is the info mark until its row names one.
        auto* panel = KitDisplay(pages, name);
        RectOf(panel).SetSizeDelta(PageSize);
        panel->SceneObject()->AddComponent<Engine::Image>()->SetColor(DarkFaceColour);
        panel->Image = Icon(*panel->SceneObject(), name + "Icon", Icons::Info);
        At(panel->Image, Spot::Top, {0.0F, -EdgeMargin}, {IconSide, IconSide});
        panel->BackgroundImage = Image(*panel->SceneObject(), name + "Picture");
        panel->BackgroundImage->SetPreserveAspect(true);
        Band(panel->BackgroundImage.Get(), {.Inset = PictureTop, .Height = PictureHeight, .SideInset = EdgeMargin});
        panel->Text->Transform()->SetAsLastSibling();
        Stretch(panel->Text.Get(), {.Left = EdgeMargin, .Right = EdgeMargin, .Top = PictureTop + PictureHeight + Gap, .Bottom = EdgeMargin});
        Sentence(*panel->Text);
        popup._infoPanels.emplace_back(panel);
    }
    CloseButton(root, popup);
}

constexpr Engine::Vector2 GiftPanelSize{1500.0F, 880.0F};

// The body over the popup, its column holding the shared panel: the title, the gift's message, the
// rewards below it and the claim button along the bottom.
void BuildGift(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::GiftPopupBehaviour>(root, "gift");
    Engine::SceneObject& body = *Stretch(*Rect(root, "Body")).SceneObject();
    popup._bodyVerticalLayout = body.AddComponent<Quarrowe::Common::UxLibrary::UXLibVerticalLayout>();
    auto* panel = Panel(body, 1, 1);
    // At its own size: the column keeps the size its children have.
    At(RectOf(*panel->SceneObject()), Spot::Centre, {0.0F, 0.0F}, GiftPanelSize);
    popup._modularComponent = panel;
    Localized(panel->TitleText.Get(), "gift_title");
    Localized(panel->Buttons.front()->Text.Get(), "GUI009");
    popup._collectRewards = RewardStrip(*panel->SceneObject(), "CollectRewards");
    MessageFace(panel->TitleText.Get(), panel->Texts.front().Get(), popup._collectRewards.Get(), {panel->Buttons.front().Get()});
    // The gift's tiles in a row across the strip's middle, over the place the message left it.
    RewardStripFace(*popup._collectRewards);
}

// A popup whose whole content is its template: a title bar and a body.
template <class TPopup>
void BuildTemplateOnly(Engine::SceneObject& root, const std::string& popupId, std::string_view titleKey = {},
                       std::string_view bodyKey = {}) {
    auto& popup = PopupRoot<TPopup>(root, popupId);
    TitleBar(root, &popup, titleKey);
    Engine::TextComponent* body = bodyKey.empty() ? Text(root, "Body") : OwnText(root, "Body", bodyKey);
    MessageFace(nullptr, body, nullptr, {});
}

void BuildConfirmation(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::ConfirmationPopup>(root, "confirmation");
    // Only a custom strategy writes the header: the template's own words stand there otherwise.
    popup._references.HeaderText = OwnText(root, "HeaderText", "confirmation_title");
    popup._references.DescriptionText = Text(root, "DescriptionText");
    popup._references.ConfirmationButton = SharedButton(root, "ConfirmationButton");
    popup._references.ConfirmationGemButton = BuyButton(root, "ConfirmationGemButton");
    Engine::UIRect& close = RectOf(KitButton(root, "CloseButton"));
    popup.CloseButtons.emplace_back(close.SceneObject()->GetComponent<Engine::Button>());
    At(close, Spot::TopRight, {-EdgeMargin, -EdgeMargin}, CloseButtonSize);
    // One of the two buttons shows at a time, in the same place.
    MessageFace(popup._references.HeaderText.Get(), popup._references.DescriptionText.Get(), nullptr,
                {popup._references.ConfirmationButton.Get()});
    MessageFace(nullptr, nullptr, nullptr, {popup._references.ConfirmationGemButton.Get()});
}

// The loading screen between two screens: its caption, the progress text and the bar.
void BuildScreenTransition(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::ScreenTransitionPopup>(root, "screen_transition");
    popup._transitionLabel = Text(root, "TransitionLabel");
    popup._loadProgressText = Text(root, "LoadProgressText");
    Engine::SceneObject* bar = Rect(root, "LoadingBar")->SceneObject();
    popup._loadingBar = bar;
    popup._loadingImage = Image(*bar, "LoadingImage");
}


// A drop-down list of the survey: the rows' height and the list's width.
constexpr float SelectorRowHeight = 80.0F;
constexpr float SelectorWidth = 520.0F;
// The selected row's mark along its left edge.
constexpr float SelectedMarkWidth = 16.0F;
constexpr Engine::Color SelectedMarkColour{0.2F, 0.6F, 0.3F, 1.0F};

// A selector over the middle of the screen: its caption (the key's translation) over its rows on
// a dark panel, the rows' parent and the hidden row template, a radio button on a framed face with
// its two looks (the chosen one marked along its left edge).
Game::Presentation::SharedWidgets::SelectorBehaviour* Selector(Engine::SceneObject& parent, const std::string& name,
                                                               std::string_view captionKey, int rows) {
    namespace UX = Quarrowe::Common::UxLibrary;
    Engine::UIRect* rect = Rect(parent, name);
    At(*rect, Spot::Centre, {0.0F, 0.0F},
       {SelectorWidth + 2.0F * EdgeMargin, SelectorRowHeight * static_cast<float>(rows + 1) + 2.0F * EdgeMargin});
    Engine::SceneObject& object = *rect->SceneObject();
    auto* panel = object.AddComponent<Engine::Image>();
    panel->SetColor(LanguagePanelColour);
    panel->SetRaycastTarget(false);
    auto* selector = object.AddComponent<Game::Presentation::SharedWidgets::SelectorBehaviour>();
    Band(&Centre(*OwnText(object, name + "Caption", captionKey)), {.Inset = EdgeMargin, .Height = SelectorRowHeight, .SideInset = EdgeMargin});
    Engine::UIRect* items = Rect(object, "ItemsParent");
    Stretch(*items, {.Left = EdgeMargin, .Right = EdgeMargin, .Top = EdgeMargin + SelectorRowHeight, .Bottom = EdgeMargin});
    selector->_itemsParent = items->SceneObject()->AddComponent<UX::UXLibVerticalLayout>();
    Engine::SceneObject& row = *Rect(object, "SelectorItemTemplate", {SelectorWidth, SelectorRowHeight})->SceneObject();
    row.SetActive(false);
    auto* radio = row.AddComponent<UX::UXLibRadioButton>();
    radio->Button = row.AddComponent<Engine::Button>();
    ShowSprite(*row.AddComponent<Engine::Image>(), Icons::PlainFrame).SetColor(ButtonFaceColour);
    radio->Text = Text(row, "SelectorItemTemplateLabel");
    Stretch(radio->Text.Get(), {.Left = 2.0F * SelectedMarkWidth, .Right = 2.0F * SelectedMarkWidth});
    for (const char* look : {"On", "Off"}) radio->SubComponents.push_back({look, Engine::Ref(Rect(row, look)), {}, {}});
    Engine::UIRect& on = *radio->SubComponents.front().MainHolder;
    Stretch(on, {.Right = SelectorWidth - SelectedMarkWidth});
    ShowSprite(*on.SceneObject()->AddComponent<Engine::Image>(), Icons::PlainFrame).SetColor(SelectedMarkColour);
    Stretch(*radio->SubComponents.back().MainHolder);
    selector->_selectorItemTemplate = radio;
    return selector;
}

// The shade behind an open list: a tap on it closes the list.
constexpr Engine::Color SurveyShadeColour{0.0F, 0.0F, 0.0F, 0.6F};
constexpr Engine::Vector2 SurveyRowSize{420.0F, 100.0F};
constexpr Engine::Color SurveyDisabledColour{0.45F, 0.5F, 0.56F, 1.0F};

// The panel's title, the gender and the age row (the button that opens its list beside the value
// chosen) and the send button; a selector over the middle of the screen for each, shown by its
// open state over the shade that closes it.
void BuildDemographicSurvey(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::DemographicSurveyPopupBehaviour>(root, "demographic_survey");
    popup._filledTextColor = Engine::Color32{10, 200, 10, 255};
    popup._blackTextColor = Engine::Color32{0, 0, 0, 255};
    Engine::SceneObject& panelObject = *Stretch(*Rect(root, "ModularComponent")).SceneObject();
    auto* panel = panelObject.AddComponent<Game::Presentation::SharedWidgets::ModularComponent>();
    panel->TitleText = OwnText(panelObject, "Title", "demographic_survey_title");
    for (const char* name : {"GenderValue", "AgeValue"}) panel->Texts.emplace_back(Text(panelObject, name));
    const std::pair<const char*, std::string_view> buttons[] = {
        {"GenderButton", "demographic_survey_gender"}, {"AgeButton", "demographic_survey_age"}, {"SendButton", "demographic_survey_send"}};
    for (const auto& [name, key] : buttons) {
        auto* button = KitButton(panelObject, name);
        Localized(button->Text.Get(), key);
        ButtonFace(button);
        panel->Buttons.emplace_back(button);
    }
    // The send button greys while the answers are missing.
    {
        namespace UX = Quarrowe::Common::UxLibrary;
        auto& send = *panel->Buttons[2];
        send.Image = send.SceneObject()->GetComponent<Engine::Image>();
        send.EnableDisableConfig = UX::EnableDisableConfig::ExchangeColors;
        send.EnabledColor = ButtonFaceColour;
        send.DisabledColor = SurveyDisabledColour;
    }
    MessageFace(panel->TitleText.Get(), nullptr, nullptr, {panel->Buttons[2].Get()});
    for (std::size_t i = 0; i < 2; ++i) {
        const float y = -BodyTop - 80.0F - static_cast<float>(i) * (SurveyRowSize.y + 2.0F * EdgeMargin);
        At(panel->Buttons[i].Get(), Spot::Top, {-SurveyRowSize.x / 2.0F - EdgeMargin, y}, SurveyRowSize);
        At(panel->Texts[i].Get(), Spot::Top, {SurveyRowSize.x / 2.0F + EdgeMargin, y}, SurveyRowSize);
        panel->Texts[i]->SetAlignment(Engine::TextAnchor::MiddleLeft);
    }
    popup._modularComponent = panel;
    Engine::UIRect* shade = Rect(root, "SelectionDarkBackground");
    Stretch(*shade);
    ShowSprite(*shade->SceneObject()->AddComponent<Engine::Image>(), Icons::PlainFrame).SetColor(SurveyShadeColour);
    popup._selectionDarkBackground = shade->SceneObject()->AddComponent<Engine::Button>();
    Engine::UIRect* gender = &Stretch(*Rect(root, "GenderSelectionTransform"));
    Engine::UIRect* age = &Stretch(*Rect(root, "AgeSelectionTransform"));
    popup._genderSelectionTransform = gender->SceneObject()->Transform();
    popup._ageSelectionTransform = age->SceneObject()->Transform();
    popup._genderSelectorBehaviour = Selector(*gender->SceneObject(), "GenderSelectorBehaviour", "demographic_survey_gender", 3);
    popup._ageSelectorBehaviour = Selector(*age->SceneObject(), "AgeSelectorBehaviour", "demographic_survey_age", 7);
    // A list shows while its open state is current; the popup asks whether a list is open by its
    // selector's object.
    const std::vector<Engine::UIRect*> genderOpen = {shade, &RectOf(popup._genderSelectorBehaviour.Get())};
    const std::vector<Engine::UIRect*> ageOpen = {shade, &RectOf(popup._ageSelectorBehaviour.Get())};
    popup._stateManager = ShowingStates(root, "StateManager",
                                        {{"Initialize", {}}, {"GenderSelectorOpen", genderOpen}, {"GenderSelectorClose", {}},
                                         {"AgeSelectorOpen", ageOpen}, {"AgeSelectorClose", {}}});
}

// The film's overlay graph: the skip button shows once the purchase may be completed, the collect
// button once the film has also ended; both wait hidden from the opening. Open and close are
// answered by the shipped answer table.
std::unique_ptr<Engine::UIGraph::Graph> CinematicLocomotiveGraph() {
    using Popup = UI::CinematicLocomotivePopupBehaviour;
    auto graph = std::make_unique<Engine::UIGraph::Graph>();
    const auto shows = [](std::initializer_list<std::pair<const char*, bool>> buttons) {
        std::vector<std::pair<std::string, bool>> shown(buttons.begin(), buttons.end());
        return [shown](Engine::UIGraph::Execution& execution) {
            Engine::Transform* root = execution.Controller().SceneObject()->Transform();
            for (const auto& [name, active] : shown)
                if (Engine::Transform* button = root->Find(name)) button->SceneObject()->SetActive(active);
            execution.End();
        };
    };
    graph->On(Popup::InitializeEvent, shows({{"SkipButton", false}, {"CollectButton", false}}));
    graph->On(Popup::ShowSkipComponentsEvent, shows({{"SkipButton", true}}));
    graph->On(Popup::HideSkipComponentsEvent, shows({{"SkipButton", false}}));
    graph->On(Popup::ShowCollectComponentsEvent, shows({{"CollectButton", true}}));
    return graph;
}

// Over the film of the bought train: its name on a ribbon across the top, the skip button in the
// bottom right corner and the collect button in the middle of the bottom edge.
void BuildCinematicLocomotive(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::CinematicLocomotivePopupBehaviour>(root, "cinematic_locomotive");
    popup.PopupGraph->SetGraph(CinematicLocomotiveGraph());
    popup._animations.GraphController = popup.PopupGraph;
    // The film itself is the world's camera: on this screen only its stand-in face, in the middle.
    popup._film = Rect(root, "Film")->SceneObject()->AddComponent<Engine::RawImage>();
    At(popup._film.Get(), Spot::Centre, {0.0F, 40.0F}, {800.0F, 400.0F});
    StandInFace(*popup._film);
    popup._ribbonText = Text(root, "RibbonText");
    At(&Centre(*popup._ribbonText.Get()), Spot::Top, {0.0F, -BodyTop}, {1200.0F, 100.0F});
    popup._skipButton = KitComponent<Quarrowe::Common::UxLibrary::UXLibButton>(root, "SkipButton");
    Localized(popup._skipButton->Text.Get(), "cinematic_skip");
    ButtonFace(popup._skipButton.Get());
    At(popup._skipButton.Get(), Spot::BottomRight, {-EdgeMargin, BodyBottom}, ActionButtonSize);
    popup._collectButton = KitComponent<Quarrowe::Common::UxLibrary::UXLibButton>(root, "CollectButton");
    Localized(popup._collectButton->Text.Get(), "cinematic_collect");
    ButtonFace(popup._collectButton.Get());
    At(popup._collectButton.Get(), Spot::Bottom, {0.0F, BodyBottom}, ActionButtonSize);
    popup._skipButton->SceneObject()->SetActive(false);
    popup._collectButton->SceneObject()->SetActive(false);
}


constexpr Engine::Vector2 NewsTabSize{520.0F, 120.0F};

// The news: the list of message tabs (from the inactive tab template beside it), the message
// pane with its title, date, body, picture, video and web buttons, and the popup's two states.
void BuildNews(Engine::SceneObject& root) {
    namespace UX = Quarrowe::Common::UxLibrary;
    auto& popup = PopupRoot<UI::MessageBoardPopupBehaviour>(root, "news");
    TitleBar(root, &popup, "GUI351");
    // The tabs in their scroll down the left side, the reading pane beside them.
    const ScrollParts tabs = Scroll(root, "TabsScroll", false, {520.0F, 760.0F});
    At(*tabs.Scroll->SceneObject()->GetComponent<Engine::UIRect>(), Spot::Left, {SideInset, -60.0F}, {NewsTabSize.x, 760.0F});
    popup._tabsScrollRect = tabs.Scroll;
    popup._tabParent = tabs.Content->SceneObject()->AddComponent<UX::UXLibVerticalLayout>();
    Engine::SceneObject& templates = *Rect(root, "Templates")->SceneObject();
    templates.SetActive(false);
    auto* tab = KitComponent<UX::UXLibTabButton>(templates, "TabButtonTemplate", 1);
    // A tab: the message's thumbnail at its left, its title beside it over the upper half, its
    // date (sub-component 0) below the title.
    // Placed in its holder, so that the layout pass leaves its size alone (the tab list's column
    // places each copy).
    At(tab, Spot::TopLeft, {0.0F, 0.0F}, NewsTabSize);
    ButtonFace(tab);
    SwitchLooks(*tab);
    tab->Image = Image(*tab->SceneObject(), "TabButtonTemplateThumbnail");
    const float thumbnail = NewsTabSize.y - 2.0F * EdgeMargin;
    At(tab->Image.Get(), Spot::Left, {EdgeMargin, 0.0F}, {thumbnail, thumbnail});
    const float textLeft = thumbnail + 2.0F * EdgeMargin;
    Stretch(tab->Text.Get(), {.Left = textLeft, .Right = EdgeMargin, .Bottom = NewsTabSize.y / 2.0F});
    FitToRect(*tab->Text);
    Stretch(tab->SubComponents.front().MainHolder.Get(), {.Left = textLeft, .Right = EdgeMargin, .Top = NewsTabSize.y / 2.0F});
    Stretch(tab->SubComponents.front().Text.Get());
    FitToRect(*tab->SubComponents.front().Text);
    auto* board = tab->SceneObject()->AddComponent<UI::MessageBoardTabBehaviour>();
    // Scoped to the tab's message when the board assigns it one.
    board->_notification = AttentionBadge(
        *tab->SceneObject(), {{Game::Presentation::Managers::GameNotificationTypeEnum::MESSAGES_UNSEEN,
                               Game::Presentation::Managers::GameNotificationMarkTypeEnum::NEW_MARK}});
    board->_stateManager = States(*tab->SceneObject(), "StateManager", {"None", "News", "Update", "Video"});
    board->_noneState = "None";
    board->_newsState = "News";
    board->_updateState = "Update";
    board->_videoState = "Video";
    board->_thumbnailStateManager = States(*tab->SceneObject(), "ThumbnailStateManager", {"Default", "NoThumbnail"});
    // The state holders over the whole tab: nothing is left piled on it to lay out.
    Stretch(board->_stateManager.Get());
    Stretch(board->_thumbnailStateManager.Get());
    board->_defaultState = "Default";
    board->_noThumbnailState = "NoThumbnail";
    popup._tabButtonTemplate = tab;
    Engine::SceneObject& paneObject = *Rect(root, "MessageBehaviour")->SceneObject();
    At(RectOf(paneObject), Spot::Right, {-SideInset, -60.0F}, {1040.0F, 760.0F});
    auto* pane = paneObject.AddComponent<UI::MessageBehaviour>();
    // The message's title, date, picture and text scroll in the pane; its buttons stay below.
    const ScrollParts content = Scroll(paneObject, "ContentScroll", false, {1000.0F, 600.0F});
    At(*content.Scroll->SceneObject()->GetComponent<Engine::UIRect>(), Spot::Top, {0.0F, -20.0F}, {1000.0F, 600.0F});
    pane->_contentScrollRect = content.Scroll;
    Engine::SceneObject& body = *content.Content->SceneObject();
    pane->_verticalLayout = body.AddComponent<UX::UXLibVerticalLayout>();
    pane->_titleText = Text(body, "TitleText");
    pane->_dateText = Text(body, "DateText");
    pane->_bodyImage = Image(body, "BodyImage");
    pane->_bodyText = Text(body, "BodyText");
    RectOf(pane->_titleText.Get()).SetSizeDelta({1000.0F, 70.0F});
    RectOf(pane->_dateText.Get()).SetSizeDelta({1000.0F, 50.0F});
    RectOf(pane->_bodyImage.Get()).SetSizeDelta({1000.0F, 400.0F});
    RectOf(pane->_bodyText.Get()).SetSizeDelta({1000.0F, 300.0F});
    pane->_videoButton = KitComponent<UX::UXLibButton>(paneObject, "VideoButton");
    pane->_videoButton->Image = pane->_videoButton->SceneObject()->AddComponent<Engine::Image>();
    At(pane->_videoButton.Get(), Spot::Bottom, {-220.0F, 30.0F}, {380.0F, 90.0F});
    pane->_visitWebButton = KitComponent<UX::UXLibButton>(paneObject, "VisitWebButton");
    At(pane->_visitWebButton.Get(), Spot::Bottom, {220.0F, 30.0F}, {380.0F, 90.0F});
    popup._messageBehaviour = pane;
    popup._stateManager = States(root, "StateManager", {"Default", "NoMessage"});
}

// A speech bubble of the dialogue: its holder and layouts, the speaker's name and the text. As
// wide as the conversation's column: the name on its line at the top, the whole spoken line
// wrapped under it at a label's size, the column as tall as its lines take.
void BuildDialogueBubble(Engine::SceneObject& root) {
    namespace UX = Quarrowe::Common::UxLibrary;
    constexpr float BubbleWidth = 760.0F;
    constexpr float LineWidth = BubbleWidth - 2.0F * EdgeMargin;
    constexpr float NameHeight = 60.0F;
    RectOf(root).SetSizeDelta({BubbleWidth, 260.0F});
    Engine::UIRect* holder = Rect(root, "MainHolder");
    Stretch(*holder);
    auto* bubble = root.AddComponent<UI::DialogueBubbleBehaviour>();
    bubble->_mainHolder = holder;
    auto* column = holder->SceneObject()->AddComponent<UX::UXLibVerticalLayout>();
    column->SetSpacing(EdgeMargin / 2.0F);
    bubble->_mainLayout = column;
    Engine::SceneObject& name = *Rect(*holder->SceneObject(), "NameLayout")->SceneObject();
    At(RectOf(name), Spot::Top, {0.0F, -EdgeMargin}, {LineWidth, NameHeight});
    bubble->_nameLayout = name.AddComponent<UX::UXLibHorizontalLayout>();
    bubble->_nameText = Text(name, "NameText");
    RectOf(bubble->_nameText.Get()).SetSizeDelta({LineWidth, NameHeight});
    bubble->_bubbleText = Text(*holder->SceneObject(), "BubbleText");
    At(bubble->_bubbleText.Get(), Spot::Top, {0.0F, -EdgeMargin - NameHeight}, {LineWidth, 2.0F * NameHeight});
    bubble->_bubbleText->SetWordWrapping(true);
    bubble->_canvasGroup = root.AddComponent<Engine::CanvasGroup>();
}

// The dialogue's graph: a new bubble, hidden by the popup, is revealed as it is shown. Open, close
// and the conversation's shift are answered by the shipped answer table.
std::unique_ptr<Engine::UIGraph::Graph> DialogueGraph() {
    auto graph = std::make_unique<Engine::UIGraph::Graph>();
    graph->On("OnShowBubble", [](Engine::UIGraph::Execution& execution) {
        const Engine::UIGraph::Graph* own = execution.Controller().GetGraph();
        if (own != nullptr && own->HasVariable("bubbleMainHolder")) {
            if (auto* holder = own->GetVariable<Engine::Ref<Engine::UIRect>>("bubbleMainHolder").Get())
                holder->SceneObject()->SetActive(true);
        }
        execution.End();
    });
    return graph;
}

// The dialogue: the two characters with their gradients, the bubbles' scroll, the action and the
// testers' skip button; the bubbles come from their shipped templates.
void BuildDialogue(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::DialoguePopupBehaviour>(root, "dialogue");
    popup.PopupGraph->SetGraph(DialogueGraph());
    popup._leftBubbleTemplate = ShippedTemplate<UI::DialogueBubbleBehaviour>(DialogueLeftBubblePath);
    popup._rightBubbleTemplate = ShippedTemplate<UI::DialogueBubbleBehaviour>(DialogueRightBubblePath);
    // Each speaker stands on its side's gradient, and so shows with it: a side is hidden until it
    // first speaks.
    popup._leftCharacterGradientBg = Rect(root, "LeftCharacterGradientBg")->SceneObject();
    popup._leftCharacterRawImage =
        Rect(*popup._leftCharacterGradientBg.Get(), "LeftCharacterRawImage")->SceneObject()->AddComponent<Engine::RawImage>();
    popup._rightCharacterGradientBg = Rect(root, "RightCharacterGradientBg")->SceneObject();
    popup._rightCharacterRawImage =
        Rect(*popup._rightCharacterGradientBg.Get(), "RightCharacterRawImage")->SceneObject()->AddComponent<Engine::RawImage>();
    ScrollParts scroll = Scroll(root, "ScrollRect");
    popup._scrollRect = scroll.Scroll;
    popup._bubblesParent = scroll.Content;
    popup._actionButton = KitButton(root, "ActionButton");
    // Its own click does nothing: with its engine button off, a tap on it reaches the dialogue, which
    // moves on as a tap anywhere on it does.
    Localized(popup._actionButton->Text.Get(), "button_next");
    ButtonFace(popup._actionButton.Get());
    popup._actionButton->Button->SetEnabled(false);
    popup._skipTesterButton = KitButton(root, "SkipTesterButton");
    Localized(popup._skipTesterButton->Text.Get(), "dialogue_skip");
    CloseButton(root, popup);
    // The speakers stand at the bottom corners with their gradients behind them, the bubbles run
    // down the middle between them; the action below the bubbles, the testers' skip in the top left
    // corner, the close in the top right.
    for (Engine::SceneObject* side : {popup._leftCharacterGradientBg.Get(), popup._rightCharacterGradientBg.Get()}) {
        const bool left = side == popup._leftCharacterGradientBg.Get();
        At(RectOf(*side), left ? Spot::BottomLeft : Spot::BottomRight, {0.0F, 0.0F}, {520.0F, 760.0F});
    }
    At(popup._leftCharacterRawImage.Get(), Spot::BottomLeft, {SideInset, BodyBottom}, {400.0F, 700.0F});
    At(popup._rightCharacterRawImage.Get(), Spot::BottomRight, {-SideInset, BodyBottom}, {400.0F, 700.0F});
    StandInFace(*popup._leftCharacterRawImage);
    StandInFace(*popup._rightCharacterRawImage);
    popup._leftCharacterGradientBg.Get()->SetActive(false);
    popup._rightCharacterGradientBg.Get()->SetActive(false);
    ScrollBody(scroll, {.Left = 560.0F, .Right = 560.0F, .Top = BodyTop, .Bottom = BodyBottom + ActionButtonSize.y + 40.0F});
    At(popup._actionButton.Get(), Spot::Bottom, {0.0F, BodyBottom}, ActionButtonSize);
    At(popup._skipTesterButton.Get(), Spot::TopLeft, {SideInset, -30.0F}, {220.0F, 100.0F});
}

} // namespace

void RegisterGeneralPopupTemplates(const std::string& folder) {
    RegisterPopups(folder, {
        {"server_error", &BuildServerError},
        {"update", &BuildUpdate},
        {"unsaved_changes", &BuildUnsavedChanges},
        {"ux_testing", &BuildUXTesting},
        {"message_box", &BuildMessageBox},
        {"disclaimer", &BuildDisclaimer},
        {"connection_lost", &BuildConnectionLost},
        {"generic_info", &BuildGenericInfo},
        {"quit", &BuildQuit},
        {"input", &BuildInput},
        {"welcome", &BuildWelcome},
        {"player_level_up", &BuildPlayerLevelUp},
        {"info_popup", &BuildInfo},
        {"rate_box", &BuildRateBox},
        {"premium_upgrade", &BuildPremiumUpgrade},
        {"gift", &BuildGift},
        {"performance_warning", [](Engine::SceneObject& root) {
            BuildTemplateOnly<UI::PerformanceWarningPopupBehaviour>(root, "performance_warning",
                                                                    "performance_warning_title",
                                                                    "performance_warning_text");
        }},
        {"intro", [](Engine::SceneObject& root) {
            BuildTemplateOnly<UI::IntroPopupBehaviour>(root, "intro", "intro_title", "intro_text");
        }},
        {"full_bank", [](Engine::SceneObject& root) {
            BuildTemplateOnly<UI::FullBankPopupBehaviour>(root, "full_bank", "full_bank_title", "full_bank_text");
        }},
        {"confirmation", &BuildConfirmation},
        {"screen_transition", &BuildScreenTransition},
        {"account_deletion", &BuildAccountDeletion},
        {"player_restore", &BuildPlayerRestore},
        {"restore_confirmation", &BuildRestoreConfirmation},
        {"nuvo_id", &BuildNuvoId},
        {"demographic_survey", &BuildDemographicSurvey},
        {"cinematic_locomotive", &BuildCinematicLocomotive},
        {"settings", &BuildSettings},
        {"news", &BuildNews},
    });
    // The bubbles first: the dialogue's template instantiates them.
    RegisterLaidOut(DialogueLeftBubblePath, &BuildDialogueBubble);
    RegisterLaidOut(DialogueRightBubblePath, &BuildDialogueBubble);
    RegisterPopups(folder, {
        {"dialogue", Laid(&BuildDialogue)},
    });
}

} // namespace Content::Templates::Popups
