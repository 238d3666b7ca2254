#include <algorithm>

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Market/Definitions/MarketDefinitions.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Popups/ShopPopupParameters.h"

namespace Game::Presentation::Popups {

namespace {

template <class Keep>
std::vector<ShopCategoryItem> Categories(const PresentationContext& context, Keep keep) {
    std::vector<ShopCategoryItem> tabs;
    ::Definitions::GameDefinitions* definitions = context.Definitions();
    if (definitions == nullptr) return tabs;
    auto rows = ::Definitions::MarketCategoryDefinitionExtension::GetMarketCategoryDefinitions(*definitions);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Order < b->Order; });
    for (const auto& row : rows) {
        if (row == nullptr || !keep(row->IdRaw)) continue;
        tabs.emplace_back(row->Id(), row->UiSpriteIdRaw, row->NameLocaKey);
    }
    return tabs;
}

} // namespace

std::vector<ShopCategoryItem> ShopCategoryItem::GetDefaultCategories(const PresentationContext& context) {
    return Categories(context, [](const std::string& id) {
        return id != MarketCategoryDefinition::CATEGORY_VIP.Id() && id != MarketCategoryDefinition::CATEGORY_EVENT.Id();
    });
}

std::vector<ShopCategoryItem> ShopCategoryItem::GetEventCategory(const PresentationContext& context) {
    return Categories(context, [](const std::string& id) { return id == MarketCategoryDefinition::CATEGORY_EVENT.Id(); });
}

} // namespace Game::Presentation::Popups
