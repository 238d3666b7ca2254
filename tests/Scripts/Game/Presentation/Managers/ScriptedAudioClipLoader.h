/*
 * Lets tests decide when audio loads end: LoadAudioClip just records a handle with its callback,
 * and the callback runs synchronously inside Finish, which Complete and Fail share. Handles stay
 * in Loads after they finish, so a test can still read their release counts once the code under
 * test has dropped them.
 */
#pragma once
// A clip loader whose loads finish when the test says so: Complete gives the clip, Fail fails it.
// It counts loads and releases per key.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Game/Presentation/Managers/IAudioClipLoader.h"

namespace Game::Presentation::Testing {

class ScriptedAudioClipLoader final : public IAudioClipLoader {
public:
    class Handle final : public IAudioClipHandle {
    public:
        explicit Handle(std::string key) : _key(std::move(key)) {}
        const std::string& Key() const override { return _key; }
        bool IsDone() const override { return _done; }
        // A failed load is one that is done with a null clip. Release also turns this false, and
        // Result then gives null.
        bool Succeeded() const override { return _done && _clip != nullptr && !_released; }
        Engine::AudioClipPtr Result() const override { return Succeeded() ? _clip : nullptr; }
        void Release() override {
            // Repeated releases count once, so Releases stays at 1 after the first call.
            if (!_released) ++Releases;
            _released = true;
        }
        int Releases = 0;

    private:
        friend class ScriptedAudioClipLoader;
        std::string _key;
        bool _done = false;
        bool _released = false;
        Engine::AudioClipPtr _clip;
        std::function<void(const AudioClipHandlePtr&)> _onCompleted;
    };

    AudioClipHandlePtr LoadAudioClip(const std::string& key,
                                     std::function<void(const AudioClipHandlePtr&)> onCompleted) override {
        auto handle = std::make_shared<Handle>(key);
        handle->_onCompleted = std::move(onCompleted);
        Loads.push_back(handle);
        return handle;
    }

    // Finishes every pending load of key; returns how many.
    int Complete(const std::string& key, Engine::AudioClipPtr clip) { return Finish(key, std::move(clip)); }
    int Fail(const std::string& key) { return Finish(key, nullptr); }

    int LoadCount(const std::string& key) const {
        int count = 0;
        for (const auto& handle : Loads) count += handle->Key() == key ? 1 : 0;
        return count;
    }
    // Searches from the back, so the newest load of the key is found; null if it was not
    // requested.
    std::shared_ptr<Handle> Last(const std::string& key) const {
        for (auto it = Loads.rbegin(); it != Loads.rend(); ++it) {
            if ((*it)->Key() == key) return *it;
        }
        return nullptr;
    }

    std::vector<std::shared_ptr<Handle>> Loads;

private:
    int Finish(const std::string& key, Engine::AudioClipPtr clip) {
        int finished = 0;
        for (std::size_t i = 0; i < Loads.size(); ++i) {
            // A callback may start another load and make Loads reallocate, so the loop goes by
            // index and holds its own shared pointer. A load of the same key added that way is
            // finished in this pass too.
            std::shared_ptr<Handle> handle = Loads[i];
            if (handle->Key() != key || handle->_done) continue;
            // State is set before the callback, which may read Succeeded and Result at once.
            handle->_done = true;
            handle->_clip = clip;
            ++finished;
            if (handle->_onCompleted) handle->_onCompleted(handle);
        }
        return finished;
    }
};

} // namespace Game::Presentation::Testing
