/*
 * Binds the generic application host to CorvaleApplication, so that creating this component builds
 * the game's application. It adds no state of its own; AppInitializer instantiates it from the
 * scene's template.
 */
#pragma once
// The game's application host.
#include "Engine/Component.h"
#include "Quarrowe.Common.Application/EngineDepend/ApplicationComponent.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"

namespace Quarrowe::Common {

class ApplicationContextComponent
    : public Engine::Cloneable<ApplicationContextComponent,
                               Plugins::Quarrowe::Common::ApplicationComponent<::Quarrowe::CorvaleApplication>> {
public:
    ApplicationContextComponent() = default;
    ApplicationContextComponent(const ApplicationContextComponent&) = default;

    std::string TypeName() const override { return "ApplicationContextComponent"; }
};

} // namespace Quarrowe::Common
