#include "Content/Templates/HudMarkerTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Effects/UXLibRotationScaleEffect.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/TimeIndicatorBehaviour.h"
#include "Scripts/Game/Presentation/UI/Markers/Crate/CrateMarkers.h"
#include "Scripts/Game/Presentation/UI/Markers/Train/TrainMarkers.h"

namespace Content::Templates {

namespace {

namespace Markers = Game::Presentation::UI::Markers;
using Quarrowe::Common::UxLibrary::UXLibUIState;
using Quarrowe::Common::UxLibrary::UXLibUIStateManager;

Engine::UIRect* Rect(Engine::SceneObject& parent, const std::string& name) {
    return Engine::UIRect::Create(name, Engine::Ref<Engine::Transform>(parent.Transform()));
}

// A state manager whose states each show one child of its own name.
UXLibUIStateManager* States(Engine::SceneObject& root, const std::string& name, const std::vector<std::string>& states) {
    Engine::UIRect* holder = Rect(root, name);
    auto* manager = holder->SceneObject()->AddComponent<UXLibUIStateManager>();
    for (const std::string& state : states) {
        Engine::UIRect* shown = Rect(*holder->SceneObject(), state);
        manager->States.push_back(std::make_shared<UXLibUIState>(
            state, std::vector<Engine::Ref<Engine::UIRect>>{Engine::Ref<Engine::UIRect>(shown)},
            std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibUIStateModule>>{}));
    }
    return manager;
}

std::string MarkerPath(const std::string& name) {
    return std::string(Game::Presentation::AssetManager::RootDir) + Game::Presentation::Managers::MarkerManagerBehaviour::MarkerTemplateGroup +
           "/" + name;
}

// The image of the material a marker shows and its amount's label.
void AddMaterial(Engine::SceneObject& root, Engine::Ref<Engine::Image>& image,
                 Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent>& amount) {
    image = Engine::Ref<Engine::Image>(Rect(root, "MaterialImage")->SceneObject()->AddComponent<Engine::Image>());
    Engine::UIRect* holder = Rect(root, "MaterialAmount");
    auto* component = holder->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
    component->Text = Engine::Ref<Engine::TextComponent>(
        Rect(*holder->SceneObject(), "Label")->SceneObject()->AddComponent<Engine::TextComponent>());
    amount = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent>(component);
}

void BuildOnStationTrainMarker(Engine::SceneObject& root) {
    root.SetName("OnStationTrainMarker");
    auto* marker = root.AddComponent<Markers::OnStationTrainMarker>();
    marker->HideOnOpenPopup = true;
    AddMaterial(root, marker->_materialImage, marker->_materialAmount);
    marker->_stateManager = Engine::Ref<UXLibUIStateManager>(
        States(root, "States",
               {marker->_materialState, marker->_waitingDispatchState, marker->_jobDoneState,
                marker->_jobFinisherState, marker->_megaJobStartState, marker->_megaJobFinishState}));
    marker->_materialStateManager = Engine::Ref<UXLibUIStateManager>(States(
        root, "MaterialStates", {marker->_unloadMaterialPossibleState, marker->_unloadMaterialImpossibleState}));
}

void BuildTrainTimerMarker(Engine::SceneObject& root) {
    root.SetName("TrainTimerMarker");
    auto* marker = root.AddComponent<Markers::TrainTimerMarker>();
    marker->HideOnOpenPopup = true;
    marker->_image = Engine::Ref<Engine::Image>(Rect(root, "Image")->SceneObject()->AddComponent<Engine::Image>());
    Engine::UIRect* timer = Rect(root, "TimeIndicator");
    auto* indicator = timer->SceneObject()->AddComponent<Game::Presentation::SharedWidgets::TimeIndicatorBehaviour>();
    indicator->Text = Engine::Ref<Engine::TextComponent>(
        Rect(*timer->SceneObject(), "Label")->SceneObject()->AddComponent<Engine::TextComponent>());
    marker->_timeIndicator = Engine::Ref<Game::Presentation::SharedWidgets::TimeIndicatorBehaviour>(indicator);
}

void BuildFuelTrainMarker(Engine::SceneObject& root) {
    root.SetName("FuelTrainMarker");
    auto* marker = root.AddComponent<Markers::FuelTrainMarker>();
    marker->HideOnOpenPopup = true;
    marker->_indicatorText =
        Engine::Ref<Engine::TextComponent>(Rect(root, "IndicatorText")->SceneObject()->AddComponent<Engine::TextComponent>());
    marker->_indicatorImage =
        Engine::Ref<Engine::Image>(Rect(root, "IndicatorImage")->SceneObject()->AddComponent<Engine::Image>());
    marker->_fuelImageRT = Engine::Ref<Engine::UIRect>(Rect(root, "FuelImage"));
}

// A shine behind a crate, turning and pulsing while the crate waits for its taps.
Quarrowe::Common::UxLibrary::UXLibRotationScaleEffect* Shine(Engine::SceneObject& root) {
    Engine::UIRect* shine = Rect(root, "Shine");
    auto* effect = shine->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibRotationScaleEffect>();
    effect->SourceRT = Engine::Ref<Engine::UIRect>(shine);
    effect->AutoAnimation = false;
    return effect;
}

void BuildCrateMarker(Engine::SceneObject& root) {
    root.SetName("CrateMarker");
    auto* marker = root.AddComponent<Markers::CrateMarker>();
    marker->HideOnOpenPopup = true;
    AddMaterial(root, marker->_materialImage, marker->_materialAmount);
    marker->_shineEffect = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibRotationScaleEffect>(Shine(root));
    marker->_collectSource = Engine::Ref<Engine::UIRect>(Rect(root, "CollectSource"));
    marker->_materialStateManager = Engine::Ref<UXLibUIStateManager>(States(
        root, "MaterialStates", {marker->_unloadMaterialPossibleState, marker->_unloadMaterialImpossibleState}));
}

void BuildCratePremiumMarker(Engine::SceneObject& root) {
    root.SetName("CratePremiumMarker");
    auto* marker = root.AddComponent<Markers::CratePremiumMarker>();
    marker->HideOnOpenPopup = true;
    marker->_shineEffect = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibRotationScaleEffect>(Shine(root));
    marker->_collectSource = Engine::Ref<Engine::UIRect>(Rect(root, "CollectSource"));
}

} // namespace

void RegisterHudMarkerTemplates() {
    Engine::Resources::RegisterTemplate(MarkerPath("CrateMarker"), &BuildCrateMarker);
    Engine::Resources::RegisterTemplate(MarkerPath("CratePremiumMarker"), &BuildCratePremiumMarker);
    Engine::Resources::RegisterTemplate(MarkerPath("OnStationTrainMarker"), &BuildOnStationTrainMarker);
    Engine::Resources::RegisterTemplate(MarkerPath("TrainTimerMarker"), &BuildTrainTimerMarker);
    Engine::Resources::RegisterTemplate(MarkerPath("FuelTrainMarker"), &BuildFuelTrainMarker);
}

} // namespace Content::Templates
