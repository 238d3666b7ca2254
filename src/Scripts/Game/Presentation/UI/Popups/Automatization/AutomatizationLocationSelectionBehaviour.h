/*
 * Declares UI behaviours that separate what a template carries from what one shown card holds. The
 * three cloneable classes copy their public references and settings by hand, leave run-time state
 * at its defaults, and hand their references to a ReferenceMap in RemapReferences. A clone
 * therefore has its widgets but no line, slot, callback or card list until an Init method supplies
 * them. Passenger and cargo data travel through parallel members with distinct identifier types,
 * so a line or slot id of one kind cannot be passed to the other's callback. The detail base
 * follows another route: its copy is defaulted and takes every field.
 */
#pragma once
// The parts the two automation location popups are built from: the first page with one location
// card per cargo income material or per passenger line (and, for passengers, the depot's
// next-income text and claim-all button); the slot card of a line's detail page (bought and empty,
// buyable, or locked until an era year); the passenger location card; and the shared base of the
// two detail pages.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibContainer.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/BasicUIStateManager.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Game/Model/PassengerAutomation/PassengerAutomationDepotEvents.h"
#include "Scripts/Game/Model/ValueObjects/IReward.h"
#include "Scripts/Game/Model/PassengerAutomation/PassengerAutomationDepotSessionData.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameNotificationBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Automatization/AutomatizationLocationPopups.h"
#include "Scripts/Game/Presentation/UI/Popups/Automatization/AutomatizationTrainSelectionBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/AutomatizationCargoLocationPopup/AutomatizationCargoLocationCardBehaviour.h"

namespace Game::Presentation::UI::Popups {

using CargoLineSelected = std::function<void(const Game::Model::Identifiers::CargoAutomationLineId&, bool reset)>;
using PassengerLineSelected =
    std::function<void(const Game::Model::Identifiers::PassengerAutomationLineId&, bool reset)>;

// One passenger line of the selection: its large preview (name, milestone percent, image), its
// income per cycle, the warning of a running line that is not active, and the edit button.
class AutomatizationPassengersLocationCardBehaviour final
    : public Engine::Cloneable<AutomatizationPassengersLocationCardBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    // Declaring a copy constructor suppresses the implicit default constructor, so it has to be
    // asked for explicitly.
    AutomatizationPassengersLocationCardBehaviour() = default;
    // Copies the six public references and nothing else. _lineId and
    // _automatizationLocationPreviews stay at their defaults, so a card cloned from one already in
    // use does not pass for that card's line. A new public reference must be added to this list by
    // hand, or clones will silently come out without it.
    AutomatizationPassengersLocationCardBehaviour(const AutomatizationPassengersLocationCardBehaviour& other)
        : Cloneable(other), _warningHolder(other._warningHolder), _incomeMoneyPerTime(other._incomeMoneyPerTime),
          _editButton(other._editButton), _notification(other._notification),
          _locationPreviewsParent(other._locationPreviewsParent),
          _locationPreviewsOneLargeTemplate(other._locationPreviewsOneLargeTemplate) {}

    Engine::Ref<Engine::Transform> _warningHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibContainer> _incomeMoneyPerTime;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _editButton;
    Engine::Ref<SharedWidgets::GameNotificationBehaviour> _notification;
    Engine::Ref<Engine::Transform> _locationPreviewsParent;
    Engine::Ref<AutomatizationCargoLocationPreviewsBehaviour> _locationPreviewsOneLargeTemplate;

    // Ties the card to one line. Until this has run, a new or cloned card has nothing but a
    // default line id, so LineId() says nothing useful before it.
    void Init(const Game::Model::PassengerAutomation::PassengerAutomationLineData& lineData,
              PassengerLineSelected onPassengerAutomationLineSelectedCallback);

    // Returns a reference into the card itself; copy the id if it has to outlive the card.
    const Game::Model::Identifiers::PassengerAutomationLineId& LineId() const noexcept { return _lineId; }
    // Gives the preview held by this card, not the template in _locationPreviewsOneLargeTemplate.
    // A fresh clone has a default reference here, because the copy constructor leaves it out.
    AutomatizationCargoLocationPreviewsBehaviour* Previews() const { return _automatizationLocationPreviews.Get(); }

    // Works as the second half of cloning: the copy constructor duplicates the reference values,
    // and this passes them to the map by name. A reference added to the class but not listed here
    // is never seen by the map.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_warningHolder);
        map(_incomeMoneyPerTime);
        map(_editButton);
        map(_notification);
        map(_locationPreviewsParent);
        map(_locationPreviewsOneLargeTemplate);
        // The one private reference in the list. It is not copied, so straight after cloning it
        // reaches the map in its default state.
        map(_automatizationLocationPreviews);
    }
    std::string TypeName() const override { return "AutomatizationPassengersLocationCardBehaviour"; }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<AutomatizationCargoLocationPreviewsBehaviour> _automatizationLocationPreviews;
    // Plain value, not a reference, so it takes no part in remapping.
    Game::Model::Identifiers::PassengerAutomationLineId _lineId;
};

// Serves both kinds of automation with one class: it has a card template, an Init method and a
// card list for each. The passenger side additionally keeps a pointer to depot session data.
// Callers choose the kind by the Init method they call, and should use the clean-up method of the
// same kind.
class AutomatizationLocationSelectionBehaviour final
    : public Engine::Cloneable<AutomatizationLocationSelectionBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    AutomatizationLocationSelectionBehaviour() = default;
    // Takes over the templates and widgets but not the card lists, the session pointer or the two
    // flags. A clone thus starts with no cards and with both flags false, whatever the source was
    // doing at the time.
    AutomatizationLocationSelectionBehaviour(const AutomatizationLocationSelectionBehaviour& other)
        : Cloneable(other), _locationCardsParent(other._locationCardsParent),
          _locationCardsLayout(other._locationCardsLayout), _cargoLocationCardTemplate(other._cargoLocationCardTemplate),
          _passengerLocationCardTemplate(other._passengerLocationCardTemplate), _nextIncomeText(other._nextIncomeText),
          _claimAllButton(other._claimAllButton), _notification(other._notification) {}

    Engine::Ref<Engine::Transform> _locationCardsParent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _locationCardsLayout;
    Engine::Ref<AutomatizationCargoLocationCardBehaviour> _cargoLocationCardTemplate;
    Engine::Ref<AutomatizationPassengersLocationCardBehaviour> _passengerLocationCardTemplate;
    Engine::Ref<Engine::TextComponent> _nextIncomeText;
    // Its own text is the caption; sub-component 0 holds the income icon and amount.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _claimAllButton;
    Engine::Ref<SharedWidgets::GameNotificationBehaviour> _notification;

    void InitCargoAutomation(CargoLineSelected onCargoAutomationLineSelectedCallback);
    // A plain forward: the cargo side has no clean-up steps of its own, so whatever is added to
    // CleanUp() also runs here. The passenger variant is a separate function, and the two names
    // are not interchangeable.
    void CleanUpCargoAutomation() { CleanUp(); }
    void InitPassengerAutomation(PassengerLineSelected onPassengerAutomationLineSelectedCallback);
    void CleanUpPassengerAutomation();
    void RefreshIncome();
    void CleanUp();
    void OnClaimAllClicked(bool isValid);

    // Builds a new vector on each call, so changing the result leaves the stored list alone. The
    // entries are raw pointers that do not keep the cards alive; fetch them again after cards are
    // cleared instead of storing them.
    std::vector<AutomatizationCargoLocationCardBehaviour*> CargoCards() const;
    std::vector<AutomatizationPassengersLocationCardBehaviour*> PassengerCards() const;

    // Covers the references the copy constructor takes. _cargoCards and _passengerCards are absent
    // from both places, which is consistent: cards built at run time belong to the instance that
    // built them.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_locationCardsParent);
        map(_locationCardsLayout);
        map(_cargoLocationCardTemplate);
        map(_passengerLocationCardTemplate);
        map(_nextIncomeText);
        map(_claimAllButton);
        map(_notification);
    }
    std::string TypeName() const override { return "AutomatizationLocationSelectionBehaviour"; }

private:
    void ClearCards();
    void OnIncomeChanged(
        const Game::Model::PassengerAutomation::PassengerAutomationDepotEvents::PassengerAutomationLineIncomeChangedEvent&
            evt);

    // Null until set, and a raw pointer to const: this class can read the depot data through it
    // but neither changes nor owns it. The data must outlive every use made here.
    const Game::Model::PassengerAutomation::PassengerAutomationDepotSessionData* _passengerLineSessionData = nullptr;
    // Cards are tracked per kind in two typed lists, so anything that empties the selection has to
    // consider both.
    std::vector<Engine::Ref<AutomatizationCargoLocationCardBehaviour>> _cargoCards;
    std::vector<Engine::Ref<AutomatizationPassengersLocationCardBehaviour>> _passengerCards;
    // Not copied to clones. If a clone began with this set to true, it would claim a state it had
    // never entered itself; the same holds for _scheduled.
    bool _subscribed = false;
    bool _scheduled = false;
};

// One card type for both kinds of slot. The Init overloads are told apart by the slot id type, and
// each kind has its own id, callback and popup field, while the helpers ErrorMessage, ShowCommon
// and ShowRequirements take neutral arguments that fit either kind.
class AutomatizationRequirementsCardBehaviour final
    : public Engine::Cloneable<AutomatizationRequirementsCardBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    using PassengerBuy = std::function<void(const Game::Model::Identifiers::PassengerAutomationLineSlotId&)>;
    using CargoBuy = std::function<void(const Game::Model::Identifiers::CargoAutomationLineSlotId&)>;

    AutomatizationRequirementsCardBehaviour() = default;
    // Copies the references and the six state names, so names changed on a template carry over to
    // its clones. Slot ids, callbacks and popup pointers are left out: a clone of a card in use is
    // bound to no slot and needs its own Init.
    AutomatizationRequirementsCardBehaviour(const AutomatizationRequirementsCardBehaviour& other)
        : Cloneable(other), _requirementsContainer(other._requirementsContainer),
          _lockedEraBadge(other._lockedEraBadge), _buyButton(other._buyButton), _selectButton(other._selectButton),
          _lockedButton(other._lockedButton), _stateManager(other._stateManager),
          _buySlotOneRequirementState(other._buySlotOneRequirementState),
          _buySlotTwoRequirementsState(other._buySlotTwoRequirementsState), _emptySlotState(other._emptySlotState),
          _emptySlotOneRequirementState(other._emptySlotOneRequirementState),
          _emptySlotTwoRequirementsState(other._emptySlotTwoRequirementsState), _lockedState(other._lockedState) {}

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibContainer> _requirementsContainer;
    Engine::Ref<SharedWidgets::EraBadgeBehaviour> _lockedEraBadge;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _buyButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _selectButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _lockedButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::BasicUIStateManager> _stateManager;
    // State names are data held per instance, not constants; the values here are just the
    // defaults. CurrentState() reports the state manager's name, so code comparing against it
    // should use these fields instead of repeating the literals.
    std::string _buySlotOneRequirementState = "BuyOneRequirement";
    std::string _buySlotTwoRequirementsState = "BuyTwoRequirements";
    std::string _emptySlotState = "Empty";
    std::string _emptySlotOneRequirementState = "EmptyOneRequirement";
    std::string _emptySlotTwoRequirementsState = "EmptyTwoRequirements";
    std::string _lockedState = "Locked";

    // The popup is passed as a raw pointer, so no ownership changes hands and the popup has to
    // stay alive for as long as the card may use it.
    void Init(const Game::Model::Identifiers::PassengerAutomationLineSlotId& slotId, PassengerBuy onBuyCallback,
              IAutomatizationPassengersLocationPopup* popup);
    void Init(const Game::Model::Identifiers::CargoAutomationLineSlotId& slotId, CargoBuy onBuyCallback,
              IAutomatizationCargoLocationPopup* popup);
    void SetLockedState(const Game::Model::Identifiers::EraYearId& eraYear);
    // A translated refusal, or empty when the slot can be bought.
    std::string GetPassengerErrorMessage() const;
    std::string GetCargoErrorMessage() const;
    void OnBuyClicked(bool isEnabled);
    void OnSelectClicked(bool isEnabled);

    // Both id getters exist on every card, and neither tells which kind the card was set up for.
    // The caller has to know that; on a card set up for passengers, this id says nothing about its
    // slot.
    const Game::Model::Identifiers::CargoAutomationLineSlotId& CargoSlotId() const noexcept {
        return _cargoAutomationLineSlotId;
    }
    const Game::Model::Identifiers::PassengerAutomationLineSlotId& PassengerSlotId() const noexcept {
        return _passengerAutomationLineSlotId;
    }
    // Safe to call before a state manager is assigned: the result is then an empty string. With a
    // manager whose current state is named "Locked", it returns "Locked".
    std::string CurrentState() const { return _stateManager ? _stateManager->CurrentStateName() : std::string(); }

    // Lists references only. The state names are strings, and the popup pointers are raw and not
    // copied, so neither needs remapping.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_requirementsContainer);
        map(_lockedEraBadge);
        map(_buyButton);
        map(_selectButton);
        map(_lockedButton);
        map(_stateManager);
    }
    std::string TypeName() const override { return "AutomatizationRequirementsCardBehaviour"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Takes just an era year and a price, with no slot id, so one set of checks can serve
    // passenger and cargo slots alike.
    std::string ErrorMessage(const Game::Model::Identifiers::EraYearId& eraYear,
                             const Game::Model::ValueObjects::IPrice& price) const;
    // Receives the slot id as text because the two id types differ. The last two arguments are
    // both bool, so swapping bought and selectable would compile without a warning; keep the order
    // in mind at each call.
    void ShowCommon(const std::string& slotIdText, const Game::Model::Identifiers::EraYearId& eraYear,
                    const std::vector<::Definitions::TrainCondition>& conditions, bool bought, bool selectable);
    void ShowRequirements(const std::vector<::Definitions::TrainCondition>& conditions);

    Game::Model::Identifiers::PassengerAutomationLineSlotId _passengerAutomationLineSlotId;
    // Empty on a new or cloned card. Calling an empty std::function throws std::bad_function_call,
    // so it must be set, or tested, before use; the same goes for _onCargoBuyCallback.
    PassengerBuy _onPassengerBuyCallback;
    // Starts as null and is not copied, so a clone never points at the popup of the card it came
    // from.
    IAutomatizationPassengersLocationPopup* _passengersLocationPopup = nullptr;
    Game::Model::Identifiers::CargoAutomationLineSlotId _cargoAutomationLineSlotId;
    CargoBuy _onCargoBuyCallback;
    IAutomatizationCargoLocationPopup* _cargoLocationPopup = nullptr;
};

// The shared fields of the two detail pages; each page fills them its own way.
class BaseAutomatizationLocationDetailBehaviour : public Quarrowe::Common::NuvoEngineBehavior<PresentationContext> {
public:
    Engine::Ref<Engine::Image> _locationImage;
    Engine::Ref<Engine::TextComponent> _locationNameHeaderText;
    Engine::Ref<Engine::TextComponent> _locationNameText;
    Engine::Ref<Engine::TextComponent> _locationPercentValueText;
    Engine::Ref<Engine::TextComponent> _nextIncomeText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibContainer> _incomeResourcePerTimeContainer;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibContainer> _currentMilestoneContainer;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibContainer> _nextMilestoneContainer;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _assingLocomotivesInfoComponent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _locationProgressBar;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _backButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _confirmButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _startLineButton;
    // Slot order 1 to 6.
    std::vector<Engine::Ref<Engine::Transform>> _cardSlots;
    Engine::Ref<AutomatizationRequirementsCardBehaviour> _requirementsCardTemplate;
    Engine::Ref<AutomatizationLocomotiveCardBehaviour> _locomotiveCardTemplate;

    // Virtual so that a page can add its own steps. An override replaces this version, so it must
    // call the base explicitly if the shared clean-up should still run.
    virtual void CleanUp();

    // Hands over all sixteen shared fields. A page that adds references of its own has to override
    // this and call the base version too, or the fields here would no longer reach the map.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_locationImage);
        map(_locationNameHeaderText);
        map(_locationNameText);
        map(_locationPercentValueText);
        map(_nextIncomeText);
        map(_incomeResourcePerTimeContainer);
        map(_currentMilestoneContainer);
        map(_nextMilestoneContainer);
        map(_assingLocomotivesInfoComponent);
        map(_locationProgressBar);
        map(_backButton);
        map(_confirmButton);
        map(_startLineButton);
        // The whole vector goes to the map in one call, so the number of slots is not fixed here.
        map(_cardSlots);
        map(_requirementsCardTemplate);
        map(_locomotiveCardTemplate);
    }

protected:
    // Protected constructors keep this class from being created on its own; it exists only as part
    // of a derived page. It does not go through Cloneable itself, unlike the other classes here.
    BaseAutomatizationLocationDetailBehaviour() = default;
    // The defaulted copy takes every field, the slot vector included, so a new field is copied
    // without further work. It still has to be added to RemapReferences by hand if it is a
    // reference.
    BaseAutomatizationLocationDetailBehaviour(const BaseAutomatizationLocationDetailBehaviour&) = default;
};

} // namespace Game::Presentation::UI::Popups
