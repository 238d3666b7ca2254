/*
 * Turns taps on HUD buttons into popups, screen changes or camera events, and keeps some buttons'
 * visibility and labels in step with the game model. A tap runs from the kit button's click action
 * through OnClicked, which filters on interactability, to the virtual OnTap. Services are looked
 * up at the moment of use, and a missing one makes the tap do nothing or leaves a default state.
 * Buttons with live state register for events or a schedule in Start and undo that in OnDestroy.
 */
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/HUDButtons.h"

#include <algorithm>

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Localization/ILocalization.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Game/Model/DailyTask/IDailyTaskModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Message/IMessageModel.h"
#include "Scripts/Game/Model/SpecialOffer/ISpecialOfferModel.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/City/CityBehaviour.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/CityManager.h"
#include "Scripts/Game/Presentation/Popups/EditCityRoadPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/CityBuildingsPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/ShopPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBoard/MessageBoardPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/SettingsPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/WeeklyTasksPopup/WeeklyTasksPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/PiggyBanks/PiggyBanksPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/RegularOfferShop/RegularOfferShopPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/SocialInvite/SocialInvitePopupParameters.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/String.h"

namespace Game::Presentation::UI::HUD {

namespace {

// Null when the services or the game model are absent, so callers treat that like a model that is
// not there.
template <class T>
const T* ReadOnlyModel(const PresentationServices* services) {
    return services != nullptr && services->GameModel != nullptr ? services->GameModel->GetReadOnly<T>() : nullptr;
}

// Takes the parameters by value and moves them on, keeping their concrete type for Open. Without a
// popup manager the tap is dropped silently.
void OpenPopup(const PresentationServices* services, auto parameters) {
    if (services != nullptr && services->NewPopups != nullptr) services->NewPopups->Open(std::move(parameters));
}

} // namespace

PresentationServices* HUDButtonBase::ServicesOrNull() const {
    PresentationContext* context = Context();
    return context != nullptr ? &context->Services() : nullptr;
}

std::string HUDButtonBase::Translate(std::string_view key) const {
    const PresentationServices* services = ServicesOrNull();
    return services != nullptr && services->Localization != nullptr ? services->Localization->Translate(key)
                                                                      : std::string(key);
}

// Does nothing without a kit button or when that button has no text, so icon-only buttons can
// share this code.
void HUDButtonBase::SetLabel(const std::string& text) const {
    UXLibButton* button = KitButton();
    if (button == nullptr) return;
    if (Engine::TextComponent* label = button->Text.Get()) label->SetText(text);
}

// Wraps the existing click action instead of replacing it. Call it once per button: a second call
// would wrap the first handler as well, and one tap would run OnTap twice.
void HUDButtonBase::BindTap() {
    UXLibButton* button = KitButton();
    if (button == nullptr) return;
    const UXLibButton::ClickAction previous = button->OnClickAction();
    // Held as a Ref and checked on each tap, because the kit button may keep the action after this
    // component is gone.
    const Engine::Ref<HUDButtonBase> self(this);
    button->SetOnClickAction([previous, self](bool interactable) {
        // The earlier action runs first and gets the same flag, also for taps that OnClicked then
        // ignores.
        if (previous) previous(interactable);
        if (HUDButtonBase* target = self.Get()) target->OnClicked(interactable);
    });
}

void HUDButtonBase::OnClicked(bool interactable) {
    // The kit button reports taps while not interactable too, so the filter sits here and a
    // subclass can lift it through TapsWhenNotInteractable.
    if (interactable || TapsWhenNotInteractable()) OnTap();
}

void HUDButtonBase::ClearButton() {
    // The kit button may already be gone when this runs during destruction.
    if (UXLibButton* button = KitButton()) button->RemoveAllListeners();
}

void HUDDepotButton::OnTap() {
    // Passes a default-constructed era id, so no particular era is chosen here.
    if (const PresentationServices* services = ServicesOrNull(); services != nullptr && services->AutoPopupManager)
        services->AutoPopupManager->OpenLocoDepot(Model::Identifiers::EraId());
}

void HUDMapButton::OnTap() {
    if (const PresentationServices* services = ServicesOrNull();
        services != nullptr && services->ScreenNavigatorManager != nullptr)
        services->ScreenNavigatorManager->NavigateToCurrentEraMap();
}

void HUDRegularShopButton::OnTap() {
    OpenPopup(ServicesOrNull(), Popups::RegularOfferShopPopupParameters(::Definitions::RegularContentOfferTypeEnum::locomotive));
}

void HUDWarehouseButton::OnTap() {
    if (const PresentationServices* services = ServicesOrNull(); services != nullptr && services->AutoPopupManager)
        services->AutoPopupManager->OpenWarehouse();
}

void HUDRoadButton::OnTap() { OpenPopup(ServicesOrNull(), EditCityRoadPopupParameters{}); }

void HUDBuildingsInventoryButton::OnTap() { OpenPopup(ServicesOrNull(), BuildingsInventoryPopupParameters{}); }

void HUDShopResidentialBuildingsButton::OnTap() {
    OpenPopup(ServicesOrNull(), ShopResidentialBuildingsPopupParameters{});
}

void HUDShopServiceBuildingsButton::OnTap() { OpenPopup(ServicesOrNull(), ShopServiceBuildingsPopupParameters{}); }

// Needs the context, the city manager and its city behaviour; if one is missing the camera stays
// where it is.
void HUDFocusButtonBase::Focus(bool city) {
    PresentationContext* context = Context();
    auto* cities = context != nullptr ? context->GetManager<Managers::CityManager>() : nullptr;
    City::CityBehaviour* behaviour = cities != nullptr ? cities->CityBehaviour() : nullptr;
    if (behaviour == nullptr) return;
    Camera::WorldCameraEvents::CameraFocusEvent focus;
    focus.FollowObject = city ? behaviour->CityFocusPoint : behaviour->TrainyardFocusPoint;
    // The camera is not touched directly: the focus point travels in an event, and whoever handles
    // that event does the move.
    TriggerEvent(std::make_shared<Camera::WorldCameraEvents::CameraFocusEvent>(std::move(focus)));
}

void HUDSettingsButton::OnTap() {
    OpenPopup(ServicesOrNull(), Popups::SettingsPopupParameters(Popups::SettingsTabType::General, true));
}

void HUDNewsButton::Start() {
    BindTap();
    // Registered before the first visibility check, which may hide the object. The registration is
    // removed in OnDestroy, not on hiding, so a later event can show the button again.
    RegisterEvent<&HUDNewsButton::OnReadStatusChanged>();
    UpdateVisibility();
}

void HUDNewsButton::OnDestroy() {
    UnregisterEvent<&HUDNewsButton::OnReadStatusChanged>();
    ClearButton();
}

void HUDSocialInviteButton::OnTap() { OpenPopup(ServicesOrNull(), Popups::SocialInvitePopupParameters{}); }

void HUDPiggyBanksButton::OnTap() { OpenPopup(ServicesOrNull(), Popups::PiggyBanksPopupParameters{}); }

void HUDNewsButton::OnTap() { OpenPopup(ServicesOrNull(), Popups::MessageBoardPopupParameters{}); }

void HUDNewsButton::OnReadStatusChanged(const Model::Message::MessagesEvents::MessagesReadStatusChangesEvent&) {
    UpdateVisibility();
}

void HUDNewsButton::UpdateVisibility() {
    const auto* messages = ReadOnlyModel<Model::Message::IMessageModel>(ServicesOrNull());
    // A missing message model counts as no unread messages and hides the button.
    SceneObject()->SetActive(messages != nullptr && !messages->GetUnreadMessages().empty());
}

void HUDWeeklyTasksButton::Start() {
    // Sets the initial state from the model; later changes arrive through the event registered
    // below.
    UpdateVisibility();
    BindTap();
    RegisterEvent<&HUDWeeklyTasksButton::OnDailyTaskChanged>();
}

void HUDWeeklyTasksButton::OnDestroy() {
    ClearButton();
    UnregisterEvent<&HUDWeeklyTasksButton::OnDailyTaskChanged>();
}

void HUDWeeklyTasksButton::OnTap() { OpenPopup(ServicesOrNull(), Popups::WeeklyTasksPopupParameters{}); }

void HUDWeeklyTasksButton::OnDailyTaskChanged(const Model::DailyTask::DailyTaskEvents::DailyTaskChangedEvent&) {
    UpdateVisibility();
}

void HUDWeeklyTasksButton::UpdateVisibility() {
    const auto* tasks = ReadOnlyModel<Model::DailyTask::IDailyTaskModel>(ServicesOrNull());
    // Without a task model the button is hidden, just as when no tasks are set.
    SceneObject()->SetActive(tasks != nullptr && tasks->AreTasksSet());
}

namespace {

// Builds an equal delegate on every call, so the one passed for unregistering matches the one
// registered earlier without being stored.
System::Delegate<void()> LanguageChangedOf(HUDCountdownButtonBase* button) {
    return System::Delegate<void()>::Bind<&HUDCountdownButtonBase::Refresh>(button);
}

} // namespace

void HUDCountdownButtonBase::Start() {
    BindTap();
    PresentationServices* services = ServicesOrNull();
    float threshold = 0.0F;
    // The key comes from the subclass, and the value is read as seconds. Without definitions the
    // threshold stays 0, so a countdown would not show while time remains.
    if (services != nullptr && services->Definitions != nullptr)
        threshold = ::Definitions::DefinitionExtensions::GetSetting(*services->Definitions, "game", ThresholdKey())->Get(0.0F);
    _showOfferExpirationTimeTimeSpan = System::TimeSpan::FromSeconds(static_cast<double>(threshold));
    OnLanguageChanged();
    PresentationContext* context = Context();
    if (auto* localization = context != nullptr ? context->LocalizationService() : nullptr) {
        // Unregistering first keeps a single registration, so one language change does not cause
        // two refreshes.
        localization->UnregisterLanguageChangedEvent(LanguageChangedOf(this));
        localization->RegisterLanguageChangedEvent(LanguageChangedOf(this));
    }
    // Start does not call Refresh itself; the first one comes from this schedule, which then
    // repeats every second.
    Schedule(Callback<&HUDCountdownButtonBase::Refresh>(), 0.0, 1.0);
}

void HUDCountdownButtonBase::OnDestroy() {
    ClearButton();
    // The schedule and the language registration both point at this object, so both must end
    // before it goes away.
    Unschedule(Callback<&HUDCountdownButtonBase::Refresh>());
    PresentationContext* context = Context();
    if (auto* localization = context != nullptr ? context->LocalizationService() : nullptr)
        localization->UnregisterLanguageChangedEvent(LanguageChangedOf(this));
}

void HUDCountdownButtonBase::OnLanguageChanged() {
    // Without a localization the upper-cased key itself becomes the label.
    _localizedShopLabel = System::String::ToUpperInvariant(Translate(LabelKey()));
}

void HUDCountdownButtonBase::Refresh() {
    // A language change reaches here too: the label is rebuilt every time.
    OnLanguageChanged();
    // Stored before the hook below is called, because an override reads this member to decide on
    // visibility.
    _availableSpecialOffers = Offers();
    // Runs ahead of the early return, so a subclass also learns that the list has become empty.
    OnOffersRefreshed();
    const PresentationServices* services = ServicesOrNull();
    // The empty check also protects the front() call below, and ServerTime must exist before
    // ServerNow is used.
    if (_availableSpecialOffers.empty() || services == nullptr || !services->ServerTime) {
        SetLabel(_localizedShopLabel);
        return;
    }
    System::DateTime earliest = _availableSpecialOffers.front().ExpireAt();
    // The list is not assumed to be sorted by expiry, so every offer is compared.
    for (const auto& offer : _availableSpecialOffers) earliest = std::min(earliest, offer.ExpireAt());
    const System::TimeSpan remaining = earliest - services->ServerNow();
    // With a threshold of 3600 seconds, offers ending in 5400 and 3000 seconds show a countdown
    // from 3000; the 5400 one alone would show the label.
    SetLabel(remaining <= _showOfferExpirationTimeTimeSpan ? ::Utils::TimeSpanUtils::ToAutoFormattedString(remaining)
                                                           : _localizedShopLabel);
}

std::vector<Model::SpecialOffer::SpecialOfferData> HUDMarketButton::Offers() const {
    const auto* offers = ReadOnlyModel<Model::SpecialOffer::ISpecialOfferModel>(ServicesOrNull());
    return offers != nullptr ? offers->GetValidShopSpecialOffers() : std::vector<Model::SpecialOffer::SpecialOfferData>();
}

void HUDMarketButton::OnTap() {
    const PresentationServices* services = ServicesOrNull();
    ::Game::Presentation::Popups::MarketPopupParameters parameters;
    // Opens the market on its special-offer category, in line with the offers this button counts
    // down.
    parameters.MarketCategoryId = ::Game::Presentation::Popups::MarketCategoryDefinition::CATEGORY_SPECIAL_OFFER;
    if (services != nullptr && services->ShopCategories != nullptr)
        parameters.ActiveCategoryItems = services->ShopCategories->GetDefaultCategories();
    OpenPopup(services, std::move(parameters));
}

void HUDSpecialOffersButton::Start() {
    HUDCountdownButtonBase::Start();
    // Hidden until a refresh finds offers. This follows the base Start, which has already bound
    // the tap and set up the schedule.
    SceneObject()->SetActive(false);
    if (auto* layout = _layout.Get()) layout->Align();
}

std::vector<Model::SpecialOffer::SpecialOfferData> HUDSpecialOffersButton::Offers() const {
    const auto* offers = ReadOnlyModel<Model::SpecialOffer::ISpecialOfferModel>(ServicesOrNull());
    return offers != nullptr ? offers->GetValidFullScreenSpecialOffers()
                             : std::vector<Model::SpecialOffer::SpecialOfferData>();
}

void HUDSpecialOffersButton::OnOffersRefreshed() {
    SceneObject()->SetActive(!_availableSpecialOffers.empty());
    // Aligned after the visibility change so the row is laid out with the new state; the layout is
    // optional.
    if (auto* layout = _layout.Get()) layout->Align();
}

void HUDSpecialOffersButton::OnTap() { OpenPopup(ServicesOrNull(), ::Game::Presentation::Popups::SpecialOffersPopupParameters{}); }

} // namespace Game::Presentation::UI::HUD
