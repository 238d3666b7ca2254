/*
 * Declares three scene behaviours that are cloned from templates, plus the slot filter that
 * decides which trains the selection offers. The selection clones its card template per accepted
 * train and passes the clone its slot, train and host popup; from then on the card talks to the
 * popup directly, not to the selection. In each class the Ref fields are template data, taken over
 * by the copy constructor and listed again in RemapReferences. Slots, trains, popup pointers and
 * subscription flags are not copied, so a clone does nothing useful until its Init has run.
 */
#pragma once
// The train step of the automation location popups: the host's free trains that meet one slot's
// conditions, as locomotive cards; the card of a locomotive or passenger train ("Select" in the
// step, "Delete" on a filled slot of the host); and the card of a train in repair. Each works in
// the passenger or the cargo mode its Init overload fixes.
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModelEvents.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModelEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popups/Automatization/AutomatizationLocationPopups.h"

namespace Game::Presentation::UI::Popups {

// A train as the automation cards show it: preview, main stat, name, upgrade mark.
struct AutomationTrainLook;

// The trains of the list the slot's conditions accept, in list order (none without the train
// model, the definitions or the slot's row).
std::vector<Game::Model::Identifiers::PassengerTrainReferenceId> TrainsSlotAccepts(
    PresentationContext* context, const Game::Model::Identifiers::PassengerAutomationLineSlotId& slotId,
    const std::vector<Game::Model::Identifiers::PassengerTrainReferenceId>& trains);
// The cargo form checks locomotives; the type of the slot id selects the overload.
std::vector<Game::Model::Identifiers::LocomotiveReferenceId> TrainsSlotAccepts(
    PresentationContext* context, const Game::Model::Identifiers::CargoAutomationLineSlotId& slotId,
    const std::vector<Game::Model::Identifiers::LocomotiveReferenceId>& trains);

// One class serves both train kinds and both uses, on offer and in a slot. The Init overload
// settles the kind, and its bool settles the use.
class AutomatizationLocomotiveCardBehaviour final
    : public Engine::Cloneable<AutomatizationLocomotiveCardBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    AutomatizationLocomotiveCardBehaviour() = default;
    // A copy takes the template's references and state names only.
    AutomatizationLocomotiveCardBehaviour(const AutomatizationLocomotiveCardBehaviour& other)
        : Cloneable(other), _mainStat(other._mainStat), _price(other._price), _trainName(other._trainName),
          _cardCoreInfoImagesLayout(other._cardCoreInfoImagesLayout), _automationImage(other._automationImage),
          _upgradeAvailableImage(other._upgradeAvailableImage), _locomotiveImage(other._locomotiveImage),
          _button(other._button), _stateManager(other._stateManager), _selectState(other._selectState),
          _deleteState(other._deleteState) {}

    // Its Image takes the stat icon and its Text the value: capacity for a passenger train,
    // boosted power for a locomotive.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _mainStat;
    // Hidden whenever the card is drawn, as is _automationImage.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _price;
    Engine::Ref<Engine::TextComponent> _trainName;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _cardCoreInfoImagesLayout;
    Engine::Ref<Engine::Image> _automationImage;
    // Visible only if the model says the train can be upgraded at the moment the card is drawn.
    Engine::Ref<Engine::Image> _upgradeAvailableImage;
    Engine::Ref<Engine::Image> _locomotiveImage;
    // Gets its listener when the card is drawn and loses it in OnDestroy.
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    // Both names are passed to _stateManager and have to match states defined there. As plain
    // strings they are copied with the template but need no remapping.
    std::string _selectState = "Select";
    std::string _deleteState = "Delete";

    // May be used for either card state: true offers the train for the slot, false shows it as the
    // slot's present train. The popup is borrowed.
    void Init(const Game::Model::Identifiers::PassengerAutomationLineSlotId& passengerAutomationLineSlotId,
              const Game::Model::Identifiers::PassengerTrainReferenceId& passengerTrainReferenceId,
              bool isInTrainSelection, IAutomatizationPassengersLocationPopup* passengersLocationPopup);
    void Init(const Game::Model::Identifiers::CargoAutomationLineSlotId& cargoAutomationLineSlotId,
              const Game::Model::Identifiers::LocomotiveReferenceId& locomotiveReferenceId, bool isInTrainSelection,
              IAutomatizationCargoLocationPopup* cargoLocationPopup);
    void OnClicked();

    // Meaningful after the cargo Init only; before that, or on a passenger card, it is
    // default-constructed.
    const Game::Model::Identifiers::LocomotiveReferenceId& LocomotiveReference() const noexcept {
        return _cargoLocomotiveReferenceId;
    }
    // The passenger counterpart, filled by the passenger Init only.
    const Game::Model::Identifiers::PassengerTrainReferenceId& PassengerTrainReference() const noexcept {
        return _passengerTrainReferenceId;
    }

    // Must list the same Ref fields as the copy constructor. One missing there would be empty in a
    // clone; one missing here would not be passed to the map and would keep the reference copied
    // from the template.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_mainStat);
        map(_price);
        map(_trainName);
        map(_cardCoreInfoImagesLayout);
        map(_automationImage);
        map(_upgradeAvailableImage);
        map(_locomotiveImage);
        map(_button);
        map(_stateManager);
    }
    std::string TypeName() const override { return "AutomatizationLocomotiveCardBehaviour"; }

protected:
    void OnDestroy() override;

private:
    // Draws from the look alone, so a new train kind needs a LookOf and an Init, not another way
    // of drawing.
    void Show(const AutomationTrainLook& look, bool isInTrainSelection);

    // The card keeps two parallel sets of slot, train, popup and flag, one per mode. An Init fills
    // its own set and leaves the other untouched.
    Game::Model::Identifiers::PassengerAutomationLineSlotId _passengerAutomationLineSlotId;
    Game::Model::Identifiers::PassengerTrainReferenceId _passengerTrainReferenceId;
    // Not owned. Null means the passenger mode was not set up.
    IAutomatizationPassengersLocationPopup* _passengersLocationPopup = nullptr;
    bool _isInPassTrainSelection = false;
    Game::Model::Identifiers::CargoAutomationLineSlotId _cargoAutomationLineSlotId;
    Game::Model::Identifiers::LocomotiveReferenceId _cargoLocomotiveReferenceId;
    // Tested before the passenger popup on a click, so it wins if both are set.
    IAutomatizationCargoLocationPopup* _cargoLocationPopup = nullptr;
    bool _isInCargoTrainSelection = false;
};

// Shows a train with the time left until its durability is full and a button that opens the
// durability popup. The time is refreshed by a scheduled update, so this card needs OnDestroy to
// end it.
class AutomatizationLocomotiveMaintenanceCardBehaviour final
    : public Engine::Cloneable<AutomatizationLocomotiveMaintenanceCardBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    AutomatizationLocomotiveMaintenanceCardBehaviour() = default;
    // Leaves out both train references, so a clone starts without a train and without a scheduled
    // update.
    AutomatizationLocomotiveMaintenanceCardBehaviour(const AutomatizationLocomotiveMaintenanceCardBehaviour& other)
        : Cloneable(other), _trainName(other._trainName), _durability(other._durability),
          _timeLeftText(other._timeLeftText), _trainImage(other._trainImage), _fixButton(other._fixButton) {}

    Engine::Ref<Engine::TextComponent> _trainName;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _durability;
    // Written by the scheduled updaters, not by Show, so it keeps the template's text until the
    // first update.
    Engine::Ref<Engine::TextComponent> _timeLeftText;
    Engine::Ref<Engine::Image> _trainImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _fixButton;

    // Draws the card and schedules the updater for this train kind, provided there is a scheduler.
    void Init(const Game::Model::Identifiers::PassengerTrainReferenceId& passengerTrainReferenceId);
    void Init(const Game::Model::Identifiers::LocomotiveReferenceId& locomotiveReferenceId);
    // Run by the scheduler after the matching Init. They only read the model and write the time
    // text, so an extra direct call does no more than refresh it.
    void UpdatePassengerTimeLeft();
    void UpdateCargoTimeLeft();

    // Same rule as on the selection card: a new Ref field belongs here and in the copy
    // constructor.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_trainName);
        map(_durability);
        map(_timeLeftText);
        map(_trainImage);
        map(_fixButton);
    }
    std::string TypeName() const override { return "AutomatizationLocomotiveMaintenanceCardBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void Show(const AutomationTrainLook& look);
    void OnFixClicked();

    // Init sets one of the two, and the durability popup is given both.
    Game::Model::Identifiers::PassengerTrainReferenceId _passengerTrainReferenceId;
    Game::Model::Identifiers::LocomotiveReferenceId _cargoLocomotiveReferenceId;
};

// The step itself. It can be set up repeatedly, for other slots or the other mode, and rebuilds
// its list on each Init and on each stat change in the active mode.
class AutomatizationTrainSelectionBehaviour final
    : public Engine::Cloneable<AutomatizationTrainSelectionBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    AutomatizationTrainSelectionBehaviour() = default;
    // The subscription flags are left out on purpose of correctness: a clone has registered
    // nothing, and a copied true would make its Init skip the registration.
    AutomatizationTrainSelectionBehaviour(const AutomatizationTrainSelectionBehaviour& other)
        : Cloneable(other), _locationNameHeaderText(other._locationNameHeaderText), _backButton(other._backButton),
          _suitableTrainsHolder(other._suitableTrainsHolder), _suitableTrainsLayout(other._suitableTrainsLayout),
          _cardsParent(other._cardsParent), _locomotiveCardTemplate(other._locomotiveCardTemplate),
          _maintenanceTrainsHolder(other._maintenanceTrainsHolder),
          _maintenanceTrainsLayout(other._maintenanceTrainsLayout),
          _maintenanceCardsParent(other._maintenanceCardsParent),
          _locomotiveMaintenanceCardTemplate(other._locomotiveMaintenanceCardTemplate) {}

    Engine::Ref<Engine::TextComponent> _locationNameHeaderText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _backButton;
    Engine::Ref<Engine::Transform> _suitableTrainsHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibVerticalLayout> _suitableTrainsLayout;
    // Emptied on each refresh, so objects that are meant to last belong elsewhere.
    Engine::Ref<Engine::Transform> _cardsParent;
    // Cloned for each offered train; the clones are activated, the template is not touched.
    Engine::Ref<AutomatizationLocomotiveCardBehaviour> _locomotiveCardTemplate;
    Engine::Ref<Engine::Transform> _maintenanceTrainsHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibVerticalLayout> _maintenanceTrainsLayout;
    Engine::Ref<Engine::Transform> _maintenanceCardsParent;
    Engine::Ref<AutomatizationLocomotiveMaintenanceCardBehaviour> _locomotiveMaintenanceCardTemplate;

    // Builds the list at once from the host's available trains, so the host must have them ready
    // before it calls this.
    void Init(const Game::Model::Identifiers::PassengerAutomationLineId& passengerAutomationLineId,
              const Game::Model::Identifiers::PassengerAutomationLineSlotId& passengerAutomationLineSlotId,
              IAutomatizationPassengersLocationPopup* passengersLocationPopup);
    void Init(const Game::Model::Identifiers::CargoAutomationLineId& cargoAutomationLineId,
              const Game::Model::Identifiers::CargoAutomationLineSlotId& cargoAutomationLineSlotId,
              IAutomatizationCargoLocationPopup* cargoLocationPopup);
    // Ends the reaction to stat changes and to the back button. Calling it twice is harmless,
    // since the subscription flags are cleared the first time.
    void CleanUp();

    // The offered cards, in list order.
    std::vector<AutomatizationLocomotiveCardBehaviour*> Cards() const;

    // Covers the Ref fields set in the scene. _cards is not among them, because a clone starts
    // with an empty list.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_locationNameHeaderText);
        map(_backButton);
        map(_suitableTrainsHolder);
        map(_suitableTrainsLayout);
        map(_cardsParent);
        map(_locomotiveCardTemplate);
        map(_maintenanceTrainsHolder);
        map(_maintenanceTrainsLayout);
        map(_maintenanceCardsParent);
        map(_locomotiveMaintenanceCardTemplate);
    }
    std::string TypeName() const override { return "AutomatizationTrainSelectionBehaviour"; }

private:
    void BindBackButton();
    void ClearCards();
    // Does nothing unless the passenger popup is set, so the stat handler can call it in either
    // mode.
    void RefreshPassengerCards();
    void RefreshCargoCards();
    // A new card at the end of the list, not yet set up.
    AutomatizationLocomotiveCardBehaviour* AddCard();
    // Belongs at the end of a refresh, once the new cards exist.
    void AlignLists();
    void OnPassengerTrainStatChanged(
        const Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainStatChangedEvent& evt);
    void OnLocomotiveStatChanged(const Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveStatChangedEvent& evt);
    // Checks each flag on its own, as one, both or neither subscription may be active.
    void UnregisterStatEvents();

    // At most one of the two popup pointers is non-null, because each Init sets its own and clears
    // the other. Which one is set is the step's mode.
    IAutomatizationPassengersLocationPopup* _passengersLocationPopup = nullptr;
    Game::Model::Identifiers::PassengerAutomationLineId _passengerLineDefinition;
    Game::Model::Identifiers::PassengerAutomationLineSlotId _passengerLineSlotDefinition;
    IAutomatizationCargoLocationPopup* _cargoLocationPopup = nullptr;
    Game::Model::Identifiers::CargoAutomationLineSlotId _cargoLineSlotDefinition;
    Game::Model::Identifiers::CargoAutomationLineId _cargoLineDefinition;
    // The cards made since the last refresh (the destroyed ones go at the frame's end).
    std::vector<Engine::Ref<AutomatizationLocomotiveCardBehaviour>> _cards;
    // True while the matching stat handler is registered. There is one flag per event because a
    // change of mode leaves the earlier subscription in place.
    bool _passengerSubscribed = false;
    bool _cargoSubscribed = false;
};

} // namespace Game::Presentation::UI::Popups
