/*
 * Registers builders for the construction elements, each putting one element component on the root
 * and handing it the thing it controls. That is either a box child, a particle system on the root
 * itself or, for the flare, a child object that starts switched off. The builders capture nothing
 * and work on the root they are given, so no state is shared between the objects they build.
 */
#include "Content/Templates/VisualUpgradeElements.h"

#include "Content/Templates/WorldShapes.h"
#include "Engine/ParticleSystem.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Scripts/Game/Presentation/VisualUpgrade/VisualUpgradeCraneBehaviour.h"
#include "Scripts/Game/Presentation/VisualUpgrade/VisualUpgradeDustElements.h"
#include "Scripts/Game/Presentation/VisualUpgrade/VisualUpgradeFlareBehaviour.h"
#include "Scripts/Game/Presentation/VisualUpgrade/VisualUpgradeRisingElements.h"

namespace Content::Templates {

namespace {

namespace VU = Game::Presentation::VisualUpgrade;

// The moving part under the root, drawn as a box of the given size standing on its origin (none for
// a zero size).
Engine::Transform* MovingPart(Engine::SceneObject& root, const char* name, const Engine::Vector3& size) {
    // The box stands on the part's origin, so a part at local height 0 rests on the root's ground:
    // the crane's box reaches from 0 to 25.
    if (size != Engine::Vector3::zero) return WorldBoxChild(root, name, WorldKind::Construction, size)->Transform();
    return Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(root.Transform()))->Transform();
}

// An effect that waits for its element to start it.
Engine::ParticleSystem* Effect(Engine::SceneObject& root) {
    auto* effect = root.AddComponent<Engine::ParticleSystem>();
    // Switched off here because a particle system would otherwise start playing as soon as its
    // object wakes.
    effect->SetPlayOnAwake(false);
    return effect;
}

// The component class is a template argument and not a captured value, so the builder needs
// nothing but the root.
template <class T>
void InstantDust(const char* key) {
    Engine::Templates::Register(key, [](Engine::SceneObject& root) {
        root.AddComponent<T>()->DustEffect = Effect(root);
    });
}

} // namespace

void RegisterVisualUpgradeElements() {
    // A fence piece is 4 units long along z, a scaffolding piece 6 along x.
    Engine::Templates::Register(VisualUpgradeFenceKey, [](Engine::SceneObject& root) {
        // The right side of an assignment is evaluated first, so the box child already exists when
        // the component is added. The same holds for the other builders written this way.
        root.AddComponent<VU::VisualUpgradeFenceBehaviour>()->Fence = MovingPart(root, "Fence", {0.3F, 2.0F, 4.0F});
    });
    Engine::Templates::Register(VisualUpgradeScaffoldingKey, [](Engine::SceneObject& root) {
        root.AddComponent<VU::VisualUpgradeScaffoldingBehaviour>()->ScaffoldLine =
            MovingPart(root, "ScaffoldLine", {6.0F, 1.0F, 1.0F});
    });
    Engine::Templates::Register(VisualUpgradeCraneKey, [](Engine::SceneObject& root) {
        root.AddComponent<VU::VisualUpgradeCraneBehaviour>()->Crane = MovingPart(root, "Crane", {2.0F, 25.0F, 2.0F});
    });
    Engine::Templates::Register(VisualUpgradeCranePedestalKey, [](Engine::SceneObject& root) {
        // Wider than the crane's box but 5 units lower, so a crane standing on the same spot shows
        // above it.
        root.AddComponent<VU::VisualUpgradeCranePedestalBehaviour>()->Pedestal =
            MovingPart(root, "Pedestal", {3.0F, 20.0F, 3.0F});
    });
    Engine::Templates::Register(VisualUpgradeScaffoldCornerKey, [](Engine::SceneObject& root) {
        root.AddComponent<VU::VisualUpgradeScaffoldCornerBehaviour>()->Corner =
            MovingPart(root, "Corner", {1.0F, 20.0F, 1.0F});
    });
    Engine::Templates::Register(VisualUpgradeWorkerKey, [](Engine::SceneObject& root) {
        // The workers play by themselves once their element is shown.
        root.AddComponent<VU::VisualUpgradeWorkerBehaviour>()->Workers = root.AddComponent<Engine::ParticleSystem>();
    });
    Engine::Templates::Register(VisualUpgradeDustKey, [](Engine::SceneObject& root) {
        root.AddComponent<VU::VisualUpgradeDustBehaviour>()->DustEffect = Effect(root);
    });
    Engine::Templates::Register(VisualUpgradeFlareKey, [](Engine::SceneObject& root) {
        Engine::SceneObject* effect =
            Engine::SceneObject::Create("FlareEffect", Engine::Ref<Engine::Transform>(root.Transform()));
        // The flare is hidden by switching off its whole object, where the dust effects stay
        // active and merely do not play.
        effect->SetActive(false);
        root.AddComponent<VU::VisualUpgradeFlareBehaviour>()->FlareEffect = Engine::Ref<Engine::SceneObject>(effect);
    });
    // The three sizes are built exactly alike; only the key tells them apart, so a difference in
    // size would have to be added to the builder.
    InstantDust<VU::VisualUpgradeInstantDustBehaviour>(VisualUpgradeSmallDustKey);
    InstantDust<VU::VisualUpgradeInstantDustBehaviour>(VisualUpgradeMediumDustKey);
    InstantDust<VU::VisualUpgradeInstantDustBehaviour>(VisualUpgradeLargeDustKey);
}

} // namespace Content::Templates
