#pragma once
// The least the sound and music managers need of the asset provider: load an audio clip by its
// catalog key through a handle that reports completion and is released by its owner. The asset
// provider implements it; tests use a scriptable loader.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Audio/AudioClip.h"

namespace Game::Presentation {

class IAudioClipHandle {
public:
    virtual ~IAudioClipHandle() = default;

    virtual const std::string& Key() const = 0;
    virtual bool IsDone() const = 0;
    // Done and loaded; Result is the clip then.
    virtual bool Succeeded() const = 0;
    virtual Engine::AudioClipPtr Result() const = 0;
    // Gives the clip back; the handle reads as not loaded afterwards. Twice is harmless.
    virtual void Release() = 0;
};

using AudioClipHandlePtr = std::shared_ptr<IAudioClipHandle>;

class IAudioClipLoader {
public:
    virtual ~IAudioClipLoader() = default;

    // Starts loading; onCompleted runs once on the main thread when the load is done, failed or
    // not, and not before this call has returned.
    virtual AudioClipHandlePtr LoadAudioClip(const std::string& key,
                                             std::function<void(const AudioClipHandlePtr&)> onCompleted) = 0;
};

} // namespace Game::Presentation
