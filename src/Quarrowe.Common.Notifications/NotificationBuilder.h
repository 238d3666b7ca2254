#pragma once
// One local notification to schedule: title, body and fire time on the device's clock, and the
// optional id, channel, subtitle, custom data and icons.
#include <optional>
#include <string>

#include "Platform/LocalNotifications.h"
#include "System/DateTime.h"
#include "System/TimeSpan.h"

namespace Quarrowe::Common::Notifications {

class NotificationBuilder {
public:
    // Fires at device now + fireAfter.
    NotificationBuilder(std::string title, std::string body, System::TimeSpan fireAfter);
    NotificationBuilder(std::string title, std::string body, System::DateTime fireAt);

    // -1: the platform chooses the id.
    int Id() const noexcept { return _id; }
    // Absent: the centre's default channel.
    const std::optional<std::string>& ChannelId() const noexcept { return _channelId; }
    const std::string& Title() const noexcept { return _title; }
    const std::string& Body() const noexcept { return _body; }
    System::DateTime FireAt() const noexcept { return _fireAt; }
    const std::optional<std::string>& Subtitle() const noexcept { return _subtitle; }
    const std::optional<std::string>& Data() const noexcept { return _data; }
    const std::optional<std::string>& SmallIcon() const noexcept { return _smallIcon; }
    const std::optional<std::string>& LargeIcon() const noexcept { return _largeIcon; }

    NotificationBuilder& WithId(int id);
    NotificationBuilder& WithChannelId(std::string channelId);
    NotificationBuilder& WithSubtitle(std::string subtitle);
    NotificationBuilder& WithCustomData(std::string data);
    NotificationBuilder& WithSmallIcon(std::string icon);
    NotificationBuilder& WithLargeIcon(std::string icon);

    // Auto-cancelled, not shown while the application is in the foreground; no subtitle.
    Platform::AndroidNotification BuildAndroid() const;

private:
    int _id = -1;
    std::optional<std::string> _channelId;
    std::string _title;
    std::string _body;
    System::DateTime _fireAt;
    std::optional<std::string> _subtitle;
    std::optional<std::string> _data;
    std::optional<std::string> _smallIcon;
    std::optional<std::string> _largeIcon;
};

} // namespace Quarrowe::Common::Notifications
