/*
 * Turns the latest account notification data into one of three named looks and keeps that look
 * current with timers. Start hides the object, subscribes to the update event and asks for data.
 * Each such event runs Refresh, which plans the next request, picks the look and starts either the
 * one-second countdown or the delayed gift tooltip. _nextDailyGiftTime and _gift carry what
 * Refresh found to those later callbacks. OnDestroy takes back the subscription and the scheduled
 * callbacks.
 */
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/HUDNuvoIdButton.h"

#include <cmath>
#include <string>

#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Backend/Login/Login.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Other/AutomaticGameReloaderManager.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Popups/NuvoIdPopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/GameTooltips.h"
#include "Scripts/Game/Presentation/UI/Common/ItemExtensions.h"
#include "Scripts/Game/Services/RequestNuvoIdNotificationsUpdate.h"
#include "Scripts/Game/Services/ServiceProvider.h"
#include "Scripts/Utils/TimeSpanUtils.h"

namespace Game::Presentation::UI::HUD {

void HUDNuvoIdButton::Start() {
    PresentationServices* services = ServicesOrNull();
    // Read once here. A null backend is later handled like a missing account, both in Refresh and
    // in OnTap.
    _backend = services != nullptr ? services->Backend : nullptr;
    SceneObject()->SetActive(false);
    SetWarning(true);
    SetState(_nuvoIdState);
    BindTap();
    // Subscribing comes before the request, so an update raised while the command is still being
    // processed reaches the button too.
    RegisterEvent<&HUDNuvoIdButton::OnNotificationsUpdated>();
    _subscribed = true;
    RequestUpdate();
}

void HUDNuvoIdButton::OnDestroy() {
    ClearButton();
    // The flag covers a button destroyed before Start ran, which has nothing to unregister.
    if (_subscribed) UnregisterEvent<&HUDNuvoIdButton::OnNotificationsUpdated>();
    _subscribed = false;
    Unschedule(Callback<&HUDNuvoIdButton::UpdateCountdown>());
    Unschedule(Callback<&HUDNuvoIdButton::RequestUpdate>());
    // The gift offer holds this button too: it must not run once the button is gone.
    Unschedule(Callback<&HUDNuvoIdButton::OfferGiftTooltip>());
}

void HUDNuvoIdButton::RequestUpdate() {
    if (PresentationContext* context = Context(); context != nullptr && context->GameModel() != nullptr)
        context->ProcessCommand(Game::Services::RequestNuvoIdNotificationsUpdateInput{true});
}

// Walks from the services to the model to its provider; a null at any step gives null, which
// Refresh takes as a reason to change nothing.
const Game::Services::NuvoIdNotificationsService* HUDNuvoIdButton::NotificationsService() const {
    const PresentationServices* services = ServicesOrNull();
    const auto* model = services != nullptr ? services->GameModel : nullptr;
    const Game::Services::ServiceProvider* provider = model != nullptr ? model->Services() : nullptr;
    return provider != nullptr ? provider->Get<Game::Services::NuvoIdNotificationsService>() : nullptr;
}

void HUDNuvoIdButton::OnNotificationsUpdated(const Game::Services::GameNotificationEvents::OnGameNotificationsUpdated&) {
    Refresh();
}

void HUDNuvoIdButton::Refresh() {
    const PresentationServices* services = ServicesOrNull();
    const Game::Services::NuvoIdNotificationsService* service = NotificationsService();
    // Leaving here keeps the current look and any request already planned, because the
    // unscheduling comes after this check.
    if (services == nullptr || service == nullptr || !services->ServerTime) return;
    const System::DateTime now = services->ServerNow();
    // A newer plan replaces the pending one.
    Unschedule(Callback<&HUDNuvoIdButton::RequestUpdate>());
    // With the next update at 12:00:30 and the server at 12:00:00, the request is planned 30
    // seconds ahead; from 12:00:30 on it goes out at once.
    const System::TimeSpan untilNext = service->NextUpdateDateTime() - now;
    if (untilNext <= System::TimeSpan::Zero)
        RequestUpdate();
    else
        ScheduleOnce(Callback<&HUDNuvoIdButton::RequestUpdate>(), untilNext);

    const std::optional<Game::Services::NuvoIdNotificationsData>& data = service->LastData();
    // The button hides without data, but the request planned above stays in place, so a later
    // update can bring it back.
    if (!data) {
        SceneObject()->SetActive(false);
        return;
    }
    SceneObject()->SetActive(true);
    // The warning is not switched on again here: once a tap has cleared it, later updates without
    // an account leave it off.
    if (_backend == nullptr || !_backend->Login().HasNuvoId()) {
        SetState(_nuvoIdState);
        return;
    }
    SetWarning(false);
    const Model::ValueObjects::Item material{Model::Identifiers::MaterialId(GiftMaterial)};
    PresentationContext* context = Context();
    // The picture is optional: if the context, asset manager, image or sprite id is missing, the
    // look below is still chosen.
    if (context != nullptr && context->AssetManager() != nullptr && _giftImage) {
        const ItemVisualData visuals = ItemExtensions::GetVisuals(material, *context);
        if (visuals.SpriteId) context->AssetManager()->LoadSprite(_giftImage.Get(), *visuals.SpriteId);
    }
    const auto future = data->FindFutureNotificationOfType(now, DailyGiftNotification);
    // The gift is due when its notification is showing now, even if another one lies ahead, and
    // also when none lies ahead. Past this branch future therefore holds a value, and the
    // countdown can use it unchecked.
    if (data->IsAnyNotificationShownOfType(now, DailyGiftNotification) || !future) {
        // A countdown left from an earlier refresh would go on writing the timer text every
        // second.
        Unschedule(Callback<&HUDNuvoIdButton::UpdateCountdown>());
        SetState(_dailyRewardState);
        // Stays 0 when there are no definitions; 0 is also the default handed to the setting.
        std::int32_t amount = 0;
        if (services->Definitions != nullptr)
            amount = ::Definitions::DefinitionExtensions::GetSetting(*services->Definitions, "game", GiftAmountSetting)
                         ->Get(std::int32_t{0});
        // Kept in a member because the tooltip reads it only after the delay, when this call has
        // long returned.
        _gift = Model::ValueObjects::Item(Model::Identifiers::MaterialId(GiftMaterial), amount);
        if (services->WarehouseModel != nullptr) _gift = services->WarehouseModel->ScaleItem(_gift, false);
        ScheduleOnce(Callback<&HUDNuvoIdButton::OfferGiftTooltip>(), GiftTooltipDelaySeconds);
        return;
    }
    // Set before the countdown is scheduled, since UpdateCountdown measures against it.
    _nextDailyGiftTime = future->NotifyFrom;
    // Goes out on every refresh that ends in the timer look, not just on the first, so listeners
    // must accept repeats.
    TriggerEvent(NuvoIdHUDChangedToTimer{});
    SetState(_timerState);
    Schedule(Callback<&HUDNuvoIdButton::UpdateCountdown>(), 0.0, 1.0);
}

void HUDNuvoIdButton::UpdateCountdown() {
    const PresentationServices* services = ServicesOrNull();
    if (services == nullptr || !services->ServerTime) return;
    // Measured afresh from server time on each tick, so late or skipped ticks add no drift. With
    // 90.5 seconds left the value formatted is 90, with 91.5 it is 92.
    const auto remaining = static_cast<float>((_nextDailyGiftTime - services->ServerNow()).TotalSeconds());
    // Whole seconds, halves to the even neighbour (the default rounding mode).
    const double seconds = std::nearbyint(static_cast<double>(remaining));
    const std::string text = ::Utils::TimeSpanUtils::ToAutoFormattedString(System::TimeSpan::FromSeconds(seconds));
    if (auto* timer = _timer.Get(); timer != nullptr && timer->Text) timer->Text->SetText(text);
}

void HUDNuvoIdButton::OfferGiftTooltip() {
    // Several refreshes may each schedule this offer; after the first one made, the rest end here.
    if (_tooltipAlreadyShown) return;
    PresentationContext* context = Context();
    if (context == nullptr) return;
    PresentationServices& services = context->Services();
    // While a popup is open the offer puts itself off by another two seconds, as often as needed.
    // A missing popup manager counts as no popup open.
    if (services.NewPopups != nullptr && !services.NewPopups->IsEmpty()) {
        ScheduleOnce(Callback<&HUDNuvoIdButton::OfferGiftTooltip>(), GiftTooltipDelaySeconds);
        return;
    }
    // From here the offer counts as made, even if no anchor or tooltip manager is found below.
    _tooltipAlreadyShown = true;
    UXLibButton* button = KitButton();
    Engine::UIRect* anchor = button != nullptr ? button->MainRT() : nullptr;
    if (anchor == nullptr || services.TooltipManager == nullptr) return;
    auto* tooltip = dynamic_cast<SharedWidgets::NuvoIdTooltipBehaviour*>(services.TooltipManager->ShowTooltip(
        typeid(SharedWidgets::NuvoIdTooltipBehaviour), anchor, Managers::TooltipTypeId::TypeId01,
        Managers::TooltipLocation::Left));
    if (tooltip == nullptr) return;
    const ItemVisualData visuals = ItemExtensions::GetVisuals(_gift, *context);
    tooltip->Init(context, Translate(GiftTooltipKey), std::to_string(_gift.Amount), visuals.SpriteId.value_or(""));
}

void HUDNuvoIdButton::OnTap() {
    // The login is asked again at tap time, so an account gained since the last Refresh already
    // leads to the web page. The check also guarantees a backend for the dereference below.
    if (_backend == nullptr || !_backend->Login().HasNuvoId()) {
        if (const PresentationServices* services = ServicesOrNull(); services != nullptr && services->NewPopups != nullptr)
            services->NewPopups->Open(Popups::NuvoIdPopupParameters(nullptr));
        SetWarning(false);
        return;
    }
    // Leaving for the browser must not reload the game on return.
    TriggerEvent(Managers::AutomaticGameReloaderManagerBehaviour::SetIgnoreAutoRestartOnFocusLostEvent{});
    Quarrowe::Common::Backend::WebAuthorizedUrlOpener(*_backend).OpenWebAuthorizedUrlForCga(DailyGiftNotification);
}

void HUDNuvoIdButton::SetState(const std::string& state) {
    // Stored even without a state manager, so CurrentState still reports the look last chosen.
    _currentState = state;
    if (auto* manager = _stateManager.Get()) manager->ChangeStateTo(state);
}

void HUDNuvoIdButton::SetWarning(bool shown) const {
    if (Engine::Image* dot = _warningNotification.Get()) dot->SceneObject()->SetActive(shown);
}

} // namespace Game::Presentation::UI::HUD
