/*
 * Chooses between the login flow and the signed-in content and moves the player between them, the
 * FAQ page and deeplink targets. Init picks the starting page from the session, and it has to run
 * first because the other entry points do nothing useful without the context it stores. The root
 * tabs view holds the current page, and UpdateState derives the FAQ button's visibility from it,
 * so it is called after Init and after the page changes made for the FAQ.
 */
#include "Quarrowe.Common.NuvoId/UI/NuvoIdView.h"

#include "Quarrowe.Common.Backend/Responses/ResponseData.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "System/String.h"

namespace Quarrowe::Common::NuvoId::UI {

void NuvoIdView::Init(std::shared_ptr<LoginContext> loginContext, std::function<void()> onClose) {
    _loginContext = std::move(loginContext);
    _onClose = std::move(onClose);
    Utils::SceneObjectUtils::SetOnClickListener(_closeButton,
                                                System::Delegate<void()>::Bind<&NuvoIdView::OnCloseClicked>(this));
    Utils::SceneObjectUtils::SetOnClickListener(_faqButton,
                                                System::Delegate<void()>::Bind<&NuvoIdView::OnFaqClicked>(this));
    if (_rootTabsView && _loginContext) {
        if (_loginContext->Login().HasNuvoId()) {
            _rootTabsView->Init(_loginContext, std::string(ScreenId::Main));
        } else {
            _rootTabsView->Init(_loginContext, std::string(ScreenId::Login));
            // The login content has its own inner tabs, which are set up just for a session
            // without an account.
            if (_loginContent) _loginContent->Init(_loginContext, std::string(LoginTabId::Benefits));
        }
    }
    UpdateState();
}

void NuvoIdView::OnCloseClicked() {
    // Calls a copy, since closing may destroy this view and the stored function with it.
    if (auto onClose = _onClose) onClose();
}

void NuvoIdView::UpdateState() {
    if (!_faqButton || !_rootTabsView) return;
    // With "faq" current the button is hidden; with "main", or with no tab selected, it is shown.
    _faqButton->SceneObject()->SetActive(_rootTabsView->CurrentTabId != std::optional<std::string>(ScreenId::Faq));
}

void NuvoIdView::OnFaqClicked() {
    if (!_rootTabsView) return;
    // Taken before the FAQ is selected, because SelectTab changes the current tab. From "main" the
    // back action therefore returns to "main".
    const std::optional<std::string> previous = _rootTabsView->CurrentTabId;
    Engine::Ref<NuvoIdView> self(this);
    if (_faq) {
        // This overload just stores the back action; the back button itself is bound by the tab's
        // parameterless Init.
        _faq->Init([self, previous] {
            if (!self || !self->_rootTabsView) return;
            self->_rootTabsView->SelectTab(previous);
            self->UpdateState();
        });
    }
    _rootTabsView->SelectTab(std::string(ScreenId::Faq));
    UpdateState();
}

void NuvoIdView::StoreRedeemCode(const std::string& code) {
    if (_loginContext) _loginContext->ForceCodeAtRedeemCodeAuthorizedUrlOpener(code);
}

void NuvoIdView::ProcessDeeplink(const std::string& data, const std::string& authCode) {
    System::Forget(ProcessDeeplinkAsync(data, authCode));
}

// Takes its strings by value because the coroutine can outlive the caller's arguments. The local
// context pointer keeps the session alive across the awaits.
System::Task<> NuvoIdView::ProcessDeeplinkAsync(std::string data, std::string authCode) {
    std::shared_ptr<LoginContext> context = _loginContext;
    if (!context) co_return;
    Engine::Ref<NuvoIdView> self(this);
    if (context->Login().HasNuvoId()) {
        if (data == "newsletter") {
            // The outer page is selected before the inner one. Other data is ignored for a
            // signed-in player.
            if (_rootTabsView) _rootTabsView->SelectTab(std::string(ScreenId::Main));
            if (_mainContent) _mainContent->SelectTab(std::string(ScreenId::NewsfilterOptions));
        }
        co_return;
    }
    if (data.empty() || authCode.empty()) co_return;
    if (_loginContent) _loginContent->SelectTab(std::string(LoginTabId::Confirmation));
    std::optional<Backend::ResponseData> response = co_await context->FinishAuthorization(data, authCode);
    // The view may have been destroyed during the await, so members are touched only after this
    // check. A missing response ends the flow without a message.
    if (!self || !response) co_return;
    if (response->Success) {
        if (_loginContent) _loginContent->SelectTab(std::string(LoginTabId::LoginSuccess));
        if (_mainContent) _mainContent->SelectTab(std::string(ScreenId::PlayerProfile));
        co_return;
    }
    // An expired code is reported to the player and ends here, without the attempt to finish the
    // login below.
    if (response->Error.Code == Backend::BackendErrorCodes::NuvoIdAuthCodeExpired) {
        if (_loginContent && context->Localization) {
            _loginContent->ShowError(context->Localization->Translate(LocaKeys::AuthCodeExpired));
        }
        context->Logger.Log(System::String::Format("SendAuthCodeAsync error {0}", response->Error.ToString()));
        co_return;
    }
    context->Logger.Log("FinishNuvoIdLoginAsync");
    // Reached for failures other than an expired code. From here on just the local context is
    // used, so the view needs no second check.
    Backend::ResponseData finished = co_await context->FinishNuvoIdLoginAsync();
    if (!finished.Success) {
        context->Logger.Log(System::String::Format("FinishNuvoIdLoginAsync error {0}", finished.Error.ToString()));
    }
}

// Also runs on destruction, and does nothing if Init never supplied a context.
void NuvoIdView::Cleanup() {
    if (_loginContext) _loginContext->SpriteCache.Clear();
}

} // namespace Quarrowe::Common::NuvoId::UI
