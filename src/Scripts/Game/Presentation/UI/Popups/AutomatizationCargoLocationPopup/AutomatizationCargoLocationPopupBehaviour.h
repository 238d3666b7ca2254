#pragma once
// "automatization_cargo_location", the supply depot's screen: the location selection (one card per
// income material), the detail of one line (milestones, income, six slot cards) and the train
// choice for one slot, replacing each other inside the popup. Slot changes go into a new setup
// that only a confirmation writes to the model ("CargoAutomationLine:SyncLocomotiveToSlots");
// leaving or closing with a changed new setup asks first.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Definitions/AutomationLineDefinitions.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Presentation/Events/AutomationEvents.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/Automatization/AutomationLocationFlow.h"

namespace Game::Presentation::UI::Popups {

class AutomatizationCargoLocationDetailBehaviour;

// The supply depot's cargo lines: locomotives and their power.
using CargoAutomationKind =
    AutomationKind<Game::Model::Identifiers::CargoAutomationLineId, Game::Model::Identifiers::CargoAutomationLineSlotId,
                   Game::Model::Identifiers::LocomotiveReferenceId, ::Definitions::CargoAutomationLineDefinition,
                   ::Definitions::CargoAutomationLineSlotDefinition, ::Definitions::CargoAutomationLineMilestoneDefinition,
                   ::Game::Presentation::Popups::AutomatizationCargoLocationPopupParameters,
                   IAutomatizationCargoLocationPopup, AutomatizationCargoLocationDetailBehaviour,
                   AutomationEvents::CargoAutomationSetupConfirmedEvent>;

class AutomatizationCargoLocationDetailBehaviour final
    : public Engine::Cloneable<AutomatizationCargoLocationDetailBehaviour, AutomationLocationDetailFlow<CargoAutomationKind>> {
public:
    void Init(const Game::Model::Identifiers::CargoAutomationLineId& lineId, IAutomatizationCargoLocationPopup* popup,
              bool showBackButton);
    void RefreshIncomeTime() override;
    void OnBuySlot(const Game::Model::Identifiers::CargoAutomationLineSlotId& slotId) override;

    std::string TypeName() const override { return "AutomatizationCargoLocationDetailBehaviour"; }
};

class AutomatizationCargoLocationPopupBehaviour final
    : public Engine::Cloneable<AutomatizationCargoLocationPopupBehaviour, AutomationLocationPopupFlow<CargoAutomationKind>> {
public:
    using LocomotiveId = CargoAutomationKind::TrainId;

    void CargoAutomationLineSelect(const LineId& lineId, bool resetSlotChanges) override;
    LocomotiveId GetCargoTrainOnSlot(const SlotId& slotId) const override;
    const std::vector<LocomotiveId>& GetAvailableLocomotives() const override;
    void SortAvailableLocomotives() override;
    std::int32_t GetLocomotivePowerInNewSetup() const override;
    std::int32_t GetMinPowerFromNewSetup() const override;
    std::int32_t GetCargoIncomeAmountFromNewSetup() const override;

    std::string TypeName() const override { return "AutomatizationCargoLocationPopupBehaviour"; }
};

} // namespace Game::Presentation::UI::Popups
