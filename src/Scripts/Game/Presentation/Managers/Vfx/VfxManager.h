#pragma once
// Particle effects made by template name, under a parent or on the screen-space overlay canvas,
// taken from the shared component pool and given back to it, optionally after a lifetime.
//
// The lifetime is waited in whole seconds of real time (2.7 s waits 2 s). The return always comes
// after CreateVfx has handed the effect out: a wait of 0 s (a lifetime below a second) returns it
// on the next main-thread turn, so a caller never receives an effect already back in the pool. A
// pending return only ever takes back the hand-out it was started for: once the effect has been
// returned early and handed out again, the old wait does nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"

namespace Game::Presentation::Managers {

class VfxCanvasBehaviour;

class VfxManager final : public ManagerBase<> {
public:
    QUARROWE_TYPE_NAME(VfxManager, "Game.Presentation.Managers.VfxManager");

    VfxManager();
    ~VfxManager() override;

    // Where the effect templates live among the built-in resources.
    static constexpr const char* VfxFolder = "Vfx";

    // Takes every particle-system template of the built-in resources under VfxFolder.
    void Init() override;

    // The templates effects are made from, found by their object's name.
    std::vector<Engine::Ref<Engine::ParticleSystem>>& VfxTemplates() noexcept { return _vfxTemplates; }

    void RegisterOverlayCanvas(VfxCanvasBehaviour* overlayCanvas);
    // NullReferenceException naming the effect when no template has that name.
    Engine::ParticleSystem* CreateVfx(Engine::Transform* parent, std::string_view vfxId, float lifeTime);
    // NullReferenceException while no overlay canvas is registered.
    Engine::ParticleSystem* CreateVfxOverlay(Engine::Vector2 position, std::string_view vfxId, float lifeTime);
    // Null is ignored; an instance the manager does not hold is a KeyNotFoundException.
    void DestroyVfx(Engine::ParticleSystem* vfxInstance);
    void DestroyAll();

    bool IsHeld(const Engine::ParticleSystem* vfxInstance) const;
    std::size_t HeldCount() const noexcept { return _activeVfx.size(); }

private:
    struct ActiveVfx {
        Engine::Ref<Engine::ParticleSystem> Instance;
        Engine::Ref<Engine::ParticleSystem> Template;
        std::uint64_t HandOut = 0;
    };

    std::vector<ActiveVfx>::iterator Find(const Engine::ParticleSystem* vfxInstance);
    void StartTimedReturn(Engine::ParticleSystem* instance, std::uint64_t handOut, float lifeTime);
    void ReturnIfStillHeld(const Engine::Ref<Engine::ParticleSystem>& instance, std::uint64_t handOut);

    std::vector<Engine::Ref<Engine::ParticleSystem>> _vfxTemplates;
    // In hand-out order.
    std::vector<ActiveVfx> _activeVfx;
    Engine::Ref<VfxCanvasBehaviour> _overlayCanvas;
    std::uint64_t _handOuts = 0;
    // Pending returns hold a weak copy: they do nothing once the manager is gone.
    std::shared_ptr<VfxManager*> _self;
};

} // namespace Game::Presentation::Managers
