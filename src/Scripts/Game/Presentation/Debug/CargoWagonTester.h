#pragma once
// The cargo wagon test scene: one wagon model under Container is shown at a time, with one of the
// cargos it can carry, in a row of copies of it; the row's load (a slider from 0 to 1, or played
// over 5, 3 or 1 seconds) fills the wagons one after the other, front to back. Copies are rebuilt on
// every change of model or count, so they always show the current model.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Slider.h"

namespace Game::Presentation::Train {
class CargoRailroadVehicle;
}

namespace Game::Presentation::Debug {

class CargoWagonTester : public Engine::Cloneable<CargoWagonTester> {
public:
    static constexpr const char* LogTag = "CargoWagonTester";
    static constexpr float CameraMoveSeconds = 0.5f;

    CargoWagonTester() { _additionalWagons.reserve(8); }
    CargoWagonTester(const CargoWagonTester&) = default;

    Engine::Ref<Engine::Slider> AnimationSlider;
    Engine::Ref<Engine::Button> NextButtonWagon;
    Engine::Ref<Engine::Button> PreviousButtonWagon;
    Engine::Ref<Engine::Dropdown> DropdownWagon;
    Engine::Ref<Engine::Transform> Container;
    Engine::Ref<Engine::Button> NextButtonCargo;
    Engine::Ref<Engine::Button> PreviousButtonCargo;
    Engine::Ref<Engine::Dropdown> DropdownCargo;
    Engine::Ref<Engine::Button> Play5;
    Engine::Ref<Engine::Button> Play3;
    Engine::Ref<Engine::Button> Play1;
    Engine::Ref<Engine::Slider> WagonCountSlider;
    // The tester's own transform when not set.
    Engine::Ref<Engine::Transform> CameraPivot;
    bool DebugLog = false;

    // Next past the last model gives the first, previous before the first the last; both select
    // the model in the dropdown, whose handler shows it. Nothing without models.
    void OnNextButtonClicked();
    void OnPreviousButtonClicked();
    void OnDropdownValueChanged(int index);
    void OnNextCargoButtonClicked();
    void OnPreviousCargoButtonClicked();
    void OnDropdownCargoValueChanged(int index);
    void OnAnimationSliderValueChanged(float value);
    // Rounded to the nearest whole number, halves to the even one.
    void OnWagonCountSliderValueChanged(float value);
    // The load slider from 0 to 1 over the seconds, linearly.
    void Play(float seconds);

    void RefreshWagon();
    void RefreshCargoMaterialIds();
    void AddRemoveAdditionalWagons();
    void RefreshCameraPositionForMultipleWagons();
    // Wagon i of the row (0 the model, i > 0 copy i - 1) gets load * count - i, clamped to 0..1.
    void RefreshCargo();

    const std::vector<Engine::Ref<Train::CargoRailroadVehicle>>& Wagons() const noexcept { return _wagons; }
    const std::vector<Engine::Ref<Train::CargoRailroadVehicle>>& AdditionalWagons() const noexcept {
        return _additionalWagons;
    }
    const std::vector<std::string>& CargoMaterialIds() const noexcept { return _cargoMaterialIds; }
    int CurrentIndex() const noexcept { return _currentIndex; }
    int CargoIndex() const noexcept { return _cargoIndex; }
    int WagonCount() const noexcept { return _wagonCount; }
    float RelativeLoad() const noexcept { return _relativeLoad; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "CargoWagonTester"; }

protected:
    void Start() override;

private:
    void Trace(const std::string& text) const;
    Train::CargoRailroadVehicle* CurrentWagon() const;

    std::vector<Engine::Ref<Train::CargoRailroadVehicle>> _wagons;
    std::vector<std::string> _cargoMaterialIds;
    int _currentIndex = 0;
    int _cargoIndex = 0;
    float _relativeLoad = 0.0f;
    int _wagonCount = 1;
    std::vector<Engine::Ref<Train::CargoRailroadVehicle>> _additionalWagons;
};

} // namespace Game::Presentation::Debug
