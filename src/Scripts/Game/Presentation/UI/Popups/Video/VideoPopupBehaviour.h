#pragma once
// "video": a short video from a downloadable object template, full screen. The video waits while a
// gift is pending (its popup would cover the video) and starts, once per opening, when none is.
// A video that ends either closes the popup or swaps the skip button for the start button, both
// of which close it. An asset that does not load, a video object without its controller and a
// playback error close the popup with a log line.
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.AssetProvider/IAssetHandles.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Model/Gifts/IGiftsModel.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/Video/VideoPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/Video/VideoViewControllerBehaviour.h"

namespace Game::Presentation::UI::Popups {

class VideoPopupBehaviour final : public Engine::Cloneable<VideoPopupBehaviour, UI::Popup::CVPopup<VideoPopupParameters>> {
    using Base = UI::Popup::CVPopup<VideoPopupParameters>;

public:
    static constexpr const char* LogTag = "VideoPopupBehaviour";

    VideoPopupBehaviour() = default;
    VideoPopupBehaviour(const VideoPopupBehaviour& other)
        : Cloneable(other), _skipButton(other._skipButton), _startButton(other._startButton),
          _screenRawImage(other._screenRawImage), _canvasGroup(other._canvasGroup), _videoHolder(other._videoHolder) {}

    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _skipButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _startButton;
    Engine::Ref<Engine::RawImage> _screenRawImage;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Transform> _videoHolder;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(VideoPopupParameters::PopupId); }

    // The video has been asked for during this opening.
    bool IsRequested() const noexcept { return _isPlaying; }
    VideoViewControllerBehaviour* VideoView() const { return _videoView.Get(); }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_skipButton);
        map(_startButton);
        map(_screenRawImage);
        map(_canvasGroup);
        map(_videoHolder);
    }
    std::string TypeName() const override { return "VideoPopupBehaviour"; }

protected:
    void Awake() override;
    void Init() override;
    void OnClosed() override;

private:
    using Handle = Quarrowe::Common::AssetProvider::IAssetInstanceHandle<Engine::SceneObject>;

    void OnGiftChanged(const Game::Model::Gifts::GiftsEvents::GiftChangedEvent& evt);
    void CheckStart();
    void StartVideo();
    void OnVideoLoaded(Handle& handle);
    void OnVideoStarted();
    void OnVideoEnded();
    void OnVideoFailed(const std::string& error);
    void Fail(const std::string& warning);

    Engine::Ref<VideoViewControllerBehaviour> _videoView;
    std::shared_ptr<Handle> _handle;
    bool _isPlaying = false;
    bool _listeningForGifts = false;
    // Counts the openings: a load that completes after its opening closed is dropped.
    std::uint64_t _opening = 0;
};

} // namespace Game::Presentation::UI::Popups
