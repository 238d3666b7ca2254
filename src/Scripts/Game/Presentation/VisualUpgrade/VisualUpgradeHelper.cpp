/*
 * Start looks the manager up once and keeps the pointer, and SpawnDust passes it the node, the
 * raised position and the size. Without a context or a manager the pointer is null and SpawnDust
 * returns quietly.
 */
#include "Scripts/Game/Presentation/VisualUpgrade/VisualUpgradeHelper.h"

#include "Scripts/Game/Presentation/Managers/VisualUpgradeManager.h"

namespace Game::Presentation::VisualUpgrade {

void VisualUpgradeHelper::Start() {
    PresentationContext* context = Context();
    _manager = context != nullptr ? context->GetManager<Managers::VisualUpgradeManager>() : nullptr;
}

void VisualUpgradeHelper::SpawnDust() {
    if (_manager == nullptr || !TestNode) return;
    // With the default Size the puff sits 10 + 3 = 13 units above the node.
    _manager->SpawnInstantDustEffect(TestNode.Get(), TestNode->Position() + Engine::Vector3::up * (Size.y + 3.0F), Size);
}

} // namespace Game::Presentation::VisualUpgrade
