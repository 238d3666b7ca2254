#include "Content/Scenes/StartScene.h"

#include "Content/Scenes/GameScenes.h"
#include "Content/Scenes/StatusTexts.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/CV2Application/Facebook/FacebookBehaviour.h"
#include "Scripts/CV2Application/Presentation/Preloader.h"

namespace Content::Scenes {

void BuildStartScene(Engine::Scene) {
    Engine::UIRect* canvas = Engine::UIRect::Create("PreloaderCanvas");
    canvas->SceneObject()->AddComponent<Engine::Canvas>();
    auto* preloader = canvas->SceneObject()->AddComponent<CV2Application::Presentation::Preloader>();

    Engine::UIRect* background = Engine::UIRect::Create("CMPBackground", canvas);
    background->SceneObject()->SetActive(false);
    preloader->CMPbackground = background->SceneObject();

    Engine::UIRect* bar = Engine::UIRect::Create("LoadingBar", canvas);
    auto* slider = bar->SceneObject()->AddComponent<Engine::Slider>();
    slider->SetInteractable(false);
    preloader->Slider = slider;
    AddPreloaderText(*bar);
    // A failure of the boot (an unreachable backend, a refused login) shows its popup here.
    AddPopupsParent();
    // Starts the social SDK once the consent step has ended; each boot's start scene brings its own.
    Engine::SceneObject::Create("Facebook")->AddComponent<CV2Application::Facebook::FacebookBehaviour>();
}

} // namespace Content::Scenes
