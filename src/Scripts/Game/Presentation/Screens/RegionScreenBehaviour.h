#pragma once
// The region's world screen: its scene is remote, and loading it names the region shown.
#include <optional>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/Screens/RemoteScreenBaseBehaviour.h"

namespace Game::Presentation::Screens {

class RegionScreenBehaviour final : public Engine::Cloneable<RegionScreenBehaviour, RemoteScreenBaseBehaviour> {
public:
    // Set by the scene; read by the region's rails.
    bool IsDebugRegionScreen = false;

    // None while hidden.
    const std::optional<Game::Model::Identifiers::RegionId>& ActiveRegionId() const noexcept { return _activeRegionId; }

    // ArgumentException "RegionId parameter is missing" without region parameters.
    Engine::Routine Load(ScreenDetail initParams) override;
    void Hide() override;

private:
    std::optional<Game::Model::Identifiers::RegionId> _activeRegionId;
};

} // namespace Game::Presentation::Screens
