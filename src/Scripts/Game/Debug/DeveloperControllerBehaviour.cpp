#include "Scripts/Game/Debug/DeveloperControllerBehaviour.h"

#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "Scripts/Game/Debug/DeveloperPopup.h"
#include "Scripts/Game/Debug/DeveloperTools.h"
#include "Scripts/Game/Debug/PerformancePopup.h"

namespace Game::Debug {

using Quarrowe::Common::Utils::SceneObjectUtils;

std::vector<Engine::Ref<Engine::SceneObject>>& DeveloperControllerBehaviour::AlwaysInteractableInstances() {
    static std::vector<Engine::Ref<Engine::SceneObject>> instances;
    return instances;
}

bool& DeveloperControllerBehaviour::TemplatesInstantiated() {
    static bool instantiated = false;
    return instantiated;
}

void DeveloperControllerBehaviour::ResetForTests() {
    AlwaysInteractableInstances().clear();
    TemplatesInstantiated() = false;
}

void DeveloperControllerBehaviour::Awake() {
    if (!DeveloperTools::Allowed("The developer menu")) {
        SceneObject()->SetActive(false);
        return;
    }
    if (auto* button = _toggleDeveloperPopupButton.Get()) {
        button->SceneObject()->SetActive(true);
        SceneObjectUtils::SetOnClickListener(
            _toggleDeveloperPopupButton,
            System::Delegate<void()>::Bind<&DeveloperControllerBehaviour::OnToggleDeveloperPopupButtonClicked>(this));
    }
    if (auto* button = _togglePerformancePopupButton.Get()) {
        button->SceneObject()->SetActive(true);
        SceneObjectUtils::SetOnClickListener(
            _togglePerformancePopupButton,
            System::Delegate<void()>::Bind<&DeveloperControllerBehaviour::OnTogglePerformancePopupButtonClicked>(
                this));
    }
    FindMenus();
    if (TemplatesInstantiated()) return;
    TemplatesInstantiated() = true;
    for (const auto& prototype : _templatesToInstantiateOnce) {
        if (Engine::SceneObject* source = prototype.Get()) {
            AlwaysInteractableInstances().emplace_back(Engine::Instantiate(source));
        }
    }
}

// A menu of a scene still being built is found once that scene has loaded, when the controller
// starts.
void DeveloperControllerBehaviour::FindMenus() {
    if (!_developerPopup) {
        _developerPopup = Engine::Ref<DeveloperPopup>(Engine::Object::FindObjectOfType<DeveloperPopup>(true));
        EnableDebugPopup(false);
    }
    if (!_performancePopup) {
        _performancePopup = Engine::Ref<PerformancePopup>(Engine::Object::FindObjectOfType<PerformancePopup>(true));
        EnablePerformancePopup(false);
    }
}

void DeveloperControllerBehaviour::Start() { FindMenus(); }

void DeveloperControllerBehaviour::EnableDebugPopup(bool enable) {
    if (auto* popup = _developerPopup.Get()) popup->SceneObject()->SetActive(enable);
}

void DeveloperControllerBehaviour::EnablePerformancePopup(bool enable) {
    if (auto* popup = _performancePopup.Get()) popup->SceneObject()->SetActive(enable);
}

void DeveloperControllerBehaviour::OnToggleDeveloperPopupButtonClicked() {
    if (auto* popup = _developerPopup.Get()) popup->SceneObject()->SetActive(!popup->SceneObject()->ActiveSelf());
}

void DeveloperControllerBehaviour::OnTogglePerformancePopupButtonClicked() {
    if (auto* popup = _performancePopup.Get()) popup->SceneObject()->SetActive(!popup->SceneObject()->ActiveSelf());
}

DeveloperPopup* DeveloperControllerBehaviour::FoundDeveloperPopup() const { return _developerPopup.Get(); }
PerformancePopup* DeveloperControllerBehaviour::FoundPerformancePopup() const { return _performancePopup.Get(); }

void DeveloperControllerBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_toggleDeveloperPopupButton);
    map(_togglePerformancePopupButton);
    map(_developerPopup);
    map(_performancePopup);
}

} // namespace Game::Debug
