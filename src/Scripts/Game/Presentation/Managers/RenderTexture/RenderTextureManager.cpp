/*
 * Spreads render containers over separate world positions and returns them to their pool on
 * release. RenderTextureManagerBehaviour keeps the pool and the slot table that positions come
 * from, while RenderTextureManager maps raw images to containers and tracks which are in use. A
 * release starts at the image, runs the container's own Release, and then passes to the active
 * behaviour, which pools the container, frees its slot and deactivates it.
 */
#include "Scripts/Game/Presentation/Managers/RenderTexture/RenderTextureManager.h"

#include "Engine/Input/Input.h"
#include "Engine/SceneObject.h"
#include "Engine/SystemInfo.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/Managers/PoolManager.h"

namespace Game::Presentation::Managers {

void RenderTextureManagerBehaviour::Start() {
    ManagerBehaviourBase<RenderTextureManager>::Start();
    // A missing pool manager is tolerated here; the missing pool surfaces as an exception from
    // Pool() when a container is released.
    if (PoolManager* pools = Context()->Pool()) _pool = &pools->GetSceneObjectPool();
}

Quarrowe::Common::Utils::SceneObjectPool& RenderTextureManagerBehaviour::Pool() const {
    if (_pool == nullptr) throw System::NullReferenceException("The render texture manager has no scene object pool");
    return *_pool;
}

void RenderTextureManagerBehaviour::Place(BaseRenderContainer* container) {
    const int slot = AddToFreeSlot(container);
    const float index = static_cast<float>(slot);
    // Slot 0 sits at WorldOffset itself and slot 3 at WorldOffset plus three times
    // ContainerOffset.
    container->Transform()->SetPosition(Engine::Vector3(WorldOffset.x + ContainerOffset.x * index,
                                                        WorldOffset.y + ContainerOffset.y * index,
                                                        WorldOffset.z + ContainerOffset.z * index));
    // Activated only after it has been moved, so the container does not become active at its
    // previous position.
    container->SceneObject()->SetActive(true);
}

int RenderTextureManagerBehaviour::AddToFreeSlot(BaseRenderContainer* renderContainer) {
    // Takes the lowest free slot: with slots 0 and 2 taken it picks 1, and with all three taken it
    // appends slot 3. Reusing gaps keeps the positions close to WorldOffset.
    std::size_t index = 0;
    while (index < _positionSlots.size() && _positionSlots[index]) ++index;
    if (index == _positionSlots.size()) _positionSlots.push_back(false);
    _positionSlots[index] = true;
    Engine::Ref<BaseRenderContainer> handle(renderContainer);
    // Releasing a container leaves its entry in the map, so one that comes back from the pool may
    // already have an index; a plain insert would keep that old one.
    _containerToPositionIndex.insert_or_assign(handle.Identity(), SlotEntry{handle, static_cast<int>(index)});
    return static_cast<int>(index);
}

int RenderTextureManagerBehaviour::SlotOf(const BaseRenderContainer* renderContainer) const {
    const Engine::Ref<BaseRenderContainer> handle(const_cast<BaseRenderContainer*>(renderContainer));
    auto it = _containerToPositionIndex.find(handle.Identity());
    // Slots start at 0, so -1 can stand for a container that was not placed.
    return it == _containerToPositionIndex.end() ? -1 : it->second.Index;
}

void RenderTextureManagerBehaviour::ReleaseContainer(BaseRenderContainer* renderContainer) {
    if (renderContainer == nullptr) throw System::NullReferenceException();
    const Engine::Ref<BaseRenderContainer> handle(renderContainer);
    // The container's type decides which of the two reference containers it is returned under.
    // Anything that is not a locomotive container goes to the character one, so a further type
    // would need its own branch.
    if (dynamic_cast<Rendering::LocomotiveRenderContainer*>(renderContainer) != nullptr) {
        Pool().Return(handle, Engine::Ref<BaseRenderContainer>(LocomotiveRenderContainer));
    } else {
        Pool().Return(handle, Engine::Ref<BaseRenderContainer>(CharacterRenderContainer));
    }
    // Clearing the flag lets AddToFreeSlot hand the position out again; a container that was never
    // placed has no slot to free.
    if (auto it = _containerToPositionIndex.find(handle.Identity()); it != _containerToPositionIndex.end())
        _positionSlots[static_cast<std::size_t>(it->second.Index)] = false;
    renderContainer->SceneObject()->SetActive(false);
}

bool RenderTextureManager::IsUsed(const BaseRenderContainer* container) const {
    const Engine::Ref<BaseRenderContainer> handle(const_cast<BaseRenderContainer*>(container));
    return _usedContainers.contains(handle.Identity());
}

Rendering::BaseRenderContainer* RenderTextureManager::ContainerOf(const Engine::RawImage* rawImage) const {
    const Engine::Ref<Engine::RawImage> image(const_cast<Engine::RawImage*>(rawImage));
    auto it = _containers.find(image.Identity());
    // Null can mean either that the image has no entry or that its container has since been
    // destroyed.
    return it == _containers.end() ? nullptr : it->second.Container.Get();
}

void RenderTextureManager::ReleaseRenderContainer(Engine::RawImage* rawImage) {
    if (rawImage == nullptr) throw System::NullReferenceException();
    const Engine::Ref<Engine::RawImage> image(rawImage);
    auto it = _containers.find(image.Identity());
    // An image without a container is logged and ignored, whereas a null image throws.
    if (it == _containers.end()) {
        Engine::Debug::DefaultLogger().Log(Engine::LogType::Log,
                                           "Trying to release render container in " + rawImage->SceneObject()->Name());
        return;
    }
    const Engine::Ref<BaseRenderContainer> handle = it->second.Container;
    BaseRenderContainer* container = handle.Get();
    // A container destroyed with its scene has nothing left to release or to pool.
    if (container != nullptr) container->Release();
    // The identity comes from the stored handle, not the object, so the entry is removed even when
    // the container is already destroyed.
    _usedContainers.erase(handle.Identity());
    if (container == nullptr) return;
    // With no active behaviour the container has been released but is neither pooled nor
    // deactivated here.
    if (RenderTextureManagerBehaviour* behaviour = ActiveBehaviour()) behaviour->ReleaseContainer(container);
}

void RenderTextureManager::DecreaseContainersUsingGyro() {
    // The floor at zero keeps an extra call from driving the count negative, which would throw off
    // later counting. Going from 2 to 1 leaves the gyroscope on; going from 1 to 0 turns it off
    // where the device has one.
    if (_containersUsingGyro > 0) --_containersUsingGyro;
    if (_containersUsingGyro == 0 && Engine::SystemInfo::SupportsGyroscope()) Engine::Input::SetGyroEnabled(false);
}

} // namespace Game::Presentation::Managers
