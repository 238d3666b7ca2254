#pragma once
// Work that belongs to the main-thread phase it is made in: a task continuation (Task.cpp), or
// the completion of an engine operation whose work is already done when it is asked for; and a
// task continuation that belongs to the worker it is made on.
//
// Made on the main thread while MainThread::RunPending runs its posts, the work runs in that same
// call, after the work already queued there: a chain of awaits whose steps all finish on the main
// thread within one frame finishes in that frame, instead of one frame per step. Anywhere else it
// is queued as MainThread::Post queues work. Work posted on purpose with MainThread::Post (a "wait
// a frame") still waits for the next call. Never runs the work inline.
#include <functional>

namespace System::detail {

void PostSamePhase(std::function<void()> work);

// The same for a continuation going back to the worker pool: made on a worker, it runs on that
// worker as soon as the work item it was made in returns, before the worker takes anything else
// from the pool's queue (no other thread is woken for it); made anywhere else it is posted to the
// pool. A chain of awaits finishing on the workers thus runs on, on one of them.
void PostOnThisWorker(std::function<void()> work);

} // namespace System::detail
