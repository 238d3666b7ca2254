/*
 * Writes the new text before asking the layout to align, so the alignment runs with that text
 * already in place.
 */
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponentExtensions.h"

#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Extensions/UIComponentExtensions.h"
#include "System/Exception.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

// Throws before a null target can be dereferenced, so callers use the result without a check of
// their own. The layout is checked only after the text was written.
template <class T>
T& Require(const Engine::Ref<T>& ref) {
    T* value = ref.Get();
    if (value == nullptr) throw System::NullReferenceException();
    return *value;
}

} // namespace

void UXLibBasicComponentExtensions::SetTextAndAlign(UXLibBasicComponent& component, std::string paramText) {
    Require(component.Text).SetText(std::move(paramText));
    Require(component.Layout).Align();
}

void UXLibBasicComponentExtensions::SetAmountAndAlign(UXLibBasicComponent& component, int amount) {
    UIComponentExtensions::SetAmount(Require(component.Text), amount);
    Require(component.Layout).Align();
}

} // namespace Quarrowe::Common::UxLibrary
