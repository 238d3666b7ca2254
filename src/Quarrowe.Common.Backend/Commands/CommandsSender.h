#pragma once
// The collection sender: gathers client commands into numbered collections and posts them to
// "command_processing_collection" strictly one at a time, each only after the one before was
// answered successfully. A collection closes on the automatic-send timer, when it holds more than
// CommandsCollectionSize commands, or at once for a send-immediately command while nothing is
// queued. The first failed answer stops the sender for good: the failed collection stays at the
// head of the queue and nothing is posted again (commands still added are kept, never sent).
//
// Main thread only. Make it through std::make_shared: a send in flight keeps it alive; an answer
// that comes after Stop is dropped unseen.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "Quarrowe.Common.Backend/BackendTime.h"
#include "Quarrowe.Common.Backend/Commands/CommandCollection.h"
#include "Quarrowe.Common.Backend/Commands/CommandResponseData.h"
#include "Quarrowe.Common.Backend/Http/BackendConfiguration.h"
#include "Quarrowe.Common.Backend/Http/NuvoRequestSender.h"
#include "Quarrowe.Common.Backend/ResponseDataHandler.h"
#include "System/Task.h"
#include "System/TimeSpan.h"

namespace Quarrowe::Common::Backend {

class CommandsSender : public std::enable_shared_from_this<CommandsSender> {
public:
    using LostConnectionWarningCallback = std::function<void(System::DateTime)>;

    static constexpr double LostConnectionWarningSeconds = 15.0;
    static constexpr float MaxCorrectionDelta = 5.0f;
    static System::TimeSpan LostConnectionWarningTime() {
        return System::TimeSpan::FromSeconds(LostConnectionWarningSeconds);
    }

    CommandsSender(std::shared_ptr<const BackendConfiguration> configuration, std::string endpointUrl,
                   std::shared_ptr<BackendTime> backendTime, std::shared_ptr<ResponseDataHandler> responseDataHandler,
                   std::shared_ptr<NuvoRequestSender> requestSender,
                   LostConnectionWarningCallback lostConnectionWarningCallback);
    CommandsSender(const CommandsSender&) = delete;
    CommandsSender& operator=(const CommandsSender&) = delete;

    void AddCommand(CommandData command, bool sendAsap);
    // InvalidOperationException "Already in transaction!" inside one.
    void BeginTransaction();
    // InvalidOperationException "Trying to end empty transaction!" for an empty one.
    void EndTransaction();

    void Update();
    void TryAutoSend();
    void CheckConnection();

    bool IsStopped() const noexcept { return _stopped; }
    bool IsSending() const noexcept { return _sending; }
    bool IsLostConnectionWarningSet() const noexcept {
        return _lostConnectionWarningTime != System::DateTime::MinValue;
    }
    void Stop() noexcept { _stopped = true; }
    void Dispose() noexcept { _stopped = true; }

    // Closed collections not yet answered successfully, the one being sent first.
    const std::deque<CommandCollection>& Queue() const noexcept { return _queue; }
    const CommandCollection& OpenCollection() const noexcept { return _currentCollection; }
    // What the backend has confirmed so far: collections, the commands in them, and of those the
    // heartbeats.
    std::int64_t ConfirmedCollections() const noexcept { return _confirmedCollections; }
    std::int64_t ConfirmedCommands() const noexcept { return _confirmedCommands; }
    std::int64_t ConfirmedHeartbeats() const noexcept { return _confirmedHeartbeats; }

private:
    // The heartbeat's wire name, counted apart in the confirmed commands.
    static constexpr const char* HeartbeatCommandName = "Game:Heartbeat";

    void TryFinishCollection(bool fromAutoSend);
    void CreateNewCollection();
    System::Task<> SendCollection();
    void UpdateTime(System::DateTime time);
    System::DateTime Now();

    std::shared_ptr<const BackendConfiguration> _configuration;
    std::string _endpointUrl;
    std::shared_ptr<BackendTime> _backendTime;
    std::shared_ptr<ResponseDataHandler> _responseDataHandler;
    std::shared_ptr<NuvoRequestSender> _requestSender;
    LostConnectionWarningCallback _lostConnectionWarningCallback;
    bool _stopped = false;
    std::int64_t _confirmedCollections = 0;
    std::int64_t _confirmedCommands = 0;
    std::int64_t _confirmedHeartbeats = 0;
    bool _sending = false;
    std::int32_t _nextCollectionId = 1;
    float _lastAutoSendTime = 0.0f;
    std::deque<CommandCollection> _queue;
    CommandCollection _currentCollection{1, false};
    System::DateTime _lostConnectionWarningTime = System::DateTime::MinValue;
};

} // namespace Quarrowe::Common::Backend
