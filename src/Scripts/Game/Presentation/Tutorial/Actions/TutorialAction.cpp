/*
 * Turns one tutorial definition row into a live action and runs it. Init copies the row, creates
 * the trigger, hooks its callback to ExecuteInternal, and only then lets the concrete kind read
 * its parameters. The GetNext readers share a single cursor, so the order of calls in
 * ParseParameters is the row's format. Trigger failures leave Init as exceptions, while parse
 * failures are remembered and Execute failures are logged.
 */
#include "Scripts/Game/Presentation/Tutorial/Actions/TutorialAction.h"

#include <charconv>

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Model/Tutorial/Definitions/TutorialDefinition.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialManager.h"
#include "Scripts/Game/Presentation/Tutorial/Utils/ParseUtils.h"
#include "Scripts/Game/Presentation/Tutorial/Utils/ParameterText.h"
#include "System/Exception.h"

namespace Game::Presentation::Tutorial {

namespace {

using ParameterText::EqualsIgnoringCase;
using ParameterText::Trim;

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

} // namespace

TutorialAction::~TutorialAction() = default;

void TutorialAction::Init(Tutorial::TutorialManager* tutorialManager, const ::Definitions::TutorialDefinition& definition,
                          bool isLogEnabled) {
    _id = definition.Id;
    _group = definition.Group;
    _tutorialManager = tutorialManager;
    IsLogEnabled = isLogEnabled;
    if (tutorialManager == nullptr) throw System::ArgumentNullException::ForParameter("tutorialManager");
    Trigger = tutorialManager->CreateTriggerFromDefinition(definition);
    if (Trigger == nullptr) {
        throw System::NullReferenceException("TutorialAction.Init: no trigger for tutorial action " + _id);
    }
    // The callback captures this, so the action has to be alive whenever the trigger fires.
    // Registration comes before the parameters are stored and parsed.
    try {
        Trigger->Init(definition, tutorialManager, [this] { ExecuteInternal(); });
    } catch (...) {
        // What it subscribed before the failure is let go before the failure goes on.
        try {
            Trigger->Dispose();
        } catch (...) {}
        // Once the inner handler has finished, the bare throw raises the trigger's own exception
        // again, so a second failure in Dispose cannot replace it.
        throw;
    }
    _action = definition.Action;
    _parameters = definition.ActionParameters();
    // Kept as text for ToString, and filled before parsing so that the warning below can show the
    // row's parameters.
    _parametersString = ::Utils::ParseUtils::GetStringFromListOfString(_parameters);
    _parameterIndex = 0;
    _retryCountLeft = RetryCount;
    // A std::exception here does not undo Init: the trigger stays registered, and fields read
    // before the bad cell keep their new values. If the third of four cells is malformed, the
    // first two are set and the fourth is never read.
    try {
        ParseParameters();
    } catch (const std::exception& e) {
        Log::Warning(System::String::Format("Failed to parse parameters for TutorialAction: {0},{1}{2}Error:{3}{4}",
                                            ToString(), "\n", "\n", "\n", std::string(e.what())));
        IsParsingFailed = true;
    }
}

// A failed parse only adds a warning; Execute still runs with whatever ParseParameters managed to
// set. Catching std::exception here keeps a failing action from throwing into the trigger that
// called it.
void TutorialAction::ExecuteInternal() {
    if (IsLogEnabled) Log::Debug(ToString());
    if (IsParsingFailed) Log::Warning("Parameters failed to parse for " + ToString());
    try {
        Execute();
    } catch (const std::exception& e) {
        Log::Error(System::String::Format("TutorialAction {0} Execute failed with: {1}", _id, std::string(e.what())));
    }
}

// The budget is spent when a retry is requested and is not refilled by a successful run; only Init
// resets it. With RetryCount 3, the calls log 1/3, 2/3 and 3/3, and a fourth logs an error and
// schedules nothing.
void TutorialAction::Retry() {
    if (_retryCountLeft <= 0) {
        Log::Error("TutorialAction " + _id + " Retry failed, no retries left.");
        return;
    }
    --_retryCountLeft;
    if (IsLogEnabled) {
        Log::Debug(System::String::Format("TutorialAction {0} Retry {1}/{2} on next frame.", _id,
                                          RetryCount - _retryCountLeft, RetryCount));
    }
    if (_tutorialManager != nullptr) _tutorialManager->RetryAction(this);
}

// Usable before Init has made a trigger: the trigger's parts then become empty text and a count of
// 0.
std::string TutorialAction::ToString() const {
    return System::String::Format(
        "TUTORIAL group:{0}, Id:{1}, trigger:{2}, trigger params:{3}, trigger count left:{4}, action:{5}, params:{6}",
        _group, _id, Trigger ? std::string(Trigger->TypeName()) : std::string(),
        Trigger ? Trigger->ParametersString : std::string(), Trigger ? Trigger->TriggerCount : 0, _action,
        _parametersString);
}

void TutorialAction::Dispose() {
    if (_disposed) return;
    // Set before the trigger is disposed, so a nested call, or one after a throwing disposal,
    // returns at once. The trigger object itself is kept, not reset.
    _disposed = true;
    if (Trigger) Trigger->Dispose();
}

// Returns the cell as written, without trimming, and moves the shared cursor on. Reading past the
// last cell throws, which is how a row that is too short fails its parse.
std::string TutorialAction::GetNextString() {
    if (_parameterIndex >= _parameters.size()) {
        throw System::Exception(System::String::Format(
            "TutorialAction.GetNextString: No more parameters left on index {0}, action: {1}", _parameterIndex,
            ToString()));
    }
    return _parameters[_parameterIndex++];
}

// Accepts surrounding blanks and one leading plus: " 12 " gives 12 and "+5" gives 5, while a blank
// cell counts as 0. The cursor moves before the conversion, so a malformed cell is consumed too.
std::int32_t TutorialAction::GetNextInt() {
    if (_parameterIndex >= _parameters.size()) {
        throw System::Exception(System::String::Format(
            "TutorialAction.GetNextInt: No more parameters left on index {0}, action: {1}", _parameterIndex,
            ToString()));
    }
    const std::string& value = _parameters[_parameterIndex++];
    std::string_view text = Trim(value);
    if (text.empty()) return 0;
    // std::from_chars understands a minus sign but rejects a plus, so the plus is removed first.
    if (text.front() == '+') text.remove_prefix(1);
    std::int32_t result = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    // The empty test catches a lone "+", the error test catches values such as 3000000000 that do
    // not fit 32 bits, and the end test catches trailing text: "12a" stops after 12.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw System::FormatException(System::String::Format(
            "TutorialAction.GetNextInt: Failed to parse int from string: {0}, action: {1}", value, ToString()));
    }
    return result;
}

// Follows the same rules as GetNextInt, and std::from_chars ignores the locale: "1.5" is read
// everywhere alike, while "1,5" stops at the comma and throws. Exponents work, so "1e3" gives
// 1000.
float TutorialAction::GetNextFloat() {
    if (_parameterIndex >= _parameters.size()) {
        throw System::Exception(System::String::Format(
            "TutorialAction.GetNextFloat: No more parameters left on index {0}, action: {1}", _parameterIndex,
            ToString()));
    }
    const std::string& value = _parameters[_parameterIndex++];
    std::string_view text = Trim(value);
    if (text.empty()) return 0.0F;
    if (text.front() == '+') text.remove_prefix(1);
    float result = 0.0F;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw System::FormatException(System::String::Format(
            "TutorialAction.GetNextFloat: Failed to parse float from string: {0}, action: {1}", value, ToString()));
    }
    return result;
}

// Unlike the number readers, a blank cell has no default here and throws. The words match in any
// case and with blanks around them, but the digits must be exact: " True " is true, " 1 " throws.
bool TutorialAction::GetNextBool() {
    if (_parameterIndex >= _parameters.size()) {
        throw System::Exception(System::String::Format(
            "TutorialAction.GetNextBool: No more parameters left on index {0}, action: {1}", _parameterIndex,
            ToString()));
    }
    const std::string& value = _parameters[_parameterIndex++];
    if (value == "TRUE" || value == "1") return true;
    if (value == "FALSE" || value == "0") return false;
    if (!IsBlank(value)) {
        const std::string_view text = Trim(value);
        if (EqualsIgnoringCase(text, "true")) return true;
        if (EqualsIgnoringCase(text, "false")) return false;
    }
    throw System::FormatException("String '" + value + "' was not recognized as a valid Boolean.");
}

void TutorialAction::RaiseCustomTrigger(const std::string& triggerName) {
    if (TutorialEvents::TutorialCustomTriggerEvent.Empty()) return;
    TutorialEvents::TutorialCustomTriggerEvent(triggerName, std::nullopt);
}

} // namespace Game::Presentation::Tutorial
