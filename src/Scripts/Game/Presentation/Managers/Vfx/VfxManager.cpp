/*
 * Keeps a list of the effects that are handed out and ties it to the shared object pool. CreateVfx
 * picks a template by name, takes an instance from the pool and records it under a fresh hand-out
 * number. StartTimedReturn carries that number to the main thread, where ReturnIfStillHeld
 * compares it before giving the effect back. Early, timed and bulk returns go through DestroyVfx,
 * which reads the template from the list entry. Templates have to be in place, normally through
 * Init, before the first CreateVfx.
 */
#include "Scripts/Game/Presentation/Managers/Vfx/VfxManager.h"

#include <algorithm>
#include <cmath>

#include "Engine/ParticleSystem.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/UIParticle.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Utils/ObjectPool.h"
#include "Scripts/Game/Presentation/Managers/Vfx/VfxCanvasBehaviour.h"
#include "System/MainThread.h"

namespace Game::Presentation::Managers {

using Quarrowe::Common::Utils::ObjectPool;

void VfxCanvasBehaviour::Awake() {
    PresentationContext* context = Context();
    if (context == nullptr || context->VfxManager() == nullptr) throw System::NullReferenceException();
    context->VfxManager()->RegisterOverlayCanvas(this);
}

VfxManager::VfxManager() : _self(std::make_shared<VfxManager*>(this)) {}

VfxManager::~VfxManager() = default;

void VfxManager::Init() {
    for (Engine::ParticleSystem* prototype : Engine::Resources::LoadAll<Engine::ParticleSystem>(VfxFolder)) {
        _vfxTemplates.emplace_back(prototype);
    }
}

void VfxManager::RegisterOverlayCanvas(VfxCanvasBehaviour* overlayCanvas) { _overlayCanvas = overlayCanvas; }

std::vector<VfxManager::ActiveVfx>::iterator VfxManager::Find(const Engine::ParticleSystem* vfxInstance) {
    return std::find_if(_activeVfx.begin(), _activeVfx.end(),
                        [vfxInstance](const ActiveVfx& entry) { return entry.Instance == vfxInstance; });
}

bool VfxManager::IsHeld(const Engine::ParticleSystem* vfxInstance) const {
    return std::any_of(_activeVfx.begin(), _activeVfx.end(),
                       [vfxInstance](const ActiveVfx& entry) { return entry.Instance == vfxInstance; });
}

// A lifetime of zero or less starts no timed return: the effect then stays out until DestroyVfx or
// DestroyAll.
Engine::ParticleSystem* VfxManager::CreateVfx(Engine::Transform* parent, std::string_view vfxId, float lifeTime) {
    // Entries whose instance no longer exists are dropped here, so HeldCount can still include
    // them until the next CreateVfx.
    std::erase_if(_activeVfx, [](const ActiveVfx& entry) { return !entry.Instance; });
    Engine::Ref<Engine::ParticleSystem> found;
    for (const auto& candidate : _vfxTemplates) {
        // When two templates share a name, the one earlier in the list is used.
        if (candidate && candidate->SceneObject()->Name() == vfxId) {
            found = candidate;
            break;
        }
    }
    if (!found) {
        throw System::NullReferenceException("There was no particle system found named " + std::string(vfxId) +
                                             " in the Resources/Vfx directory");
    }
    Engine::ParticleSystem* instance =
        ObjectPool::RetrieveInstanceFromPool(Engine::Ref<Engine::Transform>(parent), found);
    // The pool can hand the same instance out again, so its pointer cannot tell one use from the
    // next. If an instance goes out as 1, comes back early and goes out again as 5, the wait
    // started for 1 finds 5 and leaves it alone.
    const std::uint64_t handOut = ++_handOuts;
    _activeVfx.push_back({Engine::Ref<Engine::ParticleSystem>(instance), found, handOut});
    if (auto* rect = dynamic_cast<Engine::UIRect*>(parent)) {
        instance->Transform()->SetPosition(rect->Position());
        for (Engine::ParticleSystem* system : instance->GetComponentsInChildren<Engine::ParticleSystem>()) {
            // A pooled instance may still carry the component from an earlier use; the check
            // avoids a second one.
            if (system->SceneObject()->GetComponent<Engine::UIParticle>() == nullptr)
                system->SceneObject()->AddComponent<Engine::UIParticle>();
        }
    }
    // Last, so that even a return due at once comes after the caller has the effect.
    if (lifeTime > 0.0F) StartTimedReturn(instance, handOut, lifeTime);
    return instance;
}

Engine::ParticleSystem* VfxManager::CreateVfxOverlay(Engine::Vector2 position, std::string_view vfxId, float lifeTime) {
    VfxCanvasBehaviour* canvas = _overlayCanvas.Get();
    if (canvas == nullptr)
        throw System::NullReferenceException("Please register an overlay canvas first to VfxManager");
    Engine::ParticleSystem* instance = CreateVfx(canvas->Transform(), vfxId, lifeTime);
    // Has to follow CreateVfx, which moves the effect to the canvas's own position when the canvas
    // transform is a UIRect.
    instance->Transform()->SetPosition(Engine::Vector3(position.x, position.y, 0.0F));
    return instance;
}

void VfxManager::StartTimedReturn(Engine::ParticleSystem* instance, std::uint64_t handOut, float lifeTime) {
    // Whole seconds; an infinite lifetime waits none.
    const double seconds = std::isfinite(lifeTime) ? std::trunc(static_cast<double>(lifeTime)) : 0.0;
    std::weak_ptr<VfxManager*> self = _self;
    Engine::Ref<Engine::ParticleSystem> handle(instance);
    auto callback = [self, handle, handOut] {
        if (auto owner = self.lock()) (*owner)->ReturnIfStillHeld(handle, handOut);
    };
    // A lifetime of 0.8 truncates to 0 and is posted; 3.9 becomes a timer 3 s from now.
    if (seconds <= 0.0) {
        System::MainThread::Post(std::move(callback));
    } else {
        System::MainThread::AddTimer(System::Runtime::Now() + seconds, std::move(callback));
    }
}

void VfxManager::ReturnIfStillHeld(const Engine::Ref<Engine::ParticleSystem>& instance, std::uint64_t handOut) {
    Engine::ParticleSystem* live = instance.Get();
    if (live == nullptr) return;
    auto it = Find(live);
    if (it == _activeVfx.end() || it->HandOut != handOut) return;
    DestroyVfx(live);
}

void VfxManager::DestroyVfx(Engine::ParticleSystem* vfxInstance) {
    if (vfxInstance == nullptr) return;
    auto it = Find(vfxInstance);
    if (it == _activeVfx.end()) throw System::KeyNotFoundException();
    // Copied out of the entry, because code run by the pool may change the list and invalidate the
    // iterator.
    const Engine::Ref<Engine::ParticleSystem> templ = it->Template;
    ObjectPool::ReturnInstanceToPool(Engine::Ref<Engine::ParticleSystem>(vfxInstance), templ);
    // The pool may have run code of the effect: look it up again.
    if (auto again = Find(vfxInstance); again != _activeVfx.end()) _activeVfx.erase(again);
}

void VfxManager::DestroyAll() {
    // DestroyVfx erases from the list, so the loop walks a copy. Returning one effect may run code
    // that returns another; IsHeld skips that one, for which DestroyVfx would throw.
    std::vector<Engine::Ref<Engine::ParticleSystem>> snapshot;
    snapshot.reserve(_activeVfx.size());
    for (const ActiveVfx& entry : _activeVfx) snapshot.push_back(entry.Instance);
    for (const auto& instance : snapshot) {
        if (Engine::ParticleSystem* live = instance.Get(); live != nullptr && IsHeld(live)) DestroyVfx(live);
    }
    _activeVfx.clear();
}

} // namespace Game::Presentation::Managers
