/*
 * Keeps heartbeats flowing by comparing the game clock with the last heartbeat at each Update;
 * SendHeartbeat only adds the command to the shared CommandsSender, which decides when it is
 * posted.
 */
#include "Quarrowe.Common.Backend/Commands/HeartbeatSender.h"

#include "Engine/Time.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Backend {

HeartbeatSender::HeartbeatSender(std::shared_ptr<CommandsSender> commandsSender)
    : _commandsSender(std::move(commandsSender)) {
    // Must come before SendHeartbeat, which dereferences the sender.
    if (!_commandsSender) throw System::ArgumentNullException::ForParameter("commandsSender");
    SendHeartbeat();
}

System::TimeSpan HeartbeatSender::AutoSendInterval() const {
    System::TimeSpan interval = MaxAutoSendTime();
    if (_autoSendTimeCallback) {
        const System::TimeSpan requested = _autoSendTimeCallback();
        // A requested 20 s is used as it is, while 90 s, zero or a negative span leaves 60 s.
        if (requested > System::TimeSpan::Zero && requested < interval) interval = requested;
    }
    return interval;
}

void HeartbeatSender::Update(float) {
    const System::TimeSpan interval = AutoSendInterval();
    if (Engine::Time::GameTime() >= _lastHeartbeatTime + static_cast<float>(interval.TotalSeconds())) SendHeartbeat();
}

void HeartbeatSender::SetAutoSendCallback(AutoSendTimeCallback autoSendTimeCallback) {
    _autoSendTimeCallback = std::move(autoSendTimeCallback);
}

void HeartbeatSender::SendHeartbeat() {
    if (_commandsSender->IsStopped()) return;
    // A direct call restarts the interval too.
    _lastHeartbeatTime = Engine::Time::GameTime();
    CommandData heartbeat;
    heartbeat.Command = HeartbeatCommandName;
    heartbeat.Parameters = Common::CommandInput::Box(HeartbeatParameters{});
    // Not send-immediately, so the heartbeat alone does not hurry its collection.
    _commandsSender->AddCommand(std::move(heartbeat), false);
}

} // namespace Quarrowe::Common::Backend
