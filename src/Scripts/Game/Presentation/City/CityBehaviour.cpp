/*
 * Follows the camera's focus point and switches the game between city and trainyard as it crosses
 * the city's boundary. Start subscribes OnCameraMoved, which compares each reported point with the
 * boundary and calls ShowCityHUD; that method switches the HUD, raises the event and stores the
 * side from which the next camera move is judged. Without a presentation context nothing is
 * registered and no switch happens.
 */
#include "Scripts/Game/Presentation/City/CityBehaviour.h"

#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/CityManager.h"

namespace Game::Presentation::City {

using Model::City::CityEvents;

void CityBehaviour::Awake() {
    _gridManager = Engine::Ref<Grid::GridManager>(GetComponent<Grid::GridManager>());
    PresentationContext* context = Context();
    if (context == nullptr) return;
    if (Managers::CityManager* city = context->City()) city->RegisterVisual(this);
}

void CityBehaviour::Start() {
    if (Context() == nullptr) return;
    RegisterEvent<&CityBehaviour::OnCameraMoved>();
    _subscribed = true;
}

void CityBehaviour::OnDestroy() {
    // Start leaves the flag false when there was no context, so only a registration that really
    // happened is undone.
    if (!_subscribed) return;
    _subscribed = false;
    UnregisterEvent<&CityBehaviour::OnCameraMoved>();
}

void CityBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(CityFocusPoint);
    map(TrainyardFocusPoint);
    map(_gridManager);
}

void CityBehaviour::OnCameraMoved(const std::shared_ptr<Camera::WorldCameraEvents::CameraMoved>& evt) {
    _lastCameraFocusPoint = evt->CameraFocusPointPosition;
    const float x = _lastCameraFocusPoint.x;
    const float z = _lastCameraFocusPoint.z;
    // With a z offset of 10 and a buffer of 5, the city is left at z 9.9 but entered only above
    // 15; at 12 the current side stays, so small camera movements don't flip the HUD.
    if (_isCameraInCity) {
        if (z < CityStartOffsetZ || x > CityStartOffsetX) ShowCityHUD(false);
        return;
    }
    if (x > CityStartOffsetX) {
        ShowCityHUD(false);
    } else if (z > CityStartOffsetZ + CityStartBufferWidth && x < CityStartOffsetX + CityStartBufferWidth) {
        ShowCityHUD(true);
    }
}

void CityBehaviour::ShowCityHUD(bool showCityHud) {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    Managers::HUDManager* hud = context->HUDManager();
    // Returning before the side is stored keeps the old one, so a later camera move tries the
    // switch again.
    if (hud != nullptr && hud->IsCityBlocked()) return;
    if (showCityHud) {
        if (hud != nullptr) hud->ChangeHUDStateToCity();
        TriggerEvent(CityEvents::CityEnteredEvent{});
    } else {
        if (hud != nullptr) hud->ChangeHUDStateToMain();
        TriggerEvent(CityEvents::CityExitedEvent{});
    }
    _isCameraInCity = showCityHud;
}

} // namespace Game::Presentation::City
