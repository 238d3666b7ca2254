/*
 * Builds the typed id and content type of an unlock key row from its raw text on first use and
 * keeps them.
 */
#include "Scripts/Definitions/UnlockKeyDefinition.h"

#include "Quarrowe.Common.Utils/EnumUtils.h"

namespace Definitions {

const Game::Model::Identifiers::UnlockKeyId& UnlockKeyDefinition::Id() const {
    if (!_id) _id = Game::Model::Identifiers::UnlockKeyId(IdRaw);
    return *_id;
}

UnlockKeyTypeEnum UnlockKeyDefinition::ContentType() const {
    // A failed conversion throws before the assignment, so nothing is cached.
    if (!_contentType)
        _contentType =
            Quarrowe::Common::Utils::EnumUtils::ToEnum<UnlockKeyTypeEnum>(std::string_view(ContentTypeRaw), IdRaw);
    return *_contentType;
}

} // namespace Definitions
