#pragma once
// The game's telemetry tracker: the library's tracker with the game's own record classes and
// senders (load-time steps, shop visits, the advertising identifier, consent). Made by the session
// over its telemetry service; lives as long as the session. Main thread.
//
// The advertising identifier is tracking: it leaves only once the consent step has ended. Asked
// for before, it is sent when the step ends.
#include <memory>
#include <optional>
#include <string>

#include "Quarrowe.Common.EventTracking/DwhEventTracking.h"
#include "Quarrowe.Common.Utils/IABTCF.h"
#include "Scripts/CV2Application/Services/Events/LoadTimeEvent.h"
#include "Scripts/CV2Application/Services/Events/ShopOpenEvent.h"
#include "System/DateTime.h"

namespace CV2Application::Services {

class Cv3DwhEventTracking final : public Quarrowe::Common::EventTracking::DwhEventTracking {
public:
    static constexpr const char* LOG_TAG = "Event";
    static constexpr const char* TcfConsentEventName = "tcf_consent";
    static constexpr const char* LoadTimestampFormat = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff";

    struct ShopEventData {
        std::shared_ptr<Events::ShopOpenEvent> ShopEvent;
        System::DateTime Time;
    };

    // Registers the game's record classes (GameDwhEventList.cpp) after the library's own.
    explicit Cv3DwhEventTracking(std::shared_ptr<Quarrowe::Common::EventTracking::DwhService> dwhService);

    // Step name "{0}_{1}" with a suffix. ApplicationInitFinished first sends the back-dated
    // ApplicationInitStarted.
    void SendLoadTimeEvent(Events::LoadAction action, Events::LoadStep step,
                           const std::optional<std::string>& stepNameSuffix = std::nullopt);
    void SendApplicationInitStarted();
    void SendLoadTimeEventInternal(const Events::LoadTimeEvent& data);

    // Closes the open visit first (its duration in whole milliseconds), then opens this one.
    void SendShopOpen(std::shared_ptr<Events::ShopOpenEvent> dwhEvent);
    // Nothing without an open visit.
    void SendShopClose();
    const std::optional<ShopEventData>& LastEvent() const noexcept { return _lastEvent; }

    // Asks the platform for the identifier and sends "device_ad_id_obtained" unless the answer
    // carries an error; waits for the end of the consent step.
    void SendAdvertisingIdentifier();
    // The consent step is over; a waiting advertising-identifier request goes now.
    void OnConsentStepEnded();
    bool IsConsentStepEnded() const noexcept { return _consentStepEnded; }

    // "tcf_consent" with the data's five keys, an absent text left out.
    void SendTCFConsent(const Quarrowe::Common::Utils::IABTCF::Data& data);

    // The record that step would be sent as now.
    static Events::LoadTimeEvent CreateLoadTimeEvent(Events::LoadAction action, Events::LoadStep step,
                                                     const std::optional<std::string>& stepNameSuffix);
    static Events::LoadTimeEvent CreateApplicationInitStarted();

private:
    void RequestAdvertisingIdentifier();

    std::optional<ShopEventData> _lastEvent;
    bool _consentStepEnded = false;
    bool _advertisingIdentifierWaiting = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace CV2Application::Services
