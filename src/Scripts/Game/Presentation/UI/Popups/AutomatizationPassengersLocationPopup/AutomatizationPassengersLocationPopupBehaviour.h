#pragma once
// "automatization_passenger_location", the passenger automation depot's screen: built like the
// cargo automation screen (location selection, a line's detail, the train choice for a slot, and
// a new setup written only on confirmation), with passenger trains and capacity in place of
// locomotives and power. Its lines share one income cycle and one uncollected income, which the
// selection shows with a claim-all button; a running line can be inactive for lack of passengers.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Transform.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibContainer.h"
#include "Scripts/Definitions/AutomationLineDefinitions.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Presentation/Events/AutomationEvents.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/Automatization/AutomationLocationFlow.h"

namespace Game::Presentation::UI::Popups {

class AutomatizationPassengersLocationDetailBehaviour;

// The passenger automation depot's lines: passenger trains and their capacity; the depot's
// settings give every line its income material and cycle.
using PassengerAutomationKind =
    AutomationKind<Game::Model::Identifiers::PassengerAutomationLineId,
                   Game::Model::Identifiers::PassengerAutomationLineSlotId,
                   Game::Model::Identifiers::PassengerTrainReferenceId, ::Definitions::PassengerAutomationLineDefinition,
                   ::Definitions::PassengerAutomationLineSlotDefinition,
                   ::Definitions::PassengerAutomationLineMilestoneDefinition,
                   ::Game::Presentation::Popups::AutomatizationPassengersLocationPopupParameters,
                   IAutomatizationPassengersLocationPopup, AutomatizationPassengersLocationDetailBehaviour,
                   AutomationEvents::PassengerAutomationSetupConfirmedEvent>;

class AutomatizationPassengersLocationDetailBehaviour final
    : public Engine::Cloneable<AutomatizationPassengersLocationDetailBehaviour,
                               AutomationLocationDetailFlow<PassengerAutomationKind>> {
public:
    Engine::Ref<Engine::Transform> _warningHolder;
    // Text 0: passengers used per hour; text 1: " 1h".
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibContainer> _passengerRegenContainer;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibContainer> _nextPassengerRegenContainer;

    void Init(const Game::Model::Identifiers::PassengerAutomationLineId& lineId,
              IAutomatizationPassengersLocationPopup* popup, bool showBackButton);
    void RefreshIncomeTime() override;
    void OnBuySlot(const Game::Model::Identifiers::PassengerAutomationLineSlotId& slotId) override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        AutomationLocationDetailFlow::RemapReferences(map);
        map(_warningHolder);
        map(_passengerRegenContainer);
        map(_nextPassengerRegenContainer);
    }
    std::string TypeName() const override { return "AutomatizationPassengersLocationDetailBehaviour"; }

protected:
    void OnTooFewTrains(const Game::Model::Identifiers::PassengerAutomationLineId& lineId) override;
    void OnRunningLineConfirmed() override;
};

class AutomatizationPassengersLocationPopupBehaviour final
    : public Engine::Cloneable<AutomatizationPassengersLocationPopupBehaviour,
                               AutomationLocationPopupFlow<PassengerAutomationKind>> {
public:
    // Always a fresh new setup, whatever the card asks.
    void PassengerAutomationLineSelect(const LineId& lineId, bool resetSlotChanges) override;
    TrainId GetPassengerTrainOnSlot(const SlotId& slotId) const override;
    const std::vector<TrainId>& GetAvailablePassengerTrains() const override;
    void SortAvailablePassengerTrains() override;
    std::int32_t GetTrainsCapacityInNewSetup() const override;
    std::int32_t GetPassengerAmountFromNewSetup() const override;
    std::int32_t GetIncomeAmountFromNewSetup() const override;

    std::string TypeName() const override { return "AutomatizationPassengersLocationPopupBehaviour"; }
};

} // namespace Game::Presentation::UI::Popups
