#pragma once
// The loading text of the preloader's progress bar. The default key is translated as soon as a
// translation for it exists (polled every 0.1 s, the preloader may come before localization); a
// text other than the key, set on the template, is shown at once, untranslated.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"

namespace Game::Presentation::SharedWidgets {

class PreloaderSliderLocalization final : public Engine::Cloneable<PreloaderSliderLocalization> {
public:
    static constexpr const char* DefaultKey = "GUI120";
    static constexpr float PollSeconds = 0.1F;

    Engine::Ref<Engine::TextComponent> _loadingText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _layout;
    std::string _localizedString = DefaultKey;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_loadingText);
        map(_layout);
    }
    std::string TypeName() const override { return "PreloaderSliderLocalization"; }

protected:
    void Start() override;
};

// Marks separator objects; nothing of its own.
class SeparatorBehaviour final : public Engine::Cloneable<SeparatorBehaviour> {
public:
    std::string TypeName() const override { return "SeparatorBehaviour"; }
};

} // namespace Game::Presentation::SharedWidgets
