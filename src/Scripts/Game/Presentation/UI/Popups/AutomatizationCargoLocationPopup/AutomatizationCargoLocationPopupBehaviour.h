#pragma once
// "automatization_cargo_location", the supply depot's screen: the location selection (one card per
// income material), the detail of one line (milestones, income, six slot cards) and the train
// choice for one slot, replacing each other inside the popup. Slot changes go into a new setup
// that only a confirmation writes to the model ("CargoAutomationLine:SyncLocomotiveToSlots");
// leaving or closing with a changed new setup asks first.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Scripts/Definitions/AutomationLineDefinitions.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/Automatization/AutomationSlotSetup.h"
#include "Scripts/Game/Presentation/UI/Popups/Automatization/AutomatizationLocationPopups.h"
#include "Scripts/Game/Presentation/UI/Popups/Automatization/AutomatizationLocationSelectionBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Automatization/AutomatizationTrainSelectionBehaviour.h"

namespace Game::Presentation::UI::Popups {

class AutomatizationCargoLocationDetailBehaviour final
    : public Engine::Cloneable<AutomatizationCargoLocationDetailBehaviour, BaseAutomatizationLocationDetailBehaviour> {
public:

    void Init(const Game::Model::Identifiers::CargoAutomationLineId& lineId, IAutomatizationCargoLocationPopup* popup,
              bool showBackButton);
    void CleanUp() override;
    void RefreshCargoSlots();
    void RefreshCargoIncomeTime();
    void OnBuySlot(const Game::Model::Identifiers::CargoAutomationLineSlotId& slotId);
    void ClickConfirm(bool isEnabled);
    void OnBackClicked(bool isEnabled);

    // The card shown at slot order 1 to 6 (null for an empty position), of one kind or the other.
    AutomatizationRequirementsCardBehaviour* RequirementsCardAt(std::size_t index) const;
    AutomatizationLocomotiveCardBehaviour* LocomotiveCardAt(std::size_t index) const;

    std::string TypeName() const override { return "AutomatizationCargoLocationDetailBehaviour"; }

private:
    std::shared_ptr<const ::Definitions::CargoAutomationLineDefinition> _cargoAutomationLineDefinition;
    IAutomatizationCargoLocationPopup* _cargoLocationPopup = nullptr;
    std::vector<Engine::Ref<AutomatizationRequirementsCardBehaviour>> _requirementCards;
    std::vector<Engine::Ref<AutomatizationLocomotiveCardBehaviour>> _locomotiveCards;
    bool _scheduled = false;
};

class AutomatizationCargoLocationPopupBehaviour final
    : public Engine::Cloneable<AutomatizationCargoLocationPopupBehaviour,
                               UI::Popup::CVPopup<::Game::Presentation::Popups::AutomatizationCargoLocationPopupParameters>>,
      public IAutomatizationCargoLocationPopup {
    using Base = UI::Popup::CVPopup<::Game::Presentation::Popups::AutomatizationCargoLocationPopupParameters>;

public:
    using LineId = Game::Model::Identifiers::CargoAutomationLineId;
    using SlotId = Game::Model::Identifiers::CargoAutomationLineSlotId;
    using LocomotiveId = Game::Model::Identifiers::LocomotiveReferenceId;
    using SlotSetup = AutomationSlotSetup<SlotId, LocomotiveId>;
    using SlotMap = SlotSetup::SlotMap;

    AutomatizationCargoLocationPopupBehaviour() = default;
    AutomatizationCargoLocationPopupBehaviour(const AutomatizationCargoLocationPopupBehaviour& other)
        : Cloneable(other), IAutomatizationCargoLocationPopup(other), _locationSelection(other._locationSelection),
          _locationDetail(other._locationDetail), _trainSelection(other._trainSelection),
          _closeButton(other._closeButton), _animations(other._animations) {}

    Engine::Ref<AutomatizationLocationSelectionBehaviour> _locationSelection;
    Engine::Ref<AutomatizationCargoLocationDetailBehaviour> _locationDetail;
    Engine::Ref<AutomatizationTrainSelectionBehaviour> _trainSelection;
    Engine::Ref<Engine::Button> _closeButton;
    Quarrowe::Common::UxLibrary::UXLibAnimations _animations;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::AutomatizationCargoLocationPopupParameters::PopupId);
    }

    void CargoAutomationLineSelect(const LineId& lineId, bool resetSlotChanges) override;
    void SelectSlot(const SlotId& slotId) override;
    void SelectTrainIntoSlot(const SlotId& slotId, const LocomotiveId& locomotiveId) override;
    LocomotiveId GetCargoTrainOnSlot(const SlotId& slotId) const override;
    void BackToLocationSelection(bool isApplySlotChanges) override;
    void BackToLocationDetails() override;
    const std::vector<LocomotiveId>& GetAvailableLocomotives() const override { return _newSetup.Available(); }
    void SortAvailableLocomotives() override;
    std::int32_t GetLocomotivePowerInNewSetup() const override;
    void ShowConfirmationSlotsPopup(std::function<void()> confirmCallback) override;
    std::int32_t GetMinPowerFromNewSetup() const override;
    std::int32_t GetCargoIncomeAmountFromNewSetup() const override;
    bool HasSlotsSomeUnsavedChanges() const override;
    bool IsAvailableAnyTrainToInsert(const SlotId& slotId) const override;
    void OnCloseClicked();

    const LineId& CurrentLine() const noexcept { return _cargoAutomationLineId; }
    const SlotMap& NewSetup() const noexcept { return _newSetup.Slots(); }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_locationSelection);
        map(_locationDetail);
        map(_trainSelection);
        map(_closeButton);
        _animations.RemapReferences(map);
    }
    std::string TypeName() const override { return "AutomatizationCargoLocationPopupBehaviour"; }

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
    // The milestone a power reaches on the open line; null when none.
    std::shared_ptr<const ::Definitions::CargoAutomationLineMilestoneDefinition> MilestoneFromNewSetup() const;

    LineId _cargoAutomationLineId;
    SlotId _cargoAutomationLineSlotId;
    SlotSetup _newSetup;
};

} // namespace Game::Presentation::UI::Popups
