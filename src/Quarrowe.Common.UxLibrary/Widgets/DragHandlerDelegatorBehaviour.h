#pragma once
// Forwards the drag events it receives, with the same event data, to each of its targets that
// handles that kind of drag event, in list order.
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/PointerEvents.h"

namespace Quarrowe::Common::UxLibrary {

class DragHandlerDelegatorBehaviour : public Engine::Cloneable<DragHandlerDelegatorBehaviour>,
                                      public Engine::IBeginDragHandler,
                                      public Engine::IDragHandler,
                                      public Engine::IEndDragHandler,
                                      public Engine::IInitializePotentialDragHandler {
public:
    std::vector<Engine::Ref<Engine::Component>> Targets;

    void OnBeginDrag(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(const Engine::PointerEventData& eventData) override;

    void RemapReferences(const Engine::ReferenceMap& map) override { map(Targets); }
    std::string TypeName() const override { return "DragHandlerDelegatorBehaviour"; }
};

} // namespace Quarrowe::Common::UxLibrary
