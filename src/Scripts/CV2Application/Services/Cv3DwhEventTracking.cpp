/*
 * Builds the game's telemetry records and passes them to the base tracker's Send or straight to
 * its service. Shop visits are paired through _lastEvent: opening stores the record and time,
 * closing turns them into a duration. Advertising identifier requests are held back by two flags
 * until OnConsentStepEnded, and their answer arrives in a callback that may outlive the tracker.
 */
#include "Scripts/CV2Application/Services/Cv3DwhEventTracking.h"

#include "Engine/Application.h"
#include "Engine/Time.h"
#include "Quarrowe.Common.IdentificationForAdvertising/AdvertisingIdentifierManager.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/CV2Application/Services/Events/GameDwhEventList.h"
#include "System/Convert.h"
#include "System/Exception.h"
#include "System/String.h"

namespace CV2Application::Services {

using namespace Events;
using Quarrowe::Common::EventTracking::AdvertisingIdEvent;
using Quarrowe::Common::EventTracking::DwhEventBase;
using Quarrowe::Common::EventTracking::Json;

namespace {

// The consent data sent as it is, under the fixed name, without a registered class.
class TcfConsentData final : public DwhEventBase {
public:
    explicit TcfConsentData(const Quarrowe::Common::Utils::IABTCF::Data& data) : _data(data) {}
    Json ToJson() const override {
        Json json = Json::object();
        if (_data.tcString) json["tcString"] = *_data.tcString;
        json["cmpSdkId"] = _data.cmpSdkId;
        json["cmpSdkVersion"] = _data.cmpSdkVersion;
        json["gdprApplies"] = _data.gdprApplies;
        json["policyVersion"] = _data.policyVersion;
        return json;
    }

private:
    // Held by value, so the record stays valid after the caller's data is gone.
    Quarrowe::Common::Utils::IABTCF::Data _data;
};

// The format has no zone offset, so the text alone does not tell which local time it is.
std::string LocalTimestamp(System::DateTime time) { return time.ToString(Cv3DwhEventTracking::LoadTimestampFormat); }

} // namespace

Cv3DwhEventTracking::Cv3DwhEventTracking(std::shared_ptr<Quarrowe::Common::EventTracking::DwhService> dwhService)
    : DwhEventTracking(std::move(dwhService)) {
    // The base is fully constructed here, so it can already take registrations through *this.
    RegisterGameDwhEvents(*this);
}

LoadTimeEvent Cv3DwhEventTracking::CreateLoadTimeEvent(LoadAction action, LoadStep step,
                                                       const std::optional<std::string>& stepNameSuffix) {
    LoadTimeEvent data;
    data.Time = Engine::Time::RealtimeSinceStartupAsFloat();
    data.Timestamp = LocalTimestamp(System::DateTime::Now());
    data.Action = System::Enum::ToString(action);
    data.StepName = stepNameSuffix ? System::String::Format("{0}_{1}", System::Enum::ToString(step), *stepNameSuffix)
                                   : std::string(System::Enum::ToString(step));
    data.StepOrder = 0;
    // True for this one step, which marks the end of the loading sequence.
    data.IsFinal = step == LoadStep::StartGameFinished;
    return data;
}

LoadTimeEvent Cv3DwhEventTracking::CreateApplicationInitStarted() {
    LoadTimeEvent data;
    data.Action = System::Enum::ToString(LoadAction::Preloader);
    data.StepName = System::Enum::ToString(LoadStep::ApplicationInitStarted);
    data.StepOrder = 0;
    data.IsFinal = false;
    data.Time = 0.0F;
    // Works back from the clock: at 12:00:10 with 4 s since startup, the timestamp becomes
    // 12:00:06, in keeping with Time = 0.
    const System::DateTime started =
        System::DateTime::Now() - System::TimeSpan::FromSeconds(Engine::Time::RealtimeSinceStartup());
    data.Timestamp = LocalTimestamp(started);
    return data;
}

void Cv3DwhEventTracking::SendLoadTimeEvent(LoadAction action, LoadStep step,
                                            const std::optional<std::string>& stepNameSuffix) {
    // The start record goes out first to keep the steps in order. It is sent again whenever this
    // step is sent.
    if (step == LoadStep::ApplicationInitFinished) SendApplicationInitStarted();
    SendLoadTimeEventInternal(CreateLoadTimeEvent(action, step, stepNameSuffix));
}

void Cv3DwhEventTracking::SendApplicationInitStarted() { SendLoadTimeEventInternal(CreateApplicationInitStarted()); }

void Cv3DwhEventTracking::SendLoadTimeEventInternal(const LoadTimeEvent& data) {
    Send(std::make_shared<LoadTimeEvent>(data));
}

void Cv3DwhEventTracking::SendShopOpen(std::shared_ptr<ShopOpenEvent> dwhEvent) {
    // A null record leaves the open visit untouched instead of closing it.
    if (!dwhEvent) return;
    // Must run before _lastEvent is overwritten, or the earlier visit would lose its closing
    // record.
    SendShopClose();
    // Copies the pointer, so it has to precede the move in the Send below.
    _lastEvent = ShopEventData{dwhEvent, System::DateTime::UtcNow()};
    Send(std::shared_ptr<const DwhEventBase>(std::move(dwhEvent)), "ShopOpenEvent");
}

void Cv3DwhEventTracking::SendShopClose() {
    if (!_lastEvent) return;
    // Both times are UTC, so a change of zone or daylight saving during the visit does not alter
    // the duration.
    const double milliseconds = (System::DateTime::UtcNow() - _lastEvent->Time).TotalMilliseconds();
    auto close =
        std::make_shared<ShopCloseEvent>(_lastEvent->ShopEvent->Type, System::Convert::CastToInt32(milliseconds));
    // Cleared once the closing record holds what it needs, so a second close sends nothing.
    _lastEvent.reset();
    Send(std::move(close));
}

// Several calls before the consent step ends collapse into one waiting request; after it, every
// call asks the platform again.
void Cv3DwhEventTracking::SendAdvertisingIdentifier() {
    if (!_consentStepEnded) {
        _advertisingIdentifierWaiting = true;
        return;
    }
    RequestAdvertisingIdentifier();
}

void Cv3DwhEventTracking::OnConsentStepEnded() {
    _consentStepEnded = true;
    if (!_advertisingIdentifierWaiting) return;
    // Cleared before the request, so a repeated end of the step does not ask twice.
    _advertisingIdentifierWaiting = false;
    RequestAdvertisingIdentifier();
}

void Cv3DwhEventTracking::RequestAdvertisingIdentifier() {
    // The callback captures this, which is valid only while the tracker owns _alive. The weak
    // pointer expires with the tracker, and a late answer is then dropped before any member is
    // touched.
    std::weak_ptr<bool> alive = _alive;
    // A request that throws is logged and does not disturb the caller. The waiting flag is already
    // cleared by then, so nothing retries it automatically.
    try {
        Quarrowe::Common::IdentificationForAdvertising::AdvertisingIdentifierManager().GetAdvertisingIdentifier(
            [this, alive](const std::string& advertisingIdentifier, bool isTrackingEnabled,
                          Quarrowe::Common::IdentificationForAdvertising::TrackingAuthorizationStatus,
                          const std::string& error) {
                if (alive.expired()) return;
                if (!error.empty()) {
                    ::Log::Warning("GetAdvertisingIdentifier failed! error=" + error, LOG_TAG);
                    return;
                }
                auto event = std::make_shared<AdvertisingIdEvent>();
                event->Platform = Engine::ToString(Engine::Application::Platform());
                event->Id = advertisingIdentifier;
                event->TrackingEnabled = isTrackingEnabled;
                Send(std::move(event));
            });
    } catch (...) {
        ::Log::Warning("GetAdvertisingIdentifier failed! error=" + System::DescribeException(std::current_exception()),
                       LOG_TAG);
    }
}

void Cv3DwhEventTracking::SendTCFConsent(const Quarrowe::Common::Utils::IABTCF::Data& data) {
    DwhService().SendEvent(TcfConsentEventName, std::make_shared<TcfConsentData>(data));
}

} // namespace CV2Application::Services
