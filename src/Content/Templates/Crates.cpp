#include "Content/Templates/Crates.h"

#include "Content/Templates/WorldShapes.h"
#include "Engine/AnimationCurve.h"
#include "Engine/Math/Vector3.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Physics.h"
#include "Engine/Templates.h"
#include "Scripts/Game/Presentation/Trainyard/Crates/CrateBehaviours.h"

namespace Content::Templates {

namespace {

constexpr float CrateSize = 2.0F;

// A tap reaches the crate through the world camera's physics raycaster; it is drawn as that box.
void AddCollider(Engine::SceneObject& root) {
    auto* collider = root.AddComponent<Engine::BoxCollider>();
    collider->SetCenter(Engine::Vector3(0.0F, CrateSize * 0.5F, 0.0F));
    collider->SetSize(Engine::Vector3(CrateSize, CrateSize, CrateSize));
    AddWorldBox(root, WorldKind::Crate, collider->Size(), collider->Center());
}

} // namespace

void BuildCrate(Engine::SceneObject& root) {
    root.SetName("Crate");
    AddCollider(root);
    auto* crate = root.AddComponent<Game::Presentation::Trainyard::CrateBehaviour>();
    // The fall rises a little above its straight line and lands on the slot.
    crate->_animationYCurve =
        Engine::AnimationCurve({Engine::Keyframe(0.0F, 0.0F), Engine::Keyframe(0.5F, 3.0F), Engine::Keyframe(1.0F, 0.0F)});
}

void BuildCratePremium(Engine::SceneObject& root) {
    root.SetName("CratePremium");
    AddCollider(root);
    auto* crate = root.AddComponent<Game::Presentation::Trainyard::CratePremiumBehaviour>();
    Engine::SceneObject* particles = Engine::SceneObject::Create("ClaimParticles", Engine::Ref<Engine::Transform>(root.Transform()));
    crate->_claimParticleSystem = Engine::Ref<Engine::ParticleSystem>(particles->AddComponent<Engine::ParticleSystem>());
}

void RegisterCrates() {
    Engine::Templates::Register(CrateKey, &BuildCrate);
    Engine::Templates::Register(CratePremiumKey, &BuildCratePremium);
}

} // namespace Content::Templates
