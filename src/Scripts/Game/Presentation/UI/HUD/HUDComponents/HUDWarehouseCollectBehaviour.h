#pragma once
// The HUD's warehouse bar: the resources held against the warehouse's capacity, with its full look
// at or above the capacity. While any collect animation flies the bar stands still; the end of
// each animation shows the warehouse again.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Game/Model/CommonEvents.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Model::Warehouse {
class IWarehouseModel;
}

namespace Game::Presentation::UI::HUD {

class HUDWarehouseCollectBehaviour final
    : public Engine::Cloneable<HUDWarehouseCollectBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    HUDWarehouseCollectBehaviour() = default;
    // A copy keeps the bar and takes the model when it is created.
    HUDWarehouseCollectBehaviour(const HUDWarehouseCollectBehaviour& other)
        : Cloneable(other), _progressBar(other._progressBar) {}

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;

    void Refresh();

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_progressBar); }
    std::string TypeName() const override { return "HUDWarehouseCollectBehaviour"; }

protected:
    void Awake() override;
    void Start() override { Refresh(); }
    void OnDestroy() override;

private:
    void OnMaterialChanged(const Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);
    void OnWarehouseUpgraded(const Model::Warehouse::WarehouseEvents::WarehouseUpgradedEvent& evt);
    void OnCollectComplete(const Model::CollectSystemEvents::CollectCompleteEvent& evt);
    void OnChangeProgress(int current, int max);
    void SetFullLook();

    const Model::Warehouse::IWarehouseModel* _warehouseModel = nullptr;
};

} // namespace Game::Presentation::UI::HUD
