#include "Scripts/Game/Model/ModelBase.h"

#include "Scripts/Game/Model/GameModelContext.h"

namespace Game::Model {

void ModelBase<void>::Init(GameModelContext* context, std::shared_ptr<void>, std::type_index) { _context = context; }

Quarrowe::Common::EventAggregator* ModelBase<void>::SubscriptionEventAggregator() const noexcept {
    return _context == nullptr ? nullptr : _context->EventAggregator();
}

} // namespace Game::Model
