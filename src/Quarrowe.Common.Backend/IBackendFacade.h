#pragma once
// What the game's components hold of the backend facade.
#include <functional>
#include <memory>
#include <string>

#include "Quarrowe.Common.Backend/BackendTime.h"
#include "Quarrowe.Common.Backend/Commands/CommandData.h"
#include "Quarrowe.Common.Backend/Http/NuvoRequestSender.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Quarrowe.Common.Backend/Responses/ResponseData.h"
#include "System/DateTime.h"
#include "System/TaskFwd.h"
#include "System/TimeSpan.h"

namespace Quarrowe::Common::Backend {

class IDataParser;

class IBackendFacade {
public:
    using HeartbeatAutoSendTimeCallback = std::function<System::TimeSpan()>;

    virtual ~IBackendFacade() = default;
    virtual System::DateTime GetTime() = 0;
    virtual Backend::BackendTime& BackendTime() noexcept = 0;
    virtual NuvoRequestSender& RequestSender() noexcept = 0;
    virtual std::string GetUrl(const std::string& key) const = 0;
    // The command operations need the senders (InitSenders): before, NullReferenceException.
    virtual void BeginTransaction() = 0;
    virtual void EndTransaction() = 0;
    virtual void SendCommand(CommandData commandData, bool sendAsap = false) = 0;
    virtual void SendAsyncCommand(CommandData commandData) = 0;
    virtual void Update(float deltaTime) = 0;
    virtual System::Task<ResponseData> GetEndpointsAsync(std::string apiUrl) = 0;
    virtual System::Task<ResponseData> StartGameAsync() = 0;
    // The parser is kept alive by the download.
    virtual System::Task<bool> LoadInitialData(std::shared_ptr<IDataParser> parser) = 0;
    // Queues one log record for upload; callable from any thread. A null record is ignored.
    virtual void SendLogAsync(Json data) = 0;
    virtual void SetHeartbeatAutoSendTimeCallback(HeartbeatAutoSendTimeCallback callback) = 0;
    virtual System::Task<RequestResult> SendApiGetRequestAsync(const std::string& getId) = 0;
};

} // namespace Quarrowe::Common::Backend
