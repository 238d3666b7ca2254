/*
 * Defines the telemetry records as plain data and ties their fields to the keys they are sent
 * under. CV2_DWH_EVENT turns its member list into ToJson and WriteBody, with the member's own
 * spelling as the key. Renaming a listed member therefore renames it on the wire, and a member
 * missing from the list is not sent. NotificationActionEvent is the exception and writes its JSON
 * by hand. Records are filled through a constructor, a factory or their public fields, and their
 * classes must also be listed in RegisterGameDwhEvents.
 */
#pragma once
// The game's telemetry records besides the load-time steps and the shop visits. Each writes its
// keys in the order declared; the records no part of the game raises yet are at the end.
#include <cstdint>
#include <memory>
#include <string>

#include "Platform/AdInfo.h"
#include "Scripts/CV2Application/Services/Events/DwhEventRecord.h"
#include "Scripts/CV2Application/Services/Events/UnixTimestampConverter.h"
#include "System/DateTime.h"

namespace CV2Application::Services::Events {

class AppsFlyerIdObtainedEvent final : public DwhEventBase {
    // May name members declared further down, because bodies of member functions are compiled once
    // the class is complete.
    CV2_DWH_EVENT(AppsFlyerIdObtainedEvent, "appsflyer_id_obtained", AppsFlyerId);

public:
    explicit AppsFlyerIdObtainedEvent(std::string appsFlyerId) : AppsFlyerId(std::move(appsFlyerId)) {}
    std::string AppsFlyerId;
};

// Carries the same AppsFlyerId key as AppsFlyerIdObtainedEvent, with the conversion data added as
// one text.
class AppsFlyerEvent final : public DwhEventBase {
    CV2_DWH_EVENT(AppsFlyerEvent, "appsflyer", AppsFlyerId, ConversionData);

public:
    AppsFlyerEvent(std::string appsFlyerId, std::string conversionData)
        : AppsFlyerId(std::move(appsFlyerId)), ConversionData(std::move(conversionData)) {}
    std::string AppsFlyerId;
    std::string ConversionData;
};

// Has no constructor of its own, so the sender sets both fields after creating it.
class DwhAuthorizationEvent final : public DwhEventBase {
    CV2_DWH_EVENT(DwhAuthorizationEvent, "tracking_authorization", Action, DeviceId);

public:
    // Sent just before the tracking-authorization prompt (sic).
    static constexpr const char* PresentedAction = "preseneted";
    std::string Action;
    std::string DeviceId;
};

class FpsEvent final : public DwhEventBase {
    // The keys are lower case here because the members are: they go out as "scene", "fps" and
    // "settings".
    CV2_DWH_EVENT(FpsEvent, "fps_counter", scene, fps, settings);

public:
    std::string scene;
    // As a float it takes the shortest-text path in ToJson: 59.9F is written as 59.9, not as
    // 59.9000015, which a plain widening to double would give.
    float fps = 0.0F;
    std::int32_t settings = 0;
};

// Declares by hand what CV2_DWH_EVENT would generate, apart from WriteBody, which it does not
// override. Adding a field means changing ToJson in the .cpp as well, since no member list does
// it.
class NotificationActionEvent final : public DwhEventBase {
public:
    QUARROWE_TYPE_NAME(NotificationActionEvent, "CV2Application.Services.Events.NotificationActionEvent");
    static constexpr DwhEventAttribute DwhEvent{"notification_action"};
    static constexpr const char* StartAction = "start";

    // Fills the four fields and sets Action to StartAction; the strings are taken by value and
    // moved in.
    static std::shared_ptr<NotificationActionEvent> CreateStart(System::DateTime actionTime, std::string messageId,
                                                                std::string reference);

    std::string Action;
    // Written as Unix seconds (UnixTimestampConverter).
    System::DateTime ActionTime;
    std::string MessageId;
    std::string Ref;

    // ArgumentException for an action time before the epoch.
    Json ToJson() const override;
};

// A new setting needs both a field and an entry in the macro's list; its place in the list decides
// where its key is written.
class PlayerSettingsEvent final : public DwhEventBase {
    CV2_DWH_EVENT(PlayerSettingsEvent, "player_settings", DeviceId, Music, Sound, Language, GemsConfirm, BatterySaver,
                  DefinitionVersion, NotificationsAllowed, NotificationCategory);

public:
    // Never filled, so never written.
    std::optional<std::string> DeviceId;
    // The flags are plain bools with no absent state, so one the sender leaves unset is reported
    // as false.
    bool Music = false;
    bool Sound = false;
    std::string Language;
    bool GemsConfirm = false;
    bool BatterySaver = false;
    std::string DefinitionVersion;
    bool NotificationsAllowed = false;
    std::int32_t NotificationCategory = 0;
};

class TutorialStepEvent final : public DwhEventBase {
    CV2_DWH_EVENT(TutorialStepEvent, "tutorial_step", Type, TypeIndex, Action, Step, TutorialVersion);

public:
    // TypeIndex from the number before the first "_" of the trigger id (the whole id without "_"),
    // Step from the number after its last "_" (0 without "_"); a part that is not a whole number
    // gives 0.
    static std::shared_ptr<TutorialStepEvent> Create(std::string type, const std::string& triggerId,
                                                     std::string tutorialVersion);

    // Comes from the caller as it is; unlike TypeIndex, it is not derived from the trigger id.
    std::string Type;
    // 0 can mean a real zero or text that did not parse. Action keeps the whole trigger id, which
    // tells the two apart.
    std::int32_t TypeIndex = 0;
    std::string Action;
    std::int32_t Step = 0;
    std::string TutorialVersion;
};

// A snapshot of one ad's data. The constructor copies the values, so the record does not depend on
// the AdInfo afterwards.
class VideoAdLoad final : public DwhEventBase {
    CV2_DWH_EVENT(VideoAdLoad, "video_ad_load", MediationNetwork, NetworkName, AdUnit, AdFormat, Currency, Revenue,
                  RevenuePrecision, Placement, Country, CreativeIdentifier);

public:
    // Two fields change name on the way: Platform becomes MediationNetwork and AdSource becomes
    // NetworkName. The others keep theirs.
    explicit VideoAdLoad(const Platform::AdInfo& adInfo)
        : MediationNetwork(adInfo.Platform), NetworkName(adInfo.AdSource), AdUnit(adInfo.AdUnit),
          AdFormat(adInfo.AdFormat), Currency(adInfo.Currency), Revenue(adInfo.Revenue),
          RevenuePrecision(adInfo.RevenuePrecision), Placement(adInfo.Placement), Country(adInfo.Country) {}

    std::string MediationNetwork;
    std::string NetworkName;
    std::string AdUnit;
    std::string AdFormat;
    std::string Currency;
    // Already a double, so ToJson hands it to BackendJson::Write without the float conversion.
    double Revenue = 0.0;
    std::string RevenuePrecision;
    std::string Placement;
    std::string Country;
    // Never filled, so never written.
    std::optional<std::string> CreativeIdentifier;
};

// ErrorCode is a plain number, so it is part of the record even for actions without an error; the
// constructor makes the caller choose its value.
class VideoAdStateEvent final : public DwhEventBase {
    CV2_DWH_EVENT(VideoAdStateEvent, "video_ads", Placement, Action, ErrorCode);

public:
    VideoAdStateEvent(std::string placement, std::string action, std::int32_t errorCode)
        : Placement(std::move(placement)), Action(std::move(action)), ErrorCode(errorCode) {}
    std::string Placement;
    std::string Action;
    std::int32_t ErrorCode = 0;
};

// ---- Not raised by any part of the game yet ----------------------------------------------------

class SpecialOfferEvent final : public DwhEventBase {
    // The wire order is OfferId, then Action, matching the constructor's parameters.
    CV2_DWH_EVENT(SpecialOfferEvent, "special_offer", OfferId, Action);

public:
    SpecialOfferEvent(std::int32_t offerId, std::string action) : OfferId(offerId), Action(std::move(action)) {}
    std::int32_t OfferId = 0;
    std::string Action;
};

class OpenJobEvent final : public DwhEventBase {
    CV2_DWH_EVENT(OpenJobEvent, "open_job", JobLocationId);

public:
    // Explicit, so a bare number is not turned into a record by accident.
    explicit OpenJobEvent(std::int32_t jobLocationId) : JobLocationId(jobLocationId) {}
    std::int32_t JobLocationId = 0;
};

class OfferWallStateEvent final : public DwhEventBase {
    // Has the same three keys as VideoAdStateEvent, so the wire name is what separates the two.
    CV2_DWH_EVENT(OfferWallStateEvent, "offer_wall", Placement, Action, ErrorCode);

public:
    // "Requested", "Rewarded", "Opened", "Closed" or "Failed".
    OfferWallStateEvent(std::string placement, std::string action, std::int32_t errorCode)
        : Placement(std::move(placement)), Action(std::move(action)), ErrorCode(errorCode) {}
    std::string Placement;
    std::string Action;
    std::int32_t ErrorCode = 0;
};

class InitializeMinieventEvent final : public DwhEventBase {
    CV2_DWH_EVENT(InitializeMinieventEvent, "initialize_minievent", EventId);

public:
    // Takes the id as text, unlike OpenJobEvent and SpecialOfferEvent, whose ids are 32-bit
    // numbers.
    explicit InitializeMinieventEvent(std::string eventId) : EventId(std::move(eventId)) {}
    std::string EventId;
};

class DailyOfferPresentedEvent final : public DwhEventBase {
    // With no members listed, __VA_OPT__ drops the member loops and ToJson returns an empty
    // object, {}, not null, because it starts from Json::object(). The wire name alone carries the
    // message.
    CV2_DWH_EVENT(DailyOfferPresentedEvent, "present_daily_offer");
};

class FloatingNotificationEvent final : public DwhEventBase {
    // Both factories fill the two listed fields, so a record made through them is complete.
    CV2_DWH_EVENT(FloatingNotificationEvent, "floating_notification", Action, Type);

public:
    // Type: "competition_rank_up", "production_finished", "daily_reward_available",
    // "free_dispatcher_available", "free_box_available" or "ship_arrived".
    static std::shared_ptr<FloatingNotificationEvent> Presented(std::string type);
    // Differs from Presented only in Action, which is "clicked"; passing the same type to both
    // lets the two records be matched.
    static std::shared_ptr<FloatingNotificationEvent> Clicked(std::string type);

    std::string Action;
    std::string Type;
};

} // namespace CV2Application::Services::Events
