/*
 * Fetches the account notifications and answers, for a given time, which are showing or still to
 * come. Request stores the time and, on success, the data; the refresh queries work from that time
 * alone. Request does not check the interval itself, so callers ask IsUpToDate first unless they
 * want to force a refresh.
 */
#include "Scripts/Game/Services/NuvoIdNotificationsService.h"

#include "Quarrowe.Common.Backend/Http/RequestData.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Services {

QUARROWE_BACKEND_JSON_DEFINE(NuvoIdNotificationsSessionData, Id, Name, NotifyFrom, NotifyTo)
QUARROWE_BACKEND_JSON_DEFINE(NuvoIdNotificationsData, Notifications)
QUARROWE_BACKEND_JSON_DEFINE(IdListWrapper, Ids)

namespace {
// Both ends count: a window from 10:00 to 11:00 shows at exactly 10:00 and at exactly 11:00.
bool Shows(const NuvoIdNotificationsSessionData& n, const System::DateTime& now) {
    return n.NotifyFrom <= now && now <= n.NotifyTo;
}
} // namespace

bool NuvoIdNotificationsData::IsAnyNotificationShown(const System::DateTime& now) const {
    if (!Notifications) return false;
    for (const auto& n : *Notifications) {
        if (Shows(n, now)) return true;
    }
    return false;
}

bool NuvoIdNotificationsData::IsAnyNotificationShownOfType(const System::DateTime& now, const std::string& type) const {
    if (!Notifications) return false;
    for (const auto& n : *Notifications) {
        if (n.Name == type && Shows(n, now)) return true;
    }
    return false;
}

std::optional<NuvoIdNotificationsSessionData> NuvoIdNotificationsData::FindFutureNotificationOfType(
    const System::DateTime& now, const std::string& type) const {
    if (!Notifications) return std::nullopt;
    for (const auto& n : *Notifications) {
        // A notification starting exactly now is found here and also counts as shown.
        if (n.Name == type && now <= n.NotifyFrom) return n;
    }
    return std::nullopt;
}

void NuvoIdNotificationsService::Request(const System::DateTime& currentServerTime, Callback onCompleted) {
    // Set when sending, so IsUpToDate already holds while the answer is pending.
    _lastUpdate = currentServerTime;
    std::weak_ptr<bool> alive = _alive;
    ServiceBaseOf::Request(
        {}, [this, alive, onCompleted = std::move(onCompleted)](const NuvoIdNotificationsResponseData& response) {
            const auto living = alive.lock();
            // The weak pointer is checked before any member is touched, as the answer may outlive
            // the service. Success without data stores an empty record, so LastData then has a
            // value.
            if (living && *living && response.Success) _lastData = response.Data.value_or(NuvoIdNotificationsData{});
            if (onCompleted) onCompleted(response);
        });
}

bool NuvoIdNotificationsService::IsUpToDate(const System::DateTime& time) const {
    return _lastUpdate + DefaultRefreshInterval() >= time;
}

// Turns negative once the refresh is overdue: 70 s after the last update it gives -10 s.
System::TimeSpan NuvoIdNotificationsService::GetRemainingTimeToUpdate(const System::DateTime& time) const {
    return (_lastUpdate + DefaultRefreshInterval()) - time;
}

System::DateTime NuvoIdNotificationsService::NextUpdateDateTime() const {
    return _lastUpdate + DefaultRefreshInterval();
}

std::shared_ptr<Quarrowe::Common::Backend::RequestData> NuvoIdNotificationsService::CreateRequestData(
    const NuvoIdNotificationsRequestData&, const std::string& baseUrl) {
    return Quarrowe::Common::Backend::RequestData::Get(baseUrl);
}

} // namespace Game::Services
