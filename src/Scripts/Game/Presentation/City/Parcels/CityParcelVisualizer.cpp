/*
 * Turns template events into parcel looks. Both handlers pass through one helper, which picks out
 * parcel records and finds the component on the instance, so a new instance and a changed record
 * are treated alike.
 */
#include "Scripts/Game/Presentation/City/Parcels/CityParcelVisualizer.h"

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelBehaviour.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::City::Parcels {

using Game::Model::City::CityEvents;

namespace {

void Refresh(const Engine::Ref<Engine::SceneObject>& instance, const std::shared_ptr<Grid::TemplateData>& record) {
    // The events carry the base record type, so records of other kinds fail the cast and are
    // ignored without a log entry.
    const auto parcel = std::dynamic_pointer_cast<CityParcelVisualData>(record);
    if (!parcel) return;
    Engine::SceneObject* object = instance.Get();
    CityParcelVisualizer::RefreshVisual(object != nullptr ? object->GetComponent<CityParcelBehaviour>() : nullptr,
                                        parcel);
}

} // namespace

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
    // The order matters: a parcel that was next to buy keeps that flag after its purchase, so with
    // both flags true it must show as bought.
    if (cityParcelVisualData->IsUnlocked) {
        cityParcelBehaviour->SetBought();
    } else if (cityParcelVisualData->IsNextToBuy) {
        cityParcelBehaviour->SetNextToBuy();
    } else {
        cityParcelBehaviour->SetDefault();
    }
}

} // namespace Game::Presentation::City::Parcels
