#pragma once
// The crates of the trainyard's rail platforms: the platforms register here; a cargo train
// dispatched from a crane rail may drop a plain crate on a platform beside its rail (a chance check
// and one crate a platform at most), and the premium ad crate is put out on the server's timer a
// limited number of times until its limit resets. What a crate shows and how it is claimed belongs
// to the platform and crate components.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Model/CrateAd/CrateEvents.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"

namespace Game::Presentation::Trainyard {
class CrateRailPlatformBehaviour;
}

namespace Game::Presentation::Managers {

class CrateManager;

// The crate manager's scene component: it only registers with its manager.
class CrateManagerBehaviour final : public Engine::Cloneable<CrateManagerBehaviour, ManagerBehaviourBase<CrateManager>> {
public:
    std::string TypeName() const override { return "CrateManagerBehaviour"; }
};

class CrateManager final : public ManagerBase<CrateManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(CrateManager, "Game.Presentation.Managers.CrateManager");
    static constexpr const char* LogTag = "CrateManager";

    void Init() override;
    void Dispose() override;

    bool CrateBlocked() const noexcept { return _crateBlocked; }
    bool CratePremiumBlocked() const noexcept { return _cratePremiumBlocked; }
    void SetCrateBlocked(bool value) noexcept { _crateBlocked = value; }
    // Clearing it looks for the premium crate's spawn again at once.
    void SetCratePremiumBlocked(bool value);

    // A platform registered again moves to the end of the list.
    void RegisterRailPlatform(Trainyard::CrateRailPlatformBehaviour* platform);
    void UnregisterRailPlatform(Trainyard::CrateRailPlatformBehaviour* platform);
    std::vector<Trainyard::CrateRailPlatformBehaviour*> RailPlatforms() const;

    // Below the setting's player level every check passes; above it "chance_to_spawn" out of 100.
    bool CanSpawnByChance() const;
    // A plain crate from the train of a crane rail, dropped at the spawn position.
    void SpawnCrates(const Game::Model::Identifiers::RailId& railId, const Engine::Vector3& spawnPosition);

    void OnCratePremiumChanged(const Game::Model::CrateAd::CrateAdEvents::CratePremiumChangedEvent& evt);
    void OnPlayerPayerChanged(const Game::Model::Player::PlayerEvents::PlayerPayerChangedEvent& evt);
    // The premium crate's spawn: now when its reward is known, by a request to the backend when
    // its time has come, else a check scheduled for that time.
    void RefreshPremiumCrateSpawn();
    // The claims' reset scheduled for its time, while any claim counts.
    void RefreshPremiumCrateReset();

private:
    void SpawnPremiumCrate();
    void ResetPremiumCrateLimits();
    void CancelPremiumSpawnCheck();
    void CancelPremiumReset();

    bool _crateBlocked = false;
    bool _cratePremiumBlocked = false;
    std::vector<Engine::Ref<Trainyard::CrateRailPlatformBehaviour>> _railPlatforms;
    bool _spawnCheckScheduled = false;
    bool _resetScheduled = false;
    Quarrowe::Common::EventSubscriptions _subscriptions;
};

} // namespace Game::Presentation::Managers
