#pragma once
// The marker kinds over city buildings, as far as the city builder drives them: each carries its
// parameters; what it draws belongs to the marker framework's city markers.
#include <functional>
#include <memory>
#include <string>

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
    void Init(const std::shared_ptr<TParameters>&) override {}
    const std::shared_ptr<TParameters>& Parameters() const noexcept { return this->Data; }

protected:
    CityMarker() = default;
    CityMarker(const CityMarker&) = default;
};

class BuildingPopulationInfoMarker final
    : public Engine::Cloneable<BuildingPopulationInfoMarker, CityMarker<BuildingPopulationInfoMarkerParameters>> {
public:
    std::string TypeName() const override { return "BuildingPopulationInfoMarker"; }
};
class BuildingEditModeRequestMarker final
    : public Engine::Cloneable<BuildingEditModeRequestMarker, CityMarker<BuildingEditModeRequestMarkerParameters>> {
public:
    std::string TypeName() const override { return "BuildingEditModeRequestMarker"; }
};
class PopulationIndicatorMarker final
    : public Engine::Cloneable<PopulationIndicatorMarker, CityMarker<PopulationIndicatorMarkerParameters>> {
public:
    std::string TypeName() const override { return "PopulationIndicatorMarker"; }
};
class BuildingInactiveMarker final
    : public Engine::Cloneable<BuildingInactiveMarker, CityMarker<BuildingInactiveMarkerParameters>> {
public:
    std::string TypeName() const override { return "BuildingInactiveMarker"; }
};
class EditBuildingMarker final : public Engine::Cloneable<EditBuildingMarker, CityMarker<EditBuildingMarkerParameters>> {
public:
    // The marker's buttons.
    void OnConfirm() const {
        if (Parameters() && Parameters()->IsPositionValid && Parameters()->Confirm) Parameters()->Confirm();
    }
    void OnCancel() const {
        if (Parameters() && Parameters()->Cancel) Parameters()->Cancel();
    }
    void OnRotate() const {
        if (Parameters() && Parameters()->Rotate) Parameters()->Rotate(false);
    }
    std::string TypeName() const override { return "EditBuildingMarker"; }
};

} // namespace Game::Presentation::UI::Markers
