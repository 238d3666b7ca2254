/*
 * Declares the account-linking tabs as cloneable components that hold references to their widgets.
 * Control enters through Init, OnShow and, for the code tab, Update; private click handlers then
 * either select another tab by id or start a coroutine. The tabs do not refer to each other: they
 * share a LoginContext and reach the error panel through their parent view. Each class passes its
 * own references to RemapReferences after calling the base, so a new Ref field has to be added
 * there as well.
 */
#pragma once
// The tabs that link an account: benefits, log in or create, the e-mail of an existing account,
// the e-mail and consent of a new one, the one-time code, and success. They live in the login
// tabs view, whose error panel shows every error of these tabs.
#include <memory>
#include <optional>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/Toggle.h"
#include "Quarrowe.Common.NuvoId/LoginContext.h"
#include "Quarrowe.Common.NuvoId/UI/Login/InputFieldSelectionBehaviour.h"
#include "Quarrowe.Common.NuvoId/UI/TabWidgets.h"
#include "Quarrowe.Common.NuvoId/UI/TabsView.h"
#include "System/DateTime.h"
#include "System/Task.h"

namespace Quarrowe::Common::NuvoId::UI {

// Ids used with SelectTab on the login tabs view. "login" is also the id of the holder tab in the
// root tabs, a different view, so the two do not clash.
struct LoginTabId {
    static constexpr const char* Benefits = "benefits";
    static constexpr const char* LoginOrCreate = "login_or_create";
    static constexpr const char* Login = "login";
    static constexpr const char* CreateNuvoId = "create_nuvo_id";
    static constexpr const char* Confirmation = "confirmation";
    static constexpr const char* LoginSuccess = "login_success";
};

// Keys for Translate; without localization the key itself is what the player sees. CheckYourEmail
// is translated with the e-mail address as its one argument.
struct LocaKeys {
    static constexpr const char* CheckYourEmail = "NUVI086";
    static constexpr const char* InvalidAuthCode = "NUVI038";
    static constexpr const char* SendNewCode = "NUVI039";
    static constexpr const char* EmailFormatNotValid = "NUVI084";
    static constexpr const char* NuvoIdNotExists = "NUVI082";
    static constexpr const char* AuthCodeExpired = "NUVI100";
};

using LoginTabViewBase = TabViewOf<LoginContext>;

// The login tabs; every selection clears the error panel.
class LoginTabbedView : public Engine::Cloneable<LoginTabbedView, TabsViewOf<LoginContext>> {
public:
    // May be missing; error texts are then dropped.
    Engine::Ref<ErrorMessageView> _errorMessageView;

    // An override, so the clearing also happens when a tab calls SelectTab through its base-class
    // Parent.
    void SelectTab(const std::optional<std::string>& tabId) override;
    void ShowError(const std::optional<std::string>& text);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        TabsViewOf::RemapReferences(map);
        map(_errorMessageView);
    }
    std::string TypeName() const override { return "LoginTabbedView"; }
};

// Helpers shared by the login tabs.
class LoginFlowTab : public LoginTabViewBase {
protected:
    // Does nothing when the tab has no parent.
    void SelectInParent(const char* tabId);
    // An empty optional clears the panel; Refresh uses it that way.
    void ShowError(const std::optional<std::string>& text);
    std::string Translate(const char* key) const;
};

class BenefitsTab : public Engine::Cloneable<BenefitsTab, LoginFlowTab> {
public:
    // Init selects its first page if none is selected.
    Engine::Ref<TabPager> _pager;
    Engine::Ref<Engine::Button> _continueButton;

    void Init() override;
    void RemapReferences(const Engine::ReferenceMap& map) override {
        TabView::RemapReferences(map);
        map(_pager);
        map(_continueButton);
    }
    std::string TypeName() const override { return "BenefitsTab"; }

private:
    void OnContinue() { SelectInParent(LoginTabId::LoginOrCreate); }
};

class LoginOrCreateTab : public Engine::Cloneable<LoginOrCreateTab, LoginFlowTab> {
public:
    Engine::Ref<Engine::Button> _loginButton;
    Engine::Ref<Engine::Button> _createButton;
    Engine::Ref<Engine::Button> _eulaButton;

    void Init() override;
    void RemapReferences(const Engine::ReferenceMap& map) override {
        TabView::RemapReferences(map);
        map(_loginButton);
        map(_createButton);
        map(_eulaButton);
    }
    std::string TypeName() const override { return "LoginOrCreateTab"; }

private:
    void OnLogin() { SelectInParent(LoginTabId::Login); }
    void OnCreate() { SelectInParent(LoginTabId::CreateNuvoId); }
    void OnEula();
};

// Asks for the address of an existing account. Continue is enabled only while the text is a valid
// address.
class LoginTab : public Engine::Cloneable<LoginTab, LoginFlowTab> {
public:
    Engine::Ref<Engine::InputField> _emailInputField;
    Engine::Ref<Engine::Button> _continueButton;
    Engine::Ref<Engine::Button> _createButton;

    void Init() override;
    // Sets the button and error again on each show, as the last visit may have left the button
    // disabled.
    void OnShow() override { Refresh(); }
    void RemapReferences(const Engine::ReferenceMap& map) override {
        TabView::RemapReferences(map);
        map(_emailInputField);
        map(_continueButton);
        map(_createButton);
    }
    std::string TypeName() const override { return "LoginTab"; }

private:
    void Refresh();
    // The argument is ignored, because Refresh reads the field itself.
    void OnEmailChanged(const std::string&) { Refresh(); }
    void OnCreate() { SelectInParent(LoginTabId::CreateNuvoId); }
    // A click handler cannot wait, so the coroutine is started and left to run; it reports its
    // result through the tab's own widgets.
    void OnContinue() { System::Forget(ContinueAsync()); }
    System::Task<> ContinueAsync();
};

// Registers a new account. The address can be edited even if it came from the login tab.
class CreateNuvoIdTab : public Engine::Cloneable<CreateNuvoIdTab, LoginFlowTab> {
public:
    Engine::Ref<Engine::InputField> _emailInputField;
    Engine::Ref<Engine::Button> _createButton;
    // Marketing consent, stored in the context when the form is sent.
    Engine::Ref<Engine::Toggle> _newsToggle;

    void Init() override;
    void OnShow() override;
    void RemapReferences(const Engine::ReferenceMap& map) override {
        TabView::RemapReferences(map);
        map(_emailInputField);
        map(_createButton);
        map(_newsToggle);
    }
    std::string TypeName() const override { return "CreateNuvoIdTab"; }

private:
    void Refresh();
    void OnEmailChanged(const std::string&) { Refresh(); }
    void OnCreate() { System::Forget(CreateAsync()); }
    System::Task<> CreateAsync();
};

// Takes the one-time code, or a stored link in its place, and offers to send a new code after a
// cooldown.
class ConfirmationTab : public Engine::Cloneable<ConfirmationTab, LoginFlowTab> {
public:
    static constexpr const char* PairingFailed = "Something went wrong on pairing accounts. Please try again later.";
    // The link is appended directly, hence the trailing space.
    static constexpr const char* LinkNotValid = "Link is not valid! ";
    // The resend text is rebuilt only on frames whose number is a multiple of this.
    static constexpr int CountdownFrameInterval = 29;

    Engine::Ref<Engine::Button> _resendButton;
    Engine::Ref<Engine::TextComponent> _resendText;
    Engine::Ref<InputFieldSelectionBehaviour> _authCodeInput;
    Engine::Ref<Engine::TextComponent> _infoText;
    Engine::Ref<Engine::Button> _confirmButton;
    // In seconds. It applies from each show of the tab and from each resend.
    int _resendCooldown = 60;
    // True only while the code itself is being checked, not during the request that finishes the
    // login.
    bool _sending = false;
    // In UTC, like the time Update passes in, so a change of the local time zone does not shift
    // the countdown.
    System::DateTime _nextResendTime;
    // When not empty, it keeps the confirm button enabled without a complete code. It is used only
    // if the code is not valid, and quoted in the error if it lacks the needed parameters.
    std::string _link;

    void Init() override;
    void OnShow() override;
    void RemapReferences(const Engine::ReferenceMap& map) override {
        TabView::RemapReferences(map);
        map(_resendButton);
        map(_resendText);
        map(_authCodeInput);
        map(_infoText);
        map(_confirmButton);
    }
    std::string TypeName() const override { return "ConfirmationTab"; }

    // The resend button's state for now (UTC).
    void UpdateResendButton(const System::DateTime& now);

protected:
    // Drives the countdown; between its updates the button and label keep their last state.
    void Update() override;

private:
    void Refresh();
    // Runs on each edit of the code, so the confirm button follows its validity.
    void OnCodeChanged(const std::string&) { Refresh(); }
    void OnConfirm() { System::Forget(ConfirmAsync()); }
    void OnResend() { System::Forget(ResendAsync()); }
    System::Task<> ConfirmAsync();
    System::Task<> ResendAsync();
    System::Task<> LinkFallbackAsync();
    // Switches the code entry and confirm button together. It does not check the code; it is
    // turned back on after a failure, when the code just sent is still in the field.
    void SetEntryEnabled(bool enabled);
};

// Holds the login tabs view in the root tabs (id "login").
class LoginHolderTab : public Engine::Cloneable<LoginHolderTab, TabView> {
public:
    std::string TypeName() const override { return "LoginHolderTab"; }
};

// The last step; its button leaves the login tabs for the root view's main tab.
class LoginSuccessTab : public Engine::Cloneable<LoginSuccessTab, LoginFlowTab> {
public:
    Engine::Ref<Engine::Button> _confirmButton;

    void Init() override;
    void RemapReferences(const Engine::ReferenceMap& map) override {
        TabView::RemapReferences(map);
        map(_confirmButton);
    }
    std::string TypeName() const override { return "LoginSuccessTab"; }

private:
    void OnConfirm();
};

} // namespace Quarrowe::Common::NuvoId::UI
