/*
 * Signals that a stored entry was written; it carries no key or value, so a listener has to
 * re-read the entries it shows.
 */
#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Model::ClientStorageData {

struct ClientStorageDataEvents {
    ClientStorageDataEvents() = delete;

    // Raised after every store.
    struct ClientStorageDataChangedEvent {
        QUARROWE_VALUE_EVENT(ClientStorageDataChangedEvent,
                             "Game.Model.ClientStorageData.ClientStorageDataEvents+ClientStorageDataChangedEvent");
    };
};

} // namespace Game::Model::ClientStorageData
