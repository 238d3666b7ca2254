#pragma once
// One flight of the item animator, and the events of its start and arrival.
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"

namespace Game::Presentation::Managers {

class AnimationTarget;

struct ItemAnimationData {
    Game::Model::ValueObjects::Item Item;
    Engine::Ref<AnimationTarget> Target;
    Engine::Vector3 SourcePosition{};
    float StartDelay = 0.0F;
    // 0 or less: the animator's default.
    float Duration = 0.0F;
    bool ShowCount = false;

    ItemAnimationData() = default;
    ItemAnimationData(Game::Model::ValueObjects::Item item, Engine::Vector3 sourcePosition, AnimationTarget* target,
                      float startDelay, bool showCount, float duration)
        : Item(std::move(item)), Target(target), SourcePosition(sourcePosition), StartDelay(startDelay),
          Duration(duration), ShowCount(showCount) {}
};

struct ItemAnimationEvents {
    ItemAnimationEvents() = delete;

    struct OnStarted {
        QUARROWE_VALUE_EVENT(OnStarted, "Game.Presentation.UI.ItemAnimator.ItemAnimationEvents+OnStarted");
        ItemAnimationData Data;
    };
    struct OnFinished {
        QUARROWE_VALUE_EVENT(OnFinished, "Game.Presentation.UI.ItemAnimator.ItemAnimationEvents+OnFinished");
        ItemAnimationData Data;
    };
    // For listeners of delayed animations; the animator itself never raises it.
    struct OnDelayedStartExpected {
        QUARROWE_VALUE_EVENT(OnDelayedStartExpected,
                             "Game.Presentation.UI.ItemAnimator.ItemAnimationEvents+OnDelayedStartExpected");
        std::vector<Game::Model::ValueObjects::Item> Items;
    };
};

} // namespace Game::Presentation::Managers
