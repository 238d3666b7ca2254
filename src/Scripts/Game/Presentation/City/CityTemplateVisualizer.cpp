/*
 * Ties event subscriptions to a visualiser's life. Assignment runs the base class first, then the
 * OnAssigned hook, then registration, so handlers find what the hook stored; destruction removes
 * the same subscriptions, with the derived class's own last.
 */
#include "Scripts/Game/Presentation/City/CityTemplateVisualizer.h"

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::City {

using Game::Model::City::CityEvents;
using Quarrowe::Common::MakeHandler;

Quarrowe::Common::EventAggregator* CityTemplateVisualizer::Bus() {
    PresentationContext* context = Context();
    return context != nullptr ? context->EventAggregator() : nullptr;
}

void CityTemplateVisualizer::AssignGridVisualizerManager(Grid::GridVisualizersManager* gridVisualizersManager) {
    CV3GridVisualizer::AssignGridVisualizerManager(gridVisualizersManager);
    OnAssigned(gridVisualizersManager);
    Quarrowe::Common::EventAggregator* bus = Bus();
    // Without a bus the flag stays false, so a later assignment can still subscribe.
    if (bus == nullptr || _registered) return;
    bus->Register<CityEvents::CityTemplateAdded>(MakeHandler<&CityTemplateVisualizer::Added>(this), 0);
    bus->Register<CityEvents::CityTemplateDataChanged>(MakeHandler<&CityTemplateVisualizer::DataChanged>(this), 0);
    RegisterMore(*bus);
    _registered = true;
}

void CityTemplateVisualizer::OnDestroy() {
    Quarrowe::Common::EventAggregator* bus = Bus();
    if (bus == nullptr || !_registered) return;
    _registered = false;
    // No handler is kept from registration: each is built again from the same method and object,
    // so both lists must name the same methods.
    bus->Unregister<CityEvents::CityTemplateAdded>(MakeHandler<&CityTemplateVisualizer::Added>(this));
    bus->Unregister<CityEvents::CityTemplateDataChanged>(MakeHandler<&CityTemplateVisualizer::DataChanged>(this));
    UnregisterMore(*bus);
}

} // namespace Game::Presentation::City
