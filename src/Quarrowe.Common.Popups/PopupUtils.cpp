/*
 * Shortens runtime type names for messages and copies a template's UI layout onto its instance.
 */
#include "Quarrowe.Common.Popups/PopupUtils.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "Engine/Component.h"
#include "Engine/UI/UIRect.h"

namespace Quarrowe::Common::Popups {

std::string PopupUtils::TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter. If it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    const std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // The namespaces of the outer name only: template arguments keep theirs.
    const auto angle = full.find('<');
    // The search ends at the first angle bracket: "A::B::Box<C::D>" gives "Box<C::D>", where an
    // unbounded search would leave "D>".
    const auto colon = full.rfind("::", angle == std::string::npos ? std::string::npos : angle);
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

void PopupUtils::FixInstantiationLayout(const Engine::Component* instance, const Engine::Component* templ) {
    if (instance == nullptr || templ == nullptr) return;
    auto* target = dynamic_cast<Engine::UIRect*>(instance->Transform());
    const auto* source = dynamic_cast<const Engine::UIRect*>(templ->Transform());
    // Both rects are checked before the first write, so the layout is copied whole or not at all.
    if (target == nullptr || source == nullptr) return;
    target->SetAnchoredPosition3D(source->AnchoredPosition3D());
    target->SetSizeDelta(source->SizeDelta());
    target->SetLocalScale(source->LocalScale());
}

} // namespace Quarrowe::Common::Popups
