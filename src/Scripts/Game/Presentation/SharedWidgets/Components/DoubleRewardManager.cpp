/*
 * Shares doubling requests among a fixed list of animation components. Initialize has to run
 * first, because components start out unavailable, and again after StopAllProcesses, which leaves
 * them unavailable. References that no longer resolve are skipped.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Components/DoubleRewardManager.h"

namespace Game::Presentation::SharedWidgets {

void DoubleRewardManager::Initialize() {
    for (const auto& component : _components) {
        if (DoubleRewardAnimComponentBehaviour* alive = component.Get()) {
            alive->DeactivateObject();
            alive->Initialize();
        }
    }
}

bool DoubleRewardManager::StartProcess(const Game::Model::ValueObjects::Item& rewardItem,
                                       UI::Popups::MilestoneRewardItemBehaviour* rewardItemBehaviour) {
    for (const auto& component : _components) {
        DoubleRewardAnimComponentBehaviour* alive = component.Get();
        // List order decides: with the first of three components busy, the second takes the
        // reward, and its own StartProcess marks it busy for the next call.
        if (alive == nullptr || !alive->IsAvailable()) continue;
        alive->StartProcess(rewardItem, rewardItemBehaviour);
        return true;
    }
    return false;
}

void DoubleRewardManager::StopAllProcesses() {
    for (const auto& component : _components) {
        if (DoubleRewardAnimComponentBehaviour* alive = component.Get()) alive->StopProcess();
    }
}

} // namespace Game::Presentation::SharedWidgets
