/*
 * Counts active time per image and deactivates images that exceed the threshold. Update feeds
 * frame time to Check, which calls Refresh first when the hierarchy version has changed. _current
 * holds indexes into _tracking, so they stay valid when that vector grows, and an image keeps its
 * count across refreshes.
 */
#include "Scripts/Game/Presentation/UI/Common/CollectSafetyHack.h"

#include "Engine/HierarchyVersion.h"
#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"

namespace Game::Presentation {

float CollectSafetyHack::TrackedSeconds(const Engine::Image* image) const {
    if (image == nullptr) return -1.0F;
    auto it = _index.find(image->InstanceId());
    return it == _index.end() ? -1.0F : _tracking[it->second].seconds;
}

void CollectSafetyHack::Update() { Check(Engine::Time::DeltaTime()); }

void CollectSafetyHack::Refresh() {
    _current.clear();
    if (SceneObject() != nullptr) {
        for (Engine::Image* image : SceneObject()->GetComponentsInChildren<Engine::Image>(true)) {
            // The new index is the size before the push, so it names the entry added next; a known
            // image keeps its old entry and seconds.
            auto [it, added] = _index.try_emplace(image->InstanceId(), _tracking.size());
            if (added) _tracking.push_back(Tracked{Engine::Ref<Engine::Image>(image), 0.0F});
            _current.push_back(it->second);
        }
    }
    _seenVersion = Engine::HierarchyVersion();
    _cached = true;
}

void CollectSafetyHack::Check(float deltaTime) {
    if (!_cached || _seenVersion != Engine::HierarchyVersion()) Refresh();
    for (std::size_t i : _current) {
        Tracked& tracked = _tracking[i];
        Engine::Image* image = tracked.image.Get();
        // Destroyed since the list was read.
        if (image == nullptr || image->SceneObject() == nullptr) continue;
        Engine::SceneObject* object = image->SceneObject();
        if (!object->ActiveSelf()) {
            tracked.seconds = 0.0F;
            continue;
        }
        tracked.seconds += deltaTime;
        // The comparison is strict: with a threshold of 2 and frames of 0.5 seconds, the fourth
        // frame reaches 2.0 and the fifth hides the image.
        if (tracked.seconds > DeactivateThreshold) {
            object->SetActive(false);
            const auto& sprite = image->Sprite();
            Engine::Debug::DefaultLogger().Log(Engine::LogType::Warning,
                                               std::string(WarningPrefix) + (sprite ? sprite->name : std::string()));
        }
    }
}

} // namespace Game::Presentation
