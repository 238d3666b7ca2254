#pragma once
// The marker kinds over city buildings and under a moved one. Their owners are the city building
// (hold progress, population, inactive sign) and the move extension (the edit buttons).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Model/ValueObjects/Sounds.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingEvents.h"

#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBase.h"
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBaseParameters.h"

namespace Game::Presentation::City::Buildings {
class CityBuildingBehaviour;
}

namespace Game::Presentation::UI::Markers {

// Named apart from the trainyard buildings' marker parameters: two classes of one name would share
// one destructor.
class CityBuildingMarkerParameters : public MarkerBaseParameters {
public:
    using MarkerBaseParameters::MarkerBaseParameters;
    City::Buildings::CityBuildingBehaviour* Building = nullptr;
};
class BuildingPopulationInfoMarkerParameters : public CityBuildingMarkerParameters {};
class BuildingEditModeRequestMarkerParameters : public CityBuildingMarkerParameters {};
class PopulationIndicatorMarkerParameters : public CityBuildingMarkerParameters {
public:
    bool AutoHide = false;
};
class BuildingInactiveMarkerParameters : public MarkerBaseParameters {};
// The edit marker under a building being placed: confirm (enabled only on a valid spot), cancel
// and rotate (which always passes false).
class EditBuildingMarkerParameters : public MarkerBaseParameters {
public:
    std::function<void()> Confirm;
    std::function<void()> Cancel;
    std::function<void(bool)> Rotate;
    bool IsPositionValid = false;
};

template <class TParameters>
class CityMarker : public MarkerBase<TParameters> {
public:
    using MarkerBase<TParameters>::Init;
    const std::shared_ptr<TParameters>& Parameters() const noexcept { return this->Data; }

protected:
    CityMarker() = default;
    CityMarker(const CityMarker&) = default;
};

// The population of a residential building (its fill between the stat's start and maximum) or the
// aura of a service building, refreshed by the building's data changes. With AutoHide it removes
// itself 3 seconds after it was shown, counting only while the building is not picked up.
class PopulationIndicatorMarker final
    : public Engine::Cloneable<PopulationIndicatorMarker, CityMarker<PopulationIndicatorMarkerParameters>> {
public:
    static constexpr float AutoHideSeconds = 3.0f;

    Engine::Ref<Engine::TextComponent> _amountText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    Engine::Ref<Engine::Image> _fillImage;
    std::string _baseState = "Base";
    std::string _serviceBuildingState = "ServiceBuilding";
    std::string _residentialBuildingState = "ResidentialBuilding";

    using CityMarker<PopulationIndicatorMarkerParameters>::Init;
    void Init(const std::shared_ptr<PopulationIndicatorMarkerParameters>& data) override;
    float AutoHideTimeLeft() const noexcept { return _autoHideTimeLeft; }

    void OnResidentialDataChanged(const Game::Model::City::CityResidentialBuildingDataChangedEvent& evt);
    void OnServiceDataChanged(const Game::Model::City::CityServiceBuildingDataChangedEvent& evt);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_amountText);
        map(_stateManager);
        map(_fillImage);
    }
    std::string TypeName() const override { return "PopulationIndicatorMarker"; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdatePopulation(const Game::Model::City::CityResidentialBuildingSessionData* building,
                          const Game::Model::City::CityMapResidentialBuildingSessionData* map);
    void UpdateAura(const Game::Model::City::CityServiceBuildingSessionData* building,
                    const Game::Model::City::CityMapServiceBuildingSessionData* map);
    void Show(float fill, std::int32_t amount);

    City::Buildings::CityBuildingBehaviour* _building = nullptr;
    float _autoHideTimeLeft = 0.0f;
    bool _registered = false;
};

// The building's name over its population indicator, shown for 3 seconds after a tap.
class BuildingPopulationInfoMarker final
    : public Engine::Cloneable<BuildingPopulationInfoMarker, CityMarker<BuildingPopulationInfoMarkerParameters>> {
public:
    Engine::Ref<Engine::TextComponent> _buildingNameText;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _buildingNameLayout;
    Engine::Ref<PopulationIndicatorMarker> _populationIndicator;

    using CityMarker<BuildingPopulationInfoMarkerParameters>::Init;
    void Init(const std::shared_ptr<BuildingPopulationInfoMarkerParameters>& data) override;
    float AutoHideTimeLeft() const noexcept { return _autoHideTimeLeft; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_buildingNameText);
        map(_buildingNameLayout);
        map(_populationIndicator);
    }
    std::string TypeName() const override { return "BuildingPopulationInfoMarker"; }

protected:
    void Update() override;

private:
    std::shared_ptr<BuildingPopulationInfoMarkerParameters> _parameters;
    float _autoHideTimeLeft = 0.0f;
};

// The hold-to-edit progress over a pressed city building, with the building's name.
class BuildingEditModeRequestMarker final
    : public Engine::Cloneable<BuildingEditModeRequestMarker, CityMarker<BuildingEditModeRequestMarkerParameters>> {
public:
    Engine::Ref<Engine::Image> _progressImage;
    Engine::Ref<Engine::TextComponent> _buildingNameText;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _buildingNameLayout;

    using CityMarker<BuildingEditModeRequestMarkerParameters>::Init;
    void Init(const std::shared_ptr<BuildingEditModeRequestMarkerParameters>& data) override;
    // Any pressed building's progress: the event's building is not compared.
    void OnPressedUpdate(const City::Buildings::CityBuildingPressedUpdateEvent& evt);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_progressImage);
        map(_buildingNameText);
        map(_buildingNameLayout);
    }
    std::string TypeName() const override { return "BuildingEditModeRequestMarker"; }

protected:
    void OnDestroy() override;

private:
    bool _registered = false;
};

// The sign over a city building that reaches no highway; its template shows it.
class BuildingInactiveMarker final
    : public Engine::Cloneable<BuildingInactiveMarker, CityMarker<BuildingInactiveMarkerParameters>> {
public:
    using CityMarker<BuildingInactiveMarkerParameters>::Init;
    void Init(const std::shared_ptr<BuildingInactiveMarkerParameters>&) override {}
    std::string TypeName() const override { return "BuildingInactiveMarker"; }
};

// Confirm (interactable only on a valid spot, as given at Init), cancel and rotate under a moved
// building. A click on a disabled button does nothing.
class EditBuildingMarker final : public Engine::Cloneable<EditBuildingMarker, CityMarker<EditBuildingMarkerParameters>> {
public:
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _confirmButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _cancelButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _rotateButton;
    std::function<void()> Confirm;
    std::function<void()> Cancel;
    std::function<void(bool)> Rotate;

    using CityMarker<EditBuildingMarkerParameters>::Init;
    void Init(const std::shared_ptr<EditBuildingMarkerParameters>& data) override;
    // The buttons' reactions, as their clicks run them.
    void OnConfirm(bool interactable);
    void OnCancel(bool interactable);
    void OnRotate(bool interactable);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_confirmButton);
        map(_cancelButton);
        map(_rotateButton);
    }
    std::string TypeName() const override { return "EditBuildingMarker"; }

protected:
    void OnDestroy() override;

private:
    void Play(Game::Model::ValueObjects::UISoundEffects sound);
};

} // namespace Game::Presentation::UI::Markers
