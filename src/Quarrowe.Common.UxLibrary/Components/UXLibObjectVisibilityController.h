#pragma once
// Shows its object only while every party with a say wants it shown: each key records one wish,
// and the object is active exactly when every recorded wish is true (none at all counts as true).
#include <string>

#include <tsl/ordered_map.h>

#include "Engine/Component.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibObjectVisibilityController : public Engine::Cloneable<UXLibObjectVisibilityController> {
public:
    UXLibObjectVisibilityController() { _visibilityStates.reserve(3); }
    UXLibObjectVisibilityController(const UXLibObjectVisibilityController&) = default;

    // A forced wish first forgets every other.
    void SetActive(bool isActive, const std::string& key, bool isForce = false);
    const tsl::ordered_map<std::string, bool>& VisibilityStates() const noexcept { return _visibilityStates; }

    std::string TypeName() const override { return "UXLibObjectVisibilityController"; }

private:
    tsl::ordered_map<std::string, bool> _visibilityStates;
};

} // namespace Quarrowe::Common::UxLibrary
