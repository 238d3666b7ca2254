/*
 * Declares the detail card, which turns a list of locomotives into figures and a dispatch state,
 * and the popup that feeds it. The card knows nothing of slots: the popup hands it the assigned or
 * previewed locomotives, and the card answers a press with an event carrying its last figures.
 * Both classes keep their template references apart from the state of one opening. Copying takes
 * over the former only, so a copy must go through Init before it is used.
 */
#pragma once
// "mega_job": the player fills the slots of a mega job with locomotives and sends its train. The
// popup shows one of three views (slots, assign, edit) beside the detail card; the views and the
// cards raise the mega-job events and the popup handles them, as the trainyard's mega-job rail does.
// Closing without a dispatch cancels the mega job; nothing of the slot choice survives the popup.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobEvents.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/Popups/MegaJob/MegaJobPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/MegaJob/MegaJobSlotsBehaviours.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Definitions {
// A forward declaration is enough here, as the popup only holds a shared pointer to it; code that
// reads its members must include the definition.
class LocomotiveMegaJobDefinition;
}

namespace Game::Presentation::Popups {

// The mega job's name, summed power against the minimum, average speed, trip time, fuel and
// durability cost, and the dispatch button.
class MegaJobDetailCardBehaviour final
    : public Engine::Cloneable<MegaJobDetailCardBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    // Stands in for speed, time and fuel when the estimate gives less than 1.
    static constexpr const char* NoValue = "---";

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _powerProgressBar;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _jobName;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _durabilityCost;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _averageSpeed;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _jobTime;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _fuelCost;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _dispatchButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _dispatchStateManager;
    // Both names are passed to the state manager, so they must match its states. They must also
    // differ from each other, since the button is enabled by comparing the current name with
    // _canDispatchState.
    std::string _notDispatchState = "NotDispatch";
    std::string _canDispatchState = "CanDispatch";

    MegaJobDetailCardBehaviour() = default;
    // Copies the references and state names but not the record, distance, figures or current
    // state, which start at their defaults.
    MegaJobDetailCardBehaviour(const MegaJobDetailCardBehaviour& other);

    void Init(const MegaJobRecordPtr& megaJobData, const std::string& nameLocaKey, std::int32_t distance);
    // Needs Init first; without a record it returns and leaves the card as it was.
    void Refresh(const std::vector<Game::Model::Identifiers::LocomotiveReferenceId>& assignedLocomotives,
                 bool inDispatchMode);
    // Cheaper than Refresh: tests the fuel against the last computed cost and sets the button.
    void RefreshDispatchButton();
    void DisableDispatchButton();
    void DispatchMegaJob(bool isEnabled);

    const std::string& DispatchState() const noexcept { return _dispatchState; }
    std::int32_t TravelTime() const noexcept { return _travelTime; }
    std::int32_t FuelCostValue() const noexcept { return _fuelCostValue; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "MegaJobDetailCardBehaviour"; }

private:
    void ChangeDispatchState(const std::string& state);

    MegaJobRecordPtr _megaJobData;
    // Results of the last Refresh, sent along with the dispatch event.
    std::int32_t _travelTime = 0;
    std::int32_t _fuelCostValue = 0;
    // Answer of the last fuel test. A press on the disabled button reads it to decide whether to
    // offer fuel.
    bool _hasEnoughFuel = false;
    std::int32_t _distance = 0;
    // Empty until the first Refresh or DisableDispatchButton, and so not equal to the can-dispatch
    // name.
    std::string _dispatchState;
};

// Owns the flow between the views. The handlers for assigning, switching and removing take the
// slot from _selectedSlot and not from their event, so the order is to start a selection or a
// switch first and confirm it afterwards.
class MegaJobPopupBehaviour final
    : public Engine::Cloneable<MegaJobPopupBehaviour, UI::Popup::CVPopup<MegaJobPopupParameters>> {
public:
    using Events = Game::Model::MegaJob::LocomotiveMegaJobEvents;

    // Animation events, one for each view. ShowView takes one together with a state name, and the
    // two have to belong to the same view.
    static constexpr const char* ShowSlotSelection = "OnShowSlotSelection";
    static constexpr const char* ShowAssignSelection = "OnShowAssignSelection";
    static constexpr const char* ShowEditSelection = "OnShowEditSelection";

    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _infoButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _closeButton;
    Engine::Ref<MegaJobDetailCardBehaviour> _megaJobDetailCardBehaviour;
    Engine::Ref<MegaJobSlotSelectionBehaviour> _slotSelectionBehaviour;
    Engine::Ref<MegaJobAssignSelectionBehaviour> _assignSelectionBehaviour;
    Engine::Ref<MegaJobEditSelectionBehaviour> _editSelectionBehaviour;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    // Passed to the state manager and also compared with _view to tell an assign from an edit, so
    // the three must stay distinct.
    std::string SelectionState = "SlotSelection";
    std::string AssignTrainState = "AssignTrain";
    std::string EditTrainState = "EditTrain";
    Quarrowe::Common::UxLibrary::UXLibAnimations _animations;

    MegaJobPopupBehaviour() = default;
    // Takes over what is set on the template. The mega job, the selected slot, the view and both
    // flags start fresh; a copied _registered would make RegisterHandlers skip a copy that has no
    // handlers yet.
    MegaJobPopupBehaviour(const MegaJobPopupBehaviour& other);
    MegaJobPopupBehaviour& operator=(const MegaJobPopupBehaviour&) = delete;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(MegaJobPopupParameters::PopupId); }

    // The view shown: one of the three state names.
    const std::string& CurrentView() const noexcept { return _view; }
    // Null before the first selection and after closing. It keeps its value when the slot view
    // returns, so it does not tell whether a choice is under way.
    const MegaJobSlotRow& SelectedSlot() const noexcept { return _selectedSlot; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "MegaJobPopupBehaviour"; }

protected:
    void Init() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnBackButtonPressed() override;

private:
    PresentationServices* Services() const;
    // Safe to repeat with the same value; only a change has an effect.
    void RegisterHandlers(bool on);
    void ShowView(const std::string& state, const char* animationEvent);
    void ShowSlotView();
    void OnSubViewBack();
    void OnCloseClicked(bool isEnabled);
    void OnCompleteShowAnimation(const Engine::UIGraph::GraphDataPtr& data);
    // The caller decides what counts as taken: every assigned locomotive for a new assignment, all
    // but the slot's own for a switch.
    std::vector<MegaJobLocomotive> Candidates(const MegaJobSlotRow& slot,
                                              const std::vector<Game::Model::Identifiers::LocomotiveReferenceId>& taken) const;

    void OnMaterialChanged(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);
    void OnStartedSelection(const Events::StartedSelectionForSlotEvent& evt);
    void OnStartedSwitching(const Events::StartedSwitchingForSlotEvent& evt);
    void OnSelectedTrain(const Events::SelectedTrainForSlotEvent& evt);
    void OnAssignedTrain(const Events::AssignedTrainForSlotEvent& evt);
    void OnSwitchTrain(const Events::SwitchTrainInSlotEvent& evt);
    void OnRemovedTrain(const Events::RemovedTrainFromSlotEvent& evt);
    void OnDispatch(const Events::DispatchMegaJobEvent& evt);

    // Shared with whoever opened the popup. Init may fill in its costs, so it is not a private
    // copy.
    MegaJobRecordPtr _megaJobData;
    // Null when there is no record or its id has no definition. Init, OnOpened and OnClosed all
    // use this to skip their work for the mega job.
    std::shared_ptr<const ::Definitions::LocomotiveMegaJobDefinition> _definition;
    MegaJobSlotRow _selectedSlot;
    // Tells OnClosed whether to raise the cancel event; cleared in Init and again after each
    // closing.
    bool _trainWasDispatched = false;
    bool _registered = false;
    // Name of the view last passed to ShowView, empty while the popup is closed.
    std::string _view;
};

} // namespace Game::Presentation::Popups
