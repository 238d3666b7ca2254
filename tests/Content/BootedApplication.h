#pragma once
// The application of the boot scene's host, for tests that drive the booted client frame by frame.
#include "Content/RunningApplication.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"

namespace Content::Testing {

// Null before the host has its application; the host is kept until it is destroyed.
inline Quarrowe::CorvaleApplication* BootedApplication() { return Content::RunningApplication(); }

} // namespace Content::Testing
