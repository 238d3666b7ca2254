/*
 * Keeps the set of open popups and paints their background from one shared capture. The manager
 * decides from that set whether a blur is due and passes the request to its behaviour, if there is
 * one. There MakeBlur renders the main camera into the capture texture, ApplyBlur blurs it in
 * place, and the popup's raw image is then pointed at it. Images found are cached by popup, and
 * OnDestroy uses that cache to stop their tweens.
 */
#include "Scripts/Game/Presentation/Managers/Grayscale/PostProcessingManager.h"

#include "Engine/Camera.h"
#include "Engine/Graphics.h"
#include "Engine/Logger.h"
#include "Engine/QualitySettings.h"
#include "Engine/Screen.h"
#include "Engine/SceneObject.h"
#include "Engine/Tween/Tween.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/IPopup.h"
#include "Quarrowe.Common.Utils/ScreenCaptureUtils.h"

namespace Game::Presentation::Managers {

namespace {

std::string PopupIdOf(Engine::Component& popup) {
    const auto* typed = dynamic_cast<const Quarrowe::Common::Popups::IPopup*>(&popup);
    return typed != nullptr ? typed->PopupId() : std::string();
}

} // namespace

void PostProcessingManager::RegisterPopupBlur(Engine::Component* popup) {
    if (popup == nullptr) throw System::NullReferenceException();
    const Engine::Ref<Engine::Component> handle(popup);
    // Registering an open popup again leaves the set unchanged, so a single unregister removes it;
    // the background is made anew all the same.
    _openedPopups.emplace(handle.Identity(), handle);
    SetPopupBackground(popup, true);
}

void PostProcessingManager::UnregisterPopupBlur(Engine::Component* popup) {
    if (popup == nullptr) throw System::NullReferenceException();
    // Erased before the set is tested, so the closing popup does not count itself. With A and B
    // open, closing A leaves one entry and captures again; closing B then leaves none and captures
    // nothing.
    _openedPopups.erase(Engine::Ref<Engine::Component>(popup).Identity());
    SetPopupBackground(popup, !_openedPopups.empty());
}

void PostProcessingManager::SetPopupBackground(Engine::Component* popup, bool isBlurActive) {
    // The set is kept without a behaviour; only the pictures need it.
    if (PostProcessingBehaviour* behaviour = ActiveBehaviour()) behaviour->SetPopupBackground(popup, isBlurActive);
}

void PostProcessingBehaviour::SetPopupBackground(Engine::Component* popup, bool isBlurActive) {
    // Without a blur the popup's image is left as it is.
    if (isBlurActive) MakeBlur(popup);
}

// Returns the cached image while its handle still yields one. Otherwise the children are searched
// again, the first raw image found is taken and insert_or_assign replaces the stale entry. Null
// means the popup has no raw image, and that result is not cached.
Engine::RawImage* PostProcessingBehaviour::BackgroundImageOf(Engine::Component& popup) {
    const Engine::Ref<Engine::Component> handle(&popup);
    if (auto it = _popupBlurImages.find(handle.Identity()); it != _popupBlurImages.end()) {
        if (Engine::RawImage* image = it->second.Image.Get()) return image;
    }
    const std::vector<Engine::RawImage*> images = popup.GetComponentsInChildren<Engine::RawImage>();
    if (images.empty()) return nullptr;
    _popupBlurImages.insert_or_assign(handle.Identity(),
                                      Background{handle, Engine::Ref<Engine::RawImage>(images.front())});
    return images.front();
}

void PostProcessingBehaviour::MakeBlur(Engine::Component* popup) {
    if (popup == nullptr) throw System::NullReferenceException();
    const bool live = Engine::QualitySettings::GetQualityLevel() >= BlurQualityLevel;
    // Read on every call, so a change of quality level takes effect with the next blur request.
    if (live) {
        Engine::Camera* camera = Engine::Camera::Main();
        if (camera == nullptr || _renderTextureAndroid == nullptr)
            throw System::NullReferenceException("No main camera or capture texture for the popup blur");
        // Capture and blur come before the search for the image, so the texture that other popups
        // show is refreshed even when this popup has no raw image.
        Quarrowe::Common::Utils::ScreenCaptureUtils::RenderToRenderTexture(*camera, _renderTextureAndroid);
        ApplyBlur(_renderTextureAndroid);
    }
    Engine::RawImage* image = BackgroundImageOf(*popup);
    if (image == nullptr) {
        Log::Warning("Popup " + PopupIdOf(*popup) + " does not have RawImage component in children", LogTag);
        return;
    }
    // The fallback path returns before the shared capture and the "_Alpha" tween are involved.
    if (!live) {
        image->SetTexture(_textureBlurFallback);
        image->SetMaterial(std::string());
        return;
    }
    image->SetTexture(std::shared_ptr<Engine::Texture>(_renderTextureAndroid));
    image->SetMaterial(_blurSpriteBgMaterial ? _blurSpriteBgMaterial->Name() : std::string());
    if (std::shared_ptr<Engine::Material> material = _blurSpriteBgMaterial) {
        // The tween's callbacks hold the material weakly, so a running tween does not keep it
        // alive. Once it is gone, reads give 0 and writes are skipped.
        std::weak_ptr<Engine::Material> weak = material;
        // The end value is 1 and the duration 0, which leaves no time for a gradual fade. The
        // image is the target so that OnDestroy can stop the tween through it.
        Engine::Tweens::To(
            [weak] {
                auto m = weak.lock();
                return m ? m->GetFloat("_Alpha") : 0.0F;
            },
            [weak](float value) {
                if (auto m = weak.lock()) m->SetFloat("_Alpha", value);
            },
            1.0F, 0.0F)
            .SetTarget(image);
    }
}

void PostProcessingBehaviour::ApplyBlur(const std::shared_ptr<Engine::RenderTexture>& renderTexture) {
    // Tested before the texture, so without a material even a null texture leads to the log entry
    // and not to the exception.
    if (_blurMaterial == nullptr) {
        Engine::Debug::DefaultLogger().Log(Engine::LogType::Error, "Blur material is not assigned.");
        return;
    }
    if (renderTexture == nullptr) throw System::NullReferenceException();
    _blurMaterial->SetVector("_ScreenSize", Engine::Vector4(static_cast<float>(Engine::Screen::Width()),
                                                            static_cast<float>(Engine::Screen::Height()), 0.0F, 0.0F));
    _blurMaterial->SetFloat("_BlurSize", _blurSize);
    // Each pass reads one texture and writes another, hence the second one. It has the same width,
    // height and depth, so the copies do not rescale the picture.
    std::shared_ptr<Engine::RenderTexture> temporary =
        Engine::RenderTexture::GetTemporary(renderTexture->Width(), renderTexture->Height(), renderTexture->Depth(),
                                            Engine::GraphicsFormat::R8G8B8A8_UNorm);
    temporary->SetFilterMode(Engine::FilterMode::Bilinear);
    // Each round goes there and back, so the result ends up in renderTexture: 3 iterations make 6
    // copies. With 0 the picture stays sharp.
    for (int i = 0; i < _blurIterations; ++i) {
        Engine::Graphics::Blit(*renderTexture, *temporary, _blurMaterial.get());
        Engine::Graphics::Blit(*temporary, *renderTexture, _blurMaterial.get());
    }
    Engine::RenderTexture::ReleaseTemporary(temporary);
}

void PostProcessingBehaviour::OnDestroy() {
    // Images that no longer exist are skipped; for the others the "_Alpha" tween is stopped before
    // the cache is dropped.
    for (const auto& [key, background] : _popupBlurImages) {
        if (Engine::RawImage* image = background.Image.Get()) Engine::Tweens::Kill(image);
    }
    _popupBlurImages.clear();
}

} // namespace Game::Presentation::Managers
