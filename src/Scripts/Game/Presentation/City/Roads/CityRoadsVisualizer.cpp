#include "Scripts/Game/Presentation/City/Roads/CityRoadsVisualizer.h"

#include <memory>

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Game/Presentation/City/Roads/CityRoadBehaviour.h"
#include "Scripts/Game/Presentation/City/Roads/CityRoadVisualData.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::City::Roads {

using Game::Model::City::CityEvents;
using Quarrowe::Common::MakeHandler;

namespace {

Quarrowe::Common::EventAggregator* Bus() {
    PresentationContext* context = CV3GridVisualizer::Context();
    return context != nullptr ? context->EventAggregator() : nullptr;
}

void Show(const Engine::Ref<Engine::SceneObject>& instance, const std::shared_ptr<Grid::TemplateData>& record) {
    const auto road = std::dynamic_pointer_cast<CityRoadVisualData>(record);
    Engine::SceneObject* object = instance.Get();
    if (!road || object == nullptr) return;
    CityRoadBehaviour* behaviour = object->GetComponent<CityRoadBehaviour>();
    if (behaviour == nullptr) return;
    behaviour->SetType(road->CityRoadType);
    behaviour->Data = road;
}

} // namespace

void CityRoadsVisualizer::AssignGridVisualizerManager(Grid::GridVisualizersManager* gridVisualizersManager) {
    CV3GridVisualizer::AssignGridVisualizerManager(gridVisualizersManager);
    Quarrowe::Common::EventAggregator* bus = Bus();
    if (bus == nullptr || _registered) return;
    bus->Register<CityEvents::CityTemplateAdded>(MakeHandler<&CityRoadsVisualizer::OnTemplateAdded>(this), 0);
    bus->Register<CityEvents::CityTemplateDataChanged>(MakeHandler<&CityRoadsVisualizer::OnTemplateDataChanged>(this),
                                                       0);
    _registered = true;
}

void CityRoadsVisualizer::OnDestroy() {
    Quarrowe::Common::EventAggregator* bus = Bus();
    if (bus == nullptr || !_registered) return;
    _registered = false;
    bus->Unregister<CityEvents::CityTemplateAdded>(MakeHandler<&CityRoadsVisualizer::OnTemplateAdded>(this));
    bus->Unregister<CityEvents::CityTemplateDataChanged>(MakeHandler<&CityRoadsVisualizer::OnTemplateDataChanged>(this));
}

void CityRoadsVisualizer::OnTemplateAdded(const CityEvents::CityTemplateAdded& evt) {
    Show(evt.Instance, evt.TemplateData);
}

void CityRoadsVisualizer::OnTemplateDataChanged(const CityEvents::CityTemplateDataChanged& evt) {
    Show(evt.Instance, evt.TemplateData);
}

} // namespace Game::Presentation::City::Roads
