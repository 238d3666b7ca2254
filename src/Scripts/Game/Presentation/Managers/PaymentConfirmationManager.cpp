#include "Scripts/Game/Presentation/Managers/PaymentConfirmationManager.h"

#include <memory>

#include "Engine/Logger.h"
#include "Quarrowe.Common.Popups/ConfirmationPopupParameters.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"
#include "System/Exception.h"

namespace Game::Presentation {

using Game::Model::ValueObjects::Material;
using Game::Model::Warehouse::MaterialIds;
using Quarrowe::Common::Popups::ConfirmationPopupParameters;
using Quarrowe::Common::Popups::GemsConfirmationStrategy;

PaymentConfirmationManager::PaymentConfirmationManager(
    const SettingsManager& settings, Quarrowe::Common::Popups::IPopupManager& popups,
    const Quarrowe::Common::Localization::ILocalizationProvider& localization, MissingMaterialsCheck missingMaterials)
    : _settings(settings), _popups(popups), _localization(localization),
      _missingMaterials(std::move(missingMaterials)) {}

void PaymentConfirmationManager::PayWithGems(std::int32_t gemPrice, Action successAction,
                                             std::optional<std::string> customConfirmationText) {
    if (!successAction) throw System::ArgumentNullException::ForParameter("successAction");
    Action pay =
        WrapGemPaymentConfirmation(gemPrice, std::move(successAction), std::move(customConfirmationText), false);
    pay();
}

PaymentConfirmationManager::Action PaymentConfirmationManager::WrapGemPaymentConfirmation(
    std::int32_t gemAmount, Action successAction, std::optional<std::string> customConfirmationText,
    bool ignoreConfirmationSetting) const {
    if (!ignoreConfirmationSetting && !_settings.PaymentGemConfirmationEnabled()) return successAction;
    std::string description =
        customConfirmationText ? std::move(*customConfirmationText) : _localization.Translate(DefaultConfirmationKey);
    auto strategy = std::make_shared<const GemsConfirmationStrategy>(std::move(description), gemAmount);
    Quarrowe::Common::Popups::IPopupManager* popups = &_popups;
    return [popups, strategy, successAction]() {
        popups->Open(ConfirmationPopupParameters{strategy, successAction, nullptr});
    };
}

void PaymentConfirmationManager::PayForAction(const Material& price, Action successAction,
                                              std::optional<std::string> customConfirmationText,
                                              bool ignoreConfirmationSetting) {
    if (price.DefinitionId == MaterialIds::Gems) {
        Action pay = WrapGemPaymentConfirmation(price.Amount, std::move(successAction),
                                                std::move(customConfirmationText), ignoreConfirmationSetting);
        if (pay) pay();
        return;
    }
    if (price.DefinitionId == MaterialIds::Money) return;
    std::optional<Game::Model::Production::MissingMaterials> missing;
    if (_missingMaterials) missing = _missingMaterials(std::vector<Material>{price});
    PayForMaterials(missing, std::move(successAction), nullptr);
}

void PaymentConfirmationManager::PayForMaterials(
    const std::optional<Game::Model::Production::MissingMaterials>& missingMaterials, Action successAction,
    Action cancelAction) {
    (void)cancelAction;
    if (!missingMaterials) {
        if (successAction) successAction();
        return;
    }
    if (!missingMaterials->IsValid()) {
        Engine::Debug::DefaultLogger().LogError(
            LogTag, "Something is trying to pay with gems for materials without gem price!");
    }
}

void PaymentConfirmationManager::PayForSpeedUp(System::DateTime, Action, std::optional<std::string>) {}

void PaymentConfirmationManager::PayForSpeedUp(System::DateTime, float, Action, std::optional<std::string>) {}

void PaymentConfirmationManager::PayForTrainSpeedUp(System::DateTime, Action, std::optional<std::string>) {}

} // namespace Game::Presentation
