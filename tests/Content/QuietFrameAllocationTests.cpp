// The running client's quiet frame allocates nothing on the main thread: the booted game with its
// HUD up, nothing tapped and no command collection out. Counted through the sanitizer's allocation
// hooks (every malloc and operator new of the sanitized build), on the frame's own thread only:
// the loopback backend and the I/O workers allocate beside it.
#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "TestSupport/DevelopmentBuild.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own entry points (GCC ships no header for them).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocation)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));
extern "C" void __sanitizer_print_stack_trace();
#define CORVALE_ALLOCATION_HOOKS 1
#endif

namespace Content::Testing {
namespace {

#if defined(CORVALE_ALLOCATION_HOOKS)
thread_local bool t_counting = false;
thread_local bool t_printing = false;
thread_local std::size_t t_allocations = 0;
// The first few allocations counted print where they come from, to find a new one.
constexpr std::size_t PrintedStacks = 3;

void OnAllocation(const volatile void*, std::size_t) {
    if (!t_counting || t_printing) return;
    ++t_allocations;
    if (t_allocations > PrintedStacks) return;
    t_printing = true;
    __sanitizer_print_stack_trace();
    t_printing = false;
}
void OnFree(const volatile void*) {}

// The sanitizer keeps a few hooks for the process's life and has no way to remove one: installed once.
void InstallHooks() {
    static const bool installed = [] {
        __sanitizer_install_malloc_and_free_hooks(OnAllocation, OnFree);
        return true;
    }();
    (void)installed;
}
#endif

constexpr double Frame = 1.0 / 60.0;
constexpr int QuietFrames = 300;

class QuietFrameAllocationTest : public BootedGameTest {
protected:
    bool SendingCollection() {
        auto* backend = Application()->GetContext<CV2Application::Networking::MainContext>().Backend();
        const auto* sender = backend != nullptr ? backend->GetCommandsSender() : nullptr;
        return sender != nullptr && sender->IsSending();
    }
    std::size_t CollectionsReceived() { return Server().Commands().Received("command_processing_collection").size(); }
};

TEST_F(QuietFrameAllocationTest, QuietFramesOfTheBootedGameAllocateNothingOnTheMainThread) {
#if !defined(CORVALE_ALLOCATION_HOOKS)
    GTEST_SKIP() << "counting needs the sanitizer's allocation hooks";
#else
    InstallHooks();
    // The client as it ships: no developer tools.
    TestSupport::SetDevelopmentBuild(false);
    BootToGame();
    if (HasFatalFailure()) return;
    WaitForHud();
    if (HasFatalFailure()) return;
    // The start's answers, fades and first lists made and kept.
    for (int i = 0; i < 600; ++i) RunFrame(Frame);
    GameClock clock;
    int counted = 0;
    std::size_t allocations = 0;
    while (counted < QuietFrames && !clock.Exhausted()) {
        const double next = clock.NextFrame(Application());
        if (clock.Sending()) {
            // A collection on its way is not a quiet frame: its answer is read on this thread.
            RunFrame(next);
            continue;
        }
        const std::size_t received = CollectionsReceived();
        t_allocations = 0;
        t_counting = true;
        RunFrame(Frame);
        t_counting = false;
        // A frame that sent a collection (still out, or answered within the frame) was not quiet either.
        if (SendingCollection() || CollectionsReceived() != received) continue;
        allocations += t_allocations;
        ++counted;
    }
    EXPECT_EQ(counted, QuietFrames);
    EXPECT_EQ(allocations, 0u) << "allocations on the main thread in " << counted << " quiet frames";
#endif
}

} // namespace
} // namespace Content::Testing
