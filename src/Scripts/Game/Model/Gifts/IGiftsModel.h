#pragma once
// The player's gift list as the presentation reads it, and the event of a change to it. The gifts
// model implements it.
#include <cstdint>
#include <optional>
#include <string>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "System/DateTime.h"

namespace Game::Model::Gifts {

// One gift the backend handed to the player, shown with its message until it is claimed.
struct GiftData {
    Identifiers::GiftReferenceId Reference;
    std::int32_t Version = 0;
    std::string LocaKey;
    ValueObjects::ItemCollectionVO Rewards;
    System::DateTime CreatedAt;
};

class IGiftsModel : public virtual IReadOnlyModel {
public:
    virtual ~IGiftsModel() = default;
    // None when no gift has that reference.
    virtual std::optional<GiftData> GetGiftData(const Identifiers::GiftReferenceId& referenceId) const = 0;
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

// A cross-promotion gift reached the warehouse; raised on the next frame's dispatch.
struct CV2CrossPromoReceivedEvent {
    QUARROWE_VALUE_EVENT(CV2CrossPromoReceivedEvent,
                         "Game.Presentation.Trainyard.Crosspromo.CV2CrossPromoReceivedEvent");
};

} // namespace Game::Model::Gifts
