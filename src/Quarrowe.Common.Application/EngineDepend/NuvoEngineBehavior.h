#pragma once
// The base of the game's scene components that work with the module context of type T. The
// context is one static value per T, set when the application adds the context and cleared when
// the application is disposed, so components reach their context without a lookup and never a
// disposed one.
//
// Every operation through Context fails with NullReferenceException before the context is added.
// After the application's disposal (context cleared, scheduler gone) the scheduling and trigger
// forwards fail the same way, while Unschedule and UnregisterEvent do nothing: there is nothing
// left to remove from.
//
//   class HUDFuel : public Engine::Cloneable<HUDFuel, NuvoEngineBehavior<PresentationContext>> {
//       void OnEnable() override { RegisterEvent<&HUDFuel::OnFuelChanged>(); }
//       void OnDisable() override { UnregisterEvent<&HUDFuel::OnFuelChanged>(); }
//   };
#include <memory>
#include <utility>

#include "Engine/Component.h"
#include "Quarrowe.Common.Application/Context/ModuleContext.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventSubscriber.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "System/Exception.h"
#include "System/TimeSpan.h"

namespace Quarrowe::Common {

class CommonApplication;

template <class T>
class NuvoEngineBehavior : public Engine::Behaviour, public EventSubscriber<NuvoEngineBehavior<T>> {
public:
    using ScheduledUpdate = UpdateScheduler::ScheduledUpdate;
    using AnnonymousDisposablePtr = UpdateScheduler::AnnonymousDisposablePtr;

    // Stores the context for every component bound to T (what the application does on AddContext).
    static void Inject(std::shared_ptr<T> context) {
        s_context = std::move(context);
        s_released = false;
    }
    // Null before the context is added and once the application is disposed.
    static T* Context() noexcept { return s_context.get(); }

    // The bus of the subscription helpers; null without a context.
    static Common::EventAggregator* SubscriptionEventAggregator() noexcept {
        return s_context ? s_context->EventAggregator() : nullptr;
    }

protected:
    NuvoEngineBehavior() = default;
    NuvoEngineBehavior(const NuvoEngineBehavior&) = default;

    using EventSubscriber<NuvoEngineBehavior<T>>::RegisterEvent;

    template <EventOrInterface TEvent>
    void UnregisterEvent(const EventHandler<TEvent>& handler) {
        if (IsReleased()) return;
        EventSubscriber<NuvoEngineBehavior<T>>::template UnregisterEvent<TEvent>(handler);
    }
    template <auto Method>
    void UnregisterEvent() {
        if (IsReleased()) return;
        EventSubscriber<NuvoEngineBehavior<T>>::template UnregisterEvent<Method>();
    }

    // At once, on the context's bus.
    template <class E>
    void TriggerEvent(E&& eventData) {
        Bus().Trigger(std::forward<E>(eventData));
    }
    // At the bus's next drain.
    template <class E>
    void TriggerEventAsync(E&& eventData) {
        Bus().TriggerAsync(std::forward<E>(eventData));
    }

    AnnonymousDisposablePtr ScheduleOnce(const ScheduledUpdate& update, System::TimeSpan dueTime) {
        return Scheduler().ScheduleOnce(update, dueTime);
    }
    AnnonymousDisposablePtr ScheduleOnce(const ScheduledUpdate& update, double dueTime) {
        return Scheduler().ScheduleOnce(update, dueTime);
    }
    AnnonymousDisposablePtr Schedule(const ScheduledUpdate& update, System::TimeSpan dueTime, System::TimeSpan period) {
        return Scheduler().Schedule(update, dueTime, period);
    }
    AnnonymousDisposablePtr Schedule(const ScheduledUpdate& update, double dueTime, double period) {
        return Scheduler().Schedule(update, dueTime, period);
    }
    // Due one budget from now (the scheduler raises 0 to its budget), never at once.
    AnnonymousDisposablePtr ScheduleOnNextTick(const ScheduledUpdate& update) {
        return Scheduler().ScheduleOnce(update, 0.0);
    }
    void Unschedule(const ScheduledUpdate& update) {
        if (IsReleased()) return;
        if (UpdateScheduler::Scheduler* scheduler = CheckedContext().Scheduler()) scheduler->Unschedule(update);
    }

    // Binds a method of this component: ScheduleOnce(Callback<&Spinner::Turn>(), 1.0).
    template <auto Method>
    ScheduledUpdate Callback() {
        using Class = typename System::Detail::MemberTraits<decltype(Method)>::Class;
        return ScheduledUpdate::template Bind<Method>(static_cast<Class*>(this));
    }

private:
    friend class Common::CommonApplication;

    // The context was cleared by the application's disposal.
    static bool IsReleased() noexcept { return s_context == nullptr && s_released; }

    static T& CheckedContext() {
        if (s_context == nullptr) throw System::NullReferenceException();
        return *s_context;
    }
    static Common::EventAggregator& Bus() {
        Common::EventAggregator* bus = CheckedContext().EventAggregator();
        if (bus == nullptr) throw System::NullReferenceException();
        return *bus;
    }
    static UpdateScheduler::Scheduler& Scheduler() {
        UpdateScheduler::Scheduler* scheduler = CheckedContext().Scheduler();
        if (scheduler == nullptr) throw System::NullReferenceException();
        return *scheduler;
    }
    // Clears the static context when it is still this one (a newer application may have set its
    // own).
    static void ReleaseContext(const ModuleContext<>* context) noexcept {
        if (s_context != nullptr && static_cast<const ModuleContext<>*>(s_context.get()) == context) {
            s_context.reset();
            s_released = true;
        }
    }

    static inline std::shared_ptr<T> s_context;
    static inline bool s_released = false;
};

} // namespace Quarrowe::Common
