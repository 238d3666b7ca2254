#pragma once
// The game info line on its object's label: the player id once logged in, the client version, the
// definitions version once loaded and, in development builds, the backend environment. Refreshed
// after login and when the game model has initialised.
#include <string>

#include "Engine/Component.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Scripts/Game/Model/GameModelContext.h"

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::SharedWidgets {

class GameInfoBehaviour final
    : public Engine::Cloneable<GameInfoBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    // The application's main context; null without one.
    CV2Application::Networking::MainContext* MainContext() const;

    void UpdateInfo();
    // The text UpdateInfo shows.
    std::string InfoText() const;

    std::string TypeName() const override { return "GameInfoBehaviour"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnLoginSucceded(const CV2Application::Networking::MainContext::OnLoginSucceded& evt);
    void OnInitialized(const Game::Model::GameModelContext::OnInitialized& evt);

    Quarrowe::Common::EventAggregator* _mainBus = nullptr;
    Quarrowe::Common::EventAggregator* _modelBus = nullptr;
};

} // namespace Game::Presentation::SharedWidgets
