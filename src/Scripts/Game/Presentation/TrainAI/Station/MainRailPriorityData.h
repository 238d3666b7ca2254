#pragma once
// One entry of the main-rail queue: the fuel train, one mega job, or one locomotive of a special
// offer. The queue sets Priority once, when the entry is made; SentBackToQueue marks an entry whose
// train was sent out to make room, so that it queues again when that train is removed.
#include <cstdint>
#include <memory>
#include <string>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobSessionData.h"

namespace Game::Presentation::TrainAI {

struct MainRailPriorityData {
    using MegaJobRecord = std::shared_ptr<Model::MegaJob::LocomotiveMegaJobSessionData::LocomotiveMegaJobData>;

    MainRailPriorityData(bool isFuelTrain, MegaJobRecord megaJobData, std::string locomotiveId,
                         std::string locomotiveAsset, Model::Identifiers::SpecialOfferId specialOfferId,
                         Model::Identifiers::SpecialOfferPackId specialOfferPackId)
        : IsFuelTrain(isFuelTrain), MegaJobData(std::move(megaJobData)), LocomotiveId(std::move(locomotiveId)),
          LocomotiveAsset(std::move(locomotiveAsset)), SpecialOfferId(std::move(specialOfferId)),
          SpecialOfferPackId(std::move(specialOfferPackId)) {}

    // The kinds, told apart in this order.
    bool IsSpecialOffer() const { return !IsFuelTrain && SpecialOfferPackId.HasValue(); }
    bool IsMegaJob() const { return !IsFuelTrain && !IsSpecialOffer() && MegaJobData != nullptr; }

    bool IsFuelTrain = false;
    MegaJobRecord MegaJobData;
    std::int32_t Priority = 0;
    std::string LocomotiveId;
    std::string LocomotiveAsset;
    Model::Identifiers::SpecialOfferId SpecialOfferId;
    Model::Identifiers::SpecialOfferPackId SpecialOfferPackId;
    bool SentBackToQueue = false;
};

} // namespace Game::Presentation::TrainAI
