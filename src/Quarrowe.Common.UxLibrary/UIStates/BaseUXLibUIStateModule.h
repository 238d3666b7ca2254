#pragma once
// A scene component that a UXLibUIState enters and leaves with itself. Modules change things on
// entry only and restore nothing on exit: the next state sets what it cares about itself.
#include "Engine/Component.h"

namespace Quarrowe::Common::UxLibrary {

class BaseUXLibUIStateModule : public Engine::Behaviour {
public:
    virtual void Enter() = 0;
    virtual void Exit() = 0;

protected:
    BaseUXLibUIStateModule() = default;
    BaseUXLibUIStateModule(const BaseUXLibUIStateModule&) = default;
};

} // namespace Quarrowe::Common::UxLibrary
