#pragma once
// The marker over the last tile of a road stroke: confirm (only while the money covers the edit)
// or cancel. Either ends the running edit at once and queues a new edit of the same mode.
#include <cstdint>
#include <memory>
#include <string>

#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/UI/Markers/City/CityBuildingMarkers.h"

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::UI::Markers {

class EditRoadMarkerParameters : public MarkerBaseParameters {
public:
    EditRoadMarkerParameters(PresentationContext* context, bool isAdding, std::int32_t cost,
                             const Engine::Vector3& offset)
        : MarkerBaseParameters(offset.x, offset.y, offset.z), Context(context), IsAdding(isAdding), Cost(cost) {}

    PresentationContext* Context = nullptr;
    bool IsAdding = false;
    std::int32_t Cost = 0;
};

class EditRoadMarker final : public Engine::Cloneable<EditRoadMarker, CityMarker<EditRoadMarkerParameters>> {
public:
    // The confirm button stays tappable while disabled: its tap explains the missing money.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _confirmButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _cancelButton;

    using CityMarker<EditRoadMarkerParameters>::Init;
    void Init(const std::shared_ptr<EditRoadMarkerParameters>& data) override;

    // The warehouse holds at least the edit's cost in money.
    bool IsConfirmInteractable() const;
    std::int32_t Cost() const noexcept { return _cost; }
    bool IsAdding() const noexcept { return _isAdding; }
    // The buttons' reactions, as their clicks run them with the button's interactable state. A
    // disabled confirm floats "GUI439"; a disabled cancel does nothing.
    void OnConfirm(bool interactable);
    void OnCancel(bool interactable);
    // A change of the money re-evaluates the confirm button.
    void OnMaterialChanged(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_confirmButton);
        map(_cancelButton);
    }
    std::string TypeName() const override { return "EditRoadMarker"; }

protected:
    void OnDestroy() override;

private:
    void RefreshConfirm();
    void StopAndRestart(bool isConfirmed);

    PresentationContext* _context = nullptr;
    bool _isAdding = false;
    std::int32_t _cost = 0;
    bool _registered = false;
};

} // namespace Game::Presentation::UI::Markers
