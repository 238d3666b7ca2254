/*
 * Renders a camera into an off-screen texture and shows it on a raw image supplied from outside.
 * Awake creates the texture, so it must run before SetTargetRawImage hands it on. Release only
 * blanks the image; the texture itself lives until OnDestroy.
 */
#include "Scripts/Game/Presentation/Rendering/BaseRenderContainer.h"

#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/StandInFace.h"

namespace Game::Presentation::Rendering {

// The texture, probe list and target image are left out: Awake gives the copy its own texture and
// probes, and SetTargetRawImage has to be called for it separately.
BaseRenderContainer::BaseRenderContainer(const BaseRenderContainer& other)
    : NuvoEngineBehavior<Game::Presentation::PresentationContext>(other), Camera(other.Camera),
      Resolution(other.Resolution) {}

void BaseRenderContainer::RemapReferences(const Engine::ReferenceMap& map) {
    map(Camera);
    map(_reflectionProbes);
}

void BaseRenderContainer::Awake() {
    _renderTexture = std::make_shared<Engine::RenderTexture>(Resolution.Width, Resolution.Height, 24,
                                                             Engine::GraphicsFormat::R8G8B8A8_UNorm);
    _renderTexture->SetName(SceneObject()->Name());
    _renderTexture->Create();
    _reflectionProbes.clear();
    // Passing true includes inactive children, which would otherwise be missing from the list
    // SetReflectionProbe searches.
    for (Engine::ReflectionProbe* probe : SceneObject()->GetComponentsInChildren<Engine::ReflectionProbe>(true))
        _reflectionProbes.emplace_back(probe);
    if (Engine::Camera* camera = Camera.Get()) camera->SetTargetTexture(_renderTexture);
}

void BaseRenderContainer::OnDestroy() {
    if (_renderTexture) _renderTexture->Release();
}

void BaseRenderContainer::SetTargetRawImage(Engine::RawImage* rawImage) {
    _rawImage = rawImage;
    if (rawImage == nullptr) throw System::NullReferenceException();
    rawImage->SetTexture(std::shared_ptr<Engine::Texture>(_renderTexture));
    // Release leaves the image fully transparent, so opaque white is needed to make the texture
    // visible again.
    rawImage->SetColor(Engine::Color(1.0F, 1.0F, 1.0F, 1.0F));
}

void BaseRenderContainer::SetReflectionProbe(const std::string& probeName) {
    for (const auto& handle : _reflectionProbes) {
        Engine::ReflectionProbe* probe = handle.Get();
        if (probe == nullptr) continue;
        const bool match = probe->SceneObject()->Name() == probeName;
        probe->SceneObject()->SetActive(match);
        if (match) return;
    }
    if (_reflectionProbes.empty()) {
        Engine::Debug::DefaultLogger().Log(Engine::LogType::Error, "No reflection probes found!");
        return;
    }
    Engine::Debug::DefaultLogger().Log(Engine::LogType::Error,
                                       "Reflection probe with name " + probeName + " not found! Using first");
    // By now the loop has switched off every live probe, so the first is turned back on as a
    // fallback.
    if (Engine::ReflectionProbe* first = _reflectionProbes.front().Get()) first->SceneObject()->SetActive(true);
}

void BaseRenderContainer::Release() {
    Engine::RawImage* image = _rawImage.Get();
    if (image == nullptr) return;
    image->SetTexture(std::shared_ptr<Engine::Texture>());
    image->SetColor(Engine::Color(0.0F, 0.0F, 0.0F, 0.0F));
    SharedWidgets::StandInFace::Name(image, std::string());
}

// Without a context or localization the key itself is used as the name.
void BaseRenderContainer::NameStandIn(const std::string& nameKey) {
    PresentationContext* context = Context();
    const std::string name = context != nullptr && context->HasLocalization() ? context->Localization().Translate(nameKey) : nameKey;
    SharedWidgets::StandInFace::Name(_rawImage.Get(), name);
}

} // namespace Game::Presentation::Rendering
