/*
 * Keeps one process-wide pointer to the audio manager, which the setter and getter both reach
 * through the same accessor.
 */
#include "Engine/UIGraph/GraphAudio.h"

#include "Engine/EngineReset.h"

namespace Engine::UIGraph {

namespace {

IGraphAudioManager*& Installed() {
    static IGraphAudioManager*& installed = []() -> IGraphAudioManager*& {
        static IGraphAudioManager* manager = nullptr;
        // Registered once, on first use, because a static local is initialised a single time.
        RegisterResetHook("Engine.UIGraph.GraphAudio", [] { manager = nullptr; });
        return manager;
    }();
    return installed;
}

} // namespace

void GraphAudio::SetAudioManager(IGraphAudioManager* manager) { Installed() = manager; }

IGraphAudioManager* GraphAudio::AudioManager() { return Installed(); }

} // namespace Engine::UIGraph
