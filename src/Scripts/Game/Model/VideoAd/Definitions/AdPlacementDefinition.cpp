/*
 * Turns the raw failure-reason column of an ad placement into a set on first use and keeps it for
 * later calls.
 */
#include "Scripts/Game/Model/VideoAd/Definitions/AdPlacementDefinition.h"

#include "Scripts/Definitions/DefinitionUtils.h"

namespace Definitions {

const std::unordered_set<Platform::AdFailReason>& AdPlacementDefinition::FakeRewardErrorCodes() const {
    // The optional tells "not parsed yet" from "parsed and empty", so an empty column is not
    // parsed again.
    if (!_fakeRewardErrorCodes) {
        std::unordered_set<Platform::AdFailReason> codes;
        for (const std::int32_t code : DefinitionUtils::ParseInts(FakeRewardErrorCodesRaw, ';'))
            codes.insert(static_cast<Platform::AdFailReason>(code));
        _fakeRewardErrorCodes = std::move(codes);
    }
    return *_fakeRewardErrorCodes;
}

} // namespace Definitions
