#pragma once
// The era badge: the year of an era or era year on a background tinted with that decade's colour.
#include <string>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::SharedWidgets {

class EraBadgeBehaviour final
    : public Engine::Cloneable<EraBadgeBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    struct YearRange {
        int First;
        int Last;
        Engine::Color Color;
    };

    EraBadgeBehaviour();
    EraBadgeBehaviour(const EraBadgeBehaviour&) = default;

    // Set in the template.
    Engine::Ref<Engine::UIRect> MainRT;
    Engine::Ref<Engine::TextComponent> Text;
    Engine::Ref<Engine::Image> Image;

    // The id's text read as a whole number; no id shows no year, and a text that is not a whole
    // number is not shown (logged).
    void SetBadge(const Game::Model::Identifiers::EraId& eraId);
    void SetBadge(const Game::Model::Identifiers::EraYearId& eraYear);
    void SetVisual(int year);
    void ActivateObject();
    void DeactivateObject();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(MainRT);
        map(Text);
        map(Image);
    }

private:
    void SetBadgeText(const std::string& text);

    std::vector<YearRange> _yearColor;
};

// A tab button that carries an era badge.
class UXEraBadgeTabButton final
    : public Engine::Cloneable<UXEraBadgeTabButton, Quarrowe::Common::UxLibrary::UXLibTabButton> {
public:
    UXEraBadgeTabButton() = default;
    UXEraBadgeTabButton(const UXEraBadgeTabButton&) = default;

    Engine::Ref<EraBadgeBehaviour> EraBadge;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        UXLibTabButton::RemapReferences(map);
        map(EraBadge);
    }
};

} // namespace Game::Presentation::SharedWidgets
