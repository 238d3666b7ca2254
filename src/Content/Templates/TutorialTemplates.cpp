/*
 * Builds the tutorial's visual aids in code: the pointing hand and two arrows as registered
 * templates, and one canvas holding the focus overlay, the talking characters and the interaction
 * blocker. Small helpers place a rect by a point or stretch it over its parent, and the larger
 * builders nest those rects and store references to them in the components' fields. Siblings draw
 * in the order they are created, so the order of calls decides what lies on top and what a tap
 * reaches first. The hand has to be registered before AddTutorialBehaviour runs, because that
 * function reads a component from the template stored under the hand's key.
 */
#include "Content/Templates/TutorialTemplates.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Content/Templates/Popups/PopupBuilders.h"
#include "Engine/Animator.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/UI/BaseRaycaster.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/SkeletonGraphic.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UITemplates.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialBehaviour.h"
#include "Scripts/Game/Presentation/Tutorial/UI/FocusOverlay.h"
#include "Scripts/Game/Presentation/Tutorial/UI/InteractionBlocker.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialArrow.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialHand.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialMaskBehaviour.h"
#include "Scripts/Game/Presentation/Tutorial/UI/UITalkingCharacter.h"
#include "Scripts/Game/Presentation/Tutorial/UI/UITalkingCharacter3D.h"
#include "Scripts/Game/Presentation/Tutorial/UI/UITalkingCharacter3DRework.h"

namespace Content::Templates {

namespace {

namespace Tutorial = Game::Presentation::Tutorial;

// The hand's two animations: a tap in place and a drag loop.
constexpr float HandTapSeconds = 1.0F;
constexpr float HandDragSeconds = 1.5F;
const Engine::Vector2 HandSize{160.0F, 160.0F};
const Engine::Vector2 ArrowSize{120.0F, 120.0F};
const Engine::Vector2 BubbleSize{900.0F, 260.0F};
const Engine::Vector2 CharacterSize{420.0F, 640.0F};
const Engine::Vector2 ContinueSize{1920.0F, 1080.0F};

// A child rect of the given size at the given anchored place under the anchor point.
Engine::UIRect* Anchored(Engine::Transform* parent, const std::string& name, Engine::Vector2 anchor,
                         Engine::Vector2 size, Engine::Vector2 position = {}) {
    Engine::UIRect* rect = Engine::UIRect::Create(name, Engine::Ref<Engine::Transform>(parent));
    // Both anchors and the pivot are the same point, so the size delta is the real size and the
    // position counts from that point. Anchor (1, 0) with position (-20, 10) puts the rect's lower
    // right corner 20 units left of and 10 above the parent's lower right corner.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// A child rect over the whole of its parent.
Engine::UIRect* Stretched(Engine::Transform* parent, const std::string& name) {
    Engine::UIRect* rect = Engine::UIRect::Create(name, Engine::Ref<Engine::Transform>(parent));
    rect->SetAnchorMin(Engine::Vector2(0.0F, 0.0F));
    rect->SetAnchorMax(Engine::Vector2(1.0F, 1.0F));
    // Offsets are measured from the anchors, which sit on the parent's corners, so zero offsets
    // keep the edges on the parent's edges even when the parent changes size.
    rect->SetOffsetMin(Engine::Vector2(0.0F, 0.0F));
    rect->SetOffsetMax(Engine::Vector2(0.0F, 0.0F));
    return rect;
}

// A graphic that only decorates takes no touch.
template <class TGraphic>
TGraphic* Decoration(Engine::UIRect* rect) {
    auto* graphic = rect->SceneObject()->AddComponent<TGraphic>();
    // The switch is tested at compile time, so a graphic type that has no SetRaycastTarget still
    // compiles here and is simply added as it is.
    if constexpr (requires { graphic->SetRaycastTarget(false); }) graphic->SetRaycastTarget(false);
    return graphic;
}

// The three holders are nested, so that moving the hand and scaling or turning it act on different
// rects and do not disturb each other. The root and the two outer holders have no size, which
// keeps all the centres on one point; only the innermost has the hand's 160 by 160, and the
// skeleton fills it.
void BuildTutorialHand(Engine::SceneObject& root) {
    root.SetName("TutorialHand");
    // The root has to come with a UIRect as its transform, as the arrow builder below needs too.
    auto* self = dynamic_cast<Engine::UIRect*>(root.Transform());
    self->SetSizeDelta(Engine::Vector2(0.0F, 0.0F));
    auto* hand = root.AddComponent<Tutorial::TutorialHand>();
    Engine::UIRect* main = Anchored(root.Transform(), "MainHolder", {0.5F, 0.5F}, {0.0F, 0.0F});
    Engine::UIRect* movement = Anchored(main, "MovementHolder", {0.5F, 0.5F}, {0.0F, 0.0F});
    Engine::UIRect* scaleRotate = Anchored(movement, "ScaleRotateHolder", {0.5F, 0.5F}, HandSize);
    auto* skeleton = Decoration<Engine::SkeletonGraphic>(Stretched(scaleRotate, "HandSkeleton"));
    auto asset = std::make_shared<Engine::SkeletonDataAsset>("TutorialHand_SkeletonData",
                                                             std::vector<std::string>{"default"});
    // The animations are stored under the names that TutorialHand itself declares, so the
    // component and its skeleton cannot drift apart when a name changes.
    asset->GetSkeletonData()->AddAnimation(Tutorial::TutorialHand::TapAnimation, HandTapSeconds);
    asset->GetSkeletonData()->AddAnimation(Tutorial::TutorialHand::DragAnimation, HandDragSeconds);
    skeleton->SetSkeletonDataAsset(asset);
    // Initialize builds the skeleton from the asset, so the asset must be set first; true makes it
    // build again even if it was already initialized.
    skeleton->Initialize(true);
    hand->MainHolder = Engine::Ref<Engine::UIRect>(main);
    hand->MovementHolder = Engine::Ref<Engine::UIRect>(movement);
    hand->ScaleRotateHolder = Engine::Ref<Engine::UIRect>(scaleRotate);
    hand->HandSkeleton = Engine::Ref<Engine::SkeletonGraphic>(skeleton);
}

// An arrow the steps create under their target: its image, its animator and a tutorial element
// with an empty id, so that the arrow registers under the name the step gives it.
void BuildArrow(Engine::SceneObject& root, const std::string& name) {
    root.SetName(name);
    dynamic_cast<Engine::UIRect*>(root.Transform())->SetSizeDelta(ArrowSize);
    root.AddComponent<Engine::Animator>();
    root.AddComponent<Tutorial::TutorialElement>();
    root.AddComponent<Tutorial::TutorialArrow>();
    // The picture is a child stretched over the root's 120 by 120, and it takes no touch, so an
    // arrow lying over its target does not catch the tap meant for it.
    Decoration<Engine::Image>(Stretched(root.Transform(), "Image"));
}

// Both arrows are built alike and differ just in name, which is the same string as the resource
// path they are registered under.
void BuildTutorialArrow(Engine::SceneObject& root) { BuildArrow(root, TutorialArrowPath); }
void BuildHintHand(Engine::SceneObject& root) { BuildArrow(root, HintHandPath); }

Engine::TextComponent* TextOn(Engine::UIRect* rect) { return Decoration<Engine::TextComponent>(rect); }

// The bubble placements the rows name; an unknown name keeps the bubble where it is.
void AddBubbleStates(Tutorial::UITalkingCharacter3DRework& character) {
    // Each row repeats one point three times, so its offset counts from that point: "top" hangs
    // 120 units below the upper edge, and "bottom" stands 120 above the lower edge, which is also
    // where the bubble is first built.
    character.BubbleYPositionStates = {
        {"top", -120.0F, {0.5F, 1.0F}, {0.5F, 1.0F}, {0.5F, 1.0F}},
        {"middle", 0.0F, {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}},
        {"bottom", 120.0F, {0.5F, 0.0F}, {0.5F, 0.0F}, {0.5F, 0.0F}},
    };
    // These are shifts from the middle, because each row above has 0.5 as its horizontal anchor.
    character.BubbleXPositionStates = {{"left", -300.0F}, {"center", 0.0F}, {"right", 300.0F}};
}

// The rendered character of one side, with its bubble, hint and full-screen continue button.
void AddReworkCharacter(Engine::Transform* canvas, bool left) {
    // The two sides differ in the object's name, the IsLeftSide flag and the corner the figure
    // stands in; the rest of the layout is shared.
    const std::string side = left ? "Left" : "Right";
    Engine::UIRect* root = Stretched(canvas, "TalkingCharacter" + side);
    auto* character = root->SceneObject()->AddComponent<Tutorial::UITalkingCharacter3DRework>();
    character->IsLeftSide = left;
    // The gradient is created before the speech holder and so stays behind it. Inside the holder
    // the order is dark background, figure, bubble and, on top, the continue button.
    Engine::UIRect* gradient = Stretched(root, "GradientBg");
    Decoration<Engine::Image>(gradient);
    Engine::UIRect* speech = Stretched(root, "SpeechHolder");
    Engine::UIRect* dark = Stretched(speech, "DarkBackground");
    Decoration<Engine::Image>(dark);
    // The corner serves as pivot too, so the right-hand figure reaches 420 units leftwards from
    // the right edge and stays on the screen instead of starting outside it.
    const Engine::Vector2 edge = left ? Engine::Vector2(0.0F, 0.0F) : Engine::Vector2(1.0F, 0.0F);
    auto* image = Decoration<Engine::RawImage>(Anchored(speech, "CharacterRawImage", edge, CharacterSize));
    Popups::StandInFace(*image);
    Engine::UIRect* bubble = Anchored(speech, "Bubble", {0.5F, 0.0F}, BubbleSize, {0.0F, 120.0F});
    Decoration<Engine::Image>(Stretched(bubble, "BubbleBackground"));
    Engine::UIRect* name = Anchored(bubble, "Name", {0.0F, 1.0F}, {400.0F, 60.0F}, {40.0F, 0.0F});
    // 820 by 160 in the middle of the 900 by 260 bubble leaves 40 units free at each side and 50
    // above and below.
    Engine::UIRect* text = Anchored(bubble, "Text", {0.5F, 0.5F}, {820.0F, 160.0F});
    // The hint covers the heights from 10 to 50 above the bubble's lower edge, so it ends where
    // the text begins.
    Engine::UIRect* hint = Anchored(bubble, "TapToContinue", {1.0F, 0.0F}, {300.0F, 40.0F}, {-20.0F, 10.0F});
    // The whole screen continues the talk while the bubble waits for a tap.
    Engine::UIRect* continueRect = Stretched(speech, "ContinueButton");
    // This image is added directly and not through Decoration, because the button needs a graphic
    // that takes touches to be clicked at all.
    continueRect->SceneObject()->AddComponent<Engine::Image>();
    auto* button = continueRect->SceneObject()->AddComponent<Engine::Button>();
    character->Text = Engine::Ref<Engine::TextComponent>(TextOn(text));
    character->TapToContinueText = Engine::Ref<Engine::TextComponent>(TextOn(hint));
    character->NameText = Engine::Ref<Engine::TextComponent>(TextOn(name));
    character->ContinueButton = Engine::Ref<Engine::Button>(button);
    character->CharacterRawImage = Engine::Ref<Engine::RawImage>(image);
    character->Bubble = Engine::Ref<Engine::UIRect>(bubble);
    character->DarkBackground = Engine::Ref<Engine::SceneObject>(dark->SceneObject());
    character->GradientBg = Engine::Ref<Engine::SceneObject>(gradient->SceneObject());
    character->SpeechHolder = Engine::Ref<Engine::Transform>(speech);
    AddBubbleStates(*character);
    // The listener holds the character's plain pointer, so the character must live as long as the
    // button; the button sits in the character's own subtree.
    button->OnClick().AddPersistentListener(
        System::Delegate<void()>::Bind<&Tutorial::UITalkingCharacter3DRework::OnContinue>(character));
}

// The bubble of the older characters: a text, a name and a full-screen continue button.
template <class TCharacter>
TCharacter* AddBubbleCharacter(Engine::Transform* canvas, const std::string& name, bool left) {
    // Works for classes that have IsLeftSide, Text, NameText, ContinueButton and OnContinue in
    // common; what differs between them is settled by the compile-time branch below.
    Engine::UIRect* root = Stretched(canvas, name);
    auto* character = root->SceneObject()->AddComponent<TCharacter>();
    character->IsLeftSide = left;
    // Here the button is created before the figure and the bubble and so lies under them, unlike
    // in the rework character. Taps on them are meant to fall through to it, which is why their
    // graphics are added as decorations.
    Engine::UIRect* continueRect = Stretched(root, "ContinueButton");
    continueRect->SceneObject()->AddComponent<Engine::Image>();
    auto* button = continueRect->SceneObject()->AddComponent<Engine::Button>();
    const Engine::Vector2 edge = left ? Engine::Vector2(0.0F, 0.0F) : Engine::Vector2(1.0F, 0.0F);
    Engine::UIRect* figure = Anchored(root, "Character", edge, CharacterSize);
    Engine::UIRect* bubble = Anchored(root, "Bubble", {0.5F, 0.0F}, BubbleSize, {0.0F, 120.0F});
    Decoration<Engine::Image>(Stretched(bubble, "BubbleBackground"));
    character->Text = Engine::Ref<Engine::TextComponent>(TextOn(Anchored(bubble, "Text", {0.5F, 0.5F}, {820.0F, 160.0F})));
    character->NameText =
        Engine::Ref<Engine::TextComponent>(TextOn(Anchored(bubble, "Name", {0.0F, 1.0F}, {400.0F, 60.0F}, {40.0F, 0.0F})));
    character->ContinueButton = Engine::Ref<Engine::Button>(button);
    // The branch must be if constexpr: the classes name their container differently
    // (CharactersContainer and CharacterContainer), and an ordinary if would have to compile both
    // sides for each class.
    if constexpr (std::is_same_v<TCharacter, Tutorial::UITalkingCharacter>) {
        character->CharactersContainer = Engine::Ref<Engine::Transform>(figure);
        character->SkeletonView =
            Engine::Ref<Engine::SkeletonGraphic>(Decoration<Engine::SkeletonGraphic>(Stretched(figure, "Skeleton")));
    } else {
        // Any other class used with this template lands here and needs these two fields.
        character->CharacterContainer = Engine::Ref<Engine::Transform>(figure);
        character->CharacterRawImage =
            Engine::Ref<Engine::RawImage>(Decoration<Engine::RawImage>(Stretched(figure, "CharacterRawImage")));
        Popups::StandInFace(*character->CharacterRawImage);
    }
    button->OnClick().AddPersistentListener(System::Delegate<void()>::Bind<&TCharacter::OnContinue>(character));
    return character;
}

void AddFocusOverlay(Engine::Transform* canvas) {
    Engine::UIRect* overlayRect = Stretched(canvas, "FocusOverlay");
    auto* overlay = overlayRect->SceneObject()->AddComponent<Tutorial::FocusOverlay>();
    overlay->SizeOffset = Engine::Vector2(40.0F, 40.0F);
    Engine::UIRect* maskRect = Stretched(overlayRect, "TutorialMask");
    auto* mask = maskRect->SceneObject()->AddComponent<Tutorial::TutorialMaskBehaviour>();
    // The cut-out frames the element; its shape decorates, the dark rest around it is the mask's.
    Engine::UIRect* visible = Anchored(maskRect, "VisibleArea", {0.5F, 0.5F}, {0.0F, 0.0F});
    // The cut-out starts as a point without size in the centre of the mask. Its rect and its image
    // belong to the same object, so both references have to be changed together.
    mask->_visibleUIRect = Engine::Ref<Engine::UIRect>(visible);
    mask->_image = Engine::Ref<Engine::Image>(Decoration<Engine::Image>(visible));
    overlay->TutorialMask = Engine::Ref<Tutorial::TutorialMaskBehaviour>(mask);
}

} // namespace

void RegisterTutorialTemplates() {
    // The hand is registered by key, because AddTutorialBehaviour fetches it from the templates;
    // the arrows are registered as assets under the paths they are loaded by.
    Engine::UITemplates::Register(TutorialHandKey, &BuildTutorialHand);
    Engine::UITemplates::RegisterAsset(TutorialArrowPath, &BuildTutorialArrow);
    Engine::UITemplates::RegisterAsset(HintHandPath, &BuildHintHand);
}

Tutorial::TutorialBehaviour* AddTutorialBehaviour() {
    Engine::SceneObject* object = Engine::SceneObject::Create("TutorialBehaviour");
    // The object is switched off before its component is added, so the behaviour does not wake
    // with empty fields.
    object->SetActive(false);
    auto* behaviour = object->AddComponent<Tutorial::TutorialBehaviour>();
    Engine::UIRect* canvasRect = Engine::UIRect::Create("TutorialCanvas");
    // Its components wake once their scene fields are set.
    canvasRect->SceneObject()->SetActive(false);
    auto* canvas = canvasRect->SceneObject()->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(TutorialCanvasSortingOrder);
    canvasRect->SceneObject()->AddComponent<Engine::GraphicRaycaster>();
    // The first child of the canvas, so the overlay's darkness lies behind the hand and the
    // characters.
    AddFocusOverlay(canvasRect);
    // Created ahead of the characters, so hands placed under this parent are drawn behind them.
    Engine::UIRect* hands = Stretched(canvasRect, "HandParent");
    // Each pass adds one character of each of the three classes, six in all.
    for (const bool left : {true, false}) {
        AddReworkCharacter(canvasRect, left);
        AddBubbleCharacter<Tutorial::UITalkingCharacter>(canvasRect, left ? "Character2DLeft" : "Character2DRight", left);
        AddBubbleCharacter<Tutorial::UITalkingCharacter3D>(canvasRect, left ? "Character3DLeft" : "Character3DRight",
                                                           left);
    }
    // Last, so that it covers everything else of the canvas while it blocks.
    Engine::UIRect* blocker = Stretched(canvasRect, "InteractionBlocker");
    // A full-screen image that takes touches; without it there would be no graphic here to stop a
    // tap from reaching what lies below.
    blocker->SceneObject()->AddComponent<Engine::Image>();
    blocker->SceneObject()->AddComponent<Tutorial::InteractionBlocker>();
    behaviour->TutorialCanvas = Engine::Ref<Engine::Canvas>(canvas);
    // This refers to the template's own component, not to a hand placed on the canvas.
    behaviour->TutorialHandTemplate =
        Engine::Ref<Tutorial::TutorialHand>(Engine::Templates::Get(TutorialHandKey)->GetComponent<Tutorial::TutorialHand>());
    behaviour->HandParent = Engine::Ref<Engine::Transform>(hands);
    // The canvas is a separate root object, so it has to be switched on by itself. It goes first,
    // so that the canvas the behaviour refers to is already active when the behaviour wakes.
    canvasRect->SceneObject()->SetActive(true);
    object->SetActive(true);
    return behaviour;
}

} // namespace Content::Templates
