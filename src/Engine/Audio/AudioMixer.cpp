#include "Engine/Audio/AudioMixer.h"

namespace Engine {

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name)));
}

void AudioMixer::ExposeParameter(const std::string& name, float authoredValue) { _parameters[name] = authoredValue; }

bool AudioMixer::SetFloat(const std::string& name, float value) {
    auto it = _parameters.find(name);
    if (it == _parameters.end()) return false;
    it.value() = value;
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
    auto it = _parameters.find(name);
    if (it == _parameters.end()) return false;
    value = it->second;
    return true;
}

AudioMixerGroupPtr AudioMixer::AddGroup(const std::string& name) {
    if (AudioMixerGroupPtr existing = FindGroup(name)) return existing;
    AudioMixerGroupPtr group(new AudioMixerGroup(name, weak_from_this()));
    _groups.push_back(group);
    return group;
}

AudioMixerGroupPtr AudioMixer::FindGroup(const std::string& name) const {
    for (const AudioMixerGroupPtr& group : _groups) {
        if (group->Name() == name) return group;
    }
    return nullptr;
}

} // namespace Engine
