#pragma once
// The one flow of the cargo and the passenger automation location popups, over a kind of line
// (`Kind`, an AutomationKind: CargoAutomationKind or PassengerAutomationKind). The popup flow
// switches between the location selection, a line's detail and a slot's train choice, and keeps
// the new setup of the open line's slots until a confirmation sends it; the detail flow shows the
// slot cards, the next-income timer and the confirmation of a line. What a kind shows of its
// milestones stays in its own detail.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/Managers/IHudSubState.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/Automatization/AutomationSlotSetup.h"
#include "Scripts/Game/Presentation/UI/Popups/Automatization/AutomatizationLocationSelectionBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Automatization/AutomatizationTrainSelectionBehaviour.h"

namespace Definitions {
class GameDefinitions;
}

namespace Game::Presentation::UI::Popups {

// A kind of automation line (cargo or passenger) as the flow sees it: its types, and what differs
// between the kinds as functions each kind's source defines for its own types.
template <class TLineId, class TSlotId, class TTrainId, class TLineDefinition, class TSlotDefinition,
          class TMilestoneDefinition, class TParameters, class THost, class TDetail, class TSetupConfirmedEvent>
struct AutomationKind {
    using LineId = TLineId;
    using SlotId = TSlotId;
    using TrainId = TTrainId;
    using LineDefinition = TLineDefinition;
    using SlotDefinition = TSlotDefinition;
    using MilestoneDefinition = TMilestoneDefinition;
    using Parameters = TParameters;
    using Host = THost;
    using Detail = TDetail;
    using SetupConfirmedEvent = TSetupConfirmedEvent;
    using Setup = AutomationSlotSetup<SlotId, TrainId>;

    // The HUD of the location selection; whether asking about unsaved changes resets the HUD first.
    static HUDState SelectionHud();
    static bool ResetsHudBeforeAsking();
    // The floating text when the new setup reaches no milestone.
    static const char* NotEnoughForAutomation();
    // The line the popup opens on (none: the selection).
    static const LineId& OpenedLine(const Parameters& parameters);
    static void OnOpening(PresentationContext* context);
    static void InitSelection(AutomatizationLocationSelectionBehaviour& selection,
                              std::function<void(const LineId&, bool reset)> selected);
    static void CleanUpSelection(AutomatizationLocationSelectionBehaviour& selection);
    static void LineSelect(Host& host, const LineId& lineId, bool reset);
    static TrainId TrainOn(const Host& host, const SlotId& slotId);
    static const std::vector<TrainId>& FreeTrains(const Host& host);
    static std::int32_t SetupValue(const Host& host);

    static bool HasModel(PresentationContext* context);
    static std::vector<TrainId> TrainsToDispatch(PresentationContext* context);
    static std::vector<std::pair<SlotId, TrainId>> SavedSlots(PresentationContext* context, const LineId& lineId);
    static TrainId SavedTrainOn(PresentationContext* context, const LineId& lineId, const SlotId& slotId);
    static bool Running(PresentationContext* context, const LineId& lineId);
    // The kind's measure (power, capacity) summed over a setup, and the free trains by it.
    static std::int32_t Value(PresentationContext* context, const Setup& setup);
    static void SortFree(PresentationContext* context, Setup& setup);
    static void SendSetup(PresentationContext* context, const LineId& lineId, const typename Setup::SlotMap& slots);
    static std::shared_ptr<const SlotDefinition> SlotAt(::Definitions::GameDefinitions& definitions, const LineId& lineId,
                                                        std::int32_t order);
    static std::shared_ptr<const MilestoneDefinition> MilestoneFor(::Definitions::GameDefinitions& definitions,
                                                                   const LineId& lineId, std::int32_t value);
    static std::int32_t FirstMilestoneValue(::Definitions::GameDefinitions& definitions, const LineId& lineId);
    static std::int32_t MinimumFreeTrains(::Definitions::GameDefinitions& definitions);
    static bool AnyTrainOnRoute(PresentationContext* context);
    static std::int32_t TravelTime(::Definitions::GameDefinitions& definitions, const LineDefinition& line);
    static const Game::Model::Identifiers::UISpriteId& ValueSprite();
    static const Game::Model::Identifiers::UISpriteId& StartingNewLineSprite();
    static std::string StartingNewLineText1();
    static std::string StartingNewLineText2();
};

template <class Kind>
class AutomationLocationDetailFlow : public BaseAutomatizationLocationDetailBehaviour {
public:
    using LineId = typename Kind::LineId;
    using SlotId = typename Kind::SlotId;
    using TrainId = typename Kind::TrainId;
    using Host = typename Kind::Host;

    void CleanUp() override;
    // One card a slot order 1 to 6: the train of the new setup, or the slot's requirements.
    void RefreshSlots();
    virtual void RefreshIncomeTime() = 0;
    virtual void OnBuySlot(const SlotId& slotId) = 0;
    // Too few free trains, no milestone reached, a running line confirmed, or a new line started
    // after its own confirmation.
    void ClickConfirm(bool isEnabled);
    // Back to the selection, asking first when the new setup has changes.
    void OnBackClicked(bool isEnabled);

    // The card shown at slot order 1 to 6 (null for an empty position), of one kind or the other.
    AutomatizationRequirementsCardBehaviour* RequirementsCardAt(std::size_t index) const;
    AutomatizationLocomotiveCardBehaviour* LocomotiveCardAt(std::size_t index) const;

protected:
    // Takes the line and its host; false (nothing shown) without them.
    bool Open(const LineId& lineId, Host* host);
    // The back button, the line's names and a progress of 0.
    void ShowHeader(bool showBackButton);
    void WireConfirmButtons(bool reachable, bool running);
    void ShowProgress(std::int32_t percent);
    // The hint naming what the first milestone asks.
    void ShowEmptyHint(const char* textKey, std::int32_t firstValue);
    // The milestone and income icons and the line's picture.
    void LoadSprites(const std::string& materialSprite);
    // The slot cards and the next income now, then the income once a second.
    void StartIncomeTimer();
    virtual void OnTooFewTrains(const LineId&) {}
    virtual void OnRunningLineConfirmed() {}

    std::shared_ptr<const typename Kind::LineDefinition> _lineDefinition;
    Host* _host = nullptr;

private:
    std::vector<Engine::Ref<AutomatizationRequirementsCardBehaviour>> _requirementCards;
    std::vector<Engine::Ref<AutomatizationLocomotiveCardBehaviour>> _locomotiveCards;
    bool _scheduled = false;
};

template <class Kind>
class AutomationLocationPopupFlow : public UI::Popup::CVPopup<typename Kind::Parameters>, public Kind::Host {
    using Base = UI::Popup::CVPopup<typename Kind::Parameters>;

public:
    using LineId = typename Kind::LineId;
    using SlotId = typename Kind::SlotId;
    using TrainId = typename Kind::TrainId;
    using SlotSetup = AutomationSlotSetup<SlotId, TrainId>;
    using SlotMap = typename SlotSetup::SlotMap;

    AutomationLocationPopupFlow() = default;
    // A copy takes the template's references only, not an open setup.
    AutomationLocationPopupFlow(const AutomationLocationPopupFlow& other)
        : Base(other), Kind::Host(other), _locationSelection(other._locationSelection),
          _locationDetail(other._locationDetail), _trainSelection(other._trainSelection),
          _closeButton(other._closeButton), _animations(other._animations) {}

    Engine::Ref<AutomatizationLocationSelectionBehaviour> _locationSelection;
    Engine::Ref<typename Kind::Detail> _locationDetail;
    Engine::Ref<AutomatizationTrainSelectionBehaviour> _trainSelection;
    Engine::Ref<Engine::Button> _closeButton;
    Quarrowe::Common::UxLibrary::UXLibAnimations _animations;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(Kind::Parameters::PopupId); }

    // An empty slot opens the train choice; a filled one gives its train back (a saved train only
    // after the durability warning).
    void SelectSlot(const SlotId& slotId) override;
    void SelectTrainIntoSlot(const SlotId& slotId, const TrainId& trainId) override;
    void BackToLocationSelection(bool isApplySlotChanges) override;
    void BackToLocationDetails() override;
    void ShowConfirmationSlotsPopup(std::function<void()> confirmCallback) override;
    bool HasSlotsSomeUnsavedChanges() const override { return _newSetup.HasUnsavedChanges(); }
    bool IsAvailableAnyTrainToInsert(const SlotId& slotId) const override;
    void OnCloseClicked();

    const LineId& CurrentLine() const noexcept { return _lineId; }
    const SlotMap& NewSetup() const noexcept { return _newSetup.Slots(); }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_locationSelection);
        map(_locationDetail);
        map(_trainSelection);
        map(_closeButton);
        _animations.RemapReferences(map);
    }

protected:
    void Init() override;
    void OnClosed() override;

    void InitLocationDetail(const LineId& lineId, bool resetSlotChanges, bool showBackButton);
    TrainId TrainOnSlot(const SlotId& slotId) const { return _newSetup.TrainOn(slotId); }
    const std::vector<TrainId>& FreeTrains() const noexcept { return _newSetup.Available(); }
    void SortFreeTrains();
    // The kind's measure (power, capacity) summed over the new setup.
    std::int32_t NewSetupValue() const;
    // The milestone the new setup reaches on the open line; null when none.
    std::shared_ptr<const typename Kind::MilestoneDefinition> MilestoneFromNewSetup() const;

private:
    void SetInitialData();
    void InitLocationSelection();
    void InitTrainSelection(const SlotId& slotId);
    void SetHudSubState(HUDState state);
    void ShowViews(bool selection, bool detail, bool trainSelection);

    LineId _lineId;
    SlotId _slotId;
    SlotSetup _newSetup;
};

} // namespace Game::Presentation::UI::Popups
