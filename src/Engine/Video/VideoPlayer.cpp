/*
 * Turns the game clock into a playback position without any per-frame work. Play stamps the clock,
 * Pause folds the time run so far into a kept offset, and the queries work out position, frame and
 * end of clip from these two values when asked.
 */
#include "Engine/Video/VideoPlayer.h"

#include <cmath>

#include "Engine/Time.h"

namespace Engine {

VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Cloneable(other), _clip(other._clip), _target(other._target), _errorReceived(other._errorReceived),
      _playOnAwake(other._playOnAwake), _looping(other._looping) {}

void VideoPlayer::SetClip(VideoClipPtr clip) {
    Stop();
    _clip = std::move(clip);
}

void VideoPlayer::Start() {
    if (_playOnAwake) Play();
}

void VideoPlayer::Play() {
    if (_clip == nullptr) return;
    // Only a resume keeps the offset; Play in any other state starts over. Paused at 3 s and
    // resumed at clock 10, the clip stands at 3 + 2 = 5 s at clock 12.
    if (!_paused) _kept = 0.0;
    _startedAt = static_cast<double>(Time::GameTime());
    _playing = true;
    _paused = false;
}

void VideoPlayer::Pause() {
    // A clip that ran out no longer counts as playing, so pausing it changes nothing and the next
    // Play starts from 0.
    if (!IsPlaying()) return;
    _kept = Elapsed();
    _playing = false;
    _paused = true;
}

void VideoPlayer::Stop() {
    _playing = false;
    _paused = false;
    _kept = 0.0;
    _startedAt = 0.0;
}

double VideoPlayer::Elapsed() const {
    if (!_playing) return _kept;
    return _kept + (static_cast<double>(Time::GameTime()) - _startedAt);
}

bool VideoPlayer::IsPlaying() const {
    if (!_playing || _clip == nullptr) return false;
    return _looping || Elapsed() < _clip->Length();
}

double VideoPlayer::Time() const {
    if (_clip == nullptr) return 0.0;
    const double length = _clip->Length();
    const double elapsed = Elapsed();
    if (length <= 0.0) return 0.0;
    if (_looping) return std::fmod(elapsed, length);
    return elapsed < length ? elapsed : length;
}

std::int64_t VideoPlayer::Frame() const {
    const std::uint64_t count = FrameCount();
    if (count == 0) return 0;
    // At the end of a clip the product equals the frame count: 48 frames at 24 per second give
    // floor(2.0 * 24) = 48, which the cap below turns into 47, the last valid index.
    const auto frame = static_cast<std::int64_t>(std::floor(Time() * _clip->FrameRate()));
    const auto last = static_cast<std::int64_t>(count - 1);
    return frame < last ? frame : last;
}

void VideoPlayer::ReportError(const std::string& message) {
    Stop();
    _errorReceived.Invoke(message);
}

} // namespace Engine
