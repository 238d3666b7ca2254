#pragma once
// The popup's own side of its life: taking its parameters, showing and hiding its object and its
// fader, its open and close animations through its animation graph with a time-out, and telling
// the stack that owns it about every state change.
//
// Popup<> is the abstract scene component, Popup<TContext> adds the static context and
// Popup<TParameters, TContext> takes the parameters and runs the animations; a popup class
// derives the last (the game's through its popup base).
//
// Animation contract (PopupAnimations): the popup sends "Open", "OpenInstant" and "Close" and
// listens for "OnOpened" and "OnClosed"; the graph is stopped before each send. A popup without a
// graph opens and closes at once. A graph that never answers cannot hold a popup in Opening or
// Closing: the first frame at least AnimationTimeout seconds of game time after the start ends it.
//
// State callbacks run synchronously inside SetState, Reopen and Hide. Main thread only.
#include <any>
#include <cfloat>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UIGraph/GraphController.h"
#include "Quarrowe.Common.Popups/IPopup.h"
#include "Quarrowe.Common.Popups/PopupBackgroundFader.h"
#include "Quarrowe.Common.Popups/PopupContextEntry.h"
#include "Quarrowe.Common.Popups/PopupParameters.h"
#include "Quarrowe.Common.Popups/PopupTypes.h"
#include "System/Event.h"

namespace Quarrowe::Common::Popups {

struct PopupAnimations {
    static constexpr const char* Open = "Open";
    static constexpr const char* OpenInstant = "OpenInstant";
    static constexpr const char* Close = "Close";
    static constexpr const char* OnOpened = "OnOpened";
    static constexpr const char* OnClosed = "OnClosed";
};

template <class... Ts>
class Popup;

template <>
class Popup<> : public Engine::Behaviour, public IPopup {
public:
    using StateChangedEvent = System::Event<Popup<>&>;

    // Set on the template.
    bool IgnoreBackButton = false;
    Engine::Ref<Engine::UIGraph::GraphController> PopupGraph;
    // Wired by subclasses; the library does not read them.
    std::vector<Engine::Ref<Engine::Button>> CloseButtons;
    // Called after every state change; the stack subscribes.
    StateChangedEvent OnPopupStateChanged;

    virtual std::uint32_t Priority() const = 0;
    // The category of the fader placed behind the popup, as the template names it; empty: no fader.
    virtual std::string FaderCategory() const { return _faderCategory; }
    void SetFaderCategory(std::string category) { _faderCategory = std::move(category); }
    std::string PopupId() const override = 0;

    bool IsFullscreen() const noexcept { return _isFullscreen; }
    void SetFullscreen(bool value) noexcept { _isFullscreen = value; }
    PopupState State() const noexcept { return _state; }
    std::uint64_t InstanceId() const noexcept { return _instanceId; }
    void SetInstanceId(std::uint64_t value) noexcept { _instanceId = value; }
    const Engine::Ref<PopupBackgroundFader>& Fader() const noexcept { return _fader; }
    void SetFader(Engine::Ref<PopupBackgroundFader> fader) { _fader = std::move(fader); }

    // Called by the stack and the manager.
    virtual bool Open(const PopupParametersPtr& parameters, bool instant) = 0;
    virtual void UpdateParameters(const PopupParametersPtr& parameters) = 0;
    virtual void Close(bool instant) = 0;
    void Reopen();
    void Hide();
    // Nothing unless the back button is heeded and the popup is Open.
    void HandleBackButton();
    void SetState(PopupState state);

    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    Popup() = default;
    // A copy is a fresh popup with the template's fields: no state, id, fader or callbacks.
    Popup(const Popup& other);

    virtual void OnReopened() {}
    virtual void OnHidden() {}
    virtual void OnBackButtonPressed() { CloseSelf(); }
    // Closes this instance, animated, through the popup manager's stack, with every popup above it.
    void CloseSelf();
    // Hands new parameters to the popup manager for this instance.
    void UpdateSelfData(std::any data);

    void ShowObjects();
    void HideObjects();
    Engine::UIGraph::GraphController* Graph() const noexcept { return PopupGraph.Get(); }

private:
    bool _isFullscreen = false;
    std::string _faderCategory;
    PopupState _state = PopupState::PendingOpen;
    std::uint64_t _instanceId = 0;
    Engine::Ref<PopupBackgroundFader> _fader;
};

template <class TContext>
class Popup<TContext> : public Popup<>, public Detail::ContextEntry<Popup<TContext>, TContext> {
protected:
    Popup() = default;
    Popup(const Popup&) = default;
};

template <class TParameters, class TContext>
class Popup<TParameters, TContext> : public Popup<TContext> {
public:
    using ParametersType = TParameters;
    using ContextType = TContext;
    static constexpr float AnimationTimeout = 3.0F;

    bool Open(const PopupParametersPtr& parameters, bool instant) final;
    void UpdateParameters(const PopupParametersPtr& parameters) final;
    void Close(bool instant) final;

    // The parameters of the current open; null before the first.
    const TParameters* ParametersOrNull() const noexcept { return _parameters ? &*_parameters : nullptr; }

protected:
    Popup() = default;
    Popup(const Popup& other) : Popup<TContext>(other) {}

    // System::InvalidOperationException before the first open.
    const TParameters& Parameters() const {
        if (!_parameters) throw System::InvalidOperationException("The popup has no parameters");
        return *_parameters;
    }
    void UpdateSelf(TParameters data) { this->UpdateSelfData(std::any(std::move(data))); }

    virtual void InitCloseButtons() = 0;
    virtual void OnOpen() = 0;
    virtual void OnClose() {}
    virtual void OnUpdate() {}
    virtual void OnOpened() {}
    virtual void OnClosed() {}

    void Update() override;

private:
    void OnGraphOpened(const Engine::UIGraph::GraphDataPtr&) { FinishOpening(); }
    void OnGraphClosed(const Engine::UIGraph::GraphDataPtr&) { DoClose(); }
    void FinishOpening() {
        OnOpened();
        this->SetState(PopupState::Open);
    }
    void DoOpen() { FinishOpening(); }
    void DoClose() {
        OnClosed();
        this->HideObjects();
        this->SetState(PopupState::Closed);
    }
    bool TakeParameters(const PopupParametersPtr& parameters);
    static std::string CastFailure(const std::any& data) {
        return "Unable to cast object of type '" + PopupUtils::TypeName(data.type()) + "' to type '" +
               PopupUtils::TypeName<TParameters>() + "'.";
    }

    float _animationStartedAt = FLT_MAX;
    std::optional<TParameters> _parameters;
};

template <class TParameters, class TContext>
bool Popup<TParameters, TContext>::TakeParameters(const PopupParametersPtr& parameters) {
    if (!parameters->Data.has_value()) {
        if constexpr (std::is_default_constructible_v<TParameters>) {
            TParameters read{};
            const bool ok = PopupUtils::TryDeserialize(parameters->SerializedData, read);
            _parameters = std::move(read);
            return ok;
        } else {
            PopupUtils::LogDeserializeFailure<TParameters>(parameters->SerializedData,
                                                           "Type has no parameterless constructor");
            _parameters.reset();
            return false;
        }
    }
    if (const auto* data = std::any_cast<TParameters>(&parameters->Data)) {
        _parameters = *data;
        return true;
    }
    Log::Error("Failed to set parameters to popup '" + this->PopupId() + "'. Reason: " + CastFailure(parameters->Data) +
               "\n\n");
    return false;
}

template <class TParameters, class TContext>
bool Popup<TParameters, TContext>::Open(const PopupParametersPtr& parameters, bool instant) {
    this->SetState(PopupState::PendingOpen);
    if (parameters == nullptr || !TakeParameters(parameters)) return false;
    Engine::UIGraph::GraphController* graph = this->Graph();
    if (graph != nullptr) {
        using Listener = Engine::UIGraph::GraphController::Listener;
        graph->AddListener(PopupAnimations::OnOpened, Listener::template Bind<&Popup::OnGraphOpened>(this));
        graph->AddListener(PopupAnimations::OnClosed, Listener::template Bind<&Popup::OnGraphClosed>(this));
    }
    this->ShowObjects();
    OnOpen();
    if (this->State() == PopupState::Closing || this->State() == PopupState::Closed) return true;
    InitCloseButtons();
    this->SetState(PopupState::Opening);
    graph = this->Graph();
    if (instant || graph == nullptr) {
        if (graph != nullptr) {
            graph->Stop();
            graph->SendEvent(PopupAnimations::OpenInstant);
        }
        DoOpen();
    } else {
        _animationStartedAt = Engine::Time::GameTime();
        graph->Stop();
        graph->SendEvent(PopupAnimations::Open);
    }
    return true;
}

template <class TParameters, class TContext>
void Popup<TParameters, TContext>::UpdateParameters(const PopupParametersPtr& parameters) {
    if (parameters == nullptr) return;
    if (this->State() == PopupState::Opening || this->State() == PopupState::Open) {
        Open(parameters, true);
        return;
    }
    if (!parameters->Data.has_value()) {
        _parameters.reset();
        return;
    }
    if (const auto* data = std::any_cast<TParameters>(&parameters->Data)) {
        _parameters = *data;
        return;
    }
    Log::Error("Failed to update parameters to popup '" + this->PopupId() +
               "'. Reason: " + CastFailure(parameters->Data) + "\n\n");
}

template <class TParameters, class TContext>
void Popup<TParameters, TContext>::Close(bool instant) {
    OnClose();
    this->SetState(PopupState::Closing);
    Engine::UIGraph::GraphController* graph = this->Graph();
    if (instant || graph == nullptr) {
        if (graph != nullptr) graph->Stop();
        DoClose();
        return;
    }
    _animationStartedAt = Engine::Time::GameTime();
    graph->Stop();
    graph->SendEvent(PopupAnimations::Close);
}

template <class TParameters, class TContext>
void Popup<TParameters, TContext>::Update() {
    OnUpdate();
    const PopupState state = this->State();
    if (state != PopupState::Opening && state != PopupState::Closing) return;
    if (Engine::Time::GameTime() - _animationStartedAt < AnimationTimeout) return;
    Engine::UIGraph::GraphController* graph = this->Graph();
    if (graph != nullptr) graph->Stop();
    if (state == PopupState::Closing) {
        DoClose();
        return;
    }
    if (graph != nullptr) {
        graph->Stop();
        graph->SendEvent(PopupAnimations::OpenInstant);
    }
    FinishOpening();
}

} // namespace Quarrowe::Common::Popups
