#pragma once
// The city root's component: hands itself to the city manager when the engine creates it
// (nowhere without a presentation context or city manager), and decides from the camera's focus
// point whether the player is in the city (city HUD, city editing) or in the trainyard.
//
// The city is the region of smaller x and larger z than the corner (CityStartOffsetX,
// CityStartOffsetZ). It is left as soon as the focus crosses the boundary, but entered only once
// the focus is CityStartBufferWidth beyond the z boundary. On the trainyard side (x beyond the
// boundary) every camera move leaves the city again, so CityExitedEvent listeners must tolerate
// hearing it repeatedly.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Grid/Scripts/Data/Grid/GridManager.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::City {

class CityBehaviour
    : public Engine::Cloneable<CityBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    CityBehaviour() = default;
    CityBehaviour(const CityBehaviour&) = default;

    // "Where will the HUD change to City": world z of the city's lower boundary.
    float CityStartOffsetZ = 0.0f;
    // World x of the city's side boundary.
    float CityStartOffsetX = 0.0f;
    // The band beyond the z boundary that the focus must cross before the city counts as entered.
    float CityStartBufferWidth = 0.0f;
    // Where the camera goes when the player asks for the city, and for the trainyard.
    Engine::Ref<Engine::Transform> CityFocusPoint;
    Engine::Ref<Engine::Transform> TrainyardFocusPoint;

    // The grid manager on the same object; null when it has none.
    Grid::GridManager* GridManager() const noexcept { return _gridManager.Get(); }
    bool IsCameraInCity() const noexcept { return _isCameraInCity; }
    const Engine::Vector3& LastCameraFocusPoint() const noexcept { return _lastCameraFocusPoint; }

    void OnCameraMoved(const std::shared_ptr<Camera::WorldCameraEvents::CameraMoved>& evt);
    // Switches the HUD and raises the city's entered or exited event; nothing at all while the HUD
    // reports the city as blocked.
    void ShowCityHUD(bool showCityHud);

    std::string TypeName() const override { return "CityBehaviour"; }
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Grid::GridManager> _gridManager;
    bool _isCameraInCity = false;
    Engine::Vector3 _lastCameraFocusPoint;
    bool _subscribed = false;
};

} // namespace Game::Presentation::City
