/*
 * Translates events from the event bus into calls on the analytics sender. The constructor
 * registers one OnEvent specialization per event type, and Dispose unregisters the same set,
 * because both run through Subscribe with a different flag. Handlers keep no state of their own;
 * they filter an event, rename its values and pass them on. The sender is shared with
 * NuvoFirebase, while the bus is a borrowed pointer that must stay valid until Dispose has run.
 */
#include "Scripts/Game/Firebase/FirebaseAnalyticsManager.h"

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Firebase/NuvoFirebase.h"
#include "Scripts/Game/Model/CommonEvents.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/Managers/ScreenEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupEvents.h"
#include "System/String.h"

namespace Game::Firebase::Implementation {

namespace {
// The material id to match in events. The currency name sent to analytics is a different text,
// "gems".
constexpr const char* Gem = "gem";
} // namespace

// Registered like the others but without effect. The body has to exist, since Subscribe takes this
// method's address.
template <>
void FirebaseAnalyticsManager::OnEvent(const Game::Model::GameModelContext::OnInitialized&) {}

// No character is passed, so the event holds just the level.
template <>
void FirebaseAnalyticsManager::OnEvent(const Game::Model::Player::PlayerEvents::PlayerLeveledUpEvent& event) {
    if (_analytics) _analytics->SendLevelUp(event.Level, std::nullopt);
}

// Counts gains alone: a change of 20 gems is sent as 20 earned, a change of -5 is ignored here.
// Spending is reported from OnSpendVirtualCurrency, so the two do not overlap.
template <>
void FirebaseAnalyticsManager::OnEvent(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent& event) {
    // HasValue comes before Id so that an empty material id is never read.
    if (_analytics && event.MaterialId.HasValue() && event.MaterialId.Id() == Gem && event.Amount > 0) {
        _analytics->SendEarnVirtualCurrency(std::string("gems"), event.Amount);
    }
}

// Prices in other materials and prices of 0 are skipped. The amount is sent as a positive number.
template <>
void FirebaseAnalyticsManager::OnEvent(const Game::Model::CommonEvents::OnSpendVirtualCurrency& event) {
    const auto& price = event.Price;
    if (_analytics && price.DefinitionId.HasValue() && price.DefinitionId.Id() == Gem && price.Amount > 0) {
        _analytics->SendSpendVirtualCurrency(price.Amount, "gems", event.ItemName);
    }
}

// Popups share the screen_view event with real screens and differ by name only.
template <>
void FirebaseAnalyticsManager::OnEvent(const Game::Presentation::UI::Popup::OnPopupOpened& event) {
    Log::Debug("SendScreenView " + event.PopupName, LogTag);
    if (_analytics) _analytics->SendScreenView(event.PopupName, std::nullopt);
}

// Joins screen and region into one name, so the same screen in two regions is counted as two: a
// region 3 gives the screen's text followed by "_3".
template <>
void FirebaseAnalyticsManager::OnEvent(const Game::Behaviour::OnScreenChangedEvent& event) {
    const std::string name = System::String::Format("{0}_{1}", System::ToString(event.ToScreen), event.RegionId);
    Log::Debug("SendScreenView " + name, LogTag);
    if (_analytics) _analytics->SendScreenView(name, std::nullopt);
}

FirebaseAnalyticsManager::FirebaseAnalyticsManager(const Plugins::Quarrowe::Firebase::NuvoFirebase& firebase,
                                                   Quarrowe::Common::EventAggregator* eventAggregator)
    : _analytics(firebase.Analytics()), _eventAggregator(eventAggregator) {
    Subscribe<true>();
}

// Unregisters before the object goes away, as the registered handlers point to it.
FirebaseAnalyticsManager::~FirebaseAnalyticsManager() { Dispose(); }

// To report another event, add an OnEvent specialization above and a line for its type at the end
// of this method. The general OnEvent has no body, so a type without a specialization fails at
// link time.
template <bool Register>
void FirebaseAnalyticsManager::Subscribe() {
    if (_eventAggregator == nullptr) return;
    // The pointer argument serves to name the event type and is never read, which is why the calls
    // below can pass null.
    const auto one = [this]<class E>(E*) {
        auto handler = Quarrowe::Common::MakeHandler<&FirebaseAnalyticsManager::OnEvent<E>>(this);
        if constexpr (Register) {
            _eventAggregator->Register<E>(handler, 0);
        } else {
            // No handler is stored from the registration; an equivalent one is made again from the
            // same method and object.
            _eventAggregator->Unregister<E>(handler);
        }
    };
    one(static_cast<Game::Model::GameModelContext::OnInitialized*>(nullptr));
    one(static_cast<Game::Model::Player::PlayerEvents::PlayerLeveledUpEvent*>(nullptr));
    one(static_cast<Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent*>(nullptr));
    one(static_cast<Game::Model::CommonEvents::OnSpendVirtualCurrency*>(nullptr));
    one(static_cast<Game::Presentation::UI::Popup::OnPopupOpened*>(nullptr));
    one(static_cast<Game::Behaviour::OnScreenChangedEvent*>(nullptr));
}

// The bus pointer is cleared last because unregistering needs it. A second call, such as the
// destructor's after an explicit Dispose, finds null and returns at once.
void FirebaseAnalyticsManager::Dispose() {
    Subscribe<false>();
    _eventAggregator = nullptr;
}

} // namespace Game::Firebase::Implementation
