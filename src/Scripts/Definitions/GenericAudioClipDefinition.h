#pragma once
// A row of the table "generic_audio". Nothing in the client reads it beyond the row itself.
#include <string>
#include <string_view>
#include <tuple>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"

namespace Definitions {

class GenericAudioClipDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(GenericAudioClipDefinition, "Definitions.GenericAudioClipDefinition");
    static constexpr std::string_view TableName = "generic_audio";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("key", &GenericAudioClipDefinition::SoundKey),
                          MapColumn("audio_clip_id", &GenericAudioClipDefinition::FileName)};
    }

    // The column "key" (the member cannot share the name of Key()).
    std::string SoundKey;
    std::string FileName;

    std::string Key() const override { return SoundKey; }
};

} // namespace Definitions
