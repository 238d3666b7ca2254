#pragma once
// The test depot screen: its start switches to the DebugDepot screen, its list shows every
// locomotive and passenger train of the definitions, and a click puts that train in the
// show-room. Developer tools only: the scene that holds them is empty in a release build.
#include <functional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Debug {

// One row of the test depot's train list.
class DebugTrainItemBehaviour
    : public Engine::Cloneable<DebugTrainItemBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _button;
    std::function<void()> _clickCallback;

    // The button shows name and runs clickAction when clicked.
    void Init(std::function<void()> clickAction, const std::string& name);

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_button); }
    std::string TypeName() const override { return "DebugTrainItemBehaviour"; }

protected:
    void OnDestroy() override;
};

class DebugDepotHUDController
    : public Engine::Cloneable<DebugDepotHUDController, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr float HideDelay = 3.0F;

    Engine::Ref<Engine::Transform> _testTrainsContent;
    Engine::Ref<DebugTrainItemBehaviour> _testTrainItemTemplate;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _trainListShowButton;

    // HUDStateChanged with no popup name and HideEverythingImmediately.
    void HideHUD();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_testTrainsContent);
        map(_testTrainItemTemplate);
        map(_trainListShowButton);
    }
    std::string TypeName() const override { return "DebugDepotHUDController"; }

protected:
    // The rows of the definitions as they are now: locomotives first, then passenger trains.
    void Start() override;
    void OnDestroy() override;

private:
    void AddRow(const std::string& name, std::function<void()> action);
    void ToggleList();
};

class DebugDepotController
    : public Engine::Cloneable<DebugDepotController, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr float ShowDelay = 1.0F;
    static constexpr const char* TransitionLocaKey = "#LOADING Test Depot#";

    // A second after the component starts: HUD sub-state None, then the DebugDepot screen with
    // no transition.
    Engine::Routine ShowTestUI();

    std::string TypeName() const override { return "DebugDepotController"; }

protected:
    // A routine can start once the component is enabled, so not before its start.
    void Start() override;
};

} // namespace Game::Presentation::Debug
