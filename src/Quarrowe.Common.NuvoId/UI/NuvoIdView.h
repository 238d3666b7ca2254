#pragma once
// The root of the account screens: the login flow while the session has no account, the signed-in
// content once it has one, the FAQ page and a close button. Receives account links and redeem
// codes from its host.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Quarrowe.Common.NuvoId/LoginContext.h"
#include "Quarrowe.Common.NuvoId/UI/Login/LoginTabs.h"
#include "Quarrowe.Common.NuvoId/UI/MainTabs.h"
#include "Quarrowe.Common.NuvoId/UI/TabsView.h"
#include "System/Task.h"

namespace Quarrowe::Common::NuvoId::UI {

class NuvoIdView : public Engine::Cloneable<NuvoIdView> {
public:
    Engine::Ref<TabsViewOf<LoginContext>> _rootTabsView;
    Engine::Ref<LoginTabbedView> _loginContent;
    Engine::Ref<NuvoIdTabView> _mainContent;
    Engine::Ref<FaqTab> _faq;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _faqButton;

    void Init(std::shared_ptr<LoginContext> loginContext, std::function<void()> onClose);
    // Fire and forget; see ProcessDeeplinkAsync.
    void ProcessDeeplink(const std::string& data, const std::string& authCode);
    void FinishAuthorization(const std::string& data, const std::string& authCode) { ProcessDeeplink(data, authCode); }
    // Signed in: "newsletter" opens the newsletter options. Not signed in, with data and code:
    // finishes the link on the confirmation tab.
    System::Task<> ProcessDeeplinkAsync(std::string data, std::string authCode);
    void StoreRedeemCode(const std::string& code);
    void Cleanup();
    void UpdateState();

    const std::shared_ptr<LoginContext>& Context() const noexcept { return _loginContext; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_rootTabsView);
        map(_loginContent);
        map(_mainContent);
        map(_faq);
        map(_closeButton);
        map(_faqButton);
    }
    std::string TypeName() const override { return "NuvoIdView"; }

protected:
    void OnDestroy() override { Cleanup(); }

private:
    void OnCloseClicked();
    void OnFaqClicked();

    std::shared_ptr<LoginContext> _loginContext;
    std::function<void()> _onClose;
};

} // namespace Quarrowe::Common::NuvoId::UI
