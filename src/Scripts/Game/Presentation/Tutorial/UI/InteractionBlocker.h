#pragma once
// The tutorial's full-screen input catcher: active, it blocks all input (the input manager's
// InteractionsBlocked). Shown by the channel's ShowInteractionBlocker (for a duration above 0 it
// hides itself after that many seconds; an earlier show's timer still runs) and by a cinematic;
// hidden by HideInteractionBlocker and by the cinematic's end.
#include "Engine/Component.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/Managers/CinematicEvents.h"

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::Tutorial {

class InteractionBlocker final
    : public Engine::Cloneable<InteractionBlocker, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    InteractionBlocker() = default;
    InteractionBlocker(const InteractionBlocker&) = default;

    void Show(float duration);
    void Hide();

    std::string TypeName() const override { return "InteractionBlocker"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCinematicShow(const Managers::CinematicEvents::CinematicShow& evt);
    void OnCinematicHide(const Managers::CinematicEvents::CinematicHide& evt);
    void SetBlocked(bool blocked);
    bool _subscribed = false;
};

} // namespace Game::Presentation::Tutorial
