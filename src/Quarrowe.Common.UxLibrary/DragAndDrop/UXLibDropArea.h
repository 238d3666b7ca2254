#pragma once
// A target a draggable can be dropped on. It hands a drop to its manager and plays its enter and
// exit reactions on the global graph core (enter only during a drag).
#include <string>

#include "Engine/Component.h"
#include "Engine/UI/PointerEvents.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/DragAndDrop/IUXLibDragAndDropManagement.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibDropArea : public Engine::Cloneable<UXLibDropArea>,
                      public Engine::IDropHandler,
                      public Engine::IPointerEnterHandler,
                      public Engine::IPointerExitHandler {
public:
    UXLibDropArea() = default;
    UXLibDropArea(const UXLibDropArea& other) : Engine::Cloneable<UXLibDropArea>(other), Animations(other.Animations) {}

    UXLibAnimations Animations;

    // The manager must outlive its registration.
    void RegisterManager(IUXLibDropAreaManagement* manager) { _manager = manager; }
    // Drops the reference when it is that manager.
    void ForgetManager(const IUXLibDropAreaManagement* manager) {
        if (_manager == manager) _manager = nullptr;
    }
    bool IsVisible() const;
    // Only on a change.
    void SetIsVisible(bool visible);

    void OnDrop(const Engine::PointerEventData& eventData) override;
    void OnPointerEnter(const Engine::PointerEventData& eventData) override;
    void OnPointerExit(const Engine::PointerEventData& eventData) override;
    // With the graph link enabled the graphs show and hide the area ("OnShowDropArea",
    // "OnHideDropArea" to the global core).
    virtual void ActivateObject();
    virtual void DeactivateObject();

    void RemapReferences(const Engine::ReferenceMap& map) override { Animations.RemapReferences(map); }
    std::string TypeName() const override { return "UXLibDropArea"; }

private:
    IUXLibDropAreaManagement* _manager = nullptr;
};

} // namespace Quarrowe::Common::UxLibrary
