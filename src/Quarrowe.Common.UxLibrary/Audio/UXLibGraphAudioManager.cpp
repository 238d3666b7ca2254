/*
 * Plays clips by name. The constructor indexes a playable's clips by name, and PlayAudio looks the
 * clip up in that index but hands it to the playable in a slot shared by all instances.
 */
#include "Quarrowe.Common.UxLibrary/Audio/UXLibGraphAudioManager.h"

#include "Engine/EngineReset.h"
#include "System/Exception.h"

namespace Quarrowe::Common::UxLibrary {

IUXLibAudioPlayable*& UXLibGraphAudioManager::Playable() {
    // The inner lambda runs once, on first use, so the reset hook is registered a single time; the
    // hook sets the shared pointer back to null.
    static IUXLibAudioPlayable*& playable = []() -> IUXLibAudioPlayable*& {
        static IUXLibAudioPlayable* shared = nullptr;
        Engine::RegisterResetHook("Quarrowe.Common.UxLibrary.UXLibGraphAudioManager", [] { shared = nullptr; });
        return shared;
    }();
    return playable;
}

UXLibGraphAudioManager::UXLibGraphAudioManager(IUXLibAudioPlayable& manager) {
    Register(&manager);
    for (const Engine::AudioClipPtr& clip : manager.AudioClips()) {
        // Null clips are skipped, while a repeated name throws instead of hiding one of the clips.
        if (!clip) continue;
        if (!_namedAudioClips.emplace(clip->Name(), clip).second)
            throw System::ArgumentException("An item with the same key has already been added. Key: " + clip->Name());
    }
}

void UXLibGraphAudioManager::PlayAudio(const std::string& audioClipName, float) {
    // An unknown name is ignored silently, which also keeps at() from throwing. The float argument
    // is not used.
    if (!HasAudio(audioClipName)) return;
    if (IUXLibAudioPlayable* playable = Playable()) playable->PlayAudioClip(_namedAudioClips.at(audioClipName));
}

bool UXLibGraphAudioManager::HasAudio(const std::string& audioClipName) const {
    return !_namedAudioClips.empty() && _namedAudioClips.find(audioClipName) != _namedAudioClips.end();
}

std::vector<std::string> UXLibGraphAudioManager::GetAudioNames() const {
    std::vector<std::string> names;
    // Names come from the shared playable's current clips, not from this instance's index.
    const IUXLibAudioPlayable* playable = Playable();
    if (playable == nullptr) return names;
    for (const Engine::AudioClipPtr& clip : playable->AudioClips()) {
        if (clip) names.push_back(clip->Name());
    }
    return names;
}

void UXLibGraphAudioManager::PlayAudioPreview(const std::string&, float) {
    throw System::NotImplementedException("PlayAudioPreview is not supported.");
}

} // namespace Quarrowe::Common::UxLibrary
