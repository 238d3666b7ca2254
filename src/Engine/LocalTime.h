#pragma once
// The device's local wall time as the frame sees it.
#include "System/DateTime.h"

namespace Engine {

// The device's local wall time (System::DateTime::Now) as first read in this frame: one reading
// shared by every caller in the frame, since the local-time conversion is not free. Before the
// first frame the first reading holds until a frame starts. Main thread.
System::DateTime FrameLocalNow();

} // namespace Engine
