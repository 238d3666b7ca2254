#pragma once
// The UI kit's image-and-text component: an icon and its text, set by the screens that use it.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibBasicComponent : public Engine::Cloneable<UXLibBasicComponent, Engine::Behaviour> {
public:
    UXLibBasicComponent() = default;
    UXLibBasicComponent(const UXLibBasicComponent&) = default;

    Engine::Ref<Engine::Image> Image;
    Engine::Ref<Engine::TextComponent> Text;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(Image);
        map(Text);
    }
    std::string TypeName() const override { return "UXLibBasicComponent"; }
};

} // namespace Quarrowe::Common::UxLibrary
