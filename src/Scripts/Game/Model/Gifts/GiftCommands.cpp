/*
 * Claims a stored gift by paying out its rewards and removing it, and takes in gifts sent by the
 * backend, either storing them or handing them to the cross-promotion path.
 */
#include "Scripts/Game/Model/Gifts/GiftCommands.h"

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/GameModelExtensions.h"

namespace Game::Model::Gifts {

using Quarrowe::Common::ICommandOutputData;

namespace {
constexpr std::string_view LogTag = "GiftCommands";
}

const ICommandOutputData* GiftClaimCommand::Execute(GiftClaimInput data) {
    auto& model = Context()->Require<GiftsModel>();
    const std::optional<GiftData> gift = model.GetGiftData(data.Reference);
    if (!gift) {
        Log::Warning("Gift to claim not found: " + data.Reference.Id(), LogTag);
        return nullptr;
    }
    // Paying out comes before removal, so an exception while adding rewards leaves the gift in the
    // model. A gift without rewards is simply removed.
    if (!gift->Rewards.IsEmpty()) GameModelExtensions::AddReward(*Context(), gift->Rewards, RewardOptions::None);
    model.RemoveGift(data.Reference);
    return CommandOutput::Server();
}

void GiftCreateBackendCommand::Execute(const std::shared_ptr<GiftCreateBackendCommandData>& data) {
    if (!data) return;
    // A cross-promotion gift returns early and never reaches AddGift from here.
    if (GiftsModel::IsCrossPromotion(data->Gift)) {
        GiftsModel::ReceiveCrossPromotion(*Context(), data->Gift);
        return;
    }
    Context()->Require<GiftsModel>().AddGift(data->Gift);
}

} // namespace Game::Model::Gifts
