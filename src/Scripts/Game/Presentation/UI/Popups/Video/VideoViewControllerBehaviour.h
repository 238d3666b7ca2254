#pragma once
// On a video object: connects the engine's video player on the same object to the popup's screen
// image. Once the player plays, the video is rendered into a texture of the clip's size that the
// image shows, fitted in its parent; when the player stops at the clip's end the ended callback
// runs once. A player error, or a missing player or clip, goes to the failure callback (a failure
// found before the callbacks were handed over is reported by Init).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/RenderTexture.h"
#include "Engine/UI/Image.h"
#include "Engine/Video/VideoPlayer.h"

namespace Game::Presentation::UI::Popups {

class VideoViewControllerBehaviour final : public Engine::Cloneable<VideoViewControllerBehaviour, Engine::Behaviour> {
public:
    static constexpr const char* NoPlayerError = "VideoPlayer component not found";
    static constexpr const char* NoClipError = "Video clip not set";

    VideoViewControllerBehaviour() = default;
    VideoViewControllerBehaviour(const VideoViewControllerBehaviour&) : Cloneable() {}

    bool IsPlaying() const;
    // Current frame / frame count; 0 without frames.
    double Progress() const;
    // False without frames.
    bool HasReachedEnd() const;
    bool HasStarted() const noexcept { return _hasStarted; }
    bool HasEnded() const noexcept { return _hasEnded; }
    // The name of the clip the player plays; empty without a player or a clip.
    std::string ClipName() const;
    const std::shared_ptr<Engine::RenderTexture>& RenderTexture() const noexcept { return _renderTexture; }

    void Init(Engine::RawImage* screenRawImage, std::function<void()> onVideoStarted, std::function<void()> onVideoEnded,
              std::function<void(const std::string&)> onVideoFailed);
    void Clear();

    std::string TypeName() const override { return "VideoViewControllerBehaviour"; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { Clear(); }

private:
    void OnPlayerError(const std::string& message);
    void Fail(const std::string& message);

    Engine::Ref<Engine::RawImage> _screenRawImage;
    Engine::Ref<Engine::VideoPlayer> _videoPlayer;
    std::shared_ptr<Engine::RenderTexture> _renderTexture;
    bool _hasStarted = false;
    bool _hasEnded = false;
    bool _subscribed = false;
    std::function<void()> _onVideoStarted;
    std::function<void()> _onVideoEnded;
    std::function<void(const std::string&)> _onError;
    // A failure found while nobody listened yet.
    std::optional<std::string> _pendingError;
};

} // namespace Game::Presentation::UI::Popups
