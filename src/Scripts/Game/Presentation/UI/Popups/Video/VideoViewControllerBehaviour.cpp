/*
 * Follows a video player from its first playing frame to its end and reports to the callbacks
 * given to Init. Awake finds and checks the player, and Update then polls it, setting up the
 * render texture once and detecting the end once. Failures from Awake and from the player both
 * pass through Fail, which keeps the message until a callback exists. Clear detaches the player,
 * the screen image and the callbacks.
 */
#include "Scripts/Game/Presentation/UI/Popups/Video/VideoViewControllerBehaviour.h"

#include "Engine/Math/Color.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/AspectRatioFitter.h"

namespace Game::Presentation::UI::Popups {

using Listener = Engine::ListenerEvent<const std::string&>::Listener;

void VideoViewControllerBehaviour::Awake() {
    auto* player = SceneObject()->GetComponent<Engine::VideoPlayer>();
    _videoPlayer = player;
    if (player == nullptr) {
        Fail(NoPlayerError);
        return;
    }
    if (player->Clip() == nullptr) {
        Fail(NoClipError);
        return;
    }
    // Reached only with a player and a clip; _subscribed records it so that Clear removes the
    // listener only if it was added.
    player->ErrorReceived().AddListener(Listener::Bind<&VideoViewControllerBehaviour::OnPlayerError>(this));
    _subscribed = true;
}

void VideoViewControllerBehaviour::Fail(const std::string& message) {
    if (_onError) {
        // A copy is called because the callback may close the popup and so run Clear, which
        // empties _onError during the call.
        const auto onError = _onError;
        onError(message);
    } else {
        _pendingError = message;
    }
}

void VideoViewControllerBehaviour::OnPlayerError(const std::string& message) { Fail(message); }

void VideoViewControllerBehaviour::Init(Engine::RawImage* screenRawImage, std::function<void()> onVideoStarted,
                                        std::function<void()> onVideoEnded,
                                        std::function<void(const std::string&)> onVideoFailed) {
    _screenRawImage = screenRawImage;
    _onVideoStarted = std::move(onVideoStarted);
    _onVideoEnded = std::move(onVideoEnded);
    _onError = std::move(onVideoFailed);
    // Done last, when the callbacks are in place. The slot is emptied before Fail runs, so if no
    // failure callback was given, Fail can store the message again.
    if (_pendingError) {
        const std::string message = *std::exchange(_pendingError, std::nullopt);
        Fail(message);
    }
}

std::string VideoViewControllerBehaviour::ClipName() const {
    const auto* player = _videoPlayer.Get();
    return player != nullptr && player->Clip() != nullptr ? player->Clip()->Name() : std::string();
}

bool VideoViewControllerBehaviour::IsPlaying() const {
    const auto* player = _videoPlayer.Get();
    return player != nullptr && player->IsPlaying();
}

double VideoViewControllerBehaviour::Progress() const {
    const auto* player = _videoPlayer.Get();
    if (player == nullptr || player->FrameCount() == 0) return 0.0;
    // Frame 50 of 200 gives 0.25 and frame 199 gives 0.995. The test above avoids a division by
    // zero.
    return static_cast<double>(player->Frame()) / static_cast<double>(player->FrameCount());
}

bool VideoViewControllerBehaviour::HasReachedEnd() const {
    const auto* player = _videoPlayer.Get();
    if (player == nullptr || player->FrameCount() == 0) return false;
    // Frames count from zero: with 200 frames, frame 199 gives 200 >= 200 and is the end, while
    // frame 198 is not.
    return static_cast<std::uint64_t>(player->Frame() + 1) >= player->FrameCount();
}

void VideoViewControllerBehaviour::Update() {
    auto* player = _videoPlayer.Get();
    if (player == nullptr) return;
    // The texture needs the player's width and height, which are read only once it is playing.
    if (player->IsPlaying() && !_hasStarted) {
        _hasStarted = true;
        _renderTexture = std::make_shared<Engine::RenderTexture>(player->Width(), player->Height(), 0,
                                                                 Engine::GraphicsFormat::R8G8B8A8_UNorm);
        _renderTexture->Create();
        player->SetTargetTexture(_renderTexture);
        if (auto* image = _screenRawImage.Get()) {
            image->SetTexture(std::static_pointer_cast<Engine::Texture>(_renderTexture));
            auto* fitter = image->SceneObject()->GetComponent<Engine::AspectRatioFitter>();
            // A fitter already on the image keeps its aspect mode; only one added here is set to
            // fit the parent.
            if (fitter == nullptr) {
                fitter = image->SceneObject()->AddComponent<Engine::AspectRatioFitter>();
                fitter->SetAspectMode(Engine::AspectRatioFitter::AspectMode::FitInParent);
            }
            if (player->Height() > 0)
                fitter->SetAspectRatio(static_cast<float>(player->Width()) / static_cast<float>(player->Height()));
            image->SceneObject()->SetActive(true);
        }
        if (_onVideoStarted) _onVideoStarted();
        if (auto* image = _screenRawImage.Get()) image->SetColor(Engine::Color(1.0F, 1.0F, 1.0F, 1.0F));
    }
    // Stopping alone is not the end: a player halted at frame 100 of 200 leaves _hasEnded false.
    if (!player->IsPlaying() && _hasStarted && !_hasEnded && HasReachedEnd()) {
        _hasEnded = true;
        if (_onVideoEnded) {
            // Copied for the same reason as in Fail, since the ended callback may lead to Clear.
            const auto onEnded = _onVideoEnded;
            onEnded();
        }
    }
}

// Runs when the popup closes and again from OnDestroy, so each step checks that there is something
// left to undo. _hasStarted and _hasEnded keep their values, so a cleared controller does not set
// itself up again.
void VideoViewControllerBehaviour::Clear() {
    auto* player = _videoPlayer.Get();
    if (player != nullptr && _subscribed)
        player->ErrorReceived().RemoveListener(Listener::Bind<&VideoViewControllerBehaviour::OnPlayerError>(this));
    _subscribed = false;
    if (_renderTexture) _renderTexture->Release();
    _renderTexture.reset();
    if (auto* image = _screenRawImage.Get()) {
        image->SceneObject()->SetActive(false);
        image->SetTexture(std::shared_ptr<Engine::Texture>());
    }
    if (player != nullptr) player->SetTargetTexture(nullptr);
    _onVideoStarted = nullptr;
    _onVideoEnded = nullptr;
    _onError = nullptr;
}

} // namespace Game::Presentation::UI::Popups
