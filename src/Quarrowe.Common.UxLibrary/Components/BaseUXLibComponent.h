#pragma once
// A lighter base of kit widgets: a main holder shown and hidden by its own visibility flag.
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"

namespace Quarrowe::Common::UxLibrary {

class BaseUXLibComponent : public Engine::Behaviour {
public:
    BaseUXLibComponent() = default;
    BaseUXLibComponent(const BaseUXLibComponent&) = default;

    bool IsVisible() const noexcept { return _isVisible; }
    // Show or Hide only when the value differs from the flag.
    void SetIsVisible(bool visible) {
        if (visible == _isVisible) return;
        if (visible) {
            Show();
        } else {
            Hide();
        }
    }
    virtual void Show();
    virtual void Hide();

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_mainHolder); }

protected:
    Engine::Ref<Engine::UIRect> _mainHolder;
    bool _isVisible = false;
};

} // namespace Quarrowe::Common::UxLibrary
