#include "Content/Templates/Popups/PopupBuilders.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string_view>

#include "Content/Templates/Icons.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Engine/SpriteAtlas.h"
#include "Engine/Transform.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UITemplates.h"
#include "Quarrowe.Common.Localization/LocalizationBehaviour.h"
#include "Quarrowe.Common.UxLibrary/Animations/GraphEventNames.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibRadioButton.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibToggleButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Quarrowe.Common.UxLibrary/Effects/UXLibRotationScaleEffect.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/CollectRewardsBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/RequirementItemBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/MaterialItemComponentBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/StandInFace.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyLogo/CompanyLogoImagesBehaviour.h"
#include "Scripts/Utils/UISafeAreaAwareBehaviour.h"


namespace Content::Templates::Popups {

namespace UX = Quarrowe::Common::UxLibrary;
namespace Widgets = Game::Presentation::SharedWidgets;

namespace {

constexpr float PanelSpacing = 2.0F;
// The size a UI rect is created with.
constexpr Engine::Vector2 CreatedSize{100.0F, 100.0F};
// The size of a card or list item whose builder gave its root none.
constexpr Engine::Vector2 CardSize{360.0F, 420.0F};

// Standing at its parent's centre as created: nothing placed it.
bool Unplaced(const Engine::UIRect& rect) {
    const Engine::Vector2 centre{0.5F, 0.5F};
    return rect.AnchorMin() == centre && rect.AnchorMax() == centre && rect.AnchoredPosition() == Engine::Vector2::zero;
}

// Whatever arranges the object's children already.
bool Arranged(const Engine::SceneObject& object) {
    return object.GetComponent<Engine::LayoutGroup>() != nullptr ||
           object.GetComponent<Quarrowe::Common::UxLibrary::BaseUXLibLayout>() != nullptr ||
           object.GetComponent<Engine::ScrollRect>() != nullptr || object.GetComponent<Engine::RectMask2D>() != nullptr;
}

void KeepOutOfLayout(Engine::UIRect& rect) {
    auto* element = rect.GetComponent<Engine::LayoutElement>();
    if (element == nullptr) element = rect.SceneObject()->AddComponent<Engine::LayoutElement>();
    element->SetIgnoreLayout(true);
}

// A row or column of the piled children, sharing the rect in equal parts whatever their texts
// would take.
void ShareRect(Engine::UIRect& rect, const std::vector<Engine::UIRect*>& piled) {
    for (Engine::UIRect* child : piled) {
        auto* element = child->GetComponent<Engine::LayoutElement>();
        if (element == nullptr) element = child->SceneObject()->AddComponent<Engine::LayoutElement>();
        element->SetMinWidth(0.0F);
        element->SetMinHeight(0.0F);
        element->SetPreferredWidth(0.0F);
        element->SetPreferredHeight(0.0F);
        element->SetFlexibleWidth(1.0F);
        element->SetFlexibleHeight(1.0F);
    }
    const bool column = rect.SizeDelta().y > rect.SizeDelta().x;
    Engine::HorizontalOrVerticalLayoutGroup* group =
        column ? static_cast<Engine::HorizontalOrVerticalLayoutGroup*>(rect.SceneObject()->AddComponent<Engine::VerticalLayoutGroup>())
               : rect.SceneObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    group->SetSpacing(PanelSpacing);
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandWidth(true);
    group->SetChildForceExpandHeight(true);
}

// An area's cells, row by row from its top (under the title bar on a popup's root).
void FlowInCells(Engine::UIRect& area, bool isRoot) {
    auto* grid = area.SceneObject()->AddComponent<Engine::GridLayoutGroup>();
    const int margin = static_cast<int>(EdgeMargin);
    grid->SetPadding({margin, margin, static_cast<int>((isRoot ? TitleBarHeight : 0.0F) + EdgeMargin), margin});
    grid->SetCellSize(BodyCellSize);
    grid->SetSpacing({EdgeMargin, EdgeMargin});
    grid->SetChildAlignment(Engine::TextAnchor::UpperCenter);
}

// A kit row or column lines up what it holds now, and, through an engine line of the same
// direction, what its owner adds to it later (a selector's items, a list's rows).
void LineUp(Engine::SceneObject& object) {
    namespace UX = Quarrowe::Common::UxLibrary;
    auto* layout = object.GetComponent<UX::BaseUXLibLayout>();
    const bool horizontal = dynamic_cast<UX::UXLibHorizontalLayout*>(layout) != nullptr;
    if (!horizontal && dynamic_cast<UX::UXLibVerticalLayout*>(layout) == nullptr) return;
    layout->Align();
    if (object.GetComponent<Engine::LayoutGroup>() != nullptr) return;
    Engine::HorizontalOrVerticalLayoutGroup* line =
        horizontal ? static_cast<Engine::HorizontalOrVerticalLayoutGroup*>(object.AddComponent<Engine::HorizontalLayoutGroup>())
                   : object.AddComponent<Engine::VerticalLayoutGroup>();
    line->SetSpacing(layout->Spacing());
    line->SetChildControlWidth(false);
    line->SetChildControlHeight(false);
    line->SetChildForceExpandWidth(false);
    line->SetChildForceExpandHeight(false);
    line->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
}

// Stretched over its parent: an area, not a panel of a size.
bool Stretched(const Engine::UIRect& rect) { return rect.AnchorMin() != rect.AnchorMax(); }

void LayOutNode(Engine::UIRect& rect, bool isRoot, const std::vector<const Engine::UIRect*>& areas) {
    Engine::SceneObject& object = *rect.SceneObject();
    std::vector<Engine::UIRect*> children;
    for (int i = 0; i < rect.ChildCount(); ++i) {
        if (auto* child = dynamic_cast<Engine::UIRect*>(rect.GetChild(i))) children.push_back(child);
    }
    LineUp(object);
    if (!Arranged(object)) {
        std::vector<Engine::UIRect*> piled;
        for (Engine::UIRect* child : children) {
            if (Unplaced(*child)) piled.push_back(child);
        }
        std::vector<Engine::UIRect*> controls;
        for (Engine::UIRect* child : piled) {
            if (!child->GetComponentsInChildren<Engine::Selectable>(true).empty()) controls.push_back(child);
        }
        if (object.GetComponent<Engine::Selectable>() != nullptr) {
            // A control's label and looks lie over the whole control; controls inside it share it.
            for (Engine::UIRect* child : piled) Stretch(*child);
            if (controls.size() >= 2) {
                for (Engine::UIRect* child : children) {
                    if (std::find(controls.begin(), controls.end(), child) == controls.end()) KeepOutOfLayout(*child);
                }
                ShareRect(rect, controls);
            }
        } else if (piled.size() == 1) {
            // One part alone fills what holds it (a popup's body under its title bar).
            if (isRoot) Stretch(*piled.front(), {.Left = EdgeMargin, .Right = EdgeMargin, .Top = TitleBarHeight, .Bottom = EdgeMargin});
            else Stretch(*piled.front());
        } else if (piled.size() >= 2) {
            for (Engine::UIRect* child : children) {
                if (!Unplaced(*child)) KeepOutOfLayout(*child);
            }
            if (isRoot || std::find(areas.begin(), areas.end(), &rect) != areas.end()) FlowInCells(rect, isRoot);
            else ShareRect(rect, piled);
        }
    }
    for (Engine::UIRect* child : children) LayOutNode(*child, false, areas);
}

// The image is a kit component's picture, which code sets (an icon, a material's sprite).
bool ShowsPictureOfCode(const Engine::Image& image) {
    for (const auto* kit : image.SceneObject()->GetComponents<Quarrowe::Common::UxLibrary::UXLibBasicComponent>())
        if (kit->Image.Get() == &image) return true;
    return false;
}

// The control a text stands on, up to root: the nearest control holding it, or a control drawn
// before it over the whole of what holds them both (a row's tap area under the row's texts);
// face is that control's graphic (null when it has none).
// held tells whether the control holds the text (the control's own label).
bool StandsOnControl(const Engine::TextComponent& text, const Engine::SceneObject& root, const Engine::Graphic*& face,
                     bool& held) {
    held = false;
    for (const Engine::Transform* at = text.Transform(); at != nullptr; at = at->Parent()) {
        if (at->SceneObject()->GetComponent<Engine::Selectable>() != nullptr) {
            face = at->SceneObject()->GetComponent<Engine::Graphic>();
            held = true;
            return true;
        }
        if (at == root.Transform()) break;
        const Engine::Transform* parent = at->Parent();
        if (parent == nullptr) break;
        for (int i = 0; i < parent->ChildCount() && parent->GetChild(i) != at; ++i) {
            const auto* sibling = dynamic_cast<const Engine::UIRect*>(parent->GetChild(i));
            if (sibling == nullptr || sibling->SceneObject()->GetComponent<Engine::Selectable>() == nullptr) continue;
            if (sibling->AnchorMin() != Engine::Vector2{0.0F, 0.0F} || sibling->AnchorMax() != Engine::Vector2{1.0F, 1.0F}) continue;
            face = sibling->SceneObject()->GetComponent<Engine::Graphic>();
            return true;
        }
    }
    return false;
}

// The mark of a popup's standard button by its name: the buttons that close it (or every popup)
// and those that explain it.
std::string_view StandardMark(const std::string& name) {
    static constexpr std::string_view Closing[] = {"CloseButton", "Close", "CloseAll", "CloseAllButton"};
    if (std::find(std::begin(Closing), std::end(Closing), name) != std::end(Closing)) return Icons::Close;
    if (name.ends_with("InfoButton")) return Icons::Info;
    return {};
}

// The control shows neither a picture nor a text of its own yet.
bool ShowsNothing(const Engine::SceneObject& control) {
    for (const Engine::Image* image : control.GetComponentsInChildren<Engine::Image>(true))
        if (image->Sprite() != nullptr) return false;
    for (const Engine::TextComponent* text : control.GetComponentsInChildren<Engine::TextComponent>(true))
        if (!text->Text().empty() || text->GetComponent<Quarrowe::Common::Localization::LocalizationBehaviour>() != nullptr) return false;
    return true;
}

// Light enough that a light text on it cannot be read (an opaque colour of high luminance).
bool IsLight(const Engine::Color& colour) {
    constexpr float Opaque = 0.5F;
    constexpr float Bright = 0.5F;
    return colour.a >= Opaque && 0.2126F * colour.r + 0.7152F * colour.g + 0.0722F * colour.b >= Bright;
}
} // namespace

Engine::UIRect& RectOf(Engine::SceneObject& object) {
    auto* rect = dynamic_cast<Engine::UIRect*>(object.Transform());
    if (rect == nullptr) throw System::InvalidOperationException("'" + object.Name() + "' is not a UI object");
    return *rect;
}

Engine::UIRect& RectOf(const Engine::Component* component) {
    if (component == nullptr || component->SceneObject() == nullptr)
        throw System::InvalidOperationException("Only a UI object is placed");
    return RectOf(*component->SceneObject());
}

Engine::UIRect& At(Engine::UIRect& element, Engine::Vector2 spot, Engine::Vector2 offset) {
    element.SetAnchorMin(spot);
    element.SetAnchorMax(spot);
    element.SetPivot(spot);
    element.SetAnchoredPosition(offset);
    return element;
}

Engine::UIRect& At(Engine::UIRect& element, Engine::Vector2 spot, Engine::Vector2 offset, Engine::Vector2 size) {
    element.SetSizeDelta(size);
    return At(element, spot, offset);
}

Engine::UIRect& Stretch(Engine::UIRect& element, Insets insets) {
    element.SetAnchorMin({0.0F, 0.0F});
    element.SetAnchorMax({1.0F, 1.0F});
    element.SetPivot(Spot::Centre);
    element.SetOffsetMin({insets.Left, insets.Bottom});
    element.SetOffsetMax({-insets.Right, -insets.Top});
    return element;
}

namespace {
// The rect hangs just outside its parent's edge: anchored to that edge with its pivot on its far
// side (a bar's label in a row below the bar).
bool HangsOutside(const Engine::UIRect& rect) {
    const auto outside = [](float anchorMin, float anchorMax, float pivot) {
        return anchorMin == anchorMax && (anchorMin == 0.0F || anchorMin == 1.0F) && pivot == 1.0F - anchorMin;
    };
    return outside(rect.AnchorMin().x, rect.AnchorMax().x, rect.Pivot().x) ||
           outside(rect.AnchorMin().y, rect.AnchorMax().y, rect.Pivot().y);
}
} // namespace

bool StandsOnBar(const Engine::TextComponent& text, const Engine::SceneObject& root) {
    for (const Engine::Transform* at = text.Transform(); at != nullptr && at != root.Transform(); at = at->Parent()) {
        if (at->SceneObject()->GetComponent<UX::UXLibProgressBar>() != nullptr) return true;
        if (const auto* rect = dynamic_cast<const Engine::UIRect*>(at); rect != nullptr && HangsOutside(*rect)) return false;
    }
    return false;
}

bool StandsOnFace(const Engine::TextComponent& text, const Engine::Graphic& face) {
    const auto* textRect = dynamic_cast<const Engine::UIRect*>(text.Transform());
    const auto* faceRect = dynamic_cast<const Engine::UIRect*>(face.Transform());
    if (textRect == nullptr || faceRect == nullptr || textRect->Parent() != faceRect) return true;
    if (textRect->AnchorMin() != textRect->AnchorMax() || faceRect->AnchorMin() != faceRect->AnchorMax()) return true;
    const Engine::Vector2 faceSize = faceRect->SizeDelta();
    const Engine::Vector2 textSize = textRect->SizeDelta();
    // In the face's local space, its pivot at the origin.
    const float faceLeft = -faceRect->Pivot().x * faceSize.x;
    const float faceBottom = -faceRect->Pivot().y * faceSize.y;
    const float left = faceLeft + textRect->AnchorMin().x * faceSize.x + textRect->AnchoredPosition().x -
                       textRect->Pivot().x * textSize.x;
    const float bottom = faceBottom + textRect->AnchorMin().y * faceSize.y + textRect->AnchoredPosition().y -
                         textRect->Pivot().y * textSize.y;
    return left < faceLeft + faceSize.x && faceLeft < left + textSize.x && bottom < faceBottom + faceSize.y &&
           faceBottom < bottom + textSize.y;
}

void GivePressSurfaces(Engine::SceneObject& root) {
    for (Engine::Selectable* control : root.GetComponentsInChildren<Engine::Selectable>(true)) {
        Engine::SceneObject& object = *control->SceneObject();
        if (dynamic_cast<Engine::UIRect*>(object.Transform()) == nullptr) continue;
        auto* face = object.GetComponent<Engine::Graphic>();
        if (face == nullptr) {
            face = object.AddComponent<Engine::Image>();
            // A bar a finger taps is pressed on its track: its light figure reads on that.
            if (object.GetComponent<UX::UXLibProgressBar>() != nullptr) face->SetColor(BarTrackColour);
        }
        if (const std::string_view mark = StandardMark(object.Name()); !mark.empty() && ShowsNothing(object))
            if (auto* image = dynamic_cast<Engine::Image*>(face)) ShowSprite(*image, mark);
        // A face nobody coloured nor gave a picture is the button colour, not the blank white; a
        // face that code gives its picture (a kit component's image) keeps the colour the
        // picture is drawn in.
        auto* image = dynamic_cast<Engine::Image*>(face);
        if (image != nullptr && image->Sprite() == nullptr && image->Color() == Engine::Color(1.0F, 1.0F, 1.0F, 1.0F) &&
            !ShowsPictureOfCode(*image))
            image->SetColor(ButtonFaceColour);
    }
    // Each text on a control reads on the control's face, dark on a light one, and shrinks to fit
    // the control rather than run out of it; a control's own label stands at the centre of its
    // rect unless its builder aligned it. The nearest control above a text is the one it stands
    // on.
    for (Engine::TextComponent* text : root.GetComponentsInChildren<Engine::TextComponent>(true)) {
        const Engine::Graphic* face = nullptr;
        bool held = false;
        const bool onControl = StandsOnControl(*text, root, face, held);
        if (!onControl) continue;
        if (face != nullptr && IsLight(face->Color()) && IsLight(text->Color()) && !StandsOnBar(*text, root) &&
            StandsOnFace(*text, *face))
            text->SetColor(LabelOnLightColour);
        FitToRect(*text);
        if (held && text->Alignment() == Engine::TextAnchor::UpperLeft) Centre(*text);
    }
}

void WrapSentences(Engine::SceneObject& root) {
    // The names the templates give the texts that hold a sentence.
    static constexpr std::string_view SentenceNames[] = {"Description", "Info", "Message", "Body", "Hint",
                                                         "Question", "Reason", "Warning", "Bubble", "Confirmation",
                                                         "Error", "EmptyList", "Explanation"};
    for (Engine::TextComponent* text : root.GetComponentsInChildren<Engine::TextComponent>(true)) {
        const std::string& name = text->SceneObject()->Name();
        for (const std::string_view sentence : SentenceNames) {
            if (name.find(sentence) == std::string::npos) continue;
            Sentence(*text);
            break;
        }
    }
}

Engine::TextComponent& Centre(Engine::TextComponent& text) {
    text.SetAlignment(Engine::TextAnchor::MiddleCenter);
    return text;
}

void FitToRect(Engine::TextComponent& text) {
    if (text.EnableAutoSizing()) return;
    text.SetFontSizeMax(text.FontSize());
    text.SetFontSizeMin(std::min(text.FontSize(), SmallestFittedFontSize));
    text.SetEnableAutoSizing(true);
}

void Sentence(Engine::TextComponent& text) {
    text.SetWordWrapping(true);
    FitToRect(text);
}

void DarkPlate(Engine::SceneObject& object) {
    auto* face = object.GetComponent<Engine::Image>();
    if (face == nullptr) face = object.AddComponent<Engine::Image>();
    face->SetColor(DarkFaceColour);
}

void LayOutPiles(Engine::SceneObject& root) {
    auto* rect = dynamic_cast<Engine::UIRect*>(root.Transform());
    if (rect == nullptr) return;
    GivePressSurfaces(root);
    const bool popup = root.GetComponent<Quarrowe::Common::Popups::Popup<>>() != nullptr;
    if (!popup && rect->SizeDelta() == CreatedSize) rect->SetSizeDelta(CardSize);
    // The areas the builder stretched; what this pass stretches stays a panel.
    std::vector<const Engine::UIRect*> areas;
    for (const Engine::UIRect* part : root.GetComponentsInChildren<Engine::UIRect>(true)) {
        if (part != rect && Stretched(*part)) areas.push_back(part);
    }
    LayOutNode(*rect, popup, areas);
    // Again once everything stands where it is shown: only now is it known what lies over a
    // control stretched by the layout.
    GivePressSurfaces(root);
    WrapSentences(root);
    DimBehind(root);
}

std::string_view FaderCategoryOf(std::string_view popupId) {
    using Game::Presentation::UI::Popup::PopupIds;
    // Played over the world: what lies behind them is what the player works on (the markers of
    // the map, the region and the headquarters, the city being edited, the train followed).
    static constexpr std::string_view OverTheWorld[] = {
        PopupIds::Map, PopupIds::Region, PopupIds::Headquarters,
        PopupIds::EditCityBuilding, PopupIds::EditCityRoad, PopupIds::PlaceBuildingConfirmation,
        PopupIds::TrainFollow, PopupIds::CinematicLocomotive, PopupIds::Dialogue,
    };
    // Given up by a tap beside it, as by its close button.
    static constexpr std::string_view ClosedByATapOutside[] = {PopupIds::AutomatizationWarning};
    if (std::find(std::begin(OverTheWorld), std::end(OverTheWorld), popupId) != std::end(OverTheWorld)) return {};
    if (std::find(std::begin(ClosedByATapOutside), std::end(ClosedByATapOutside), popupId) != std::end(ClosedByATapOutside))
        return Faders::DimmedClosing;
    return Faders::Dimmed;
}

void DimBehind(Engine::SceneObject& root) {
    auto* popup = root.GetComponent<Quarrowe::Common::Popups::Popup<>>();
    if (popup == nullptr || !popup->FaderCategory().empty()) return;
    popup->SetFaderCategory(std::string(FaderCategoryOf(popup->PopupId())));
}

void RegisterFaderTemplates(const std::string& folder) {
    for (const std::string_view category : {Faders::Dimmed, Faders::DimmedClosing}) {
        Engine::UITemplates::RegisterAsset(folder + "/" + std::string(category), [category](Engine::SceneObject& root) {
            root.SetName(std::string(category) + "Fader");
            // Over the whole screen, the safe area's edges too.
            Stretch(RectOf(root));
            auto* dim = root.AddComponent<Engine::Image>();
            dim->SetColor(Faders::DimColour);
            auto* fader = root.AddComponent<Quarrowe::Common::Popups::PopupBackgroundFader>();
            fader->SetCategory(std::string(category));
            if (category == Faders::DimmedClosing)
                fader->SetButton(Engine::Ref<Engine::Button>(root.AddComponent<Engine::Button>()));
        });
    }
}

void FitSafeArea(Engine::SceneObject& root) {
    auto* rect = dynamic_cast<Engine::UIRect*>(root.Transform());
    // A template registered without a UI root (not through RegisterPopups) has nothing to fit.
    if (rect == nullptr) return;
    Stretch(*rect);
    root.AddComponent<Utils::UISafeAreaAwareBehaviour>();
}

Engine::SceneObject* Child(Engine::SceneObject& parent, const std::string& name) {
    return Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(parent.Transform()));
}

Engine::UIRect* Rect(Engine::SceneObject& parent, const std::string& name) {
    return Engine::UIRect::Create(name, Engine::Ref<Engine::Transform>(parent.Transform()));
}

Engine::UIRect* Rect(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 size) {
    Engine::UIRect* rect = Rect(parent, name);
    rect->SetSizeDelta(size);
    return rect;
}

Engine::TextComponent* Text(Engine::SceneObject& parent, const std::string& name) {
    return Rect(parent, name)->SceneObject()->AddComponent<Engine::TextComponent>();
}

Engine::TextComponent* Localized(Engine::TextComponent* text, std::string_view key) {
    text->SceneObject()->AddComponent<Quarrowe::Common::Localization::AutoLocalizatorBehaviour>()->TranslationId = std::string(key);
    return text;
}

Engine::TextComponent* OwnText(Engine::SceneObject& parent, const std::string& name, std::string_view key) {
    return Localized(Text(parent, name), key);
}

void ButtonFace(const Engine::Component* control) {
    Engine::SceneObject& object = *control->SceneObject();
    auto* face = object.GetComponent<Engine::Image>();
    if (face == nullptr) face = object.AddComponent<Engine::Image>();
    face->SetColor(ButtonFaceColour);
}

Engine::Button* LabelledButton(Engine::SceneObject& parent, const std::string& name, std::string_view key) {
    Engine::Button* button = PlainButton(parent, name);
    ButtonFace(button);
    Stretch(OwnText(*button->SceneObject(), "Label", key));
    return button;
}

Engine::Image* Image(Engine::SceneObject& parent, const std::string& name) {
    auto* image = Rect(parent, name)->SceneObject()->AddComponent<Engine::Image>();
    image->SetRaycastTarget(false);
    return image;
}

Game::Presentation::SharedWidgets::StandInFace* StandInFace(Engine::RawImage& image) {
    // Clear until something draws into it (which tints it opaque).
    image.SetColor(Engine::Color(1.0F, 1.0F, 1.0F, 0.0F));
    image.SetRaycastTarget(false);
    Engine::Image* face = Image(*image.SceneObject(), "StandInFace");
    face->SetColor(DarkFaceColour);
    Stretch(RectOf(face));
    auto* standIn = face->SceneObject()->AddComponent<Game::Presentation::SharedWidgets::StandInFace>();
    Engine::TextComponent* label = Text(*face->SceneObject(), "Name");
    Stretch(RectOf(label), {.Left = EdgeMargin, .Right = EdgeMargin, .Top = EdgeMargin, .Bottom = EdgeMargin});
    Centre(*label);
    FitToRect(*label);
    standIn->Label = label;
    face->SceneObject()->SetActive(false);
    return standIn;
}

std::shared_ptr<const Engine::Sprite> AtlasSprite(std::string_view spriteName) {
    const auto* atlas = Engine::Resources::Load<Engine::SpriteAtlas>(Game::Presentation::AssetManager::MainSpriteAtlasDir);
    if (atlas == nullptr) return nullptr;
    auto sprite = atlas->GetSprite(std::string(spriteName));
    if (sprite == nullptr)
        throw System::InvalidOperationException("The main sprite atlas has no sprite '" + std::string(spriteName) + "'");
    return sprite;
}

Engine::Image& ShowSprite(Engine::Image& image, std::string_view spriteName) {
    if (auto sprite = AtlasSprite(spriteName)) image.SetSprite(std::move(sprite));
    return image;
}

Engine::Image* Icon(Engine::SceneObject& parent, const std::string& name, std::string_view spriteName) {
    return &ShowSprite(*Image(parent, name), spriteName);
}

Engine::Button* PlainButton(Engine::SceneObject& parent, const std::string& name) {
    return Rect(parent, name)->SceneObject()->AddComponent<Engine::Button>();
}

// The logo's three layers, each an image over the logo's rect, each nested inside the one below it
// (the background whole, the decoration and the symbol smaller at its centre), so that all three
// of them show at any size.
Game::Presentation::UI::Popups::CompanyLogoImagesBehaviour* LogoImages(Engine::SceneObject& parent, const std::string& name) {
    Engine::SceneObject& object = *Rect(parent, name)->SceneObject();
    auto* images = object.AddComponent<Game::Presentation::UI::Popups::CompanyLogoImagesBehaviour>();
    const auto layer = [&object](const std::string& layerName, float margin) {
        Engine::Image* image = Image(object, layerName);
        // Clear until the widget draws a logo in it: a widget waiting for a logo shows nothing.
        image->SetColor(Engine::Color(1.0F, 1.0F, 1.0F, 0.0F));
        Engine::UIRect& rect = Stretch(RectOf(image));
        rect.SetAnchorMin({margin, margin});
        rect.SetAnchorMax({1.0F - margin, 1.0F - margin});
        return image;
    };
    images->_companyBackgroundImage = layer("CompanyBackgroundImage", 0.0F);
    images->_companyDecorationImage = layer("CompanyDecorationImage", 0.12F);
    images->_companyLogoImage = layer("CompanyLogoImage", 0.28F);
    return images;
}

Game::Presentation::SharedWidgets::EraBadgeBehaviour* EraBadge(Engine::SceneObject& parent, const std::string& name) {
    Engine::UIRect* rect = Rect(parent, name);
    auto* badge = rect->SceneObject()->AddComponent<Game::Presentation::SharedWidgets::EraBadgeBehaviour>();
    badge->MainRT = rect;
    badge->Image = rect->SceneObject()->AddComponent<Engine::Image>();
    // Clear until it shows an era, which tints it with the era's colour: no era shows no badge.
    badge->Image->SetColor(Engine::Color(1.0F, 1.0F, 1.0F, 0.0F));
    badge->Text = &Centre(*Text(*rect->SceneObject(), "Text"));
    return badge;
}

Game::Presentation::SharedWidgets::GameNotificationBehaviour* AttentionBadge(
    Engine::SceneObject& parent,
    std::vector<Game::Presentation::SharedWidgets::GameNotificationBehaviour::GameNotificationData> codes) {
    Engine::UIRect* rect = Rect(parent, "Badge");
    Engine::UIRect* holder = Rect(*rect->SceneObject(), "Holder");
    auto* badge = rect->SceneObject()->AddComponent<Game::Presentation::SharedWidgets::GameNotificationBehaviour>();
    badge->Holder = Engine::Ref<Engine::SceneObject>(holder->SceneObject());
    badge->GameNotificationTypes = std::move(codes);
    return badge;
}

UX::UXLibButton* KitButton(Engine::SceneObject& parent, const std::string& name) {
    Engine::SceneObject* object = Rect(parent, name)->SceneObject();
    auto* engine = object->AddComponent<Engine::Button>();
    auto* kit = object->AddComponent<UX::UXLibButton>();
    kit->Button = engine;
    kit->Text = Text(*object, name + "Label");
    return kit;
}

UX::UXLibButton* BareKitButton(Engine::SceneObject& parent, const std::string& name) {
    return Rect(parent, name)->SceneObject()->AddComponent<UX::UXLibButton>();
}

Game::Presentation::Styles::Stylesheet* ButtonStylesheet() {
    using Game::Presentation::Styles::ButtonStyle;
    using Game::Presentation::Styles::Stylesheet;
    if (auto* sheet = Engine::Resources::Load<Stylesheet>(ButtonStylesheetPath)) return sheet;
    auto* sheet = Engine::Resources::Create<Stylesheet>(ButtonStylesheetPath);
    // The game's button styles by name, without sprites until the sprite atlases carry them; the
    // first is the default a button without a style name takes.
    for (const std::string_view name :
         {ButtonStyle::NeutralLarge, ButtonStyle::PositiveLarge, ButtonStyle::NegativeLarge, ButtonStyle::ImportantLarge,
          ButtonStyle::NeutralSmall, ButtonStyle::PositiveSmall, ButtonStyle::NegativeSmall, ButtonStyle::ImportantSmall,
          ButtonStyle::Article, ButtonStyle::Empty, ButtonStyle::PositiveNoDisabled, ButtonStyle::Primary,
          ButtonStyle::Secondary, ButtonStyle::Purchase, ButtonStyle::Destructive}) {
        ButtonStyle style;
        style.Name = std::string(name);
        style.IsDefault = sheet->ButtonStyles().empty();
        sheet->ButtonStyles().push_back(std::move(style));
    }
    return sheet;
}

Widgets::BuyButtonBehaviour* BuyButton(Engine::SceneObject& parent, const std::string& name) {
    auto* button = SharedButton<Widgets::BuyButtonBehaviour>(parent, name);
    Engine::SceneObject& object = *button->SceneObject();
    Engine::SceneObject* countdown = Rect(object, name + "Countdown")->SceneObject();
    auto* timer = countdown->AddComponent<Widgets::CountdownBehaviour>();
    timer->_timer = KitComponent(*countdown, name + "Timer");
    button->_countdown = timer;
    button->_videoGraph = Rect(object, name + "Video")->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
    // The price's material icon at the left and its amount beside it, never the icon over the face.
    PriceFace({"", {}, button->_icon, button->_text});
    return button;
}

Widgets::ModularComponent* Panel(Engine::SceneObject& parent, int textCount, int buttonCount) {
    Engine::SceneObject* object = Rect(parent, "Panel")->SceneObject();
    auto* panel = object->AddComponent<Widgets::ModularComponent>();
    panel->TitleText = Text(*object, "Title");
    for (int i = 0; i < textCount; ++i) panel->Texts.emplace_back(Text(*object, "Text" + std::to_string(i)));
    for (int i = 0; i < buttonCount; ++i) panel->Buttons.emplace_back(KitButton(*object, "Button" + std::to_string(i)));
    // With a short row of buttons, over what holds it as a message: its title, its first text and
    // its buttons (a panel of more, a rating's stars, is laid out with what piles up around it).
    if (panel->Buttons.size() > MessageButtonsMax) return panel;
    Stretch(RectOf(*object));
    std::vector<const Engine::Component*> buttons;
    for (const auto& button : panel->Buttons) buttons.push_back(button.Get());
    MessageFace(panel->TitleText.Get(), panel->Texts.empty() ? nullptr : panel->Texts.front().Get(), nullptr, buttons);
    return panel;
}

Widgets::UpgradeButton* UpgradeButton(Engine::SceneObject& parent) {
    auto* button = KitComponent<Widgets::UpgradeButton>(parent, "Upgrade", 4);
    // The upgrade and claim faces say so; the in-progress and max-level faces show what code writes.
    Localized(button->SubComponents[static_cast<int>(Widgets::UpgradeButton::Face::Upgrade)].Text.Get(), "GUI008");
    Localized(button->SubComponents[static_cast<int>(Widgets::UpgradeButton::Face::Claim)].Text.Get(), "GUI009");
    button->_maxLevelImageText = KitComponent(*button->SubComponents[2].MainHolder->SceneObject(), "MaxLevel");
    return button;
}

UX::UXLibUIStateManager* States(Engine::SceneObject& parent, const std::string& name,
                                const std::vector<std::string>& names) {
    std::vector<ShownByState> states;
    for (const auto& state : names) states.push_back({state, {}});
    return ShowingStates(parent, name, states);
}

UX::UXLibUIStateManager* ShowingStates(Engine::SceneObject& parent, const std::string& name,
                                       const std::vector<ShownByState>& states) {
    auto* manager = Rect(parent, name)->SceneObject()->AddComponent<UX::UXLibUIStateManager>();
    for (const ShownByState& state : states) {
        std::vector<Engine::Ref<Engine::UIRect>> shown(state.Shown.begin(), state.Shown.end());
        manager->States.push_back(std::make_shared<UX::UXLibUIState>(
            state.State, std::move(shown), std::vector<Engine::Ref<UX::BaseUXLibUIStateModule>>{}));
    }
    return manager;
}

Engine::UIRect* Placed(Engine::Component* placed, Engine::Vector2 position, Engine::Vector2 size) {
    auto* rect = dynamic_cast<Engine::UIRect*>(placed->SceneObject()->Transform());
    if (rect == nullptr) throw System::InvalidOperationException("Only a UI object is placed");
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

UX::UXLibButton* PressableButton(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 position) {
    UX::UXLibButton* button = KitButton(parent, name);
    button->EnableDisableConfig = UX::EnableDisableConfig::ButtonInteractable;
    return Pressable(button, position);
}

UX::UXLibBasicComponent* IconAmount(Engine::SceneObject& parent, const std::string& name) {
    auto* component = KitComponent(parent, name);
    component->Image = Image(*component->SceneObject(), name + "Icon");
    component->Layout = component->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    component->Layout->SetSpacing(IconTextGap);
    return component;
}

UX::UXLibBasicComponent* TileComponent(Engine::SceneObject& parent, const std::string& name) {
    Engine::SceneObject& object = *Rect(parent, name)->SceneObject();
    auto* component = object.AddComponent<UX::UXLibBasicComponent>();
    component->Image = Image(object, name + "Icon");
    // The row sizes the text to its width: the figure stands at the middle of the row's height.
    component->Text = &Centre(*Text(object, name + "Text"));
    component->Layout = object.AddComponent<UX::UXLibHorizontalLayout>();
    component->Layout->SetSpacing(IconTextGap);
    return component;
}

Game::Presentation::SharedWidgets::MaterialItemComponentBehaviour* MaterialTile(Engine::SceneObject& object) {
    auto* tile = object.AddComponent<Game::Presentation::SharedWidgets::MaterialItemComponentBehaviour>();
    UX::UXLibBasicComponent* item = TileComponent(object, "Item");
    for (const char* part : {"ItemCollectSource", "ItemName"}) {
        Engine::UIRect* holder = Rect(*item->SceneObject(), part);
        // The point the rewards fly from takes no room in the row: the name follows the amount.
        if (std::string_view(part) == "ItemCollectSource") holder->SetSizeDelta({0.0F, 0.0F});
        UX::UXLibSubComponent sub;
        sub.Name = part;
        sub.MainHolder = holder;
        sub.Text = Text(*holder->SceneObject(), std::string(part) + "Text");
        item->SubComponents.push_back(sub);
    }
    tile->_itemComponent = item;
    tile->_consumableDescriptorComponent = TileComponent(object, "ConsumableDescriptor");
    MaterialTileFace(*tile);
    return tile;
}

Game::Presentation::SharedWidgets::RequirementItemBehaviour* RequirementRow(Engine::SceneObject& object) {
    auto* row = object.AddComponent<Game::Presentation::SharedWidgets::RequirementItemBehaviour>();
    UX::UXLibButton* button = KitButton(object, "Row");
    button->Image = Image(*button->SceneObject(), "RowIcon");
    Engine::UIRect* indicator = Rect(*button->SceneObject(), "RowIndicator");
    indicator->SceneObject()->AddComponent<Engine::Image>();
    button->SubComponents.push_back({"RowIndicator", Engine::Ref<Engine::UIRect>(indicator), {}, {}});
    row->_button = button;
    row->_eraBadge = EraBadge(object, "EraBadge");
    return row;
}

Game::Presentation::SharedWidgets::CollectRewardsBehaviour* RewardStrip(Engine::SceneObject& parent,
                                                                        const std::string& name) {
    constexpr int PreMade = 3;
    constexpr Engine::Vector2 StripSize{900.0F, 220.0F};
    constexpr Engine::Vector2 TileSize{140.0F, 180.0F};
    Engine::SceneObject& root = *Rect(parent, name, StripSize)->SceneObject();
    auto* strip = root.AddComponent<Game::Presentation::SharedWidgets::CollectRewardsBehaviour>();
    ScrollParts scroll = Scroll(root, name + "Scroll", true, StripSize);
    strip->_scrollRect = scroll.Scroll;
    strip->_scrollBar = Rect(root, name + "ScrollBar", Engine::Vector2{StripSize.x, 10.0F});
    Engine::SceneObject& content = *scroll.Content->SceneObject();
    // The shine row first, so it draws behind the tiles.
    auto* shines = Rect(content, "ShineEffects", StripSize)->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    auto* tiles = Rect(content, "RewardTiles", StripSize)->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    strip->_shineEffectsLayout = shines;
    strip->_rewardsLayout = tiles;
    for (int i = 0; i < PreMade; ++i) {
        const std::string index = std::to_string(i);
        strip->_rewardComponents.emplace_back(MaterialTile(*Rect(*tiles->SceneObject(), "Reward" + index, TileSize)->SceneObject()));
        Engine::SceneObject& shine = *Rect(*shines->SceneObject(), "Shine" + index, TileSize)->SceneObject();
        auto* effects = shine.AddComponent<UX::UXLibRotationScaleEffectsManager>();
        Engine::UIRect* glow = Rect(shine, "Glow" + index, TileSize);
        // A soft warm light behind its tile, not a white square over the popup.
        auto* glowImage = glow->SceneObject()->AddComponent<Engine::Image>();
        glowImage->SetRaycastTarget(false);
        glowImage->SetColor(Engine::Color(1.0F, 0.85F, 0.4F, 0.35F));
        auto* effect = shine.AddComponent<UX::UXLibRotationScaleEffect>();
        effect->SourceRT = glow;
        effect->RotationDuration = 8.0F;
        effect->ScaleDuration = 2.0F;
        effect->ScaleTo = Engine::Vector3(1.1F, 1.1F, 1.0F);
        effects->RotationScaleEffects.emplace_back(effect);
        strip->_shineEffectComponents.emplace_back(effects);
    }
    return strip;
}

UX::UXLibButton* PricedButton(Engine::SceneObject& parent, const std::string& name, const std::string& holder) {
    auto* button = KitButton(parent, name);
    Engine::UIRect* rect = Rect(*button->SceneObject(), holder);
    UX::UXLibSubComponent part;
    part.Name = holder;
    part.MainHolder = rect;
    part.Text = Text(*rect->SceneObject(), holder + "Text");
    part.Image = Image(*rect->SceneObject(), holder + "Icon");
    button->SubComponents.push_back(part);
    return button;
}

UX::BasicUIStateManager* HolderStates(Engine::SceneObject& parent, const std::string& name,
                                      const std::vector<std::string>& names, bool withTexts) {
    Engine::SceneObject& states = *Rect(parent, name)->SceneObject();
    auto* manager = states.AddComponent<UX::BasicUIStateManager>();
    for (const std::string& state : names) {
        Engine::UIRect* holder = Rect(states, state);
        if (withTexts) Text(*holder->SceneObject(), state + "Text");
        holder->SceneObject()->SetActive(false);
        manager->States.push_back(std::make_shared<UX::BasicUIState>(
            state, std::vector<Engine::Ref<Engine::UIRect>>{Engine::Ref<Engine::UIRect>(holder)}));
    }
    return manager;
}

Engine::Image& OverTrack(Engine::Image& fill) {
    Engine::UIRect& fillRect = RectOf(&fill);
    auto* bar = dynamic_cast<Engine::UIRect*>(fillRect.Parent());
    if (bar == nullptr) throw System::InvalidOperationException("A bar's fill stands in the bar's UI object.");
    Engine::Image* track = Image(*bar->SceneObject(), fill.SceneObject()->Name() + "Track");
    track->SetColor(BarTrackColour);
    Stretch(track);
    // Under the fill and under every figure of the bar.
    track->Transform()->SetSiblingIndex(0);
    fillRect.SetSiblingIndex(1);
    fill.SetColor(BarFillColour);
    // Empty until the bar is given a value.
    if (fill.GetType() == Engine::Image::Type::Filled) {
        fill.SetFillMethod(Engine::Image::FillMethod::Horizontal);
        fill.SetFillOrigin(0);
        fill.SetFillAmount(0.0F);
    }
    return fill;
}

UX::UXLibProgressBar* Bar(Engine::SceneObject& parent, const std::string& name, BarParts parts) {
    Engine::SceneObject* object = Rect(parent, name)->SceneObject();
    // Its fields are bound before it wakes.
    object->SetActive(false);
    Engine::Image* fill = Image(*object, name + "Fill");
    fill->SetType(Engine::Image::Type::Filled);
    OverTrack(*fill);
    auto* bar = object->AddComponent<UX::UXLibProgressBar>();
    bar->Image = fill;
    // The figures stand at the bar's centre, inside it.
    if (parts.ValueText) {
        bar->Text = &Centre(*Text(*object, name + "Text"));
        FitToRect(*bar->Text);
    }
    if (parts.FullIndicator) {
        // The full mark shows only once the bar is full (the kit's full state).
        Engine::UIRect* full = Rect(*object, name + "Full");
        full->SceneObject()->SetActive(false);
        UX::UXLibSubComponent part;
        part.MainHolder = full;
        part.Text = &Centre(*Text(*full->SceneObject(), name + "FullText"));
        FitToRect(*part.Text);
        bar->SubComponents.push_back(part);
    }
    object->SetActive(true);
    return bar;
}

UX::UXLibProgressBar* CountedBar(Engine::SceneObject& parent, const std::string& name) {
    return Bar(parent, name, BarParts{.ValueText = true, .FullIndicator = true});
}

TitleBarParts TitleBar(Engine::SceneObject& parent, Quarrowe::Common::Popups::Popup<>* popup, std::string_view titleKey) {
    // Along the top edge: the title across it, the close button in its right corner.
    Engine::UIRect* barRect = Rect(parent, "TitleBar");
    barRect->SetAnchorMin({0.0F, 1.0F});
    barRect->SetAnchorMax({1.0F, 1.0F});
    barRect->SetPivot({0.5F, 1.0F});
    barRect->SetSizeDelta({0.0F, TitleBarHeight});
    barRect->SetAnchoredPosition({0.0F, 0.0F});
    Engine::SceneObject* bar = barRect->SceneObject();
    TitleBarParts parts;
    parts.Title = &Centre(*Text(*bar, "Title"));
    if (!titleKey.empty()) Localized(parts.Title, titleKey);
    Stretch(*dynamic_cast<Engine::UIRect*>(parts.Title->SceneObject()->Transform()), {.Left = CloseButtonSize.x + EdgeMargin, .Right = CloseButtonSize.x + EdgeMargin});
    parts.Close = PlainButton(*bar, "CloseButton");
    At(*dynamic_cast<Engine::UIRect*>(parts.Close->SceneObject()->Transform()), {1.0F, 0.5F}, {-EdgeMargin, 0.0F}, CloseButtonSize);
    if (popup != nullptr) popup->CloseButtons.emplace_back(parts.Close);
    return parts;
}

Engine::Button* CloseButton(Engine::SceneObject& parent, Quarrowe::Common::Popups::Popup<>& popup,
                            const std::string& name) {
    Engine::Button* button = PlainButton(parent, name);
    // In the top right corner.
    At(*dynamic_cast<Engine::UIRect*>(button->SceneObject()->Transform()), {1.0F, 1.0F}, {-EdgeMargin, -EdgeMargin}, CloseButtonSize);
    popup.CloseButtons.emplace_back(button);
    return button;
}

namespace {

// The accent of a switch that is on or a tab that is selected: warm, so that it stands out among
// the light faces around it, and light enough that the dark label reads on it.
constexpr Engine::Color OnLookColour{0.98F, 0.78F, 0.32F, 1.0F};

// Shows the look of that name among the button's two and hides the other.
void ShowLook(Engine::UIGraph::Execution& execution, bool on) {
    Engine::Transform* button = execution.Controller().SceneObject()->Transform();
    if (Engine::Transform* look = button->Find("On")) look->SceneObject()->SetActive(on);
    if (Engine::Transform* look = button->Find("Off")) look->SceneObject()->SetActive(!on);
    execution.End();
}

} // namespace

void SwitchLooks(UX::UXLibBasicComponent& kit) {
    auto* tab = dynamic_cast<UX::UXLibTabButton*>(&kit);
    const bool switches = dynamic_cast<UX::UXLibToggleButton*>(&kit) != nullptr || dynamic_cast<UX::UXLibRadioButton*>(&kit) != nullptr;
    Engine::UIRect* on = nullptr;
    Engine::UIRect* off = nullptr;
    if (switches && kit.SubComponents.size() >= 2) {
        on = kit.SubComponents[0].MainHolder.Get();
        off = kit.SubComponents[1].MainHolder.Get();
    } else if (tab != nullptr) {
        // A tab's looks are its graph's: found by name, made when the tab has none.
        Engine::SceneObject& object = *tab->SceneObject();
        const auto look = [&object](const char* name) {
            Engine::Transform* found = object.Transform()->Find(name);
            return found != nullptr ? dynamic_cast<Engine::UIRect*>(found) : Rect(object, name);
        };
        on = look("On");
        off = look("Off");
    }
    if (on == nullptr || off == nullptr) return;
    for (Engine::UIRect* look : {off, on}) {
        Stretch(*look);
        look->SetAsFirstSibling();
    }
    Engine::Image* accent = on->SceneObject()->AddComponent<Engine::Image>();
    accent->SetColor(OnLookColour);
    accent->SetRaycastTarget(false);
    on->SceneObject()->SetActive(false);
    // A switch without a graph of its own changes its look at once on a click.
    if (dynamic_cast<UX::UXLibToggleButton*>(&kit) != nullptr && kit.Animations.GraphController.Get() == nullptr)
        kit.Animations.Enabled = false;
    if (tab == nullptr) return;
    auto* controller = tab->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
    auto graph = std::make_unique<Engine::UIGraph::Graph>();
    graph->On(UX::GraphEventNames::PLAY_SELECT_ANIM, [](Engine::UIGraph::Execution& execution) { ShowLook(execution, true); });
    graph->On("OnSelectImmediately", [](Engine::UIGraph::Execution& execution) { ShowLook(execution, true); });
    graph->On(UX::GraphEventNames::PLAY_DESELECT_ANIM, [](Engine::UIGraph::Execution& execution) { ShowLook(execution, false); });
    graph->On("OnDeselectImmediately", [](Engine::UIGraph::Execution& execution) { ShowLook(execution, false); });
    controller->SetGraph(std::move(graph));
    tab->Animations.GraphController = controller;
}

Engine::UIGraph::GraphController* PopupGraph(Engine::SceneObject& root) {
    auto* graph = root.AddComponent<Engine::UIGraph::GraphController>();
    // A graph that handles none of the popup's events: each gets its completion from the table.
    graph->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
    return graph;
}

ScrollParts Scroll(Engine::SceneObject& parent, const std::string& name, bool horizontal, Engine::Vector2 viewportSize) {
    ScrollParts parts;
    Engine::UIRect* view = Rect(parent, name, viewportSize);
    // The viewport fills the view and clips; the content grows from its start along the scroll,
    // its items one after the other at their own size.
    parts.Viewport = Rect(*view->SceneObject(), name + "Viewport");
    Stretch(*parts.Viewport);
    parts.Viewport->SceneObject()->AddComponent<Engine::RectMask2D>();
    parts.Content = Rect(*parts.Viewport->SceneObject(), name + "Content", viewportSize);
    const Engine::Vector2 start = horizontal ? Engine::Vector2{0.0F, 0.5F} : Engine::Vector2{0.5F, 1.0F};
    parts.Content->SetAnchorMin(horizontal ? Engine::Vector2{0.0F, 0.0F} : Engine::Vector2{0.0F, 1.0F});
    parts.Content->SetAnchorMax(horizontal ? Engine::Vector2{0.0F, 1.0F} : Engine::Vector2{1.0F, 1.0F});
    parts.Content->SetPivot(horizontal ? Engine::Vector2{0.0F, 0.5F} : start);
    parts.Content->SetSizeDelta({0.0F, 0.0F});
    Engine::HorizontalOrVerticalLayoutGroup* line =
        horizontal ? static_cast<Engine::HorizontalOrVerticalLayoutGroup*>(
                         parts.Content->SceneObject()->AddComponent<Engine::HorizontalLayoutGroup>())
                   : parts.Content->SceneObject()->AddComponent<Engine::VerticalLayoutGroup>();
    line->SetSpacing(EdgeMargin);
    line->SetChildControlWidth(false);
    line->SetChildControlHeight(false);
    line->SetChildForceExpandWidth(false);
    line->SetChildForceExpandHeight(false);
    line->SetChildAlignment(horizontal ? Engine::TextAnchor::MiddleLeft : Engine::TextAnchor::UpperCenter);
    auto* fitter = parts.Content->SceneObject()->AddComponent<Engine::ContentSizeFitter>();
    if (horizontal) fitter->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    else fitter->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    parts.Scroll = view->SceneObject()->AddComponent<Engine::ScrollRect>();
    parts.Scroll->SetHorizontal(horizontal);
    parts.Scroll->SetVertical(!horizontal);
    parts.Scroll->SetContent(Engine::Ref<Engine::UIRect>(parts.Content));
    parts.Scroll->SetViewport(Engine::Ref<Engine::UIRect>(parts.Viewport));
    return parts;
}

void RegisterPopups(const std::string& folder, std::initializer_list<PopupBuilder> popups) {
    for (const PopupBuilder& popup : popups) RegisterLaidOut(folder + "/" + std::string(popup.Id), popup.Build);
}

void RegisterLaidOut(const std::string& path, Engine::Templates::TemplateBuilder build) {
    // A UI root, so that what the builder places stands in the screen's rect.
    Engine::UITemplates::RegisterAsset(path, [build = std::move(build)](Engine::SceneObject& root) {
        build(root);
        LayOutPiles(root);
    });
}

} // namespace Content::Templates::Popups
