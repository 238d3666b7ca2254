#pragma once
// "map": the era's map screen. Two views: the overview (the era's card, its running events'
// regions, the era list) and the detail view of one region with its jobs as cards. Opening marks
// the era's regions without a scene of their own seen (unless an event in play holds them) and the
// locations of joined running events that lie in such regions. Close and device back lead to the
// station; the back and close-area buttons return to the overview.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibToggleButton.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/Era/EraModelEvents.h"
#include "Scripts/Game/Model/Job/JobModelEvents.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobEvents.h"
#include "Scripts/Game/Presentation/Popups/MapPopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/CardsPanelBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/MapEraCardBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/MapEraSelector.h"
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/MapEventLocations.h"

namespace Game::Presentation::UI::Markers {
class MapRegionMarkerBehaviour;
}

namespace Game::Presentation::UI::Popups {

// What the region markers hold of the map.
class IMapPopup {
public:
    virtual ~IMapPopup() = default;
    virtual void ShowRegionJobList(const std::optional<Game::Model::Identifiers::RegionId>& regionId,
                                   int selectedItemIndex) = 0;
    virtual bool IsJobToggled() const = 0;
};

struct MapPopupEvents {
    MapPopupEvents() = delete;
    // Once per opening, with the shown era.
    struct MapOpened {
        QUARROWE_VALUE_EVENT(MapOpened, "Game.Presentation.UI.Popups.MapPopup.MapPopupEvents+MapOpened");
        Game::Model::Identifiers::EraId EraId;
    };
};

class MapPopupBehaviour final
    : public Engine::Cloneable<MapPopupBehaviour, UI::Popup::CVPopup<Game::Presentation::Popups::MapPopupParameters>>,
      public IMapPopup {
    using Base = UI::Popup::CVPopup<Game::Presentation::Popups::MapPopupParameters>;

public:
    static constexpr const char* ShowLocationDetail = "OnShowLocationDetail";
    static constexpr const char* CardSeparatorTransforms = "cardSeparatorTransforms";

    MapPopupBehaviour() = default;
    MapPopupBehaviour(const MapPopupBehaviour& other);

    // Set on the template.
    Engine::Ref<Engine::SceneObject> _locationsHolder;
    Engine::Ref<Engine::SceneObject> _locationDetailHolder;
    Engine::Ref<Engine::SceneObject> _eventLocationsParent;
    Engine::Ref<MapEventLocationsBehaviour> _eventLocations;
    Engine::Ref<Engine::SceneObject> _eraCardParent;
    Engine::Ref<MapEraCardBehaviour> _eraCard;
    Engine::Ref<MapEraSelectorBehaviour> _eraSelector;
    Engine::Ref<Game::Presentation::SharedWidgets::CardsPanelBehaviour> _cardsPanel;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _eraProgressBar;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _regionProgressBar;
    Engine::Ref<Engine::TextComponent> _regionNameText;
    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<Engine::Button> _closeAreaButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibToggleButton> _toggleButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _eraSelectorButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _closeButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _eraSelectorStateManager;
    std::string _eraSelectorOpenState = "Open";
    std::string _eraSelectorClosedState = "Closed";

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(Game::Presentation::Popups::MapPopupParameters::PopupId); }

    void ShowRegionJobList(const std::optional<Game::Model::Identifiers::RegionId>& regionId,
                           int selectedItemIndex) override;
    bool IsJobToggled() const override { return _isJobToggled; }

    const std::optional<Game::Model::Identifiers::RegionId>& SelectedRegion() const noexcept { return _selectedRegion; }
    const Game::Model::Identifiers::EraId& ShownEra() const noexcept { return _eraId; }
    // The region markers made at opening, in creation order.
    std::vector<Markers::MapRegionMarkerBehaviour*> RegionMarkers() const;

    void OnJobsChanged(const Game::Model::Job::JobModelEvents::JobsChangedEvent& evt);
    void OnEraChanged(const Game::Model::Era::EraModelEvents::EraChangedEvent& evt);
    void OnFinishMegaJob(const Game::Model::MegaJob::LocomotiveMegaJobEvents::FinishMegaJobEvent& evt);

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "MapPopupBehaviour"; }

protected:
    void Init() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnBackButtonPressed() override;

private:
    void SetupEraMapData(const Game::Model::Identifiers::EraId& eraId);
    void CreateRegions();
    void ShowRegion(const Game::Model::Identifiers::RegionId& regionId);
    void SetupRegionProgressBar(const Game::Model::Identifiers::RegionId& regionId);
    void OnClickToggle(bool isOn);
    void ToggleEraSelector();
    void NavigateToStation();
    void OnBackToOverview();
    void SetMarkersActive(bool active);

    bool _isJobToggled = false;
    Game::Model::Identifiers::EraId _eraId;
    std::optional<Game::Model::Identifiers::RegionId> _selectedRegion;
    bool _subscribed = false;
    std::vector<Engine::Ref<Markers::MapRegionMarkerBehaviour>> _mapLocationMarkers;
    std::vector<Engine::Ref<Engine::Transform>> _mapMarkerTransforms;
};

} // namespace Game::Presentation::UI::Popups
