#pragma once
// A scene component that plays a video clip. Nothing is decoded or drawn: the player keeps its
// clip's play state and time on the game clock. A non-looping clip plays until its length has
// passed in game time since Play (its last frame is then current); a looping one until Stop.
// With play-on-awake (the default) it starts by itself on its first frame. Pause keeps the time,
// Stop goes back to the start. ReportError stands for a decoder failure: playback stops and the
// error listeners get the message. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/ListenerEvent.h"
#include "Engine/RenderTexture.h"
#include "Engine/Video/VideoClip.h"

namespace Engine {

class VideoPlayer : public Cloneable<VideoPlayer> {
public:
    VideoPlayer() = default;
    VideoPlayer(const VideoPlayer& other);

    const VideoClipPtr& Clip() const noexcept { return _clip; }
    // Changing the clip stops the player.
    void SetClip(VideoClipPtr clip);
    bool PlayOnAwake() const noexcept { return _playOnAwake; }
    void SetPlayOnAwake(bool play) noexcept { _playOnAwake = play; }
    bool IsLooping() const noexcept { return _looping; }
    void SetIsLooping(bool looping) noexcept { _looping = looping; }
    const std::shared_ptr<RenderTexture>& TargetTexture() const noexcept { return _target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _target = std::move(texture); }

    // Nothing without a clip.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;
    bool IsPaused() const noexcept { return _paused; }
    // The current frame: 0 before the first play, the last one once a non-looping clip has ended.
    std::int64_t Frame() const;
    std::uint64_t FrameCount() const noexcept { return _clip != nullptr ? _clip->FrameCount() : 0; }
    int Width() const noexcept { return _clip != nullptr ? _clip->Width() : 0; }
    int Height() const noexcept { return _clip != nullptr ? _clip->Height() : 0; }
    // Seconds into the clip.
    double Time() const;

    // The decoder's error signal (the message).
    ListenerEvent<const std::string&>& ErrorReceived() noexcept { return _errorReceived; }
    void ReportError(const std::string& message);

    std::string TypeName() const override { return "VideoPlayer"; }

protected:
    void Start() override;

private:
    double Elapsed() const;

    VideoClipPtr _clip;
    std::shared_ptr<RenderTexture> _target;
    ListenerEvent<const std::string&> _errorReceived;
    bool _playOnAwake = true;
    bool _looping = false;
    bool _playing = false;
    bool _paused = false;
    // Game time of the last Play, and the time into the clip kept by a pause.
    double _startedAt = 0.0;
    double _kept = 0.0;
};

} // namespace Engine
