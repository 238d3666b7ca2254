#include "Scripts/Game/Presentation/City/Parcels/CityParcelVisualizer.h"

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelBehaviour.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::City::Parcels {

using Game::Model::City::CityEvents;
using Quarrowe::Common::MakeHandler;

namespace {

Quarrowe::Common::EventAggregator* Bus() {
    PresentationContext* context = CV3GridVisualizer::Context();
    return context != nullptr ? context->EventAggregator() : nullptr;
}

void Refresh(const Engine::Ref<Engine::SceneObject>& instance, const std::shared_ptr<Grid::TemplateData>& record) {
    const auto parcel = std::dynamic_pointer_cast<CityParcelVisualData>(record);
    if (!parcel) return;
    Engine::SceneObject* object = instance.Get();
    CityParcelVisualizer::RefreshVisual(object != nullptr ? object->GetComponent<CityParcelBehaviour>() : nullptr,
                                        parcel);
}

} // namespace

void CityParcelVisualizer::AssignGridVisualizerManager(Grid::GridVisualizersManager* gridVisualizersManager) {
    CV3GridVisualizer::AssignGridVisualizerManager(gridVisualizersManager);
    Quarrowe::Common::EventAggregator* bus = Bus();
    if (bus == nullptr || _registered) return;
    bus->Register<CityEvents::CityTemplateAdded>(MakeHandler<&CityParcelVisualizer::OnTemplateAdded>(this), 0);
    bus->Register<CityEvents::CityTemplateDataChanged>(MakeHandler<&CityParcelVisualizer::OnTemplateDataChanged>(this),
                                                       0);
    _registered = true;
}

void CityParcelVisualizer::OnDestroy() {
    Quarrowe::Common::EventAggregator* bus = Bus();
    if (bus == nullptr || !_registered) return;
    _registered = false;
    bus->Unregister<CityEvents::CityTemplateAdded>(MakeHandler<&CityParcelVisualizer::OnTemplateAdded>(this));
    bus->Unregister<CityEvents::CityTemplateDataChanged>(MakeHandler<&CityParcelVisualizer::OnTemplateDataChanged>(this));
}

void CityParcelVisualizer::OnTemplateAdded(const CityEvents::CityTemplateAdded& evt) {
    Refresh(evt.Instance, evt.TemplateData);
}

void CityParcelVisualizer::OnTemplateDataChanged(const CityEvents::CityTemplateDataChanged& evt) {
    Refresh(evt.Instance, evt.TemplateData);
}

void CityParcelVisualizer::RefreshVisual(CityParcelBehaviour* cityParcelBehaviour,
                                         const std::shared_ptr<CityParcelVisualData>& cityParcelVisualData) {
    if (cityParcelBehaviour == nullptr) {
        Log::Error("CityParcelBehaviour is null");
        return;
    }
    if (!cityParcelVisualData) return;
    cityParcelBehaviour->SetParcelData(cityParcelVisualData);
    if (cityParcelVisualData->IsUnlocked) {
        cityParcelBehaviour->SetBought();
    } else if (cityParcelVisualData->IsNextToBuy) {
        cityParcelBehaviour->SetNextToBuy();
    } else {
        cityParcelBehaviour->SetDefault();
    }
}

} // namespace Game::Presentation::City::Parcels
