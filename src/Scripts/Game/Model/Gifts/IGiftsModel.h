#pragma once
// The player's gift list as the presentation reads it, and the event of a change to it. The
// rolling-stock model's gift model implements it.
#include <optional>
#include <string>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Gifts {

struct GiftData {
    Identifiers::GiftReferenceId Reference;
    std::string LocaKey;
};

class IGiftsModel {
public:
    virtual ~IGiftsModel() = default;
    // None when the list is empty.
    virtual std::optional<GiftData> GetFirstGiftData() const = 0;
};

struct GiftsEvents {
    GiftsEvents() = delete;
    struct GiftChangedEvent {
        QUARROWE_VALUE_EVENT(GiftChangedEvent, "Game.Model.Gifts.GiftsEvents+GiftChangedEvent");
        Identifiers::GiftReferenceId GiftReferenceId;
    };
};

} // namespace Game::Model::Gifts
