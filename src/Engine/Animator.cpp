/*
 * Tracks which state an animator is in and how far through it. Play, CrossFade and the first
 * OnEnable lead to Enter, which sets the current state and raises the event; StepAnimators then
 * calls Advance on each enabled animator and sweeps the others from the runner's list. States and
 * parameters are both looked up by the CRC-32 hash of their names, so string and integer overloads
 * reach the same entries.
 */
#include "Engine/Animator.h"

#include <array>
#include <cmath>

#include "Engine/Logger.h"
#include "Engine/Ref.h"
#include "Engine/Runtime.h"
#include "Engine/Time.h"

namespace Engine {

namespace {

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> CrcTable = MakeCrcTable();

} // namespace

// The animators enabled on live objects, in the order they were enabled; entries that went away
// are swept in the animation phase.
struct AnimatorRunner {
    std::vector<Ref<Animator>> enabled;
};

template <>
RuntimeModule<AnimatorRunner> CreateRuntimeModule<AnimatorRunner>() {
    return {new AnimatorRunner, [](AnimatorRunner* runner) { delete runner; }};
}

void StepAnimators(AnimatorRunner& runner) {
    auto& animators = runner.enabled;
    const float dt = Time::DeltaTime();
    const std::size_t count = animators.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = animators[i].Get();
        if (animator != nullptr && animator->IsActiveAndEnabled()) animator->Advance(dt);
    }
    // A disabled animator loses its place here and joins the end of the list when OnEnable runs
    // again.
    std::erase_if(animators, [](const Ref<Animator>& a) {
        const Animator* p = a.Get();
        return p == nullptr || !p->IsActiveAndEnabled();
    });
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return Animator::StringToHash(tag) == tagHash; }

// A copy takes the authored states and the speed but starts with no current state, parameters,
// counts or event handlers, so its first OnEnable enters the default state.
Animator::Animator(const Animator& other)
    : Cloneable<Animator>(other), _states(other._states), _speed(other._speed), _parameters() {}

// Standard CRC-32, starting from all ones and inverted at the end: "123456789" gives 0xCBF43926,
// returned as -873187034.
int Animator::StringToHash(std::string_view name) noexcept {
    std::uint32_t crc = 0xFFFFFFFFU;
    for (unsigned char c : name) crc = CrcTable[(crc ^ c) & 0xFFU] ^ (crc >> 8);
    return static_cast<int>(crc ^ 0xFFFFFFFFU);
}

void Animator::AddState(const std::string& name, float lengthSeconds, bool loop, const std::string& tag,
                        float stateSpeed) {
    State state;
    state.name = name;
    state.shortHash = StringToHash(name);
    state.fullHash = StringToHash(std::string(BaseLayerName) + "." + name);
    state.tagHash = StringToHash(tag);
    // Advance divides by the length, so it must stay above 0.
    state.length = lengthSeconds > 0.0F ? lengthSeconds : 1.0F;
    state.speed = stateSpeed;
    state.loop = loop;
    _states.push_back(std::move(state));
}

// The first match in the order of adding wins when two states share a name or hash.
const Animator::State* Animator::FindState(int hash) const {
    for (const auto& state : _states) {
        if (state.shortHash == hash || state.fullHash == hash) return &state;
    }
    return nullptr;
}

bool Animator::HasState(int layerIndex, int stateHash) const {
    return layerIndex == 0 && FindState(stateHash) != nullptr;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (layer > 0 || layer < -1) {
        Debug::DefaultLogger().Log(LogType::Warning, "Invalid Layer Index '" + std::to_string(layer) + "'");
        return;
    }
    const State* state = FindState(stateHash);
    if (state == nullptr) {
        Debug::DefaultLogger().Log(LogType::Warning, "Animator.GotoState: State could not be found");
        return;
    }
    const bool same = _current >= 0 && &_states[static_cast<std::size_t>(_current)] == state;
    // Minus infinity means no time was asked for: the current state then runs on with no new entry
    // or event. A finite time, such as 0.5 for halfway, re-enters even the current state.
    if (std::isinf(normalizedTime) && normalizedTime < 0.0F) {
        if (same) return;
        normalizedTime = 0.0F;
    }
    Enter(*state, normalizedTime);
}

void Animator::CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    // Kept even when Play then rejects the state or layer.
    _lastCrossFadeDuration = normalizedTransitionDuration;
    Play(stateName, layer, normalizedTimeOffset);
}

// The state must be an element of _states, since its index comes from pointer arithmetic. The
// event is raised last, so handlers already see the new state, time and count.
void Animator::Enter(const State& state, float normalizedTime) {
    _current = static_cast<int>(&state - _states.data());
    _normalizedTime = normalizedTime;
    ++_enterCount;
    _stateEntered.Invoke(state.fullHash);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    AnimatorStateInfo info;
    if (layerIndex != 0 || _current < 0) return info;
    const State& state = _states[static_cast<std::size_t>(_current)];
    info.fullPathHash = state.fullHash;
    info.shortNameHash = state.shortHash;
    info.tagHash = state.tagHash;
    info.normalizedTime = _normalizedTime;
    info.length = state.length;
    info.speed = state.speed;
    info.loop = state.loop;
    return info;
}

// Nothing here clears a trigger by itself; it stays set until ResetTrigger or SetBool on the same
// id, as these share boolValue. ResetTrigger leaves the count alone.
void Animator::SetTrigger(int id) {
    Parameter& p = _parameters[id];
    p.boolValue = true;
    ++p.triggerCount;
}

void Animator::ResetTrigger(int id) {
    auto it = _parameters.find(id);
    if (it != _parameters.end()) it->second.boolValue = false;
}

bool Animator::IsTriggerSet(const std::string& name) const { return GetBool(StringToHash(name)); }

int Animator::TriggerCount(const std::string& name) const {
    auto it = _parameters.find(StringToHash(name));
    return it == _parameters.end() ? 0 : it->second.triggerCount;
}

void Animator::SetBool(int id, bool value) { _parameters[id].boolValue = value; }
bool Animator::GetBool(int id) const {
    auto it = _parameters.find(id);
    return it != _parameters.end() && it->second.boolValue;
}
void Animator::SetInteger(int id, int value) { _parameters[id].intValue = value; }
int Animator::GetInteger(int id) const {
    auto it = _parameters.find(id);
    return it == _parameters.end() ? 0 : it->second.intValue;
}
void Animator::SetFloat(int id, float value) { _parameters[id].floatValue = value; }
float Animator::GetFloat(int id) const {
    auto it = _parameters.find(id);
    return it == _parameters.end() ? 0.0F : it->second.floatValue;
}

void Animator::Advance(float deltaSeconds) {
    if (_current < 0) return;
    const State& state = _states[static_cast<std::size_t>(_current)];
    // With a delta of 0.5 s, animator speed 2, state speed 1 and length 4, the time grows by 0.25.
    _normalizedTime += deltaSeconds * _speed * state.speed / state.length;
}

void Animator::OnEnable() {
    auto& animators = Runtime::Get().Animators().enabled;
    const Ref<Animator> self(this);
    bool listed = false;
    // An animator disabled and enabled again before the sweep is still listed; a second entry
    // would advance it twice per frame.
    for (const auto& a : animators) listed = listed || a == self;
    if (!listed) animators.push_back(self);
    // Re-enabling keeps the state and time reached before.
    if (_current < 0 && !_states.empty()) Enter(_states.front(), 0.0F);
}

} // namespace Engine
