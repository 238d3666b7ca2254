#pragma once
// The head of the session's response chain: a failed answer becomes one of a few popups chosen by
// its error code, a successful one goes to the successor, and an exception while the successor
// handles it becomes a client-error popup. Every server-error and info popup offers the restart
// of the application.
//
// The handler may outlive its session: the backend client keeps it until the last answer it waits
// for is in, and a restart destroys the application meanwhile. An answer or exception handed in
// once the session's token is gone is dropped with a debug line; nothing of the application is
// touched.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Quarrowe.Common.Backend/ResponseDataHandler.h"
#include "System/DateTime.h"

namespace Quarrowe {
class CorvaleApplication;
} // namespace Quarrowe
namespace Quarrowe::Common::Localization {
class ILocalization;
}

namespace CV2Application {

// The backend's context of error 13.
struct AccountDeletionErrorContext {
    System::DateTime DeletionTime;
};
QUARROWE_BACKEND_JSON_DECLARE(AccountDeletionErrorContext);

class ErrorResponseDataHandler : public Quarrowe::Common::Backend::ResponseDataHandler {
public:
    // `session` lives as long as the session that owns the application (true while it runs).
    ErrorResponseDataHandler(Quarrowe::CorvaleApplication& commonApplication, std::weak_ptr<bool> session);
    ~ErrorResponseDataHandler() override;

    void HandleResponseData(const Quarrowe::Common::Backend::ResponseData& responseData) override;

    // The client-error popup; `responseData` may be null. A failure to show the popup (or to
    // translate its texts) reaches the caller.
    void ProcessException(const std::exception& ex, const Quarrowe::Common::Backend::ResponseData* responseData);

    // The first 8 characters of the id (the whole id when shorter); empty for none.
    static std::string GetShortRequestId(const std::optional<std::string>& requestId);

private:
    // False once the session has ended: `_commonApplication` may then be gone.
    bool SessionAlive() const;
    void ProcessError(const Quarrowe::Common::Backend::ResponseData& responseData);
    void ShowInfo(std::string_view locaKey);
    void ShowInfo(std::string_view titleLocaKey, std::string_view messageLocaKey);
    // Through the presentation context's localization once it is ready; before that through a
    // stand-by file-based localization made on first need (never the active one). Without any
    // language data, the key followed by its arguments, so that an error code still shows.
    std::string Translate(std::string_view key, const std::vector<std::string>& args = {}) const;
    const Quarrowe::Common::Localization::ILocalization* StandByLocalization() const;
    std::function<void()> RestartAction() const;

    Quarrowe::CorvaleApplication& _commonApplication;
    std::weak_ptr<bool> _session;
    mutable std::unique_ptr<Quarrowe::Common::Localization::ILocalization> _standByLocalization;
    mutable bool _standByTried = false;
};

} // namespace CV2Application
