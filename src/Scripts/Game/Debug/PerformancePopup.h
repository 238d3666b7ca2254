#pragma once
// The performance menu: the performance overlay, the engine's quality level, a frame-rate cap and
// the trainyard terrain's mesh variant, fog and material. A scene component that the developer
// controller shows and hides; nothing it changes is saved.
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Material.h"
#include "Engine/Math/Color.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Debug {

class PerformancePopup
    : public Engine::Cloneable<PerformancePopup,
                               Quarrowe::Common::NuvoEngineBehavior<Presentation::PresentationContext>> {
public:
    static constexpr const char* LogTag = "PerformancePopup";

    // The slider positions' frame rates; position 6 (and any other) is unlimited (-1).
    static int FrameRateForPosition(int position);
    static int PositionForFrameRate(int frameRate);

    Engine::Ref<Engine::Button> CloseButton;
    Engine::Ref<Engine::Button> OnOffPerformanceOverlay;
    Engine::Ref<Engine::Button> TerrainSingleMesh;
    Engine::Ref<Engine::Button> TerrainSingleMesh0;
    Engine::Ref<Engine::Button> TerrainSingleMesh1;
    Engine::Ref<Engine::Button> TerrainSingleMesh2;
    Engine::Ref<Engine::Button> TerrainFogOn;
    Engine::Ref<Engine::Button> TerrainFogOff;
    Engine::Ref<Engine::Button> TerrainSplitMesh;
    Engine::Ref<Engine::Button> TerrainSplitMeshLod0;
    Engine::Ref<Engine::Button> TerrainComplexMaterial1;
    Engine::Ref<Engine::Button> TerrainComplexMaterial2;
    Engine::Ref<Engine::Button> TerrainSimplestMaterial;
    Engine::Ref<Engine::Button> FactoryComplexMaterial;
    Engine::Ref<Engine::Button> FactorySimplestMaterial;
    std::shared_ptr<Engine::Material> TerrainMaterialComplex1;
    std::shared_ptr<Engine::Material> TerrainMaterialComplex2;
    std::shared_ptr<Engine::Material> TerrainMaterialSimples;
    Engine::Ref<Engine::Button> QualityLow;
    Engine::Ref<Engine::Button> QualityMedium;
    Engine::Ref<Engine::Button> QualityHigh;
    Engine::Ref<Engine::Slider> FpsSlider;
    Engine::Ref<Engine::TextComponent> FpsSliderText;
    // The slider's colour runs from the first colour (position 0) to the second (the maximum).
    Engine::Color FpsGradientFrom = Engine::Color::red;
    Engine::Color FpsGradientTo = Engine::Color::green;
    Engine::Ref<Engine::Image> FpsSliderFill;
    Engine::Ref<Engine::Image> FpsSliderHandle;

    void CloseSelf();
    void SetActiveTerrain(const std::string& elementName);
    void SetTerrainMaterial(const std::shared_ptr<Engine::Material>& material);
    void OnFpsSliderChanged(float value);
    // Shows or hides the first performance overlay in the loaded scenes.
    static void TogglePerformanceOverlayActive();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "PerformancePopup"; }

protected:
    void Start() override;

private:
    void OnClose() { CloseSelf(); }
    void OnOverlay() { TogglePerformanceOverlayActive(); }
    void OnSingleMesh() { SetActiveTerrain("trainyard_terrain_v01_LOD"); }
    void OnSingleMesh0() { SetActiveTerrain("trainyard_terrain_v01_LOD0"); }
    void OnSingleMesh1() { SetActiveTerrain("trainyard_terrain_v01_LOD1"); }
    void OnSingleMesh2() { SetActiveTerrain("trainyard_terrain_v01_LOD2"); }
    void OnSplitMesh() { SetActiveTerrain("trainyard_terrain_v01_LOD_culling"); }
    void OnSplitMeshLod0() { SetActiveTerrain("trainyard_terrain_v01_LOD0_culling"); }
    void OnFogOn() { SetFog(true); }
    void OnFogOff() { SetFog(false); }
    void OnComplex1() { SetTerrainMaterial(TerrainMaterialComplex1); }
    void OnComplex2() { SetTerrainMaterial(TerrainMaterialComplex2); }
    void OnSimplest() { SetTerrainMaterial(TerrainMaterialSimples); }
    void OnFactoryComplex();
    void OnFactorySimplest();
    void OnQualityLow() { SetQuality(0); }
    void OnQualityMedium() { SetQuality(1); }
    void OnQualityHigh() { SetQuality(2); }
    static void SetQuality(int level);
    static void SetFog(bool active);
};

// Two operations on the performance overlay for buttons.
class TogglePerformanceOverlay : public Engine::Cloneable<TogglePerformanceOverlay, Engine::Behaviour> {
public:
    void ToggleActive();
    void ToggleModes();
    std::string TypeName() const override { return "TogglePerformanceOverlay"; }
};

} // namespace Game::Debug
