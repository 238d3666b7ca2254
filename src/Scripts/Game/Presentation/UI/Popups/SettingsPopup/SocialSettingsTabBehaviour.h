/*
 * Declares the tab and the poster component it drives, one poster per slot. The tab hands each
 * poster its definition and passes CleanUp on to it, so posters need no language registration of
 * their own. An Init of the tab is to be paired with a CleanUp.
 */
#pragma once
// The settings' Social tab: the game's social-media posters in the slots of the template, by the
// rows' order; re-translated when the language changes.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Model/Event/Definitions/EventDefinition.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::Popups {

class SocialMediaPosterBehaviour final
    : public Engine::Cloneable<SocialMediaPosterBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    SocialMediaPosterBehaviour() = default;
    SocialMediaPosterBehaviour(const SocialMediaPosterBehaviour&) = default;

    // Carries the image and the description; the title goes to its first sub-component.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _socialMediaPoster;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _button;

    // Can be repeated on the same slot: texts are set anew and the click action is replaced. A
    // null definition changes nothing.
    void Init(const std::shared_ptr<const ::Definitions::SocialPosterDefinition>& definition);
    void CleanUp();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_socialMediaPoster);
        map(_button);
    }
    std::string TypeName() const override { return "SocialMediaPosterBehaviour"; }
};

class SocialSettingsTabBehaviour final
    : public Engine::Cloneable<SocialSettingsTabBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    SocialSettingsTabBehaviour() = default;
    SocialSettingsTabBehaviour(const SocialSettingsTabBehaviour&) = default;

    // The slot's index picks the row after sorting, so the order here is the display order.
    std::vector<Engine::Ref<SocialMediaPosterBehaviour>> _socialMediaPosters;

    void Init();
    void CleanUp();
    void OnLanguageChanged();

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_socialMediaPosters); }
    std::string TypeName() const override { return "SocialSettingsTabBehaviour"; }

private:
    // Leaves the registration alone, so it can run from within the language event.
    void InitContent();
};

} // namespace Game::Presentation::UI::Popups
