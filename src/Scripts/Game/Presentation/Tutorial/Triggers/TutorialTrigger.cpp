/*
 * Holds the life cycle shared by the trigger kinds. Init copies the definition's settings and
 * calls Register, in which a kind reads its parameters one after another and subscribes. When its
 * event fits, the kind calls Trigger, which checks permission, uses up a count and runs the step
 * at once or after a delay. Dispose cancels a pending run and removes the subscriptions. The
 * delayed-call handle doubles as the busy flag that stops a second run from being queued.
 */
#include "Scripts/Game/Presentation/Tutorial/Triggers/TutorialTrigger.h"

#include <charconv>
#include <memory>

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Model/Tutorial/Definitions/TutorialDefinition.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialManager.h"
#include "Scripts/Game/Presentation/Tutorial/Utils/DelayedCall.h"
#include "Scripts/Game/Presentation/Tutorial/Utils/ParseUtils.h"
#include "Scripts/Game/Presentation/Tutorial/Utils/ParameterText.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Presentation::Tutorial {

namespace {

using ParameterText::EqualsIgnoringCase;
using ParameterText::Trim;

} // namespace

TutorialTrigger::~TutorialTrigger() {
    // The bus is left alone here: it may already be gone. Bus handlers bound to this trigger die
    // with it and are skipped; a pending delayed run finds this trigger dead and does nothing.
    _delayedCall.Kill(false);
    // Exceptions are swallowed inside this call, so none can escape the destructor.
    ReleaseChannelSubscriptions();
}

// Register must come last, because it reads _parameters from index 0 and its handlers may use the
// other settings. A later Init restarts the reading position.
void TutorialTrigger::Init(const ::Definitions::TutorialDefinition& tutorialDefinition,
                           TutorialManager* tutorialManager, std::function<void()> executeCallback) {
    _parameters = tutorialDefinition.TriggerParameters();
    _tutorialManager = tutorialManager;
    _executeCallback = std::move(executeCallback);
    ParametersString = ::Utils::ParseUtils::GetStringFromListOfString(_parameters);
    _group = tutorialDefinition.Group;
    _id = tutorialDefinition.Id;
    _parameterIndex = 0;
    _sendToDwh = tutorialDefinition.SendToDwh;
    TriggerCount = tutorialDefinition.TriggerCount;
    TriggerCountDefault = tutorialDefinition.TriggerCount;
    _delay = tutorialDefinition.ActionDelay;
    if (!tutorialDefinition.Condition.empty()) {
        Condition = std::make_unique<TutorialCondition>();
        Condition->Init(tutorialDefinition.Condition);
    }
    // Set before Register, so that if Register throws midway, Dispose still removes what was
    // already subscribed.
    _registered = true;
    Register();
}

// Can be called repeatedly: the flag lets UnRegister through once per Init. Resetting the handle
// also clears the busy state.
void TutorialTrigger::Dispose() {
    _delayedCall.Kill(false);
    _delayedCall = Engine::Tween();
    if (!_registered) return;
    _registered = false;
    UnRegister();
}

void TutorialTrigger::UnRegister() {
    std::vector<std::function<void()>> bus;
    // The list is emptied before its entries run, so a nested call cannot remove the same
    // subscription twice.
    bus.swap(_busSubscriptions);
    ReleaseChannelSubscriptions();
    // The bus is gone once the presentation context is: there is nothing left to remove from.
    if (SubscriptionEventAggregator() == nullptr) return;
    for (const auto& unsubscribe : bus) unsubscribe();
}

void TutorialTrigger::ReleaseChannelSubscriptions() noexcept {
    std::vector<std::function<void()>> channel;
    channel.swap(_channelSubscriptions);
    for (const auto& unsubscribe : channel) {
        // One failing removal must not keep the remaining ones from being carried out.
        try {
            unsubscribe();
        } catch (...) {}
    }
}

// Asked both when the event comes and when the run starts, since the manager, group or condition
// may change during a delay.
bool TutorialTrigger::MayRun() const {
    if (_tutorialManager == nullptr || !_tutorialManager->IsEnabled) return false;
    if (!_tutorialManager->IsGroupEnabled(_group)) return false;
    return Condition == nullptr || Condition->IsValid();
}

// A count of -1 means unlimited and 0 means used up. With 2, two accepted events bring it to 1 and
// 0, and the third stops here. Events that come while a run is pending return earlier and cost no
// count.
void TutorialTrigger::Trigger() {
    if (!MayRun()) return;
    if (_delayedCall) return;
    if (TriggerCount > 0) {
        --TriggerCount;
    } else if (TriggerCount != -1) {
        return;
    }
    // A delay this small counts as none, and the step then runs inside the event call itself.
    if (_delay <= 0.0001F) {
        Run();
        return;
    }
    // The lambda holds a plain this, so it must first learn from the weak life state whether the
    // trigger still exists.
    std::weak_ptr<System::LifeState> life = Life();
    _delayedCall = DelayedCall::To(
        [this, life] {
            const std::shared_ptr<System::LifeState> alive = life.lock();
            if (alive == nullptr || !alive->alive.load()) return;
            Run();
        },
        _delay);
}

void TutorialTrigger::Run() {
    // A dropped run keeps its handle: the step stays blocked until the trigger is disposed.
    if (!MayRun()) return;
    // Cleared before the callback, so an event raised by the callback finds the trigger free
    // again.
    _delayedCall = Engine::Tween();
    if (_executeCallback) _executeCallback();
    if (_sendToDwh) SendAnalyticsInfo();
}

void TutorialTrigger::SendAnalyticsInfo() {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    // Reporting is optional: without a tracking function the step has still run.
    const auto& track = context->Services().TrackTutorialStep;
    if (!track) return;
    track(_group, _id, _tutorialManager != nullptr ? _tutorialManager->Version : std::string("-"));
}

// Moves on by one at each successful read, so the order of calls decides which parameter is which;
// past the end it returns none.
std::optional<std::string> TutorialTrigger::GetNextString() {
    if (_parameterIndex >= _parameters.size()) return std::nullopt;
    return _parameters[_parameterIndex++];
}

// Missing or blank gives 0, "+7" gives 7, "7x" throws FormatException and "3000000000" throws
// OverflowException.
std::int32_t TutorialTrigger::GetNextInt() {
    const std::optional<std::string> value = GetNextString();
    if (!value) return 0;
    const std::string_view text = Trim(*value);
    if (text.empty()) return 0;
    std::string_view digits = text;
    // std::from_chars does not accept a leading plus sign, so it is removed first.
    if (digits.front() == '+') digits.remove_prefix(1);
    std::int32_t result = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
    if (error == std::errc::result_out_of_range) {
        throw System::OverflowException("Value was either too large or too small for an Int32.");
    }
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
        throw System::FormatException("The input string '" + *value + "' was not in a correct format.");
    }
    return result;
}

// Follows the integer reader's rules for missing, blank and signed text; leftover characters after
// the number throw.
float TutorialTrigger::GetNextFloat() {
    const std::optional<std::string> value = GetNextString();
    if (!value) return 0.0F;
    const std::string_view text = Trim(*value);
    if (text.empty()) return 0.0F;
    std::string_view digits = text;
    if (digits.front() == '+') digits.remove_prefix(1);
    float result = 0.0F;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
        throw System::FormatException("The input string '" + *value + "' was not in a correct format.");
    }
    return result;
}

// Stricter than the number readers: a missing parameter throws instead of falling back to a
// default.
bool TutorialTrigger::GetNextBool() {
    const std::optional<std::string> value = GetNextString();
    if (!value) throw System::ArgumentNullException::ForParameter("value");
    const std::string_view text = Trim(*value);
    if (EqualsIgnoringCase(text, "True")) return true;
    if (EqualsIgnoringCase(text, "False")) return false;
    throw System::FormatException("String '" + *value + "' was not recognized as a valid Boolean.");
}

// An empty parameter is a wildcard; otherwise the comparison is exact, including case.
bool TutorialTrigger::MatchesOptional(const std::optional<std::string>& parameter, std::string_view value) {
    if (!parameter || parameter->empty()) return true;
    return *parameter == value;
}

// The counterpart for kinds that must name their train: an empty parameter matches nothing, not
// even an empty value.
bool TutorialTrigger::MatchesRequired(const std::optional<std::string>& parameter, std::string_view value) {
    if (!parameter || parameter->empty()) return false;
    return *parameter == value;
}

} // namespace Game::Presentation::Tutorial
