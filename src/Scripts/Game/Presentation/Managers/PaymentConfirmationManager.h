#pragma once
// Puts gem spending behind the confirmation popup when the player's setting asks for it, and
// sends payments in other materials through the warehouse's missing-materials check. Buying
// missing materials and speed-ups have no effect in this client. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Game/Model/Production/MissingMaterials.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "System/DateTime.h"

namespace Game::Presentation {

class SettingsManager;

class PaymentConfirmationManager {
public:
    static constexpr std::string_view LogTag = "PaymentConfirmation";
    static constexpr std::string_view DefaultConfirmationKey = "SYS020";

    using Action = std::function<void()>;
    using MissingMaterialsCheck = std::function<std::optional<Game::Model::Production::MissingMaterials>(
        const std::vector<Game::Model::ValueObjects::Material>&)>;

    // missingMaterials is the warehouse model's missing purchasable materials check.
    PaymentConfirmationManager(const SettingsManager& settings, Quarrowe::Common::Popups::IPopupManager& popups,
                               const Quarrowe::Common::Localization::ILocalizationProvider& localization,
                               MissingMaterialsCheck missingMaterials);

    // ArgumentNullException without a success action.
    void PayWithGems(std::int32_t gemPrice, Action successAction,
                     std::optional<std::string> customConfirmationText = std::nullopt);
    void PayForAction(const Game::Model::ValueObjects::Material& price, Action successAction,
                      std::optional<std::string> customConfirmationText = std::nullopt,
                      bool ignoreConfirmationSetting = false);
    void PayForMaterials(const std::optional<Game::Model::Production::MissingMaterials>& missingMaterials,
                         Action successAction, Action cancelAction);

    void PayForSpeedUp(System::DateTime finishTime, Action successAction,
                       std::optional<std::string> customConfirmationText = std::nullopt);
    void PayForSpeedUp(System::DateTime finishTime, float priceCoefficient, Action successAction,
                       std::optional<std::string> customConfirmationText = std::nullopt);
    void PayForTrainSpeedUp(System::DateTime finishTime, Action successAction,
                            std::optional<std::string> customConfirmationText = std::nullopt);

    // The success action itself while confirmation is off (and not ignored); otherwise an action
    // that opens the confirmation popup with the success action as its confirm action.
    Action WrapGemPaymentConfirmation(std::int32_t gemAmount, Action successAction,
                                      std::optional<std::string> customConfirmationText,
                                      bool ignoreConfirmationSetting) const;

private:
    const SettingsManager& _settings;
    Quarrowe::Common::Popups::IPopupManager& _popups;
    const Quarrowe::Common::Localization::ILocalizationProvider& _localization;
    MissingMaterialsCheck _missingMaterials;
};

} // namespace Game::Presentation
