#pragma once
// Base of the presentation managers: one instance per class, created by the presentation context
// in the order of its manager list and reached through its registry.
//
// ManagerBase<> is the untyped base the registry keeps; ManagerBase<TManagerBehaviour> adds the
// manager's one scene component, handed over whenever the engine starts one (see
// ManagerBehaviourBase). Life: constructed (Context already set, managers before it usable),
// Init, PostInit, Dispose; Register may come at any point of that, and again.
//
// Every operation acts on the one presentation context (Context), which the context sets before
// it constructs the first manager and clears at its disposal.
#include <utility>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventSubscriber.h"
#include "Quarrowe.Common.UpdateScheduler/AnnonymousDisposable.h"
#include "Quarrowe.Common.UpdateScheduler/ScheduledEntry.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "System/DateTime.h"
#include "System/Exception.h"
#include "System/TimeSpan.h"

namespace Quarrowe::Common::UpdateScheduler {
class Scheduler;
}

namespace Game::Presentation {
class PresentationContext;
struct PresentationServices;
} // namespace Game::Presentation

namespace Game::Presentation::Managers {

template <class TManager = void>
class ManagerBehaviourBase;

template <class TManagerBehaviour = void>
class ManagerBase;

template <>
class ManagerBase<void> : public Quarrowe::Common::EventSubscriber<ManagerBase<void>> {
public:
    using ScheduledUpdate = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
    using AnnonymousDisposablePtr = Quarrowe::Common::UpdateScheduler::AnnonymousDisposablePtr;

    virtual ~ManagerBase() = default;
    ManagerBase(const ManagerBase&) = delete;
    ManagerBase& operator=(const ManagerBase&) = delete;

    static void Inject(PresentationContext* context) noexcept { s_context = context; }
    // Null before the context creates its managers and once it is disposed.
    static PresentationContext* Context() noexcept { return s_context; }

    // The four steps, in the order the context calls them; all do nothing here (they only note
    // that the empty default ran).
    virtual void Register(ManagerBehaviourBase<>* behavior) {
        (void)behavior;
        _defaultStepsRun |= RegisterStep;
    }
    virtual void Init() { _defaultStepsRun |= InitStep; }
    virtual void PostInit() { _defaultStepsRun |= PostInitStep; }
    virtual void Dispose() { _defaultStepsRun |= DisposeStep; }

    // The steps as bits, for the record of which steps the context called and which of those ran
    // the empty defaults above: a manager that holds no scene behaviour and whose every called step
    // was such a default did nothing in its steps.
    enum StepBits : unsigned { RegisterStep = 1U, InitStep = 2U, PostInitStep = 4U, DisposeStep = 8U };
    // The context notes each step just before it calls it.
    void NoteStepCalled(StepBits step) noexcept { _calledSteps |= step; }
    unsigned CalledSteps() const noexcept { return _calledSteps; }
    unsigned DefaultStepsRun() const noexcept { return _defaultStepsRun; }
    // Some step the context called was not an empty default, or it holds a scene behaviour.
    bool DidSomethingInItsSteps() const noexcept { return TakesBehaviour() || (_calledSteps & ~_defaultStepsRun) != 0U; }

    // The scene behaviour it holds, for diagnostics: null for a manager without one and until one
    // registers.
    virtual Engine::Component* RegisteredBehaviour() const noexcept { return nullptr; }
    // Whether it takes a scene behaviour at all.
    virtual bool TakesBehaviour() const noexcept { return false; }

    // The context's bus; null without a context.
    static Quarrowe::Common::EventAggregator* SubscriptionEventAggregator() noexcept;

protected:
    ManagerBase() = default;
    // The context's services record, for a manager that takes its services as one record; the
    // context fills it before the first Init. NullReferenceException without a context.
    static PresentationServices& ContextServices();

    using EventSubscriber<ManagerBase<void>>::RegisterEvent;
    using EventSubscriber<ManagerBase<void>>::UnregisterEvent;

    // At once, on the caller's stack.
    template <class E>
    void TriggerEvent(E&& eventData) {
        Bus().Trigger(std::forward<E>(eventData));
    }
    // At the bus's next drain.
    template <class E>
    void TriggerEventAsync(E&& eventData) {
        Bus().TriggerAsync(std::forward<E>(eventData));
    }

    // Seconds of real time; the scheduler raises a due time or period below its budget to it.
    AnnonymousDisposablePtr ScheduleOnce(const ScheduledUpdate& update, System::TimeSpan dueTime);
    AnnonymousDisposablePtr ScheduleOnce(const ScheduledUpdate& update, double dueTime);
    AnnonymousDisposablePtr Schedule(const ScheduledUpdate& update, System::TimeSpan dueTime, System::TimeSpan period);
    AnnonymousDisposablePtr Schedule(const ScheduledUpdate& update, double dueTime, double period);
    // A server-time moment, turned once, now, into a real-time delay (a moment already past runs
    // at the next scheduler run).
    AnnonymousDisposablePtr ScheduleOnceAt(const ScheduledUpdate& update, System::DateTime targetTime);
    AnnonymousDisposablePtr ScheduleAt(const ScheduledUpdate& update, System::DateTime targetTime,
                                       System::TimeSpan period);
    AnnonymousDisposablePtr ScheduleOnNextTick(const ScheduledUpdate& update);
    // Nothing when there is no context or the application has no scheduler.
    void Unschedule(const ScheduledUpdate& update);

    // Binds a method of this manager: ScheduleOnce(Callback<&BonusCoinsManager::Check>(), 5.0).
    template <auto Method>
    ScheduledUpdate Callback() {
        using Class = typename System::Detail::MemberTraits<decltype(Method)>::Class;
        return ScheduledUpdate::template Bind<Method>(static_cast<Class*>(this));
    }

private:
    static PresentationContext& CheckedContext();
    static Quarrowe::Common::EventAggregator& Bus();
    static Quarrowe::Common::UpdateScheduler::Scheduler& RequireScheduler();

    static inline PresentationContext* s_context = nullptr;
    unsigned _calledSteps = 0U;
    unsigned _defaultStepsRun = 0U;
};

// A manager with one scene behaviour: the one last registered, when it is a TManagerBehaviour.
template <class TManagerBehaviour>
class ManagerBase : public ManagerBase<void> {
public:
    // Null until a behaviour registers, and once a behaviour of another type has; a registered
    // behaviour whose object has been destroyed reads as null.
    TManagerBehaviour* ActiveBehaviour() const noexcept { return _activeBehaviour.Get(); }

    // Defined with ManagerBehaviourBase, which every manager with a behaviour includes.
    void Register(ManagerBehaviourBase<>* behavior) override;
    Engine::Component* RegisteredBehaviour() const noexcept override;
    bool TakesBehaviour() const noexcept override { return true; }

protected:
    ManagerBase() = default;

private:
    Engine::Ref<TManagerBehaviour> _activeBehaviour;
};

} // namespace Game::Presentation::Managers
