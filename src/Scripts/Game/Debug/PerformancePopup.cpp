#include "Scripts/Game/Debug/PerformancePopup.h"

#include <array>
#include <cmath>

#include "Engine/Logger.h"
#include "Engine/Object.h"
#include "Engine/QualitySettings.h"
#include "Engine/RendererKinds.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/Time.h"
#include "Platform/PerformanceOverlay.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"

namespace Game::Debug {

namespace {

constexpr std::array<int, 6> CappedFrameRates = {15, 30, 60, 90, 120, 240};
constexpr std::array<const char*, 6> TerrainVariants = {
    "trainyard_terrain_v01_LOD",  "trainyard_terrain_v01_LOD0",         "trainyard_terrain_v01_LOD1",
    "trainyard_terrain_v01_LOD2", "trainyard_terrain_v01_LOD_culling", "trainyard_terrain_v01_LOD0_culling"};

Engine::SceneObject* ActiveTerrain() { return Engine::SceneObject::Find("terrain"); }

template <auto Method>
System::Delegate<void()> Bound(PerformancePopup* popup) {
    return System::Delegate<void()>::Bind<Method>(popup);
}

void Wire(const Engine::Ref<Engine::Button>& button, System::Delegate<void()> action) {
    if (button) Quarrowe::Common::Utils::SceneObjectUtils::SetOnClickListener(button, std::move(action));
}

} // namespace

int PerformancePopup::FrameRateForPosition(int position) {
    if (position < 0 || position >= static_cast<int>(CappedFrameRates.size())) return -1;
    return CappedFrameRates[static_cast<std::size_t>(position)];
}

int PerformancePopup::PositionForFrameRate(int frameRate) {
    for (std::size_t i = 0; i < CappedFrameRates.size(); ++i) {
        if (CappedFrameRates[i] == frameRate) return static_cast<int>(i);
    }
    return static_cast<int>(CappedFrameRates.size());
}

void PerformancePopup::Start() {
    using Self = PerformancePopup;
    Wire(CloseButton, Bound<&Self::OnClose>(this));
    Wire(OnOffPerformanceOverlay, Bound<&Self::OnOverlay>(this));
    Wire(TerrainSingleMesh, Bound<&Self::OnSingleMesh>(this));
    Wire(TerrainSingleMesh0, Bound<&Self::OnSingleMesh0>(this));
    Wire(TerrainSingleMesh1, Bound<&Self::OnSingleMesh1>(this));
    Wire(TerrainSingleMesh2, Bound<&Self::OnSingleMesh2>(this));
    Wire(TerrainFogOn, Bound<&Self::OnFogOn>(this));
    Wire(TerrainFogOff, Bound<&Self::OnFogOff>(this));
    Wire(TerrainSplitMesh, Bound<&Self::OnSplitMesh>(this));
    Wire(TerrainSplitMeshLod0, Bound<&Self::OnSplitMeshLod0>(this));
    Wire(TerrainComplexMaterial1, Bound<&Self::OnComplex1>(this));
    Wire(TerrainComplexMaterial2, Bound<&Self::OnComplex2>(this));
    Wire(TerrainSimplestMaterial, Bound<&Self::OnSimplest>(this));
    Wire(FactoryComplexMaterial, Bound<&Self::OnFactoryComplex>(this));
    Wire(FactorySimplestMaterial, Bound<&Self::OnFactorySimplest>(this));
    Wire(QualityLow, Bound<&Self::OnQualityLow>(this));
    Wire(QualityMedium, Bound<&Self::OnQualityMedium>(this));
    Wire(QualityHigh, Bound<&Self::OnQualityHigh>(this));
    if (auto* slider = FpsSlider.Get()) {
        slider->OnValueChanged().AddListener(
            System::Delegate<void(float)>::Bind<&PerformancePopup::OnFpsSliderChanged>(this));
        slider->SetValue(static_cast<float>(PositionForFrameRate(Engine::Time::TargetFrameRate())));
    }
}

void PerformancePopup::CloseSelf() { SceneObject()->SetActive(false); }

void PerformancePopup::OnFpsSliderChanged(float value) {
    const int position = static_cast<int>(std::nearbyint(value));
    Engine::Time::SetTargetFrameRate(FrameRateForPosition(position));
    const int target = Engine::Time::TargetFrameRate();
    if (auto* text = FpsSliderText.Get())
        text->SetText((target == -1 ? std::string("Unlimited") : std::to_string(target)) + " FPS");
    const float maximum = FpsSlider ? FpsSlider->MaxValue() : 0.0F;
    const Engine::Color colour = Engine::Color::Lerp(FpsGradientFrom, FpsGradientTo, maximum != 0.0F ? value / maximum : 0.0F);
    if (auto* fill = FpsSliderFill.Get()) fill->SetColor(colour);
    if (auto* handle = FpsSliderHandle.Get()) handle->SetColor(colour);
}

void PerformancePopup::SetActiveTerrain(const std::string& elementName) {
    Engine::SceneObject* terrain = ActiveTerrain();
    if (terrain == nullptr) {
        Log::Error("Terrain not found", LogTag);
        return;
    }
    Engine::Transform* transform = terrain->Transform();
    for (int i = 0; i < transform->ChildCount(); ++i) {
        Engine::SceneObject* child = transform->GetChild(i)->SceneObject();
        for (const char* variant : TerrainVariants) {
            if (child->Name() == variant) {
                child->SetActive(child->Name() == elementName);
                break;
            }
        }
    }
}

void PerformancePopup::SetTerrainMaterial(const std::shared_ptr<Engine::Material>& material) {
    Engine::SceneObject* terrain = ActiveTerrain();
    if (terrain == nullptr) {
        Log::Error("Terrain not found", LogTag);
        return;
    }
    for (Engine::MeshRenderer* renderer : terrain->GetComponentsInChildren<Engine::MeshRenderer>())
        renderer->SetSharedMaterial(material);
}

void PerformancePopup::SetFog(bool active) {
    Engine::SceneObject* terrain = ActiveTerrain();
    if (terrain == nullptr) return;
    for (Engine::Transform* descendant : terrain->GetComponentsInChildren<Engine::Transform>(true)) {
        if (descendant->SceneObject() != terrain && descendant->SceneObject()->Name() == "fog") {
            descendant->SceneObject()->SetActive(active);
            return;
        }
    }
}

void PerformancePopup::OnFactoryComplex() { Engine::Debug::DefaultLogger().Log(LogTag, "FactoryComplexMaterial"); }
void PerformancePopup::OnFactorySimplest() { Engine::Debug::DefaultLogger().Log(LogTag, "FactorySimplestMaterial"); }

void PerformancePopup::SetQuality(int level) { Engine::QualitySettings::SetQualityLevel(level, true); }

void PerformancePopup::TogglePerformanceOverlayActive() {
    if (auto* overlay = Engine::Object::FindObjectOfType<Platform::PerformanceOverlay>(true))
        overlay->SetVisible(!overlay->Visible());
}

void PerformancePopup::RemapReferences(const Engine::ReferenceMap& map) {
    for (auto* button : {&CloseButton, &OnOffPerformanceOverlay, &TerrainSingleMesh, &TerrainSingleMesh0,
                         &TerrainSingleMesh1, &TerrainSingleMesh2, &TerrainFogOn, &TerrainFogOff, &TerrainSplitMesh,
                         &TerrainSplitMeshLod0, &TerrainComplexMaterial1, &TerrainComplexMaterial2,
                         &TerrainSimplestMaterial, &FactoryComplexMaterial, &FactorySimplestMaterial, &QualityLow,
                         &QualityMedium, &QualityHigh})
        map(*button);
    map(FpsSlider);
    map(FpsSliderText);
    map(FpsSliderFill);
    map(FpsSliderHandle);
}

void TogglePerformanceOverlay::ToggleActive() { PerformancePopup::TogglePerformanceOverlayActive(); }

void TogglePerformanceOverlay::ToggleModes() {
    if (auto* overlay = Engine::Object::FindObjectOfType<Platform::PerformanceOverlay>(true)) overlay->NextMode();
}

} // namespace Game::Debug
