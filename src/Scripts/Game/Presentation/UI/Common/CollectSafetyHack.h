#pragma once
// Hides images left visible too long below its object: an image whose own object stays active
// longer than DeactivateThreshold seconds in a row is deactivated and a warning names its sprite.
// An inactive image's time starts again from 0. The images below the object are cached and read
// again only when a hierarchy changes, so a quiet frame walks a list, not the tree.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"

namespace Game::Presentation {

class CollectSafetyHack : public Engine::Cloneable<CollectSafetyHack, Engine::Behaviour> {
public:
    static constexpr const char* WarningPrefix = "CollectSafetyHack activated on Image with ";

    CollectSafetyHack() { _tracking.reserve(16); }
    CollectSafetyHack(const CollectSafetyHack& other)
        : Cloneable(other), DeactivateThreshold(other.DeactivateThreshold) {
        _tracking.reserve(16);
    }

    // Seconds of continuous activity after which an image is hidden.
    float DeactivateThreshold = 2.0F;

    // The seconds counted for an image, or -1 when it has not been met yet.
    float TrackedSeconds(const Engine::Image* image) const;

    std::string TypeName() const override { return "CollectSafetyHack"; }

    // One frame's check with the given frame duration (Update passes the frame's delta time).
    void Check(float deltaTime);

protected:
    void Update() override;

private:
    struct Tracked {
        Engine::Ref<Engine::Image> image;
        float seconds = 0.0F;
    };

    void Refresh();

    // One entry per image ever met, by instance id; entries are never removed.
    std::vector<Tracked> _tracking;
    std::unordered_map<std::int32_t, std::size_t> _index;
    // The entries of the images below the object now, in hierarchy order.
    std::vector<std::size_t> _current;
    std::uint64_t _seenVersion = 0;
    bool _cached = false;
};

} // namespace Game::Presentation
