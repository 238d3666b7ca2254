#pragma once
// The sound service of the animation graphs: plays clips by name through one playable shared by
// every instance (process-wide; main thread). Nothing installs it by itself: whoever provides the
// playable registers it and hands a manager to the graph runtime (Engine::UIGraph::GraphAudio).
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/UIGraph/GraphAudio.h"

namespace Quarrowe::Common::UxLibrary {

class IUXLibAudioPlayable {
public:
    virtual ~IUXLibAudioPlayable() = default;
    virtual const std::vector<Engine::AudioClipPtr>& AudioClips() const = 0;
    virtual void PlayAudioClip(const Engine::AudioClipPtr& clip) = 0;
};

class UXLibGraphAudioManager : public Engine::UIGraph::IGraphAudioManager {
public:
    // Leaves the shared playable as it is; knows no clip names.
    UXLibGraphAudioManager() = default;
    // Registers the playable and names its clips. ArgumentException when two clips share a name.
    explicit UXLibGraphAudioManager(IUXLibAudioPlayable& manager);

    // The playable is not owned: whoever registers it clears it (nullptr) before it goes away.
    static void Register(IUXLibAudioPlayable* manager) { Playable() = manager; }

    // The volume is not used.
    void PlayAudio(const std::string& audioClipName, float volume) override;
    bool HasAudio(const std::string& audioClipName) const override;
    // The playable's clip names in list order; none without a playable.
    std::vector<std::string> GetAudioNames() const override;
    // Not supported: NotImplementedException.
    void PlayAudioPreview(const std::string& audioClipName, float volume) override;

private:
    static IUXLibAudioPlayable*& Playable();

    std::unordered_map<std::string, Engine::AudioClipPtr> _namedAudioClips;
};

} // namespace Quarrowe::Common::UxLibrary
