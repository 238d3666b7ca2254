/*
 * Composes one line of text from whichever backend, configuration and model parts are present, and
 * writes it to the label on its own object. Start finds two event buses, one for the login and one
 * for the model's initialisation, subscribes to both and writes a first line. Each event rebuilds
 * the whole line, so the order in which they arrive does not matter. OnDestroy takes the
 * subscriptions back through the bus pointers kept since Start.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameInfoBehaviour.h"

#include "Engine/Application.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Backend/Login/Login.h"
#include "Scripts/CV2Application/AppConfig.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Game/GameModel.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"

namespace Game::Presentation::SharedWidgets {

namespace {
using CV2Application::Networking::MainContext;
using Game::Model::GameModelContext;
using Quarrowe::Common::MakeHandler;
} // namespace

// Inside the class the name MainContext finds this method and hides the type, so the bodies spell
// the type out in full. Before "::" the short name still works, because C++ ignores functions in
// that lookup.
MainContext* GameInfoBehaviour::MainContext() const {
    PresentationContext* context = Context();
    if (context == nullptr) return nullptr;
    Quarrowe::CorvaleApplication* application = context->CommonApplication();
    if (application == nullptr) return nullptr;
    return &application->GetContext<CV2Application::Networking::MainContext>();
}

void GameInfoBehaviour::Start() {
    if (CV2Application::Networking::MainContext* main = MainContext()) {
        _mainBus = main->EventAggregator();
        if (_mainBus != nullptr) {
            // Unregistering first guards against the same handler being on the bus twice.
            _mainBus->Unregister<MainContext::OnLoginSucceded>(MakeHandler<&GameInfoBehaviour::OnLoginSucceded>(this));
            _mainBus->Register<MainContext::OnLoginSucceded>(MakeHandler<&GameInfoBehaviour::OnLoginSucceded>(this));
        }
        if (GameModelContext* model = main->GameModel()) {
            // Both bus pointers are kept, not owned, so that OnDestroy need not walk through the
            // contexts again. They stay null when a part is missing, and are skipped there.
            _modelBus = model->EventAggregator();
            if (_modelBus != nullptr) {
                _modelBus->Unregister<GameModelContext::OnInitialized>(
                    MakeHandler<&GameInfoBehaviour::OnInitialized>(this));
                _modelBus->Register<GameModelContext::OnInitialized>(
                    MakeHandler<&GameInfoBehaviour::OnInitialized>(this));
            }
        }
    }
    // Either event may have been raised before this component subscribed, so the line is written
    // once without waiting for one.
    UpdateInfo();
}

void GameInfoBehaviour::OnDestroy() {
    // The buses belong to the application, which outlives its scene components unless it is
    // already disposed; then the static context is gone as well.
    if (Context() == nullptr) return;
    if (_mainBus != nullptr)
        _mainBus->Unregister<MainContext::OnLoginSucceded>(MakeHandler<&GameInfoBehaviour::OnLoginSucceded>(this));
    if (_modelBus != nullptr)
        _modelBus->Unregister<GameModelContext::OnInitialized>(MakeHandler<&GameInfoBehaviour::OnInitialized>(this));
}

void GameInfoBehaviour::OnLoginSucceded(const MainContext::OnLoginSucceded&) { UpdateInfo(); }

void GameInfoBehaviour::OnInitialized(const GameModelContext::OnInitialized&) { UpdateInfo(); }

// With every part present the result looks like "PID: abc, v:1.4 (77), Env:2-Test".
std::string GameInfoBehaviour::InfoText() const {
    std::string text;
    CV2Application::Networking::MainContext* main = MainContext();
    Quarrowe::Common::Backend::BackendFacade* backend = main != nullptr ? main->Backend() : nullptr;
    if (backend != nullptr) {
        const Quarrowe::Common::Backend::Login& login = backend->Login();
        // The access token is the sign of a login. The profile or its player id can still be
        // missing then, which leaves the part after "PID: " empty.
        if (login.GameAccessToken().has_value()) {
            const auto& profile = login.Profile();
            text += "PID: " + (profile && profile->PlayerId ? *profile->PlayerId : std::string());
        }
    }
    PresentationContext* context = Context();
    text += ", v:" + (context != nullptr ? context->AppConfig().ClientVersion() : std::string());
    GameModelContext* model = main != nullptr ? main->GameModel() : nullptr;
    // The definitions can still be null when the first line is written; the refresh on
    // OnInitialized adds their version later.
    if (model != nullptr && model->Definitions() != nullptr) text += " (" + model->Definitions()->Version() + ")";
    if (Engine::Application::IsDevelopmentBuild() && model != nullptr) {
        if (const auto* game = model->GetReadOnly<Game::Model::Game::IGameModel>()) {
            text += ", Env:" + game->Environment() + "-" + game->EnvironmentName();
        }
    }
    return text;
}

void GameInfoBehaviour::UpdateInfo() {
    Engine::TextComponent* label = SceneObject()->GetComponent<Engine::TextComponent>();
    // The component has to sit on the same object as the label. Without one the exception leaves
    // through the caller, be it Start or either event handler.
    if (label == nullptr) throw System::NullReferenceException();
    label->SetText(InfoText());
}

} // namespace Game::Presentation::SharedWidgets
