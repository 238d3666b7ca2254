#pragma once
// Switches a factory between its running and idle timelines without cutting one off in the middle:
// a change waits until the player is idle or the playing timeline reaches a transition point.
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Timeline/PlayableDirector.h"
#include "Engine/Timeline/TimelineAsset.h"

namespace Quarrowe::Common::Utils {

class FactoryAnimationHandler : public Engine::Cloneable<FactoryAnimationHandler> {
public:
    using Timeline = std::shared_ptr<const Engine::TimelineAsset>;

    Engine::Ref<Engine::PlayableDirector> Director;
    Timeline StateOn;
    Timeline StateOff;

    void SetOn();
    void SetOff();
    void SetState(const Timeline& timeline);
    void TrySetNow();
    // Called by the timelines at their transition points (a signal reaction).
    void OnTransitionPoint();
    void DirectorPlay(const Timeline& timeline);

    const Timeline& NextState() const noexcept { return _nextState; }
    const Timeline& LastState() const noexcept { return _lastState; }

    std::string TypeName() const override { return "FactoryAnimationHandler"; }

protected:
    // A missing director fails with a null reference.
    void OnEnable() override;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(Director); }

private:
    Timeline _nextState;
    Timeline _lastState;
};

} // namespace Quarrowe::Common::Utils
