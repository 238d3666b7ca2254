/*
 * Each payment is reduced to a callable that either runs the success action or first opens the
 * confirmation popup. Gem prices go through WrapGemPaymentConfirmation, which makes that choice
 * from the setting. Prices in other materials, apart from money, go to the warehouse check, whose
 * result PayForMaterials turns into a call or a log entry. The private accessors prefer the
 * collaborators given to the constructor and fall back to the presentation context on each call,
 * so the context may be filled after the manager is built.
 */
#include "Scripts/Game/Presentation/Managers/PaymentConfirmationManager.h"

#include <memory>

#include "Engine/Logger.h"
#include "Scripts/Game/Presentation/UI/Popups/Confirmation/ConfirmationPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/Confirmation/GemsConfirmationStrategy.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "System/Exception.h"

namespace Game::Presentation {

using Game::Model::ValueObjects::Material;
using Game::Model::Warehouse::MaterialIds;
using Game::Presentation::UI::Popups::ConfirmationPopupParameters;
using Game::Presentation::UI::Popups::GemsConfirmationStrategy;

PaymentConfirmationManager::PaymentConfirmationManager(
    const SettingsManager& settings, Quarrowe::Common::Popups::IPopupManager& popups,
    const Quarrowe::Common::Localization::ILocalizationProvider& localization, MissingMaterialsCheck missingMaterials)
    : _settings(&settings), _popups(&popups), _localization(&localization),
      _missingMaterials(std::move(missingMaterials)) {}

PaymentConfirmationManager::PaymentConfirmationManager() = default;

// A default-constructed manager has a null pointer here and asks the context every time. Nothing
// found there is stored, so a later call sees whatever the context holds then.
const SettingsManager& PaymentConfirmationManager::Settings() const {
    if (_settings != nullptr) return *_settings;
    return Require(Require(Context()).Settings());
}

Quarrowe::Common::Popups::IPopupManager& PaymentConfirmationManager::Popups() const {
    if (_popups != nullptr) return *_popups;
    return Require(ContextServices().NewPopups);
}

const Quarrowe::Common::Localization::ILocalizationProvider& PaymentConfirmationManager::Localization() const {
    if (_localization != nullptr) return *_localization;
    return Require(ContextServices().Localization);
}

std::optional<Game::Model::Production::MissingMaterials> PaymentConfirmationManager::MissingPurchasableMaterials(
    const std::vector<Material>& materials) const {
    // An empty function counts as not given, which sends the question to the context's warehouse
    // model.
    if (_missingMaterials) return _missingMaterials(materials);
    return Require(ContextServices().WarehouseModel).GetMissingPurchasableMaterials(materials);
}

void PaymentConfirmationManager::PayWithGems(std::int32_t gemPrice, Action successAction,
                                             std::optional<std::string> customConfirmationText) {
    // Checked before wrapping, so a missing action fails here at once and not when the popup later
    // tries to confirm.
    if (!successAction) throw System::ArgumentNullException::ForParameter("successAction");
    Action pay =
        WrapGemPaymentConfirmation(gemPrice, std::move(successAction), std::move(customConfirmationText), false);
    // Never empty at this point: it is either the action checked above or the popup-opening
    // lambda.
    pay();
}

PaymentConfirmationManager::Action PaymentConfirmationManager::WrapGemPaymentConfirmation(
    std::int32_t gemAmount, Action successAction, std::optional<std::string> customConfirmationText,
    bool ignoreConfirmationSetting) const {
    // With the ignore flag set, the test stops early and the settings are not read at all.
    if (!ignoreConfirmationSetting && !Settings().PaymentGemConfirmationEnabled()) return successAction;
    // Presence decides, not content: a custom text that is present but empty still replaces the
    // translated default.
    std::string description =
        customConfirmationText ? std::move(*customConfirmationText) : Localization().Translate(DefaultConfirmationKey);
    // Looked up while wrapping, so a missing popup manager throws here and not when the action
    // runs. The lambda keeps this raw pointer and copies of the rest but not the manager itself,
    // so the popup manager must outlive the returned action.
    Quarrowe::Common::Popups::IPopupManager* popups = &Popups();
    // A strategy per showing: the popup initialises and disposes the one it is given.
    return [popups, description = std::move(description), gemAmount, successAction]() {
        popups->Open(ConfirmationPopupParameters{std::make_shared<GemsConfirmationStrategy>(description, gemAmount),
                                                 successAction, nullptr});
    };
}

void PaymentConfirmationManager::PayForAction(const Material& price, Action successAction,
                                              std::optional<std::string> customConfirmationText,
                                              bool ignoreConfirmationSetting) {
    // A gem price never reaches the warehouse check; its amount goes straight to the confirmation.
    if (price.DefinitionId == MaterialIds::Gems) {
        Action pay = WrapGemPaymentConfirmation(price.Amount, std::move(successAction),
                                                std::move(customConfirmationText), ignoreConfirmationSetting);
        // Unlike PayWithGems, an empty success action is tolerated: with confirmation off it comes
        // back unwrapped, and calling it would throw std::bad_function_call.
        if (pay) pay();
        return;
    }
    if (price.DefinitionId == MaterialIds::Money) return;
    PayForMaterials(MissingPurchasableMaterials(std::vector<Material>{price}), std::move(successAction), nullptr);
}

void PaymentConfirmationManager::PayForMaterials(
    const std::optional<Game::Model::Production::MissingMaterials>& missingMaterials, Action successAction,
    Action cancelAction) {
    (void)cancelAction;
    // No value means nothing is missing, so the action runs at once without a popup.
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
