/*
 * Ties a button's loading state to a strategy that watches an operation. A click runs the button's
 * action and then SetLoading(true), which enables the strategy and swaps the content for the
 * spinner; the strategy's OnLoadingFinished leads back to StopLoading, which reverses both. The
 * overloads that take actions and a strategy set the actions first, because that step clears the
 * button.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/LoadingButtonBehaviour.h"

#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/StatusCodeDefinition.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBox/MessageBoxPopupParameters.h"
#include "System/String.h"

namespace Game::Presentation::SharedWidgets {

// Both members are stored before Enable, so an override can use them at once. The button's own
// Init then ends with SetLoading(false), which calls Disable, so a strategy must cope with this
// pair of calls before any click.
void LoadingButtonStrategy::Init(LoadingButtonBehaviour* button, std::function<void()> onFinishLoading) {
    Button = button;
    OnLoadingFinished = std::move(onFinishLoading);
    Enable();
}

void LoadingButtonStrategy::ShowStatusMessage(int status, const std::string& defaultLocaKey) const {
    if (Context == nullptr) return;
    const PresentationServices& services = Context->Services();
    if (services.NewPopups == nullptr) return;
    const auto translate = [&services](const std::string& key) {
        // Without a localization service the raw key is shown, so the message still opens.
        return services.Localization != nullptr ? services.Localization->Translate(key) : key;
    };
    std::string messageKey = defaultLocaKey;
    if (services.Definitions != nullptr) {
        // A row found for the status replaces the default key, so defaultLocaKey shows only for
        // codes without one or when definitions are absent.
        if (const auto definition = services.Definitions->Find<::Definitions::StatusCodeDefinition>(status))
            messageKey = definition->NameLocaKey;
    }
    services.NewPopups->Open(UI::Popups::MessageBoxPopupParameters(
        System::String::Format("{0} ({1})", translate("SYS016"), status), translate(messageKey), nullptr,
        UI::Popups::MessageBoxButton(translate("GUI149"), "Secondary", nullptr), std::nullopt));
}

LoadingButtonBehaviour& LoadingButtonBehaviour::Init(std::shared_ptr<LoadingButtonStrategy> strategy,
                                                     std::string_view buttonStyle, Action enabledAction,
                                                     Action disabledAction) {
    SetStyle(buttonStyle);
    // This overload runs Clear, so the strategy has to be bound after it or it would be disposed
    // straight away.
    Init(std::move(enabledAction), std::move(disabledAction));
    Init(std::move(strategy));
    return *this;
}

LoadingButtonBehaviour& LoadingButtonBehaviour::Init(std::shared_ptr<LoadingButtonStrategy> strategy,
                                                     Action enabledAction, Action disabledAction) {
    Init(std::move(enabledAction), std::move(disabledAction));
    Init(std::move(strategy));
    return *this;
}

// Leaves the button's actions alone. A null strategy is allowed and gives a button that never
// starts loading on a click.
void LoadingButtonBehaviour::Init(std::shared_ptr<LoadingButtonStrategy> strategy) {
    DisposeStrategy();
    _strategy = std::move(strategy);
    if (_strategy) {
        const Engine::Ref<LoadingButtonBehaviour> self(this);
        // The strategy is shared and may outlive the button, so its callback checks the reference
        // before it stops the loading.
        _strategy->Init(this, [self] {
            if (auto* button = self.Get()) button->StopLoading();
        });
    }
    SetLoading(false);
}

LoadingButtonBehaviour& LoadingButtonBehaviour::Init(Action enabledAction, Action disabledAction) {
    Clear();
    ButtonBehaviour::Init(std::move(enabledAction), std::move(disabledAction));
    return *this;
}

void LoadingButtonBehaviour::Clear() {
    // Disposed before SetLoading, so the old strategy hears only Dispose and the next call just
    // restores the panels.
    DisposeStrategy();
    SetLoading(false);
    ButtonBehaviour::Clear();
}

void LoadingButtonBehaviour::DisposeStrategy() {
    if (!_strategy) return;
    // Taken out first: a strategy's Dispose may reach back into the button.
    std::shared_ptr<LoadingButtonStrategy> strategy = std::move(_strategy);
    _strategy = nullptr;
    strategy->Dispose();
}

void LoadingButtonBehaviour::SetLoading(bool loading) {
    _isLoading = loading;
    if (_strategy) _strategy->SetLoading(loading);
    // The content and the spinner are each optional; the loading flag and the strategy change even
    // when both are absent.
    if (Engine::SceneObject* content = _contentPanel.Get()) content->SetActive(!loading);
    if (UI::LoadingPanel* panel = _loadingPanel.Get()) {
        if (loading) {
            panel->ShowNow();
        } else {
            panel->Hide();
        }
    }
}

void LoadingButtonBehaviour::OnClick() {
    if (_isLoading) return;
    ButtonBehaviour::OnClick();
    // Both are read after the action has run, since it may have cleared the strategy or disabled
    // the button.
    if (_strategy && IsEnabled()) SetLoading(true);
}

void LoadingButtonBehaviour::OnDisable() {
    // Ends a running load when the component is disabled, so it does not come back with the
    // spinner still showing. The check spares an idle strategy a needless Disable.
    if (_isLoading) SetLoading(false);
}

void LoadingButtonBehaviour::OnDestroy() {
    DisposeStrategy();
    ButtonBehaviour::OnDestroy();
}

} // namespace Game::Presentation::SharedWidgets
