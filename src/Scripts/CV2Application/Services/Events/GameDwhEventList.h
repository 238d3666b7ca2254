#pragma once
// The game's telemetry record classes, registered with a tracker in one declared order.
#include "Quarrowe.Common.EventTracking/DwhEventTracking.h"

namespace CV2Application::Services::Events {

void RegisterGameDwhEvents(Quarrowe::Common::EventTracking::DwhEventTracking& tracking);

} // namespace CV2Application::Services::Events
