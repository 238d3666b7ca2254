/*
 * Holds the untyped base's members that need the full context and application types, which the
 * header only forward-declares.
 */
#include "Scripts/Game/Model/ModelBase.h"

#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"

namespace Game::Model {

// The block is ignored here; the typed ModelBase keeps it after calling this.
void ModelBase<void>::Init(GameModelContext* context, std::shared_ptr<void>, std::type_index) { _context = context; }

Quarrowe::Common::EventAggregator* ModelBase<void>::SubscriptionEventAggregator() const noexcept {
    return _context == nullptr ? nullptr : _context->EventAggregator();
}

// Null if the context or its application is missing, so callers must check.
Quarrowe::Common::UpdateScheduler::Scheduler* ModelBase<void>::ApplicationScheduler() const {
    Quarrowe::CorvaleApplication* application = _context == nullptr ? nullptr : _context->CommonApplication();
    return application == nullptr ? nullptr : application->Scheduler();
}

} // namespace Game::Model
