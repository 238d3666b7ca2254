#pragma once
// Tells pointer taps from drags for the city builder: a press becomes a drag once the pointer has
// moved more than 0.005 of the viewport from where it went down. WasDragging stays set for one
// frame after the drag ends, so a release that ended a drag can be told apart.
#include <string>

#include "Engine/Camera.h"
#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Camera {

class MouseDragDetector final
    : public Engine::Cloneable<MouseDragDetector, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr float _dragThresholdViewportOffset = 0.005F;

    MouseDragDetector() = default;
    MouseDragDetector(const MouseDragDetector& other) : Cloneable(other) {}

    bool IsDragging() const noexcept { return _isDragging; }
    bool WasDragging() const noexcept { return _wasDragging; }

    std::string TypeName() const override { return "MouseDragDetector"; }

protected:
    void Start() override;
    void Update() override;

private:
    bool _isDragging = false;
    bool _wasDragging = false;
    Engine::Vector3 _mouseStartPos;
    Engine::Ref<Engine::Camera> _camera;
};

} // namespace Game::Presentation::Camera
