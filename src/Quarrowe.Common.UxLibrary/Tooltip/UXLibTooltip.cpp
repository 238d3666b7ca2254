/*
 * Lays a tooltip over a target, puts its bubble on one side of it, and shows or hides the whole.
 * SetLocation gives the tooltip's own rect the target's size and place, and the bubble is then
 * anchored to an edge of it, either the side asked for or one chosen from the safe area. Placing
 * doesn't show anything but the arrow; ActivateObject does the showing. Hiding either happens at
 * once or plays an animation whose completion event performs the actual deactivation.
 */
#include "Quarrowe.Common.UxLibrary/Tooltip/UXLibTooltip.h"

#include "Engine/Input/Input.h"
#include "Engine/SceneObject.h"
#include "Engine/Screen.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

using Listener = Engine::UIGraph::GraphController::Listener;

void SetActive(const Engine::Ref<Engine::UIRect>& ref, bool active) {
    if (Engine::UIRect* rect = ref.Get()) rect->SceneObject()->SetActive(active);
}

void ShiftX(const Engine::Ref<Engine::UIRect>& ref, float shift) {
    if (Engine::UIRect* rect = ref.Get()) {
        const Engine::Vector2 at = rect->AnchoredPosition();
        rect->SetAnchoredPosition(Engine::Vector2(at.x + shift, at.y));
    }
}

// How the bubble is attached: its own `pivot` point is put on the `anchor` point of its parent,
// then moved along `direction` by the offset. Both points are fractions from the lower left
// corner.
struct Side {
    Engine::Vector2 pivot;
    Engine::Vector2 anchor;
    Engine::Vector2 direction;
};

} // namespace

// The set-up flag isn't copied, so a copy looks up its own rect and checks its arrows at its first
// SetLocation.
UXLibTooltip::UXLibTooltip(const UXLibTooltip& other)
    : Engine::Cloneable<UXLibTooltip, Engine::Behaviour>(other), TooltipUIRect(other.TooltipUIRect),
      MainHolder(other.MainHolder), ArrowTop(other.ArrowTop), ArrowBottom(other.ArrowBottom),
      ArrowLeft(other.ArrowLeft), ArrowRight(other.ArrowRight), Animations(other.Animations),
      _hideImmediately(other._hideImmediately), _typeId(other._typeId), _location(other._location),
      _offset(other._offset) {}

void UXLibTooltip::Awake() {
    if (Animations.Enabled)
        Animations.AddListener("OnCompleteHideTooltip", Listener::Bind<&UXLibTooltip::OnCompleteHideTooltip>(this));
}

void UXLibTooltip::OnDestroy() {
    // The name and the binding must match those in Awake, and `Enabled` must still hold the value
    // it had there, or the listener stays registered.
    if (Animations.Enabled)
        Animations.RemoveListener("OnCompleteHideTooltip", Listener::Bind<&UXLibTooltip::OnCompleteHideTooltip>(this));
}

void UXLibTooltip::Update() {
    if (Engine::Input::GetMouseButtonUp(0) || Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) DeactivateObject();
}

void UXLibTooltip::OnCompleteHideTooltip(const Engine::UIGraph::GraphDataPtr&) { HideImmediately(); }

// Still true while the hide animation plays, because this class deactivates the object only when
// that animation completes.
bool UXLibTooltip::IsVisible() const { return SceneObject()->ActiveSelf(); }

void UXLibTooltip::SetIsVisible(bool visible) {
    if (visible) {
        ActivateObject();
    } else {
        DeactivateObject();
    }
}

void UXLibTooltip::ActivateObject() {
    IsExecution = true;
    if (Animations.Enabled) {
        Animations.Play("OnShowTooltip", true);
    } else {
        SceneObject()->SetActive(true);
    }
}

void UXLibTooltip::DeactivateObject() {
    if (!_hideImmediately && Animations.Enabled) {
        Animations.Play("OnHideTooltip", true);
        // `IsExecution` stays true until OnCompleteHideTooltip arrives and HideImmediately clears
        // it.
        return;
    }
    SceneObject()->SetActive(false);
    IsExecution = false;
}

void UXLibTooltip::HideImmediately() {
    IsExecution = false;
    SceneObject()->SetActive(false);
}

void UXLibTooltip::InternalInitialize() {
    if (_isInternalInitialize) return;
    _isInternalInitialize = true;
    // All four arrows are needed; with one missing, none is hidden, shown or shifted.
    _areArrows = ArrowTop && ArrowBottom && ArrowLeft && ArrowRight;
    TooltipUIRect = dynamic_cast<Engine::UIRect*>(Transform());
}

void UXLibTooltip::SetLocation(Engine::UIRect& target, Engine::Transform* canvas, TooltipLocation location) {
    InternalInitialize();
    // Clears the arrow of an earlier placement, since Place only turns one on.
    if (_areArrows) {
        SetActive(ArrowTop, false);
        SetActive(ArrowBottom, false);
        SetActive(ArrowLeft, false);
        SetActive(ArrowRight, false);
    }
    if (Engine::UIRect* own = TooltipUIRect.Get()) {
        own->SetSizeDelta(target.SizeDelta());
        // Parenting to the target first makes the zero position mean the target's own place. The
        // second SetParent keeps the world position while moving the tooltip under the canvas;
        // with a null canvas it remains a child of the target.
        own->SetParent(&target, false);
        own->SetAnchoredPosition(Engine::Vector2(0.0F, 0.0F));
        if (canvas != nullptr) own->SetParent(canvas, true);
    }
    // A definite side from the caller wins over the configured one. Measuring happens only when
    // both are Auto.
    const TooltipLocation side = location != TooltipLocation::Auto ? location : _location;
    switch (side) {
    case TooltipLocation::Auto: PlaceAutomatically(); break;
    case TooltipLocation::AutoTRBL: break;
    case TooltipLocation::Top:
    case TooltipLocation::Bottom:
    case TooltipLocation::Left:
    case TooltipLocation::Right: Place(side); break;
    }
}

void UXLibTooltip::ShowArrow(const Engine::Ref<Engine::UIRect>& arrow) {
    if (!_areArrows) return;
    if (Engine::UIRect* rect = arrow.Get()) {
        // Undoes the sideways shift an earlier automatic placement may have left on this arrow.
        rect->SetAnchoredPosition(Engine::Vector2(0.0F, 0.0F));
        rect->SceneObject()->SetActive(true);
    }
}

void UXLibTooltip::Place(TooltipLocation side) {
    Engine::UIRect* bubble = MainHolder.Get();
    if (bubble == nullptr) return;
    Side placement;
    const Engine::Ref<Engine::UIRect>* arrow = nullptr;
    switch (side) {
    case TooltipLocation::Top:
        // Above the target, the bubble's bottom middle sits on the top middle of the tooltip rect,
        // and the arrow on its lower edge points back down. With an offset of 8 the anchored
        // position becomes (0, 8). The other sides mirror this.
        placement = {Engine::Vector2(0.5F, 0.0F), Engine::Vector2(0.5F, 1.0F), Engine::Vector2(0.0F, 1.0F)};
        arrow = &ArrowBottom;
        break;
    case TooltipLocation::Bottom:
        placement = {Engine::Vector2(0.5F, 1.0F), Engine::Vector2(0.5F, 0.0F), Engine::Vector2(0.0F, -1.0F)};
        arrow = &ArrowTop;
        break;
    case TooltipLocation::Left:
        placement = {Engine::Vector2(1.0F, 0.5F), Engine::Vector2(0.0F, 0.5F), Engine::Vector2(-1.0F, 0.0F)};
        arrow = &ArrowRight;
        break;
    case TooltipLocation::Right:
        placement = {Engine::Vector2(0.0F, 0.5F), Engine::Vector2(1.0F, 0.5F), Engine::Vector2(1.0F, 0.0F)};
        arrow = &ArrowLeft;
        break;
    default: return;
    }
    // Read before the anchors change, so that the bubble can be given back the same width and
    // height afterwards.
    const Engine::Rect size = bubble->Rect();
    bubble->SetAnchorMin(placement.anchor);
    bubble->SetAnchorMax(placement.anchor);
    bubble->SetPivot(placement.pivot);
    bubble->SetSizeDelta(Engine::Vector2(size.width, size.height));
    bubble->SetAnchoredPosition(Engine::Vector2(placement.direction.x * _offset, placement.direction.y * _offset));
    ShowArrow(*arrow);
}

void UXLibTooltip::PlaceAutomatically() {
    Engine::UIRect* own = TooltipUIRect.Get();
    Engine::UIRect* bubble = MainHolder.Get();
    if (own == nullptr || bubble == nullptr) return;
    // SetLocation has already moved the rect under the canvas, if one was given. The comparisons
    // below treat this position as the rect's centre, measured from the middle of the safe area.
    const Engine::Vector2 p = own->AnchoredPosition();
    const Engine::Rect ownRect = own->Rect();
    const Engine::Rect bubbleRect = bubble->Rect();
    _safeArea = Engine::Screen::SafeArea();
    const float halfWidth = _safeArea.width / 2.0F;
    const float halfHeight = _safeArea.height / 2.0F;
    const float upper = p.y + ownRect.height / 2.0F;
    const float left = p.x - bubbleRect.width / 2.0F;
    const float right = p.x + bubbleRect.width / 2.0F;
    const float top = upper + bubbleRect.height;
    // Keeps the bubble inside the sides, moving the arrow back under the target.
    auto correct = [&](const Engine::Ref<Engine::UIRect>& arrow) {
        // This shift lines up the bubble's edge with the target's. With a half width of 500, a 300
        // wide bubble on a 100 wide target at x = -400 spans -550 to -250. It moves right by 100,
        // so both left edges lie at -450, and the arrow moves back by 100 to stay at -400.
        const float shift = bubbleRect.width / 2.0F - ownRect.width / 2.0F;
        if (left < -halfWidth) {
            ShiftX(MainHolder, shift);
            if (_areArrows) ShiftX(arrow, -shift);
        } else if (right > halfWidth) {
            ShiftX(MainHolder, -shift);
            if (_areArrows) ShiftX(arrow, shift);
        }
    };
    // With a half height of 400, a target 100 high at y = 300 has its upper edge at 350; a bubble
    // 80 high would reach 430, so the top is refused.
    if (top <= halfHeight) {
        Place(TooltipLocation::Top);
        // Has to follow Place, which resets the positions of both bubble and arrow and would wipe
        // out the shift.
        correct(ArrowBottom);
    } else if (upper >= -halfHeight) {
        Place(TooltipLocation::Bottom);
        correct(ArrowTop);
    } else {
        Place(TooltipLocation::Left);
    }
}

void UXLibTooltip::RemapReferences(const Engine::ReferenceMap& map) {
    map(TooltipUIRect);
    map(MainHolder);
    map(ArrowTop);
    map(ArrowBottom);
    map(ArrowLeft);
    map(ArrowRight);
    // The animations carry references of their own, which need the same mapping.
    Animations.RemapReferences(map);
}

} // namespace Quarrowe::Common::UxLibrary
