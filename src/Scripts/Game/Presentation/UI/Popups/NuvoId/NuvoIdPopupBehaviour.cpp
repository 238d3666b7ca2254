/*
 * Hosts the login view in a game popup and connects it to the game's services. Init builds a login
 * context from the backend, a localization source and callbacks into this popup, gives it the
 * current notifications and hands it to the view. While enabled, the popup listens for
 * notification updates and passes them on to that context. A login conflict takes a detour: the
 * view is hidden, a restore popup asks the player, and the decision goes back through the
 * callback. The context is made once and reused, so most methods allow for it or the view being
 * absent.
 */
#include "Scripts/Game/Presentation/UI/Popups/NuvoId/NuvoIdPopupBehaviour.h"

#include <utility>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.EngineTools/RuntimeData.h"
#include "Quarrowe.Common.Localization/ILocalization.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameSettingNames.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Presentation/Managers/Fonts/FontManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Services/RequestNuvoIdNotificationsUpdate.h"
#include "Scripts/Game/Services/ServiceProvider.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Quarrowe::Common::NuvoId::INuvoIdLocalization;
using Quarrowe::Common::NuvoId::UI::NuvoIdSupportNode;

// The presentation's translations when it holds no full localization service: "{N}" filled with
// the N-th argument's text.
class ProviderLocalization final : public INuvoIdLocalization {
public:
    // Keeps only a reference, so the provider must outlive this object and every login context
    // that shares it.
    explicit ProviderLocalization(const Quarrowe::Common::Localization::ILocalizationProvider& provider)
        : _provider(provider) {}
    std::string Translate(std::string_view code) const override { return _provider.Translate(code); }
    std::string Translate(std::string_view code, const System::FormatValues& args) const override {
        std::string text = _provider.Translate(code);
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string token = "{" + std::to_string(i) + "}";
            const std::string value = args[i].ToString();
            // The search resumes behind the inserted value. With "{0} of {1}" and the arguments 3
            // and 5 the text becomes "3 of 5"; resuming at the start of the value would loop
            // forever if the value itself contained the token.
            for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
                text.replace(at, token.size(), value);
            }
        }
        return text;
    }

private:
    const Quarrowe::Common::Localization::ILocalizationProvider& _provider;
};

} // namespace

// Turns the service's data into the list the login context takes. Missing data, a missing list and
// an empty list all give nullopt, so the receiver has a single case for no notifications. A
// missing id or name becomes an empty text, while the two time limits are passed on unchanged.
std::optional<NuvoIdPopupBehaviour::NotificationList> NuvoIdPopupBehaviour::Convert(
    const std::optional<Game::Services::NuvoIdNotificationsData>& data) {
    if (!data || !data->Notifications || data->Notifications->empty()) return std::nullopt;
    NotificationList list;
    list.reserve(data->Notifications->size());
    for (const auto& entry : *data->Notifications) {
        list.emplace_back(entry.Id.value_or(""), entry.Name.value_or(""), entry.NotifyFrom, entry.NotifyTo);
    }
    return list;
}

// Walks from the context through the model and its services to the notification service; a gap
// anywhere on the way counts as no notifications.
std::optional<NuvoIdPopupBehaviour::NotificationList> NuvoIdPopupBehaviour::CurrentNotifications() const {
    PresentationContext* context = Base::Context();
    Game::Model::GameModelContext* model = context != nullptr ? context->GameModel() : nullptr;
    Game::Services::ServiceProvider* services = model != nullptr ? model->Services() : nullptr;
    auto* service = services != nullptr ? services->Get<Game::Services::NuvoIdNotificationsService>() : nullptr;
    if (service == nullptr) return std::nullopt;
    return Convert(service->LastData());
}

// Maps a support node name to the one set in the game settings. A name without an entry is
// returned as it came, and no name stays no name.
std::optional<std::string> NuvoIdPopupBehaviour::GetSupportNodeFromNodeName(const std::optional<std::string>& name) const {
    if (!name) return std::nullopt;
    if (auto found = _supportNodes.find(*name); found != _supportNodes.end()) return found->second;
    return name;
}

void NuvoIdPopupBehaviour::Init() {
    _onClose = Parameters().OnClose;
    PresentationContext* context = Base::Context();
    if (context != nullptr && context->Definitions() != nullptr) {
        using Entry = std::pair<const char*, const char*>;
        for (const auto& [name, key] : {Entry{NuvoIdSupportNode::Delete, SupportNodeDeleteKey},
                                        Entry{NuvoIdSupportNode::Feedback, SupportNodeFeedbackKey}}) {
            const std::string value = ::Definitions::DefinitionExtensions::GetSetting(
                                          *context->Definitions(), ::Definitions::GameSettingModule::NuvoId, key)
                                          ->Value;
            // An empty setting adds no entry, so the lookup falls back to the node's own name.
            if (!value.empty()) _supportNodes[name] = value;
        }
    }
    PresentationServices* services = context != nullptr ? &context->Services() : nullptr;
    // Only the first Init with a backend builds the context. A later one keeps it and just
    // refreshes the notifications, the configuration and the view.
    if (!_loginContext && services != nullptr && services->Backend != nullptr && context != nullptr) {
        const Engine::Ref<NuvoIdPopupBehaviour> self(this);
        // The context is shared and may outlive the popup, so its callbacks hold a reference that
        // is tested at each call. If the popup is gone the conflict is answered with "cancel", so
        // that the login is not left waiting.
        auto resolve = [self](LoginContext::ConflictCallback callback) {
            if (auto* popup = self.Get()) {
                popup->ResolveConflict(std::move(callback));
            } else if (callback) {
                callback("cancel");
            }
        };
        auto lookup = [self](const std::optional<std::string>& name) -> std::optional<std::string> {
            return self ? self->GetSupportNodeFromNodeName(name) : name;
        };
        std::function<void()> restart = services->RestartApplication;
        const std::string projectCode = Quarrowe::Common::EngineTools::RuntimeData::ProjectCode().value_or("");
        // The full localization service is preferred; without one, the plain provider is wrapped
        // so that the context still gets its translations.
        if (Quarrowe::Common::Localization::ILocalization* localization = context->LocalizationService()) {
            _loginContext = std::make_shared<LoginContext>(*services->Backend, *localization, resolve, restart, lookup,
                                                           projectCode);
        } else {
            _loginContext = std::make_shared<LoginContext>(
                *services->Backend, std::make_shared<ProviderLocalization>(context->Localization()), resolve, restart,
                lookup, projectCode);
        }
        // The flag is the reverse of the consent question: if consent is required at login,
        // marketing starts as not allowed.
        _loginContext->HasAllowedMarketing = !ConsentRequiredByLogin();
        _loginContext->ForceRestart = true;
    }
    // Without a backend there is no context to show, so the view is left uninitialized.
    if (!_loginContext) return;
    // Set before LoadConfig and the view's Init, so the notifications are already in the context
    // when those two run.
    _loginContext->WithNotificationsData(CurrentNotifications(), [self = Engine::Ref<NuvoIdPopupBehaviour>(this)] {
        if (self) self->RequestGameNotificationsUpdate();
    });
    _loginContext->LoadConfig();
    if (_nuvoIdView) {
        _nuvoIdView->Init(_loginContext, [self = Engine::Ref<NuvoIdPopupBehaviour>(this)] {
            if (self) self->CloseSelf();
        });
    }
}

// One process-wide hook, returned by reference so that other code can assign it. The
// function-local static is created at the first call, which avoids depending on the start-up order
// of globals.
std::function<bool()>& NuvoIdPopupBehaviour::ConsentRequiredSource() {
    static std::function<bool()> source;
    return source;
}

bool NuvoIdPopupBehaviour::ConsentRequiredByLogin() {
    const auto& source = ConsentRequiredSource();
    // With no source assigned the answer is false, meaning that consent is not required.
    return source ? source() : false;
}

// Called by the login context to ask for fresh data. The method returns nothing; new data reaches
// the popup through OnGameNotificationsUpdated.
void NuvoIdPopupBehaviour::RequestGameNotificationsUpdate() {
    PresentationContext* context = Base::Context();
    Game::Model::GameModelContext* model = context != nullptr ? context->GameModel() : nullptr;
    if (model == nullptr) return;
    model->CommandProcessor().Process(Game::Services::RequestNuvoIdNotificationsUpdateInput{true});
}

// Uses the same conversion as the first load, so an update with an empty list clears the
// notifications in the context instead of being ignored.
void NuvoIdPopupBehaviour::OnGameNotificationsUpdated(
    const Game::Services::GameNotificationEvents::OnGameNotificationsUpdated& event) {
    if (_loginContext) _loginContext->UpdateNotificationsData(Convert(event.Data));
}

void NuvoIdPopupBehaviour::OnEnable() {
    Base::OnEnable();
    PresentationContext* context = Base::Context();
    // The bus is remembered because OnDisable must unregister from the same one, even if the
    // context offers another by then or none at all.
    _subscribedBus = context != nullptr ? context->Services().EventAggregator : nullptr;
    if (_subscribedBus != nullptr) {
        _subscribedBus->Register<Game::Services::GameNotificationEvents::OnGameNotificationsUpdated>(
            Quarrowe::Common::MakeHandler<&NuvoIdPopupBehaviour::OnGameNotificationsUpdated>(this), 0);
    }
}

void NuvoIdPopupBehaviour::OnDisable() {
    if (_subscribedBus != nullptr) {
        _subscribedBus->Unregister<Game::Services::GameNotificationEvents::OnGameNotificationsUpdated>(
            Quarrowe::Common::MakeHandler<&NuvoIdPopupBehaviour::OnGameNotificationsUpdated>(this));
        // Cleared so that a second OnDisable without an OnEnable in between does not unregister
        // twice.
        _subscribedBus = nullptr;
    }
    Base::OnDisable();
}

void NuvoIdPopupBehaviour::ProcessDeeplink(const std::string& data, const std::string& authCode) {
    if (_nuvoIdView) _nuvoIdView->ProcessDeeplink(data, authCode);
}

void NuvoIdPopupBehaviour::StoreRedeemCode(const std::string& code) {
    if (_nuvoIdView) _nuvoIdView->StoreRedeemCode(code);
}

// Shows the restore popup in place of the login view. Each path that ends here restores the view
// first and then reports a decision, so the login flow continues with its view visible.
void NuvoIdPopupBehaviour::ResolveConflict(LoginContext::ConflictCallback conflictResolvedCallback) {
    if (_nuvoIdView) _nuvoIdView->SceneObject()->SetActive(false);
    PresentationContext* context = Base::Context();
    PresentationServices* services = context != nullptr ? &context->Services() : nullptr;
    // If the question cannot be asked, the view hidden above is shown again and the conflict
    // counts as cancelled.
    if (!_loginContext || services == nullptr || services->NewPopups == nullptr) {
        if (_nuvoIdView) _nuvoIdView->SceneObject()->SetActive(true);
        if (conflictResolvedCallback) conflictResolvedCallback("cancel");
        return;
    }
    const Engine::Ref<NuvoIdPopupBehaviour> self(this);
    // A player missing from the context is passed as a default one, so the popup opens in either
    // case.
    services->NewPopups->Open(Game::Presentation::Popups::PlayerRestorePopupParameters(
        _loginContext->CurrentPlayer.value_or(Game::Presentation::Popups::RestorePlayer{}),
        _loginContext->RestoredPlayer.value_or(Game::Presentation::Popups::RestorePlayer{}),
        [self, callback = std::move(conflictResolvedCallback)](const std::string& decision) {
            // The popup may be gone when the decision arrives; only the view depends on it, and
            // the callback runs regardless.
            if (auto* popup = self.Get(); popup && popup->_nuvoIdView) popup->_nuvoIdView->SceneObject()->SetActive(true);
            if (callback) callback(decision);
        }));
}

void NuvoIdPopupBehaviour::OnClosed() {
    Base::OnClosed();
    // The local copy keeps the function alive if the callback changes _onClose. It runs before the
    // view is cleaned up.
    if (auto onClose = _onClose) onClose();
    if (_nuvoIdView) _nuvoIdView->Cleanup();
}

// Adds the font and its materials to the shared font manager when the object wakes. Without a font
// the materials are not registered either.
void FontFallbacksHandler::Awake() {
    if (_font == nullptr) return;
    PresentationContext* context = Context();
    Managers::FontManager* fonts = context != nullptr ? context->SharedFonts() : nullptr;
    if (fonts == nullptr) return;
    fonts->RegisterFontAsset(_font);
    for (const auto& material : _materials) fonts->RegisterFontMaterial(material);
    // Comes last, so the overrides are applied with the new font and all its materials already
    // known.
    fonts->ApplyOverrides();
}

} // namespace Game::Presentation::UI::Popups
