#pragma once
// "nuvo_id": hosts the account screens. Builds the account library's login context once per popup
// instance from the game's services, feeds it the game's account notifications, maps its
// support-page nodes through the game settings, resolves a progress conflict through
// "player_restore" and forwards account links and redeem codes.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Font.h"
#include "Engine/Material.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.NuvoId/LoginContext.h"
#include "Quarrowe.Common.NuvoId/UI/NuvoIdView.h"
#include "Scripts/Game/Presentation/Popups/NuvoIdPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/PlayerRestorePopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Services/NuvoIdNotificationsService.h"

namespace Game::Presentation::UI::Popups {

class NuvoIdPopupBehaviour final
    : public Engine::Cloneable<NuvoIdPopupBehaviour, UI::Popup::CVPopup<Game::Presentation::Popups::NuvoIdPopupParameters>> {
    using Base = UI::Popup::CVPopup<Game::Presentation::Popups::NuvoIdPopupParameters>;

public:
    using LoginContext = Quarrowe::Common::NuvoId::LoginContextOf<Game::Presentation::Popups::CV3RestoreGameData>;
    using NotificationList = Quarrowe::Common::NuvoId::LoginContext::NotificationList;
    static constexpr const char* SupportNodeDeleteKey = "support_node_delete";
    static constexpr const char* SupportNodeFeedbackKey = "support_node_feedback";

    NuvoIdPopupBehaviour() = default;
    // The login context belongs to the instance that made it.
    NuvoIdPopupBehaviour(const NuvoIdPopupBehaviour& other) : Cloneable(other), _nuvoIdView(other._nuvoIdView) {}

    Engine::Ref<Quarrowe::Common::NuvoId::UI::NuvoIdView> _nuvoIdView;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(Game::Presentation::Popups::NuvoIdPopupParameters::PopupId); }

    // The stored node for a known name, the name itself otherwise; none for none.
    std::optional<std::string> GetSupportNodeFromNodeName(const std::optional<std::string>& name) const;
    void ProcessDeeplink(const std::string& data, const std::string& authCode);
    void StoreRedeemCode(const std::string& code);
    void ResolveConflict(LoginContext::ConflictCallback conflictResolvedCallback);
    void RequestGameNotificationsUpdate();

    const std::shared_ptr<LoginContext>& LoginContextInstance() const noexcept { return _loginContext; }
    // Whether the login answer asked for consent management; the session sets the source, and
    // without one the answer counts as carrying no consent-management data. Reset by setting an
    // empty function.
    static std::function<bool()>& ConsentRequiredSource();
    static bool ConsentRequiredByLogin();
    // The game's account notifications as the library reads them; none when any part is missing.
    static std::optional<NotificationList> Convert(const std::optional<Game::Services::NuvoIdNotificationsData>& data);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_nuvoIdView);
    }
    std::string TypeName() const override { return "NuvoIdPopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameNotificationsUpdated(const Game::Services::GameNotificationEvents::OnGameNotificationsUpdated& event);
    std::optional<NotificationList> CurrentNotifications() const;

    std::shared_ptr<LoginContext> _loginContext;
    std::map<std::string, std::string> _supportNodes;
    std::function<void()> _onClose;
    Quarrowe::Common::EventAggregator* _subscribedBus = nullptr;
};

// Registers the fonts the account templates need with the shared font manager.
class FontFallbacksHandler final
    : public Engine::Cloneable<FontFallbacksHandler, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    Engine::Font* _font = nullptr;
    std::vector<std::shared_ptr<Engine::Material>> _materials;

    std::string TypeName() const override { return "FontFallbacksHandler"; }

protected:
    void Awake() override;
};

} // namespace Game::Presentation::UI::Popups
