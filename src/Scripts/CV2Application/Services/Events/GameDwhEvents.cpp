/*
 * Holds the factories that fill records whose fields follow fixed rules, and the one hand-written
 * ToJson. The factories return a new shared record and send nothing themselves.
 */
#include "Scripts/CV2Application/Services/Events/GameDwhEvents.h"

#include "System/NumberFormat.h"

namespace CV2Application::Services::Events {

std::shared_ptr<NotificationActionEvent> NotificationActionEvent::CreateStart(System::DateTime actionTime,
                                                                              std::string messageId,
                                                                              std::string reference) {
    auto event = std::make_shared<NotificationActionEvent>();
    event->Action = StartAction;
    event->ActionTime = actionTime;
    event->MessageId = std::move(messageId);
    event->Ref = std::move(reference);
    return event;
}

// Spelled out because ActionTime goes through UnixTimestampConverter, which the member macro does
// not do. A new field must be added here too.
Json NotificationActionEvent::ToJson() const {
    Json json = Json::object();
    json["Action"] = Action;
    json["ActionTime"] = UnixTimestampConverter::WriteJson(ActionTime);
    json["MessageId"] = MessageId;
    json["Ref"] = Ref;
    return json;
}

namespace {
std::int32_t WholeNumberOrZero(const std::string& text) {
    std::int32_t number = 0;
    // Returns a literal 0 on failure, so the result does not depend on what TryParse leaves in
    // number.
    return System::Int32::TryParse(text, number) ? number : 0;
}
} // namespace

std::shared_ptr<TutorialStepEvent> TutorialStepEvent::Create(std::string type, const std::string& triggerId,
                                                             std::string tutorialVersion) {
    auto event = std::make_shared<TutorialStepEvent>();
    event->Type = std::move(type);
    event->Action = triggerId;
    // For "12_intro_3" the first "_" gives TypeIndex 12 and the last gives Step 3. For "7"
    // TypeIndex is 7 and Step 0.
    const std::size_t first = triggerId.find('_');
    const std::size_t last = triggerId.rfind('_');
    event->TypeIndex = WholeNumberOrZero(first == std::string::npos ? triggerId : triggerId.substr(0, first));
    // With a trailing "_", substr starts exactly at the end, which is allowed and yields empty
    // text, hence 0.
    event->Step = last == std::string::npos ? 0 : WholeNumberOrZero(triggerId.substr(last + 1));
    event->TutorialVersion = std::move(tutorialVersion);
    return event;
}

std::shared_ptr<FloatingNotificationEvent> FloatingNotificationEvent::Presented(std::string type) {
    auto event = std::make_shared<FloatingNotificationEvent>();
    event->Action = "presented";
    event->Type = std::move(type);
    return event;
}

std::shared_ptr<FloatingNotificationEvent> FloatingNotificationEvent::Clicked(std::string type) {
    auto event = std::make_shared<FloatingNotificationEvent>();
    event->Action = "clicked";
    event->Type = std::move(type);
    return event;
}

} // namespace CV2Application::Services::Events
