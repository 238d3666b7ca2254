/*
 * Keeps the state of the attention badges up to date by running one queued check at a time. Badge
 * families register a check per code; the frame tick takes the code at the front of the queue and
 * runs its check, and the check reports back through RefreshNotificationType, which updates the
 * table of active codes. A difference in that table sets a shared flag, which the refresh step
 * turns into a change event for that code. Views register the codes they show and query the table.
 * Apart from this, the manager loads and saves a small preference record with a delay.
 */
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationsManager.h"

#include <algorithm>

#include "Engine/Logger.h"
#include "Scripts/Game/Model/ValueObjects/MaterialItems.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/EraPassNotifications.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/FactoryNotifications.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/HqNotifications.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/LocomotiveDepotNotifications.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/NewsNotifications.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/OfferNotifications.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/PassengerStationNotifications.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/RegionNotifications.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/SocialInviteNotifications.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/SupplyDepotNotification.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/TrainyardBuildingNotifications.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/WeeklyTasksNotifications.h"
#include "Scripts/Game/Presentation/Managers/PreferencesManager.h"
#include "Scripts/Game/Presentation/Managers/PreferencesManagerBehaviour.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "System/String.h"

namespace Game::Presentation::Managers {

namespace {

// The badge families, in the order they are created, initialised and disposed; the order of
// their checks is the start-up queue's.
std::vector<std::unique_ptr<NotificationsBase>> DefaultFamilies() {
    std::vector<std::unique_ptr<NotificationsBase>> families;
    families.push_back(std::make_unique<CargoCraneNotifications>());
    families.push_back(std::make_unique<EraPassNotifications>());
    families.push_back(std::make_unique<FuelStationNotifications>());
    families.push_back(std::make_unique<OfferNotifications>());
    families.push_back(std::make_unique<PassengerStationNotifications>());
    families.push_back(std::make_unique<RegionNotifications>());
    families.push_back(std::make_unique<LocomotiveDepotNotifications>());
    families.push_back(std::make_unique<WagonDepotNotifications>());
    families.push_back(std::make_unique<WarehouseNotifications>());
    families.push_back(std::make_unique<FactoryNotifications>());
    families.push_back(std::make_unique<HqNotifications>());
    families.push_back(std::make_unique<NewsNotifications>());
    families.push_back(std::make_unique<WeeklyTasksNotifications>());
    families.push_back(std::make_unique<SupplyDepotNotification>());
    families.push_back(std::make_unique<SocialInviteNotifications>());
    return families;
}

} // namespace

// Families call this from their Init, once the manager is set; without one it throws. Registering
// a code again replaces its earlier check.
void NotificationsBase::RegisterCheck(GameNotificationTypeEnum code, std::function<void()> check) {
    if (_manager == nullptr) throw System::NullReferenceException();
    _manager->SetCheck(code, std::move(check));
}

// Reports a badge whose count is the number of its ids: three ids make it active with count 3, an
// empty list turns it off.
void NotificationsBase::ReportIds(GameNotificationTypeEnum code, std::vector<std::string> ids) {
    if (_manager == nullptr) throw System::NullReferenceException();
    // Taken before the list is moved into the call, where its size could no longer be relied on.
    const auto count = static_cast<std::int32_t>(ids.size());
    _manager->RefreshNotificationType(code, count > 0, std::move(ids), count);
}

// The first item alone decides: a missing or empty list, or a first amount below 1, means no
// income.
bool NotificationsBase::HasIncome(const Game::Model::ValueObjects::MaterialItems& income) {
    const auto& items = income.Items;
    return items != nullptr && !items->empty() && items->front().Amount >= 1;
}

// Throws when either the context or its event aggregator is missing, so callers get a usable
// reference and need no null test.
Quarrowe::Common::EventAggregator& NotificationsBase::ContextBus() const {
    Quarrowe::Common::EventAggregator* bus = _context != nullptr ? _context->EventAggregator() : nullptr;
    if (bus == nullptr) throw System::NullReferenceException();
    return *bus;
}

// Does nothing until both the context and its badge manager exist, so the behaviour may already
// tick while the game is starting.
void GameNotificationsManagerBehaviour::Update() {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    if (GameNotificationsManager* manager = context->GameNotificationsManager()) manager->Update();
}

GameNotificationsManager::GameNotificationsManager() : GameNotificationsManager(DefaultFamilies) {}

// Only stores the factory; the families themselves are made in Init.
GameNotificationsManager::GameNotificationsManager(FamilyFactory families) : _families(std::move(families)) {}

GameNotificationsManager::~GameNotificationsManager() = default;

// The order matters: the families register their checks during their Init, and RefreshAll queues
// just the codes that have a check by then. Queued any earlier, the first pass would miss them.
void GameNotificationsManager::Init() {
    Load();
    // An empty factory gives a manager without families; calling an empty std::function would
    // throw.
    _notifications = _families ? _families() : std::vector<std::unique_ptr<NotificationsBase>>();
    for (const auto& family : _notifications) family->Init(Context(), this);
    RefreshAll();
}

// Ends the families in creation order but keeps the objects, so checks that captured a family
// still point at a live one.
void GameNotificationsManager::Dispose() {
    for (const auto& family : _notifications) family->Dispose();
}

// Keeps one entry per code. A replaced check stays at its old place, so the order used by
// RefreshAll is that of the first registration.
void GameNotificationsManager::SetCheck(GameNotificationTypeEnum code, Check check) {
    auto found = std::find_if(_notificationChecks.begin(), _notificationChecks.end(),
                              [code](const auto& entry) { return entry.first == code; });
    if (found != _notificationChecks.end()) {
        found->second = std::move(check);
    } else {
        _notificationChecks.emplace_back(code, std::move(check));
    }
}

void GameNotificationsManager::Update() {
    if (!_needRefreshTypeList.empty()) RefreshNextNotification();
}

// Throws away what was queued and starts a full pass. One code is handled per Update, so with 30
// checks the pass takes 30 updates.
void GameNotificationsManager::RefreshAll() {
    _somethingChanged = false;
    _needRefreshTypeList.clear();
    for (const auto& [code, check] : _notificationChecks) _needRefreshTypeList.push_back(code);
}

// The flag is cleared first so that it reflects this check alone. The event carries the one code
// that was refreshed, and a check that finds nothing new sends no event.
void GameNotificationsManager::RefreshNextNotification() {
    _somethingChanged = false;
    if (_needRefreshTypeList.empty()) return;
    // Copied, because RefreshNotification erases the queue's front element, and the code is still
    // needed for the event.
    const GameNotificationTypeEnum code = _needRefreshTypeList.front();
    RefreshNotification(code);
    if (_somethingChanged)
        TriggerEvent(std::make_shared<GameNotificationEvents::GameNotificationChangedEvent>(
            std::vector<GameNotificationTypeEnum>{code}));
}

// Runs the check at once, wherever the code stands in the queue, and then removes it from there.
// It sends no event itself; RefreshNextNotification does that.
void GameNotificationsManager::RefreshNotification(GameNotificationTypeEnum code) {
    auto found = std::find_if(_notificationChecks.begin(), _notificationChecks.end(),
                              [code](const auto& entry) { return entry.first == code; });
    if (found != _notificationChecks.end() && found->second) {
        // A copy: a check may register checks of its own.
        const Check check = found->second;
        check();
    }
    // Searched for after the check has run, since the check may have added codes to the queue and
    // so invalidated earlier iterators. The code is still queued during its own check, so a
    // request the check makes for the same code adds nothing.
    auto queued = std::find(_needRefreshTypeList.begin(), _needRefreshTypeList.end(), code);
    if (queued != _needRefreshTypeList.end()) _needRefreshTypeList.erase(queued);
}

// Asks for a later refresh without running the check now, so many requests for one code between
// two updates cost a single check.
void GameNotificationsManager::AddTypeToRefreshList(GameNotificationTypeEnum code) {
    const bool hasCheck = std::any_of(_notificationChecks.begin(), _notificationChecks.end(),
                                      [code](const auto& entry) { return entry.first == code; });
    if (!hasCheck) {
        Engine::Debug::DefaultLogger().Log(Engine::LogType::Warning,
                                           "Notification check not found: " + System::Enum::ToString(code));
        return;
    }
    if (std::find(_needRefreshTypeList.begin(), _needRefreshTypeList.end(), code) != _needRefreshTypeList.end()) return;
    _needRefreshTypeList.push_back(code);
}

// Called by the checks with their result. For a code that starts inactive, true with count 3 adds
// an entry and marks a change, true with 5 updates it and marks one again, and false removes it. A
// second false finds no entry and marks nothing.
void GameNotificationsManager::RefreshNotificationType(GameNotificationTypeEnum code, bool condition,
                                                       std::vector<std::string> uniqueIds, std::int32_t targetsCount) {
    auto active = _activeGameNotificationTypes.find(code);
    if (condition) {
        if (active != _activeGameNotificationTypes.end() && active->second.TargetsCount == targetsCount) return;
        _activeGameNotificationTypes[code] = GameNotificationTypeData{std::move(uniqueIds), targetsCount};
        _somethingChanged = true;
        return;
    }
    if (active == _activeGameNotificationTypes.end()) return;
    _activeGameNotificationTypes.erase(active);
    _somethingChanged = true;
}

// Views may register the same code several times, and the list keeps one entry for each. Only the
// first queues a refresh; later views can read the state already in the table.
void GameNotificationsManager::RegisterBehaviourType(GameNotificationTypeEnum code) {
    if (std::find(_registeredGameNotificationBehaviours.begin(), _registeredGameNotificationBehaviours.end(), code) ==
        _registeredGameNotificationBehaviours.end())
        AddTypeToRefreshList(code);
    _registeredGameNotificationBehaviours.push_back(code);
}

// Removes a single entry, so a code shown by two views stays registered until both have left. An
// unknown code is ignored.
void GameNotificationsManager::UnregisterBehaviourType(GameNotificationTypeEnum code) {
    auto found =
        std::find(_registeredGameNotificationBehaviours.begin(), _registeredGameNotificationBehaviours.end(), code);
    if (found != _registeredGameNotificationBehaviours.end()) _registeredGameNotificationBehaviours.erase(found);
}

// The count belongs to the whole code, not to the id asked for: with ids A and B and count 5,
// asking for A gives 5. A code reported without ids is active for an empty id but not for a named
// one. When the answer is false the count is 0.
bool GameNotificationsManager::IsActiveGameNotificationType(GameNotificationTypeEnum code, std::string_view uniqueId,
                                                            std::int32_t& targetsCount) const {
    targetsCount = 0;
    auto active = _activeGameNotificationTypes.find(code);
    if (active == _activeGameNotificationTypes.end()) return false;
    const auto& ids = active->second.UniqueIds;
    if (!uniqueId.empty() && std::find(ids.begin(), ids.end(), uniqueId) == ids.end()) return false;
    targetsCount = active->second.TargetsCount;
    return true;
}

bool GameNotificationsManager::IsActiveGameNotificationType(GameNotificationTypeEnum code,
                                                            const std::vector<std::string>& uniqueIds,
                                                            std::int32_t& targetsCount) const {
    // No ids at all is the same question as an empty id: is the code active?
    if (uniqueIds.empty()) return IsActiveGameNotificationType(code, std::string_view(), targetsCount);
    bool any = false;
    targetsCount = 0;
    // The call stands before the || so that it runs for every id, even after one has matched; each
    // call overwrites the count.
    for (const std::string& id : uniqueIds) any = IsActiveGameNotificationType(code, id, targetsCount) || any;
    return any;
}

bool GameNotificationsManager::HideNotifications() const {
    const GameNotificationsManagerBehaviour* behaviour = ActiveBehaviour();
    return behaviour != nullptr && behaviour->HideNotifications;
}

// A manager handed in through SetPreferences wins over the context's. The result may be null,
// which callers treat as nothing to load or save.
PreferencesManager* GameNotificationsManager::Preferences() const {
    if (_preferences != nullptr) return _preferences;
    PresentationContext* context = Context();
    return context != nullptr ? context->Preferences() : nullptr;
}

// Starts from a default record, so every early return leaves valid data behind.
void GameNotificationsManager::Load() {
    _data = GameNotificationPrefsData();
    PreferencesManager* preferences = Preferences();
    if (preferences == nullptr) return;
    std::string text;
    try {
        text = preferences->GetString(PLAYER_PREFS_KEY);
    } catch (const System::InvalidOperationException&) {
        // No player is known yet: nothing can have been stored for one.
        return;
    }
    // No stored text keeps the defaults without logging an error.
    if (text.empty()) return;
    try {
        GameNotificationPrefsData read;
        // A false result means the text was "null", and the defaults stay.
        if (GameNotificationPrefsData::TryReadJson(text, read)) _data = std::move(read);
    } catch (const System::Exception& e) {
        Engine::Debug::DefaultLogger().Log(
            Engine::LogType::Error,
            System::String::Format("Exception: {0} Cannot deserialize pref data. Allocating default.", e.Message()));
        _data = GameNotificationPrefsData();
    }
}

void GameNotificationsManager::SetDirty() {
    _data.IsDirty = true;
    TrySave();
}

// Schedules a save rather than writing at once. Several calls within the delay each schedule one,
// but the first to run clears the flag and the rest find nothing to write. Without a behaviour to
// run the delay nothing is scheduled, and the flag stays set for a later call.
void GameNotificationsManager::TrySave() {
    if (!_data.IsDirty) return;
    PreferencesManager* preferences = Preferences();
    PreferencesManagerBehaviour* behaviour = preferences != nullptr ? preferences->Behaviour() : nullptr;
    if (behaviour == nullptr) return;
    behaviour->ExecuteAfter([this] { Save(); }, SAVE_DATA_SECONDS_DELAY);
}

// Checks the flag again because it runs after the delay, when an earlier save may already have
// written the record.
void GameNotificationsManager::Save() {
    if (!_data.IsDirty) return;
    PreferencesManager* preferences = Preferences();
    if (preferences == nullptr) return;
    // Written before the flag is cleared: the stored "IsDirty" is always true.
    preferences->SetString(PLAYER_PREFS_KEY, _data.ToJson());
    _data.IsDirty = false;
}

// Replaces the record with defaults and marks it dirty afterwards, since the fresh record starts
// out clean and would not be saved.
void GameNotificationsManager::DEBUG_ResetData() {
    _data = GameNotificationPrefsData();
    SetDirty();
}

} // namespace Game::Presentation::Managers
