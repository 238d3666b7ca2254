#pragma once
// The payment model's event: the player's payments changed.
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Model::Payment {

struct PaymentModelEvents {
    PaymentModelEvents() = delete;

    struct PaymentChangedEvent {
        QUARROWE_VALUE_EVENT(PaymentChangedEvent, "Game.Model.Payment.PaymentModelEvents+PaymentChangedEvent");
    };
};

} // namespace Game::Model::Payment
