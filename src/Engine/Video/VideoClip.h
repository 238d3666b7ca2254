#pragma once
// A video asset: only what playback needs, a name, a picture size, a frame count and a frame rate.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Engine {

class VideoClip {
public:
    VideoClip(std::string name, int width, int height, std::uint64_t frameCount, double frameRate)
        : _name(std::move(name)), _width(width < 0 ? 0 : width), _height(height < 0 ? 0 : height),
          _frameCount(frameCount), _frameRate(frameRate > 0.0 ? frameRate : 0.0) {}

    const std::string& Name() const noexcept { return _name; }
    int Width() const noexcept { return _width; }
    int Height() const noexcept { return _height; }
    std::uint64_t FrameCount() const noexcept { return _frameCount; }
    double FrameRate() const noexcept { return _frameRate; }
    // Seconds; 0 without frames or without a frame rate.
    double Length() const noexcept { return _frameRate > 0.0 ? static_cast<double>(_frameCount) / _frameRate : 0.0; }

private:
    std::string _name;
    int _width;
    int _height;
    std::uint64_t _frameCount;
    double _frameRate;
};

using VideoClipPtr = std::shared_ptr<const VideoClip>;

} // namespace Engine
