/*
 * Declares the parts of a view tree whose cards are cloned from templates, with public references
 * for the wired widgets and private members for what is gathered at run time. A slot or list view
 * takes the job record in Init, makes its cards and keeps references to them, while the layout is
 * their parent in the scene. Each card has a named state that drives both its look and what a
 * click does. The copy constructors carry over the wiring and the state names, and RemapReferences
 * then redirects the wiring, so a clone needs its own Init before use.
 */
#pragma once
// The views of the mega-job popup in which the player fills the slots: the slot view (one slot card
// per slot, the rewards strip, the event look), the assign view (the locomotives that may fill an
// empty slot) and the edit view (those that may replace a slot's locomotive), with their cards.
// They never call the popup: they raise the mega-job events on the presentation bus, and the popup
// calls their operations.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Definitions/MegaJobDefinitions.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveSessionData.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobSessionData.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Definitions {
// A forward declaration is enough here, because the class is used through shared pointers and
// nothing in this header looks inside it.
class LocomotiveDefinition;
}

namespace Game::Presentation::Popups {

using MegaJobSlotRow = std::shared_ptr<const ::Definitions::MegaJobLocomotiveSlotDefinition>;
using MegaJobRecordPtr = std::shared_ptr<Game::Model::MegaJob::LocomotiveMegaJobData>;
using MegaJobLocomotive = Game::Model::Locomotive::LocomotiveSessionData::LocomotiveData;

// One slot: empty (some locomotive could fill it), failed (none could) or holding a locomotive.
class MegaJobRequirementCardBehaviour final
    : public Engine::Cloneable<MegaJobRequirementCardBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    Engine::Ref<Engine::Button> _cardButton;
    Engine::Ref<Engine::Image> _selectedTrainImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibVerticalLayout> _requirementsLayout;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _requirementComponent01;
    // The two components have a double role: they show the slot's conditions while it is empty,
    // and once a locomotive is assigned the first shows its power and the second is hidden.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _requirementComponent02;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _requirementStateManager;
    // The three names are passed to the state manager, so they have to match the states set up
    // there. They also have to differ from one another, since a click compares the current name
    // with the failed one.
    std::string _emptyState = "Empty";
    std::string _requirementPassState = "RequirementPass";
    std::string _requirementFailedState = "RequirementFailed";
    // Set by Init and null before it. The slot view finds a card by comparing this pointer, so it
    // has to stay the very object that came with the slot list.
    MegaJobSlotRow SlotDefinition;

    MegaJobRequirementCardBehaviour() = default;
    // Copies wiring and state names but not the slot, the assigned locomotive or the click action,
    // so a clone does not inherit another card's slot.
    MegaJobRequirementCardBehaviour(const MegaJobRequirementCardBehaviour& other);

    void Init(MegaJobSlotRow slot, std::function<void()> onClick);
    // Takes an optional so that the result of a lookup can be passed straight in; a missing value
    // is logged and changes nothing.
    void AssignLocomotive(const std::optional<Game::Model::Identifiers::LocomotiveReferenceId>& reference);
    void RemoveLocomotive();
    bool HasAssignedLocomotive() const { return _referenceId.has_value(); }
    const std::optional<Game::Model::Identifiers::LocomotiveReferenceId>& GetLocomotiveReferenceId() const {
        return _referenceId;
    }
    // "Empty" when passing, else "RequirementFailed".
    void SetRequirementState(bool passRequirement);
    // Shows a message for a failed slot and otherwise runs the action given to Init, if there is
    // one.
    void OnCardClicked();
    const std::string& State() const noexcept { return _state; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "MegaJobRequirementCardBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void SetupRequirements();
    void ChangeState(const std::string& state);

    // Having a value is the one mark of a filled slot; the state name follows from it and is not
    // used to decide whether the slot is taken.
    std::optional<Game::Model::Identifiers::LocomotiveReferenceId> _referenceId;
    std::function<void()> _onClick;
    std::string _state;
};

// The mega job's visible material rewards.
class MegaJobRewardsBehaviour final
    : public Engine::Cloneable<MegaJobRewardsBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _rewardsLayout;
    // Template for the tiles. It must not be a child of the rewards layout, because Init destroys
    // that layout's children before it clones the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _rewardItem;

    MegaJobRewardsBehaviour() = default;
    MegaJobRewardsBehaviour(const MegaJobRewardsBehaviour& other)
        : Cloneable(other), _rewardsLayout(other._rewardsLayout), _rewardItem(other._rewardItem) {}

    void Init(const Game::Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId& id);
    // Number of tiles now visible, which is 0 without a layout.
    std::size_t ShownRewards() const;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_rewardsLayout);
        map(_rewardItem);
    }
    std::string TypeName() const override { return "MegaJobRewardsBehaviour"; }
};

// Shows the job's slots and holds the current choice of locomotives, which lives in the cards and
// is not written to the job record here. Destroying the cards therefore discards the choice, so a
// caller that needs it has to read GetAssignedLocomotives first.
class MegaJobSlotSelectionBehaviour final
    : public Engine::Cloneable<MegaJobSlotSelectionBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    Engine::Ref<MegaJobRewardsBehaviour> _megaJobRewardsBehaviour;
    Engine::Ref<Engine::Image> _eventImage;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    // Template for the slot cards, to be kept outside _layout, whose children are destroyed each
    // time the slots are rebuilt.
    Engine::Ref<MegaJobRequirementCardBehaviour> _slotTemplate;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _layout;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _typeStateManager;
    std::string _defaultMegaJobState = "Default";
    std::string _eventMegaJobState = "Event";

    MegaJobSlotSelectionBehaviour() = default;
    MegaJobSlotSelectionBehaviour(const MegaJobSlotSelectionBehaviour& other);

    void Init(const MegaJobRecordPtr& megaJobData);
    std::vector<Game::Model::Identifiers::LocomotiveReferenceId> GetAssignedLocomotives() const;
    std::optional<Game::Model::Identifiers::LocomotiveReferenceId> GetLocomotiveInSlot(const MegaJobSlotRow& slot) const;
    std::optional<Game::Model::Identifiers::LocomotiveReferenceId> GetLocomotiveReferenceIdInSlot(
        const MegaJobSlotRow& slot) const {
        return GetLocomotiveInSlot(slot);
    }
    // Replaces whatever the slot held and then tests the empty slots again, since the locomotive
    // replaced is free for them once more. A slot without a card is ignored.
    void SetLocomotiveToSlot(const Game::Model::Identifiers::LocomotiveReferenceId& reference, const MegaJobSlotRow& slot);
    void RemoveLocomotiveFromSlot(const MegaJobSlotRow& slot);
    // Needs Init to have stored a job and made cards; before that, or after DestroySlots, it
    // returns without doing anything.
    void RefreshSlotRequirements();
    const std::vector<Engine::Ref<MegaJobRequirementCardBehaviour>>& GetSlots() const noexcept { return _slots; }
    void DestroySlots();
    void OnClose() { DestroySlots(); }
    const std::string& TypeState() const noexcept { return _typeState; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "MegaJobSlotSelectionBehaviour"; }

private:
    void CreateSlots(const std::vector<MegaJobSlotRow>& slots);
    void OnSlotClicked(MegaJobRequirementCardBehaviour& card, const MegaJobSlotRow& slot);
    MegaJobRequirementCardBehaviour* CardOf(const MegaJobSlotRow& slot) const;
    void SortSlots();

    MegaJobRecordPtr _megaJobData;
    // Kept in the order of the slot list, while the order on screen is changed through the
    // children of _layout. The two orders can differ, so an index here is not a position on
    // screen.
    std::vector<Engine::Ref<MegaJobRequirementCardBehaviour>> _slots;
    std::string _typeState;
};

// One locomotive of the assign and edit lists, with its assign, switch and remove buttons.
class MegaJobTrainCardBehaviour final
    : public Engine::Cloneable<MegaJobTrainCardBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _fuel;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _power;
    Engine::Ref<Engine::TextComponent> _trainName;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _durabilityStatus;
    Engine::Ref<Engine::Image> _trainImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _cardButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _assignButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _switchButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _removeButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    // The names have no default here and have to be set on the template, from which clones copy
    // them. All five must differ, because SelectLocomotive picks the next state by comparing the
    // current name with them.
    std::string _defaultState;
    std::string _assignState;
    std::string _switchState;
    std::string _removeState;
    std::string _assignedState;

    MegaJobTrainCardBehaviour() = default;
    MegaJobTrainCardBehaviour(const MegaJobTrainCardBehaviour& other);

    // The cost is that of one slot before the locomotive's own fuel efficiency is taken off.
    void Init(const MegaJobLocomotive& locomotiveData, std::int32_t fuelCost);
    void SelectLocomotive(bool inEditMode);
    void SetDefaultState();
    // Also sets the assigned flag, so the card keeps returning to this look until OnRemoveClicked
    // clears the flag.
    void SetAssignedState();
    // These three change the look alone and leave the assigned flag as it is, so the next
    // SetDefaultState can still return the card to its assigned look.
    void SetAssignState() { ChangeState(_assignState); }
    void SetSwitchState() { ChangeState(_switchState); }
    void SetRemoveState() { ChangeState(_removeState); }
    const Game::Model::Identifiers::LocomotiveReferenceId& GetLocomotiveReference() const { return _locomotiveData.Reference; }
    // Null before Init, and also after it when no context or definitions were present or the
    // locomotive has no definition.
    const std::shared_ptr<const ::Definitions::LocomotiveDefinition>& GetLocomotive() const { return _locomotiveDefinition; }
    const std::string& State() const noexcept { return _state; }
    // Runs once a second on a timer from Init until the card is destroyed, and refreshes the
    // durability text.
    void UpdateEverySec();

    void OnCardClicked(bool isEnabled);
    void OnAssignClicked(bool isEnabled);
    void OnSwitchClicked(bool isEnabled);
    void OnRemoveClicked(bool isEnabled);

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "MegaJobTrainCardBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void ChangeState(const std::string& state);

    std::shared_ptr<const ::Definitions::LocomotiveDefinition> _locomotiveDefinition;
    // A copy taken in Init. Its reference identifies the card and goes out with the events, while
    // its other values can fall behind the model.
    MegaJobLocomotive _locomotiveData;
    // Remembers that this locomotive sits in the slot being edited. It is separate from _state
    // because the card passes through the remove state while still assigned.
    bool _isAssigned = false;
    std::string _state;
};

// The assign view (edit is false) and the edit view: the candidates as train cards and the way back.
class MegaJobTrainListBehaviour
    : public Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext> {
public:
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _backButton;
    // Template for the train cards, to be kept outside _layout, as ClearCards destroys all
    // children of that layout.
    Engine::Ref<MegaJobTrainCardBehaviour> _trainCardTemplate;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _layout;

    void Init(const MegaJobRecordPtr& megaJobData, std::function<void()> backAction);
    const std::vector<Engine::Ref<MegaJobTrainCardBehaviour>>& TrainCards() const noexcept { return _trainCards; }

    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    // The constructors are protected because this class is a base: the assign and edit views
    // derive from it and add the cloning and their own way of filling the list.
    MegaJobTrainListBehaviour() = default;
    MegaJobTrainListBehaviour(const MegaJobTrainListBehaviour& other);

    void ClearCards();
    MegaJobTrainCardBehaviour* AddCard(const MegaJobLocomotive& locomotive);
    void Select(const Game::Model::Identifiers::LocomotiveReferenceId& reference, bool inEditMode);

    MegaJobRecordPtr _megaJobData;
    std::vector<Engine::Ref<MegaJobTrainCardBehaviour>> _trainCards;
};

// Lists the locomotives for an empty slot. None of them is in the slot yet, so no card is marked
// as assigned and picking one offers to assign it.
class MegaJobAssignSelectionBehaviour final
    : public Engine::Cloneable<MegaJobAssignSelectionBehaviour, MegaJobTrainListBehaviour> {
public:
    void RefreshLocomotiveCards(const std::vector<MegaJobLocomotive>& locomotives);
    void SelectedLocomotive(const std::string& locomotiveReference);
    void DestroySlots() { ClearCards(); }
    void OnClose() { DestroySlots(); }
    std::string TypeName() const override { return "MegaJobAssignSelectionBehaviour"; }
};

// Lists the locomotives for a filled slot, with the current one marked. Picking that one offers to
// remove it, and picking another offers to switch.
class MegaJobEditSelectionBehaviour final
    : public Engine::Cloneable<MegaJobEditSelectionBehaviour, MegaJobTrainListBehaviour> {
public:
    void RefreshLocomotiveCards(const std::vector<MegaJobLocomotive>& locomotives,
                                const Game::Model::Identifiers::LocomotiveReferenceId& assignedLocomotive);
    // Rebuilds the cards with the assigned locomotive from the last RefreshLocomotiveCards call,
    // which is the usual way in and sets that reference first.
    void CreateLocomotiveCards(const std::vector<MegaJobLocomotive>& locomotives);
    void SelectedLocomotive(const Game::Model::Identifiers::LocomotiveReferenceId& reference);
    void ClearEditCards() { ClearCards(); }
    std::string TypeName() const override { return "MegaJobEditSelectionBehaviour"; }

private:
    // The locomotive that was in the slot when the list was last refreshed. A removal changes the
    // card and not this value, so a new reference has to come through RefreshLocomotiveCards.
    Game::Model::Identifiers::LocomotiveReferenceId _assignedLocomotive;
};

} // namespace Game::Presentation::Popups
