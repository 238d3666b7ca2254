#pragma once
// The overlay that shows a new era year once its milestone is claimed: arrival after a show delay,
// then departure, both timed by its animation graph. While it runs the era pass popup cannot be
// closed and its close button is not interactable.
#include <string>

#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"

namespace Game::Presentation::UI::Popups {

class EraPassYearAnimBehaviour final
    : public Engine::Cloneable<EraPassYearAnimBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* CompleteArrivalEvent = "OnCompleteArrival";
    static constexpr const char* CompleteDepartureEvent = "OnCompleteDeparture";
    static constexpr const char* PlayArrivalEvent = "OnPlayArrival";
    static constexpr const char* PlayDepartureEvent = "OnPlayDeparture";
    static constexpr const char* InitializeEvent = "OnInitialize";
    static constexpr const char* ShowDelayAttribute = "showDelay";

    EraPassYearAnimBehaviour() = default;
    EraPassYearAnimBehaviour(const EraPassYearAnimBehaviour& other)
        : Cloneable(other), _eraBadge(other._eraBadge), _animations(other._animations),
          _closeButton(other._closeButton) {}

    Engine::Ref<SharedWidgets::EraBadgeBehaviour> _eraBadge;
    Quarrowe::Common::UxLibrary::UXLibAnimations _animations;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _closeButton;

    bool IsExecute() const noexcept { return _isExecute; }
    void Initialize();
    void ShowAndPlay(const Game::Model::Identifiers::EraYearId& eraYearId, float showDelay);
    void StopAndHide();
    void CleanUp();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "EraPassYearAnimBehaviour"; }

private:
    void OnCompleteArrival(const Engine::UIGraph::GraphDataPtr& data);
    void OnCompleteDeparture(const Engine::UIGraph::GraphDataPtr& data);
    void SetCloseButtonInteractable(bool interactable);

    bool _isExecute = false;
};

} // namespace Game::Presentation::UI::Popups
