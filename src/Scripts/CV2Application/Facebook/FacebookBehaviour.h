#pragma once
// Starts the social SDK once the consent step has ended (never before), and only once per
// component: app-event logging, the app activation and the deferred app-link request.
#include "Engine/Component.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace CV2Application::Facebook {

class FacebookBehaviour final
    : public Engine::Cloneable<FacebookBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    static constexpr const char* LogTag = "FACEBOOK";

    void Start() override;
    void InitSDK();

private:
    void OnCMPInitialized(const std::shared_ptr<Game::Model::GameModelContext::OnCMPInitialized>& evt);
    void InitCallback();
};

} // namespace CV2Application::Facebook
