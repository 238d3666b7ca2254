/*
 * Declares the component that holds a parcel's look objects and a shared pointer to its record.
 * The look is set from outside through the three Set methods and read back by testing which object
 * is active. Changing the record does not switch the look by itself; one of the Set methods has to
 * be called as well.
 */
#pragma once
// The component on each parcel's template instance: one of three looks (not yet buyable, next to
// buy, bought), a grid overlay, and the tap that opens the expand popup of the next parcel.
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/PointerEvents.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelData.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::City::Parcels {

class CityParcelBehaviour
    : public Engine::Cloneable<CityParcelBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>,
      public Engine::IPointerClickHandler {
public:
    CityParcelBehaviour() = default;
    CityParcelBehaviour(const CityParcelBehaviour&) = default;

    Engine::Ref<Engine::SceneObject> Default;
    Engine::Ref<Engine::SceneObject> NextToBuy;
    Engine::Ref<Engine::SceneObject> Bought;
    // Independent of the three looks: Show() does not touch it, so a change of look leaves the
    // overlay on or off as it was.
    Engine::Ref<Engine::SceneObject> Grid;

    void SetDefault() { Show(Default); }
    void SetNextToBuy() { Show(NextToBuy); }
    void SetBought() { Show(Bought); }
    void HideGrid();
    void SetParcelData(const std::shared_ptr<CityParcelVisualData>& cityParcelData) { _cityParcelData = cityParcelData; }
    const std::shared_ptr<CityParcelVisualData>& ParcelData() const noexcept { return _cityParcelData; }

    void OnCityShowGrid(const Game::Model::City::CityEvents::CityShowGridEvent& evt);
    void OnCityHideGrid(const Game::Model::City::CityEvents::CityHideGridEvent& evt);
    void OnCityExited(const Game::Model::City::CityEvents::CityExitedEvent& evt);
    void OnPointerClick(const Engine::PointerEventData& eventData) override;

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "CityParcelBehaviour"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(const Engine::Ref<Engine::SceneObject>& look);
    // An unassigned look counts as inactive, so a parcel without a NextToBuy object never opens
    // the popup.
    static bool IsActive(const Engine::Ref<Engine::SceneObject>& look) {
        return look && look->ActiveSelf();
    }

    std::shared_ptr<CityParcelVisualData> _cityParcelData;
    // True once Awake() has registered the handlers. OnDestroy() clears it before unregistering,
    // so a second call does nothing, as does a call after an Awake() without context.
    bool _subscribed = false;
};

} // namespace Game::Presentation::City::Parcels
