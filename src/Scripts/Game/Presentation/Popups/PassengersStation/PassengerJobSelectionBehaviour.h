#pragma once
// The passenger station's job step: the player's passenger jobs as cards, in a story group and one
// group per event run with passenger jobs, in the order of the player's job list, under the entry
// of the passenger automation with its countdown and two buttons (the automation screen and the
// city statistics). Init runs each time the popup shows the step, with no Deinit in between: each
// button keeps one action, the status refresh one schedule and each event one registration.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/ScrollRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Scripts/Game/Model/Job/JobModelEvents.h"
#include "Scripts/Game/Model/Location/LocationModelEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameNotificationBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/PanelJobCards.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/ListCategoryBehaviour.h"

namespace Definitions {
class EventRunDefinition;
}

namespace Game::Presentation::Popups {

class IPassengersStationPopup;

class PassengerJobSelectionBehaviour final
    : public Engine::Cloneable<PassengerJobSelectionBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    using ListCategory = Game::Presentation::SharedWidgets::ListCategoryBehaviour;

    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _jobCardParent;
    Engine::Ref<Game::Presentation::SharedWidgets::PassengersJobCardBehaviour> _passengersJobCardTemplate;
    Engine::Ref<ListCategory> _storyHolder;
    Engine::Ref<ListCategory> _automationHolder;
    std::vector<Engine::Ref<ListCategory>> _eventJobHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _automatizationCardHolder;
    // The automation entry's badge: it follows the badge manager by itself.
    Engine::Ref<Game::Presentation::SharedWidgets::GameNotificationBehaviour> _automatizationNotificationBehaviour;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _regularTransportButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _statsButton;

    PassengerJobSelectionBehaviour() = default;
    // A copy takes the template's fields, not the state.
    PassengerJobSelectionBehaviour(const PassengerJobSelectionBehaviour& other);
    PassengerJobSelectionBehaviour& operator=(const PassengerJobSelectionBehaviour&) = delete;

    void Init(IPassengersStationPopup* passengersStationPopup);
    void Deinit();
    // The separators of the active groups: the automation, each event group in order, the story.
    std::vector<Engine::Ref<Engine::Transform>> GetSeparatorTransforms() const;

    void RefreshJobCards();
    void RegularTransportButtonClick(bool isEnabled);
    void StatsButtonClick(bool isEnabled);
    void RefreshAutomationStatus();

    // The cards now shown, group by group.
    std::vector<Game::Presentation::SharedWidgets::PassengersJobCardBehaviour*> Cards() const;

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "PassengerJobSelectionBehaviour"; }

protected:
    void Update() override;

private:
    void RemoveCards();
    Engine::UIRect* SetEventCategory(const ::Definitions::EventRunDefinition& eventRun);
    void OnJobsChanged(const Game::Model::Job::JobModelEvents::JobsChangedEvent& evt);
    void OnLocationChanged(const Game::Model::Location::LocationModelEvents::LocationChangedEvent& evt);

    IPassengersStationPopup* _passengersStationPopup = nullptr;
    std::map<std::string, std::int32_t> _eventHolderCounters;
};

} // namespace Game::Presentation::Popups
