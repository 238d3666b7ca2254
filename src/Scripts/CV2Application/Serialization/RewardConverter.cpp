/*
 * Maps reward lists to and from JSON by delegating to the list type's own from_json and to_json,
 * adding just the null case for an absent reward.
 */
#include "Scripts/CV2Application/Serialization/RewardConverter.h"

#include <memory>

namespace CV2Application::Serialization {

using Game::Model::ValueObjects::Item;
using Game::Model::ValueObjects::ItemCollectionVO;
using Quarrowe::Common::Backend::BackendJson;
using Quarrowe::Common::Backend::Json;

// Callable only on an rvalue, since it moves the vector out of Items. Absent Items gives a default
// collection, which stays distinct from a present but empty list.
ItemCollectionVO SerializedReward::ToItemCollection() && {
    if (!Items) return ItemCollectionVO();
    return ItemCollectionVO(std::make_shared<std::vector<Item>>(std::move(*Items)));
}

bool RewardConverter::CanConvert(std::type_index objectType) {
    return objectType == std::type_index(typeid(ItemCollectionVO)) ||
           objectType == std::type_index(typeid(std::optional<ItemCollectionVO>));
}

std::optional<ItemCollectionVO> RewardConverter::ReadJson(const Json& json) {
    if (json.is_null()) return std::nullopt;
    // The reward list's own reading (ItemCollectionVO.h) is the one form of it.
    ItemCollectionVO reward;
    from_json(json, reward);
    return reward;
}

Json RewardConverter::WriteJson(const std::optional<ItemCollectionVO>& value) {
    // Returns early because to_json needs an actual collection to read.
    if (!value) return Json();
    Json json;
    to_json(json, *value);
    return json;
}

} // namespace CV2Application::Serialization
