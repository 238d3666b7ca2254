/*
 * Runs the account-linking steps: each tab wires its buttons in Init, checks its input in Refresh
 * and sends its request from a coroutine. The tabs pass the e-mail address and the marketing
 * consent along in the shared LoginContext and change tabs through their parent view. A coroutine
 * keeps its own pointer to the context and a reference to its tab, and after each wait it checks
 * that the tab still exists before touching it. Because a tab change clears the error panel, an
 * error meant for the next tab must be shown after the change.
 */
#include "Quarrowe.Common.NuvoId/UI/Login/LoginTabs.h"

#include "Engine/Application.h"
#include "Engine/Time.h"
#include "Quarrowe.Common.Backend/Responses/ResponseData.h"
#include "Quarrowe.Common.NuvoId/UI/Login/EmailValidator.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "Quarrowe.Common.Utils/UriExtensions.h"
#include "System/String.h"

namespace Quarrowe::Common::NuvoId::UI {

namespace {
using Utils::SceneObjectUtils;
// Wraps a member function and its object as a click callback. It holds the plain pointer given.
template <auto M, class C>
System::Delegate<void()> Call(C* target) {
    return System::Delegate<void()>::Bind<M>(target);
}
// The same for text events. Binding the same method and object again lets RemoveListener name the
// listener added earlier.
template <auto M, class C>
Engine::InputField::OnChangeEvent::Listener TextCall(C* target) {
    return Engine::InputField::OnChangeEvent::Listener::Bind<M>(target);
}
void SetInteractable(const Engine::Ref<Engine::Button>& button, bool value) {
    if (button) button->SetInteractable(value);
}
} // namespace

// The clearing comes before the switch, so an error raised while the new tab opens is not wiped.
void LoginTabbedView::SelectTab(const std::optional<std::string>& tabId) {
    ShowError(std::nullopt);
    TabsViewOf::SelectTab(tabId);
}

void LoginTabbedView::ShowError(const std::optional<std::string>& text) {
    if (_errorMessageView) _errorMessageView->ShowError(text);
}

void LoginFlowTab::SelectInParent(const char* tabId) {
    if (Parent) Parent->SelectTab(std::string(tabId));
}

// Errors reach the panel only if the parent is a LoginTabbedView; under another parent, or none,
// the text is dropped.
void LoginFlowTab::ShowError(const std::optional<std::string>& text) {
    if (auto* view = dynamic_cast<LoginTabbedView*>(Parent.Get())) view->ShowError(text);
}

// Without a context or localization the key itself is returned, so the caller still has a text to
// show.
std::string LoginFlowTab::Translate(const char* key) const {
    return Context && Context->Localization ? Context->Localization->Translate(key) : std::string(key);
}

void BenefitsTab::Init() {
    // An index of -1 means no page is selected yet; a page chosen earlier is kept when Init runs
    // again.
    if (_pager && _pager->GetSelectIndex() == -1) _pager->Select(nullptr, 0);
    SceneObjectUtils::SetOnClickListener(_continueButton, Call<&BenefitsTab::OnContinue>(this));
}

void LoginOrCreateTab::Init() {
    SceneObjectUtils::SetOnClickListener(_loginButton, Call<&LoginOrCreateTab::OnLogin>(this));
    SceneObjectUtils::SetOnClickListener(_createButton, Call<&LoginOrCreateTab::OnCreate>(this));
    SceneObjectUtils::SetOnClickListener(_eulaButton, Call<&LoginOrCreateTab::OnEula>(this));
}

void LoginOrCreateTab::OnEula() {
    if (!Context) return;
    const std::string url = Context->Login().GetEulaUrl();
    if (!url.empty()) Engine::Application::OpenURL(url);
}

// An address already in the context is shown read-only and without a change listener; only an
// empty one can be typed in.
void LoginTab::Init() {
    if (_emailInputField && Context) {
        _emailInputField->SetTextWithoutNotify(Context->Email);
        const bool editable = Context->Email.empty();
        _emailInputField->SetReadOnly(!editable);
        // Removed before it is added, so a repeated Init does not leave two listeners, and a field
        // that has become read-only keeps none.
        _emailInputField->OnValueChanged().RemoveListener(TextCall<&LoginTab::OnEmailChanged>(this));
        if (editable) _emailInputField->OnValueChanged().AddListener(TextCall<&LoginTab::OnEmailChanged>(this));
    }
    SceneObjectUtils::SetOnClickListener(_continueButton, Call<&LoginTab::OnContinue>(this));
    SceneObjectUtils::SetOnClickListener(_createButton, Call<&LoginTab::OnCreate>(this));
}

void LoginTab::Refresh() {
    const std::string text = _emailInputField ? _emailInputField->Text() : "";
    if (text.empty()) {
        ShowError(std::nullopt);
        SetInteractable(_continueButton, false);
    } else if (EmailValidator::IsValid(text)) {
        ShowError(std::nullopt);
        SetInteractable(_continueButton, true);
    } else {
        ShowError(Translate(LocaKeys::EmailFormatNotValid));
        SetInteractable(_continueButton, false);
    }
}

// Sends the login request for the typed address. Success leads to the code tab, an unknown address
// to the create tab, and other failures stay here with the server's message.
System::Task<> LoginTab::ContinueAsync() {
    Engine::Ref<LoginTab> self(this);
    std::shared_ptr<LoginContext> context = Context;
    if (!context) co_return;
    // Disabled during the request so that a second click cannot start another one. After success
    // it stays disabled until Refresh runs on the next show.
    SetInteractable(_continueButton, false);
    // LoginAsync takes no address, so it is stored in the context first. The create tab fills its
    // own field from the same place.
    context->Email = EmailValidator::Sanitize(_emailInputField ? _emailInputField->Text() : "");
    Backend::ResponseData response = co_await context->LoginAsync();
    if (!self) co_return;
    if (response.Success) {
        SelectInParent(LoginTabId::Confirmation);
        co_return;
    }
    SetInteractable(_continueButton, true);
    if (response.Error.Code == Backend::BackendErrorCodes::NuvoIdEmailNotFound) {
        // The switch has to come first: SelectTab clears the error panel and would erase the
        // message set below.
        SelectInParent(LoginTabId::CreateNuvoId);
        ShowError(Translate(LocaKeys::NuvoIdNotExists));
    } else {
        ShowError(response.Error.Message.value_or(""));
    }
}

// Unlike the login tab, this one listens even when the context already holds an address, because
// it can still be edited here.
void CreateNuvoIdTab::Init() {
    if (_emailInputField) {
        _emailInputField->OnValueChanged().RemoveListener(TextCall<&CreateNuvoIdTab::OnEmailChanged>(this));
        _emailInputField->OnValueChanged().AddListener(TextCall<&CreateNuvoIdTab::OnEmailChanged>(this));
    }
    SceneObjectUtils::SetOnClickListener(_createButton, Call<&CreateNuvoIdTab::OnCreate>(this));
}

// Takes over the address and consent last stored in the context, such as an address the login tab
// found to be unknown. The fields are set without notifying, so Refresh is called explicitly.
void CreateNuvoIdTab::OnShow() {
    if (Context) {
        if (_emailInputField) _emailInputField->SetTextWithoutNotify(Context->Email);
        if (_newsToggle) _newsToggle->SetIsOnWithoutNotify(Context->HasAllowedMarketing);
    }
    Refresh();
}

void CreateNuvoIdTab::Refresh() {
    // CreateAsync locks the toggle and leaves it locked after success; showing the tab again
    // unlocks it here.
    if (_newsToggle) _newsToggle->SetInteractable(true);
    const std::string text = _emailInputField ? _emailInputField->Text() : "";
    if (text.empty()) {
        ShowError(std::nullopt);
        SetInteractable(_createButton, false);
    } else if (EmailValidator::IsValid(text)) {
        ShowError(std::nullopt);
        SetInteractable(_createButton, true);
    } else {
        ShowError(Translate(LocaKeys::EmailFormatNotValid));
        SetInteractable(_createButton, false);
    }
}

// Registers the address with the chosen consent and moves on to the code tab. On failure the
// message is shown and both controls are unlocked for another try.
System::Task<> CreateNuvoIdTab::CreateAsync() {
    Engine::Ref<CreateNuvoIdTab> self(this);
    std::shared_ptr<LoginContext> context = Context;
    if (!context) co_return;
    SetInteractable(_createButton, false);
    // Locked so that the choice on screen stays the one that was sent.
    if (_newsToggle) _newsToggle->SetInteractable(false);
    context->Email = EmailValidator::Sanitize(_emailInputField ? _emailInputField->Text() : "");
    // A missing toggle counts as no consent.
    context->HasAllowedMarketing = _newsToggle && _newsToggle->IsOn();
    Backend::ResponseData response = co_await context->RegisterAsync();
    if (!self) co_return;
    if (response.Success) {
        SelectInParent(LoginTabId::Confirmation);
        co_return;
    }
    ShowError(response.Error.Message.value_or(""));
    SetInteractable(_createButton, true);
    if (_newsToggle) _newsToggle->SetInteractable(true);
}

void ConfirmationTab::Init() {
    SceneObjectUtils::SetOnClickListener(_resendButton, Call<&ConfirmationTab::OnResend>(this));
    SceneObjectUtils::SetOnClickListener(_confirmButton, Call<&ConfirmationTab::OnConfirm>(this));
    if (_authCodeInput) {
        // Clears the entry's own event, not that of the inner text input, so its forwarding keeps
        // working.
        _authCodeInput->onValueChanged().RemoveAllListeners();
        _authCodeInput->onValueChanged().AddListener(TextCall<&ConfirmationTab::OnCodeChanged>(this));
    }
}

// Starts each visit with the placeholder and a full cooldown: shown at 12:00:00 with 60 seconds,
// the resend button opens at 12:01:00.
void ConfirmationTab::OnShow() {
    if (_authCodeInput) {
        _authCodeInput->Reset();
        _authCodeInput->SceneObject()->SetActive(true);
    }
    if (_confirmButton) _confirmButton->SceneObject()->SetActive(true);
    _nextResendTime = System::DateTime::UtcNow() + System::TimeSpan::FromSeconds(_resendCooldown);
    Refresh();
}

// Also runs on each code change, so typing removes an earlier error. The info text is empty unless
// both the profile and localization are present.
void ConfirmationTab::Refresh() {
    ShowError(std::nullopt);
    if (_infoText) {
        std::string info;
        if (Context && Context->Login().Profile() && Context->Localization) {
            const System::FormatValues args{System::FormatValue(Context->Login().Profile()->Email.value_or(""))};
            info = Context->Localization->Translate(LocaKeys::CheckYourEmail, args);
        }
        _infoText->SetText(info);
    }
    // Either a complete code or a stored link is enough to confirm; ConfirmAsync tries the code
    // first.
    const bool valid = (_authCodeInput && _authCodeInput->IsValid()) || !_link.empty();
    SetInteractable(_confirmButton, valid);
}

void ConfirmationTab::Update() {
    // Runs on frames 0, 29, 58 and so on, about twice a second at 60 frames per second, which is
    // enough for a countdown in seconds.
    if (Engine::Time::FrameCount() % CountdownFrameInterval != 0) return;
    UpdateResendButton(System::DateTime::UtcNow());
}

// The button opens at the exact moment the cooldown ends, not just after it. With 45 seconds left
// the label ends in " (00:45)".
void ConfirmationTab::UpdateResendButton(const System::DateTime& now) {
    const std::string text = Translate(LocaKeys::SendNewCode);
    if (_nextResendTime <= now) {
        SetInteractable(_resendButton, true);
        if (_resendText) _resendText->SetText(text);
        return;
    }
    SetInteractable(_resendButton, false);
    const System::TimeSpan left = _nextResendTime - now;
    if (_resendText) {
        _resendText->SetText(text + System::String::Format(" ({0:D2}:{1:D2})", left.Minutes(), left.Seconds()));
    }
}

void ConfirmationTab::SetEntryEnabled(bool enabled) {
    if (_authCodeInput) _authCodeInput->SetInteractable(enabled);
    SetInteractable(_confirmButton, enabled);
}

// Confirms in two requests: the first sends the code, the second finishes the login. Without a
// complete code it hands over to the link instead.
System::Task<> ConfirmationTab::ConfirmAsync() {
    Engine::Ref<ConfirmationTab> self(this);
    std::shared_ptr<LoginContext> context = Context;
    if (!context) co_return;
    if (!_authCodeInput || !_authCodeInput->IsValid()) {
        co_await LinkFallbackAsync();
        co_return;
    }
    // Makes ResendAsync return at once while this code is being checked. It is reset on both
    // outcomes below; if the tab is gone there is no member left to reset.
    _sending = true;
    SetEntryEnabled(false);
    Backend::ResponseData sent = co_await context->SendAuthCodeAsync(_authCodeInput->GetCode());
    if (!self) co_return;
    if (!sent.Success) {
        ShowError(Translate(LocaKeys::InvalidAuthCode));
        SetEntryEnabled(true);
        _sending = false;
        co_return;
    }
    _sending = false;
    Backend::ResponseData finished = co_await context->FinishNuvoIdLoginAsync();
    if (!self) co_return;
    if (finished.Success) {
        // The restart handling is called before the success tab is selected, and only once both
        // requests have succeeded.
        context->HandleGameRestartAfterAuthorization();
        SelectInParent(LoginTabId::LoginSuccess);
    } else {
        ShowError(std::string(PairingFailed));
        SetEntryEnabled(true);
    }
}

System::Task<> ConfirmationTab::ResendAsync() {
    if (_sending) co_return;
    Engine::Ref<ConfirmationTab> self(this);
    std::shared_ptr<LoginContext> context = Context;
    if (!context) co_return;
    // Restarted before the request goes out, so a failed resend has to wait out the cooldown too.
    _nextResendTime = System::DateTime::UtcNow() + System::TimeSpan::FromSeconds(_resendCooldown);
    Backend::ResponseData response = co_await context->ResendCodeAsync();
    if (!self || response.Success) co_return;
    ShowError(response.Error.ErrorMessage.value_or(""));
    if (_authCodeInput) _authCodeInput->SetInteractable(true);
}

// Finishes the login from the stored link. It must carry deep_link_value=nuvoid and both sub
// parameters: with deep_link_sub1=a and deep_link_sub2=b, FinishAuthorization gets "a" and "b".
System::Task<> ConfirmationTab::LinkFallbackAsync() {
    if (_link.empty()) co_return;
    Engine::Ref<ConfirmationTab> self(this);
    std::shared_ptr<LoginContext> context = Context;
    std::optional<Utils::UriExtensions::QueryMap> query;
    try {
        query = Utils::UriExtensions::ParseQueryString(_link);
    } catch (const System::Exception&) {
        // A link that cannot be parsed is treated like one without the needed parameters.
        query.reset();
    }
    // The contains checks come first, so at() is reached only for keys that exist.
    const bool accountLink = query && query->contains("deep_link_value") && query->at("deep_link_value") == "nuvoid" &&
                             query->contains("deep_link_sub1") && query->contains("deep_link_sub2");
    if (!accountLink) {
        ShowError(LinkNotValid + _link);
        co_return;
    }
    SetInteractable(_confirmButton, false);
    std::optional<Backend::ResponseData> response =
        co_await context->FinishAuthorization(query->at("deep_link_sub1"), query->at("deep_link_sub2"));
    // An absent response ends the attempt without a message.
    if (!self || !response) co_return;
    if (response->Success) {
        SelectInParent(LoginTabId::LoginSuccess);
    } else {
        ShowError(response->Error.ErrorMessage.value_or(""));
    }
}

void LoginSuccessTab::Init() {
    SceneObjectUtils::SetOnClickListener(_confirmButton, Call<&LoginSuccessTab::OnConfirm>(this));
}

// Goes up two levels: from the login tabs view to the LoginHolderTab found on it, then to the
// holder's own parent, where "main" is selected.
void LoginSuccessTab::OnConfirm() {
    SetInteractable(_confirmButton, false);
    if (!Parent) return;
    auto* holder = Parent->GetComponent<LoginHolderTab>();
    if (holder && holder->Parent) holder->Parent->SelectTab(std::string("main"));
}

} // namespace Quarrowe::Common::NuvoId::UI
