#pragma once
// "locomotive_detail": one vehicle at a time out of the opener's list (an owned one with its stats,
// durability and the upgrade manager; one to buy with its price or era lock; a showcase preview),
// paged with next and previous while the depot behind shows the same vehicle. Buying plays the buy
// animation, then sends the purchase and starts the depot's cinematic; the entry turns into the
// owned vehicle when the model assigns its reference. Opened only through the screen navigator's
// depot navigation; closing returns to the station screen.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Button.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibObjectVisibilityController.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModelEvents.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveSessionData.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModelEvents.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainSessionData.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"
#include "Scripts/Game/Presentation/Trainyard/DepotEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/Durability/LocomotiveDetailDurabilityPanel.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailInfoBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/Stats/LocomotiveDetailStatsManagerBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/Stats/LocomotiveDetailStatsPanel.h"

namespace Game::Presentation::UI::Popups {

class LocomotiveDetailPopupBehaviour final
    : public Engine::Cloneable<LocomotiveDetailPopupBehaviour,
                               UI::Popup::CVPopup<Game::Presentation::Popups::LocomotiveDetailPopupParameters>> {
    using Base = UI::Popup::CVPopup<Game::Presentation::Popups::LocomotiveDetailPopupParameters>;

public:
    using LocomotiveDetailData = Game::Presentation::Popups::LocomotiveDetailData;

    static constexpr const char* DetailState = "Detail";
    static constexpr const char* UpgradeManagerState = "UpgradeManager";
    static constexpr const char* OwnsLocomotiveState = "OwnsLocomotive";
    static constexpr const char* DoesntOwnLocomotiveState = "DoesntOwnLocomotive";
    static constexpr const char* EraLockedLocomotiveState = "EraLockedLocomotive";
    static constexpr const char* ShowcaseLocomotiveState = "ShowcaseLocomotive";
    static constexpr const char* HistoryLocomotiveState = "HistoryLocomotive";
    static constexpr const char* ViewModeActive = "Active";
    static constexpr const char* ViewModeInactive = "Inactive";
    static constexpr const char* CinematicVisibilityKey = "code_cinematic";
    static constexpr const char* CompleteBuyUIAnimationEvent = "OnCompleteBuyUIAnimation";
    static constexpr const char* StartBuyUIAnimationEvent = "OnStartBuyUIAnimation";
    static constexpr std::int32_t MaintenanceTime = 100;

    LocomotiveDetailPopupBehaviour() = default;
    // The template's fields; the state of a running popup is not copied.
    LocomotiveDetailPopupBehaviour(const LocomotiveDetailPopupBehaviour& other);

    Engine::Ref<LocomotiveDetailInfoBehaviour> _infoHeader;
    Engine::Ref<LocomotiveDetailStatsPanel> _statsPanel;
    Engine::Ref<LocomotiveDetailStatsManagerBehaviour> _statsManager;
    Engine::Ref<LocomotiveDetailDurabilityPanel> _durabilityPanel;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _buyButton;
    // The buy button's first sub-component: price text and icon.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _buyButtonPrice;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _lockedButton;
    Engine::Ref<SharedWidgets::EraBadgeBehaviour> _eraBadge;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _previousButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _nextButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _closeButton;
    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<Engine::Button> _viewModeButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibObjectVisibilityController> _mainHolder;
    Quarrowe::Common::UxLibrary::UXLibAnimations _animations;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _mainStateManager;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _detailStateManager;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _viewModeStateManager;
    // Where the depot's model of the shown vehicle stands between the panels; without a device to
    // draw it, its stand-in face names the vehicle.
    Engine::Ref<Engine::RawImage> _modelPreview;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(Game::Presentation::Popups::LocomotiveDetailPopupParameters::PopupId);
    }

    // Shows the entry at the current index.
    void Refresh(bool loadLocomotive, bool isInitPopup);
    void SetupBuyButton();

    void OnNextClicked(bool isEnabled);
    void OnPreviousClicked(bool isEnabled);
    void OnViewModeClicked();
    void OnBackClicked();
    void OnHistoryClicked();
    void OnUpgradeClicked();
    void OnFixClicked(bool isEnabled);
    void OnBuyClicked(bool isEnabled);

    bool IsInAdvancedLevel() const;
    std::int32_t CalculateLevel() const;
    int CurrentIndex() const noexcept { return _currentIndex; }
    // The entries paged through (the opener's, with references written by a purchase).
    const std::vector<LocomotiveDetailData>& Entries() const noexcept { return _entries; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "LocomotiveDetailPopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    void ShowEntry();
    void SetupInfoHeader();
    // Names the shown vehicle on the model preview's stand-in face; an empty key hides it.
    void NameModelPreview(const std::string& nameLocaKey);
    void LookUpRecords();
    void SetupStatDetails();
    void ApplyOwnershipState();
    void SetupDurability();
    void RefreshDurability();
    void RaiseDepotOpened();
    void RaiseDetailLoaded();
    void RegisterEvents();
    void UnregisterEvents();
    void WireButtons();
    void UnwireButtons();
    void ChangeDetailState(const std::string& state);
    std::string DetailStateName() const;
    void ChangeMainState(const char* state);
    void ChangeViewMode(const char* state);
    void SetHUDSubStateNone();
    void ResetHUDSubState();

    void OnMaterialChanged(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);
    void OnLocomotiveStatChanged(const Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveStatChangedEvent& evt);
    void OnLocomotiveAssignId(const Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveAssignIdEvent& evt);
    void OnPassengerTrainAssignId(
        const Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainAssignIdEvent& evt);
    void OnTrainCollectedAfterCinematic(
        const std::shared_ptr<Game::Presentation::Trainyard::DepotEvents::TrainCollectedAfterCinematicEvent>& evt);
    void OnCompleteBuyUIAnimation(const Engine::UIGraph::GraphDataPtr& data);

    std::vector<LocomotiveDetailData> _entries;
    std::optional<LocomotiveDetailData> _currentEntry;
    std::optional<Game::Model::Locomotive::LocomotiveData> _locomotiveData;
    std::optional<Game::Model::PassengerTrain::PassengerTrainData> _passengerTrainData;
    bool _ownsLocomotive = false;
    int _currentIndex = 0;
    Game::Model::Identifiers::RegularContentOfferId _buyingOfferId;
    bool _inCinematic = false;
    int _savedIndex = 0;
    std::string _lastDetailState;
};

} // namespace Game::Presentation::UI::Popups
