#pragma once
// The boot component of the boot scene: when the engine creates it, it instantiates the
// application host once from its template. The debug console and the boot graphics join it later.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Scripts/Quarrowe/ApplicationContextComponent.h"

namespace Quarrowe {

class AppInitializer : public Engine::Cloneable<AppInitializer> {
public:
    // The template of the application host; set by the scene.
    Engine::Ref<Quarrowe::Common::ApplicationContextComponent> ApplicationContextTemplate;

    std::string TypeName() const override { return "AppInitializer"; }

protected:
    void Awake() override;
};

} // namespace Quarrowe
