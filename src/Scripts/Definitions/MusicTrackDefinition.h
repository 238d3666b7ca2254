/*
 * Holds one music track row and splits its clip list on demand. The raw columns are filled first;
 * Clips() then parses ClipsRaw once and serves later calls from the cache.
 */
#pragma once
// A row of the table "music_track". Nothing in the client reads it beyond the row itself.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Definitions/DefinitionUtils.h"

namespace Definitions {

class MusicTrackDefinition final : public DefinitionBase, public ISingleKeyDefinition {
public:
    QUARROWE_TYPE_NAME(MusicTrackDefinition, "Definitions.MusicTrackDefinition");
    static constexpr std::string_view TableName = "music_track";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &MusicTrackDefinition::Id),
                          MapColumn("clips", &MusicTrackDefinition::ClipsRaw),
                          MapColumn("include_in_shuffle", &MusicTrackDefinition::IncludeInShuffle)};
    }

    std::int32_t Id = 0;
    // Clip names joined by ";"; for example "a;b" becomes the two entries a and b.
    std::string ClipsRaw;
    bool IncludeInShuffle = false;

    const std::vector<std::string>& Clips() const {
        // Changing ClipsRaw after this point has no effect on the returned list.
        if (!_clips) _clips = DefinitionUtils::ParseStrings(ClipsRaw, ';');
        return *_clips;
    }

    // The integer id serves directly as the key, so no typed id is needed.
    std::int32_t Key() const override { return Id; }

private:
    mutable std::optional<std::vector<std::string>> _clips;
};

} // namespace Definitions
