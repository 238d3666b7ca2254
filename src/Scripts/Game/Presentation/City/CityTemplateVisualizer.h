#pragma once
// Base of the city visualisers that follow template instances: once it has its manager it hears
// every template instance added and every record changed (once, however often it is assigned),
// and it stops hearing them when it is destroyed. A visualiser may subscribe to more events
// alongside, made and ended with these.
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Presentation/City/CV3GridVisualizer.h"

namespace Quarrowe::Common {
class EventAggregator;
}

namespace Game::Presentation::City {

class CityTemplateVisualizer : public CV3GridVisualizer {
public:
    void AssignGridVisualizerManager(Grid::GridVisualizersManager* gridVisualizersManager) override;

    virtual void OnTemplateAdded(const Game::Model::City::CityEvents::CityTemplateAdded& evt) = 0;
    virtual void OnTemplateDataChanged(const Game::Model::City::CityEvents::CityTemplateDataChanged& evt) = 0;

protected:
    CityTemplateVisualizer() = default;
    CityTemplateVisualizer(const CityTemplateVisualizer&) = default;

    void OnDestroy() override;

    // What a visualiser takes from its manager, before the events are heard.
    virtual void OnAssigned(Grid::GridVisualizersManager* gridVisualizersManager) { (void)gridVisualizersManager; }
    // Its own subscriptions, beside the template events'.
    virtual void RegisterMore(Quarrowe::Common::EventAggregator& bus) { (void)bus; }
    virtual void UnregisterMore(Quarrowe::Common::EventAggregator& bus) { (void)bus; }
    // The context's bus; null without a context.
    static Quarrowe::Common::EventAggregator* Bus();

private:
    void Added(const Game::Model::City::CityEvents::CityTemplateAdded& evt) { OnTemplateAdded(evt); }
    void DataChanged(const Game::Model::City::CityEvents::CityTemplateDataChanged& evt) { OnTemplateDataChanged(evt); }

    bool _registered = false;
};

} // namespace Game::Presentation::City
