/*
 * Flies one virtual camera through lists of points and tells the manager and event listeners when
 * the flight ends. StartCinematicCamera stores the data and calls NextSequence, which loads the
 * next usable group or ends the flight through StopCinematicCamera. Update then advances a segment
 * index and a 0..1 position within that segment, and goes back to NextSequence when a group runs
 * out. The Bezier helper serves both the path and the values blended along it.
 */
#include "Scripts/Game/Presentation/Managers/Behaviours/CameraManagerBehaviour.h"

#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Utils/ComponentExtensions.h"
#include "Scripts/Game/Presentation/Managers/CameraManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Trainyard/DepotEvents.h"

namespace Game::Presentation::Managers {

namespace {

// Takes the list by value because it is overwritten while it is reduced. Inner values pull the
// curve without being passed through: 0, 10, 0 at t 0.5 becomes 5, 5 and then 5.
template <class T>
T Bezier(std::vector<T> values, float t) {
    t = Engine::Mathf::Clamp01(t);
    if (values.empty()) return T{};
    if (values.size() == 1) return values.front();
    while (values.size() > 2) {
        // Working upwards in place is enough, since values[i + 1] still holds the previous round's
        // value when values[i] is replaced.
        for (std::size_t i = 0; i + 1 < values.size(); ++i) values[i] = values[i] + (values[i + 1] - values[i]) * t;
        values.pop_back();
    }
    return values[0] + (values[1] - values[0]) * t;
}

// A missing point counts as the world origin, so the position list keeps one entry per point.
Engine::Vector3 PointPosition(const Engine::Ref<Train::Camera::TrainCameraPointData>& point) {
    const Train::Camera::TrainCameraPointData* data = point.Get();
    return data != nullptr ? data->Transform()->Position() : Engine::Vector3::zero;
}

} // namespace

// Copies only the scene references. The flight fields keep their defaults, so a copy made during a
// flight starts idle.
CameraManagerBehaviour::CameraManagerBehaviour(const CameraManagerBehaviour& other)
    : Cloneable(other), VCPresetBuildingTemplate(other.VCPresetBuildingTemplate),
      VCPresetCargoTemplate(other.VCPresetCargoTemplate), VCPresetCargoWagonsTemplate(other.VCPresetCargoWagonsTemplate),
      VCPresetPassengerTemplate(other.VCPresetPassengerTemplate),
      VCPresetTrainRideTemplate(other.VCPresetTrainRideTemplate), VCPresetDepotTemplate(other.VCPresetDepotTemplate),
      VCPresetHQMainTemplate(other.VCPresetHQMainTemplate), VCPresetHQCompanyTemplate(other.VCPresetHQCompanyTemplate),
      VCPresetMegaJobTemplate(other.VCPresetMegaJobTemplate),
      VCPresetRegionLocationTemplate(other.VCPresetRegionLocationTemplate),
      TrainCinematicCamera(other.TrainCinematicCamera) {}

// Covers the same references the copy constructor carries over; a new scene reference has to be
// added in both places.
void CameraManagerBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(VCPresetBuildingTemplate);
    map(VCPresetCargoTemplate);
    map(VCPresetCargoWagonsTemplate);
    map(VCPresetPassengerTemplate);
    map(VCPresetTrainRideTemplate);
    map(VCPresetDepotTemplate);
    map(VCPresetHQMainTemplate);
    map(VCPresetHQCompanyTemplate);
    map(VCPresetMegaJobTemplate);
    map(VCPresetRegionLocationTemplate);
    map(TrainCinematicCamera);
}

float CameraManagerBehaviour::CalculateBezier(const std::vector<float>& values, float t) { return Bezier(values, t); }

Engine::Vector3 CameraManagerBehaviour::CalculateBezier(const std::vector<Engine::Vector3>& values, float t) {
    return Bezier(values, t);
}

CameraManager* CameraManagerBehaviour::Manager() const {
    PresentationContext* context = Context();
    return context != nullptr ? context->CameraManager() : nullptr;
}

void CameraManagerBehaviour::SetInstantBlending(bool active) const {
    if (CameraManager* manager = Manager()) manager->SetInstantBlending(active);
}

void CameraManagerBehaviour::PlaceCinematicCamera(const Engine::Vector3& position, const Engine::Vector3& forward) {
    Engine::VirtualCamera* camera = TrainCinematicCamera.Get();
    if (camera == nullptr) return;
    camera->Transform()->SetPosition(position);
    camera->Transform()->SetRotation(Engine::Quaternion::LookRotation(forward));
}

void CameraManagerBehaviour::StartCinematicCamera(Train::Camera::CinematicCameraData* cinematicCameraData) {
    _cinematicCameraData = Engine::Ref<Train::Camera::CinematicCameraData>(cinematicCameraData);
    _cinematicSequenceIndex = 0;
    // Blending is instant unless the data asks for a blend; StopCinematicCamera switches instant
    // blending off again.
    SetInstantBlending(cinematicCameraData == nullptr || !cinematicCameraData->BlendCameraOnStart);
    _inCinematicMode = true;
    if (Engine::VirtualCamera* camera = TrainCinematicCamera.Get()) {
        camera->SetPriority(CinematicPriority);
        Quarrowe::Common::Utils::ComponentExtensions::SetActive(Engine::Ref<Engine::Component>(camera), true);
    }
    // Has to come last: with null data or no usable group it stops the flight at once, and the
    // lines above would otherwise switch the mode and the camera back on.
    NextSequence();
}

// Starts at the current sequence index, so a caller moving on must raise it first. With groups of
// 3, 1 and 4 points, index 1 is skipped and index 2 is flown.
void CameraManagerBehaviour::NextSequence() {
    _cinematicPointIndex = 0;
    _cinematicPointLerpT = 0.0F;
    Train::Camera::CinematicCameraData* data = _cinematicCameraData.Get();
    // Null data gives zero groups, so the loop returns before it dereferences data.
    const std::size_t groups = data != nullptr ? data->BuyLocoGroups.size() : 0;
    while (true) {
        if (_cinematicSequenceIndex < 0 || static_cast<std::size_t>(_cinematicSequenceIndex) >= groups) {
            StopCinematicCamera();
            return;
        }
        // A name the data lacks is skipped like a group too short to fly.
        const Train::Camera::CinematicCameraData::PointList* points =
            data->GetPointGroup(data->BuyLocoGroups[static_cast<std::size_t>(_cinematicSequenceIndex)]);
        if (points != nullptr && points->size() >= 2) {
            _cameraPoints = *points;
            break;
        }
        ++_cinematicSequenceIndex;
    }
    const Train::Camera::TrainCameraPointData* first = _cameraPoints.front().Get();
    if (first != nullptr) PlaceCinematicCamera(first->Transform()->Position(), first->Transform()->Forward());
}

// Does not check whether a flight is running: each call notifies the manager, and raises the event
// if there is an aggregator.
void CameraManagerBehaviour::StopCinematicCamera() {
    const Train::Camera::CinematicCameraData* data = _cinematicCameraData.Get();
    const Train::Camera::TrainCameraPointData* ending = data != nullptr ? data->BuyEndingPoint.Get() : nullptr;
    if (ending != nullptr) {
        PlaceCinematicCamera(ending->Transform()->Position(), ending->Transform()->Forward());
        if (Engine::VirtualCamera* camera = TrainCinematicCamera.Get()) camera->SetFieldOfView(ending->FOV);
    }
    SetInstantBlending(false);
    // Cleared before the notifications below, so code reacting to them already sees the mode as
    // off.
    _inCinematicMode = false;
    if (Engine::VirtualCamera* camera = TrainCinematicCamera.Get())
        Quarrowe::Common::Utils::ComponentExtensions::SetActive(Engine::Ref<Engine::Component>(camera), false);
    if (CameraManager* manager = Manager()) manager->CinematicSequenceEnded();
    if (SubscriptionEventAggregator() != nullptr)
        TriggerEvent(std::make_shared<Trainyard::DepotEvents::EndCinematicCameraEvent>());
}

void CameraManagerBehaviour::Update() {
    if (!_inCinematicMode) return;
    const std::vector<Engine::Ref<Train::Camera::TrainCameraPointData>>& points = _cameraPoints;
    const int n = static_cast<int>(points.size());
    if (n < 2) return;
    std::vector<Engine::Vector3> positions;
    std::vector<Engine::Vector3> forwards;
    std::vector<float> speeds;
    std::vector<float> fovs;
    for (const auto& point : points) {
        const Train::Camera::TrainCameraPointData* data = point.Get();
        positions.push_back(PointPosition(point));
        forwards.push_back(data != nullptr ? data->Transform()->Forward() : Engine::Vector3::forward);
        speeds.push_back(data != nullptr ? data->CameraSpeed : 0.0F);
        fovs.push_back(data != nullptr ? data->FOV : 60.0F);
    }
    int i = _cinematicPointIndex;
    float u = _cinematicPointLerpT;
    // Straight distance from point k to the next one, so k may be at most n - 2.
    auto segment = [&positions](int k) { return Engine::Vector3::Distance(positions[k], positions[k + 1]); };
    float a = segment(i);
    float total = 0.0F;
    float before = 0.0F;
    for (int k = 0; k < n - 1; ++k) {
        total += segment(k);
        if (k < i) before += segment(k);
    }
    // A group whose points all coincide has no length to measure progress by: it counts as begun.
    const float g = total > 0.0F ? (before + a * u) / total : 0.0F;
    // Speed is blended by progress through the whole group. With segments of 10 and 30, halfway
    // along the second gives g = (10 + 15) / 40 = 0.625.
    float step = CalculateBezier(speeds, g) * Engine::Time::DeltaTime();
    // Carries a long step across points. At u 0.9 of a 10 unit segment, a step of 3 uses 1 to
    // reach the point and leaves 2 for the next segment.
    while (a * (1.0F - u) < step) {
        step -= a * (1.0F - u);
        if (i == n - 2) {
            ++_cinematicSequenceIndex;
            // NextSequence replaces the points and resets the progress, or ends the flight, so the
            // local values are stale and the rest of the step is dropped.
            NextSequence();
            return;
        }
        ++i;
        u = 0.0F;
        a = segment(i);
    }
    // A segment of no length is crossed by the loop above unless the step is zero: then it stays.
    if (a > 0.0F) u = (step + a * u) / a;
    _cinematicPointIndex = i;
    _cinematicPointLerpT = u;
    // Inner control points lie a third of the segment length from its ends, parallel to the line
    // between the neighbouring points. Both segments meeting at a point use the same line, so the
    // path has no corner there. The first and last segments lack one neighbour and get one inner
    // point fewer; a group of two points is a straight line.
    std::vector<Engine::Vector3> control{positions[i]};
    if (i > 0) control.push_back(positions[i] + (positions[i + 1] - positions[i - 1]).Normalized() * (a / 3.0F));
    if (i < n - 2) control.push_back(positions[i + 1] + (positions[i] - positions[i + 2]).Normalized() * (a / 3.0F));
    control.push_back(positions[i + 1]);
    PlaceCinematicCamera(CalculateBezier(control, u), CalculateBezier(forwards, g));
    if (Engine::VirtualCamera* camera = TrainCinematicCamera.Get()) camera->SetFieldOfView(CalculateBezier(fovs, g));
}

} // namespace Game::Presentation::Managers
