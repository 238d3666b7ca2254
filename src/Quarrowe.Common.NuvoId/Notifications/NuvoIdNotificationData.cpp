/*
 * Sets a notification's display window from the device clock and formats the notification as text.
 */
#include "Quarrowe.Common.NuvoId/Notifications/NuvoIdNotificationData.h"

#include "System/String.h"

namespace Quarrowe::Common::NuvoId::Notifications {

void NuvoIdNotificationData::SetClaimed() {
    // Read once, so both ends share one base and the window lasts exactly 99 days.
    const System::DateTime now = System::DateTime::Now();
    NotifyFrom = now + System::TimeSpan::FromDays(1);
    NotifyTo = now + System::TimeSpan::FromDays(100);
}

std::string NuvoIdNotificationData::ToString() const {
    return System::String::Format("{0}:{1}:{2}:{3}", Id, Name, NotifyFrom, NotifyTo);
}

} // namespace Quarrowe::Common::NuvoId::Notifications
