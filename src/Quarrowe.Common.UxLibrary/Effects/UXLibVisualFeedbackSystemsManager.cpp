/*
 * Clones players from a template and keeps them in creation order, which is also the search order.
 * Handing a player out does not reserve it: it counts as busy only once it plays, so two requests
 * with no play between them can return the same one.
 */
#include "Quarrowe.Common.UxLibrary/Effects/UXLibVisualFeedbackSystemsManager.h"

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Quarrowe::Common::UxLibrary {

UXLibVisualFeedbackSystemsManager::UXLibVisualFeedbackSystemsManager(const UXLibVisualFeedbackSystem& systemTemplate,
                                                                     const Engine::Ref<Engine::Transform>& systemParent,
                                                                     int count)
    : _systemTemplate(const_cast<UXLibVisualFeedbackSystem*>(&systemTemplate)), _systemParent(systemParent) {
    // A count of zero or less prepares none; the first request then makes one.
    for (int i = 0; i < count; ++i) CreateSystem();
}

UXLibVisualFeedbackSystem* UXLibVisualFeedbackSystemsManager::CreateSystem() {
    const UXLibVisualFeedbackSystem* original = _systemTemplate.Get();
    if (original == nullptr) throw System::InvalidOperationException("The feedback player template is gone.");
    UXLibVisualFeedbackSystem* system = Engine::Instantiate(original, _systemParent);
    // Players that went away keep their place in the list, so numbers are not reused. After three
    // prepared players, the next name ends in 4.
    system->SceneObject()->SetName(
        System::String::Format("UXLibVisualFeedbackSystem{0}", static_cast<int>(_systems.size()) + 1));
    _systems.emplace_back(system);
    return system;
}

UXLibVisualFeedbackSystem* UXLibVisualFeedbackSystemsManager::GetSystem() {
    for (const auto& ref : _systems) {
        UXLibVisualFeedbackSystem* system = ref.Get();
        if (system != nullptr && !system->IsExecution()) return system;
    }
    return CreateSystem();
}

} // namespace Quarrowe::Common::UxLibrary
