#pragma once
// What a draggable and a drop area need of their manager.
namespace Engine {
class Transform;
}

namespace Quarrowe::Common::UxLibrary {

class UXLibDraggable;
class UXLibDropArea;

class IUXLibDraggableManagement {
public:
    virtual ~IUXLibDraggableManagement() = default;
    // Where a dragged holder travels.
    virtual Engine::Transform* ParentForCurrentDraggable() const = 0;
    virtual void OnBeginDrag(UXLibDraggable& draggable) = 0;
    virtual void OnEndDrag() = 0;
};

class IUXLibDropAreaManagement {
public:
    virtual ~IUXLibDropAreaManagement() = default;
    virtual bool IsDragging() const = 0;
    virtual void OnDrop(UXLibDropArea& dropArea) = 0;
};

} // namespace Quarrowe::Common::UxLibrary
