#pragma once
// The account hub's notifications ("notifications" endpoint, 3 retries): which notifications the
// account screens show and when. Refreshed at most once per 60 s of server time unless forced;
// a failed request still counts as the last update.
#include <optional>
#include <string>
#include <vector>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Quarrowe.Common.Backend/Responses/ResponseData.h"
#include "Scripts/Game/Services/ServiceBaseOf.h"
#include "System/DateTime.h"
#include "System/TimeSpan.h"

namespace Game::Services {

struct NuvoIdNotificationKey {
    static constexpr const char* DailyGift = "daily_gift";
    static constexpr const char* WheelOfFortune = "wheel_of_fortune";
};

struct NuvoIdNotificationsSessionData {
    std::optional<std::string> Id;
    std::optional<std::string> Name;
    System::DateTime NotifyFrom;
    System::DateTime NotifyTo;
};
QUARROWE_BACKEND_JSON_DECLARE(NuvoIdNotificationsSessionData);

struct NuvoIdNotificationsData {
    std::optional<std::vector<NuvoIdNotificationsSessionData>> Notifications;

    // Some notification with NotifyFrom <= now <= NotifyTo.
    bool IsAnyNotificationShown(const System::DateTime& now) const;
    bool IsAnyNotificationShownOfType(const System::DateTime& now, const std::string& type) const;
    // The first in list order with now <= NotifyFrom and that Name.
    std::optional<NuvoIdNotificationsSessionData> FindFutureNotificationOfType(const System::DateTime& now,
                                                                               const std::string& type) const;
};
QUARROWE_BACKEND_JSON_DECLARE(NuvoIdNotificationsData);

class NuvoIdNotificationsResponseData : public Quarrowe::Common::Backend::ResponseDataOf<NuvoIdNotificationsData> {};

// A list of ids as the backend sends one.
struct IdListWrapper {
    std::optional<std::vector<std::string>> Ids;
};
QUARROWE_BACKEND_JSON_DECLARE(IdListWrapper);

struct NuvoIdNotificationsRequestData {
    std::string ToString() const { return {}; }
};

struct GameNotificationEvents {
    GameNotificationEvents() = delete;
    struct OnGameNotificationsUpdated {
        QUARROWE_VALUE_EVENT(OnGameNotificationsUpdated,
                             "Game.Services.NuvoIdNotifications.GameNotificationEvents+OnGameNotificationsUpdated");
        NuvoIdNotificationsData Data;
    };
};

class NuvoIdNotificationsService final
    : public ServiceBaseOf<NuvoIdNotificationsRequestData, NuvoIdNotificationsResponseData> {
public:
    QUARROWE_TYPE_NAME(NuvoIdNotificationsService, "Game.Services.NuvoIdNotificationsService");
    static constexpr const char* EndpointKey = "notifications";
    static constexpr std::int32_t Retries = 3;
    static System::TimeSpan DefaultRefreshInterval() { return System::TimeSpan::FromSeconds(60); }

    NuvoIdNotificationsService() : ServiceBaseOf(EndpointKey, Retries) {}

    const std::optional<NuvoIdNotificationsData>& LastData() const noexcept { return _lastData; }

    // The answer reaches onCompleted whether or not it succeeded; LastData changes only on success.
    void Request(const System::DateTime& currentServerTime, Callback onCompleted);
    bool IsUpToDate(const System::DateTime& time) const;
    System::TimeSpan GetRemainingTimeToUpdate(const System::DateTime& time) const;
    System::DateTime NextUpdateDateTime() const;

protected:
    std::shared_ptr<Quarrowe::Common::Backend::RequestData> CreateRequestData(
        const NuvoIdNotificationsRequestData& item, const std::string& baseUrl) override;
    std::string Tag() const override { return "NuvoIdNotificationsService"; }

private:
    System::DateTime _lastUpdate;
    std::optional<NuvoIdNotificationsData> _lastData;
    // Cleared when the service goes, so an answer after that writes nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

public:
    ~NuvoIdNotificationsService() override { *_alive = false; }
};

} // namespace Game::Services
