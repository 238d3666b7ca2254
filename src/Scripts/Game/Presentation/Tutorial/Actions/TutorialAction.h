#pragma once
// Base of the tutorial's actions: what a step does. The manager creates one per row through its
// factory and sets it up with Init, which creates and registers the row's trigger and parses the
// row's parameters; the trigger calls ExecuteInternal when it fires, the retry queue when a kind
// asked for a retry. Dispose, at the manager's disposal, disposes the trigger.
//
// Parameters are positional: the row's non-empty cells p1..p15, so an empty cell in the middle
// shifts every later value one place forward.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Quarrowe.Common.Utils/EnumUtils.h"
#include "Scripts/Game/Presentation/PresentationContextNonComponent.h"
#include "Scripts/Game/Presentation/Tutorial/Triggers/TutorialTrigger.h"
#include "System/String.h"
#include "System/TrackedObject.h"

namespace Definitions {
class TutorialDefinition;
}

namespace Game::Presentation::Tutorial {

class TutorialManager;

class TutorialAction : public PresentationContextNonComponent, public System::TrackedObject {
public:
    static constexpr std::string_view Suffix = "TutorialAction";
    static constexpr std::int32_t RetryCount = 3;

    ~TutorialAction() override;
    TutorialAction(const TutorialAction&) = delete;
    TutorialAction& operator=(const TutorialAction&) = delete;

    virtual std::string_view TypeName() const = 0;

    // The row's trigger, created and initialised by Init; null until then.
    std::unique_ptr<TutorialTrigger> Trigger;
    Tutorial::TutorialManager* TutorialManager() const noexcept { return _tutorialManager; }
    bool IsLogEnabled = false;
    bool IsParsingFailed = false;

    // Creates and registers the trigger (a trigger that cannot be created or registered fails
    // here, disposed first), then parses the parameters (a failure is logged and remembered).
    void Init(Tutorial::TutorialManager* tutorialManager, const ::Definitions::TutorialDefinition& definition,
              bool isLogEnabled);
    // Logs and runs Execute; a failure of Execute is logged and goes no further.
    void ExecuteInternal();
    // Runs ExecuteInternal again on the next scheduler tick, at most RetryCount times in the
    // action's whole life.
    void Retry();
    virtual std::string ToString() const;
    // Disposes the trigger; idempotent.
    virtual void Dispose();

    const std::string& Id() const noexcept { return _id; }
    const std::string& Group() const noexcept { return _group; }

protected:
    TutorialAction() = default;

    virtual void ParseParameters() = 0;
    virtual void Execute() = 0;

    bool HasNextParameter() const noexcept { return _parameterIndex < _parameters.size(); }
    std::string GetNextString();
    std::int32_t GetNextInt();
    float GetNextFloat();
    bool GetNextBool();
    template <System::NamedEnum T>
    T GetNextEnum() {
        if (_parameterIndex >= _parameters.size()) {
            throw System::Exception(System::String::Format(
                "TutorialAction.GetNextEnum: No more parameters left on index {0}, action: {1}", _parameterIndex,
                ToString()));
        }
        const std::string& value = _parameters[_parameterIndex++];
        return Quarrowe::Common::Utils::EnumUtils::ToEnum<T>(std::string_view(value), _id);
    }

    // Raises the named custom trigger with no parameter (also for an empty name, which no
    // trigger matches unless its own name is missing too).
    static void RaiseCustomTrigger(const std::string& triggerName);

    std::string _id;
    std::string _group;
    std::string _action;

private:
    Tutorial::TutorialManager* _tutorialManager = nullptr;
    std::vector<std::string> _parameters;
    std::size_t _parameterIndex = 0;
    std::int32_t _retryCountLeft = RetryCount;
    std::string _parametersString;
    bool _disposed = false;
};

} // namespace Game::Presentation::Tutorial
