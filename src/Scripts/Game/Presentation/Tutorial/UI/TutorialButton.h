#pragma once
// A tutorial element on a button: reports its clicks to the tutorial channel (ButtonClicked with
// the object's name) and can be locked, which makes it not interactable and shows the lock
// reason when the locked button is tapped.
#include <functional>
#include <string>

#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"

namespace Engine {
class Button;
}
namespace Quarrowe::Common::UxLibrary {
class UXLibButton;
class UXLibProgressBar;
}

namespace Game::Presentation::Tutorial {

class TutorialButton final : public Engine::Cloneable<TutorialButton, TutorialElement> {
public:
    static constexpr float LockTextSeconds = 2.0F;

    TutorialButton() = default;
    TutorialButton(const TutorialButton&) = default;

    // Finds the button parts of its object and reports the engine button's clicks (once).
    void Bind();
    void Lock(const std::string& reason, bool force);
    void UnLock();
    // Runs action on every click of the kit button (or kit progress bar), or with respectEnabled
    // only on clicks while it is interactable. A button with neither gets nothing.
    void AddOnClickAction(std::function<void()> action, bool respectEnabled);

    const std::string& LockReason() const noexcept { return _lockReason; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "TutorialButton"; }

protected:
    void Awake() override;

private:
    void OnClicked();
    void OnLockedTap(bool interactable);
    void AddLockedTap();
    void RemoveLockedTap();
    bool IsBound() const { return static_cast<bool>(_button); }

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _uxButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _uxBar;
    std::string _lockReason;
};

} // namespace Game::Presentation::Tutorial
