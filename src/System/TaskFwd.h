#pragma once
// The task type by name, for headers that only declare functions taking or returning tasks. Code
// that makes, awaits or keeps a task includes System/Task.h.
namespace System {

template <class T = void>
class Task;

} // namespace System
