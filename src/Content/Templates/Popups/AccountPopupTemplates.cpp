// The account popups: the deletion questionnaire, the restore choice and its confirmation, and
// the account library's view.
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

// A label over the whole of a button that has none.
Engine::TextComponent* Label(Engine::SceneObject& button, const std::string& name) {
    // The label has no wording yet; both callers pass it on to Localized with their key.
    Engine::TextComponent* label = Text(button, name);
    Stretch(label);
    return label;
}

// A candidate's card in the restore popups.
constexpr Engine::Vector2 RestoreRowSize{780.0F, 700.0F};

} // namespace

// The account deletion questionnaire over a dark background.
// A page of the deletion questionnaire over the whole questionnaire, its own main holder.
template <class TPage>
TPage* DeletionPage(Engine::SceneObject& questionnaire, const std::string& name) {
    // The pages all fill the same rect and lie on top of one another, so they are readable only
    // while one is shown at a time. The holder is also the object that carries the page component,
    // so switching the holder off takes the component with it.
    Engine::UIRect* holder = Rect(questionnaire, name);
    Stretch(*holder);
    auto* page = holder->SceneObject()->AddComponent<TPage>();
    page->_mainHolder = holder;
    return page;
}

// Gives the buttons of all four pages one size. The bottom pairs stand at x -240 and 240, which is
// 480 apart, so at 380 wide they keep 100 between them; a wider button needs wider offsets as
// well.
Engine::Button* PageButton(Engine::SceneObject& page, const std::string& name, std::string_view key, Engine::Vector2 spot,
                           Engine::Vector2 offset) {
    Engine::Button* button = LabelledButton(page, name, key);
    At(button, spot, offset, {380.0F, 90.0F});
    return button;
}

// The reasons to choose from, one toggle each, in a column.
constexpr int DeletionReasonCount = 4;

// The questionnaire's four pages: the information (shown first), the reasons, the confirmation
// and the countdown of a pending deletion.
void DeletionQuestionnaire(Engine::SceneObject& object) {
    namespace DA = Quarrowe::Common::UxQuestionnaires::DeleteAccount;
    // Each page is made in the same steps: DeletionPage creates the stretched holder, the holder's
    // object becomes the parent of the texts and buttons, and the controls are stored in the
    // page's fields. The pages get no reference to one another here; what ties them together is
    // that they are children of the same questionnaire object.
    auto* info = DeletionPage<DA::DeleteInfoBehaviour>(object, "delete-info-holder");
    // Set on this page alone; the other three keep their default.
    info->_isInitial = true;
    Engine::SceneObject& infoObject = *info->SceneObject();
    At(OwnText(infoObject, "InfoText", "account_deletion_info"), Spot::Centre, {0.0F, 120.0F}, {1100.0F, 300.0F});
    info->_privacyPolicyLinkButton = PageButton(infoObject, "PrivacyPolicyLinkButton", "account_deletion_privacy_policy", Spot::Centre, {0.0F, -100.0F});
    info->_backButton = PageButton(infoObject, "BackButton", "account_deletion_back", Spot::Bottom, {-240.0F, 80.0F});
    info->_continueButton = PageButton(infoObject, "ContinueButton", "account_deletion_continue", Spot::Bottom, {240.0F, 80.0F});

    auto* why = DeletionPage<DA::WhyDeleteOptionsBehaviour>(object, "why-delete-options-holder");
    Engine::SceneObject& whyObject = *why->SceneObject();
    Engine::UIRect* options = Rect(whyObject, "Options");
    // Four rows of 100 take 400 of the 480 height and leave 80 for the gaps. A fifth reason would
    // need 500 before any gap, so raising DeletionReasonCount means enlarging this rect too.
    At(*options, Spot::Centre, {0.0F, 60.0F}, {900.0F, 480.0F});
    Line(*options->SceneObject(), true, 16.0F);
    for (int i = 0; i < DeletionReasonCount; ++i) {
        Engine::UIRect* rect = Rect(*options->SceneObject(), "Reason" + std::to_string(i));
        rect->SetSizeDelta({900.0F, 100.0F});
        rect->SceneObject()->AddComponent<Engine::Button>();
        auto* toggle = rect->SceneObject()->AddComponent<UI::DeleteOptionToggle>();
        // The children are created from back to front: the two backgrounds first and the text
        // after them, so that neither background covers the words.
        toggle->_deselectBackgroundRT = Rect(*rect->SceneObject(), "DeselectBackground");
        Stretch(*toggle->_deselectBackgroundRT).SceneObject()->AddComponent<Engine::Image>();
        toggle->_selectBackgroundRT = Rect(*rect->SceneObject(), "SelectBackground");
        Stretch(*toggle->_selectBackgroundRT).SceneObject()->AddComponent<Engine::Image>();
        // The key ends in the loop's index, from account_deletion_reason_0 to
        // account_deletion_reason_3, so each added reason needs a text under the next number.
        toggle->_text = OwnText(*rect->SceneObject(), "ReasonText", "account_deletion_reason_" + std::to_string(i));
        Stretch(toggle->_text.Get(), {.Left = 30.0F, .Right = 30.0F});
        toggle->_selectTextColor = Engine::Color32{255, 255, 255, 255};
        toggle->_deselectTextColor = Engine::Color32{40, 40, 40, 255};
        // The toggles are appended in loop order, so entry i of the group is the one showing
        // reason i.
        why->_toggleGroupUIManager._toggleButtons.emplace_back(toggle);
    }
    why->_backButton = PageButton(whyObject, "BackButton", "account_deletion_back", Spot::Bottom, {-240.0F, 80.0F});
    why->_continueButton = PageButton(whyObject, "ContinueButton", "account_deletion_continue", Spot::Bottom, {240.0F, 80.0F});

    auto* confirmation = DeletionPage<DA::DeleteConfirmationBehaviour>(object, "delete-confirmation-holder");
    Engine::SceneObject& confirmationObject = *confirmation->SceneObject();
    At(OwnText(confirmationObject, "ConfirmationText", "account_deletion_confirmation"), Spot::Centre, {0.0F, 120.0F}, {1100.0F, 300.0F});
    confirmation->_supportLinkButton = PageButton(confirmationObject, "SupportLinkButton", "account_deletion_support", Spot::Centre, {0.0F, -100.0F});
    confirmation->_backButton = PageButton(confirmationObject, "BackButton", "account_deletion_back", Spot::Bottom, {-240.0F, 80.0F});
    // Stands where the earlier pages have their continue button and fills the same field, but its
    // label is the delete text, as this step confirms the deletion.
    confirmation->_continueButton = PageButton(confirmationObject, "ContinueButton", "account_deletion_delete", Spot::Bottom, {240.0F, 80.0F});

    auto* countdown = DeletionPage<DA::CountdownDeleteBehaviour>(object, "countdown-delete-holder");
    Engine::SceneObject& countdownObject = *countdown->SceneObject();
    // Made with Text rather than OwnText, so the template gives it no key and its wording has to
    // be set at run time.
    countdown->_remainingDaysText = Text(countdownObject, "RemainingDaysText");
    At(countdown->_remainingDaysText.Get(), Spot::Centre, {0.0F, 100.0F}, {900.0F, 120.0F});
    countdown->_keepAccountButton = PageButton(countdownObject, "KeepAccountButton", "account_deletion_keep", Spot::Bottom, {0.0F, 80.0F});
    // Shares the bottom centre with the keep button: offsets 80 and 200 are 120 apart, which
    // leaves 30 between two buttons of 90.
    countdown->_restartGameButton = PageButton(countdownObject, "RestartGameButton", "account_deletion_restart", Spot::Bottom, {0.0F, 200.0F});
}

void BuildAccountDeletion(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::AccountDeletionPopupBehaviour>(root, "account_deletion");
    // Created first, so the questionnaire and the title draw over it. Its alpha of 1 hides
    // whatever lies behind the popup.
    Engine::UIRect* background = Rect(root, "BlackBackground");
    Stretch(*background);
    background->SceneObject()->AddComponent<Engine::Image>()->SetColor(Engine::Color{0.0F, 0.0F, 0.0F, 1.0F});
    popup._blackBackground = background->SceneObject();
    Engine::UIRect* questionnaire = Rect(root, "Questionnaire");
    Stretch(*questionnaire);
    popup._questionnaire = questionnaire->SceneObject()->AddComponent<Quarrowe::Common::UxQuestionnaires::DeleteAccount::DeleteAccountQnBehaviour>();
    DeletionQuestionnaire(*questionnaire->SceneObject());
    // What every page of the questionnaire is about, in the template's own words.
    TopTitle(root, "account_deletion_title");
    // Only a lookup key is stored, and the information page's link button is given no address of
    // its own.
    popup._privacyPolicyUrlKey = "privacy_policy";
}

// One player's row of the restore choice: header, id, company logo and name, gems, e-mail, era
// badge, the discard overlay, the selection frame and the select button.
UI::PlayerRestoreDataBehaviour* PlayerRestoreRow(Engine::SceneObject& parent, const std::string& name) {
    // The width that the card's lines are laid out on. Both popups size the card to
    // RestoreRowSize, 780 wide, which leaves 40 free on either side. The row sets no size or place
    // for itself; its callers do that.
    constexpr float LineWidth = 700.0F;
    Engine::SceneObject& object = *Rect(parent, name)->SceneObject();
    auto* row = object.AddComponent<UI::PlayerRestoreDataBehaviour>();
    // The card's frame when chosen and its shade when not, behind what it shows.
    row->_selectionHolder = Rect(object, "SelectionHolder");
    Stretch(*row->_selectionHolder).SceneObject()->AddComponent<Engine::Image>()->SetColor(Engine::Color{0.2F, 0.6F, 0.3F, 1.0F});
    // Comes after the selection frame and before the texts, so its shade dims the card's face and
    // frame but leaves the lines readable.
    row->_discardOverlayHolder = Rect(object, "DiscardOverlayHolder");
    Stretch(*row->_discardOverlayHolder).SceneObject()->AddComponent<Engine::Image>()->SetColor(Engine::Color{0.1F, 0.1F, 0.1F, 0.6F});
    // The header at the top, wrapped; the company's logo under it, then its name, era, gems, the
    // player's id and e-mail one below the other; the select button at the bottom.
    row->_headerText = Text(object, "HeaderText");
    Band(row->_headerText, {.Inset = EdgeMargin, .Height = 140.0F, .SideInset = EdgeMargin});
    row->_headerText->SetWordWrapping(true);
    auto* images = LogoImages(object, "CompanyLogoImage");
    At(RectOf(images), Spot::Top, {0.0F, -160.0F}, {140.0F, 140.0F});
    images->_useCustomLogo = true;
    row->_companyLogoImage = images;
    row->_companyName = Text(object, "CompanyName");
    // The era's picture behind its year.
    auto* era = EraBadge(object, "EraBadge");
    Stretch(era->Text.Get());
    row->_eraBadgeBehaviour = era;
    row->_gems = Text(object, "Gems");
    row->_pid = Text(object, "Pid");
    // The e-mail is a line to read (its text and layout), not a control.
    row->_email = KitDisplay(object, "Email");
    row->_email->Layout = row->_email->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout>();
    Stretch(row->_email->Text.Get());
    // With a step of 52 the lines of 50 keep 2 between them: the name is at -320, the era at -372,
    // the gems at -424, the id at -476 and the e-mail at -528.
    constexpr float FirstLine = -320.0F;
    constexpr float LineStep = 52.0F;
    // Gives all five lines the same width and centres them. This must run before the era, gems and
    // id are adjusted below, or it would overwrite their own sizes and offsets. GemsLine and
    // PidLine repeat the positions of those entries in this list, 2 and 3 counted from zero, so
    // reordering the list means changing them too.
    Column({row->_companyName.Get(), era, row->_gems.Get(), row->_pid.Get(), row->_email.Get()}, Spot::Top,
           {0.0F, FirstLine}, {LineWidth, 50.0F}, LineStep);
    // Only the size changes, so the badge stays on the line Column gave it.
    RectOf(era).SetSizeDelta({200.0F, 50.0F});
    // The gems are a figure: their icon stands before it.
    constexpr float GemsLine = FirstLine - 2.0F * LineStep;
    constexpr float IconSide = 50.0F;
    // The icon's centre is at (50 - 700) / 2 = -325, so it covers -350 to -300, the left end of
    // the line.
    At(Icon(object, "GemsIcon", Icons::Gems), Spot::Top, {(IconSide - LineWidth) / 2.0F, GemsLine}, {IconSide, IconSide});
    // Takes what the icon leaves: the text starts EdgeMargin to the right of the icon and ends at
    // 350, the line's right end. The half sums are there because the offset moves the centre, not
    // the left edge.
    At(row->_gems.Get(), Spot::Top, {(IconSide + EdgeMargin) / 2.0F, GemsLine}, {LineWidth - IconSide - EdgeMargin, 50.0F});
    // The player's id after what it is.
    constexpr float PidLine = FirstLine - 3.0F * LineStep;
    constexpr float PidCaptionWidth = 200.0F;
    Engine::TextComponent* pidCaption = OwnText(object, "PidCaption", "restore_player_id");
    // The same split as on the gems line with 200 in place of 50: the centre is at -250, so the
    // caption covers -350 to -150, and the id takes the rest after EdgeMargin.
    At(pidCaption, Spot::Top, {(PidCaptionWidth - LineWidth) / 2.0F, PidLine}, {PidCaptionWidth, 50.0F});
    // The wording comes from a key and can be longer in some languages than the fixed 200 allows.
    FitToRect(*pidCaption);
    At(row->_pid.Get(), Spot::Top, {(PidCaptionWidth + EdgeMargin) / 2.0F, PidLine},
       {LineWidth - PidCaptionWidth - EdgeMargin, 50.0F});
    row->_selectButton = PlainButton(object, "SelectButton");
    // This is the card's own face. It sits on the row's object and not on a child, so it draws
    // behind all the children even though it is added after them.
    object.AddComponent<Engine::Image>()->SetColor(Engine::Color{0.25F, 0.27F, 0.3F, 1.0F});
    At(row->_selectButton.Get(), Spot::Bottom, {0.0F, EdgeMargin}, {340.0F, 90.0F});
    // A plain button comes without a label, so one is laid over it here.
    Localized(Label(*row->_selectButton->SceneObject(), "SelectButtonLabel"), "restore_select");
    return row;
}

void BuildPlayerRestore(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::PlayerRestorePopup>(root, "player_restore");
    TitleBar(root, &popup, "player_restore_title");
    popup._warningComponent = Rect(root, "WarningComponent");
    // The device's progress at the left, the account's at the right, the choice's button below.
    popup.CurrentPlayer = PlayerRestoreRow(root, "CurrentPlayer");
    // The cards stand 840 apart and are 780 wide, which leaves 60 between them. A wider
    // RestoreRowSize needs both offsets moved outwards.
    At(popup.CurrentPlayer.Get(), Spot::Centre, {-420.0F, -20.0F}, RestoreRowSize);
    popup.RestoredPlayer = PlayerRestoreRow(root, "RestoredPlayer");
    At(popup.RestoredPlayer.Get(), Spot::Centre, {420.0F, -20.0F}, RestoreRowSize);
    popup._actionButton = KitButton(root, "ActionButton");
    At(popup._actionButton.Get(), Spot::Bottom, {0.0F, BodyBottom}, ActionButtonSize);
    // A kit button brings its own Text, so it is localized directly, without the Label helper that
    // plain buttons need.
    Localized(popup._actionButton->Text.Get(), "GUI019");
}

void BuildRestoreConfirmation(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::RestoreConfirmationPopup>(root, "restore_confirmation");
    // It opens over the restore choice: its backdrop hides the choice behind it.
    Stretch(*Rect(root, "Backdrop")).SceneObject()->AddComponent<Engine::Image>()->SetColor(Engine::Color{0.16F, 0.18F, 0.2F, 1.0F});
    TitleBar(root, &popup, "restore_confirmation_title");
    // Uses the same card builder as the restore choice, select button included, with the same size
    // and height but centred, since there is just one player to show.
    popup._player = PlayerRestoreRow(root, "Player");
    At(popup._player.Get(), Spot::Centre, {0.0F, -20.0F}, RestoreRowSize);
    popup._confirmButton = PlainButton(root, "ConfirmButton");
    // The same spot, size and text key as the action button of the restore choice, so the button
    // does not jump when this popup opens over it.
    At(popup._confirmButton.Get(), Spot::Bottom, {0.0F, BodyBottom}, ActionButtonSize);
    Localized(Label(*popup._confirmButton->SceneObject(), "ConfirmButtonLabel"), "GUI019");
}

// The account library's view with its login flow, signed-in pages and FAQ.
void BuildNuvoId(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::NuvoIdPopupBehaviour>(root, "nuvo_id");
    // AccountView builds the whole view under the root; the popup keeps just the reference to it.
    popup._nuvoIdView = AccountView(root);
}

} // namespace Content::Templates::Popups::GeneralParts
