#pragma once
// The badge on the dispatch screen's train step that marks a job only an event locomotive may
// serve: the event's picture. Its button shows the hint ("GUI254", "GUI255" and the event's
// picture) for 3 seconds.
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Game/Model/Event/Definitions/EventDefinition.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/GameTooltips.h"

namespace Game::Presentation::Popups {

class TrainRequirementBadgeBehaviour final
    : public Engine::Cloneable<TrainRequirementBadgeBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    static constexpr double TooltipSeconds = 3.0;

    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _mainButton;
    Engine::Ref<Engine::UIRect> _uiRect;

    TrainRequirementBadgeBehaviour() = default;
    TrainRequirementBadgeBehaviour(const TrainRequirementBadgeBehaviour& other)
        : Engine::Cloneable<TrainRequirementBadgeBehaviour,
                            Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>>(other),
          _mainButton(other._mainButton), _uiRect(other._uiRect) {}
    TrainRequirementBadgeBehaviour& operator=(const TrainRequirementBadgeBehaviour&) = delete;

    void Init(const Game::Model::Identifiers::EventRunId& eventRunId);
    // The button's click action; the flag is not looked at.
    void OnSnowTooltip(bool isEnabled);

    // The hint shown last; null before the first and once it is gone.
    Game::Presentation::SharedWidgets::InfoTooltipType01Behaviour* Tooltip() const { return _tooltip.Get(); }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_mainButton);
        map(_uiRect);
    }
    std::string TypeName() const override { return "TrainRequirementBadgeBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void HideTooltip();

    std::shared_ptr<const ::Definitions::EventRunDefinition> _eventRunDefinition;
    std::shared_ptr<const ::Definitions::EventDefinition> _eventDefinition;
    Engine::Ref<Game::Presentation::SharedWidgets::InfoTooltipType01Behaviour> _tooltip;
};

} // namespace Game::Presentation::Popups
