#pragma once
// What the locomotive detail screens reach through the presentation context: translations, sprites,
// the unit setting, the vehicle models and the warehouse. Each answer is neutral without the
// service (the key itself, no sprite, metric units, no model) so a screen never reads past one.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/UI/Image.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"

namespace Game::Presentation::UI::Popups::LocomotiveDetailSupport {

inline PresentationServices* Services(PresentationContext* context) {
    return context != nullptr ? &context->Services() : nullptr;
}

inline std::string Translate(PresentationContext* context, std::string_view key) {
    if (context != nullptr && context->HasLocalization()) return context->Localization().Translate(key);
    return std::string(key);
}

inline void LoadSprite(PresentationContext* context, Engine::Image* image, const std::string& spriteId) {
    if (context != nullptr && image != nullptr && context->HasAssets()) context->Assets().LoadSprite(image, spriteId, false);
}

// Metric unless the player's setting says otherwise.
inline bool MetricUnits(PresentationContext* context) {
    if (context == nullptr) return true;
    const SettingsManager* settings = context->Services().Settings;
    return settings == nullptr || settings->MetricUnits();
}

// The passenger-train model's full read side; null without one.
inline const Game::Model::PassengerTrain::PassengerTrainModel* PassengerTrains(const PresentationServices* services) {
    return services != nullptr
               ? dynamic_cast<const Game::Model::PassengerTrain::PassengerTrainModel*>(services->PassengerTrainModel)
               : nullptr;
}

// The price of a stat's upgrade at `level` from the price row of the stat definition that is set (a
// locomotive's before a passenger train's), as `priceOf` picks it from the row; none without a
// definition, its model or its row, and no items for a price without any.
template <class TPriceOf>
std::optional<std::vector<Game::Model::ValueObjects::Item>>
StatUpgradePrice(const PresentationServices* services, const ::Definitions::LocomotiveStatDefinition* locomotiveStat,
                 const ::Definitions::PassengerTrainStatDefinition* passengerTrainStat, std::int32_t level,
                 TPriceOf priceOf) {
    const auto fromRow = [&priceOf](const auto& row) -> std::optional<std::vector<Game::Model::ValueObjects::Item>> {
        if (row == nullptr) return std::nullopt;
        const auto& items = priceOf(*row).Items();
        return items ? *items : std::vector<Game::Model::ValueObjects::Item>{};
    };
    if (locomotiveStat != nullptr) {
        if (services == nullptr || services->LocomotiveModel == nullptr) return std::nullopt;
        return fromRow(services->LocomotiveModel->GetStatUpgradeDefinition(*locomotiveStat, level));
    }
    if (passengerTrainStat != nullptr) {
        const auto* trains = PassengerTrains(services);
        if (trains == nullptr) return std::nullopt;
        return fromRow(trains->GetStatUpgradeDefinition(*passengerTrainStat, level));
    }
    return std::nullopt;
}

} // namespace Game::Presentation::UI::Popups::LocomotiveDetailSupport
