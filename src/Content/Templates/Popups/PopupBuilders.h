#pragma once
// Small builders for what repeats in the popup, card and list-item templates: each makes one named
// child of a template's tree with the components a scene editor would have put there and binds
// their own fields. A popup's builder calls them in the order of its hierarchy and binds the
// behaviour's serialized fields to what they return.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/GraphController.h"
#include "Quarrowe.Common.Popups/Popup.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/Slider/UXLibSlider.h"
#include "Quarrowe.Common.UxLibrary/UIStates/BasicUIStateManager.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/ButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/BuyButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/UpgradeButton.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameNotificationBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/ModularComponent.h"
#include "Scripts/Game/Presentation/SharedWidgets/Styles/Stylesheet.h"
#include "System/Exception.h"

namespace Game::Presentation::SharedWidgets {
class MaterialItemComponentBehaviour;
class StandInFace;
class RequirementItemBehaviour;
class CollectRewardsBehaviour;
} // namespace Game::Presentation::SharedWidgets
namespace Game::Presentation::UI::Popups {
class CompanyLogoImagesBehaviour;
} // namespace Game::Presentation::UI::Popups

namespace Content::Templates::Popups {

// The stylesheet the shared buttons read their styles from.
inline constexpr const char* ButtonStylesheetPath = "Configs/ButtonStylesheet";

// Where a popup's parts stand on the 1920 x 1080 screen.
inline constexpr float TitleBarHeight = 120.0F;
inline constexpr Engine::Vector2 CloseButtonSize{100.0F, 100.0F};
// The margin between the safe area's edge (or a panel's) and what stands along it.
inline constexpr float EdgeMargin = 20.0F;
// The cell each piled part of a popup's body takes (see LayOutPiles).
inline constexpr Engine::Vector2 BodyCellSize{420.0F, 120.0F};

// Points of a parent's rect as fractions of it; an element placed at one has its anchors and its
// pivot there, so that its offset points inward from that corner or edge.
namespace Spot {
inline constexpr Engine::Vector2 TopLeft{0.0F, 1.0F};
inline constexpr Engine::Vector2 Top{0.5F, 1.0F};
inline constexpr Engine::Vector2 TopRight{1.0F, 1.0F};
inline constexpr Engine::Vector2 Left{0.0F, 0.5F};
inline constexpr Engine::Vector2 Centre{0.5F, 0.5F};
inline constexpr Engine::Vector2 Right{1.0F, 0.5F};
inline constexpr Engine::Vector2 BottomLeft{0.0F, 0.0F};
inline constexpr Engine::Vector2 Bottom{0.5F, 0.0F};
inline constexpr Engine::Vector2 BottomRight{1.0F, 0.0F};
} // namespace Spot

// The UI rect of an object or a component's object; InvalidOperationException for one that is not
// a UI object.
Engine::UIRect& RectOf(Engine::SceneObject& object);
Engine::UIRect& RectOf(const Engine::Component* component);

// The element at the spot of its parent, moved by offset, at its size (without one, at the size it
// has).
Engine::UIRect& At(Engine::UIRect& element, Engine::Vector2 spot, Engine::Vector2 offset);
Engine::UIRect& At(Engine::UIRect& element, Engine::Vector2 spot, Engine::Vector2 offset, Engine::Vector2 size);
inline Engine::UIRect& At(const Engine::Component* element, Engine::Vector2 spot, Engine::Vector2 offset,
                          Engine::Vector2 size) {
    return At(RectOf(element), spot, offset, size);
}
template <class T>
Engine::UIRect& At(const Engine::Ref<T>& element, Engine::Vector2 spot, Engine::Vector2 offset, Engine::Vector2 size) {
    return At(element.Get(), spot, offset, size);
}

// Space kept free inside a parent's edges.
struct Insets {
    float Left = 0.0F;
    float Right = 0.0F;
    float Top = 0.0F;
    float Bottom = 0.0F;
};
// The element over the whole of its parent but the insets.
Engine::UIRect& Stretch(Engine::UIRect& element, Insets insets = {});
inline Engine::UIRect& Stretch(const Engine::Component* element, Insets insets = {}) {
    return Stretch(RectOf(element), insets);
}
template <class T>
Engine::UIRect& Stretch(const Engine::Ref<T>& element, Insets insets = {}) {
    return Stretch(element.Get(), insets);
}

// The face of a button nothing else colours, and the colour of a label on a light face.
inline constexpr Engine::Color ButtonFaceColour{0.80F, 0.86F, 0.93F, 1.0F};
inline constexpr Engine::Color LabelOnLightColour{0.09F, 0.11F, 0.15F, 1.0F};
// The dark face of the HUD's controls, on which light labels and figures read; over the world
// (markers, off-screen indicators) it lets the world show through a little.
inline constexpr Engine::Color DarkFaceColour{0.13F, 0.17F, 0.23F, 1.0F};
inline constexpr Engine::Color DarkFaceOverWorldColour{0.13F, 0.17F, 0.23F, 0.85F};

// The dark face of the object (its own image, added when it has none), for a figure the code writes
// in the light text colour (or the warning colour) where it stands on a light control.
void DarkPlate(Engine::SceneObject& object);

// The smallest size a text shrinks to when it fits itself to its rect.
inline constexpr float SmallestFittedFontSize = 18.0F;

// The text is a bar's figure under root: it stands on the bar's dark track, whatever the control
// around the bar (a label the bar holds in a row outside itself does not).
bool StandsOnBar(const Engine::TextComponent& text, const Engine::SceneObject& root);
// The text stands over some of its control's face. Only a text placed at a point of its control's
// fixed-size face is told apart: a caption the control holds beside or under its face stands on
// what is behind the control instead.
bool StandsOnFace(const Engine::TextComponent& text, const Engine::Graphic& face);
// Every control under root (a selectable) without a graphic of its own gets the image a finger
// presses; a close or info button ("CloseButton", "Close", "CloseAll", "CloseAllButton", "...InfoButton")
// that shows no picture and no words takes its mark (the same in every popup); a face left plain white (no colour, no picture) takes the button colour, and every
// text on a control reads on it (a light text on a light face turns dark, but a bar's figure on its
// track and a caption beside the face stay light) and fits itself to its
// rect, so that every label reads on the control it stands on; a control's own label that its
// builder left aligned to the upper left is centred on it.
void GivePressSurfaces(Engine::SceneObject& root);
// The text stands at the centre of its rect, each line centred (a title, a label, a figure).
Engine::TextComponent& Centre(Engine::TextComponent& text);
// The text shrinks, from its size down to SmallestFittedFontSize, until it fits its rect.
void FitToRect(Engine::TextComponent& text);
// A text that holds a sentence: it wraps inside its rect and shrinks when the lines run out of it.
void Sentence(Engine::TextComponent& text);
// Every text under root whose name says it holds a sentence (a description, an info line, a
// message, a hint, a question, a warning, ...) is a Sentence.
void WrapSentences(Engine::SceneObject& root);

// Lays out what a builder left piled up: under the root, every object holding two or more UI
// children that stand at its centre unplaced (centre anchors, no offset) and that no layout of
// its own arranges gets one. The popup root's piled children flow in cells of BodyCellSize under
// its title bar, row by row, and so do an area's (a part the builder stretched over its parent);
// a panel's share its rect in a row (a column when it is taller than wide). Children placed on
// purpose are left where they stand and out of the layout. The controls get their faces
// (GivePressSurfaces), the sentences wrap (WrapSentences) and a popup its dimmer (DimBehind).
void LayOutPiles(Engine::SceneObject& root);

// A plain child object.
Engine::SceneObject* Child(Engine::SceneObject& parent, const std::string& name);
// A UI child; its size stays the default unless given.
Engine::UIRect* Rect(Engine::SceneObject& parent, const std::string& name);
Engine::UIRect* Rect(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 size);
// A UI child holding a T.
template <class T>
T* RectWith(Engine::SceneObject& parent, const std::string& name) {
    return Rect(parent, name)->SceneObject()->template AddComponent<T>();
}
// A text on its own UI child.
Engine::TextComponent* Text(Engine::SceneObject& parent, const std::string& name);
// The text shows the translation of the key, again at every change of language (a template's
// own words, which no code writes).
Engine::TextComponent* Localized(Engine::TextComponent* text, std::string_view key);
// A text of the template's own under parent: the key's translation (Localized).
Engine::TextComponent* OwnText(Engine::SceneObject& parent, const std::string& name, std::string_view key);
// A plain button with its own label "Label" over it, the key's translation, on a button's face.
Engine::Button* LabelledButton(Engine::SceneObject& parent, const std::string& name, std::string_view key);
// Gives the control's object a face of ButtonFaceColour (its image, made when it has none).
void ButtonFace(const Engine::Component* control);
// An image on its own UI child; it only shows (a touch goes through it to what lies below).
Engine::Image* Image(Engine::SceneObject& parent, const std::string& name);
// The raw image's stand-in face for what the device would draw into it (a 3D vehicle, a character,
// a film): "StandInFace", a dark face stretched over it holding the name "Name" at its centre,
// hidden until something is named on it. The image itself is clear until something draws into it.
Game::Presentation::SharedWidgets::StandInFace* StandInFace(Engine::RawImage& image);
// The main sprite atlas's sprite of that name; none without a registered atlas (a world without the
// shipped data), InvalidOperationException for a name the registered atlas lacks.
std::shared_ptr<const Engine::Sprite> AtlasSprite(std::string_view spriteName);
// The image shows the sprite of that name of the main sprite atlas. Without a registered atlas (a
// world without the shipped data) it is left as it is; InvalidOperationException for a name the
// registered atlas lacks.
Engine::Image& ShowSprite(Engine::Image& image, std::string_view spriteName);
// An image on its own UI child showing the atlas's sprite of that name (ShowSprite), that only
// shows.
Engine::Image* Icon(Engine::SceneObject& parent, const std::string& name, std::string_view spriteName);
// An engine button on its own UI child.
Engine::Button* PlainButton(Engine::SceneObject& parent, const std::string& name);

// The company logo "<name>": its three layers "CompanyBackgroundImage", "CompanyDecorationImage"
// and "CompanyLogoImage", each nested inside the one below it so that all three show.
Game::Presentation::UI::Popups::CompanyLogoImagesBehaviour* LogoImages(Engine::SceneObject& parent, const std::string& name);

// The era badge "<name>": its image and its text "Text".
Game::Presentation::SharedWidgets::EraBadgeBehaviour* EraBadge(Engine::SceneObject& parent, const std::string& name);

// The attention mark "Badge" with its holder "Holder" (active while a mark shows), listening to
// the given codes with their looks.
Game::Presentation::SharedWidgets::GameNotificationBehaviour* AttentionBadge(
    Engine::SceneObject& parent,
    std::vector<Game::Presentation::SharedWidgets::GameNotificationBehaviour::GameNotificationData> codes);

// The text "<name>Text" and `parts` sub-components "<name>Part<i>" (each a holder with a text) of
// a kit component on its object.
template <class T>
void KitTexts(Engine::SceneObject& object, T& component, const std::string& name, int parts) {
    component.Text = Text(object, name + "Text");
    for (int i = 0; i < parts; ++i) {
        Engine::UIRect* holder = Rect(object, name + "Part" + std::to_string(i));
        Quarrowe::Common::UxLibrary::UXLibSubComponent part;
        part.Name = holder->SceneObject()->Name();
        part.MainHolder = holder;
        part.Text = Text(*holder->SceneObject(), part.Name + "Text");
        component.SubComponents.push_back(part);
    }
}

// A kit component (T is UXLibBasicComponent or a kind of it) with its engine button, its text
// "<name>Text" and `parts` sub-components "<name>Part<i>", each a holder with a text.
template <class T = Quarrowe::Common::UxLibrary::UXLibBasicComponent>
T* KitComponent(Engine::SceneObject& parent, const std::string& name, int parts = 0) {
    Engine::SceneObject& object = *Rect(parent, name)->SceneObject();
    auto* engine = object.AddComponent<Engine::Button>();
    auto* component = object.AddComponent<T>();
    component->Button = engine;
    KitTexts(object, *component, name, parts);
    return component;
}
// The looks of a toggle, radio or tab button (any other kit component is left alone): its "On"
// holder is an accent over its face, its "Off" holder the plain face, both behind its label; the
// template stands off. A tab gets the graph that shows its selection's look, as its select and
// deselect events come.
void SwitchLooks(Quarrowe::Common::UxLibrary::UXLibBasicComponent& kit);
// A kit button with two looks (T is a toggle, radio or tab button, or a kind of them): its engine
// button, its label "<name>Label" and the look holders "On" and "Off"; it wakes once bound.
template <class T>
T* KitSwitch(Engine::SceneObject& parent, const std::string& name) {
    Engine::SceneObject* object = Rect(parent, name)->SceneObject();
    auto* engine = object->AddComponent<Engine::Button>();
    const bool wasActive = object->ActiveSelf();
    object->SetActive(false);
    auto* kit = object->AddComponent<T>();
    kit->Button = engine;
    kit->Text = Text(*object, name + "Label");
    for (const char* look : {"On", "Off"})
        kit->SubComponents.push_back({look, Engine::Ref<Engine::UIRect>(Rect(*object, look)), {}, {}});
    SwitchLooks(*kit);
    object->SetActive(wasActive);
    return kit;
}
// A kit button with its engine button and its label.
Quarrowe::Common::UxLibrary::UXLibButton* KitButton(Engine::SceneObject& parent, const std::string& name);
// The size of a button placed on a card or panel.
inline constexpr Engine::Vector2 PlacedButtonSize{120.0F, 50.0F};
// The UI rect of the component's object, given its place and size; InvalidOperationException for an
// object that is not a UI object.
Engine::UIRect* Placed(Engine::Component* placed, Engine::Vector2 position, Engine::Vector2 size = PlacedButtonSize);
// The component placed, with the background image a finger presses on its object.
template <class T>
T* Pressable(T* component, Engine::Vector2 position, Engine::Vector2 size = PlacedButtonSize) {
    Placed(component, position, size);
    component->SceneObject()->template AddComponent<Engine::Image>();
    return component;
}
// A kit button placed with its background; while the kit disables it, a finger cannot press it.
Quarrowe::Common::UxLibrary::UXLibButton* PressableButton(Engine::SceneObject& parent, const std::string& name,
                                                          Engine::Vector2 position);
// A kit slider of whole numbers "<name>", bound to its engine slider before it wakes, drawn as a
// dark track "Track" over its whole rect, the part up to its value filled ("FillArea/Fill") and its
// handle ("HandleArea/Handle") standing at its value, a little taller than the track.
Quarrowe::Common::UxLibrary::UXLibSlider* WholeSlider(Engine::SceneObject& parent, const std::string& name);
// The room a row keeps between an icon and the figure or word beside it.
inline constexpr float IconTextGap = 12.0F;
// A kit component with its icon "<name>Icon" and a row layout that keeps IconTextGap between them.
Quarrowe::Common::UxLibrary::UXLibBasicComponent* IconAmount(Engine::SceneObject& parent, const std::string& name);
// A kit component with no button of its own: an icon "<name>Icon", then a text "<name>Text" centred
// on the row's height, and a row layout keeping IconTextGap between them; a tap on it reaches
// whatever holds it.
Quarrowe::Common::UxLibrary::UXLibBasicComponent* TileComponent(Engine::SceneObject& parent, const std::string& name);
// A material tile on the object: the tile "Item" (icon "ItemIcon", amount "ItemText", the collect
// source "ItemCollectSource" as sub-component 0 and the name "ItemName" as sub-component 1) and the
// consumable descriptor "ConsumableDescriptor" (icon, text), laid out by MaterialTileFace.
Game::Presentation::SharedWidgets::MaterialItemComponentBehaviour* MaterialTile(Engine::SceneObject& object);
// A requirement row on the object: its kit button "Row" (icon "RowIcon", label "RowLabel", the
// obtainable indicator "RowIndicator" as sub-component 0) and the era badge "EraBadge".
Game::Presentation::SharedWidgets::RequirementItemBehaviour* RequirementRow(Engine::SceneObject& object);
// The reward strip "<name>" of the reward popups: a horizontal scroll "<name>Scroll" whose content
// holds the shine row "ShineEffects" behind the tile row "RewardTiles", three pre-made tiles and
// shine effects, and the scroll bar "<name>ScrollBar".
Game::Presentation::SharedWidgets::CollectRewardsBehaviour* RewardStrip(Engine::SceneObject& parent,
                                                                        const std::string& name);
// A kit button whose sub-component 0 "<holder>" holds a text "<holder>Text" and an icon "<holder>Icon".
Quarrowe::Common::UxLibrary::UXLibButton* PricedButton(Engine::SceneObject& parent, const std::string& name,
                                                       const std::string& holder);
// A kit button without an engine button of its own (a tap target the kit drives itself).
Quarrowe::Common::UxLibrary::UXLibButton* BareKitButton(Engine::SceneObject& parent, const std::string& name);
// The shipped stylesheet of the shared buttons (it holds no style yet: every name reads as none).
Game::Presentation::Styles::Stylesheet* ButtonStylesheet();
// The shared button widget (T is ButtonBehaviour or a kind of it): engine button, background image,
// its icon "<name>Icon", its label "<name>Label" and its graph, styled by the shipped stylesheet.
template <class T = Game::Presentation::SharedWidgets::ButtonBehaviour>
T* SharedButton(Engine::SceneObject& parent, const std::string& name) {
    Engine::SceneObject* object = Rect(parent, name)->SceneObject();
    auto* engine = object->AddComponent<Engine::Button>();
    object->AddComponent<Engine::Image>();
    auto* widget = object->AddComponent<T>();
    widget->_button = engine;
    widget->_icon = Image(*object, name + "Icon");
    // Shown once code gives the button its icon.
    widget->_icon->SceneObject()->SetActive(false);
    widget->_text = Text(*object, name + "Label");
    widget->_graph = object->AddComponent<Engine::UIGraph::GraphController>();
    widget->_stylesheet = ButtonStylesheet();
    return widget;
}
// The buy button: a shared button with its countdown "<name>Countdown" and its video graph.
Game::Presentation::SharedWidgets::BuyButtonBehaviour* BuyButton(Engine::SceneObject& parent, const std::string& name);
// The shared panel "Panel": a title, textCount texts "Text<i>" and buttonCount kit buttons "Button<i>".
Game::Presentation::SharedWidgets::ModularComponent* Panel(Engine::SceneObject& parent, int textCount, int buttonCount);
// The four-face upgrade button "Upgrade": its upgrade and claim faces labelled so, its third face
// holding the max-level text.
Game::Presentation::SharedWidgets::UpgradeButton* UpgradeButton(Engine::SceneObject& parent);

// A kit state manager on its own UI child with the named states (no objects switched by them).
Quarrowe::Common::UxLibrary::UXLibUIStateManager* States(Engine::SceneObject& parent, const std::string& name,
                                                         const std::vector<std::string>& names);
// A kit state manager on its own UI child whose states each show the rects given beside them (and
// hide them when left); the manager's first change hides every state's rects.
struct ShownByState {
    std::string State;
    std::vector<Engine::UIRect*> Shown;
};
Quarrowe::Common::UxLibrary::UXLibUIStateManager* ShowingStates(Engine::SceneObject& parent, const std::string& name,
                                                                const std::vector<ShownByState>& states);

// A basic state manager on its own UI child "<name>": one inactive holder per state, named after
// it and shown by that state alone; with a text "<state>Text" in each holder when asked.
Quarrowe::Common::UxLibrary::BasicUIStateManager* HolderStates(Engine::SceneObject& parent, const std::string& name,
                                                               const std::vector<std::string>& names,
                                                               bool withTexts = false);

// The colours of a bar: its track over the whole bar, dark, and its fill over the track, on which
// a light figure reads.
inline constexpr Engine::Color BarTrackColour{0.05F, 0.06F, 0.08F, 1.0F};
inline constexpr Engine::Color BarFillColour{0.22F, 0.58F, 0.30F, 1.0F};
// A bar's fill image over its track: the track "<fill's name>Track" is made under it over the
// whole bar (the fill's parent) and the fill takes its colour; a filled image fills from the left
// edge (the engine's default radial fill draws the whole bar at any amount above 0), empty until
// the bar is given a value. The bar's figures, made before or after, draw over both.
Engine::Image& OverTrack(Engine::Image& fill);

// A kit progress bar "<name>" with its filled image "<name>Fill" over its track; with the value text
// "<name>Text" and the full indicator "<name>Full" (sub-component 0, with its text) when counted.
struct BarParts {
    bool ValueText = false;
    bool FullIndicator = false;
};
Quarrowe::Common::UxLibrary::UXLibProgressBar* Bar(Engine::SceneObject& parent, const std::string& name,
                                                   BarParts parts = {});
// The same with the value text and the full indicator.
Quarrowe::Common::UxLibrary::UXLibProgressBar* CountedBar(Engine::SceneObject& parent, const std::string& name);

// The title bar "TitleBar": the centred title text "Title" and the close button "CloseButton", which is
// added to the popup's close buttons when a popup is given. With a title key the title is the
// template's own text: the key's translation, again at every change of language (for a popup
// whose code writes no title).
struct TitleBarParts {
    Engine::TextComponent* Title = nullptr;
    Engine::Button* Close = nullptr;
};
TitleBarParts TitleBar(Engine::SceneObject& parent, Quarrowe::Common::Popups::Popup<>* popup = nullptr,
                       std::string_view titleKey = {});
// A close button "<name>" that closes the popup.
Engine::Button* CloseButton(Engine::SceneObject& parent, Quarrowe::Common::Popups::Popup<>& popup,
                            const std::string& name = "CloseButton");

// A scroll view "<name>" with its viewport "<name>Viewport" and its content "<name>Content";
// vertical unless horizontal.
struct ScrollParts {
    Engine::ScrollRect* Scroll = nullptr;
    Engine::UIRect* Viewport = nullptr;
    Engine::UIRect* Content = nullptr;
};
ScrollParts Scroll(Engine::SceneObject& parent, const std::string& name, bool horizontal = false,
                   Engine::Vector2 viewportSize = {400.0F, 400.0F});

// The popup's animation graph on its root: a controller with the popup's graph, whose open and
// close events the shipped answer table completes.
Engine::UIGraph::GraphController* PopupGraph(Engine::SceneObject& root);
// The popup's root over the screen's safe area (a root registered through RegisterPopups or
// RegisterLaidOut is a UI rect; any other is left as it is).
void FitSafeArea(Engine::SceneObject& root);
// The root of a popup template: its name, the popup behaviour and its graph, bound; it covers
// the screen's safe area.
template <class TPopup>
TPopup& PopupRoot(Engine::SceneObject& root, const std::string& popupId) {
    root.SetName(popupId);
    FitSafeArea(root);
    Engine::UIGraph::GraphController* graph = PopupGraph(root);
    auto* popup = root.AddComponent<TPopup>();
    popup->PopupGraph = Engine::Ref<Engine::UIGraph::GraphController>(graph);
    return *popup;
}

// The dimmer behind a popup: the categories of the shipped fader templates. A dimmed screen
// takes every tap outside the popup in front; where the popup closes on such a tap, its fader's
// button closes it.
namespace Faders {
inline constexpr std::string_view Dimmed = "Dimmed";
inline constexpr std::string_view DimmedClosing = "DimmedClosing";
// Dark, and translucent enough that the screen behind still shows.
inline constexpr Engine::Color DimColour{0.0F, 0.0F, 0.0F, 0.7F};
} // namespace Faders
// The fader category of the popup: none for a popup played over the world (the map, the region
// and the headquarters with their markers, the city's edit tools, a followed train, a cinematic,
// the tutorial's dialogue), DimmedClosing for one that a tap outside it closes, Dimmed for every
// other.
std::string_view FaderCategoryOf(std::string_view popupId);
// When root is a popup's root whose builder named no fader category, the popup's category
// (FaderCategoryOf its id).
void DimBehind(Engine::SceneObject& root);
// Registers the fader templates under folder, one per category: a dimmer over the whole screen
// that takes every tap, with the button that closes the popup for DimmedClosing.
void RegisterFaderTemplates(const std::string& folder);

// A popup's id and the builder of its template.
struct PopupBuilder {
    std::string_view Id;
    Engine::Templates::TemplateBuilder Build;
};
// Registers each popup's template at "<folder>/<id>", in the order given, each laid out by
// LayOutPiles once built.
void RegisterPopups(const std::string& folder, std::initializer_list<PopupBuilder> popups);
// Registers a card's or list item's template at path, laid out by LayOutPiles once built.
void RegisterLaidOut(const std::string& path, Engine::Templates::TemplateBuilder build);

// The component T on the root of the shipped template at path (a card or list item a popup
// instantiates); InvalidOperationException when nothing of that kind is shipped there.
template <class T>
T* ShippedTemplate(const std::string& path) {
    T* found = Engine::Resources::Load<T>(path);
    if (found == nullptr) throw System::InvalidOperationException("No template shipped at '" + path + "'");
    return found;
}

// A kit component that only shows (T is UXLibBasicComponent or a kind of it): no engine button of
// its own, so a tap on it reaches what holds it; its text "<name>Text" and `parts` sub-components
// "<name>Part<i>", each a holder with a text.
template <class T = Quarrowe::Common::UxLibrary::UXLibBasicComponent>
T* KitDisplay(Engine::SceneObject& parent, const std::string& name, int parts = 0) {
    Engine::SceneObject& object = *Rect(parent, name)->SceneObject();
    auto* component = object.template AddComponent<T>();
    KitTexts(object, *component, name, parts);
    return component;
}

} // namespace Content::Templates::Popups
