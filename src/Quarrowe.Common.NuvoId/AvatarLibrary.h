#pragma once
// Avatar images and colours offered by the account configuration, in configuration order.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Math/Color.h"
#include "Quarrowe.Common.Backend/NuvoId/NuvoIdData.h"

namespace Quarrowe::Common::NuvoId {

struct CharacterAvatarData {
    std::string Id;
    std::string Url;
};

struct CharacterColorData {
    std::string Id;
    Engine::Color Color;
};

class AvatarLibrary {
public:
    std::vector<CharacterAvatarData> Avatars;
    std::vector<CharacterColorData> Colors;

    void Add(CharacterAvatarData avatar) { Avatars.push_back(std::move(avatar)); }
    void Add(CharacterColorData color) { Colors.push_back(std::move(color)); }
    // The first entry with the id; none when there is none.
    std::optional<std::string> GetAvatarUrl(const std::string& id) const {
        for (const auto& avatar : Avatars) {
            if (avatar.Id == id) return avatar.Url;
        }
        return std::nullopt;
    }
    // The first entry with the id; opaque white when there is none.
    Engine::Color GetColor(const std::string& id) const {
        for (const auto& color : Colors) {
            if (color.Id == id) return color.Color;
        }
        return Engine::Color(1.0F, 1.0F, 1.0F, 1.0F);
    }
};

// An avatar choice: image id, colour id, URL and colour.
struct AvatarVisualData {
    AvatarVisualData() = default;
    explicit AvatarVisualData(const std::optional<Backend::AvatarData>& avatar) {
        if (!avatar) return;
        Id = avatar->Id.value_or("");
        ColorId = avatar->Color.value_or("");
    }
    void Update(const AvatarVisualData& other) { *this = other; }

    std::string Id;
    std::string ColorId;
    std::string Url;
    Engine::Color Color;
};

} // namespace Quarrowe::Common::NuvoId
