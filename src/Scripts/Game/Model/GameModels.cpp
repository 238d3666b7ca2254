#include "Scripts/Game/Model/ModelRegistry.h"

namespace Game::Model {

const ModelRegistry& GameModels() {
    // One class per line, in the order of the data-name table: "weekly_task" first,
    // "ad_setting" last. Each area's issue adds its models at their place.
    static const ModelRegistry registry = ModelRegistry::Of<>();
    return registry;
}

} // namespace Game::Model
