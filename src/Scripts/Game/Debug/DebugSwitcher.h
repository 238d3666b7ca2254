#pragma once
// Steps through a list of named scene objects, showing one at a time: next and previous wrap
// around, the label names the shown entry. Hidden when created; the developer menu opens it
// through DebugSwitcherStartEvent. The objects are looked up by name at the first step.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Debug {

class DebugSwitcher
    : public Engine::Cloneable<DebugSwitcher, Quarrowe::Common::NuvoEngineBehavior<Presentation::PresentationContext>> {
public:
    static constexpr const char* LogTag = "DebugSwitcher";

    struct DebugSwitcherStartEvent {
        QUARROWE_OBJECT_EVENT(DebugSwitcherStartEvent, "Game.Debug.DebugSwitcher+DebugSwitcherStartEvent");
    };

    std::vector<std::string> Items;
    Engine::Ref<Engine::Button> NextButton;
    Engine::Ref<Engine::Button> PreviousButton;
    Engine::Ref<Engine::Button> CloseButton;
    Engine::Ref<Engine::TextComponent> Text;

    void Open(const std::shared_ptr<DebugSwitcherStartEvent>& evt);
    void ShowItem(int delta);
    void FindItems();
    int CurrentItemIndex() const noexcept { return _currentItemIndex; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "DebugSwitcher"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowNext() { ShowItem(1); }
    void ShowPrevious() { ShowItem(-1); }
    void Close() { SceneObject()->SetActive(false); }

    std::vector<Engine::Ref<Engine::SceneObject>> _sceneObjects;
    int _currentItemIndex = -1;
    bool _subscribed = false;
};

} // namespace Game::Debug
