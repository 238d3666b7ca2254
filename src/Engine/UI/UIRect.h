#pragma once
// The transform of a UI object: a rectangle placed relative to its parent's rectangle by anchors,
// a pivot, an anchored position and a size delta. It is the object's Transform (a UI object is
// created with one in place of the plain kind), so world positions, parents and children stay one
// hierarchy with the rest of the scene.
//
// The rect is computed on each read from the parent's rect (a zero-sized one when the parent is
// not a UI rect, or for a root), so a child follows its parent's size. The anchored position is
// kept across a change of the parent's size, of the rect's own anchors, pivot or size, and across
// a copy or a move under another parent without keeping the world placement; a move that keeps
// the world placement (the default SetParent) derives it anew. A new UI rect starts centred on
// its parent's anchor point with anchors and pivot (0.5, 0.5) and a size of 100 × 100.
//
// The dirty flag is for the layout pass: it is set on every change of the rect's geometry, of its
// parent or of its children, and cleared by whoever rebuilds the layout.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Math/Ray.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Transform.h"

namespace Engine {

class Camera;
class SceneObject;

class UIRect : public Transform {
public:
    enum class Axis : int { Horizontal = 0, Vertical = 1 };
    enum class Edge : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    // New UI objects, as SceneObject::Create makes plain ones: a root of the active scene (or of
    // an open build scope), a child (a missing parent makes it a root), or a prototype root.
    static UIRect* Create(std::string name);
    static UIRect* Create(std::string name, const Ref<Transform>& parent);
    static UIRect* CreatePrototype(std::string name);

    ~UIRect() override;

    Vector2 AnchorMin() const noexcept { return _anchorMin; }
    void SetAnchorMin(const Vector2& value);
    Vector2 AnchorMax() const noexcept { return _anchorMax; }
    void SetAnchorMax(const Vector2& value);
    // Normalised inside the rect: (0, 0) bottom-left, (1, 1) top-right.
    Vector2 Pivot() const noexcept { return _pivot; }
    void SetPivot(const Vector2& value);
    // The pivot's offset from its anchor reference point (the anchors' point at the pivot's
    // fractions), in the parent's local units.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& value);
    // The size minus the span between the anchors.
    Vector2 SizeDelta() const noexcept { return _sizeDelta; }
    void SetSizeDelta(const Vector2& value);
    // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(const Vector2& value);

    // In local space: the pivot is the origin.
    Engine::Rect Rect() const;
    // Rect and AnchoredPosition for a known rect of the parent (what ParentRect()->Rect() gives,
    // or Rect::zero without a parent rect), for passes over many children of one parent.
    Engine::Rect RectWithin(const Engine::Rect& parentRect) const;
    Vector2 AnchoredPositionWithin(const Engine::Rect& parentRect) const;
    // The parent's UI rect; nullptr when the parent is missing or is not one.
    UIRect* ParentRect() const;
    Vector2 ParentSize() const;

    // Keeps the anchors and the pivot's anchored position.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rect to one edge of its parent, inset from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Dirty: the rect's own geometry changed (size, anchors, pivot, its parent), so its own layout
    // and its parent's are out of date. Moved: only its anchored position changed, which puts its
    // parent's layout out of date but not its own (a layout places children in the rect's local
    // space, whatever its place).
    bool IsDirty() const noexcept { return _dirty; }
    bool IsMoved() const noexcept { return _moved; }
    // A rect that turns dirty is noted for this frame's layout pass.
    void MarkDirty();
    void ClearDirty() noexcept {
        _dirty = false;
        _moved = false;
    }

    // "{name} (UIRect)".
    std::string ToString() const override;
    std::string TypeName() const override { return "UIRect"; }
    std::unique_ptr<Component> Clone() const override;

protected:
    UIRect();
    UIRect(const UIRect& other);

    void OnUnlinking() override;
    void OnLinked() override;

private:
    // The anchor reference point of the pivot in the parent's local space.
    Vector2 AnchorReference() const;
    Vector2 AnchorReferenceWithin(const Engine::Rect& parentRect) const;
    void PlaceAt(const Vector2& anchored);
    // Runs a change of this rect's geometry, keeping the anchored position of it and of every UI
    // rect below it.
    template <class F>
    void KeepingAnchoredPositions(F&& change);

    Vector2 _anchorMin{0.5F, 0.5F};
    Vector2 _anchorMax{0.5F, 0.5F};
    Vector2 _pivot{0.5F, 0.5F};
    Vector2 _sizeDelta{100.0F, 100.0F};
    // Set between leaving one place and taking the next (for this rect and the UI rects below
    // it), and for a new rect or a copy until its first place.
    std::optional<Vector2> _anchoredToRestore;
    std::vector<std::pair<Ref<UIRect>, Vector2>> _belowToRestore;
    bool _dirty = true;
    bool _moved = false;
};

// Conversions between screen points and UI rects. The camera is the canvas's camera: nullptr for
// an overlay canvas, whose units are screen pixels (a world position is a screen position there).
class UIRectUtility {
public:
    UIRectUtility() = delete;

    // For no camera, a ray along +z through the screen point from z = -100.
    static Ray ScreenPointToRay(const Camera* camera, const Vector2& screenPoint);
    // The point of the rect's plane under the screen point; false when the ray runs parallel to
    // the plane or meets it behind its origin (the point is then left unchanged).
    static bool ScreenPointToWorldPointInRectangle(const UIRect& rect, const Vector2& screenPoint, const Camera* camera,
                                                   Vector3& worldPoint);
    // The same in the rect's local space (the pivot is the origin); (0, 0) when it fails.
    static bool ScreenPointToLocalPointInRectangle(const UIRect& rect, const Vector2& screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    // Inside the rect: minimum edges inclusive, maximum edges exclusive.
    static bool RectangleContainsScreenPoint(const UIRect& rect, const Vector2& screenPoint,
                                             const Camera* camera = nullptr);
    // For no camera, the world point's x and y.
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
};

} // namespace Engine
