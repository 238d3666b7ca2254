#pragma once
// The input manager's scene half: it holds the game's UI input module (found on the current event
// system's object when it starts), opens the quit popup on the back key, and counts the frames in
// which the primary pointer was released.
#include <string>

#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/CV3StandaloneInputModule.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"

namespace Game::Presentation::Managers {

class InputManager;

class InputManagerBehaviour final
    : public Engine::Cloneable<InputManagerBehaviour, ManagerBehaviourBase<InputManager>> {
public:
    // Null before Start and when the event system holds no game module.
    CV3StandaloneInputModule* InputModule() const noexcept { return _inputModule.Get(); }
    void FilterInteraction(const Engine::Ref<Engine::SceneObject>& go1, const Engine::Ref<Engine::SceneObject>& go2,
                           bool allowDrag);
    void CancelDragging();

    int CurrentInputEventId() const noexcept { return _currentInputEventId; }
    // Blocks the back key here and is read by other screens; the interaction filter is untouched.
    bool InteractionsBlocked() const noexcept { return _interactionsBlocked; }
    void SetInteractionsBlocked(bool blocked) noexcept { _interactionsBlocked = blocked; }

    std::string TypeName() const override { return "InputManagerBehaviour"; }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    Engine::Ref<CV3StandaloneInputModule> _inputModule;
    int _currentInputEventId = 0;
    bool _interactionsBlocked = false;
};

} // namespace Game::Presentation::Managers
