#pragma once
// The disclaimer the tutorial shows at the start of the game ("disclaimer"): links to the terms of
// service and the privacy notice, and an accept button that first lets the platform ask for
// tracking authorisation and closes the popup once that is answered. Its closing, whatever closed
// it, tells the tutorial the disclaimer was confirmed.
#include <string>
#include <string_view>

#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Presentation::UI::Popups {

struct DisclaimerPopupParameters {
    static constexpr std::string_view PopupId = "disclaimer";
};

// Raised synchronously on the presentation bus when the disclaimer has closed.
struct OnDisclaimerConfirmedEvent {
    QUARROWE_VALUE_EVENT(OnDisclaimerConfirmedEvent,
                         "Game.Presentation.UI.Popups.DisclaimerPopup.OnDisclaimerConfirmedEvent");
};

class DisclaimerPopupBehaviour
    : public Engine::Cloneable<DisclaimerPopupBehaviour, UI::Popup::CVPopup<DisclaimerPopupParameters>> {
    using Base = UI::Popup::CVPopup<DisclaimerPopupParameters>;

public:
    static constexpr const char* TermsOfServiceKey = "eula";
    static constexpr const char* PrivacyNoticeKey = "privacy";

    DisclaimerPopupBehaviour() = default;
    DisclaimerPopupBehaviour(const DisclaimerPopupBehaviour&) = default;

    // Set on the template.
    Engine::Ref<Engine::Button> _acceptButton;
    Engine::Ref<Engine::Button> _termsOfServiceButton;
    Engine::Ref<Engine::Button> _privacyNoticeButton;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(DisclaimerPopupParameters::PopupId); }

    void OnAccept();
    void OnTermsOfService() { OpenUrl(TermsOfServiceKey); }
    void OnPrivacyNotice() { OpenUrl(PrivacyNoticeKey); }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_acceptButton);
        map(_termsOfServiceButton);
        map(_privacyNoticeButton);
    }
    std::string TypeName() const override { return "DisclaimerPopupBehaviour"; }

protected:
    void Awake() override;
    void Init() override {}
    void OnClosed() override;

private:
    void OpenUrl(const char* key) const;
};

} // namespace Game::Presentation::UI::Popups
