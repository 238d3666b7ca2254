#pragma once
// Text changes on a basic component that re-align its layout. The component needs a text and a
// layout: a missing one is a NullReferenceException.
#include <string>

namespace Quarrowe::Common::UxLibrary {

class UXLibBasicComponent;

class UXLibBasicComponentExtensions {
public:
    UXLibBasicComponentExtensions() = delete;

    static void SetTextAndAlign(UXLibBasicComponent& component, std::string paramText);
    // The amount in plain decimal form.
    static void SetAmountAndAlign(UXLibBasicComponent& component, int amount);
};

} // namespace Quarrowe::Common::UxLibrary
