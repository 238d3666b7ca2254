/*
 * Works out UI rectangles from anchors, pivot and size delta, and maps screen points onto them.
 * The anchored position is not stored: it is the local position minus a reference point that
 * depends on the parent's rect. A setter that changes geometry therefore records the anchored
 * positions of the rect and of the UI rects below it, makes the change, and writes them back.
 * Unlinking and linking do the same in two halves. Both advance the geometry revision and leave
 * notes for the layout pass, while a plain move leaves only a note.
 */
#include "Engine/UI/UIRect.h"

#include <cstdint>
#include <deque>

#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/UIGeometry.h"

#include "Engine/Camera.h"
#include "Engine/EngineCore.h"
#include "Engine/Math/Plane.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Physics.h"
#include "Engine/SceneObject.h"

namespace Engine {

namespace {

using AnchoredList = std::vector<std::pair<Ref<UIRect>, Vector2>>;

// A child that is not a UIRect ends the walk down its branch. Rects beneath it measure from a zero
// parent rect, so a size change up here cannot shift their reference point.
void CollectBelow(const Transform* parent, AnchoredList& out) {
    for (int i = 0; i < parent->ChildCount(); ++i) {
        if (auto* child = dynamic_cast<UIRect*>(parent->GetChild(i))) {
            out.emplace_back(Ref<UIRect>(child), child->AnchoredPosition());
            CollectBelow(child, out);
        }
    }
}

void Restore(const AnchoredList& list) {
    for (const auto& [rect, anchored] : list) {
        // An entry whose reference no longer resolves is skipped. The others are also flagged as
        // moved by the setter.
        if (UIRect* r = rect.Get()) r->SetAnchoredPosition(anchored);
    }
}

// The lists of the rects a geometry change keeps in place, reused so that a change allocates
// nothing once the lists have grown. A change made while another one's list is in use takes a list
// of its own (a deque keeps the outer ones where they are).
class KeptLists {
public:
    KeptLists() : _list(Take()) {}
    ~KeptLists() {
        // Clearing keeps the capacity for the next user of this slot. Leases must end in reverse
        // order of their start, which scoped locals ensure.
        _list.clear();
        --t_depth;
    }
    KeptLists(const KeptLists&) = delete;
    KeptLists& operator=(const KeptLists&) = delete;
    AnchoredList& List() noexcept { return _list; }

private:
    static AnchoredList& Take() {
        // Grows only when nesting is deeper than before on this thread: the first change creates
        // list 0, later ones reuse it, and a change nested inside one takes list 1.
        if (t_depth == t_lists.size()) t_lists.emplace_back();
        return t_lists[t_depth++];
    }
    static thread_local std::deque<AnchoredList> t_lists;
    static thread_local std::size_t t_depth;
    AnchoredList& _list;
};
thread_local std::deque<AnchoredList> KeptLists::t_lists;
thread_local std::size_t KeptLists::t_depth = 0;

// The cast is unchecked, so the object must have been created with a UIRect as its transform.
UIRect* RectOf(SceneObject* object) { return static_cast<UIRect*>(object->Transform()); }

// A new UI object is on the layer named "UI", as every UI object of a phone's screen is: the game
// tells a touch on its UI from one on the world by that layer. A copy keeps its original's layer.
SceneObject* OnUILayer(SceneObject* object) {
    // A negative result means there is no such layer, and the object keeps the one it has.
    if (const int layer = LayerMask::NameToLayer("UI"); layer >= 0) object->SetLayer(layer);
    return object;
}

// The main thread's UI: changed and read there only.
std::uint64_t g_geometryRevision = 0;

} // namespace

std::uint64_t UIGeometryRevision() noexcept { return g_geometryRevision; }

// The pending zero makes the first OnLinked put the pivot exactly on the anchor reference point.
UIRect::UIRect() : _anchoredToRestore(Vector2::zero) {}

// The anchored position is read against the original's parent and applied when the copy is first
// linked. The flags are not copied, so a copy starts dirty.
UIRect::UIRect(const UIRect& other)
    : Transform(other), _anchorMin(other._anchorMin), _anchorMax(other._anchorMax), _pivot(other._pivot),
      _sizeDelta(other._sizeDelta), _anchoredToRestore(other.AnchoredPosition()) {}

UIRect::~UIRect() = default;

UIRect* UIRect::Create(std::string name) {
    return RectOf(OnUILayer(EngineCore::NewObject(std::move(name), EngineCore::CreationScene(), nullptr, false,
                                                  []() -> Transform* { return new UIRect(); })));
}

UIRect* UIRect::Create(std::string name, const Ref<Transform>& parent) {
    Transform* p = parent.Get();
    if (p == nullptr) return Create(std::move(name));
    Engine::SceneObject* object =
        OnUILayer(EngineCore::NewObject(std::move(name), 0, p, false, []() -> Transform* { return new UIRect(); }));
    EngineCore::Reconcile(object);
    return RectOf(object);
}

UIRect* UIRect::CreatePrototype(std::string name) {
    return RectOf(OnUILayer(
        EngineCore::NewObject(std::move(name), 0, nullptr, true, []() -> Transform* { return new UIRect(); })));
}

std::unique_ptr<Component> UIRect::Clone() const { return std::unique_ptr<Component>(new UIRect(*this)); }

void UIRect::MarkDirty() {
    // A rect with either flag set is not noted again; ClearDirty re-arms the note.
    const bool clean = !_dirty && !_moved;
    _dirty = true;
    if (clean) LayoutNotes::Touched(*this);
}

std::string UIRect::ToString() const { return Name() + " (UIRect)"; }

UIRect* UIRect::ParentRect() const { return dynamic_cast<UIRect*>(Parent()); }

Vector2 UIRect::ParentSize() const {
    const UIRect* parent = ParentRect();
    return parent ? parent->Rect().Size() : Vector2::zero;
}

Engine::Rect UIRect::Rect() const {
    // With a parent 800 wide, anchors 0.25 to 0.75 and a size delta of 100, the width is 800 * 0.5
    // + 100 = 500, and pivot 0.5 puts the left edge at -250. ParentSize calls the parent's Rect in
    // turn, so each read climbs the chain of UI parents.
    const Vector2 size = Vector2::Scale(ParentSize(), _anchorMax - _anchorMin) + _sizeDelta;
    return Engine::Rect(-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y);
}

Engine::Rect UIRect::RectWithin(const Engine::Rect& parentRect) const {
    const Vector2 size = Vector2::Scale(parentRect.Size(), _anchorMax - _anchorMin) + _sizeDelta;
    return Engine::Rect(-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y);
}

Vector2 UIRect::AnchorReference() const {
    const UIRect* parent = ParentRect();
    return AnchorReferenceWithin(parent ? parent->Rect() : Engine::Rect::zero);
}

Vector2 UIRect::AnchorReferenceWithin(const Engine::Rect& parentRect) const {
    // Anchors 0.2 and 0.6 with pivot 0.5 give 0.4. In a parent rect from -50 to 50 the reference
    // is then -50 + 100 * 0.4 = -10.
    const Vector2 fraction = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return parentRect.Position() + Vector2::Scale(parentRect.Size(), fraction);
}

Vector2 UIRect::AnchoredPosition() const {
    const Vector3 local = LocalPosition();
    return Vector2(local.x, local.y) - AnchorReference();
}

Vector2 UIRect::AnchoredPositionWithin(const Engine::Rect& parentRect) const {
    const Vector3 local = LocalPosition();
    return Vector2(local.x, local.y) - AnchorReferenceWithin(parentRect);
}

// Sets neither flag and leaves no note; callers do that themselves. The local z is kept.
void UIRect::PlaceAt(const Vector2& anchored) {
    const Vector2 reference = AnchorReference();
    const Vector3 local = LocalPosition();
    SetLocalPosition(Vector3(reference.x + anchored.x, reference.y + anchored.y, local.z));
}

void UIRect::SetAnchoredPosition(const Vector2& value) {
    PlaceAt(value);
    // Tested before _moved is set, or the first move would never be noted. The revision stays as
    // it is, because a move changes no rect's size.
    if (!_moved && !_dirty) LayoutNotes::Touched(*this);
    _moved = true;
}

Vector3 UIRect::AnchoredPosition3D() const {
    const Vector2 anchored = AnchoredPosition();
    return Vector3(anchored.x, anchored.y, LocalPosition().z);
}

void UIRect::SetAnchoredPosition3D(const Vector3& value) {
    const Vector2 reference = AnchorReference();
    SetLocalPosition(Vector3(reference.x + value.x, reference.y + value.y, value.z));
    if (!_moved && !_dirty) LayoutNotes::Touched(*this);
    _moved = true;
}

template <class F>
void UIRect::KeepingAnchoredPositions(F&& change) {
    KeptLists lease;
    AnchoredList& kept = lease.List();
    // Must be read before the change, since the value is derived from the present anchors, pivot
    // and parent size.
    kept.emplace_back(Ref<UIRect>(this), AnchoredPosition());
    CollectBelow(this, kept);
    change();
    ++g_geometryRevision;
    // Moves the local positions to suit the new reference points. If this rect grows from 100 to
    // 200 wide around a centred pivot, a child anchored to its right edge at -10 goes from local x
    // 40 to 90.
    Restore(kept);
    MarkDirty();
    LayoutNotes::Resized(*this);
}

void UIRect::SetAnchorMin(const Vector2& value) {
    KeepingAnchoredPositions([&] { _anchorMin = value; });
}

void UIRect::SetAnchorMax(const Vector2& value) {
    KeepingAnchoredPositions([&] { _anchorMax = value; });
}

void UIRect::SetPivot(const Vector2& value) {
    // The pivot point stays put and the rectangle slides around it: at width 100 and equal
    // anchors, going from pivot x 0.5 to 0 shifts the area 50 units right.
    KeepingAnchoredPositions([&] { _pivot = value; });
}

void UIRect::SetSizeDelta(const Vector2& value) {
    KeepingAnchoredPositions([&] { _sizeDelta = value; });
}

// With anchored x 10, size delta 100 and pivot 0.5, the offsets are -40 and 60.
Vector2 UIRect::OffsetMin() const { return AnchoredPosition() - Vector2::Scale(_sizeDelta, _pivot); }

Vector2 UIRect::OffsetMax() const { return AnchoredPosition() + Vector2::Scale(_sizeDelta, Vector2::one - _pivot); }

void UIRect::SetOffsetMin(const Vector2& value) {
    const Vector2 offset = value - OffsetMin();
    // Moves the pivot by just enough to hold the opposite corner. Raising the minimum from -40 to
    // -20 in the example above gives anchored 20 and size delta 80, so the maximum stays 60.
    const Vector2 anchored = AnchoredPosition() + Vector2::Scale(offset, Vector2::one - _pivot);
    SetSizeDelta(_sizeDelta - offset);
    SetAnchoredPosition(anchored);
}

void UIRect::SetOffsetMax(const Vector2& value) {
    const Vector2 offset = value - OffsetMax();
    // The mirror case: raising the maximum from 60 to 80 gives anchored 20 and size delta 120, so
    // the minimum stays -40.
    const Vector2 anchored = AnchoredPosition() + Vector2::Scale(offset, _pivot);
    SetSizeDelta(_sizeDelta + offset);
    SetAnchoredPosition(anchored);
}

void UIRect::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 sizeDelta = _sizeDelta;
    // Takes off the span the anchors already provide: for size 300 in a parent 800 wide with
    // anchors 0.25 to 0.75, the delta is 300 - 400 = -100.
    sizeDelta[i] = size - ParentSize()[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(sizeDelta);
}

void UIRect::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0F : 0.0F;
    // Read before the anchors change, so the other axis keeps its value.
    Vector2 anchored = AnchoredPosition();
    // From the right with inset 10, size 100 and pivot 0.5 this is -10 - 50 = -60, which leaves
    // the right edge 10 inside the parent's.
    anchored[i] = fromEnd ? -inset - size * (1.0F - _pivot[i]) : inset + size * _pivot[i];
    KeepingAnchoredPositions([&] {
        _anchorMin[i] = anchor;
        _anchorMax[i] = anchor;
        _sizeDelta[i] = size;
    });
    SetAnchoredPosition(anchored);
}

std::array<Vector3, 4> UIRect::GetLocalCorners() const {
    const Engine::Rect r = Rect();
    return {Vector3(r.x, r.y, 0.0F), Vector3(r.x, r.YMax(), 0.0F), Vector3(r.XMax(), r.YMax(), 0.0F),
            Vector3(r.XMax(), r.y, 0.0F)};
}

std::array<Vector3, 4> UIRect::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners) corner = TransformPoint(corner);
    return corners;
}

void UIRect::OnUnlinking() {
    ++g_geometryRevision;
    // A value still pending wins, because a rect not yet placed has no meaningful local position
    // to derive one from.
    if (!_anchoredToRestore) _anchoredToRestore = AnchoredPosition();
    _belowToRestore.clear();
    CollectBelow(this, _belowToRestore);
    // The parent being left has one child fewer to lay out.
    if (UIRect* parent = ParentRect()) parent->MarkDirty();
}

void UIRect::OnLinked() {
    ++g_geometryRevision;
    if (_anchoredToRestore) {
        // PlaceAt suffices here, since MarkDirty below raises the flag and leaves the note.
        PlaceAt(*_anchoredToRestore);
        _anchoredToRestore.reset();
    }
    AnchoredList below;
    // Empties the member first, so the list is applied only once.
    below.swap(_belowToRestore);
    Restore(below);
    MarkDirty();
    LayoutNotes::Resized(*this);
    if (UIRect* parent = ParentRect()) parent->MarkDirty();
}

Ray UIRectUtility::ScreenPointToRay(const Camera* camera, const Vector2& screenPoint) {
    if (camera != nullptr) return camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0F));
    return Ray(Vector3(screenPoint.x, screenPoint.y, -100.0F), Vector3::forward);
}

bool UIRectUtility::ScreenPointToWorldPointInRectangle(const UIRect& rect, const Vector2& screenPoint,
                                                       const Camera* camera, Vector3& worldPoint) {
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    // The plane passes through the pivot and has no bounds, so a hit does not mean the point lies
    // inside the rect.
    const Plane plane(rect.Rotation() * Vector3::back, rect.Position());
    float distance = 0.0F;
    if (!plane.Raycast(ray, distance)) return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool UIRectUtility::ScreenPointToLocalPointInRectangle(const UIRect& rect, const Vector2& screenPoint,
                                                       const Camera* camera, Vector2& localPoint) {
    localPoint = Vector2::zero;
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vector3 local = rect.InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool UIRectUtility::RectangleContainsScreenPoint(const UIRect& rect, const Vector2& screenPoint, const Camera* camera) {
    Vector2 local;
    // The success test must come first: a failed conversion yields (0, 0), the pivot, which would
    // often count as inside.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.Rect().Contains(local);
}

Vector2 UIRectUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (camera == nullptr) return Vector2(worldPoint.x, worldPoint.y);
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return Vector2(screen.x, screen.y);
}

} // namespace Engine
