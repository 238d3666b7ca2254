#pragma once
// The parameters of the popup "train_follow", shown while the world camera follows a train.
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace Game::Presentation::Popups {

struct TrainFollowPopupParameters {
    static constexpr std::string_view PopupId = "train_follow";

    TrainFollowPopupParameters() = default;
    TrainFollowPopupParameters(Engine::Ref<Engine::Transform> followTarget, bool isCargoTrain, std::string trainId,
                               bool hideAble, bool isRegionTrain)
        : FollowTarget(std::move(followTarget)), IsCargoTrain(isCargoTrain), TrainId(std::move(trainId)),
          HideAble(hideAble), IsRegionTrain(isRegionTrain) {}

    Engine::Ref<Engine::Transform> FollowTarget;
    bool IsCargoTrain = false;
    // The train's definition id.
    std::string TrainId;
    // False while the pan is locked.
    bool HideAble = true;
    bool IsRegionTrain = false;
};

} // namespace Game::Presentation::Popups
