/*
 * Plain value types that carry notification data between their producer and the code that reads
 * it. They hold their strings by value, and an optional marks the fields whose absence differs
 * from an empty value. The behaviour here is limited to text output and the success test of a
 * token request.
 */
#pragma once
// The value records of the notifications library: a notification as the client hears of it, the
// result of a push-token request, a push message, and the push-campaign interaction records.
#include <map>
#include <optional>
#include <string>

#include "System/Enum.h"

namespace Quarrowe::Common::Notifications {

// The platform's channel importance values.
enum class ChannelImportance : int { None = 0, Low = 2, Default = 3, High = 4 };
SYSTEM_ENUM(ChannelImportance, None, Low, Default, High)

enum class DeviceTokenType : int { NotSupported = 0, Fcm = 1, Apn = 2 };
SYSTEM_ENUM(DeviceTokenType, NotSupported, Fcm, Apn)

struct NotificationInfo {
    // Absent means the notification has no number; 0 is a number like the others, so test
    // has_value() rather than the value.
    std::optional<int> Id;
    std::string Title;
    std::string CustomData;
    // "NotificationInfo{Id=..., Title=..., CustomData=...}"
    std::string ToString() const;
};

struct DeviceTokenResult {
    DeviceTokenType TokenType = DeviceTokenType::NotSupported;
    std::string Token;
    std::string ErrorMessage;
    // The token alone decides: a result with a token counts as success even when ErrorMessage is
    // filled, and an empty token is a failure whatever TokenType says.
    bool IsSuccess() const noexcept { return !Token.empty(); }
    std::string ToString() const;
};

struct FirebaseNotificationInfo {
    std::string MessageId;
    // Absent: no data dictionary.
    std::optional<std::map<std::string, std::string>> Data;
    std::string ToString() const;
};

struct PinpointInteractionAction {
    static constexpr const char* Opened = "_opened_notification";
    static constexpr const char* ReceivedForeground = "_received_foreground";
    static constexpr const char* ReceivedBackground = "_received_background";
};

struct PinpointInteractionType {
    static constexpr const char* Campaign = "campaign";
    static constexpr const char* Journey = "journey";
    static constexpr const char* Transactional = "transactional";
};

struct JourneyData {
    std::string journey_activity_id;
    std::string journey_run_id;
    std::string journey_id;
};

struct PinpointData {
    JourneyData journey;
};

struct PinpointInteractionEventData {
    // Five strings in a row: the compiler accepts them in a wrong order, so keep to action, type,
    // id, activity id, treatment id. With this constructor declared there is no default
    // construction.
    PinpointInteractionEventData(std::string action, std::string type, std::string id, std::string activityId,
                                 std::string treatmentId)
        : Action(std::move(action)), Type(std::move(type)), Id(std::move(id)), ActivityId(std::move(activityId)),
          TreatmentId(std::move(treatmentId)) {}
    std::string Action;
    std::string Type;
    std::string Id;
    std::string ActivityId;
    std::string TreatmentId;
};

} // namespace Quarrowe::Common::Notifications
