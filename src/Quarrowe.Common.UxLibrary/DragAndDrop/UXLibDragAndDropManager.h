#pragma once
// Knows the draggables under ids of type T and the drop areas under whole-number ids, shows the
// areas only while a drag runs, and reports a drag's start, a successful drop and a drag that
// ended without one (exactly one of the two last per drag). A duplicate draggable id is written to
// the engine console in red and not registered; a duplicate area id is ignored. The screen owns
// the manager; the components keep a plain reference to it, which they forget when it goes away.
#include <functional>
#include <utility>
#include <vector>

#include "Engine/ColorLog.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.UxLibrary/DragAndDrop/UXLibDraggable.h"
#include "Quarrowe.Common.UxLibrary/DragAndDrop/UXLibDropArea.h"
#include "System/String.h"

namespace Quarrowe::Common::UxLibrary {

template <class T>
class UXLibDragAndDropManager final : public IUXLibDraggableManagement, public IUXLibDropAreaManagement {
public:
    using DragAction = std::function<void(const T& id, UXLibDraggable& draggable)>;
    using DropAction =
        std::function<void(const T& id, UXLibDraggable& draggable, int dropAreaId, UXLibDropArea& dropArea)>;

    explicit UXLibDragAndDropManager(Engine::Transform* parentForCurrentDraggable)
        : _parentForCurrentDraggable(parentForCurrentDraggable) {
        _draggables.reserve(3);
        _dropAreas.reserve(3);
    }
    UXLibDragAndDropManager(const UXLibDragAndDropManager&) = delete;
    UXLibDragAndDropManager& operator=(const UXLibDragAndDropManager&) = delete;
    // Components that still know the manager forget it.
    ~UXLibDragAndDropManager() override {
        for (const auto& ref : _knownDraggables) {
            if (UXLibDraggable* draggable = ref.Get()) draggable->ForgetManager(this);
        }
        for (const auto& ref : _knownDropAreas) {
            if (UXLibDropArea* area = ref.Get()) area->ForgetManager(this);
        }
    }

    DragAction OnBeginDragAction;
    DropAction OnDropSuccessfulAction;
    DragAction OnDropFailedAction;
    // Set at the start of a drag; they keep their values afterwards.
    Engine::Ref<UXLibDraggable> CurrentDraggable;
    T CurrentDraggableId{};

    void RegisterDraggable(const T& id, UXLibDraggable& draggable) {
        for (const auto& [known, ref] : _draggables) {
            if (known == id) {
                Engine::ColorLog::Error(System::String::Format("UXLibDraggable with id {0} already exists!", id));
                return;
            }
        }
        _draggables.emplace_back(id, Engine::Ref<UXLibDraggable>(&draggable));
        _knownDraggables.emplace_back(&draggable);
        draggable.RegisterManager(this);
    }
    // The cleared components keep their reference to the manager.
    void ClearDraggables() { _draggables.clear(); }

    void RegisterDropArea(int id, UXLibDropArea& dropArea) {
        for (const auto& [known, ref] : _dropAreas) {
            if (known == id) return;
        }
        _dropAreas.emplace_back(id, Engine::Ref<UXLibDropArea>(&dropArea));
        _knownDropAreas.emplace_back(&dropArea);
        dropArea.RegisterManager(this);
        dropArea.SetIsVisible(false);
    }
    void ClearDropAreas() { _dropAreas.clear(); }

    Engine::Transform* ParentForCurrentDraggable() const override { return _parentForCurrentDraggable.Get(); }
    bool IsDragging() const override { return _isDragging; }

    void OnBeginDrag(UXLibDraggable& draggable) override {
        const T* id = FindDraggable(draggable);
        if (id == nullptr) return;
        _isDragging = true;
        _isSuccessDrop = false;
        CurrentDraggableId = *id;
        CurrentDraggable = &draggable;
        SetAreasVisible(true);
        if (OnBeginDragAction) OnBeginDragAction(CurrentDraggableId, draggable);
    }

    void OnDrop(UXLibDropArea& dropArea) override {
        const int* areaId = nullptr;
        for (const auto& [id, ref] : _dropAreas) {
            if (ref.Get() == &dropArea) areaId = &id;
        }
        if (areaId == nullptr) return;
        const int id = *areaId;
        _isSuccessDrop = true;
        SetAreasVisible(false);
        UXLibDraggable* draggable = CurrentDraggable.Get();
        if (OnDropSuccessfulAction && draggable != nullptr)
            OnDropSuccessfulAction(CurrentDraggableId, *draggable, id, dropArea);
    }

    void OnEndDrag() override {
        SetAreasVisible(false);
        _isDragging = false;
        if (_isSuccessDrop) return;
        UXLibDraggable* draggable = CurrentDraggable.Get();
        if (OnDropFailedAction && draggable != nullptr) OnDropFailedAction(CurrentDraggableId, *draggable);
    }

private:
    const T* FindDraggable(const UXLibDraggable& draggable) const {
        for (const auto& [id, ref] : _draggables) {
            if (ref.Get() == &draggable) return &id;
        }
        return nullptr;
    }

    void SetAreasVisible(bool visible) {
        const auto areas = _dropAreas;
        for (const auto& [id, ref] : areas) {
            if (UXLibDropArea* area = ref.Get()) area->SetIsVisible(visible);
        }
    }

    std::vector<std::pair<T, Engine::Ref<UXLibDraggable>>> _draggables;
    // In insertion order.
    std::vector<std::pair<int, Engine::Ref<UXLibDropArea>>> _dropAreas;
    // Every component ever given this manager, cleared or not.
    std::vector<Engine::Ref<UXLibDraggable>> _knownDraggables;
    std::vector<Engine::Ref<UXLibDropArea>> _knownDropAreas;
    bool _isSuccessDrop = false;
    bool _isDragging = false;
    Engine::Ref<Engine::Transform> _parentForCurrentDraggable;
};

} // namespace Quarrowe::Common::UxLibrary
