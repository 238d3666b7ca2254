/*
 * Declares the company view as a cloneable component with three widget references and one piece of
 * run-time state, the subscription flag. Init has to be called to connect and fill the view; the
 * private event handlers then call the public refresh methods, and OnDestroy undoes the
 * connections.
 */
#pragma once
// The headquarters' company view: the company name and its value towards the next company level;
// a tap opens the company profile.
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Game/Model/Company/CompanyEvents.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::Popups {

class HeadquartersCompanyValueBehaviour final
    : public Engine::Cloneable<HeadquartersCompanyValueBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    HeadquartersCompanyValueBehaviour() = default;
    // The subscription flag is left out, so a copy starts as unsubscribed and registers its own
    // handlers in its Init, even when the source was already subscribed.
    HeadquartersCompanyValueBehaviour(const HeadquartersCompanyValueBehaviour& other)
        : Cloneable(other), _button(other._button), _progressBar(other._progressBar),
          _companyNameText(other._companyNameText) {}

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Engine::TextComponent> _companyNameText;

    void Init();
    void RefreshCompanyRank();
    void RefreshName();

    // Passes the copied widget references through the map, so that a clone can be pointed at its
    // own widgets and not the source's.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_button);
        map(_progressBar);
        map(_companyNameText);
    }
    std::string TypeName() const override { return "HeadquartersCompanyValueBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void OnPlayerNameChanged(const Game::Model::Player::PlayerEvents::PlayerNameChangedEvent& evt);
    void OnCompanyPointsChanged(const Game::Model::Company::CompanyEvents::CompanyPointsChangedEvent& evt);
    void OnCompanyChanged(const Game::Model::Company::CompanyEvents::CompanyChangedEvent& evt);
    void OnTap();

    // True between the registration in Init and its removal in OnDestroy.
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Popups
