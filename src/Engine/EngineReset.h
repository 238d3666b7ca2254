#pragma once
// Returning the engine to a fresh state: at the executable's shutdown and between tests.
#include <functional>
#include <string>

namespace Engine {

// Frees every object (prototypes too) without running hooks, empties the scene table (back to
// one loaded "Untitled" scene and the kept-across-loads scene), pending destroys, Time and the
// main-thread queue, destroys the running frame driver's runtime and makes a new one (every
// module of Runtime.h starts empty: templates, resources, scenes registered, pending loads and
// requests, routines, tweens, ...), then calls every registered reset hook in registration order,
// then forgets the preference store (what one test stored is not seen by the next), and last
// returns the default logger to its defaults (Logger::ResetForTests: every type logged, its
// console sink kept). Instance ids keep increasing: they are never reused. Refused
// (InvalidOperationException) inside a frame.
void ResetForTests();

// The shutdown of the executable: destroys every scene object now, scene by scene in load order,
// then the kept-across-loads scene, each root with its hooks (OnDisable, OnDestroy) as a normal
// destroy would; then prototypes; then does what ResetForTests does, except that the logger keeps
// its settings and the preference store is left alone.
void ResetEngine();

// The reset of state kept outside the runtime (screen, clipboard, platform stand-ins, ...), kept
// for the life of the process; registering the same key again replaces it.
void RegisterResetHook(const std::string& key, std::function<void()> hook);

} // namespace Engine
