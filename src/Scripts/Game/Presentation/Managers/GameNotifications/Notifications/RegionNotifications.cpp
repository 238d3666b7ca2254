/*
 * Computes three map badges from the models and the stored seen flags, and hands the resulting id
 * lists to ReportIds. Init ties each code to its check, while the event handlers do no checking
 * themselves and put the affected codes on the manager's refresh list. Both unseen checks pass
 * regions through IsHeldBackByEvent, and the two passes of the location check share
 * IsLocationUnseen. No result is kept between runs: a check builds its list from scratch, and a
 * missing model leaves its part of the list empty while the report is still made.
 */
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/RegionNotifications.h"

#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/Event/Definitions/EventRunExtension.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/Location/LocationModel.h"
#include "Scripts/Game/Model/Region/IRegionModel.h"
#include "Scripts/Game/Model/Region/RegionDefinitionExtension.h"
#include "Scripts/Game/Model/UnlockKey/IUnlockKeyModel.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationsManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Managers {

namespace {

using Code = GameNotificationTypeEnum;
using Game::Model::Region::RegionDefinitionExtension;

} // namespace

// The callbacks capture this as a raw pointer, so the object has to stay alive for as long as the
// registered checks can run.
void RegionNotifications::Init(PresentationContext* context, GameNotificationsManager* manager) {
    NotificationsBase::Init(context, manager);
    RegisterCheck(Code::REGION_LOCATION_UNLOCK, [this] { LocationUnlockCheck(); });
    RegisterCheck(Code::REGION_UNSEEN, [this] { RegionUnseenCheck(); });
    RegisterCheck(Code::REGION_LOCATION_UNSEEN, [this] { LocationUnseenCheck(); });
    Subscribe<&RegionNotifications::OnUnlockKeyModelKedChanged>(this);
    Subscribe<&RegionNotifications::OnGameNotificationPrefsDataChanged>(this);
    Subscribe<&RegionNotifications::OnEraChanged>(this);
    Subscribe<&RegionNotifications::OnEventChanged>(this);
}

// A region is judged by its first location: the event run that holds that location stands for the
// whole region. With no location, no run or no data for the run, the region counts as free. For
// example, a first location in a run whose data has an empty JoinedAt gives true; once JoinedAt is
// set the result is false.
bool RegionNotifications::IsHeldBackByEvent(const ::Definitions::RegionDefinition& region) const {
    auto* definitions = Context()->Definitions();
    const auto* events = Context()->GetModel<Game::Model::Event::IEventModel>();
    if (definitions == nullptr || events == nullptr) return false;
    const auto locations = ::Definitions::LocationDefinitionExtension::GetLocationDefinitionsByRegion(*definitions, region.Id());
    // The call to front() below needs at least one element; on an empty list it would be undefined
    // behaviour.
    if (locations.empty()) return false;
    const auto run = Game::Model::Event::EventRunExtension::GetEventRunDefinitionByLocationId(*definitions,
                                                                                             locations.front()->Id());
    if (run == nullptr) return false;
    const auto* data = events->GetEventData(run->Id());
    return data != nullptr && !data->JoinedAt.has_value();
}

// A location without keys, or with a key still lacking, goes on to the second test: it must exist
// in the location model and its seen flag must be unset. One that is absent from that model is not
// reported, whatever its flag says.
bool RegionNotifications::IsLocationUnseen(const ::Definitions::LocationDefinition& location) const {
    const auto& keys = location.UnlockByKeys();
    const auto* unlockKeys = Context()->GetModel<Game::Model::UnlockKey::IUnlockKeyModel>();
    // Keys all held: the location waits to be unlocked, whatever was seen of it.
    if (!keys.empty() && unlockKeys != nullptr && unlockKeys->HasAllKeys(keys)) return true;
    const auto* locations = Context()->GetModel<Game::Model::Location::ILocationModel>();
    if (locations == nullptr || locations->GetLocation(location.Id()) == nullptr) return false;
    const auto* seen = Context()->GetModel<Game::Model::ClientStorageData::IClientStorageDataModel>();
    return seen != nullptr && !seen->IsRegionLocationSeen(location.Id());
}

// The grouping by region is dropped: two regions with 2 and 1 unlockable locations give one flat
// list of 3 ids.
void RegionNotifications::LocationUnlockCheck() {
    std::vector<std::string> ids;
    if (const auto* regions = Context()->GetModel<Game::Model::Region::IRegionModel>()) {
        for (const auto& [region, locations] : regions->GetUnlockableLocationIds())
            for (const auto& location : locations) ids.push_back(location.Id());
    }
    ReportIds(Code::REGION_LOCATION_UNLOCK, std::move(ids));
}

void RegionNotifications::RegionUnseenCheck() {
    std::vector<std::string> ids;
    auto* definitions = Context()->Definitions();
    const auto* eras = Context()->GetModel<Game::Model::Era::IEraModel>();
    const auto* regions = Context()->GetModel<Game::Model::Region::IRegionModel>();
    const auto* seen = Context()->GetModel<Game::Model::ClientStorageData::IClientStorageDataModel>();
    if (definitions != nullptr && eras != nullptr && regions != nullptr && seen != nullptr) {
        // Walks back from the current era until GetPreviousEra yields no value, so a region not
        // looked at in an earlier era still counts.
        for (std::optional<Game::Model::Identifiers::EraId> era = eras->GetCurrentEra(); era;
             era = eras->GetPreviousEra(*era)) {
            for (const auto& region : RegionDefinitionExtension::GetRegionDefinitionsByEra(*definitions, *era)) {
                if (IsHeldBackByEvent(*region) || !regions->IsRegionUnlocked(region->Id()) ||
                    seen->IsRegionSeen(region->Id()))
                    continue;
                ids.push_back(region->Id().Id());
            }
        }
    }
    ReportIds(Code::REGION_UNSEEN, std::move(ids));
}

// Two passes fill one list. The first covers the regions of the current era, without the walk to
// earlier eras that RegionUnseenCheck makes; the second reaches locations through the joined event
// runs, whatever era their region belongs to.
void RegionNotifications::LocationUnseenCheck() {
    std::vector<std::string> ids;
    auto* definitions = Context()->Definitions();
    const auto* eras = Context()->GetModel<Game::Model::Era::IEraModel>();
    if (definitions != nullptr && eras != nullptr) {
        for (const auto& region : RegionDefinitionExtension::GetRegionDefinitionsByEra(*definitions, eras->GetCurrentEra())) {
            if (IsHeldBackByEvent(*region)) continue;
            for (const auto& location :
                 ::Definitions::LocationDefinitionExtension::GetLocationDefinitionsByRegion(*definitions, region->Id()))
                if (IsLocationUnseen(*location)) ids.push_back(location->Id().Id());
        }
    }
    const auto* events = Context()->GetModel<Game::Model::Event::IEventModel>();
    if (definitions != nullptr && events != nullptr) {
        for (const auto& event : events->GetActiveEvents()) {
            if (!event.JoinedAt.has_value()) continue;
            // An id without a definition is skipped, here and for the locations below, so the
            // remaining events and locations still count.
            const auto run = definitions->Find<::Definitions::EventRunDefinition>(event.EventRunDefinitionId.Id());
            if (run == nullptr) continue;
            for (const auto& locationId : run->LocationIds()) {
                const auto location = definitions->Find<::Definitions::LocationDefinition>(locationId.Id());
                if (location != nullptr && IsLocationUnseen(*location)) ids.push_back(locationId.Id());
            }
        }
    }
    ReportIds(Code::REGION_LOCATION_UNSEEN, std::move(ids));
}

// The held keys decide the first test of IsLocationUnseen, hence the unseen code is queued along
// with the unlock code.
void RegionNotifications::OnUnlockKeyModelKedChanged(
    const Game::Model::UnlockKey::UnlockKeyModelEvents::UnlockKeyModelKedChangedEvent&) {
    Manager()->AddTypeToRefreshList(Code::REGION_LOCATION_UNLOCK);
    Manager()->AddTypeToRefreshList(Code::REGION_LOCATION_UNSEEN);
}
void RegionNotifications::OnGameNotificationPrefsDataChanged(
    const std::shared_ptr<GameNotificationEvents::GameNotificationPrefsDataChangedEvent>&) {
    Manager()->AddTypeToRefreshList(Code::REGION_UNSEEN);
    Manager()->AddTypeToRefreshList(Code::REGION_LOCATION_UNSEEN);
}
// Both unseen checks start from the current era, so a new one changes which regions they visit.
void RegionNotifications::OnEraChanged(const Game::Model::Era::EraModelEvents::EraYearChangedEvent&) {
    Manager()->AddTypeToRefreshList(Code::REGION_UNSEEN);
    Manager()->AddTypeToRefreshList(Code::REGION_LOCATION_UNSEEN);
}
void RegionNotifications::OnEventChanged(const Game::Model::Event::EventModelEvents::EventChangedEvent&) {
    Manager()->AddTypeToRefreshList(Code::REGION_LOCATION_UNLOCK);
    Manager()->AddTypeToRefreshList(Code::REGION_LOCATION_UNSEEN);
}

} // namespace Game::Presentation::Managers
