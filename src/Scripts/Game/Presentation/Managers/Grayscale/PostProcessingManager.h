#pragma once
// Gives popups a blurred picture of what the main camera sees as their background while they are
// open. One capture texture is shared by every open popup: each blur request overwrites it, so all
// open popups show the latest capture. Below quality level 2 nothing is captured or blurred: the
// popup shows a prepared fallback texture instead.
//
// A popup is any component under which its background raw image sits; its id is read through
// Quarrowe::Common::Popups::IPopup when it implements it (empty otherwise).
#include <memory>
#include <string>
#include <unordered_map>

#include "Engine/Component.h"
#include "Engine/Material.h"
#include "Engine/Ref.h"
#include "Engine/RenderTexture.h"
#include "Engine/Texture.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"

namespace Game::Presentation::Managers {

class PostProcessingManager;

class PostProcessingBehaviour final
    : public Engine::Cloneable<PostProcessingBehaviour, ManagerBehaviourBase<PostProcessingManager>> {
public:
    static constexpr std::string_view LogTag = "PostProcessingBehaviour";
    // The level from which the live capture is blurred.
    static constexpr int BlurQualityLevel = 2;

    // Set in the scene.
    void SetBlurMaterial(std::shared_ptr<Engine::Material> material) { _blurMaterial = std::move(material); }
    void SetBlurSpriteBgMaterial(std::shared_ptr<Engine::Material> material) {
        _blurSpriteBgMaterial = std::move(material);
    }
    void SetBlurSize(float size) noexcept { _blurSize = size; }
    void SetBlurIterations(int iterations) noexcept { _blurIterations = iterations; }
    void SetTextureBlurFallback(std::shared_ptr<Engine::Texture> texture) { _textureBlurFallback = std::move(texture); }
    void SetRenderTextureSource(std::shared_ptr<Engine::RenderTexture> texture) {
        _renderTextureAndroid = std::move(texture);
    }

    // With isBlurActive: MakeBlur(popup); without: nothing.
    void SetPopupBackground(Engine::Component* popup, bool isBlurActive);
    // Captures and blurs at the blur level, then shows the result (or the fallback) on the popup's
    // background image. NullReferenceException when a capture is due and there is no main camera
    // or no capture texture.
    void MakeBlur(Engine::Component* popup);
    // Blurs the texture in place: 2 x iterations copies through the blur material over one
    // temporary texture. Without a blur material the error is logged and nothing is copied.
    void ApplyBlur(const std::shared_ptr<Engine::RenderTexture>& renderTexture);
    const std::shared_ptr<Engine::RenderTexture>& GetRenderTextureSource() const noexcept {
        return _renderTextureAndroid;
    }

    std::string TypeName() const override { return "PostProcessingBehaviour"; }

protected:
    void OnDestroy() override;

private:
    Engine::RawImage* BackgroundImageOf(Engine::Component& popup);

    std::shared_ptr<Engine::Material> _blurMaterial;
    std::shared_ptr<Engine::Material> _blurSpriteBgMaterial;
    float _blurSize = 1.0F;
    int _blurIterations = 1;
    std::shared_ptr<Engine::Texture> _textureBlurFallback;
    std::shared_ptr<Engine::RenderTexture> _renderTextureAndroid;
    struct Background {
        Engine::Ref<Engine::Component> Popup;
        Engine::Ref<Engine::RawImage> Image;
    };
    // By the popup's identity; each entry holds the popup's handle, so a key stays unique.
    std::unordered_map<const void*, Background> _popupBlurImages;
};

class PostProcessingManager final : public ManagerBase<PostProcessingBehaviour> {
public:
    QUARROWE_TYPE_NAME(PostProcessingManager, "Game.Presentation.Managers.PostProcessingManager");

    // A popup that asked for a blurred background opens: it is kept and its background made.
    void RegisterPopupBlur(Engine::Component* popup);
    // It closes: while others stay open the capture is made again (for the popup being closed,
    // which refreshes the capture the others show); after the last one nothing is captured.
    void UnregisterPopupBlur(Engine::Component* popup);
    // No effect.
    void SetSSAOActive(bool isActive) noexcept { (void)isActive; }
    void SetBlurActive(bool isActive) noexcept { (void)isActive; }
    void Dispose() override { _openedPopups.clear(); }

    std::size_t OpenedPopupCount() const noexcept { return _openedPopups.size(); }

private:
    void SetPopupBackground(Engine::Component* popup, bool isBlurActive);

    std::unordered_map<const void*, Engine::Ref<Engine::Component>> _openedPopups;
};

} // namespace Game::Presentation::Managers
