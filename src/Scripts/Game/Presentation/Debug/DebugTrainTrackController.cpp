#include "Scripts/Game/Presentation/Debug/DebugTrainTrackController.h"

#include <algorithm>

#include "Engine/Application.h"
#include "Engine/Logger.h"
#include "Engine/Time.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Presentation/Managers/HUDStateEvents.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Tutorial/Utils/DelayedCall.h"
#include "System/Convert.h"
#include "System/String.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Presentation/Debug/DebugTrainTrackStation.h"
#include "Scripts/Game/Presentation/Managers/TestTrackManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"

namespace Game::Presentation::Debug {

void DebugTrainTrackController::Awake() {
    if (!Engine::Application::IsDevelopmentBuild()) {
        Log::Warning("The test track works in development builds only; the request is refused.", LogTag);
        SceneObject()->SetActive(false);
        return;
    }
    PresentationContext* context = Context();
    if (context != nullptr) {
        if (Managers::TestTrackManager* manager = context->TestTrack()) manager->RegisterTestTrackController(this);
    }
    if (auto* toggle = _loopTrainsToggle.Get()) {
        if (auto* panel = dynamic_cast<Engine::UIRect*>(toggle->Transform()->Parent()))
            _trainTrackUI = Engine::Ref<Engine::UIRect>(panel);
    }
    if (Engine::SceneObject* hud = Engine::SceneObject::Find("HUDCanvas")) {
        _hudCanvas = Engine::Ref<Engine::SceneObject>(hud);
        hud->SetActive(false);
    }
}

void DebugTrainTrackController::Start() {
    if (!_isLoadFromDefinitionsToggle) {
        Log::Error("DebugTrainTrackController: _isLoadFromDefinitionsToggle is missing", LogTag);
        return;
    }
    OffsetTestUIWhenInGame();
    RefreshLocoAndTrainLists(_isLoadFromDefinitionsToggle->IsOn());
    if (auto* button = _spawnButton.Get())
        button->OnClick().AddListener(System::Delegate<void()>::Bind<&DebugTrainTrackController::OnSpawnButton>(this));
    if (auto* slider = _wagonCountSlider.Get()) {
        slider->OnValueChanged().AddListener(
            System::Delegate<void(float)>::Bind<&DebugTrainTrackController::OnWagonCountChanged>(this));
        slider->SetValue(0.0F);
    }
    if (auto* slider = _trainSpeedSlider.Get()) {
        slider->SetMaxValue(2.0F);
        slider->OnValueChanged().AddListener(
            System::Delegate<void(float)>::Bind<&DebugTrainTrackController::OnTrainSpeedChanged>(this));
        slider->SetValue(1.0F);
    }
    _isLoadFromDefinitionsToggle->OnValueChanged().AddListener(
        System::Delegate<void(bool)>::Bind<&DebugTrainTrackController::OnLoadFromDefinitionsChanged>(this));
    if (auto* toggle = _loopTrainsToggle.Get())
        toggle->OnValueChanged().AddListener(
            System::Delegate<void(bool)>::Bind<&DebugTrainTrackController::OnLoopTrainsChanged>(this));
}

void DebugTrainTrackController::OffsetTestUIWhenInGame() {
    PresentationContext* context = Context();
    Managers::ScreenManager* screens = context != nullptr ? context->Screens() : nullptr;
    const auto active = screens != nullptr ? screens->ActiveScreen() : std::nullopt;
    if (active == Managers::ScreenEnum::Station) {
        Tutorial::DelayedCall::To(
            [self = Engine::Ref<DebugTrainTrackController>(this)] {
                auto* controller = self.Get();
                PresentationContext* now = controller != nullptr ? controller->Context() : nullptr;
                if (now == nullptr || now->EventAggregator() == nullptr) return;
                now->EventAggregator()->Trigger(
                    HUDStateChanged{std::string(), HUDState::HideEverythingImmediately});
            },
            3.0F);
        return;
    }
    if (auto* panel = _trainTrackUI.Get())
        panel->SetAnchoredPosition(panel->AnchoredPosition() + Engine::Vector2(0.0F, 300.0F));
}

void DebugTrainTrackController::RefreshLocoAndTrainLists(bool fromDefinitions) {
    auto* locos = _locoDropdown.Get();
    auto* wagons = _wagonDropdown.Get();
    if (locos != nullptr) locos->ClearOptions();
    if (wagons != nullptr) wagons->ClearOptions();
    if (!fromDefinitions) {
        Engine::Debug::DefaultLogger().Log(LogTag, "Debug trains come from the asset catalog");
        return;
    }
    PresentationContext* context = Context();
    ::Definitions::GameDefinitions* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    std::vector<std::string> locoIds;
    std::vector<std::string> wagonIds;
    if (definitions != nullptr) {
        for (const auto& row : *definitions->Get<::Definitions::LocomotiveDefinition>()) locoIds.push_back(row->IdRaw);
        for (const auto& row : *definitions->Get<::Definitions::PassengerTrainDefinition>())
            locoIds.push_back(row->IdRaw);
        for (const auto& row : *definitions->Get<::Definitions::WagonDefinition>()) wagonIds.push_back(row->IdRaw);
    }
    const auto byText = [](const std::string& a, const std::string& b) {
        return System::String::CompareOrdinalIgnoreCase(a, b) < 0;
    };
    std::sort(locoIds.begin(), locoIds.end(), byText);
    std::sort(wagonIds.begin(), wagonIds.end(), byText);
    if (locos != nullptr) locos->AddOptions(locoIds);
    if (wagons != nullptr) wagons->AddOptions(wagonIds);
    Engine::Debug::DefaultLogger().Log(LogTag, "Debug trains loaded from definitions");
}

void DebugTrainTrackController::OnSpawnButton() {
    auto* locos = _locoDropdown.Get();
    if (locos == nullptr || locos->Options().empty()) return;
    const int loco = std::clamp(locos->Value(), 0, static_cast<int>(locos->Options().size()) - 1);
    std::vector<std::string> names{locos->Options()[static_cast<std::size_t>(loco)].text};
    auto* wagons = _wagonDropdown.Get();
    const int count = _wagonCountSlider ? System::Convert::CastToInt32(_wagonCountSlider->Value()) : 0;
    if (wagons != nullptr && !wagons->Options().empty()) {
        const int wagon = std::clamp(wagons->Value(), 0, static_cast<int>(wagons->Options().size()) - 1);
        for (int i = 0; i < count; ++i) names.push_back(wagons->Options()[static_cast<std::size_t>(wagon)].text);
    }
    PresentationContext* context = Context();
    if (Managers::TestTrackManager* manager = context != nullptr ? context->TestTrack() : nullptr)
        manager->SpawnTrain(names);
}

void DebugTrainTrackController::OnWagonCountChanged(float value) {
    if (auto* text = _wagonCountText.Get())
        text->SetText("Wagon Count: " + std::to_string(System::Convert::CastToInt32(value)));
}

void DebugTrainTrackController::OnTrainSpeedChanged(float value) {
    const float rounded = static_cast<float>(System::Convert::RoundHalfToEven(static_cast<double>(value) * 100.0) / 100.0);
    if (auto* text = _trainSpeedSliderText.Get()) text->SetText(System::String::Format("{0} x", rounded));
    SetTrainSpeedMultiplier(rounded);
}

void DebugTrainTrackController::OnLoadFromDefinitionsChanged(bool value) { RefreshLocoAndTrainLists(value); }

void DebugTrainTrackController::OnLoopTrainsChanged(bool value) { LoopTrains = value; }

void DebugTrainTrackController::SpawnTrain(const std::vector<std::string>& assetNames) {
    if (auto* station = TestTrackStation.Get()) station->SpawnTestTrain(assetNames);
}

void DebugTrainTrackController::SetTrainSpeedMultiplier(float multiplier) {
    _speedMultiplier = multiplier;
    UpdateLastTrainMaxSpeed();
}

void DebugTrainTrackController::AddNewSpawnedTrain(Trainyard::TrainyardTrain* train) {
    SpawnedTrains.emplace_back(train);
    UpdateLastTrainMaxSpeed();
}

void DebugTrainTrackController::UpdateLastTrainMaxSpeed() {
    if (SpawnedTrains.empty()) return;
    Trainyard::TrainyardTrain* train = SpawnedTrains.back().Get();
    Model::Train::AIConvoyData* convoy = train != nullptr ? train->ConvoyData() : nullptr;
    if (convoy != nullptr) convoy->MaxSpeedExternal = _speedMultiplier * 60.0F;
}

void DebugTrainTrackController::RemapReferences(const Engine::ReferenceMap& map) {
    map(TestTrackStation);
    map(_isLoadFromDefinitionsToggle);
    map(_loopTrainsToggle);
    map(_locoDropdown);
    map(_wagonDropdown);
    map(_spawnButton);
    map(_wagonCountSlider);
    map(_wagonCountText);
    map(_trainSpeedSlider);
    map(_trainSpeedSliderText);
    map(_trainTrackUI);
    map(_hudCanvas);
    for (auto* list : {&TrainsToSpawn, &SpawnedTrains}) {
        for (auto& train : *list) map(train);
    }
}

void DebugTrainTrackController::Update() {
    const float dt = Engine::Time::DeltaTime();
    // A copy, as a train's frame may change the list; kept, so that a frame allocates nothing.
    _frameTrains.assign(SpawnedTrains.begin(), SpawnedTrains.end());
    for (const auto& entry : _frameTrains) {
        if (Trainyard::TrainyardTrain* train = entry.Get()) train->OnFrameUpdate(dt, false);
    }
    if (auto* station = TestTrackStation.Get()) station->CheckSpawnedTrains();
}

} // namespace Game::Presentation::Debug
