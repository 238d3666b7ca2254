#pragma once
// The letterbox stripes of a running cinematic. Shown and hidden are its two states: a show while
// shown and a hide while hidden are ignored, so unbalanced events never repeat the HUD change.
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UIGraph/GraphController.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/Managers/CinematicEvents.h"
#include "Scripts/Game/Presentation/Managers/IHudSubState.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation {

class CinematicsStripesBehaviour
    : public Engine::Cloneable<CinematicsStripesBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* ShowStripesAnimation = "ShowStripes";
    static constexpr const char* HideStripesAnimation = "HideStripes";

    CinematicsStripesBehaviour() = default;
    CinematicsStripesBehaviour(const CinematicsStripesBehaviour&) = default;

    void SetGraphController(const Engine::Ref<Engine::UIGraph::GraphController>& controller) {
        _graphController = controller;
    }
    // The HUD whose sub-state a cinematic outside a test environment changes; without one, the
    // context's HUD manager.
    void SetHud(std::shared_ptr<IHudSubState> hud) { _hud = std::move(hud); }

    bool IsStripesShown() const noexcept { return _isStripesShown; }

    void OnCinematicShow(const Managers::CinematicEvents::CinematicShow& evt);
    void OnCinematicHide(const Managers::CinematicEvents::CinematicHide& evt);

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_graphController); }
    std::string TypeName() const override { return "CinematicsStripesBehaviour"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Send(const char* eventName);
    IHudSubState& Hud() const;

    Engine::Ref<Engine::UIGraph::GraphController> _graphController;
    std::shared_ptr<IHudSubState> _hud;
    bool _isStripesShown = false;
};

} // namespace Game::Presentation
