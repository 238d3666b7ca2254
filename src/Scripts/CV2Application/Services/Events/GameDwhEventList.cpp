/*
 * Names the record classes the tracker is to know, as one explicit list of template arguments.
 * Cv3DwhEventTracking runs it from its constructor, before any record can be sent through it.
 */
#include "Scripts/CV2Application/Services/Events/GameDwhEventList.h"

#include "Scripts/CV2Application/Services/Events/GameDwhEvents.h"
#include "Scripts/CV2Application/Services/Events/LoadTimeEvent.h"
#include "Scripts/CV2Application/Services/Events/ShopOpenEvent.h"

namespace CV2Application::Services::Events {

void RegisterGameDwhEvents(Quarrowe::Common::EventTracking::DwhEventTracking& tracking) {
    // A new record class has to be added here by hand. Variants of the shop opening have entries
    // of their own, while the consent record is left out because it is sent under a fixed name.
    tracking.AddEventsFromAssembly<
        LoadTimeEvent, AppsFlyerIdObtainedEvent, AppsFlyerEvent, DwhAuthorizationEvent, FpsEvent,
        NotificationActionEvent, PlayerSettingsEvent, TutorialStepEvent, VideoAdLoad, VideoAdStateEvent, ShopOpenEvent,
        ShopOpenReferenceAndOfferIdsEvent, ShopOpenIdsEvent, ShopOpenReferenceIdsEvent, ShopOpenDispatchersEvent,
        ShopOpenEventShopEvent, ShopOpenMarketEvent, ShopOpenReferenceIdEvent, ShopOpenIdEvent,
        ShopOpenDailyOfferContainerDetailEvent, ShopOpenEventContainerDetailEvent, ShopCloseEvent, SpecialOfferEvent,
        OpenJobEvent, OfferWallStateEvent, InitializeMinieventEvent, DailyOfferPresentedEvent,
        FloatingNotificationEvent>();
}

} // namespace CV2Application::Services::Events
