#pragma once
// One account notification: when the reward of Name can be claimed again.
#include <string>
#include <utility>

#include "System/DateTime.h"
#include "System/TimeSpan.h"

namespace Quarrowe::Common::NuvoId::Notifications {

class NuvoIdNotificationData {
public:
    NuvoIdNotificationData() = default;
    NuvoIdNotificationData(std::string id, std::string name, System::DateTime notifyFrom, System::DateTime notifyTo)
        : Id(std::move(id)), Name(std::move(name)), NotifyFrom(notifyFrom), NotifyTo(notifyTo) {}

    std::string Id;
    std::string Name;
    System::DateTime NotifyFrom;
    System::DateTime NotifyTo;

    bool IsForName(const std::string& name) const { return Name == name; }
    // Both ends included.
    bool IsShown(const System::DateTime& now) const { return NotifyFrom <= now && now <= NotifyTo; }
    System::TimeSpan GetTimeToShow(const System::DateTime& now) const { return NotifyFrom - now; }
    System::TimeSpan GetTimeToHide(const System::DateTime& now) const { return NotifyTo - now; }
    // Claimable again from a day after now (device local time).
    void SetClaimed();
    std::string ToString() const;
};

} // namespace Quarrowe::Common::NuvoId::Notifications
