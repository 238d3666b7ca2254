#pragma once
// The runtime side of a timeline: behaviours that clips and track mixers create, and the view a
// mixer has of its inputs (one per clip, weight 1 while the clip covers the time, else 0).
#include <memory>
#include <vector>

#include "System/Exception.h"

namespace Engine {

class Object;

struct FrameData {
    double time = 0.0;      // the timeline's time now
    double deltaTime = 0.0; // since the previous evaluation
};

class Playable;

class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    virtual void OnGraphStart(Playable& playable) { (void)playable; }
    virtual void OnGraphStop(Playable& playable) { (void)playable; }
    // Each evaluation; playerData is the object bound to the track (null when none is bound).
    virtual void ProcessFrame(Playable& playable, const FrameData& info, Object* playerData) {
        (void)playable;
        (void)info;
        (void)playerData;
    }
};

class Playable {
public:
    struct Input {
        std::unique_ptr<PlayableBehaviour> behaviour;
        float weight = 0.0F;
    };

    explicit Playable(std::unique_ptr<PlayableBehaviour> behaviour) : _behaviour(std::move(behaviour)) {}

    PlayableBehaviour* Behaviour() const noexcept { return _behaviour.get(); }
    int InputCount() const noexcept { return static_cast<int>(_inputs.size()); }
    // ArgumentOutOfRangeException outside 0..InputCount-1.
    float GetInputWeight(int index) const { return At(index).weight; }
    void SetInputWeight(int index, float weight) { At(index).weight = weight; }
    // The input's behaviour as a T, or null when it is of another type.
    template <class T>
    T* GetInputBehaviour(int index) const {
        return dynamic_cast<T*>(At(index).behaviour.get());
    }
    void AddInput(std::unique_ptr<PlayableBehaviour> behaviour) { _inputs.push_back({std::move(behaviour), 0.0F}); }

private:
    const Input& At(int index) const {
        if (index < 0 || index >= InputCount()) {
            throw System::ArgumentOutOfRangeException("Index was out of range. (Parameter 'index')");
        }
        return _inputs[static_cast<std::size_t>(index)];
    }
    Input& At(int index) { return const_cast<Input&>(static_cast<const Playable&>(*this).At(index)); }

    std::unique_ptr<PlayableBehaviour> _behaviour;
    std::vector<Input> _inputs;
};

} // namespace Engine
