#pragma once
// The player's special offers as the presentation reads them, the fields of an offer's definition
// that decide how it is shown, and the event of a new offer. The live-operations model implements
// the model; the definition lookup stands in for its definitions table.
#include <cstdint>
#include <optional>
#include <vector>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::SpecialOffer {

struct SpecialOfferData {
    Identifiers::SpecialOfferId DefinitionId;
    std::int32_t Recurrence = 0;
};

struct SpecialOfferDefinition {
    Identifiers::SpecialOfferId Id;
    bool IsPopup = false;
    bool IsForcePopupAtSessionStart = false;
    bool IsFullScreen = false;
    std::int32_t Priority = 0;
};

class ISpecialOfferModel {
public:
    virtual ~ISpecialOfferModel() = default;
    // Appends the offers available at that time.
    virtual void GetAvailableSpecialOffers(std::vector<SpecialOfferData>& offers,
                                           System::DateTime serverTime) const = 0;
    // The definition row of the offer; none when there is no such row.
    virtual std::optional<SpecialOfferDefinition> GetSpecialOfferDefinition(
        const Identifiers::SpecialOfferId& id) const = 0;
};

struct SpecialOfferEvents {
    SpecialOfferEvents() = delete;
    struct SpecialOfferReceivedEvent {
        QUARROWE_VALUE_EVENT(SpecialOfferReceivedEvent,
                             "Game.Model.SpecialOffer.SpecialOfferEvents+SpecialOfferReceivedEvent");
        Identifiers::SpecialOfferId OfferId;
    };
};

} // namespace Game::Model::SpecialOffer
