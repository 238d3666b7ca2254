#pragma once
// A sound asset: only what playback rules need, a name, a length in seconds and whether the asset
// loads in the background (the kind of clip that may be released once it has played).
#include <memory>
#include <string>

namespace Engine {

class AudioClip {
public:
    AudioClip(std::string name, float length, bool loadInBackground = false)
        : _name(std::move(name)), _length(length < 0.0F ? 0.0F : length), _loadInBackground(loadInBackground) {}

    const std::string& Name() const noexcept { return _name; }
    // Seconds; never negative.
    float Length() const noexcept { return _length; }
    bool LoadInBackground() const noexcept { return _loadInBackground; }

private:
    std::string _name;
    float _length;
    bool _loadInBackground;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace Engine
