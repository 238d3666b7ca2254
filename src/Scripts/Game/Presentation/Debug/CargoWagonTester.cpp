/*
 * Drives a test scene in which interface controls choose a wagon model, its cargo, the row's
 * length and its load. Start wires the controls and collects the models; after that, control
 * handlers change the indices, count or load and call the Refresh methods. Wagon buttons act
 * through the dropdown, whose handler calls RefreshWagon, and Play acts through the load slider.
 * The refreshes end in RefreshCargo, which writes cargo and load to the shown model and its
 * copies. Controls that are not set are skipped.
 */
#include "Scripts/Game/Presentation/Debug/CargoWagonTester.h"

#include <algorithm>

#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tween.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Presentation/Train/Cargo/Cargo.h"
#include "Scripts/Game/Presentation/Train/CargoRailroadVehicle.h"
#include "System/Convert.h"
#include "System/Delegate.h"
#include "System/String.h"

namespace Game::Presentation::Debug {

using Train::CargoRailroadVehicle;

namespace {

std::string Text(float value) { return System::String::Format("{0}", value); }

} // namespace

// Callers build the text before the flag is checked, so costly text is formatted even with logging
// off.
void CargoWagonTester::Trace(const std::string& text) const {
    if (DebugLog) Log::Debug(text, LogTag);
}

// Handlers store the dropdown's index unchecked, so the range is tested here. Returns null for an
// index outside the list, which includes an empty list, and callers must expect that.
CargoRailroadVehicle* CargoWagonTester::CurrentWagon() const {
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(_wagons.size())) return nullptr;
    return _wagons[static_cast<std::size_t>(_currentIndex)].Get();
}

void CargoWagonTester::Start() {
    if (!CameraPivot) CameraPivot = Engine::Ref<Engine::Transform>(Transform());
    using FloatListener = System::Delegate<void(float)>;
    using IntListener = System::Delegate<void(int)>;
    using Click = System::Delegate<void()>;
    if (auto* slider = AnimationSlider.Get()) {
        slider->OnValueChanged().AddListener(FloatListener::Bind<&CargoWagonTester::OnAnimationSliderValueChanged>(this));
    }
    const auto wire = [](const Engine::Ref<Engine::Button>& button, Click action) {
        if (auto* target = button.Get()) target->OnClick().AddListener(std::move(action));
    };
    wire(NextButtonWagon, Click::Bind<&CargoWagonTester::OnNextButtonClicked>(this));
    wire(PreviousButtonWagon, Click::Bind<&CargoWagonTester::OnPreviousButtonClicked>(this));
    if (auto* dropdown = DropdownWagon.Get()) {
        dropdown->OnValueChanged().AddListener(IntListener::Bind<&CargoWagonTester::OnDropdownValueChanged>(this));
    }
    wire(NextButtonCargo, Click::Bind<&CargoWagonTester::OnNextCargoButtonClicked>(this));
    wire(PreviousButtonCargo, Click::Bind<&CargoWagonTester::OnPreviousCargoButtonClicked>(this));
    if (auto* dropdown = DropdownCargo.Get()) {
        dropdown->OnValueChanged().AddListener(
            IntListener::Bind<&CargoWagonTester::OnDropdownCargoValueChanged>(this));
    }
    wire(Play5, Click::FromCallable(this, [this] { Play(5.0f); }));
    wire(Play3, Click::FromCallable(this, [this] { Play(3.0f); }));
    wire(Play1, Click::FromCallable(this, [this] { Play(1.0f); }));
    // Set before subscribing: the first setting runs no handler.
    if (auto* slider = WagonCountSlider.Get()) {
        slider->SetValue(static_cast<float>(_wagonCount));
        slider->OnValueChanged().AddListener(
            FloatListener::Bind<&CargoWagonTester::OnWagonCountSliderValueChanged>(this));
    }

    // Collected once, before any copies exist. The copies are also placed under Container, so
    // collecting again later would take them for models.
    _wagons.clear();
    std::vector<std::string> names;
    if (auto* container = Container.Get()) {
        for (CargoRailroadVehicle* wagon : container->GetComponentsInChildren<CargoRailroadVehicle>(true)) {
            _wagons.emplace_back(wagon);
            // Names are added in step with the wagons, so a dropdown index is also an index into
            // _wagons.
            names.push_back(wagon->SceneObject()->Name());
        }
    }
    if (auto* dropdown = DropdownWagon.Get()) {
        dropdown->ClearOptions();
        dropdown->AddOptions(names);
    }
    RefreshWagon();
}

// ---- Controls ---------------------------------------------------------------------------------------

void CargoWagonTester::OnNextButtonClicked() {
    Trace("OnNextButtonClicked");
    const int count = static_cast<int>(_wagons.size());
    if (count == 0) return;
    // With three models, index 2 goes on to 0.
    _currentIndex = _currentIndex + 1 >= count ? 0 : _currentIndex + 1;
    if (auto* dropdown = DropdownWagon.Get()) dropdown->SetValue(_currentIndex);
}

void CargoWagonTester::OnPreviousButtonClicked() {
    Trace("OnPreviousButtonClicked");
    const int count = static_cast<int>(_wagons.size());
    if (count == 0) return;
    // With three models, index 0 goes back to 2.
    _currentIndex = _currentIndex - 1 < 0 ? count - 1 : _currentIndex - 1;
    if (auto* dropdown = DropdownWagon.Get()) dropdown->SetValue(_currentIndex);
}

void CargoWagonTester::OnDropdownValueChanged(int index) {
    Trace(System::String::Format("OnDropdownValueChanged: {0}", index));
    _currentIndex = index;
    RefreshWagon();
}

void CargoWagonTester::OnNextCargoButtonClicked() {
    Trace("OnNextCargoButtonClicked");
    const int count = static_cast<int>(_cargoMaterialIds.size());
    if (count == 0) return;
    _cargoIndex = _cargoIndex + 1 >= count ? 0 : _cargoIndex + 1;
    if (auto* dropdown = DropdownCargo.Get()) dropdown->SetValue(_cargoIndex);
}

void CargoWagonTester::OnPreviousCargoButtonClicked() {
    Trace("OnPreviousCargoButtonClicked");
    const int count = static_cast<int>(_cargoMaterialIds.size());
    if (count == 0) return;
    _cargoIndex = _cargoIndex - 1 < 0 ? count - 1 : _cargoIndex - 1;
    if (auto* dropdown = DropdownCargo.Get()) dropdown->SetValue(_cargoIndex);
    RefreshCargo();
}

void CargoWagonTester::OnDropdownCargoValueChanged(int index) {
    Trace(System::String::Format("OnDropdownCargoValueChanged: {0}", index));
    _cargoIndex = index;
    RefreshCargo();
}

void CargoWagonTester::OnAnimationSliderValueChanged(float value) {
    Trace("OnAnimationSliderValueChanged: " + Text(value));
    // Play also ends up here, since it moves the slider and leaves the load to this handler.
    _relativeLoad = value;
    RefreshCargo();
}

void CargoWagonTester::OnWagonCountSliderValueChanged(float value) {
    Trace("OnWagonCountSliderValueChanged: " + Text(value));
    // The count must be stored before the rebuild, which reads it to decide how many copies to
    // make.
    _wagonCount = System::Convert::RoundToInt32(value);
    AddRemoveAdditionalWagons();
}

void CargoWagonTester::Play(float seconds) {
    Trace("Play: " + Text(seconds));
    Engine::Slider* slider = AnimationSlider.Get();
    if (slider == nullptr) return;
    slider->SetValue(0.0f);
    // The tween outlives this call, so its callbacks hold a reference that they check on each use
    // instead of the raw pointer. With the slider gone, the getter reports the end value 1.
    Engine::Ref<Engine::Slider> target(slider);
    Engine::Tweens::To([target] { return target ? target->Value() : 1.0f; },
                      [target](float value) {
                          if (auto* live = target.Get()) live->SetValue(value);
                      },
                      1.0f, seconds)
        .SetEase(Engine::Ease::Linear)
        .SetLink(slider);
}

// ---- Refreshing -------------------------------------------------------------------------------------

void CargoWagonTester::RefreshWagon() {
    Trace("RefreshWagon");
    for (std::size_t i = 0; i < _wagons.size(); ++i) {
        if (auto* wagon = _wagons[i].Get()) wagon->SceneObject()->SetActive(static_cast<int>(i) == _currentIndex);
    }
    RefreshCargoMaterialIds();
    AddRemoveAdditionalWagons();
    // Notifying here would call OnDropdownValueChanged, which leads straight back into this
    // method.
    if (auto* dropdown = DropdownWagon.Get()) dropdown->SetValueWithoutNotify(_currentIndex);
    RefreshCargo();
    _relativeLoad = 0.0f;
    if (auto* slider = AnimationSlider.Get()) slider->SetValue(0.0f);
}

void CargoWagonTester::RefreshCargoMaterialIds() {
    _cargoMaterialIds.clear();
    if (CargoRailroadVehicle* wagon = CurrentWagon()) {
        // The cargo visuals are named by the material they show.
        for (const auto* cargo : wagon->GetComponentsInChildren<Train::Cargo::Cargo>(true)) {
            // Visuals shown for all materials do not stand for a particular cargo, so their names
            // are no choice.
            if (cargo->IsVisibleForAllMaterials) continue;
            const std::string& name = cargo->SceneObject()->Name();
            // Several visuals may share a material: children named a, a and b give the two options
            // a and b, in the order found.
            if (std::find(_cargoMaterialIds.begin(), _cargoMaterialIds.end(), name) != _cargoMaterialIds.end()) {
                continue;
            }
            _cargoMaterialIds.push_back(name);
        }
    }
    if (auto* dropdown = DropdownCargo.Get()) {
        dropdown->ClearOptions();
        dropdown->AddOptions(_cargoMaterialIds);
        // The index is kept across models, so the same position stays chosen, though it may name
        // another cargo.
        dropdown->SetValue(_cargoIndex);
    }
}

// Rebuilds the row from scratch instead of adjusting it, because the old copies may be of another
// model.
void CargoWagonTester::AddRemoveAdditionalWagons() {
    for (const auto& copy : _additionalWagons) {
        if (auto* wagon = copy.Get()) Engine::Object::Destroy(wagon->SceneObject());
    }
    _additionalWagons.clear();
    CargoRailroadVehicle* current = CurrentWagon();
    if (current != nullptr) {
        // The shown model counts as the first wagon, so a count of 3 makes two copies, and a count
        // of 1 makes none.
        for (int i = 1; i < _wagonCount; ++i) {
            Engine::SceneObject* copy = Engine::Instantiate(current->SceneObject(), Container);
            // Copies stand at whole multiples of the model's length: with length 12 they are at
            // local z 12 and 24. The model's own position is not added, so even spacing relies on
            // it standing at local z 0.
            copy->Transform()->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, current->Length() * static_cast<float>(i)));
            _additionalWagons.emplace_back(copy->GetComponent<CargoRailroadVehicle>());
        }
    }
    RefreshCameraPositionForMultipleWagons();
    // Fresh copies have not yet been given the chosen cargo and load.
    RefreshCargo();
}

// Centres the pivot on the row along z and keeps its x and y. With wagons at 0, 12 and 24 it moves
// to 12; without copies, front and back are equal and it moves to the model itself. The list of
// copies must be up to date, as its last entry marks the back.
void CargoWagonTester::RefreshCameraPositionForMultipleWagons() {
    Engine::Transform* pivot = CameraPivot.Get();
    CargoRailroadVehicle* current = CurrentWagon();
    if (pivot == nullptr || current == nullptr) return;
    const CargoRailroadVehicle* last = _additionalWagons.empty() ? nullptr : _additionalWagons.back().Get();
    const float front = current->Transform()->Position().z;
    const float back = last != nullptr ? last->Transform()->Position().z : front;
    const Engine::Vector3 position = pivot->Position();
    Engine::TransformTweens::Move(pivot, Engine::Vector3(position.x, position.y, (front + back) / 2.0f),
                                  CameraMoveSeconds);
}

void CargoWagonTester::RefreshCargo() {
    CargoRailroadVehicle* current = CurrentWagon();
    if (current == nullptr) return;
    const auto cargoChosen = [this] {
        return _cargoIndex >= 0 && _cargoIndex < static_cast<int>(_cargoMaterialIds.size());
    };
    // An index outside the list gets one rebuild of the list. The check is then repeated, and if
    // it still fails the wagons keep what they carry.
    if (!cargoChosen()) RefreshCargoMaterialIds();
    if (!cargoChosen()) return;
    const std::string& cargo = _cargoMaterialIds[static_cast<std::size_t>(_cargoIndex)];
    Trace("RefreshCargo: " + cargo + ", RelativeLoad: " + Text(_relativeLoad));
    for (int i = 0; i < _wagonCount; ++i) {
        // The count and the copies can differ for a moment, since listing the cargos sets the
        // dropdown before the row is rebuilt. Places without a copy are therefore skipped.
        CargoRailroadVehicle* wagon = i == 0 ? current
                                      : static_cast<std::size_t>(i - 1) < _additionalWagons.size()
                                          ? _additionalWagons[static_cast<std::size_t>(i - 1)].Get()
                                          : nullptr;
        if (wagon == nullptr) continue;
        wagon->SetCargo(cargo);
        // With three wagons and a load of 0.5 the values are 1.5, 0.5 and -0.5, clamped to 1, 0.5
        // and 0: the first is full, the second half full and the last empty.
        wagon->SetRelativeLoad(
            std::clamp(_relativeLoad * static_cast<float>(_wagonCount) - static_cast<float>(i), 0.0f, 1.0f));
    }
}

void CargoWagonTester::RemapReferences(const Engine::ReferenceMap& map) {
    map(AnimationSlider);
    map(NextButtonWagon);
    map(PreviousButtonWagon);
    map(DropdownWagon);
    map(Container);
    map(NextButtonCargo);
    map(PreviousButtonCargo);
    map(DropdownCargo);
    map(Play5);
    map(Play3);
    map(Play1);
    map(WagonCountSlider);
    map(CameraPivot);
    // The wagon lists are copied along with the tester, so they need mapping just like the scene's
    // fields.
    map(_wagons);
    map(_additionalWagons);
}

} // namespace Game::Presentation::Debug
