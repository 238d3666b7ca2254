#include "Scripts/Definitions/MaterialDefinition.h"

#include "Scripts/Definitions/DefinitionUtils.h"

namespace Definitions {

using namespace Game::Model::Identifiers;

namespace {
template <class Id>
Id IdOrAbsent(const std::string& text) {
    return text.empty() ? Id() : Id(text);
}
} // namespace

const MaterialId& MaterialDefinition::Id() const {
    if (!_id) _id = MaterialId(IdRaw);
    return *_id;
}

const ScaleTypeId& MaterialDefinition::ScaleTypeId() const {
    if (!_scaleTypeId) _scaleTypeId = IdOrAbsent<Game::Model::Identifiers::ScaleTypeId>(ScaleTypeIdRaw);
    return *_scaleTypeId;
}

const EraId& MaterialDefinition::EraId() const {
    if (!_eraId) _eraId = Game::Model::Identifiers::EraId(EraIdRaw);
    return *_eraId;
}

const EventId& MaterialDefinition::EventId() const {
    if (!_eventId) _eventId = IdOrAbsent<Game::Model::Identifiers::EventId>(EventIdRaw);
    return *_eventId;
}

const std::vector<std::string>& MaterialDefinition::Tags() const {
    if (!_tags) _tags = DefinitionUtils::ParseStrings(TagsRaw, ';');
    return *_tags;
}

const std::vector<UnlockKeyId>& MaterialDefinition::UnlockByKeys() const {
    if (!_unlockByKeys) _unlockByKeys = DefinitionUtils::ParseUnlockKeys(UnlockByKeysRaw);
    return *_unlockByKeys;
}

MaterialPopupAction MaterialDefinition::PopupAction() const {
    if (PopupActionRaw == "no_action") return MaterialPopupAction::no_action;
    if (PopupActionRaw == "material_popup") return MaterialPopupAction::material_popup;
    return MaterialPopupAction::market;
}

} // namespace Definitions
