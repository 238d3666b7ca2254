#pragma once
// Hands out render containers (3D previews drawn into textures) of the kind a caller asks for,
// binds each to the caller's UI image, keeps track of which are in use, places each at its own
// slot (WorldOffset + ContainerOffset x slot index; a released slot is the first reused), and
// switches the gyroscope off when the last container using it lets it go.
//
// The behaviour takes its containers from the presentation's shared scene-object pool: the pool
// manager's, taken when the engine starts the behaviour (or one given with SetPool). Without one,
// asking for a container is a NullReferenceException.
#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Logger.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.Utils/SceneObjectPool.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/Rendering/CharacterRenderContainer.h"
#include "Scripts/Game/Presentation/Rendering/LocomotiveRenderContainer.h"

namespace Game::Presentation::Managers {

class RenderTextureManager;

class RenderTextureManagerBehaviour final
    : public Engine::Cloneable<RenderTextureManagerBehaviour, ManagerBehaviourBase<RenderTextureManager>> {
public:
    using BaseRenderContainer = Rendering::BaseRenderContainer;

    // Set in the scene: the two container templates and the placement.
    Engine::Ref<Rendering::LocomotiveRenderContainer> LocomotiveRenderContainer;
    Engine::Ref<Rendering::CharacterRenderContainer> CharacterRenderContainer;
    Engine::Vector3 WorldOffset;
    Engine::Vector3 ContainerOffset;

    // The shared scene-object pool; it must outlive the behaviour.
    void SetPool(Quarrowe::Common::Utils::SceneObjectPool* pool) noexcept { _pool = pool; }

    // A pooled or new container of type T under this object, placed at a free slot and active;
    // null for a type other than the two kinds, or when its template is missing.
    template <class T>
    T* GetRenderContainer();
    // Back to the pool of its kind (a locomotive container to the locomotive template, any other
    // to the character template), its slot freed and its object inactive.
    void ReleaseContainer(BaseRenderContainer* renderContainer);
    // The lowest free slot, or a new one after the last; taken for the container.
    int AddToFreeSlot(BaseRenderContainer* renderContainer);

    // The slot recorded for a container; -1 for none.
    int SlotOf(const BaseRenderContainer* renderContainer) const;
    const std::vector<bool>& PositionSlots() const noexcept { return _positionSlots; }

    std::string TypeName() const override { return "RenderTextureManagerBehaviour"; }

protected:
    // Registers with the manager, then takes the pool manager's shared pool (a pool already given
    // is kept when there is no pool manager).
    void Start() override;

private:
    Quarrowe::Common::Utils::SceneObjectPool& Pool() const;
    void Place(BaseRenderContainer* container);

    Quarrowe::Common::Utils::SceneObjectPool* _pool = nullptr;
    struct SlotEntry {
        Engine::Ref<BaseRenderContainer> Container;
        int Index = 0;
    };
    // By the container's identity; an entry holds the container's handle, so the key stays unique.
    std::unordered_map<const void*, SlotEntry> _containerToPositionIndex;
    std::vector<bool> _positionSlots;
};

class RenderTextureManager final : public ManagerBase<RenderTextureManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(RenderTextureManager, "Game.Presentation.Managers.RenderTextureManager");
    using BaseRenderContainer = Rendering::BaseRenderContainer;

    // A container of type T bound to rawImage (null for another type, with an error logged, or
    // while no behaviour is registered). Containers still in use are never handed out twice.
    template <class T>
    T* RequestRenderContainer(Engine::RawImage* rawImage);
    // Releases the image's last container; the image keeps it as its last one, so a second release
    // repeats the release of that container.
    void ReleaseRenderContainer(Engine::RawImage* rawImage);

    void IncreaseContainersUsingGyro() noexcept { ++_containersUsingGyro; }
    // Never below 0; the gyroscope is switched off whenever the count after it is 0 and the device
    // has one.
    void DecreaseContainersUsingGyro();
    int ContainersUsingGyro() const noexcept { return _containersUsingGyro; }

    bool IsUsed(const BaseRenderContainer* container) const;
    // The image's last container; null for none.
    BaseRenderContainer* ContainerOf(const Engine::RawImage* rawImage) const;

private:
    struct Binding {
        Engine::Ref<Engine::RawImage> Image;
        Engine::Ref<BaseRenderContainer> Container;
    };
    // Keys are the objects' identities; each entry holds the handles, so a key stays unique.
    std::unordered_map<const void*, Binding> _containers;
    std::unordered_map<const void*, Engine::Ref<BaseRenderContainer>> _usedContainers;
    int _containersUsingGyro = 0;
};

template <class T>
T* RenderTextureManagerBehaviour::GetRenderContainer() {
    T* container = nullptr;
    if constexpr (std::is_same_v<T, Rendering::CharacterRenderContainer>) {
        container = Pool().Retrieve(CharacterRenderContainer, Engine::Ref<Engine::Transform>(Transform()));
    } else if constexpr (std::is_same_v<T, Rendering::LocomotiveRenderContainer>) {
        container = Pool().Retrieve(LocomotiveRenderContainer, Engine::Ref<Engine::Transform>(Transform()));
    }
    if (container != nullptr) Place(container);
    return container;
}

template <class T>
T* RenderTextureManager::RequestRenderContainer(Engine::RawImage* rawImage) {
    RenderTextureManagerBehaviour* behaviour = ActiveBehaviour();
    if (behaviour == nullptr) return nullptr;
    T* container = behaviour->template GetRenderContainer<T>();
    if (container == nullptr) {
        Engine::Debug::DefaultLogger().Log(
            Engine::LogType::Error,
            "Render container for type " + std::string(Quarrowe::Common::Utils::SimpleNameOf<T>()) + " is not defined");
        return nullptr;
    }
    // A container released twice may come back from the pool while another image still uses it.
    while (container != nullptr && IsUsed(container)) container = behaviour->template GetRenderContainer<T>();
    if (container == nullptr) return nullptr;
    Engine::Ref<BaseRenderContainer> handle(container);
    _usedContainers.emplace(handle.Identity(), handle);
    container->SetTargetRawImage(rawImage);
    Engine::Ref<Engine::RawImage> image(rawImage);
    _containers.insert_or_assign(image.Identity(), Binding{image, handle});
    return container;
}

} // namespace Game::Presentation::Managers
