#pragma once
// The headquarters scene's screen: its two camera views (main and company), each shown from its
// own pivot with its own set of building markers, and the markers that lead to the map, the
// achievements, the news and the company profile. The markers are made when the component
// starts (so each visit of the headquarters starts anew, in the main view); the view follows
// HeadquartersSetCameraViewEvent while the component is enabled.
#include <functional>
#include <string>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Markers/Headquarters/HeadquartersMarkerBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Headquarters/HeadquartersEvents.h"

namespace Game::Presentation::World {

class HeadquartersScreen3DBehaviour final
    : public Engine::Cloneable<HeadquartersScreen3DBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    using HeadquartersCameraViewType = UI::Popups::HeadquartersCameraViewType;
    // Seconds the "not yet" text of the company value and challenges markers stays.
    static constexpr float NotAvailableTextDuration = 2.0F;
    static constexpr const char* NotAvailableTextKey = "GUI289";

    HeadquartersScreen3DBehaviour() = default;
    HeadquartersScreen3DBehaviour(const HeadquartersScreen3DBehaviour&) = default;

    // Set in the scene.
    Engine::Ref<Engine::Transform> _cameraPivotMain;
    Engine::Ref<Engine::Transform> _cameraPivotCompany;
    Engine::Ref<Engine::Transform> MarkerPivotCampaign;
    Engine::Ref<Engine::Transform> MarkerPivotCity;
    Engine::Ref<Engine::Transform> MarkerPivotHome;
    Engine::Ref<Engine::Transform> MarkerPivotFleet;
    Engine::Ref<Engine::Transform> MarkerPivotNews;
    Engine::Ref<Engine::Transform> MarkerPivotVIP;
    Engine::Ref<Engine::Transform> MarkerPivotCompanyValue;
    Engine::Ref<Engine::Transform> MarkerPivotChallanges;
    Engine::Ref<Engine::Transform> MarkerPivotEditProfile;
    Engine::Ref<Engine::Transform> MarkerPivotCompetitions;

    void SetCameraViewToMain(bool instantBlend);
    // Always blended.
    void SetCameraViewToCompany();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "HeadquartersScreen3DBehaviour"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSetCameraView(const UI::Popups::HeadquartersSetCameraViewEvent& evt);
    void CreateMarkers();
    void CreateMarker(const Engine::Ref<Engine::Transform>& pivot, UI::Markers::HQMarkerTypeEnum markerType,
                      std::function<void()> tapAction);
    // Each pivot's object active exactly in its view; the competitions pivot never.
    void SetMarkerVisibility(HeadquartersCameraViewType viewType);
    void OpenAchievements(int tab);
    void ShowNotAvailableText();
};

} // namespace Game::Presentation::World
