#pragma once
// Puts "Game:Heartbeat" into the collections so that the backend hears from an idle client: one
// when it is made, then whenever the interval (60 s, or a shorter positive span the callback
// gives) has passed on the frame clock at an update. Main thread only.
#include <functional>
#include <memory>

#include "Quarrowe.Common.Backend/Commands/CommandsSender.h"
#include "System/TimeSpan.h"

namespace Quarrowe::Common::Backend {

class HeartbeatSender {
public:
    using AutoSendTimeCallback = std::function<System::TimeSpan()>;

    static constexpr const char* HeartbeatCommandName = "Game:Heartbeat";
    static constexpr double MaxAutoSendSeconds = 60.0;
    static System::TimeSpan MaxAutoSendTime() { return System::TimeSpan::FromSeconds(MaxAutoSendSeconds); }

    explicit HeartbeatSender(std::shared_ptr<CommandsSender> commandsSender);

    // deltaTime is not used.
    void Update(float deltaTime);
    // Null restores the default interval.
    void SetAutoSendCallback(AutoSendTimeCallback autoSendTimeCallback);
    void SendHeartbeat();
    // The interval in force: 60 s, or the callback's shorter positive span.
    System::TimeSpan AutoSendInterval() const;

private:
    std::shared_ptr<CommandsSender> _commandsSender;
    float _lastHeartbeatTime = 0.0f;
    AutoSendTimeCallback _autoSendTimeCallback;
};

} // namespace Quarrowe::Common::Backend
