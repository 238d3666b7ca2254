/*
 * Splits the raw list columns of a popup row into entries on first use and keeps the result in the
 * row. Later changes to a raw text are not picked up once its list has been read.
 */
#include "Scripts/Definitions/InfoPopupDefinition.h"

namespace Definitions {

namespace {
// "a;;b" gives "a", "", "b", and "a;" gives "a", "": after a trailing separator, start equals the
// length, where substr still validly returns an empty text.
std::vector<std::string> SplitKeepingEmpty(const std::string& text) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find(';', start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}
} // namespace

const std::vector<std::string>& InfoPopupDefinition::BodyLocaKeys() const {
    if (!_bodyLocaKeys) _bodyLocaKeys = SplitKeepingEmpty(BodyLocaKeysRaw);
    return *_bodyLocaKeys;
}

const std::vector<std::string>& InfoPopupDefinition::BodySpriteIds() const {
    if (!_bodySpriteIds) _bodySpriteIds = SplitKeepingEmpty(BodySpriteIdsRaw);
    return *_bodySpriteIds;
}

const std::vector<std::string>& InfoPopupDefinition::IconSpriteIds() const {
    if (!_iconSpriteIds) _iconSpriteIds = SplitKeepingEmpty(IconSpriteIdsRaw);
    return *_iconSpriteIds;
}

} // namespace Definitions
