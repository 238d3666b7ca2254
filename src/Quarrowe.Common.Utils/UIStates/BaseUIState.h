#pragma once
// The UI kit's named state, as far as the utilities use it: a name, and what entering and
// leaving it does. States are shared objects: a manager holds the current one by pointer.
#include <string>

namespace Quarrowe::Common::UxLibrary {

class BaseUIState {
public:
    virtual ~BaseUIState() = default;
    virtual const std::string& Name() const = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

} // namespace Quarrowe::Common::UxLibrary
