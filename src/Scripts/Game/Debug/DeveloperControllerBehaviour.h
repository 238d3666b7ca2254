#pragma once
// The two toggle buttons of the developer tools: one shows or hides the developer menu, the other
// the performance menu. Both menus are scene objects found when the controller is created; a menu
// that is in no loaded scene makes its button do nothing. The once-per-process templates are
// instantiated by the first controller only, and their instances outlive restarts.
//
// Placed in development builds only; a controller created in a release build deactivates itself.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Debug {

class DeveloperPopup;
class PerformancePopup;

class DeveloperControllerBehaviour
    : public Engine::Cloneable<DeveloperControllerBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Presentation::PresentationContext>> {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> _templatesToInstantiateOnce;
    Engine::Ref<Engine::Button> _toggleDeveloperPopupButton;
    Engine::Ref<Engine::Button> _togglePerformancePopupButton;

    void EnableDebugPopup(bool enable);
    void EnablePerformancePopup(bool enable);
    void OnToggleDeveloperPopupButtonClicked();
    void OnTogglePerformancePopupButtonClicked();

    DeveloperPopup* FoundDeveloperPopup() const;
    PerformancePopup* FoundPerformancePopup() const;

    // Process-wide: the instances of the once-per-process templates, and whether they were made.
    static std::vector<Engine::Ref<Engine::SceneObject>>& AlwaysInteractableInstances();
    static bool& TemplatesInstantiated();
    static void ResetForTests();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "DeveloperControllerBehaviour"; }

protected:
    void Awake() override;
    void Start() override;

private:
    void FindMenus();
    Engine::Ref<DeveloperPopup> _developerPopup;
    Engine::Ref<PerformancePopup> _performancePopup;
};

} // namespace Game::Debug
