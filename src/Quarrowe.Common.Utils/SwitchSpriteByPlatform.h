#pragma once
// Picks its image's sprite for the platform when it starts: on Android the Android sprite when
// set, else the default one; on iOS likewise with the iOS sprite; elsewhere the default one.
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"

namespace Quarrowe::Common::Utils {

class SwitchSpriteByPlatform : public Engine::Cloneable<SwitchSpriteByPlatform> {
public:
    Engine::Ref<Engine::Image> Image;
    std::shared_ptr<const Engine::Sprite> iOSSprite;
    std::shared_ptr<const Engine::Sprite> AndroidSprite;
    std::shared_ptr<const Engine::Sprite> DefaultSprite;

    std::string TypeName() const override { return "SwitchSpriteByPlatform"; }

protected:
    // A missing image fails with a null reference.
    void Start() override;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(Image); }
};

} // namespace Quarrowe::Common::Utils
