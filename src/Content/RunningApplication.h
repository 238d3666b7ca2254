#pragma once
// The application of the boot scene's host, for the console and the tests that drive the booted
// client frame by frame.

namespace Quarrowe {
class CorvaleApplication;
}

namespace Content {

// Null before the host has its application. The host found is kept until it is destroyed, so a
// caller asking every frame or every few seconds does not walk every scene object each time.
// Main thread only.
Quarrowe::CorvaleApplication* RunningApplication();

} // namespace Content
