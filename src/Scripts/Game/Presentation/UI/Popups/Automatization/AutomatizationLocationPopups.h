/*
 * Declares two abstract interfaces, one for cargo and one for passenger trains, through which
 * cards question and change a line's slot setup without knowing the popup's class. Control runs
 * from choosing a line to choosing a slot and then a train for it, while the getters answer for
 * the setup being edited. The two have no common base and use different id types, so a card that
 * serves both kinds keeps one pointer per kind, as the slot card does.
 */
#pragma once
// What the shared automation parts (train selection, locomotive and slot cards, location cards)
// call back into the popup hosting them: the cargo and the passenger automation location popups.
// Each popup keeps a new setup of the open line's slots, edited here and written to the model only
// on confirmation. An empty reference stands for "no train".
#include <cstdint>
#include <functional>
#include <vector>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation::UI::Popups {

// Reaches the slot card as a plain pointer that the card stores without owning it, so the popup
// has to outlive any click on that card.
class IAutomatizationCargoLocationPopup {
public:
    virtual ~IAutomatizationCargoLocationPopup() = default;
    virtual void CargoAutomationLineSelect(const Game::Model::Identifiers::CargoAutomationLineId& lineId,
                                           bool resetSlotChanges) = 0;
    virtual void SelectSlot(const Game::Model::Identifiers::CargoAutomationLineSlotId& slotId) = 0;
    virtual void SelectTrainIntoSlot(const Game::Model::Identifiers::CargoAutomationLineSlotId& slotId,
                                     const Game::Model::Identifiers::LocomotiveReferenceId& locomotiveId) = 0;
    virtual Game::Model::Identifiers::LocomotiveReferenceId GetCargoTrainOnSlot(
        const Game::Model::Identifiers::CargoAutomationLineSlotId& slotId) const = 0;
    virtual void BackToLocationSelection(bool isApplySlotChanges) = 0;
    virtual void BackToLocationDetails() = 0;
    // Gives a reference, not a copy, so an implementer has to return a lasting object such as a
    // member; a temporary would dangle.
    virtual const std::vector<Game::Model::Identifiers::LocomotiveReferenceId>& GetAvailableLocomotives() const = 0;
    virtual void SortAvailableLocomotives() = 0;
    virtual std::int32_t GetLocomotivePowerInNewSetup() const = 0;
    virtual void ShowConfirmationSlotsPopup(std::function<void()> confirmCallback) = 0;
    virtual std::int32_t GetMinPowerFromNewSetup() const = 0;
    virtual std::int32_t GetCargoIncomeAmountFromNewSetup() const = 0;
    virtual bool HasSlotsSomeUnsavedChanges() const = 0;
    virtual bool IsAvailableAnyTrainToInsert(const Game::Model::Identifiers::CargoAutomationLineSlotId& slotId) const = 0;
};

// Mirrors the cargo interface with passenger ids. A change to the shared flow usually has to be
// made in both, because nothing ties them together.
class IAutomatizationPassengersLocationPopup {
public:
    virtual ~IAutomatizationPassengersLocationPopup() = default;
    virtual void PassengerAutomationLineSelect(const Game::Model::Identifiers::PassengerAutomationLineId& lineId,
                                               bool resetSlotChanges) = 0;
    virtual void SelectSlot(const Game::Model::Identifiers::PassengerAutomationLineSlotId& slotId) = 0;
    virtual void SelectTrainIntoSlot(const Game::Model::Identifiers::PassengerAutomationLineSlotId& slotId,
                                     const Game::Model::Identifiers::PassengerTrainReferenceId& trainReferenceId) = 0;
    virtual Game::Model::Identifiers::PassengerTrainReferenceId GetPassengerTrainOnSlot(
        const Game::Model::Identifiers::PassengerAutomationLineSlotId& slotId) const = 0;
    virtual void BackToLocationSelection(bool isApplySlotChanges) = 0;
    virtual void BackToLocationDetails() = 0;
    virtual const std::vector<Game::Model::Identifiers::PassengerTrainReferenceId>& GetAvailablePassengerTrains()
        const = 0;
    virtual void SortAvailablePassengerTrains() = 0;
    virtual std::int32_t GetTrainsCapacityInNewSetup() const = 0;
    virtual void ShowConfirmationSlotsPopup(std::function<void()> confirmCallback) = 0;
    virtual std::int32_t GetPassengerAmountFromNewSetup() const = 0;
    virtual std::int32_t GetIncomeAmountFromNewSetup() const = 0;
    virtual bool HasSlotsSomeUnsavedChanges() const = 0;
    // The slot card asks this during its Init to enable the select button, so a later change in
    // the free trains needs another Init to show.
    virtual bool IsAvailableAnyTrainToInsert(
        const Game::Model::Identifiers::PassengerAutomationLineSlotId& slotId) const = 0;
};

} // namespace Game::Presentation::UI::Popups
