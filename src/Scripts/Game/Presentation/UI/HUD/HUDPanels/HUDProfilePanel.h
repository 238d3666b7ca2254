#pragma once
// The HUD's profile panel: the company button and the era badge of the player's current era year;
// each button leads to the headquarters (the company profile, or its default view).
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Model/Era/EraModelEvents.h"
#include "Scripts/Game/Model/EraPass/EraPassEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"

namespace Game::Presentation::UI::HUD {

class HUDProfilePanel final
    : public Engine::Cloneable<HUDProfilePanel, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    using UXLibButton = Quarrowe::Common::UxLibrary::UXLibButton;

    Engine::Ref<UXLibButton> _companyButton;
    Engine::Ref<UXLibButton> _eraBadgenButton;
    Engine::Ref<SharedWidgets::EraBadgeBehaviour> _eraBadge;
    Engine::Ref<Engine::SceneObject> _circleVipIndicator;

    void Refresh();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_companyButton);
        map(_eraBadgenButton);
        map(_eraBadge);
        map(_circleVipIndicator);
    }
    std::string TypeName() const override { return "HUDProfilePanel"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnEraPassChanged(const Model::EraPass::EraPassEvents::EraPassChangedEvent& evt);
    void OnEraChanged(const Model::Era::EraModelEvents::EraChangedEvent& evt);
    void NavigateToHQ(bool companyProfile);
};

} // namespace Game::Presentation::UI::HUD
