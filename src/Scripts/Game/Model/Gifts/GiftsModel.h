#pragma once
// The gifts the backend handed to the player (the "gifts" block). A gift that carries the
// cross-promotion decoration never stays in the list: its materials go straight to the warehouse.
#include <optional>
#include <vector>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/Gifts/IGiftsModel.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"

namespace Game::Model::Gifts {

QUARROWE_BACKEND_JSON(GiftData, Reference, Version, LocaKey, Rewards, CreatedAt)

struct GiftsSessionData {
    using GiftData = Gifts::GiftData;
    std::vector<GiftData> Gifts;
};
QUARROWE_BACKEND_JSON(GiftsSessionData, Gifts)

class GiftsModel final : public ModelBase<GiftsSessionData>, public IGiftsModel {
public:
    QUARROWE_TYPE_NAME(GiftsModel, "Game.Model.Gifts.GiftsModel");
    static constexpr ModelAttribute Model{"gifts"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IGiftsModel>;

    std::optional<GiftData> GetGiftData(const Identifiers::GiftReferenceId& referenceId) const override;
    std::optional<GiftData> GetFirstGiftData() const override;

    // Appends the gift and raises GiftChangedEvent.
    void AddGift(GiftData giftData);
    // Removes the first gift of that reference and raises GiftChangedEvent; nothing when none has it.
    void RemoveGift(const Identifiers::GiftReferenceId& referenceId);

    // True when the rewards carry the cross-promotion decoration.
    static bool IsCrossPromotion(const GiftData& gift);
    // Puts the gift's material items into the warehouse and raises CV2CrossPromoReceivedEvent on
    // the next frame.
    static void ReceiveCrossPromotion(GameModelContext& context, const GiftData& gift);

    // Cross-promotion gifts leave the list for the warehouse; every other gift is announced.
    void PostInit() override;
};

} // namespace Game::Model::Gifts
