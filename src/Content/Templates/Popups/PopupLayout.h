#pragma once
// Placing the elements of the job, train, depot, building, map and live-ops templates on the
// 1920 × 1080 canvas: anchored spots and stretches in the parent, rows and columns that lay
// themselves out, and the pass that leaves touches to the controls alone.
#include <initializer_list>
#include <string_view>
#include <vector>
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/UIRect.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibSubComponent.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/CollectRewardsBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/MaterialItemComponentBehaviour.h"

namespace Content::Templates::Popups {


// The body of a full-screen popup: below its title bar, above the bottom edge and inside the
// screen's sides (clear of the rounded corners and the camera cut-out of a phone).
inline constexpr float BodyTop = 150.0F;
inline constexpr float BodyBottom = 40.0F;
inline constexpr float SideInset = 80.0F;
// The main button of a popup, at the bottom of its body.
inline constexpr Engine::Vector2 ActionButtonSize{340.0F, 110.0F};

// The title "Title" of a popup whose own buttons stand in its top corners: the key's translation
// (the template's own words; without a key, what the popup's code writes), centred along the top
// edge between them and fitted to its width.
inline constexpr Engine::Vector2 TopTitleSize{800.0F, 100.0F};
Engine::TextComponent& TopTitle(Engine::SceneObject& root, std::string_view titleKey = {});

// The element across the whole width of its parent (but the side insets), height tall, inset below
// the parent's top edge (above its bottom edge when atBottom).
struct BandPlace {
    float Inset = 0.0F;
    float Height = 100.0F;
    bool AtBottom = false;
    float SideInset = 0.0F;
};
Engine::UIRect& Band(Engine::UIRect& element, BandPlace place);
inline Engine::UIRect& Band(const Engine::Component* element, BandPlace place) { return Band(RectOf(element), place); }
template <class T>
Engine::UIRect& Band(const Engine::Ref<T>& element, BandPlace place) {
    return Band(element.Get(), place);
}

// A message popup's face: its header across the top (clear of the close button), its text over the
// middle, wrapped inside that box, both centred, what it adds below the text (details; may be
// null) and its buttons side by side along the bottom edge (null ones skipped).
void MessageFace(const Engine::Component* header, Engine::TextComponent* text, const Engine::Component* below,
                 const std::vector<const Engine::Component*>& buttons);
// The most buttons a message's bottom row holds.
inline constexpr std::size_t MessageButtonsMax = 3;

// Elements one below the other from the spot of their parent: the first moved by offset, each next
// one `step` lower, all at size (a null element keeps its place in the column empty).
void Column(std::initializer_list<const Engine::Component*> elements, Engine::Vector2 spot, Engine::Vector2 offset,
            Engine::Vector2 size, float step);
// A kit component's value "from → to" on one line: its label at the left, its parts after it.
void FromTo(Quarrowe::Common::UxLibrary::UXLibBasicComponent& component);

// A progress bar's fill and value text over the bar, its full mark at its right end.
void BarFace(Quarrowe::Common::UxLibrary::UXLibProgressBar& bar);

// Every direct child of the element over the whole of it (the holders a state shows one at a time).
void StretchChildren(Engine::UIRect& element);
// A scroll view over its parent but the insets, its viewport over the view and its content along
// the viewport's top edge (vertical) or left edge (horizontal), as wide or as tall as the viewport.
void ScrollBody(const ScrollParts& scroll, Insets insets);
// A price inside a button: the holder over the button, its icon at the left and its amount beside.
void PriceFace(const Quarrowe::Common::UxLibrary::UXLibSubComponent& price);

// The children of the object in a row (or a column), each at its own size, spaced apart and
// centred across the line; the object grows with them when it fits its content. A line the object
// has already is set up so.
Engine::HorizontalOrVerticalLayoutGroup* Line(Engine::SceneObject& object, bool vertical, float spacing,
                                              bool fitContent = false);
// The children of the object in a grid of cells, rows filled from the top left; the object grows
// downwards with them. An object that has a layout already keeps it.
void Grid(Engine::SceneObject& object, Engine::Vector2 cell, Engine::Vector2 spacing);

// Leaves touches to the controls: every graphic under root stops taking the pointer but those on a
// control (a selectable), on a scroll view or on an object that handles the pointer itself, and a
// control with no graphic of its own gets the image a finger presses. The root's own graphics are
// left as they are (the popup's frame decides them). Its sentences wrap (WrapSentences) and a
// popup gets its dimmer (DimBehind).
void TouchOnlyOnControls(Engine::SceneObject& root);
// The builder, followed by TouchOnlyOnControls on what it built.
Engine::Templates::TemplateBuilder Laid(Engine::Templates::TemplateBuilder build);

// A material tile (MaterialTile) as a column inside it, over fractions of it so that it reads at any
// size: the material's icon at its top, its amount and its name one below the other under the
// icon, and what a consumable adds (the size of one) in a column right of the icon. Its parts stand
// where they are placed here, not in the kit's row.
void MaterialTileFace(Game::Presentation::SharedWidgets::MaterialItemComponentBehaviour& tile);
// A flat material tile as a row: the icon at its left, the amount over the name right of it, what
// a consumable adds beside the amount.
void MaterialTileRowFace(Game::Presentation::SharedWidgets::MaterialItemComponentBehaviour& tile);
// A reward strip (RewardStrip) over the rect its popup gave it: the tiles in one row centred in the
// strip, each laid out by MaterialTileFace, the shine row over the same place so that each shine
// stands behind its tile, and the scroll bar along the strip's foot. Past what the strip holds, the
// row grows beyond it and the strip scrolls.
void RewardStripFace(Game::Presentation::SharedWidgets::CollectRewardsBehaviour& strip);


// A kit component's figure with its picture beside it: the icon "<name>Icon" showing the atlas's
// sprite at the component's left, iconSize square, and the figure over the rest, shrinking to fit.
// The icon only shows; a row layout of the component keeps the two side by side.
Engine::Image* FigureWithIcon(Quarrowe::Common::UxLibrary::UXLibBasicComponent& figure, std::string_view sprite,
                              float iconSize);
// A kit component's figure with the word of what it counts: the caption "<name>Caption", the key's
// translation, over the left captionShare of the component, and the figure over the rest, both
// shrinking to fit.
Engine::TextComponent* FigureWithCaption(Quarrowe::Common::UxLibrary::UXLibBasicComponent& figure, std::string_view key,
                                         float captionShare = 0.5F);

// A figure the popup's code writes alone into a text (a level, a duration, a timer) with the word
// of what it is before it on its line: the caption "<name>Caption", the key's translation, takes
// the left captionWidth of the placed text's rect and the figure the rest, both from their left.
Engine::TextComponent& CaptionBefore(Engine::TextComponent& figure, std::string_view key, float captionWidth);

} // namespace Content::Templates::Popups
