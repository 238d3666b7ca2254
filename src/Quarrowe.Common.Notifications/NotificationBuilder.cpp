/*
 * Gathers the parts of one notification through setters that return the builder itself, so calls
 * can be chained, and copies them into the platform's Android form on request. Building leaves the
 * builder unchanged, so it can be built again.
 */
#include "Quarrowe.Common.Notifications/NotificationBuilder.h"

namespace Quarrowe::Common::Notifications {

// The delay counts from construction, not from scheduling: a builder made at 12:00 with ten
// minutes and scheduled at 12:05 still holds 12:10.
NotificationBuilder::NotificationBuilder(std::string title, std::string body, System::TimeSpan fireAfter)
    : _title(std::move(title)), _body(std::move(body)), _fireAt(System::DateTime::Now() + fireAfter) {}

NotificationBuilder::NotificationBuilder(std::string title, std::string body, System::DateTime fireAt)
    : _title(std::move(title)), _body(std::move(body)), _fireAt(fireAt) {}

NotificationBuilder& NotificationBuilder::WithId(int id) {
    _id = id;
    return *this;
}
NotificationBuilder& NotificationBuilder::WithChannelId(std::string channelId) {
    _channelId = std::move(channelId);
    return *this;
}
NotificationBuilder& NotificationBuilder::WithSubtitle(std::string subtitle) {
    _subtitle = std::move(subtitle);
    return *this;
}
NotificationBuilder& NotificationBuilder::WithCustomData(std::string data) {
    _data = std::move(data);
    return *this;
}
NotificationBuilder& NotificationBuilder::WithSmallIcon(std::string icon) {
    _smallIcon = std::move(icon);
    return *this;
}
NotificationBuilder& NotificationBuilder::WithLargeIcon(std::string icon) {
    _largeIcon = std::move(icon);
    return *this;
}

// The id and channel are not part of the result; NotificationCenter::ScheduleNotification reads
// them from the builder and passes them to the service beside it. Optional parts that were not set
// are handed on as absent.
Platform::AndroidNotification NotificationBuilder::BuildAndroid() const {
    Platform::AndroidNotification notification;
    notification.Title = _title;
    notification.Text = _body;
    notification.FireTime = _fireAt;
    notification.SmallIcon = _smallIcon;
    notification.LargeIcon = _largeIcon;
    notification.IntentData = _data;
    notification.ShouldAutoCancel = true;
    notification.ShowInForeground = false;
    return notification;
}

} // namespace Quarrowe::Common::Notifications
