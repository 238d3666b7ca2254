#include "Scripts/Definitions/EventRunDefinition.h"

#include "Scripts/Definitions/DefinitionUtils.h"

namespace Definitions {

using namespace Game::Model::Identifiers;

const EventRunId& EventRunDefinition::Id() const {
    if (!_id) _id = EventRunId(IdRaw);
    return *_id;
}

const std::unordered_set<LocomotiveId>& EventRunDefinition::LocomotiveIds() const {
    if (!_locomotiveIds) {
        std::unordered_set<LocomotiveId> ids;
        for (auto& text : DefinitionUtils::ParseStrings(LocomotiveIdsRaw, ';')) {
            if (!text.empty()) ids.insert(LocomotiveId(std::move(text)));
        }
        _locomotiveIds = std::move(ids);
    }
    return *_locomotiveIds;
}

} // namespace Definitions
