#pragma once
// An audio mixer: named groups that sources route to, and exposed parameters (volumes in
// decibels; -80 is silence). Nothing is heard here: the mixer keeps the values so callers and
// tests can read them. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

namespace Engine {

class AudioMixer;

class AudioMixerGroup {
public:
    const std::string& Name() const noexcept { return _name; }
    // The mixer the group belongs to; null once the mixer is gone.
    std::shared_ptr<AudioMixer> Mixer() const { return _mixer.lock(); }

private:
    friend class AudioMixer;
    AudioMixerGroup(std::string name, std::weak_ptr<AudioMixer> mixer)
        : _name(std::move(name)), _mixer(std::move(mixer)) {}

    std::string _name;
    std::weak_ptr<AudioMixer> _mixer;
};

using AudioMixerGroupPtr = std::shared_ptr<AudioMixerGroup>;

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr float MinimumVolume = -80.0F;
    static constexpr float MaximumVolume = 20.0F;

    static std::shared_ptr<AudioMixer> Create(std::string name);

    const std::string& Name() const noexcept { return _name; }

    // Declares an exposed parameter with its authored value (what the mixer asset holds).
    void ExposeParameter(const std::string& name, float authoredValue);
    // False (and nothing changes) for a name that is not exposed.
    bool SetFloat(const std::string& name, float value);
    // False (value untouched) for a name that is not exposed.
    bool GetFloat(const std::string& name, float& value) const;
    bool HasParameter(const std::string& name) const { return _parameters.find(name) != _parameters.end(); }

    // Adds a group, or returns the one of that name.
    AudioMixerGroupPtr AddGroup(const std::string& name);
    // The group of that name; null when there is none.
    AudioMixerGroupPtr FindGroup(const std::string& name) const;
    const std::vector<AudioMixerGroupPtr>& Groups() const noexcept { return _groups; }

private:
    explicit AudioMixer(std::string name) : _name(std::move(name)) {}

    std::string _name;
    tsl::ordered_map<std::string, float> _parameters;
    std::vector<AudioMixerGroupPtr> _groups;
};

using AudioMixerPtr = std::shared_ptr<AudioMixer>;

} // namespace Engine
