#pragma once
// References to images, text labels and a layout that owners read and fill; no behaviour.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibContainer : public Engine::Cloneable<UXLibContainer> {
public:
    UXLibContainer() = default;
    UXLibContainer(const UXLibContainer&) = default;

    std::vector<Engine::Ref<Engine::Image>> Images;
    std::vector<Engine::Ref<Engine::TextComponent>> Texts;
    Engine::Ref<BaseUXLibLayout> Layout;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(Images);
        map(Texts);
        map(Layout);
    }
    std::string TypeName() const override { return "UXLibContainer"; }
};

} // namespace Quarrowe::Common::UxLibrary
