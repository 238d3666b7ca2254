/*
 * Claims the four places in order by registering empty callbacks; the static initializer does so
 * once per process.
 */
#include "Engine/AnimationPhase.h"

#include "Engine/FrameDriver.h"

namespace Engine::AnimationPhase {

void Reserve() {
    static const bool reserved = [] {
        for (const char* key : {TweensKey, AnimatorKey, TimelineKey, UIGraphKey}) {
            FrameDriver::RegisterPhase(FramePhase::Animation, key, [] {});
        }
        return true;
    }();
    (void)reserved;
}

} // namespace Engine::AnimationPhase
