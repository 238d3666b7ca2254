/*
 * Drives the grey effect by switching two cached renderer features and writing the material's
 * colour amount. Both the immediate call and each step of the animated one end in
 * SetGrayscale(float), which applies a value only when LookUpFeatures has filled both features.
 * GrayscaleManager holds no state of its own here: it forwards to the active behaviour and reads
 * the layer mask from the cached second feature.
 */
#include "Scripts/Game/Presentation/Managers/Grayscale/GrayscaleManager.h"

#include "Engine/Logger.h"
#include "Engine/QualitySettings.h"

namespace Game::Presentation::Managers {

namespace {

void LogError(const std::string& text) { Engine::Debug::DefaultLogger().Log(Engine::LogType::Error, text); }

} // namespace

int GrayscaleManagerBehaviour::Value() {
    // Looked up on the first call and reused afterwards.
    static const int id = Engine::Shader::PropertyToID("_Value");
    return id;
}

void GrayscaleManagerBehaviour::Start() {
    ManagerBehaviourBase<GrayscaleManager>::Start();
    // Must precede SetGrayscale below, which without the features would start a look-up and leave
    // the value unapplied.
    LookUpFeatures();
    RegisterEvent<&GrayscaleManagerBehaviour::OnQualityLevelChanged>();
    _subscribed = true;
    SetGrayscale(0.0F);
}

void GrayscaleManagerBehaviour::OnDestroy() {
    // The fade has the material as its target, so this stops it before the reset to colour below;
    // a later step would otherwise write grey again.
    if (GrayScaleMaterial) Engine::Tweens::Kill(GrayScaleMaterial.get());
    // The flag covers a behaviour destroyed before Start has registered the handler.
    if (_subscribed) {
        _subscribed = false;
        UnregisterEvent<&GrayscaleManagerBehaviour::OnQualityLevelChanged>();
    }
    SetGrayscale(0.0F);
}

void GrayscaleManagerBehaviour::OnQualityLevelChanged(const FpsQualityEvents::QualityLevelChanged&) {
    LookUpFeatures();
}

void GrayscaleManagerBehaviour::LookUpFeatures() {
    auto* pipeline =
        dynamic_cast<Engine::UniversalRenderPipelineAsset*>(Engine::QualitySettings::RenderPipeline().get());
    if (pipeline == nullptr) {
        LogError("Universal render pipeline asset is missing");
        // Returning here, or at the next check, keeps the features found earlier.
        return;
    }
    // The first entry of the renderer list is the one searched.
    auto* renderer = pipeline->RendererDataList.empty()
                         ? nullptr
                         : dynamic_cast<Engine::UniversalRendererData*>(pipeline->RendererDataList.front().get());
    if (renderer == nullptr) {
        LogError("Universal renderer data is missing");
        return;
    }
    // Collected apart and assigned as a whole, so a feature missing from the new pipeline becomes
    // null instead of staying the one of the previous pipeline.
    GrayscaleFeatures found;
    for (const auto& feature : renderer->RendererFeatures) {
        if (feature == nullptr) continue;
        if (!found.GrayscaleRendererFeature1 && feature->Name() == Feature1Name)
            found.GrayscaleRendererFeature1 = feature;
        // A feature of this name but another type casts to null, and the search goes on.
        if (!found.GrayscaleRendererFeature2 && feature->Name() == Feature2Name)
            found.GrayscaleRendererFeature2 = std::dynamic_pointer_cast<Engine::RenderObjects>(feature);
    }
    _grayscaleFeatures = std::move(found);
    if (!_grayscaleFeatures.GrayscaleRendererFeature1 || !_grayscaleFeatures.GrayscaleRendererFeature2)
        LogError("GrayscaleRendererFeature is null");
}

void GrayscaleManagerBehaviour::SetGrayscale(float value) {
    // Stored before the check, so the value is remembered even when it cannot be applied yet.
    _currentGrayscaleValue = value;
    if (!_grayscaleFeatures.GrayscaleRendererFeature1 || !_grayscaleFeatures.GrayscaleRendererFeature2) {
        LookUpFeatures();
        return;
    }
    // A value of 0.25 turns both features on and sets "_Value" to 0.75; a value of 0 turns them
    // off and sets it to 1.
    const bool active = value > ActiveThreshold;
    _grayscaleFeatures.GrayscaleRendererFeature1->SetActive(active);
    _grayscaleFeatures.GrayscaleRendererFeature2->SetActive(active);
    if (GrayScaleMaterial == nullptr) throw System::NullReferenceException("The grayscale material is not set");
    GrayScaleMaterial->SetFloat(Value(), 1.0F - value);
}

void GrayscaleManagerBehaviour::SetGrayscale(bool isActive) {
    // The tween's setter stores the number and OnUpdate applies it. Fading back from 0.5 takes the
    // full TransitionDuration, just as from 1.
    Engine::Tweens::To([this] { return _currentGrayscaleValue; }, [this](float v) { _currentGrayscaleValue = v; },
                       isActive ? 1.0F : 0.0F, TransitionDuration)
        .SetTarget(GrayScaleMaterial.get())
        .SetLink(this)
        .OnUpdate([this] { SetGrayscale(_currentGrayscaleValue); });
}

int GrayscaleManager::NonGrayscaleLayer() const {
    const GrayscaleManagerBehaviour* behaviour = ActiveBehaviour();
    if (behaviour == nullptr || !behaviour->Features().GrayscaleRendererFeature2) return 0;
    return behaviour->Features().GrayscaleRendererFeature2->Settings.Filter.LayerMask;
}

int GrayscaleManager::NonGrayscaleLayerIndex() const {
    int mask = NonGrayscaleLayer();
    // Zero has no bit to find and would keep the loop below running forever.
    if (mask <= 0) return 0;
    int layer = 0;
    // Mask 40 (binary 101000) is shifted three times until its lowest bit is set, which gives
    // layer 3.
    while ((mask & 1) == 0) {
        mask >>= 1;
        ++layer;
    }
    return layer;
}

void GrayscaleManager::SetGrayscale(float value) {
    if (GrayscaleManagerBehaviour* behaviour = ActiveBehaviour()) behaviour->SetGrayscale(value);
}

void GrayscaleManager::SetGrayscaleAnimated(bool isActive) {
    if (GrayscaleManagerBehaviour* behaviour = ActiveBehaviour()) behaviour->SetGrayscale(isActive);
}

} // namespace Game::Presentation::Managers
