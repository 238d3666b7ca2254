#pragma once
// "region": the UI of a region's screen. The region view shows the region's name and its jobs'
// progress; a tapped location with at least one job listed opens the location view with that
// location's jobs as cards, until the player goes back. The popup steps aside while a cinematic
// or dialogue of the region scene runs and comes back in the region view once nothing holds it;
// an event the region belongs to ending sends the player to the station.
#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Game/Model/Event/EventModelEvents.h"
#include "Scripts/Game/Model/Job/JobModelEvents.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobEvents.h"
#include "Scripts/Game/Presentation/Managers/CinematicEvents.h"
#include "Scripts/Game/Presentation/Popups/RegionPopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/CardsPanelBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Presentation::UI::Popups {

class RegionPopupBehaviour final
    : public Engine::Cloneable<RegionPopupBehaviour, UI::Popup::CVPopup<Game::Presentation::RegionPopupParameters>> {
    using Base = UI::Popup::CVPopup<Game::Presentation::RegionPopupParameters>;
    using CinematicEvents = Game::Presentation::Managers::CinematicEvents;

public:
    static constexpr const char* OpenLocation = "OnOpenLocation";
    static constexpr const char* OpenRegion = "OnOpenRegion";

    RegionPopupBehaviour() = default;
    RegionPopupBehaviour(const RegionPopupBehaviour& other);

    // Set on the template.
    Engine::Ref<Engine::SceneObject> _mainHolder;
    Engine::Ref<Engine::SceneObject> _topHolder;
    Engine::Ref<Engine::SceneObject> _bottomHolder;
    Engine::Ref<Engine::TextComponent> _regionTitleText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _regionProgressBar;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _homeButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _mapButton;
    Engine::Ref<Engine::SceneObject> _locationHolder;
    Engine::Ref<Engine::TextComponent> _locationTitleText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _locationCloseButton;
    Engine::Ref<Game::Presentation::SharedWidgets::CardsPanelBehaviour> _cardsPanel;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(Game::Presentation::RegionPopupParameters::PopupId); }

    void InitLocation(const std::optional<Game::Model::Identifiers::LocationId>& locationId, bool firstShow, bool isInit);
    void DeselectLocation();
    void ShowHolders();
    void HideHolders();
    void SetIgnoreBackButton(bool ignore) { this->IgnoreBackButton = ignore; }

    const std::optional<Game::Model::Identifiers::LocationId>& SelectedLocation() const noexcept {
        return _selectedLocationId;
    }

    void OnJobsChanged(const Game::Model::Job::JobModelEvents::JobsChangedEvent& evt);
    void OnJobCreated(const Game::Model::Job::JobModelEvents::JobCreatedEvent& evt);
    void OnFinishMegaJob(const Game::Model::MegaJob::LocomotiveMegaJobEvents::FinishMegaJobEvent& evt);
    void OnEventChanged(const Game::Model::Event::EventModelEvents::EventChangedEvent& evt);
    void OnDialogStarted(const CinematicEvents::DialogStarted& evt);
    void OnDialogEnded(const CinematicEvents::DialogEnded& evt);
    void OnCinematicShow(const CinematicEvents::CinematicShow& evt);
    void OnCinematicHide(const CinematicEvents::CinematicHide& evt);

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "RegionPopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;
    void OnBackButtonPressed() override;

private:
    void SetupProgressBar();
    void ShowRegionUI();
    void PlayAnimation(const char* eventName);
    void RefreshLocationOfJob(const Game::Model::Identifiers::JobId& jobId);
    bool InteractionsBlocked() const;
    void Subscribe(bool subscribe);

    std::optional<Game::Model::Identifiers::LocationId> _selectedLocationId;
    std::optional<Game::Model::Identifiers::LocationId> _previousSelectedLocationId;
    bool _isDialog = false;
    bool _showRegion = false;
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Popups
