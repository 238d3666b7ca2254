#pragma once
// An animation clip as data: a name, a length in seconds, whether it animates anything at all, and
// its animation events (a time and the name of the function the event calls). Poses are not kept:
// nothing is drawn here.
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct AnimationEvent {
    float time = 0.0F;
    std::string functionName;
};

class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool empty = false)
        : _name(std::move(name)), _length(length), _empty(empty) {}

    const std::string& Name() const noexcept { return _name; }
    float Length() const noexcept { return _length; }
    // True for a clip that animates no property.
    bool Empty() const noexcept { return _empty; }

    const std::vector<AnimationEvent>& Events() const noexcept { return _events; }
    void SetEvents(std::vector<AnimationEvent> events) { _events = std::move(events); }
    void AddEvent(AnimationEvent event) { _events.push_back(std::move(event)); }

    // A separate clip with the same name, length and events.
    std::shared_ptr<AnimationClip> Copy() const { return std::make_shared<AnimationClip>(*this); }

private:
    std::string _name;
    float _length = 0.0F;
    bool _empty = false;
    std::vector<AnimationEvent> _events;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

// A component that the clips' events reach: each event calls this on every enabled component of
// the playing object that implements it, in component order.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& functionName) = 0;
};

} // namespace Engine
