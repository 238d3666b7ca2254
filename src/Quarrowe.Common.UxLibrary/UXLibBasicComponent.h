#pragma once
// The least of the UI kit's basic component: its main image, its main text and the optional layout
// that is re-aligned after the text changes. Set by the builder of the UI.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/BaseUXLibLayout.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibBasicComponent : public Engine::Cloneable<UXLibBasicComponent> {
public:
    Engine::Ref<Engine::Image> Image;
    Engine::Ref<Engine::TextComponent> Text;
    // Optional.
    Engine::Ref<BaseUXLibLayout> Layout;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(Image);
        map(Text);
        map(Layout);
    }
    std::string TypeName() const override { return "UXLibBasicComponent"; }
};

} // namespace Quarrowe::Common::UxLibrary
