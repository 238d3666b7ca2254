/*
 * Hands a road record to the scene object that displays it; both event handlers go through Show,
 * so a newly added tile and a changed one are treated alike.
 */
#include "Scripts/Game/Presentation/City/Roads/CityRoadsVisualizer.h"

#include <memory>

#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/City/Roads/CityRoadBehaviour.h"
#include "Scripts/Game/Presentation/City/Roads/CityRoadVisualData.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::City::Roads {

using Game::Model::City::CityEvents;

namespace {

void Show(const Engine::Ref<Engine::SceneObject>& instance, const std::shared_ptr<Grid::TemplateData>& record) {
    const auto road = std::dynamic_pointer_cast<CityRoadVisualData>(record);
    Engine::SceneObject* object = instance.Get();
    // The cast yields null for a record that is not a road piece, so other templates are left
    // alone, as are instances without a live object or road behaviour.
    if (!road || object == nullptr) return;
    CityRoadBehaviour* behaviour = object->GetComponent<CityRoadBehaviour>();
    if (behaviour == nullptr) return;
    behaviour->SetType(road->CityRoadType);
    behaviour->Data = road;
}

} // namespace

void CityRoadsVisualizer::OnTemplateAdded(const CityEvents::CityTemplateAdded& evt) {
    Show(evt.Instance, evt.TemplateData);
}

void CityRoadsVisualizer::OnTemplateDataChanged(const CityEvents::CityTemplateDataChanged& evt) {
    Show(evt.Instance, evt.TemplateData);
}

} // namespace Game::Presentation::City::Roads
