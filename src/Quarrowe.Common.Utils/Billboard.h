#pragma once
// Keeps its object's forward axis pointed at the main camera, found when it starts.
#include <string>

#include "Engine/Camera.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"

namespace Quarrowe::Common::Utils {

class Billboard : public Engine::Cloneable<Billboard> {
public:
    std::string TypeName() const override { return "Billboard"; }

protected:
    // Logs "Main Camera not found." when there is none; then each frame does nothing.
    void Start() override;
    void Update() override;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(_camera); }

private:
    Engine::Ref<Engine::Camera> _camera;
};

} // namespace Quarrowe::Common::Utils
