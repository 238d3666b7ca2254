#pragma once
// What the locomotive detail screens reach through the presentation context: translations, sprites,
// the unit setting, the vehicle models and the warehouse. Each answer is neutral without the
// service (the key itself, no sprite, metric units, no model) so a screen never reads past one.
#include <string>
#include <string_view>

#include "Engine/UI/Image.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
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

} // namespace Game::Presentation::UI::Popups::LocomotiveDetailSupport
