#pragma once
// The marker over the last tile of a road stroke: confirm (only while the money covers the edit)
// or cancel. Either ends the running edit at once and queues a new edit of the same mode.
#include <cstdint>
#include <memory>
#include <string>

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
    using CityMarker<EditRoadMarkerParameters>::Init;
    void Init(const std::shared_ptr<EditRoadMarkerParameters>& data) override;

    // The warehouse holds at least the edit's cost in money.
    bool IsConfirmInteractable() const;
    // Refused with the floating text "GUI439" while the money does not suffice.
    void OnConfirm();
    void OnCancel();

    std::string TypeName() const override { return "EditRoadMarker"; }

private:
    void StopAndRestart(bool isConfirmed);

    PresentationContext* _context = nullptr;
    bool _isAdding = false;
    std::int32_t _cost = 0;
};

} // namespace Game::Presentation::UI::Markers
