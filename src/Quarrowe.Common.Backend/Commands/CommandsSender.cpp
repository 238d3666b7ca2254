/*
 * Moves commands from an open collection to a queue and from there to the backend. AddCommand
 * stamps and appends to _currentCollection, TryFinishCollection decides whether it may close, and
 * CreateNewCollection moves it to the back of _queue. Update drives the sending: TryAutoSend
 * starts SendCollection, a coroutine that posts from the front of the queue until it is empty.
 * _sending keeps a second loop from starting while one awaits an answer, and _stopped bars further
 * sends.
 */
#include "Quarrowe.Common.Backend/Commands/CommandsSender.h"

#include "Engine/Time.h"
#include "Quarrowe.Common.Backend/BackendLog.h"
#include "Quarrowe.Common.Utils/DateTimeExtensions.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Quarrowe::Common::Backend {

namespace {
constexpr const char* LogTag = "Backend";
} // namespace

CommandsSender::CommandsSender(std::shared_ptr<const BackendConfiguration> configuration, std::string endpointUrl,
                               std::shared_ptr<BackendTime> backendTime,
                               std::shared_ptr<ResponseDataHandler> responseDataHandler,
                               std::shared_ptr<NuvoRequestSender> requestSender,
                               LostConnectionWarningCallback lostConnectionWarningCallback)
    : _configuration(std::move(configuration)), _endpointUrl(std::move(endpointUrl)),
      _backendTime(std::move(backendTime)), _responseDataHandler(std::move(responseDataHandler)),
      _requestSender(std::move(requestSender)),
      _lostConnectionWarningCallback(std::move(lostConnectionWarningCallback)) {
    if (!_configuration) throw System::ArgumentNullException::ForParameter("configuration");
    if (!_backendTime || !_requestSender)
        throw System::ArgumentNullException::ForParameter(!_backendTime ? "backendTime" : "requestSender");
}

System::DateTime CommandsSender::Now() { return Utils::DateTimeExtensions::TruncateToSeconds(_backendTime->GetTime()); }

void CommandsSender::AddCommand(CommandData command, bool sendAsap) {
    command.Time = Now();
    if (sendAsap) {
        // A snapshot of the closed collections waiting before this command joins, as id-count
        // pairs: collection 4 with 3 commands and collection 5 with 1 give "4-3,5-1". The open
        // collection is not counted.
        CommandDebugData debug;
        debug.CollectionsInQueue = static_cast<std::int32_t>(_queue.size());
        for (const CommandCollection& queued : _queue) {
            if (!debug.CollectionsInQueueIds.empty()) debug.CollectionsInQueueIds += ',';
            debug.CollectionsInQueueIds += std::to_string(queued.Id) + "-" + std::to_string(queued.Commands.size());
        }
        command.Debug = std::move(debug);
        _currentCollection.SetAsapFlag(true);
    }
    if (command.IncludeDebugData) _currentCollection.SetIncludeDebugData(true);
    _currentCollection.Commands.push_back(std::move(command));
    TryFinishCollection(false);
}

void CommandsSender::TryFinishCollection(bool fromAutoSend) {
    // A transaction stays open whatever its size, the timer or a send-immediately command say;
    // EndTransaction closes it.
    if (_currentCollection.Transactional()) return;
    // The limit itself still fits: with a size of 20 the 21st command closes the collection. A
    // negative setting counts as 0, so a single command is already too many.
    const bool tooLarge = _currentCollection.Commands.size() >
                          static_cast<std::size_t>(std::max(0, _configuration->CommandsCollectionSize));
    if ((_queue.empty() && (_currentCollection.AsapFlag || fromAutoSend)) || tooLarge) CreateNewCollection();
}

void CommandsSender::CreateNewCollection() {
    // An empty collection stays open and uses up no id.
    if (!_currentCollection.IsNotEmpty()) return;
    _currentCollection.Time = Now();
    // Read before the move below empties the collection. Zeroing the time lets the next
    // TryAutoSend through early: with a 5 s interval, a last send at 40 and a clock at 42, it
    // would wait until 45, but 42 >= 0 + 5 passes at once.
    if (_currentCollection.AsapFlag) _lastAutoSendTime = 0.0f;
    _queue.push_back(std::move(_currentCollection));
    ++_nextCollectionId;
    _currentCollection = CommandCollection(_nextCollectionId, false);
}

void CommandsSender::Update() {
    TryAutoSend();
    CheckConnection();
}

void CommandsSender::TryAutoSend() {
    if (_endpointUrl.empty() || _stopped || _sending) return;
    const float frameTime = Engine::Time::GameTime();
    const float autoSendTime = static_cast<float>(_configuration->CommandsAutoSendTime.TotalSeconds());
    if (frameTime < _lastAutoSendTime + autoSendTime) return;
    _lastAutoSendTime = frameTime;
    TryFinishCollection(true);
    // Nothing to send: no task made (a quiet frame allocates nothing).
    if (_queue.empty()) return;
    System::Forget(SendCollection());
}

System::Task<> CommandsSender::SendCollection() {
    if (_sending || _stopped || _queue.empty()) co_return;
    // The answers come back on later frames: whoever dropped the sender meanwhile, it lives on
    // until this loop ends.
    const std::shared_ptr<CommandsSender> self = shared_from_this();
    _sending = true;
    while (!_queue.empty()) {
        // The reference survives the await although AddCommand may queue more collections
        // meanwhile: push_back on a deque keeps references to its elements valid, and only this
        // loop removes the front.
        CommandCollection& head = _queue.front();
        head.SendTime = _backendTime->GetTime();
        CommandResponseData answer = co_await _requestSender->SendDataAsync<CommandResponseData>(
            _endpointUrl, head, _configuration->CommandsCollectionRetryCount, head.IncludeDebugData);
        if (_stopped) break;
        _lostConnectionWarningTime = System::DateTime::MinValue;
        UpdateTime(answer.Time);
        // Runs before Success is checked, so a failed answer reaches the handler too. The head is
        // still queued, so a send-immediately command added from the handler does not close the
        // open collection by its flag alone.
        if (_responseDataHandler) _responseDataHandler->HandleResponseData(answer);
        if (!answer.Success) {
            std::string message = "Command collection failed! Commands:";
            for (const CommandData& command : _queue.front().Commands) message += command.Command + ",";
            BackendLog::Error(message, LogTag);
            _stopped = true;
            _sending = false;
            co_return;
        }
        ++_confirmedCollections;
        for (const CommandData& command : _queue.front().Commands) {
            ++_confirmedCommands;
            if (command.Command == HeartbeatCommandName) ++_confirmedHeartbeats;
        }
        _queue.pop_front();
    }
    // A send-immediately command that arrived while the queue was busy may still sit in the open
    // collection; the reset spares it a fresh wait for the interval.
    if (_currentCollection.AsapFlag) _lastAutoSendTime = 0.0f;
    _sending = false;
}

void CommandsSender::UpdateTime(System::DateTime time) {
    // Keeps the clock from being synced to before the newest closed collection: with that stamped
    // 12:00:10, an answer of 12:00:08 syncs to 12:00:10.
    if (!_queue.empty() && _queue.back().Time > time) time = _queue.back().Time;
    _backendTime->SyncTime(time);
    const float correctionDelta = _backendTime->CorrectionDelta();
    if (correctionDelta > MaxCorrectionDelta) {
        BackendLog::Warning(System::String::Format("MaxCorrectionDelta exceeded! correctionDelta={0}", correctionDelta),
                            LogTag);
    }
}

void CommandsSender::CheckConnection() {
    // One warning per wait: the time set below blocks repeats until an answer clears it in
    // SendCollection.
    if (!_sending || _queue.empty() || IsLostConnectionWarningSet()) return;
    const System::DateTime now = _backendTime->GetTime();
    if (now - _queue.front().SendTime <= LostConnectionWarningTime()) return;
    _lostConnectionWarningTime = now;
    if (_lostConnectionWarningCallback) _lostConnectionWarningCallback(now);
}

void CommandsSender::BeginTransaction() {
    if (_currentCollection.Transactional()) throw System::InvalidOperationException("Already in transaction!");
    // Commands gathered earlier go into their own collection, so the flag below marks one that
    // holds none of them.
    CreateNewCollection();
    _currentCollection.SetTransactionalFlag(true);
}

void CommandsSender::EndTransaction() {
    // Outside a transaction this check passes, and the call merely closes the open collection if
    // it holds anything.
    if (_currentCollection.Transactional() && !_currentCollection.IsNotEmpty()) {
        throw System::InvalidOperationException("Trying to end empty transaction!");
    }
    CreateNewCollection();
}

} // namespace Quarrowe::Common::Backend
