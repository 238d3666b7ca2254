#include "Scripts/Game/Presentation/Debug/DebugTrainTrackController.h"

#include "Engine/Application.h"
#include "Engine/Time.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Presentation/Debug/DebugTrainTrackStation.h"
#include "Scripts/Game/Presentation/Managers/TestTrackManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"

namespace Game::Presentation::Debug {

void DebugTrainTrackController::Awake() {
    if (!Engine::Application::IsDevelopmentBuild()) {
        Log::Warning("The test track works in development builds only; the request is refused.",
                     "DebugTrainTrackController");
        SceneObject()->SetActive(false);
        return;
    }
    PresentationContext* context = Context();
    if (context == nullptr) return;
    if (Managers::TestTrackManager* manager = context->TestTrack()) manager->RegisterTestTrackController(this);
}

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
    for (auto* list : {&TrainsToSpawn, &SpawnedTrains}) {
        for (auto& train : *list) map(train);
    }
}

void DebugTrainTrackController::Update() {
    const float dt = Engine::Time::DeltaTime();
    for (const auto& entry : std::vector<Engine::Ref<Trainyard::TrainyardTrain>>(SpawnedTrains)) {
        if (Trainyard::TrainyardTrain* train = entry.Get()) train->OnFrameUpdate(dt, false);
    }
    if (auto* station = TestTrackStation.Get()) station->CheckSpawnedTrains();
}

} // namespace Game::Presentation::Debug
