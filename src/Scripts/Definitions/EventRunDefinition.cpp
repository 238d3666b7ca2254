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

const EventId& EventRunDefinition::EventId() const {
    if (!_eventId) _eventId = Game::Model::Identifiers::EventId(EventIdRaw);
    return *_eventId;
}

const std::unordered_set<FactoryId>& EventRunDefinition::FactoryIds() const {
    if (!_factoryIds) {
        std::unordered_set<FactoryId> ids;
        for (auto& text : DefinitionUtils::ParseStrings(FactoryIdsRaw, ';')) {
            if (!text.empty()) ids.insert(FactoryId(std::move(text)));
        }
        _factoryIds = std::move(ids);
    }
    return *_factoryIds;
}

} // namespace Definitions
