#pragma once
// What the building popups' templates share: the upgrade popups' common
// body (buttons, speed-up, premium tooltip, requirements, timer, bar and states), a kit component
// with its image, and the requirement rows.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Quarrowe.Common.Popups/Popup.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/GemsBuyButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/RequirementItemBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/PremiumUpgradeTooltipBehaviour.h"

namespace Content::Templates::Popups {

// A kit component with an image of its own.
Quarrowe::Common::UxLibrary::UXLibBasicComponent* PicturedComponent(Engine::SceneObject& parent, const std::string& name);
// The speed-up button "SpeedUp" of a timed upgrade or build: its words, and its gem price at its
// right end.
Game::Presentation::SharedWidgets::GemsBuyButtonBehaviour* SpeedUpButton(Engine::SceneObject& parent);
// The premium-upgrade tooltip "Premium": its gems button and its text.
Game::Presentation::SharedWidgets::PremiumUpgradeTooltipBehaviour* PremiumTooltip(Engine::SceneObject& parent);
// The requirement row "Requirement<index>", laid out as RequirementFace does.
Game::Presentation::SharedWidgets::RequirementItemBehaviour* Requirement(Engine::SceneObject& parent, int index);
// A requirement row on one line: its button over the row, the material's icon at the button's left
// with the amount beside it, the met-mark and the era badge at its right end.
void RequirementFace(Game::Presentation::SharedWidgets::RequirementItemBehaviour& row);

// An era badge's text over its face, shrinking to fit it.
void BadgeFace(Game::Presentation::SharedWidgets::EraBadgeBehaviour& badge);
// An icon and its figure on one line of their holder: the icon square at the holder's left, as
// tall as iconSize, the figure over the rest, shrinking to fit it (null parts are skipped).
void IconFigure(const Engine::Component* icon, Engine::TextComponent* figure, float iconSize);
// A row of a card's column: the element and its height (a null element leaves its row empty).
struct ColumnRow {
    const Engine::Component* Element = nullptr;
    float Height = 0.0F;
};
// The rows one below the other from top inside their parent, each across its width but the side
// margin, spacing apart; returns how far down the last row ends.
float RowsDown(std::initializer_list<ColumnRow> rows, float top, float sideMargin, float spacing);
// The element over the left or the right half of a row of its parent: top below the parent's top
// edge, height tall, the side margin at the parent's edges and between the halves.
void HalfRow(const Engine::Component* element, bool left, float top, float height, float sideMargin);

inline constexpr int UpgradeRequirementRows = 3;
// A line of an upgrade popup (a requirement, a value from → to) and the step to the next one.
inline constexpr Engine::Vector2 FromToSize{720.0F, 80.0F};
inline constexpr float FromToStep = 95.0F;
// The caption of a building's level, and the labels of the upgrade popups' own buttons.
inline constexpr std::string_view LevelCaptionKey = "GUI074";
inline constexpr std::string_view UpgradeKey = "GUI008";
inline constexpr std::string_view ClaimKey = "GUI009";
inline constexpr std::string_view BuildKey = "GUI052";
inline constexpr std::string_view CloseAllKey = "upgrade_close_all";
inline constexpr std::string_view SpeedUpKey = "upgrade_speed_up";
inline constexpr std::string_view GemsKey = "material_gem";

// The upgrade popups' common body, for any popup with these fields.
template <class TPopup>
void UpgradeBody(TPopup& popup, Engine::SceneObject& root) {
    popup._closeAllButton = KitComponent<Quarrowe::Common::UxLibrary::UXLibButton>(root, "CloseAll");
    At(popup._closeAllButton, Spot::TopRight, {-SideInset - 130.0F, -30.0F}, {110.0F, 100.0F});
    Localized(popup._closeAllButton->Text.Get(), CloseAllKey);
    popup._upgradeButton = KitComponent<Quarrowe::Common::UxLibrary::UXLibButton>(root, "UpgradeButton");
    // The upgrade button and the speed-up take turns at the middle of the bottom edge.
    At(popup._upgradeButton, Spot::Bottom, {0.0F, BodyBottom + 20.0F}, ActionButtonSize);
    Localized(popup._upgradeButton->Text.Get(), UpgradeKey);
    popup._speedUpButton = SpeedUpButton(root);
    At(popup._speedUpButton, Spot::Bottom, {0.0F, BodyBottom + 20.0F}, ActionButtonSize);
    popup._levelFromTo = KitComponent(root, "Level", 2);
    At(popup._levelFromTo, Spot::Top, {0.0F, -BodyTop}, FromToSize);
    FromTo(*popup._levelFromTo);
    Localized(popup._levelFromTo->Text.Get(), LevelCaptionKey);
    popup._upgradeDurationText = Text(root, "Duration");
    At(popup._upgradeDurationText.Get(), Spot::Bottom, {0.0F, BodyBottom + 150.0F}, {700.0F, 50.0F});
    popup._premiumUpgradeTooltip = PremiumTooltip(root);
    At(popup._premiumUpgradeTooltip, Spot::BottomRight, {-SideInset, BodyBottom + 20.0F}, {420.0F, 130.0F});
    for (int i = 0; i < UpgradeRequirementRows; ++i) popup._upgradeRequirements.emplace_back(Requirement(root, i));
    Column({popup._upgradeRequirements[0].Get(), popup._upgradeRequirements[1].Get(), popup._upgradeRequirements[2].Get()},
           Spot::TopLeft, {SideInset + 100.0F, -BodyTop - 100.0F}, FromToSize, FromToStep);
    popup._remainingUpgradeTime = KitComponent(root, "Remaining");
    At(popup._remainingUpgradeTime, Spot::Bottom, {0.0F, BodyBottom + 290.0F}, {500.0F, 60.0F});
    popup._upgradeProgressBar = CountedBar(root, "Progress");
    At(popup._upgradeProgressBar, Spot::Bottom, {0.0F, BodyBottom + 220.0F}, {700.0F, 50.0F});
    // The duration and the upgrade button before the upgrade starts; its countdown, bar and
    // speed-up with its gem price while it runs. The template stands in the default state.
    const std::vector<Engine::UIRect*> inProgress = {&RectOf(popup._remainingUpgradeTime.Get()), &RectOf(popup._upgradeProgressBar.Get()),
                                                     &RectOf(popup._speedUpButton.Get())};
    popup._stateManager = ShowingStates(root, "States",
                                        {{"Default", {&RectOf(popup._upgradeDurationText.Get()), &RectOf(popup._upgradeButton.Get())}},
                                         {"InProgress", inProgress}});
    for (Engine::UIRect* rect : inProgress) rect->SceneObject()->SetActive(false);
    popup._defaultState = "Default";
    popup._upgradeInProgressState = "InProgress";
}

// The upgrade-complete popups' level row and claim button.
template <class TPopup>
void UpgradeCompleteBody(TPopup& popup, Engine::SceneObject& root) {
    popup._levelFromTo = KitComponent(root, "Level", 2);
    At(popup._levelFromTo, Spot::Top, {0.0F, -BodyTop}, FromToSize);
    FromTo(*popup._levelFromTo);
    Localized(popup._levelFromTo->Text.Get(), LevelCaptionKey);
    popup._actionButton = KitComponent<Quarrowe::Common::UxLibrary::UXLibButton>(root, "Claim");
    At(popup._actionButton, Spot::Bottom, {0.0F, BodyBottom + 20.0F}, ActionButtonSize);
    Localized(popup._actionButton->Text.Get(), ClaimKey);
}

// A figure as a player reads it (a building's level, an amount a button takes away): the caption,
// the key's translation, at the component's left, captionWidth wide, and the figure the code writes
// over the rest; a figure alone would not say what it counts.
void CaptionedFigure(Quarrowe::Common::UxLibrary::UXLibBasicComponent& component, std::string_view captionKey,
                     float captionWidth);

// The rows an upgrade changes ("from → to"), in the right column of an upgrade popup's body and in
// the middle of an upgrade-complete popup, each captioned with its key's translation.
struct UpgradeRow {
    Quarrowe::Common::UxLibrary::UXLibBasicComponent* Row = nullptr;
    std::string_view CaptionKey;
};
void UpgradeRows(std::initializer_list<UpgradeRow> rows, bool complete);

} // namespace Content::Templates::Popups
