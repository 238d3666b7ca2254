/*
 * Places the elements of popups by writing the anchors, pivots, sizes and offsets of their rects:
 * fractions of the parent where a part must scale with it, canvas units where it must not. No
 * state is kept between calls; the result lives in the scene objects passed in. Where two calls
 * place the same rect the later one wins, and MaterialTileRowFace builds on that by running
 * MaterialTileFace first and then moving the parts. The touch pass works on a finished tree, so
 * Laid wraps a builder and runs TouchOnlyOnControls after it.
 */
#include "Content/Templates/Popups/PopupLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Slider/UXLibSlider.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "System/Exception.h"

namespace Content::Templates::Popups {

namespace {

// A component that takes the pointer itself, whatever control it is part of.
bool HandlesPointer(Engine::Component* component) {
    // Casts rather than exact type checks, so a derived control or a class that merely implements
    // one of the handler interfaces counts too. A null component fails each cast and gives false.
    return dynamic_cast<Engine::Selectable*>(component) != nullptr ||
           dynamic_cast<Engine::ScrollRect*>(component) != nullptr ||
           dynamic_cast<Engine::IPointerClickHandler*>(component) != nullptr ||
           dynamic_cast<Engine::IPointerDownHandler*>(component) != nullptr ||
           dynamic_cast<Engine::IBeginDragHandler*>(component) != nullptr ||
           dynamic_cast<Engine::IDragHandler*>(component) != nullptr;
}

// Looks at the object's own components only, not at its parents. A label that is a child of a
// button therefore does not count as a control, while the graphic on the button's own object does.
bool TakesPointer(Engine::SceneObject& object) {
    for (Engine::Component* component : object.GetComponents<Engine::Component>())
        if (HandlesPointer(component)) return true;
    return false;
}

} // namespace

Engine::TextComponent& TopTitle(Engine::SceneObject& root, std::string_view titleKey) {
    // The key decides who owns the words: with one the title is made with its translation, without
    // one it is a plain text left for the popup's code to fill.
    Engine::TextComponent& title = Centre(titleKey.empty() ? *Text(root, "Title") : *OwnText(root, "Title", titleKey));
    At(&title, Spot::Top, {0.0F, -30.0F}, TopTitleSize);
    FitToRect(title);
    return title;
}

// Anchors and pivot share the same edge, so the inset is the distance from that edge to the band's
// near side. With Inset 20 and Height 100 at the top, y is -20 and the band covers 20 to 120 below
// the parent's top edge.
Engine::UIRect& Band(Engine::UIRect& element, BandPlace place) {
    const float edge = place.AtBottom ? 0.0F : 1.0F;
    element.SetAnchorMin({0.0F, edge});
    element.SetAnchorMax({1.0F, edge});
    element.SetPivot({0.5F, edge});
    // The anchors span the parent's width, so the x size is a difference from that width, not a
    // width. A SideInset of 80 gives -160, which makes the band 1760 wide in a parent of 1920.
    element.SetSizeDelta({-2.0F * place.SideInset, place.Height});
    element.SetAnchoredPosition({0.0F, place.AtBottom ? place.Inset : -place.Inset});
    return element;
}

void MessageFace(const Engine::Component* header, Engine::TextComponent* text, const Engine::Component* below,
                 const std::vector<const Engine::Component*>& buttons) {
    constexpr float BelowHeight = 220.0F;
    const float buttonsTop = BodyBottom + ActionButtonSize.y + EdgeMargin;
    // Heights are stacked from the bottom up: buttons, a margin, then the optional details and
    // another margin. The text ends above whatever is there, so without details it gains their 220
    // units and one margin.
    const float textBottom = buttonsTop + (below != nullptr ? BelowHeight + EdgeMargin : 0.0F);
    if (header != nullptr) {
        // The close button's width and a margin on either side of it are kept free at both ends,
        // not just at the button's, so the centred title stays in the middle of the popup.
        Band(header, {.Inset = EdgeMargin, .Height = TitleBarHeight, .SideInset = CloseButtonSize.x + 2.0F * EdgeMargin});
        if (auto* title = header->SceneObject()->GetComponent<Engine::TextComponent>()) Centre(*title);
    }
    if (text != nullptr) {
        // The top inset is the title bar's height and its margins whether or not a header was
        // passed, so the text starts at the same height in both cases.
        Stretch(text, {.Left = SideInset, .Right = SideInset, .Top = TitleBarHeight + 2.0F * EdgeMargin, .Bottom = textBottom});
        text->SetWordWrapping(true);
        Centre(*text);
    }
    if (below != nullptr) Band(below, {.Inset = buttonsTop, .Height = BelowHeight, .AtBottom = true, .SideInset = SideInset});
    // Null buttons are dropped before the positions are worked out, so the remaining ones stay
    // centred with no gap. Column does the opposite and leaves a hole.
    std::vector<const Engine::Component*> shown;
    for (const Engine::Component* button : buttons) {
        if (button != nullptr) shown.push_back(button);
    }
    const float step = ActionButtonSize.x + 2.0F * EdgeMargin;
    // Centres the row on the parent's middle: three buttons stand at -step, 0 and +step, two at
    // half a step either side, one at 0. With no buttons the loop below does not run and this
    // value goes unused.
    const float first = -0.5F * step * static_cast<float>(shown.size() - 1);
    for (std::size_t i = 0; i < shown.size(); ++i)
        At(shown[i], Spot::Bottom, {first + step * static_cast<float>(i), BodyBottom}, ActionButtonSize);
}

// The offset is a copy that moves down after each element, null or not. Starting at y -20 with a
// step of 120, the elements stand at -20, -140 and -260; if the second is null, the third still
// stands at -260.
void Column(std::initializer_list<const Engine::Component*> elements, Engine::Vector2 spot, Engine::Vector2 offset,
            Engine::Vector2 size, float step) {
    for (const Engine::Component* element : elements) {
        if (element != nullptr) At(element, spot, offset, size);
        offset.y -= step;
    }
}

void FromTo(Quarrowe::Common::UxLibrary::UXLibBasicComponent& component) {
    const std::size_t parts = component.SubComponents.size();
    // The label takes the whole line when there are no parts, otherwise 40% of it, and the parts
    // share the rest equally. Two parts get 0.3 each: 0.4 to 0.7 and 0.7 to 1.0.
    const float labelShare = parts == 0 ? 1.0F : 0.4F;
    if (Engine::TextComponent* label = component.Text.Get()) {
        Engine::UIRect& rect = RectOf(label);
        rect.SetAnchorMin({0.0F, 0.0F});
        rect.SetAnchorMax({labelShare, 1.0F});
        rect.SetOffsetMin({0.0F, 0.0F});
        rect.SetOffsetMax({0.0F, 0.0F});
    }
    for (std::size_t i = 0; i < parts; ++i) {
        Engine::UIRect* holder = component.SubComponents[i].MainHolder.Get();
        // A part without a holder is skipped but still counts in the division, so its share of the
        // line stays empty and the later parts do not shift.
        if (holder == nullptr) continue;
        const float width = (1.0F - labelShare) / static_cast<float>(parts);
        holder->SetAnchorMin({labelShare + width * static_cast<float>(i), 0.0F});
        holder->SetAnchorMax({labelShare + width * static_cast<float>(i + 1), 1.0F});
        holder->SetOffsetMin({0.0F, 0.0F});
        holder->SetOffsetMax({0.0F, 0.0F});
        if (Engine::TextComponent* text = component.SubComponents[i].Text.Get()) Stretch(text);
    }
}

void BarFace(Quarrowe::Common::UxLibrary::UXLibProgressBar& bar) {
    if (bar.Image) Stretch(bar.Image.Get());
    if (bar.Text) Stretch(bar.Text.Get());
    // Only the first sub-component is placed, as the mark at the right end; further ones keep the
    // rect they had.
    if (!bar.SubComponents.empty()) {
        const auto& full = bar.SubComponents.front();
        if (Engine::UIRect* holder = full.MainHolder.Get()) At(*holder, Spot::Right, {0.0F, 0.0F}, {160.0F, 50.0F});
        if (full.Text) Stretch(full.Text.Get());
    }
}

void StretchChildren(Engine::UIRect& element) {
    for (int i = 0; i < element.ChildCount(); ++i) {
        // Children whose transform is not a UIRect have no anchors to set and are passed over.
        if (auto* rect = dynamic_cast<Engine::UIRect*>(element.GetChild(i))) Stretch(*rect);
    }
}

// The scroll view, its viewport and its content must all exist, as none of them is checked here.
// Only the content's anchors depend on the scroll direction.
void ScrollBody(const ScrollParts& scroll, Insets insets) {
    Stretch(scroll.Scroll, insets);
    Stretch(*scroll.Viewport);
    Engine::UIRect& content = *scroll.Content;
    // Horizontal means horizontal alone: a view that scrolls both ways, or neither, is set up as a
    // vertical one.
    const bool horizontal = scroll.Scroll->Horizontal() && !scroll.Scroll->Vertical();
    // Read before the anchors change, to carry over the content's length along the scroll
    // direction. Across it the size becomes 0, which with stretched anchors means exactly as wide
    // or as tall as the viewport.
    const Engine::Vector2 size = content.SizeDelta();
    if (horizontal) {
        content.SetAnchorMin({0.0F, 0.0F});
        content.SetAnchorMax({0.0F, 1.0F});
        content.SetPivot({0.0F, 0.5F});
        content.SetSizeDelta({size.x, 0.0F});
    } else {
        content.SetAnchorMin({0.0F, 1.0F});
        content.SetAnchorMax({1.0F, 1.0F});
        content.SetPivot({0.5F, 1.0F});
        content.SetSizeDelta({0.0F, size.y});
    }
    content.SetAnchoredPosition({0.0F, 0.0F});
}

void PriceFace(const Quarrowe::Common::UxLibrary::UXLibSubComponent& price) {
    if (Engine::UIRect* holder = price.MainHolder.Get()) Stretch(*holder);
    if (price.Image) At(price.Image.Get(), Spot::Left, {12.0F, 0.0F}, {48.0F, 48.0F});
    // The left inset clears the icon: 12 to its edge, 48 for its width and 8 of gap make 68.
    if (price.Text) Stretch(price.Text.Get(), {.Left = 68.0F, .Right = 8.0F});
}

Engine::HorizontalOrVerticalLayoutGroup* Line(Engine::SceneObject& object, bool vertical, float spacing,
                                              bool fitContent) {
    // A line the object already has (a scroll view's content gets one) is set up, not doubled.
    Engine::HorizontalOrVerticalLayoutGroup* line = object.GetComponent<Engine::HorizontalOrVerticalLayoutGroup>();
    if (line == nullptr) {
        if (vertical)
            line = object.AddComponent<Engine::VerticalLayoutGroup>();
        else
            line = object.AddComponent<Engine::HorizontalLayoutGroup>();
    }
    // From here on the direction is asked of the line itself, not of the vertical argument,
    // because a line found on the object keeps its own direction even if the caller wanted the
    // other.
    line->SetChildAlignment(line->IsVertical() ? Engine::TextAnchor::UpperCenter : Engine::TextAnchor::MiddleCenter);
    line->SetSpacing(spacing);
    // With control and forced expansion off on both axes, the line only positions the children.
    // Their sizes must be set by whoever builds them.
    line->SetChildControlWidth(false);
    line->SetChildControlHeight(false);
    line->SetChildForceExpandWidth(false);
    line->SetChildForceExpandHeight(false);
    if (fitContent) {
        auto* fitter = object.GetComponent<Engine::ContentSizeFitter>();
        if (fitter == nullptr) fitter = object.AddComponent<Engine::ContentSizeFitter>();
        // Only the axis along the line is fitted; the size across it stays as the object has it.
        if (line->IsVertical())
            fitter->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
        else
            fitter->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    }
    return line;
}

// Does nothing at all when a layout is found: the cell size and spacing are then ignored and no
// fitter is added.
void Grid(Engine::SceneObject& object, Engine::Vector2 cell, Engine::Vector2 spacing) {
    // An object already laid out in a line keeps it: its children then stand one after the other.
    if (object.GetComponent<Engine::LayoutGroup>() != nullptr) return;
    auto* grid = object.AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize(cell);
    grid->SetSpacing(spacing);
    grid->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    // An existing fitter is reused, so an object does not end up with two of them. Only the height
    // is fitted; the width must come from the rect, since it decides how many columns there is
    // room for.
    auto* fitter = object.GetComponent<Engine::ContentSizeFitter>();
    if (fitter == nullptr) fitter = object.AddComponent<Engine::ContentSizeFitter>();
    fitter->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
}

void TouchOnlyOnControls(Engine::SceneObject& root) {
    for (Engine::Graphic* graphic : root.GetComponentsInChildren<Engine::Graphic>(true)) {
        Engine::SceneObject& object = *graphic->SceneObject();
        // Targets are only ever switched off here, never on, so a graphic that a builder already
        // made deaf to touches stays so even on a control.
        if (&object != &root && !TakesPointer(object)) graphic->SetRaycastTarget(false);
    }
    // Runs after the loop, so the loop does not see the graphics this step adds.
    GivePressSurfaces(root);
    WrapSentences(root);
    DimBehind(root);
}

Engine::Templates::TemplateBuilder Laid(Engine::Templates::TemplateBuilder build) {
    // The closure owns the builder it was given, so it can be kept and run later. The build must
    // come first: the pass walks the graphics present at that moment and does not reach any added
    // afterwards.
    return [build = std::move(build)](Engine::SceneObject& root) {
        build(root);
        TouchOnlyOnControls(root);
    };
}

namespace {
// The element over the part of its parent between two points given as fractions of it.
Engine::UIRect& Over(Engine::UIRect& element, Engine::Vector2 from, Engine::Vector2 to) {
    // With a size and position of zero the rect is exactly the area between its anchors and
    // follows the parent's size. From 0.22, 0.44 to 0.78, 0.98 in a parent of 200 by 250 gives 112
    // by 135.
    element.SetAnchorMin(from);
    element.SetAnchorMax(to);
    element.SetPivot({0.5F, 0.5F});
    element.SetSizeDelta({0.0F, 0.0F});
    element.SetAnchoredPosition({0.0F, 0.0F});
    return element;
}
} // namespace

void MaterialTileFace(Game::Presentation::SharedWidgets::MaterialItemComponentBehaviour& tile) {
    // Fractions of the tile, so that it reads at whatever size its card gives it: the icon over the
    // upper part, the amount and the name in two lines under it, the consumable's size in a column
    // right of the icon.
    constexpr float IconFoot = 0.42F;
    // The heights run from the bottom up: the name from 0.02 to 0.22, the amount from 0.22 to
    // 0.42, the icon from 0.44 to 0.98.
    constexpr float NameTop = 0.22F;
    constexpr float Side = 0.04F;
    Quarrowe::Common::UxLibrary::UXLibBasicComponent* item = tile._itemComponent.Get();
    if (item == nullptr) return;
    // No row lays the parts out: they stand where they are placed here.
    const auto unlined = [](Quarrowe::Common::UxLibrary::UXLibBasicComponent& component) {
        // The component's reference is cleared before the layout it may point to is destroyed, so
        // it is not left pointing at a dead object. The destruction is immediate, so the row is
        // gone before the parts are placed.
        component.Layout = nullptr;
        if (auto* row = component.SceneObject()->GetComponent<Quarrowe::Common::UxLibrary::BaseUXLibLayout>())
            Engine::Object::DestroyImmediate(row);
    };
    const auto fitted = [](Engine::TextComponent& text) {
        Centre(text);
        FitToRect(text);
    };
    Stretch(RectOf(item));
    unlined(*item);
    if (item->Image) {
        Over(RectOf(item->Image.Get()), {0.22F, IconFoot + 0.02F}, {0.78F, 0.98F});
        item->Image->SetPreserveAspect(true);
    }
    if (item->Text) fitted(*item->Text);
    if (item->Text) Over(RectOf(item->Text.Get()), {Side, NameTop}, {1.0F - Side, IconFoot});
    // The order of the sub-components matters: index 1 holds the name and index 0 the place a
    // collected item flies from. The size check lets a tile without a name through.
    if (item->SubComponents.size() > 1) {
        const auto& name = item->SubComponents[1];
        if (name.MainHolder) Over(*name.MainHolder, {Side, 0.02F}, {1.0F - Side, NameTop});
        if (name.Text) {
            Stretch(name.Text.Get());
            fitted(*name.Text);
        }
    }
    // Where a collected item flies from: the icon's place.
    if (!item->SubComponents.empty() && item->SubComponents[0].MainHolder)
        Over(*item->SubComponents[0].MainHolder, {0.22F, IconFoot + 0.02F}, {0.78F, 0.98F});
    if (auto* consumable = tile._consumableDescriptorComponent.Get()) {
        // Clear of the icon by a gap, so that its figure does not stand against it.
        Over(RectOf(consumable), {0.82F, IconFoot + 0.02F}, {1.0F, 0.98F});
        unlined(*consumable);
        if (consumable->Image) {
            Over(RectOf(consumable->Image.Get()), {0.0F, 0.5F}, {1.0F, 1.0F});
            consumable->Image->SetPreserveAspect(true);
        }
        if (consumable->Text) {
            Over(RectOf(consumable->Text.Get()), {0.0F, 0.0F}, {1.0F, 0.5F});
            fitted(*consumable->Text);
        }
    }
}

// The column face runs first because it also removes the kit's rows, centres the texts and fits
// them; after that only the anchors need replacing. Calling MaterialTileFace on the tile again
// later would turn it back into a column.
void MaterialTileRowFace(Game::Presentation::SharedWidgets::MaterialItemComponentBehaviour& tile) {
    MaterialTileFace(tile);
    Quarrowe::Common::UxLibrary::UXLibBasicComponent* item = tile._itemComponent.Get();
    if (item == nullptr) return;
    constexpr float IconEdge = 0.30F;
    // In a tile 300 wide the icon ends at 90 and the words start at 96; the amount ends at 198 and
    // the consumable's part starts at 204.
    constexpr float Words = IconEdge + 0.02F;
    if (item->Image) Over(RectOf(item->Image.Get()), {0.0F, 0.0F}, {IconEdge, 1.0F});
    if (!item->SubComponents.empty() && item->SubComponents[0].MainHolder)
        Over(*item->SubComponents[0].MainHolder, {0.0F, 0.0F}, {IconEdge, 1.0F});
    if (item->Text) Over(RectOf(item->Text.Get()), {Words, 0.5F}, {0.66F, 1.0F});
    if (item->SubComponents.size() > 1 && item->SubComponents[1].MainHolder)
        Over(*item->SubComponents[1].MainHolder, {Words, 0.0F}, {1.0F, 0.5F});
    if (auto* consumable = tile._consumableDescriptorComponent.Get()) {
        Over(RectOf(consumable), {0.68F, 0.5F}, {1.0F, 1.0F});
        if (consumable->Image) Over(RectOf(consumable->Image.Get()), {0.0F, 0.0F}, {0.4F, 1.0F});
        if (consumable->Text) Over(RectOf(consumable->Text.Get()), {0.42F, 0.0F}, {1.0F, 1.0F});
    }
}

void RewardStripFace(Game::Presentation::SharedWidgets::CollectRewardsBehaviour& strip) {
    constexpr float ScrollBarHeight = 10.0F;
    constexpr float TileSpacing = 20.0F;
    Engine::ScrollRect* scroll = strip._scrollRect.Get();
    if (scroll == nullptr) return;
    Stretch(scroll, {.Bottom = ScrollBarHeight + 4.0F});
    if (Engine::UIRect* bar = strip._scrollBar.Get()) Band(*bar, {.Inset = 0.0F, .Height = ScrollBarHeight, .AtBottom = true});
    if (Engine::UIRect* viewport = scroll->Viewport()) Stretch(*viewport);
    Engine::UIRect* content = scroll->Content();
    if (content == nullptr) return;
    // The two rows lie over each other: the content does not line them up side by side, its
    // width follows the tiles, and it stands at the strip's middle.
    if (auto* line = content->SceneObject()->GetComponent<Engine::LayoutGroup>()) line->SetEnabled(false);
    // The fitter is switched off so that it does not overwrite the content's width, which the
    // rewards row is given to adjust further down.
    if (auto* fitter = content->SceneObject()->GetComponent<Engine::ContentSizeFitter>()) fitter->SetEnabled(false);
    // Both horizontal anchors sit at the middle, so the content's x size is its real width and it
    // grows evenly to both sides, while its height follows the viewport.
    content->SetAnchorMin({0.5F, 0.0F});
    content->SetAnchorMax({0.5F, 1.0F});
    content->SetPivot({0.5F, 0.5F});
    content->SetSizeDelta({0.0F, 0.0F});
    content->SetAnchoredPosition({0.0F, 0.0F});
    // Both rows get the same rect, alignment and spacing. Together with the equal sizes set below,
    // this is what puts each shine on the same spot as the tile with its index.
    for (auto* row : {strip._shineEffectsLayout.Get(), strip._rewardsLayout.Get()}) {
        if (row == nullptr) continue;
        Stretch(RectOf(row));
        row->SetChildAlignment(Quarrowe::Common::UxLibrary::TextAnchor::MiddleCenter).SetSpacing(TileSpacing);
    }
    // Only the rewards row drives the content's width; the shine row is stretched over the content
    // and follows.
    if (auto* tiles = strip._rewardsLayout.Get()) tiles->SetAdjustSizeUIRects({Engine::Ref<Engine::UIRect>(content)});
    // Each tile and its shine as tall as the strip leaves room for, the shine's light over it.
    const float height = std::max(0.0F, RectOf(&strip).SizeDelta().y - ScrollBarHeight - 4.0F - 2.0F * TileSpacing);
    // A strip 254 high leaves 200 after the scroll bar, its gap of 4 and a tile spacing above and
    // below, so tiles are 160 by 200. Strips of 54 or less give a height of 0. The strip's y size
    // is taken as its height, which needs its vertical anchors to coincide.
    const Engine::Vector2 tileSize{std::round(0.8F * height), height};
    for (const auto& tile : strip._rewardComponents) {
        if (!tile) continue;
        RectOf(tile.Get()).SetSizeDelta(tileSize);
        MaterialTileFace(*tile);
    }
    for (const auto& shine : strip._shineEffectComponents) {
        if (!shine) continue;
        Engine::UIRect& rect = RectOf(shine.Get());
        rect.SetSizeDelta(tileSize);
        // Only direct children are resized; anything deeper follows its own anchors.
        for (int i = 0; i < rect.ChildCount(); ++i)
            if (auto* glow = dynamic_cast<Engine::UIRect*>(rect.GetChild(i))) glow->SetSizeDelta(tileSize);
    }
}

Engine::Image* FigureWithIcon(Quarrowe::Common::UxLibrary::UXLibBasicComponent& figure, std::string_view sprite,
                              float iconSize) {
    Engine::Image* icon = Icon(*figure.SceneObject(), figure.SceneObject()->Name() + "Icon", sprite);
    icon->SetPreserveAspect(true);
    // First in a row that lines the component's parts up.
    icon->Transform()->SetAsFirstSibling();
    At(icon, Spot::Left, {0.0F, 0.0F}, {iconSize, iconSize});
    if (figure.Text) {
        // The figure starts 6 units after the icon, so an icon of 40 puts it at 46. A component
        // without a text still gets its icon.
        Stretch(figure.Text.Get(), {.Left = iconSize + 6.0F});
        FitToRect(*figure.Text);
    }
    return icon;
}

Engine::TextComponent* FigureWithCaption(Quarrowe::Common::UxLibrary::UXLibBasicComponent& figure, std::string_view key,
                                         float captionShare) {
    Engine::TextComponent* caption = OwnText(*figure.SceneObject(), figure.SceneObject()->Name() + "Caption", key);
    Engine::UIRect& captionRect = Stretch(caption);
    // Stretch comes first and sets all the anchors; this then pulls in the right one alone. The
    // figure's left anchor is moved to the same share below, so the two halves meet without
    // overlapping.
    captionRect.SetAnchorMax({captionShare, 1.0F});
    Centre(*caption);
    FitToRect(*caption);
    if (figure.Text) {
        Engine::UIRect& figureRect = Stretch(figure.Text.Get());
        figureRect.SetAnchorMin({captionShare, 0.0F});
        Centre(*figure.Text);
        FitToRect(*figure.Text);
    }
    return caption;
}

Engine::TextComponent& CaptionBefore(Engine::TextComponent& figure, std::string_view key, float captionWidth) {
    constexpr float Gap = 16.0F;
    Engine::UIRect& figureRect = RectOf(&figure);
    auto* parent = dynamic_cast<Engine::UIRect*>(figureRect.Parent());
    // Checked before the caption is created, so a failed call leaves the scene unchanged.
    if (parent == nullptr) throw System::InvalidOperationException("A captioned figure stands in a UI object.");
    Engine::TextComponent* caption = OwnText(*parent->SceneObject(), figure.SceneObject()->Name() + "Caption", key);
    Engine::UIRect& captionRect = RectOf(caption);
    // Takes the figure's place among the siblings, so the caption comes before the figure wherever
    // the order of children counts.
    captionRect.SetSiblingIndex(figureRect.GetSiblingIndex());
    // The figure keeps its place and height; the caption takes its left part.
    const Engine::Vector2 size = figureRect.SizeDelta();
    const Engine::Vector2 pivot = figureRect.Pivot();
    const Engine::Vector2 at = figureRect.AnchoredPosition();
    // The left edge relative to the anchor, with the x size taken as the width, so both horizontal
    // anchors must coincide. A figure 400 wide with pivot 0.5 at x 100 has its left edge at -100.
    const float left = at.x - pivot.x * size.x;
    captionRect.SetAnchorMin(figureRect.AnchorMin());
    captionRect.SetAnchorMax(figureRect.AnchorMax());
    captionRect.SetPivot({0.0F, pivot.y});
    captionRect.SetSizeDelta({captionWidth, size.y});
    captionRect.SetAnchoredPosition({left, at.y});
    // With a width of 400 and a caption of 120 the figure keeps 264 and moves to x 168, so it
    // covers 36 to 300 and its right edge has not moved. A caption too wide for the rect leaves
    // the figure a width of 0, not a negative one.
    const float figureWidth = std::max(0.0F, size.x - captionWidth - Gap);
    figureRect.SetSizeDelta({figureWidth, size.y});
    figureRect.SetAnchoredPosition({left + captionWidth + Gap + pivot.x * figureWidth, at.y});
    for (Engine::TextComponent* text : {caption, &figure}) {
        text->SetAlignment(Engine::TextAnchor::MiddleLeft);
        FitToRect(*text);
    }
    return *caption;
}

Quarrowe::Common::UxLibrary::UXLibSlider* WholeSlider(Engine::SceneObject& parent, const std::string& name) {
    Engine::SceneObject& object = *Rect(parent, name)->SceneObject();
    auto* engineSlider = object.AddComponent<Engine::Slider>();
    object.SetActive(false);
    // Added while the object is inactive, so the kit slider's fields, the fill and the handle are
    // all in place by the time the object is switched on at the end.
    auto* slider = object.AddComponent<Quarrowe::Common::UxLibrary::UXLibSlider>();
    slider->Slider = engineSlider;
    slider->WholeNumbers = true;
    // The slider's own graphic is its track: a finger presses it anywhere along the slider.
    object.AddComponent<Engine::Image>()->SetColor(BarTrackColour);
    constexpr float HandleWidth = 36.0F;
    constexpr float HandleOverhang = 10.0F;
    Engine::UIRect* fillArea = Rect(object, "FillArea");
    // Inset by 18 at each end, half the handle's width, exactly like the handle's area below, so
    // that the fill and the handle measure the value over the same stretch.
    Stretch(*fillArea, {.Left = 0.5F * HandleWidth, .Right = 0.5F * HandleWidth});
    Engine::UIRect* fill = Rect(*fillArea->SceneObject(), "Fill");
    fill->SceneObject()->AddComponent<Engine::Image>()->SetColor(BarFillColour);
    fill->SetSizeDelta({0.0F, 0.0F});
    engineSlider->SetFillRect(Engine::Ref<Engine::UIRect>(fill));
    // The handle's area is the track less half a handle at each end, so the handle stays on it.
    Engine::UIRect* handleArea = Rect(object, "HandleArea");
    Stretch(*handleArea, {.Left = 0.5F * HandleWidth, .Right = 0.5F * HandleWidth});
    Engine::UIRect* handle = Rect(*handleArea->SceneObject(), "Handle");
    Engine::Image* knob = handle->SceneObject()->AddComponent<Engine::Image>();
    knob->SetColor(ButtonFaceColour);
    // The track behind already takes the press, so the knob is there only to be seen.
    knob->SetRaycastTarget(false);
    // Where the handle's anchors span the height of its area, the y size of 20 is added to that
    // height, so the handle stands out 10 above and 10 below the track.
    handle->SetSizeDelta({HandleWidth, 2.0F * HandleOverhang});
    engineSlider->SetHandleRect(Engine::Ref<Engine::UIRect>(handle));
    object.SetActive(true);
    return slider;
}

} // namespace Content::Templates::Popups
