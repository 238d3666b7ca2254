/*
 * Text forms of the notification records: each ToString puts the fields on show into one string
 * and leaves the record unchanged.
 */
#include "Quarrowe.Common.Notifications/NotificationTypes.h"

#include "System/String.h"

namespace Quarrowe::Common::Notifications {

std::string NotificationInfo::ToString() const {
    // An absent Id prints as nothing, "Id=, Title=...", which keeps it apart from an Id of 0.
    return System::String::Format("NotificationInfo{{Id={0}, Title={1}, CustomData={2}}}",
                                  Id ? std::to_string(*Id) : std::string(), Title, CustomData);
}

std::string DeviceTokenResult::ToString() const {
    return System::String::Format("DeviceToken{{TokenType={0}, Token={1}, ErrorMessage={2}}}",
                                  System::ToString(TokenType), Token, ErrorMessage);
}

std::string FirebaseNotificationInfo::ToString() const {
    std::string text = "FirebaseNotificationInfo{MessageId=" + MessageId + ", Data=";
    if (!Data) {
        text += "null";
    } else {
        bool first = true;
        // The map yields its keys in sorted order, so {b:2, a:1} prints "a: 1", a line break, then
        // "b: 2".
        for (const auto& [key, value] : *Data) {
            if (!first) text += "\n";
            first = false;
            text += key + ": " + value;
        }
    }
    return text + "}";
}

} // namespace Quarrowe::Common::Notifications
