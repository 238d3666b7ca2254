#pragma once
// The wire form of reward lists: {"Items": [item, ...]}, JSON null for no reward. Reading matches
// keys without regard to case, skips unknown keys and takes an item's Id as the category's name or
// number; an item of the wrong shape fails the whole read (System::FormatException). There is no
// per-category logic.
#include <optional>
#include <typeindex>
#include <vector>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

namespace CV2Application::Serialization {

// The reading shape of a reward list; converts to a reward list over the same list.
struct SerializedReward {
    std::optional<std::vector<Game::Model::ValueObjects::Item>> Items;

    // The list is taken over, not copied.
    Game::Model::ValueObjects::ItemCollectionVO ToItemCollection() &&;
};

class RewardConverter {
public:
    RewardConverter() = delete;

    // True exactly for ItemCollectionVO (an optional one included).
    static bool CanConvert(std::type_index objectType);
    // Null reads as no reward; an object without "Items" as a reward whose list is absent.
    static std::optional<Game::Model::ValueObjects::ItemCollectionVO> ReadJson(
        const Quarrowe::Common::Backend::Json& json);
    // {"Items": [...]} with each item's category as its number; no reward writes null, an absent
    // list writes an object without "Items".
    static Quarrowe::Common::Backend::Json WriteJson(
        const std::optional<Game::Model::ValueObjects::ItemCollectionVO>& value);
};

} // namespace CV2Application::Serialization
