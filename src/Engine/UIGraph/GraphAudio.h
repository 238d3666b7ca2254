#pragma once
// The sound hook of UI animation graphs: a graph asks the installed audio manager, by name, to
// play a sound. None is installed until the game installs one; an engine reset removes it.
#include <string>
#include <vector>

namespace Engine::UIGraph {

class IGraphAudioManager {
public:
    virtual ~IGraphAudioManager() = default;
    virtual void PlayAudio(const std::string& name, float volume) = 0;
    virtual bool HasAudio(const std::string& name) const = 0;
    virtual std::vector<std::string> GetAudioNames() const = 0;
    virtual void PlayAudioPreview(const std::string& name, float volume) = 0;
};

class GraphAudio {
public:
    GraphAudio() = delete;
    // The manager is not owned; the one who installs it removes it (nullptr) before it goes away.
    static void SetAudioManager(IGraphAudioManager* manager);
    static IGraphAudioManager* AudioManager();
};

} // namespace Engine::UIGraph
