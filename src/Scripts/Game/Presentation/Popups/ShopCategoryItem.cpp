/*
 * Builds the market's tab lists from the market category definitions, and the parameters that open
 * the market on one event run's shop. Both list getters share one helper that sorts the rows and
 * keeps those their predicate accepts, so they differ only in the ids they let through. The event
 * shop bypasses that helper and makes its single tab itself, going from the run id to the run's
 * row and on to its event.
 */
#include <algorithm>

#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Event/Definitions/EventDefinition.h"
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
    // Stable, so rows with equal Order stay as the definitions gave them: orders 2, 1, 2 become 1,
    // 2, 2 with the first 2 still ahead.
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

MarketPopupParameters MarketPopupParameters::ForEventShop(const PresentationContext& context,
                                                          const Game::Model::Identifiers::EventRunId& eventRunId) {
    MarketPopupParameters parameters;
    parameters.MarketCategoryId = MarketCategoryDefinition::CATEGORY_EVENT;
    std::string spriteId;
    std::string nameLocaKey;
    if (::Definitions::GameDefinitions* definitions = context.Definitions()) {
        if (const auto run = definitions->Find<::Definitions::EventRunDefinition>(eventRunId.Id())) {
            nameLocaKey = run->NameLocaKey;
            // The label comes from the run but the icon from its event, so a run whose event row
            // isn't found keeps its label and gets an empty sprite id.
            if (const auto event = definitions->Find<::Definitions::EventDefinition>(run->EventId().Id()))
                spriteId = event->PreviewSpriteId();
        }
    }
    parameters.ActiveCategoryItems.emplace_back(MarketCategoryDefinition::CATEGORY_EVENT, std::move(spriteId),
                                                std::move(nameLocaKey), eventRunId);
    return parameters;
}

} // namespace Game::Presentation::Popups
