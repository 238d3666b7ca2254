#pragma once
// "edit_city_road": the road tool. Opening starts road building with the buildings shown; a toggle
// switches between building and demolishing (each switch cancels the unconfirmed tiles of the
// mode it leaves); the builder's running total is shown and its tiles highlighted. Closing, or
// leaving the city, cancels the current mode and hides the grid.
#include <string>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibToggleButton.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightEvents.h"
#include "Scripts/Game/Presentation/Popups/EditCityRoadPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Presentation::UI::Popups {

class EditCityRoadPopupBehaviour final
    : public Engine::Cloneable<EditCityRoadPopupBehaviour, UI::Popup::CVPopup<EditCityRoadPopupParameters>>,
      public City::Highlight::IHighlightSource {
    using Base = UI::Popup::CVPopup<EditCityRoadPopupParameters>;
    using RoadEvents = Game::Model::City::CityRoadEvents;

public:
    EditCityRoadPopupBehaviour() = default;
    EditCityRoadPopupBehaviour(const EditCityRoadPopupBehaviour&) = default;

    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _costComponent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibToggleButton> _visibilityBuildingsSwitchButton;
    // On: demolish.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibToggleButton> _modeSwitchButtons;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(EditCityRoadPopupParameters::PopupId); }
    bool IsBuilding() const noexcept { return _isBuilding; }

    void OnBuildingsToggle(bool isOn);
    void OnModeToggle(bool isDemolishOn);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_costComponent);
        map(_visibilityBuildingsSwitchButton);
        map(_modeSwitchButtons);
    }
    std::string TypeName() const override { return "EditCityRoadPopupBehaviour"; }

protected:
    void Init() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void EnterMode(bool isFirstBuilding);
    void CancelMode();
    void Subscribe(bool on);
    void OnRoadAdded(const RoadEvents::GridRoadAddedEvent& evt);
    void OnRoadMarkedForRemove(const RoadEvents::GridRoadMarkedForRemoveEvent& evt);
    void OnStopBuilding(const RoadEvents::GridStopRoadBuildingEvent& evt);
    void OnStopRemoving(const RoadEvents::GridStopRoadRemovingEvent& evt);
    void OnCityExited(const Game::Model::City::CityEvents::CityExitedEvent& evt);
    void ShowCost(std::int32_t amount);
    void StopHighlights();

    bool _isBuilding = true;
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Popups
