#pragma once
// A named sub-part of a kit component: its root object (the one shown or hidden), an image and a
// text. Owners give the first entries fixed roles.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"

namespace Quarrowe::Common::UxLibrary {

struct UXLibSubComponent {
    std::string Name;
    Engine::Ref<Engine::UIRect> MainHolder;
    Engine::Ref<Engine::Image> Image;
    Engine::Ref<Engine::TextComponent> Text;

    void RemapReferences(const Engine::ReferenceMap& map) {
        map(MainHolder);
        map(Image);
        map(Text);
    }
};

} // namespace Quarrowe::Common::UxLibrary
