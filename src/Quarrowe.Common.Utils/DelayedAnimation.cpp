/*
 * Looks up the animator at start and replays layer 0's current state from the offset; 0.5 means
 * halfway through.
 */
#include "Quarrowe.Common.Utils/DelayedAnimation.h"

namespace Quarrowe::Common::Utils {

void DelayedAnimation::Start() {
    _animator = Engine::Ref<Engine::Animator>(GetComponent<Engine::Animator>());
    const Engine::AnimatorStateInfo state = _animator->GetCurrentAnimatorStateInfo(0);
    _animator->Play(state.fullPathHash, 0, TimeShift);
}

} // namespace Quarrowe::Common::Utils
