/*
 * Builds and lays out the pieces that several building popups have in common: gem-priced buttons,
 * requirement rows, captioned figures and from/to rows. The builders create objects under the
 * given parent, wire the behaviour's fields to them and return a pointer, leaving the placing of
 * the outer rect to the caller. The layout helpers work on parts that already exist, adding a
 * caption or a face where one is needed. WordedGemsButton is the core of both SpeedUpButton and
 * PremiumTooltip, and Requirement passes its new row through RequirementFace.
 */
#include "Content/Templates/Popups/BuildingsPopupParts.h"


namespace Content::Templates::Popups {

namespace Widgets = Game::Presentation::SharedWidgets;

Quarrowe::Common::UxLibrary::UXLibBasicComponent* PicturedComponent(Engine::SceneObject& parent, const std::string& name) {
    auto* component = KitComponent(parent, name);
    component->Image = component->SceneObject()->AddComponent<Engine::Image>();
    return component;
}

namespace {
// A gems button in words: its label at its left, shrinking to fit, and its price at its right end.
Quarrowe::Common::UxLibrary::UXLibButton* WordedGemsButton(Widgets::GemsBuyButtonBehaviour& gems, Engine::SceneObject& holder,
                                                           const std::string& name, std::string_view key, float height) {
    constexpr float PriceWidth = 90.0F;
    // The 1 asks the kit for one sub-component, which carries the price; the front() calls below
    // rely on it.
    auto* button = KitComponent<Quarrowe::Common::UxLibrary::UXLibButton>(holder, name, 1);
    gems._button = button;
    Localized(button->Text.Get(), key);
    // The label gives up the 90 units at the right that the price takes: on the 260-wide premium
    // button it keeps 170.
    Stretch(button->Text.Get(), {.Right = PriceWidth});
    FitToRect(*button->Text);
    At(*button->SubComponents.front().MainHolder, Spot::Right, {0.0F, 0.0F}, {PriceWidth, height});
    Stretch(button->SubComponents.front().Text.Get());
    FitToRect(*button->SubComponents.front().Text);
    gems._useReferenceButtonSubComponents = true;
    gems._indexReferenceButtonSubComponent = 0;
    return button;
}
} // namespace

Widgets::GemsBuyButtonBehaviour* SpeedUpButton(Engine::SceneObject& parent) {
    // The behaviour sits on an outer object and the button is a stretched child, so a caller that
    // places or switches off the returned component moves or hides label and price with it.
    Engine::SceneObject& holder = *Rect(parent, "SpeedUp")->SceneObject();
    auto* gems = holder.AddComponent<Widgets::GemsBuyButtonBehaviour>();
    // The words stand while no upgrade runs; the price beside them follows the running one.
    Stretch(WordedGemsButton(*gems, holder, "SpeedUpButton", SpeedUpKey, ActionButtonSize.y));
    return gems;
}

Widgets::PremiumUpgradeTooltipBehaviour* PremiumTooltip(Engine::SceneObject& parent) {
    Engine::SceneObject& premium = *Rect(parent, "Premium")->SceneObject();
    auto* tooltip = premium.AddComponent<Widgets::PremiumUpgradeTooltipBehaviour>();
    auto* gems = premium.AddComponent<Widgets::GemsBuyButtonBehaviour>();
    constexpr Engine::Vector2 ButtonSize{260.0F, 110.0F};
    // The tooltip's text says what the gems pay for, the button what it costs.
    At(WordedGemsButton(*gems, premium, "PremiumButton", GemsKey, ButtonSize.y), Spot::Right, {0.0F, 0.0F}, ButtonSize);
    tooltip->_button = gems;
    tooltip->_text = Text(premium, "PremiumText");
    Stretch(tooltip->_text.Get(), {.Right = ButtonSize.x + 10.0F});
    Sentence(*tooltip->_text);
    return tooltip;
}

Widgets::RequirementItemBehaviour* Requirement(Engine::SceneObject& parent, int index) {
    Widgets::RequirementItemBehaviour* row = RequirementRow(*Rect(parent, "Requirement" + std::to_string(index))->SceneObject());
    RequirementFace(*row);
    return row;
}

namespace {
constexpr Engine::Color RequirementFaceColour{0.20F, 0.24F, 0.30F, 1.0F};
} // namespace

void RequirementFace(Widgets::RequirementItemBehaviour& row) {
    constexpr float IconSize = 40.0F;
    constexpr float MarkSize = 32.0F;
    constexpr Engine::Vector2 BadgeSize{72.0F, 36.0F};
    if (Quarrowe::Common::UxLibrary::UXLibButton* button = row._button.Get()) {
        // The badge's 72 and a gap of 4 stay free: in a 720-wide row the button ends at 644.
        Stretch(button, {.Right = BadgeSize.x + 4.0F});
        // A dark face, also over the plain press surface a laid-out row's button got: the row
        // writes its amount in light or in the colour of what is missing.
        Engine::Image* face = button->SceneObject()->GetComponent<Engine::Image>();
        if (face == nullptr) face = button->SceneObject()->AddComponent<Engine::Image>();
        // A button that already has a sprite keeps its own colours; only a plain face is darkened,
        // and its text turns white with it so that it stays readable.
        if (face->Sprite() == nullptr) {
            face->SetColor(RequirementFaceColour);
            if (button->Text) button->Text->SetColor(Engine::Color{1.0F, 1.0F, 1.0F, 1.0F});
        }
        // The figure between the icon and the met-mark.
        IconFigure(button->Image.Get(), button->Text.Get(), IconSize);
        // Must follow IconFigure, whose Stretch runs the figure to the right edge. In a 644-wide
        // button the figure then spans 46 to 608, clear of the 32-wide mark.
        if (button->Text) RectOf(button->Text.Get()).SetOffsetMax({-MarkSize - 4.0F, 0.0F});
        if (!button->SubComponents.empty())
            if (Engine::UIRect* mark = button->SubComponents[0].MainHolder.Get())
                At(*mark, Spot::Right, {0.0F, 0.0F}, {MarkSize, MarkSize});
    }
    if (Widgets::EraBadgeBehaviour* badge = row._eraBadge.Get()) {
        At(badge, Spot::Right, {0.0F, 0.0F}, BadgeSize);
        BadgeFace(*badge);
    }
}

void BadgeFace(Widgets::EraBadgeBehaviour& badge) {
    if (!badge.Text) return;
    Stretch(badge.Text.Get());
    FitToRect(*badge.Text);
}

void IconFigure(const Engine::Component* icon, Engine::TextComponent* figure, float iconSize) {
    if (icon != nullptr) At(icon, Spot::Left, {0.0F, 0.0F}, {iconSize, iconSize});
    if (figure == nullptr) return;
    Stretch(figure, {.Left = icon != nullptr ? iconSize + 6.0F : 0.0F});
    FitToRect(*figure);
}

// Example: two rows of 40 from top 102 with spacing 4 land at 102 and 146, and the result is 186.
// The spacing added after the last row is taken off again, so an empty list returns top minus
// spacing.
float RowsDown(std::initializer_list<ColumnRow> rows, float top, float sideMargin, float spacing) {
    float at = top;
    for (const auto& [element, height] : rows) {
        if (element != nullptr) Band(element, {.Inset = at, .Height = height, .SideInset = sideMargin});
        at += height + spacing;
    }
    return at - spacing;
}

// Offsets count from the half's own anchors, hence the half margin at the middle. In a 400-wide
// parent with a margin of 20 the left element spans 20 to 190 and the right one 210 to 380.
void HalfRow(const Engine::Component* element, bool left, float top, float height, float sideMargin) {
    Engine::UIRect& rect = RectOf(element);
    rect.SetAnchorMin({left ? 0.0F : 0.5F, 1.0F});
    rect.SetAnchorMax({left ? 0.5F : 1.0F, 1.0F});
    rect.SetPivot({0.5F, 1.0F});
    rect.SetOffsetMin({left ? sideMargin : 0.5F * sideMargin, -top - height});
    rect.SetOffsetMax({left ? -0.5F * sideMargin : -sideMargin, -top});
}

void CaptionedFigure(Quarrowe::Common::UxLibrary::UXLibBasicComponent& component, std::string_view captionKey,
                     float captionWidth) {
    constexpr float Margin = 12.0F;
    Engine::SceneObject& object = *component.SceneObject();
    Engine::TextComponent* caption = OwnText(object, object.Name() + "Caption", captionKey);
    Engine::UIRect& rect = RectOf(caption);
    rect.SetAnchorMin({0.0F, 0.0F});
    rect.SetAnchorMax({0.0F, 1.0F});
    rect.SetPivot({0.0F, 0.5F});
    rect.SetOffsetMin({Margin, 0.0F});
    rect.SetOffsetMax({Margin + captionWidth, 0.0F});
    caption->SetAlignment(Engine::TextAnchor::MiddleLeft);
    FitToRect(*caption);
    if (Engine::TextComponent* figure = component.Text.Get()) {
        // Margin counts twice at the left, before the caption and after it: with captionWidth 100
        // the caption spans 12 to 112 and the figure starts at 124.
        Stretch(figure, {.Left = 2.0F * Margin + captionWidth, .Right = Margin});
        Centre(*figure);
        FitToRect(*figure);
    }
}

void UpgradeRows(std::initializer_list<UpgradeRow> rows, bool complete) {
    // In an upgrade popup the rows start at the same height and use the same step as UpgradeBody's
    // requirement column, so the two columns line up.
    Engine::Vector2 offset = complete ? Engine::Vector2{0.0F, -BodyTop - 110.0F} : Engine::Vector2{-SideInset - 100.0F, -BodyTop - 100.0F};
    for (const auto& [row, captionKey] : rows) {
        At(row, complete ? Spot::Top : Spot::TopRight, offset, FromToSize);
        FromTo(*row);
        if (row->SubComponents.size() == 1 && row->Text) {
            // A row of one sub-text writes its old value into its own text and the new one into
            // the sub-text: the caption is a text of its own before both.
            Engine::TextComponent* caption = OwnText(*row->SceneObject(), row->SceneObject()->Name() + "Caption", captionKey);
            Engine::UIRect& captionRect = RectOf(caption);
            captionRect.SetAnchorMin({0.0F, 0.0F});
            // In the 720-wide row the caption gets 0 to 288, the old value 288 to 504 and the new
            // one 504 to 720.
            captionRect.SetAnchorMax({0.4F, 1.0F});
            captionRect.SetOffsetMin({0.0F, 0.0F});
            captionRect.SetOffsetMax({0.0F, 0.0F});
            FitToRect(*caption);
            Engine::UIRect& from = RectOf(row->Text.Get());
            from.SetAnchorMin({0.4F, 0.0F});
            from.SetAnchorMax({0.7F, 1.0F});
            Engine::UIRect& to = *row->SubComponents.front().MainHolder.Get();
            to.SetAnchorMin({0.7F, 0.0F});
            to.SetAnchorMax({1.0F, 1.0F});
        } else if (row->Text) {
            Localized(row->Text.Get(), captionKey);
        }
        offset.y -= FromToStep;
    }
}

} // namespace Content::Templates::Popups
