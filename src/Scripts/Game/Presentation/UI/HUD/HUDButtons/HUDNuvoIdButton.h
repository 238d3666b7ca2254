#pragma once
// The HUD's account-service button. Hidden until the account notifications have data; then
// "NuvoId" (no account), "DailyReward" (the daily gift is due: a fuel gift, offered once in a
// tooltip) or "Timer" (a countdown to the next gift), re-evaluated on every notification update.
// A tap opens the account popup without an account, else the account's daily-gift web page.
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/HUDButtons.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/NuvoIdHUDEvents.h"
#include "Scripts/Game/Services/NuvoIdNotificationsService.h"
#include "System/DateTime.h"

namespace Quarrowe::Common::Backend {
class BackendFacade;
}

namespace Game::Presentation::UI::HUD {

class HUDNuvoIdButton final : public Engine::Cloneable<HUDNuvoIdButton, HUDKitButtonBase> {
public:
    static constexpr const char* DailyGiftNotification = "daily_gift";
    static constexpr const char* GiftMaterial = "train_fuel";
    static constexpr const char* GiftAmountSetting = "nuvo_daily_gift_fuel_amount";
    static constexpr const char* GiftTooltipKey = "GUI695";
    static constexpr double GiftTooltipDelaySeconds = 2.0;

    HUDNuvoIdButton() = default;
    // A copy keeps the scene's fields and starts with no plan, gift or tooltip shown.
    HUDNuvoIdButton(const HUDNuvoIdButton& other)
        : Cloneable(other), _giftImage(other._giftImage), _warningNotification(other._warningNotification),
          _timer(other._timer), _stateManager(other._stateManager), _nuvoIdState(other._nuvoIdState),
          _dailyRewardState(other._dailyRewardState), _timerState(other._timerState) {}

    Engine::Ref<Engine::Image> _giftImage;
    Engine::Ref<Engine::Image> _warningNotification;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _timer;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    std::string _nuvoIdState = "NuvoId";
    std::string _dailyRewardState = "DailyReward";
    std::string _timerState = "Timer";

    const std::string& CurrentState() const noexcept { return _currentState; }
    const System::DateTime& NextDailyGiftTime() const noexcept { return _nextDailyGiftTime; }
    bool TooltipAlreadyShown() const noexcept { return _tooltipAlreadyShown; }
    // The gift of the last due state (material "train_fuel", scaled to the era).
    const Model::ValueObjects::Item& Gift() const noexcept { return _gift; }

    void Refresh();
    // The timer's text: the whole seconds left to the next gift.
    void UpdateCountdown();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        HUDKitButtonBase::RemapReferences(map);
        map(_giftImage);
        map(_warningNotification);
        map(_timer);
        map(_stateManager);
    }
    std::string TypeName() const override { return "HUDNuvoIdButton"; }

protected:
    void Start() override;
    void OnDestroy() override;
    void OnTap() override;

private:
    void OnNotificationsUpdated(const Game::Services::GameNotificationEvents::OnGameNotificationsUpdated& evt);
    void RequestUpdate();
    void OfferGiftTooltip();
    void SetState(const std::string& state);
    void SetWarning(bool shown) const;
    const Game::Services::NuvoIdNotificationsService* NotificationsService() const;

    Quarrowe::Common::Backend::BackendFacade* _backend = nullptr;
    System::DateTime _nextDailyGiftTime;
    bool _tooltipAlreadyShown = false;
    bool _subscribed = false;
    std::string _currentState;
    Model::ValueObjects::Item _gift;
};

} // namespace Game::Presentation::UI::HUD
