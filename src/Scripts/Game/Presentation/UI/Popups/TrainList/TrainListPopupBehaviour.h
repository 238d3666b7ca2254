#pragma once
// "train_list": the player's trains in three tabs, trains in use (on a trip, loading, arriving or
// waiting to be unloaded), trains in maintenance (durability regenerating) and mega jobs. The list
// is rebuilt incrementally once a second while the popup is open: rows are created by that
// refresh, hidden while their tab is not shown, re-initialised by route changes, and destroyed
// only by the refresh once their key was queued (rows report, never remove themselves).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButtonsManager.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/UIStates/BasicUIStateManager.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Identifiers/TrainReference.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveSessionData.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainSessionData.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteEvents.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteSessionData.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/TrainCardOperations.h"
#include "Scripts/Game/Presentation/UI/Popups/TrainList/MegaJobFoldingCardBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Presentation::TrainAI {
class ITrainyardStation;
}

namespace Game::Presentation::UI::Popups {

using LocomotiveData = Game::Model::Locomotive::LocomotiveSessionData::LocomotiveData;
using PassengerTrainData = Game::Model::PassengerTrain::PassengerTrainData;

// One train in use: its cargo, the time left, its state, and the speed-up and view buttons.
class TrainListItemBehaviour final
    : public Engine::Cloneable<TrainListItemBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>,
      public TrainStateNameFieldsWithUnload {
public:
    using FinishedCallback = std::function<void(const Game::Model::Identifiers::TrainReference&)>;

    TrainListItemBehaviour() = default;
    // The template's references and state names; the runtime state is the instance's own.
    TrainListItemBehaviour(const TrainListItemBehaviour& other);

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _power;
    Engine::Ref<Engine::TextComponent> _trainName;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _timer;
    Engine::Ref<Engine::Image> _trainImage;
    Engine::Ref<Engine::Image> _arrowImage;
    Engine::Ref<Engine::Button> _trainFocusButton;
    // Its first sub-component holds the price text and image.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _speedUpButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _viewTrainButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::BasicUIStateManager> _stateManager;
    // Pulses when the train cannot be shown.
    Engine::Ref<Engine::UIRect> _infoAnimSubHolder;

    bool IsIdle = false;
    bool IsLoaded = false;
    std::string CurrentState() const;

    // Called only by the popup; a train type other than cargo or passenger throws.
    void Init(const Game::Model::TrainRoute::TrainRouteData& trainRouteData, FinishedCallback finishedCallback);
    // Reports a train no longer on a trip to the callback, otherwise shows its state.
    void Refresh();
    void OnSpeedUpClicked(bool isEnabled);
    void OnTrainClick(bool isEnabled);

    const Game::Model::Identifiers::TrainReference& TrainReference() const noexcept { return _trainReference; }
    std::int32_t ShownMaterialAmount() const noexcept { return _materialAmount; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "TrainListItemBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void UpdateState();
    void OnTrainFocusClicked();
    void RenderName();
    void OnDebugTextsToggled(const Game::Model::Player::PlayerEvents::DebugTextsToggledEvent& evt);
    const LocomotiveData* Locomotive() const;
    std::optional<PassengerTrainData> PassengerTrain() const;

    TrainAI::ITrainyardStation* _trainyardStation = nullptr;
    Game::Model::Identifiers::TrainReference _trainReference;
    Game::Model::TrainRoute::TrainRouteData _trainRouteData;
    std::optional<LocomotiveData> _locomotiveData;
    std::optional<PassengerTrainData> _passengerTrainData;
    FinishedCallback _finishedCallback;
    std::int32_t _materialAmount = -1;
    bool _subscribed = false;
};

// One vehicle in maintenance: its durability, the time until it is full and the repair button.
class TrainListItemMaintenanceBehaviour final
    : public Engine::Cloneable<TrainListItemMaintenanceBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    using LocomotiveFinished = std::function<void(const Game::Model::Identifiers::LocomotiveReferenceId&)>;
    using PassengerTrainFinished = std::function<void(const Game::Model::Identifiers::PassengerTrainReferenceId&)>;

    TrainListItemMaintenanceBehaviour() = default;
    TrainListItemMaintenanceBehaviour(const TrainListItemMaintenanceBehaviour& other)
        : Cloneable(other), _trainName(other._trainName), _power(other._power), _timeLeftText(other._timeLeftText),
          _trainImage(other._trainImage), _fixButton(other._fixButton) {}

    Engine::Ref<Engine::TextComponent> _trainName;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _power;
    Engine::Ref<Engine::TextComponent> _timeLeftText;
    Engine::Ref<Engine::Image> _trainImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _fixButton;

    void Init(const LocomotiveData& locomotiveData, LocomotiveFinished callback);
    void Init(const PassengerTrainData& passengerTrainData, PassengerTrainFinished callback);
    // Reports a vehicle whose durability is full, or that stopped regenerating, to its callback.
    void Refresh();
    void OnFixClicked(bool isEnabled);

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "TrainListItemMaintenanceBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void InitCommon(const std::string& locaKey, const std::string& definitionId,
                    const std::string& previewSpriteId);
    void RenderName();
    void OnDebugTextsToggled(const Game::Model::Player::PlayerEvents::DebugTextsToggledEvent& evt);

    std::optional<LocomotiveData> _locomotiveData;
    LocomotiveFinished _finishedCallback;
    std::optional<PassengerTrainData> _passengerTrainData;
    PassengerTrainFinished _passengerFinishedCallback;
    std::string _usedLocaKey;
    std::string _usedLocomotiveId;
    bool _subscribed = false;
};

class TrainListPopupBehaviour final
    : public Engine::Cloneable<TrainListPopupBehaviour,
                               UI::Popup::CVPopup<::Game::Presentation::Popups::TrainListPopupParameters>> {
    using Base = UI::Popup::CVPopup<::Game::Presentation::Popups::TrainListPopupParameters>;

public:
    static constexpr std::string_view TAB_BUTTON_ID_IN_USE = "in-use";
    static constexpr std::string_view TAB_BUTTON_ID_MAINTENANCE = "maintenance";
    static constexpr std::string_view TAB_BUTTON_ID_MEGA_JOBS = "mega-jobs";

    TrainListPopupBehaviour() = default;
    // The template's references; the tab manager, the rows and the queues are the instance's own.
    TrainListPopupBehaviour(const TrainListPopupBehaviour& other);

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _amountLoadedTrains;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _amountIdleTrains;
    Engine::Ref<Engine::TextComponent> _emptyListText;
    Engine::Ref<TrainListItemBehaviour> _trainListItemTemplate;
    Engine::Ref<TrainListItemMaintenanceBehaviour> _trainListItemMaintenanceTemplate;
    // Holds the rows of all tabs.
    Engine::Ref<Engine::Transform> _trainListContent;
    // 0 in use, 1 mega jobs, 2 maintenance.
    std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::UXLibTabButton>> _tabButtons;
    // The display order of the in-use rows, by state name.
    std::vector<std::string> _inUseSortOrder;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    // The list's clipping mask: off while a mega-job card is expanded over the list.
    Engine::Ref<Engine::RectMask2D> _rectMask;
    Engine::Ref<MegaJobFoldingCardBehaviour> _megaJobListItemTemplate;
    // The area an expanding mega-job card grows into.
    Engine::Ref<Engine::UIRect> _megaJobCardExpandTarget;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::TrainListPopupParameters::PopupId);
    }

    void RefreshOneSecond();
    void OnTabClicked(const std::string& tabId, Quarrowe::Common::UxLibrary::UXLibTabButton& tabButton);
    // Smaller position in the sort order first; a state missing from it counts as -1.
    bool SortInUseTrains(const TrainListItemBehaviour& x, const TrainListItemBehaviour& y) const;

    const std::string& TabInUse() const noexcept { return _tabInUse; }
    std::vector<TrainListItemBehaviour*> InUseRows() const;
    std::vector<TrainListItemMaintenanceBehaviour*> MaintenanceRows() const;
    std::vector<MegaJobFoldingCardBehaviour*> MegaJobCards() const;

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "TrainListPopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    using TabsManager = Quarrowe::Common::UxLibrary::UXLibTabButtonsManager<std::string>;
    template <class TKey, class TRow>
    struct Rows {
        std::vector<std::pair<TKey, Engine::Ref<TRow>>> Entries;
        std::vector<TKey> ToRemove;
        TRow* Find(const TKey& key) const {
            for (const auto& [entryKey, row] : Entries) {
                if (entryKey == key) return row.Get();
            }
            return nullptr;
        }
        // Removes and destroys the queued rows, then clears the queue.
        void RemoveQueued();
        void Clear() {
            Entries.clear();
            ToRemove.clear();
        }
    };

    void ClearList();
    void RefreshInUse();
    void RefreshMaintenance();
    void RefreshTrainCounts();
    void RefreshMegaJobs();
    void SetListScrollingAndClipping(bool enabled);
    void OnStartExpandMegaJobCard(int cardIndex);
    void OnCompleteCollapseMegaJobCard(int cardIndex);
    void CollapseAllMegaJobCards();
    void OnTrainRouteChanged(const Game::Model::TrainRoute::TrainRouteEvents::TrainRouteChangedEvent& evt);
    TrainListItemBehaviour::FinishedCallback ItemFinishedCallback();
    bool HasInUseRow(const Game::Model::TrainRoute::TrainRouteData* route) const;
    void SetNotification(std::size_t tab, std::size_t count);

    std::unique_ptr<TabsManager> _tabButtonsManager;
    std::string _tabInUse = std::string(TAB_BUTTON_ID_IN_USE);
    Rows<Game::Model::Identifiers::TrainReference, TrainListItemBehaviour> _inUseBehaviours;
    Rows<Game::Model::Identifiers::LocomotiveReferenceId, TrainListItemMaintenanceBehaviour> _maintenanceLocomotives;
    Rows<Game::Model::Identifiers::PassengerTrainReferenceId, TrainListItemMaintenanceBehaviour>
        _maintenancePassengerTrains;
    Rows<Game::Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId, MegaJobFoldingCardBehaviour>
        _megaJobDataEntries;
};

} // namespace Game::Presentation::UI::Popups
