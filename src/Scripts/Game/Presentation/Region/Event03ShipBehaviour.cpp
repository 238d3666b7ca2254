/*
 * Runs a tappable ship: its marker appears once the location has reached its last visual, a tap
 * sends the ship off sailing or sinking, and the next loaded screen change puts it back at its
 * starting position with a new marker. _markerSpawned and _boatSent hold the stage the ship is in,
 * and the listening flags mirror the event registrations. Movement runs as tweens kept in
 * _boatMover, which are killed before others start, on reset and on destruction.
 */
#include "Scripts/Game/Presentation/Region/Event03ShipBehaviour.h"

#include "Engine/Math/Quaternion.h"
#include "Engine/RendererKinds.h"
#include "Engine/SceneObject.h"
#include "Engine/Tween/TransformTweens.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationVisualDefinition.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Location/LocationModel.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/ValueObjects/Sounds.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Managers/SoundManager.h"
#include "Scripts/Game/Presentation/UI/Markers/Region/Event03ShipMarker.h"

namespace Game::Presentation::Region {

namespace {

using Game::Presentation::UI::Markers::Event03ShipMarker;
using Game::Presentation::UI::Markers::Event03ShipMarkerParameters;

// The world z of a transform, as a tween reads and writes it.
Engine::Tween MoveWorldZ(Engine::Transform* transform, float by, float duration) {
    // The goal is fixed when the tween is made: at z 10 with by -4 it runs to 6, wherever the
    // transform is moved afterwards.
    const float end = transform->Position().z + by;
    Engine::Ref<Engine::Transform> target(transform);
    return Engine::Tweens::To(
               [target] { return target ? target->Position().z : 0.0F; },
               [target](float z) {
                   if (!target) return;
                   // Reads the position afresh on each step and replaces z alone, so a height
                   // written by a tween running beside this one survives.
                   Engine::Vector3 position = target->Position();
                   position.z = z;
                   target->SetPosition(position);
               },
               end, duration)
        .SetTarget(transform)
        .SetLink(transform->SceneObject());
}

// The local y alone, so that a move along z runs beside it.
Engine::Tween MoveLocalY(Engine::Transform* transform, float to, float duration) {
    // The target height is absolute here, not an offset as in the z move.
    Engine::Ref<Engine::Transform> target(transform);
    return Engine::Tweens::To(
               [target] { return target ? target->LocalPosition().y : 0.0F; },
               [target](float y) {
                   if (!target) return;
                   Engine::Vector3 position = target->LocalPosition();
                   position.y = y;
                   target->SetLocalPosition(position);
               },
               to, duration)
        .SetTarget(transform)
        .SetLink(transform->SceneObject());
}

} // namespace

void Event03ShipBehaviour::Start() {
    // Checked before registering: if the marker is already due, the popup and location events,
    // which serve only to find that moment, are not subscribed at all.
    CheckMarkerAvailable();
    _startingPosition = Transform()->Position();
    if (!_markerSpawned) {
        RegisterEvent<&Event03ShipBehaviour::OnPopupOpened>();
        RegisterEvent<&Event03ShipBehaviour::OnLocationChanged>();
        _listensToPopups = true;
        _listensToLocations = true;
    }
    RegisterEvent<&Event03ShipBehaviour::OnScreenChangedAndLoaded>();
    _listensToScreens = true;
}

void Event03ShipBehaviour::OnDestroy() {
    // Each flag is tested because Start may have skipped a registration and CheckMarkerAvailable
    // may have ended the location one already.
    if (_listensToPopups) UnregisterEvent<&Event03ShipBehaviour::OnPopupOpened>();
    if (_listensToLocations) UnregisterEvent<&Event03ShipBehaviour::OnLocationChanged>();
    if (_listensToScreens) UnregisterEvent<&Event03ShipBehaviour::OnScreenChangedAndLoaded>();
    _listensToPopups = _listensToLocations = _listensToScreens = false;
    KillMover();
}

void Event03ShipBehaviour::CheckMarkerAvailable() {
    PresentationContext* context = Context();
    if (context == nullptr || context->Services().Definitions == nullptr || context->Services().GameModel == nullptr) return;
    const Game::Model::Identifiers::LocationId location(LocationId);
    const auto visuals =
        ::Definitions::LocationVisualDefinitionExtension::GetLocationVisualDefinitions(*context->Services().Definitions, location);
    const auto* locations = context->Services().GameModel->GetReadOnly<Game::Model::Location::ILocationModel>();
    const auto* data = locations != nullptr ? locations->GetLocation(location) : nullptr;
    // VisualIndex counts from 0, so the marker waits for the last visual: with 4 visuals, index 2
    // gives 3 < 4 and returns, while index 3 gives 4 < 4 and goes on.
    if (data == nullptr || data->VisualIndex + 1 < static_cast<int>(visuals.size())) return;
    SpawnMarker();
    // Still false during the check made by Start, when there is nothing to unregister yet.
    if (_listensToLocations) {
        _listensToLocations = false;
        UnregisterEvent<&Event03ShipBehaviour::OnLocationChanged>();
    }
}

void Event03ShipBehaviour::SpawnMarker() {
    PresentationContext* context = Context();
    auto* markers = context != nullptr ? context->Markers() : nullptr;
    if (markers != nullptr) {
        // The marker's callback holds the ship weakly, so a tap after the ship is destroyed does
        // nothing.
        Engine::Ref<Event03ShipBehaviour> self(this);
        markers->Create<Event03ShipMarker>(MarkerOrigin.Get(), std::make_shared<Event03ShipMarkerParameters>(
                                                                   [self] {
                                                                       if (auto* ship = self.Get()) ship->MarkerClicked();
                                                                   },
                                                                   Engine::Vector3{}));
    }
    _markerSpawned = true;
}

void Event03ShipBehaviour::MarkerClicked() {
    // _boatSent stays set until Reset, so a second tap neither raises the count nor starts another
    // move.
    if (_boatSent) return;
    PresentationContext* context = Context();
    // The count is the client's own, kept in memory by the player model.
    auto* player = context != nullptr && context->GameModel() != nullptr
                       ? context->GameModel()->Get<Game::Model::Player::PlayerModel>()
                       : nullptr;
    int sent = 1;
    if (player != nullptr) {
        sent = player->RegionShipAnimationShown() + 1;
        player->SetRegionShipAnimationShown(sent);
    }
    _boatSent = true;
    if (auto* markers = context != nullptr ? context->Markers() : nullptr) markers->Remove(MarkerOrigin.Get());
    _markerSpawned = false;
    if (auto* sounds = context != nullptr ? context->Sounds() : nullptr)
        sounds->PlayAudioClip(Game::Model::ValueObjects::Sounds::ship_horn);
    // The tweens move only the ship's own transform; the parts are hung under it so that they
    // travel along.
    for (const auto& part : ShipParts) {
        if (part) part->SetParent(Engine::Ref<Engine::Transform>(Transform()), true);
    }
    // Sends whose count is a multiple of SinkEvery sink. Were it 3, sends 1 and 2 would sail and
    // send 3 would sink.
    if (sent % SinkEvery != 0) {
        Sail();
    } else {
        Sink();
    }
}

void Event03ShipBehaviour::Sail() {
    KillMover();
    _boatMover.push_back(MoveWorldZ(Transform(), -DistanceMoved, Duration).SetEase(EaseUsed));
}

void Event03ShipBehaviour::Sink() {
    KillMover();
    // Materials and parts pair up by index, and the shorter list ends the loop: 3 material sets
    // with 2 parts change two parts.
    for (std::size_t i = 0; i < PartMaterials.size() && i < ShipParts.size(); ++i) {
        Engine::Transform* part = ShipParts[i].Get();
        auto* renderer = part != nullptr ? part->SceneObject()->GetComponent<Engine::MeshRenderer>() : nullptr;
        // A headless renderer holds one material: the list's first.
        if (renderer != nullptr && !PartMaterials[i].Materials.empty()) renderer->SetMaterial(PartMaterials[i].Materials.front());
    }
    Engine::Transform* ship = Transform();
    // Three tweens share one transform: the z move starts at once, while the tipping and the
    // descent both wait for SinkTipAt and then run beside it.
    _boatMover.push_back(MoveWorldZ(ship, -SinkDistance, SinkSailSeconds).SetEase(EaseUsed));
    _boatMover.push_back(Engine::TransformTweens::LocalRotate(ship, Engine::Quaternion::Euler(-100.0F, 0.0F, 0.0F), SinkTipSeconds)
                             .SetDelay(SinkTipAt)
                             .SetEase(Engine::Ease::InOutCubic));
    _boatMover.push_back(MoveLocalY(ship, SinkDepth, SinkDownSeconds).SetDelay(SinkTipAt).SetEase(Engine::Ease::InCubic));
}

void Event03ShipBehaviour::KillMover() {
    for (Engine::Tween& tween : _boatMover) tween.Kill();
    _boatMover.clear();
}

void Event03ShipBehaviour::Reset() {
    _boatSent = false;
    // Killed before the position is put back, since a running tween would write its own z or y
    // over it.
    KillMover();
    Transform()->SetPosition(_startingPosition);
    // The location is not checked again: the ship was sent from a marker, which needed that check
    // to pass.
    if (!_markerSpawned) SpawnMarker();
}

void Event03ShipBehaviour::OnLocationChanged(const Game::Model::Location::LocationModelEvents::LocationChangedEvent& evt) {
    // A sent ship has its marker removed on purpose, and a check now could bring it back while the
    // ship is under way.
    if (_boatSent) return;
    if (evt.LocationId.ToString() == LocationId) CheckMarkerAvailable();
}

void Event03ShipBehaviour::OnPopupOpened(const UI::Popup::OnPopupOpened& evt) {
    if (evt.PopupId == "region") CheckMarkerAvailable();
}

void Event03ShipBehaviour::OnScreenChangedAndLoaded(const Game::Behaviour::OnScreenChangedAndLoadedEvent&) {
    // Reset clears _boatSent, so later screen changes do nothing until the ship is sent again.
    if (_boatSent) Reset();
}

} // namespace Game::Presentation::Region
