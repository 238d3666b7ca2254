#pragma once
// "automatization_passenger_location", the passenger automation depot's screen: built like the
// cargo automation screen (location selection, a line's detail, the train choice for a slot, and
// a new setup written only on confirmation), with passenger trains and capacity in place of
// locomotives and power. Its lines share one income cycle and one uncollected income, which the
// selection shows with a claim-all button; a running line can be inactive for lack of passengers.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibContainer.h"
#include "Scripts/Definitions/AutomationLineDefinitions.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/Automatization/AutomationSlotSetup.h"
#include "Scripts/Game/Presentation/UI/Popups/Automatization/AutomatizationLocationPopups.h"
#include "Scripts/Game/Presentation/UI/Popups/Automatization/AutomatizationLocationSelectionBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Automatization/AutomatizationTrainSelectionBehaviour.h"

namespace Game::Presentation::UI::Popups {

class AutomatizationPassengersLocationDetailBehaviour final
    : public Engine::Cloneable<AutomatizationPassengersLocationDetailBehaviour, BaseAutomatizationLocationDetailBehaviour> {
public:
    Engine::Ref<Engine::Transform> _warningHolder;
    // Text 0: passengers used per hour; text 1: " 1h".
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibContainer> _passengerRegenContainer;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibContainer> _nextPassengerRegenContainer;

    void Init(const Game::Model::Identifiers::PassengerAutomationLineId& lineId,
              IAutomatizationPassengersLocationPopup* popup, bool showBackButton);
    void CleanUp() override;
    void RefreshSlots();
    void RefreshPassengerIncomeTime();
    void OnBuySlot(const Game::Model::Identifiers::PassengerAutomationLineSlotId& slotId);
    void ClickConfirm(bool isEnabled);
    void OnBackClicked(bool isEnabled);

    AutomatizationRequirementsCardBehaviour* RequirementsCardAt(std::size_t index) const;
    AutomatizationLocomotiveCardBehaviour* LocomotiveCardAt(std::size_t index) const;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        BaseAutomatizationLocationDetailBehaviour::RemapReferences(map);
        map(_warningHolder);
        map(_passengerRegenContainer);
        map(_nextPassengerRegenContainer);
    }
    std::string TypeName() const override { return "AutomatizationPassengersLocationDetailBehaviour"; }

private:
    std::shared_ptr<const ::Definitions::PassengerAutomationLineDefinition> _passengerAutomationLineDefinition;
    IAutomatizationPassengersLocationPopup* _passengersLocationPopup = nullptr;
    std::vector<Engine::Ref<AutomatizationRequirementsCardBehaviour>> _requirementCards;
    std::vector<Engine::Ref<AutomatizationLocomotiveCardBehaviour>> _locomotiveCards;
    bool _scheduled = false;
};

class AutomatizationPassengersLocationPopupBehaviour final
    : public Engine::Cloneable<
          AutomatizationPassengersLocationPopupBehaviour,
          UI::Popup::CVPopup<::Game::Presentation::Popups::AutomatizationPassengersLocationPopupParameters>>,
      public IAutomatizationPassengersLocationPopup {
    using Base = UI::Popup::CVPopup<::Game::Presentation::Popups::AutomatizationPassengersLocationPopupParameters>;

public:
    using LineId = Game::Model::Identifiers::PassengerAutomationLineId;
    using SlotId = Game::Model::Identifiers::PassengerAutomationLineSlotId;
    using TrainId = Game::Model::Identifiers::PassengerTrainReferenceId;
    using SlotSetup = AutomationSlotSetup<SlotId, TrainId>;

    AutomatizationPassengersLocationPopupBehaviour() = default;
    AutomatizationPassengersLocationPopupBehaviour(const AutomatizationPassengersLocationPopupBehaviour& other)
        : Cloneable(other), IAutomatizationPassengersLocationPopup(other), _locationSelection(other._locationSelection),
          _locationDetail(other._locationDetail), _trainSelection(other._trainSelection),
          _closeButton(other._closeButton), _animations(other._animations) {}

    Engine::Ref<AutomatizationLocationSelectionBehaviour> _locationSelection;
    Engine::Ref<AutomatizationPassengersLocationDetailBehaviour> _locationDetail;
    Engine::Ref<AutomatizationTrainSelectionBehaviour> _trainSelection;
    Engine::Ref<Engine::Button> _closeButton;
    Quarrowe::Common::UxLibrary::UXLibAnimations _animations;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::AutomatizationPassengersLocationPopupParameters::PopupId);
    }

    void PassengerAutomationLineSelect(const LineId& lineId, bool resetSlotChanges) override;
    void SelectSlot(const SlotId& slotId) override;
    void SelectTrainIntoSlot(const SlotId& slotId, const TrainId& trainReferenceId) override;
    TrainId GetPassengerTrainOnSlot(const SlotId& slotId) const override;
    void BackToLocationSelection(bool isApplySlotChanges) override;
    void BackToLocationDetails() override;
    const std::vector<TrainId>& GetAvailablePassengerTrains() const override { return _newSetup.Available(); }
    void SortAvailablePassengerTrains() override;
    std::int32_t GetTrainsCapacityInNewSetup() const override;
    void ShowConfirmationSlotsPopup(std::function<void()> confirmCallback) override;
    std::int32_t GetPassengerAmountFromNewSetup() const override;
    std::int32_t GetIncomeAmountFromNewSetup() const override;
    bool HasSlotsSomeUnsavedChanges() const override;
    bool IsAvailableAnyTrainToInsert(const SlotId& slotId) const override;
    void OnCloseClicked();

    const LineId& CurrentLine() const noexcept { return _passengerAutomationLineId; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_locationSelection);
        map(_locationDetail);
        map(_trainSelection);
        map(_closeButton);
        _animations.RemapReferences(map);
    }
    std::string TypeName() const override { return "AutomatizationPassengersLocationPopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    void SetInitialData();
    void InitLocationSelection();
    void InitLocationDetail(const LineId& lineId, bool resetSlotChanges, bool showBackButton);
    void InitTrainSelection(const SlotId& slotId);
    void SetHudSubState(HUDState state);
    void ShowViews(bool selection, bool detail, bool trainSelection);
    std::shared_ptr<const ::Definitions::PassengerAutomationLineMilestoneDefinition> MilestoneFromNewSetup() const;

    LineId _passengerAutomationLineId;
    SlotId _passengerAutomationLineSlotId;
    SlotSetup _newSetup;
};

} // namespace Game::Presentation::UI::Popups
