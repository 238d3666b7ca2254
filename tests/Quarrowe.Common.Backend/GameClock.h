#pragma once
// The frames of a test that plays in seconds of game time against the test backend. While a
// command collection is on its way the frames last sendingFrame (by default none: the clock
// stands, so that what the backend receives keeps to game time however long a loaded machine
// takes to answer); one still out after StalledFrames such frames waits for a retry on the game
// clock, so the frames then last at least a hundredth of a second until it goes.
#include <algorithm>

#include "Quarrowe.Common.Backend/Commands/CommandsSender.h"

namespace BackendTests {

class GameClock {
public:
    static constexpr int StalledFrames = 2000;
    // A run whose answers never come ends after this many frames with a collection out, counted
    // over the clock's life: a bound on frames, not on the wall clock, so a slow machine only
    // takes longer.
    static constexpr int MaxSendingFrames = 500000;

    explicit GameClock(double sendingFrame = 0.0) noexcept : _sendingFrame(sendingFrame) {}

    // The next frame's length for a game time frame of `frame` seconds; Sending() tells whether a
    // collection of sender (none: nothing is sent) was out for it.
    double NextFrame(const Quarrowe::Common::Backend::CommandsSender* sender, double frame = 1.0) {
        _sending = sender != nullptr && sender->IsSending();
        _stalled = _sending ? _stalled + 1 : 0;
        if (_sending) ++_sendingFrames;
        if (!_sending) return frame;
        return _stalled > StalledFrames ? std::max(_sendingFrame, 0.01) : _sendingFrame;
    }
    bool Sending() const noexcept { return _sending; }
    bool Exhausted() const noexcept { return _sendingFrames > MaxSendingFrames; }

private:
    double _sendingFrame;
    int _stalled = 0;
    int _sendingFrames = 0;
    bool _sending = false;
};

} // namespace BackendTests
