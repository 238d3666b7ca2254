#include "Quarrowe.Common.Utils/SwitchSpriteByPlatform.h"

#include "Engine/Application.h"

namespace Quarrowe::Common::Utils {

void SwitchSpriteByPlatform::Start() {
    std::shared_ptr<const Engine::Sprite> chosen = DefaultSprite;
    switch (Engine::Application::Platform()) {
    case Engine::RuntimePlatform::Android:
        if (AndroidSprite) chosen = AndroidSprite;
        break;
    case Engine::RuntimePlatform::IPhonePlayer:
        if (iOSSprite) chosen = iOSSprite;
        break;
    default: break;
    }
    Image->SetSprite(chosen);
}

} // namespace Quarrowe::Common::Utils
