#pragma once
// Base of the tutorial's triggers: when a step runs. A kind subscribes to its events in Register
// (through Listen / ListenChannel, so that UnRegister lets go of exactly those), filters them
// with its parameters and calls Trigger, which checks the tutorial, the step's group, its
// condition, a pending delayed run and the count, then runs the step's action, after the row's
// delay when it has one.
//
// Life: created by the manager's factory and initialised once by the step's action (Init, which
// subscribes); Dispose stops a pending delayed run without running it and unsubscribes, once. A
// trigger destroyed without Dispose leaves the application's bus alone (it may be gone); its
// channel subscriptions end with it and nothing it scheduled calls it afterwards.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Tween/Tween.h"
#include "Quarrowe.Common.Utils/EnumUtils.h"
#include "Scripts/Game/Presentation/PresentationContextNonComponent.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialCondition.h"
#include "System/Delegate.h"
#include "System/Event.h"
#include "System/TrackedObject.h"

namespace Definitions {
class TutorialDefinition;
}

namespace Game::Presentation::Tutorial {

class TutorialManager;

// The class name of a kind, as rows name it (row value + "TutorialTrigger" / "TutorialAction").
#define CORVALE_TUTORIAL_KIND(Name)                             \
public:                                                         \
    static constexpr std::string_view ClassName = #Name;        \
    std::string_view TypeName() const override { return ClassName; }

class TutorialTrigger : public PresentationContextNonComponent, public System::TrackedObject {
public:
    static constexpr std::string_view Suffix = "TutorialTrigger";

    ~TutorialTrigger() override;
    TutorialTrigger(const TutorialTrigger&) = delete;
    TutorialTrigger& operator=(const TutorialTrigger&) = delete;

    virtual std::string_view TypeName() const = 0;

    // Runs left: -1 without limit, 0 none, a positive number is decremented at each run.
    std::int32_t TriggerCount = 0;
    // The row's count, restored whenever the step's group is enabled.
    std::int32_t TriggerCountDefault = 0;
    // Every parameter followed by "," ("Station,"); empty without parameters.
    std::string ParametersString;
    // Null when the row has no condition.
    std::unique_ptr<TutorialCondition> Condition;

    // Reads the row and registers the kind. A failure of Register (a parameter that cannot be
    // parsed) leaves here; the caller disposes the trigger.
    void Init(const ::Definitions::TutorialDefinition& tutorialDefinition, TutorialManager* tutorialManager,
              std::function<void()> executeCallback);
    // Idempotent.
    void Dispose();

    // The common firing routine.
    void Trigger();
    // The telemetry step event "tutorial_step".
    void SendAnalyticsInfo();

    bool HasPendingDelayedCall() const noexcept { return static_cast<bool>(_delayedCall); }

protected:
    TutorialTrigger() = default;

    virtual void Register() = 0;
    // Lets go of every subscription made through Listen and ListenChannel.
    virtual void UnRegister();

    bool HasNextParameter() const noexcept { return _parameterIndex < _parameters.size(); }
    // None when all are read (the position stays at the end).
    std::optional<std::string> GetNextString();
    // None, empty or white space: 0; any other text that is not a whole number: FormatException.
    std::int32_t GetNextInt();
    // A dot as decimal separator; none, empty or white space: 0; other text: FormatException.
    float GetNextFloat();
    // "True" or "False" in any letter case; anything else, and none: FormatException.
    bool GetNextBool();
    template <System::NamedEnum T>
    T GetNextEnum() {
        const std::optional<std::string> value = GetNextString();
        if (!value) return Quarrowe::Common::Utils::EnumUtils::ToEnum<T>(static_cast<const char*>(nullptr), _id);
        return Quarrowe::Common::Utils::EnumUtils::ToEnum<T>(std::string_view(*value), _id);
    }
    template <System::NamedEnum T>
    std::optional<T> TryGetNextEnum() {
        try {
            return GetNextEnum<T>();
        } catch (const System::Exception&) {
            return std::nullopt;
        }
    }

    // Subscribes a method of this trigger on the application's bus.
    template <auto Method>
    void Listen() {
        RegisterEvent<Method>();
        _busSubscriptions.push_back([this] { UnregisterEvent<Method>(); });
    }
    // Subscribes a method of this trigger to a member of the tutorial channel.
    template <auto Method, class... A>
    void ListenChannel(System::Event<A...>& channel) {
        using Class = typename System::Detail::MemberTraits<decltype(Method)>::Class;
        auto handler = System::Event<A...>::Handler::template Bind<Method>(static_cast<Class*>(this));
        channel += handler;
        _channelSubscriptions.push_back([&channel, handler] { channel -= handler; });
    }

    // An optional parameter lets every value through when missing or empty; a required one lets
    // nothing through then. Otherwise the texts compare ordinally.
    static bool MatchesOptional(const std::optional<std::string>& parameter, std::string_view value);
    static bool MatchesRequired(const std::optional<std::string>& parameter, std::string_view value);
    // The text of a typed id; empty for an absent one.
    template <class Id>
    static std::string IdText(const Id& id) {
        return id.HasValue() ? id.ToString() : std::string();
    }

    TutorialManager* _tutorialManager = nullptr;
    std::string _group;
    std::string _id;

private:
    void Run();
    bool MayRun() const;
    void ReleaseChannelSubscriptions() noexcept;

    std::size_t _parameterIndex = 0;
    std::vector<std::string> _parameters;
    float _delay = 0.0F;
    std::function<void()> _executeCallback;
    // Empty: no delayed call is pending.
    Engine::Tween _delayedCall;
    bool _sendToDwh = false;
    bool _registered = false;
    std::vector<std::function<void()>> _busSubscriptions;
    std::vector<std::function<void()>> _channelSubscriptions;
};

} // namespace Game::Presentation::Tutorial
