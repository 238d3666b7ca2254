#pragma once
// The flying rewards to the HUD: every collect of a material (income, rewards, crates, fuel, event
// currencies) plays here. The scene behaviour keeps a pool of collect systems tagged with the
// material each animates, one collect configuration per HUD material, and the blocked state of
// each material: blocked from the start of its animation to the end of one (the HUD counters
// wait while a material is blocked). Each end announces CollectSystemEvents::CollectCompleteEvent.
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Quarrowe.Common.UxLibrary/Collect/UXLibCollectSystem.h"
#include "Quarrowe.Common.UxLibrary/Collect/UXLibCollectSystemConfig.h"
#include "Quarrowe.Common.UxLibrary/Collect/UXLibCollectSystemsManager.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "tsl/ordered_map.h"

namespace Game::Presentation::UI::HUD {
class HUDUniversalPanelManager;
}

namespace Game::Presentation::Managers {

class CollectManager;
class HUDManagerBehaviour;

enum class AdditionalTextSize : int { Small = 0, Medium = 1, Large = 2 };

class CollectManagerBehaviour final
    : public Engine::Cloneable<CollectManagerBehaviour, ManagerBehaviourBase<CollectManager>> {
public:
    using MaterialId = Game::Model::Identifiers::MaterialId;
    using UXLibCollectSystem = Quarrowe::Common::UxLibrary::UXLibCollectSystem;
    using UXLibCollectSystemConfig = Quarrowe::Common::UxLibrary::UXLibCollectSystemConfig;
    using ConfigRef = Engine::Ref<UXLibCollectSystemConfig>;
    using SpritePtr = std::shared_ptr<const Engine::Sprite>;

    // Amounts above this fly as this many icons.
    static constexpr int MaxSpawnedObjects = 8;

    CollectManagerBehaviour() = default;
    // A copy keeps the scene's fields and has no pool and no state.
    CollectManagerBehaviour(const CollectManagerBehaviour& other);

    // Set in the scene, before the engine creates the component.
    Engine::Ref<HUDManagerBehaviour> _hudManagerBehaviour;
    Engine::Ref<Engine::UIRect> _parentSpawnedObjects;
    Engine::Ref<UXLibCollectSystem> _collectSystemTemplate;
    ConfigRef _xpCollectConfig;
    ConfigRef _gemsCollectConfig;
    ConfigRef _moneyCollectConfig;
    ConfigRef _fuelCollectConfig;
    ConfigRef _powerPartCollectConfig;
    ConfigRef _fuelPartCollectConfig;
    ConfigRef _durabilityPartCollectConfig;
    ConfigRef _speedPartCollectConfig;
    ConfigRef _advancedPartCollectConfig;
    ConfigRef _warehouseCollectConfig;
    Engine::Ref<UI::HUD::HUDUniversalPanelManager> _universalPanelManager;
    Engine::Ref<Engine::UIRect> _parentAdditionalSpawnedObjects;
    Engine::Ref<Engine::UIRect> _smallTextTemplate;
    Engine::Ref<Engine::UIRect> _mediumTextTemplate;
    Engine::Ref<Engine::UIRect> _largeTextTemplate;

    // The icon count of an amount: 1 to 7 that many, 0 the system's own count (nullopt), any
    // other amount the cap.
    static std::optional<int> IconCount(int amount) noexcept;

    void Play(const MaterialId& materialId, Engine::Transform* source, Engine::Transform* target, int amount,
              float delayPlay);
    void Play(const MaterialId& materialId, const Engine::Vector3& source, Engine::Transform* target, int amount,
              float delayPlay);
    void Play(const MaterialId& materialId, Engine::Transform* source, SpritePtr collectSprite, Engine::Transform* target,
              int amount, float delayPlay);
    void Play(const MaterialId& materialId, Engine::Transform* source, UXLibCollectSystemConfig* collectSystemConfig,
              int amount, float delayPlay);
    // One flying object of the given size and animation kind; the material is not blocked.
    void Play(const MaterialId& materialId, Engine::Transform* source, const Engine::Vector2& imageSize,
              SpritePtr collectSprite, int typeAnimationIndex, float delayPlay);
    void PlayWithAdditionalText(const MaterialId& materialId, Engine::Transform* source, const std::string& text,
                                AdditionalTextSize textSize, Engine::Transform* target, int amount, float delayPlay);

    bool IsCollectInProgress() const;
    bool IsCollectInProgressWithConcreteMaterialId(const MaterialId& materialId) const;
    void BlockMaterialId(const MaterialId& materialId);
    // Unblocks the material and announces the end of its collect.
    void OnCompleteCollect(const MaterialId& materialId);
    // A material already registered keeps its configuration and state.
    void RegisterMaterialId(const MaterialId& materialId, UXLibCollectSystemConfig* collectSystemConfig);
    void UnregisterMaterialId(const MaterialId& materialId);

    // The system of the most recently started animation; null once any animation completed.
    UXLibCollectSystem* LastCollectSystem() const noexcept { return _collectSystem.Get(); }
    const Quarrowe::Common::UxLibrary::UXLibCollectSystemsManager<MaterialId>* Pool() const noexcept {
        return _uxLibCollectManager.get();
    }

    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Awake() override;
    // Empties the animation graphs' pools of flying objects.
    void OnDestroy() override;

private:
    // Null when there is no pool (the scene set no template).
    UXLibCollectSystem* TakeSystem(const MaterialId& materialId);
    void PlayStandard(const MaterialId& materialId, UXLibCollectSystem& system, Engine::Transform* target, int amount,
                      const SpritePtr& sprite);
    void SetIconCount(UXLibCollectSystem& system, int amount);
    void Start(const MaterialId& materialId, UXLibCollectSystem& system);
    UXLibCollectSystemConfig* CollectConfigOf(const MaterialId& materialId);
    // The HUD stands in the UI scene, built after the game scene: it is found on first use.
    HUDManagerBehaviour* Hud();
    SpritePtr MaterialSprite(const MaterialId& materialId) const;

    std::unique_ptr<Quarrowe::Common::UxLibrary::UXLibCollectSystemsManager<MaterialId>> _uxLibCollectManager;
    tsl::ordered_map<MaterialId, ConfigRef> _collectSystemConfigs;
    tsl::ordered_map<MaterialId, bool> _blockedMaterialIds;
    Engine::Ref<UXLibCollectSystem> _collectSystem;
};

class CollectManager final : public ManagerBase<CollectManagerBehaviour>, public ICollectManager {
public:
    QUARROWE_TYPE_NAME(CollectManager, "Game.Presentation.Managers.CollectManager");
    using MaterialId = Game::Model::Identifiers::MaterialId;

    // Without a registered behaviour the plays do nothing and nothing is in progress.
    void Play(const MaterialId& materialId, Engine::Transform* source, Engine::Transform* target, int amount,
              float delayPlay) override;
    void Play(const MaterialId& materialId, const Engine::Vector3& source, Engine::Transform* target, int amount,
              float delayPlay);
    // With the collect system's configuration of that flight (its own target and look).
    // Named apart: a null target would not choose between the two pointers.
    void PlayWithConfig(const MaterialId& materialId, Engine::Transform* source,
                        Quarrowe::Common::UxLibrary::UXLibCollectSystemConfig* collectSystemConfig, int amount,
                        float delayPlay);
    void Play(const MaterialId& materialId, Engine::Transform* source,
              std::shared_ptr<const Engine::Sprite> collectSprite, Engine::Transform* target, int amount,
              float delayPlay);
    // One flying object of the given size and animation kind; the material is not blocked.
    void Play(const MaterialId& materialId, Engine::Transform* source, const Engine::Vector2& imageSize,
              std::shared_ptr<const Engine::Sprite> collectSprite, int typeAnimationIndex, float delayPlay);
    void PlayWithAdditionalText(const MaterialId& materialId, Engine::Transform* source, const std::string& text,
                                AdditionalTextSize textSize, Engine::Transform* target, int amount, float delayPlay);
    bool IsCollectInProgress() const override;
    bool IsCollectInProgressWithConcreteMaterialId(const MaterialId& materialId) const;
    void BlockMaterialId(const MaterialId& materialId);
    void OnCompleteCollect(const MaterialId& materialId);
    void RegisterMaterialId(const MaterialId& materialId, Quarrowe::Common::UxLibrary::UXLibCollectSystemConfig* collectSystemConfig);
    void UnregisterMaterialId(const MaterialId& materialId);
};

} // namespace Game::Presentation::Managers
