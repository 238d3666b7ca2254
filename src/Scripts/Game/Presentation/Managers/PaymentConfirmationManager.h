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
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Model/Production/MissingMaterials.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "System/DateTime.h"

namespace Game::Presentation {

class SettingsManager;

class PaymentConfirmationManager final : public Managers::ManagerBase<> {
public:
    QUARROWE_TYPE_NAME(PaymentConfirmationManager, "Game.Presentation.Managers.PaymentConfirmationManager");
    static constexpr std::string_view LogTag = "PaymentConfirmation";
    static constexpr std::string_view DefaultConfirmationKey = "SYS020";

    using Action = std::function<void()>;
    using MissingMaterialsCheck = std::function<std::optional<Game::Model::Production::MissingMaterials>(
        const std::vector<Game::Model::ValueObjects::Material>&)>;

    // In the manager list: the context's settings manager, popups and localization, looked up when
    // a payment needs them (NullReferenceException while one is missing); the missing-materials
    // check is the context's warehouse model's.
    PaymentConfirmationManager();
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
    const SettingsManager& Settings() const;
    Quarrowe::Common::Popups::IPopupManager& Popups() const;
    const Quarrowe::Common::Localization::ILocalizationProvider& Localization() const;
    std::optional<Game::Model::Production::MissingMaterials> MissingPurchasableMaterials(
        const std::vector<Game::Model::ValueObjects::Material>& materials) const;

    const SettingsManager* _settings = nullptr;
    Quarrowe::Common::Popups::IPopupManager* _popups = nullptr;
    const Quarrowe::Common::Localization::ILocalizationProvider* _localization = nullptr;
    MissingMaterialsCheck _missingMaterials;
};

} // namespace Game::Presentation
