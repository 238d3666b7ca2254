#pragma once
// The state-machine animator as a recorder with state. Authored controllers do not exist here:
// whoever builds the object names its states (with a length, a loop flag and a tag); the animator
// keeps the current state of its one layer, advances its normalized time in the animation phase
// of each frame (game delta × speed × state speed / length), and records parameter values and
// trigger pulls. Nothing is sampled or posed.
//
// Names map to hashes with StringToHash (CRC-32 of the UTF-8 text, as a signed 32-bit value); a
// state's full path is "Base Layer.{name}". A non-looping state's normalized time keeps growing
// past 1; a looping one's whole part counts the passes.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Component.h"
#include "System/Event.h"

namespace Engine {

struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    int tagHash = 0;
    float normalizedTime = 0.0F;
    float length = 0.0F;
    float speed = 1.0F;
    bool loop = false;

    // True for the state's short name or its full path.
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

class Animator : public Cloneable<Animator> {
public:
    static constexpr const char* BaseLayerName = "Base Layer";

    Animator() = default;
    Animator(const Animator& other);

    static int StringToHash(std::string_view name) noexcept;

    // Authoring: the first state added is the default one, entered when the animator is first
    // enabled. A length at or below 0 counts as 1 second.
    void AddState(const std::string& name, float lengthSeconds, bool loop = false, const std::string& tag = {},
                  float stateSpeed = 1.0F);
    bool HasState(int layerIndex, int stateHash) const;
    int LayerCount() const noexcept { return 1; }

    // Plays a state by its short name, full path or either hash on layer 0 (-1 means the default
    // layer). With normalizedTime left at minus infinity, a state that is already current goes on
    // from where it is and another starts at 0. An unknown state or layer changes nothing and logs
    // a warning.
    void Play(const std::string& stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    void Play(int stateHash, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
    // Recorded as a jump to the state (nothing is blended); the duration is kept for tests.
    void CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = -std::numeric_limits<float>::infinity());
    float LastCrossFadeDuration() const noexcept { return _lastCrossFadeDuration; }

    // A default info (hashes 0) before any state is current or for a layer other than 0.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    // The number of times a state was entered (by Play, CrossFade or as the default state).
    int StateEnterCount() const noexcept { return _enterCount; }

    float Speed() const noexcept { return _speed; }
    void SetSpeed(float speed) noexcept { _speed = speed; }

    // Parameters: kept by hash, created on first set; reading one never set gives false or 0.
    void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    bool IsTriggerSet(const std::string& name) const;
    // How often the trigger was set over the animator's life.
    int TriggerCount(const std::string& name) const;
    void SetBool(const std::string& name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(const std::string& name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetInteger(const std::string& name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;

    // Raised with the full-path hash of each state entered, inside the call that entered it.
    System::Event<int>& StateEntered() noexcept { return _stateEntered; }

    // One step of the animation phase for this animator.
    void Advance(float deltaSeconds);

    std::string TypeName() const override { return "Animator"; }

protected:
    void OnEnable() override;

private:
    struct State {
        std::string name;
        int shortHash = 0;
        int fullHash = 0;
        int tagHash = 0;
        float length = 1.0F;
        float speed = 1.0F;
        bool loop = false;
    };
    struct Parameter {
        bool boolValue = false;
        int intValue = 0;
        float floatValue = 0.0F;
        int triggerCount = 0;
    };

    const State* FindState(int hash) const;
    void Enter(const State& state, float normalizedTime);

    std::vector<State> _states;
    int _current = -1;
    float _normalizedTime = 0.0F;
    float _speed = 1.0F;
    float _lastCrossFadeDuration = 0.0F;
    int _enterCount = 0;
    std::unordered_map<int, Parameter> _parameters;
    System::Event<int> _stateEntered;
};

} // namespace Engine
