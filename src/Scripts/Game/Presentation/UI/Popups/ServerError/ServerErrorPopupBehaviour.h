#pragma once
// The popup that tells the player the game cannot carry on ("server_error", above every other
// popup): the error, the player id, the server time and the version for support, a contact-support
// button and one action button, which closes the popup and then runs the caller's action (most
// often a restart).
//
// It derives from the library's popup directly, not from the game's popup base: it raises no HUD
// or popup events and plays no sound, and hides the HUD canvas itself. Its captions translate
// through the shared localization once that is initialised, before that through a fallback
// localization of its own (English fallback, the device language current), made once on first
// need; when none can be made the captions show their keys.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Popups/Popup.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Presentation/Popups/ServerErrorPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Quarrowe::Common::Localization {
class ILocalization;
}

namespace Game::Presentation::UI::Popups {

class ServerErrorPopupBehaviour
    : public Engine::Cloneable<ServerErrorPopupBehaviour,
                               Quarrowe::Common::Popups::Popup<ServerErrorPopupParameters, PresentationContext>> {
    using Base = Quarrowe::Common::Popups::Popup<ServerErrorPopupParameters, PresentationContext>;

public:
    static constexpr std::uint32_t PopupPriority = 999999;

    ServerErrorPopupBehaviour() = default;
    // A copy takes the template's references only; it starts with no action and no fallback
    // localization of its own.
    ServerErrorPopupBehaviour(const ServerErrorPopupBehaviour& other);
    ~ServerErrorPopupBehaviour() override;

    // Set on the template.
    Engine::Ref<Engine::TextComponent> _headerText;
    Engine::Ref<Engine::TextComponent> _messageText;
    Engine::Ref<Engine::TextComponent> _playerIdText;
    Engine::Ref<Engine::TextComponent> _timestampText;
    Engine::Ref<Engine::TextComponent> _gameVersionText;
    Engine::Ref<Engine::TextComponent> _playerIdLabel;
    Engine::Ref<Engine::TextComponent> _timestampLabel;
    Engine::Ref<Engine::TextComponent> _gameVersionLabel;
    Engine::Ref<Engine::TextComponent> _contactSupportLabel;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _actionButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _contactSupportButton;

    std::uint32_t Priority() const override { return PopupPriority; }
    std::string PopupId() const override { return std::string(ServerErrorPopupParameters::PopupId); }

    // Fills the popup from the parameters of this open.
    void Init();
    // The caption of key: the shared localization's, else the fallback's, else the key.
    std::string Translate(const std::string& key);

    void OnContactSupportButtonClicked(bool isEnabled);
    void OnActionButtonClicked(bool isEnabled);

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "ServerErrorPopupBehaviour"; }

protected:
    void OnOpen() override { Init(); }
    void InitCloseButtons() override;
    void OnClosed() override;

private:
    void CloseFromButton();
    static void SetText(const Engine::Ref<Engine::TextComponent>& text, const std::string& value);

    std::function<void()> _action;
    std::unique_ptr<Quarrowe::Common::Localization::ILocalization> _fallbackLocalization;
    bool _fallbackTried = false;
};

} // namespace Game::Presentation::UI::Popups
