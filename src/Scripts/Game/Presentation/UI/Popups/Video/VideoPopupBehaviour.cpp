/*
 * Runs one showing of the video popup. Init begins an opening, and CheckStart lets StartVideo run
 * once no gift is waiting, either at once or from a later gift event. The loaded asset reaches
 * OnVideoLoaded, which instantiates it and gives its view controller callbacks that lead back here
 * for start, end and failure. _isPlaying limits an opening to one start, and OnClosed undoes the
 * subscription, the view and the asset handle.
 */
#include "Scripts/Game/Presentation/UI/Popups/Video/VideoPopupBehaviour.h"

#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/StandInFace.h"

namespace Game::Presentation::UI::Popups {

using GiftChangedEvent = Game::Model::Gifts::GiftsEvents::GiftChangedEvent;

void VideoPopupBehaviour::Awake() {
    Base::Awake();
    // The actions hold a Ref that is looked up at click time instead of a raw this, so a click
    // after the popup is gone does nothing.
    const Engine::Ref<VideoPopupBehaviour> self(this);
    const auto close = [self](bool) {
        if (auto* popup = self.Get()) popup->CloseSelf();
    };
    if (auto* skip = _skipButton.Get()) skip->SetOnClickAction(close);
    if (auto* start = _startButton.Get()) start->SetOnClickAction(close);
}

void VideoPopupBehaviour::Init() {
    // Raised before a load can begin: a callback captured in opening 1 finds 2 here after a
    // reopening and is dropped.
    ++_opening;
    _isPlaying = false;
    if (auto* skip = _skipButton.Get()) skip->SceneObject()->SetActive(Parameters().IsSkippable);
    if (auto* start = _startButton.Get()) start->SceneObject()->SetActive(false);
    // The flag keeps a second Init without an OnClosed between from registering the handler twice.
    if (!_listeningForGifts) {
        RegisterEvent<GiftChangedEvent>(Quarrowe::Common::MakeHandler<&VideoPopupBehaviour::OnGiftChanged>(this));
        _listeningForGifts = true;
    }
    CheckStart();
}

void VideoPopupBehaviour::OnGiftChanged(const GiftChangedEvent&) { CheckStart(); }

void VideoPopupBehaviour::CheckStart() {
    if (_isPlaying) return;
    PresentationContext* context = Base::Context();
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    const auto* gifts = models != nullptr ? models->GetReadOnly<Game::Model::Gifts::IGiftsModel>() : nullptr;
    // With a gift pending nothing is scheduled; the next GiftChangedEvent asks again. A missing
    // context or gifts model counts as no gift, so the video starts.
    if (gifts != nullptr && gifts->GetFirstGiftData().has_value()) return;
    StartVideo();
}

void VideoPopupBehaviour::StartVideo() {
    if (_isPlaying) return;
    // Set before the load, so a gift event that arrives while the asset is still loading cannot
    // request it a second time.
    _isPlaying = true;
    PresentationContext* context = Base::Context();
    Game::Presentation::AssetManager* assets = context != nullptr ? context->AssetManager() : nullptr;
    if (assets == nullptr) {
        Fail("Video asset " + Parameters().VideoAsset + " failed to load.");
        return;
    }
    const Engine::Ref<VideoPopupBehaviour> self(this);
    const std::uint64_t opening = _opening;
    _handle = assets->InstantiateAsset<Engine::SceneObject>(Parameters().VideoAsset, [self, opening](Handle& done) {
        done.AllowRetry(false);
        // An instance the handle already carries is destroyed, because OnVideoLoaded makes its own
        // under _videoHolder. This comes before the check for a stale opening, so an abandoned
        // load leaves no object behind either.
        Engine::SceneObject* carried = nullptr;
        if (done.TryGetInstance(carried) && carried != nullptr) {
            Engine::Object::Destroy(carried);
            done.SetInstance(nullptr);
        }
        auto* popup = self.Get();
        // The last test covers a popup that closed but has not reopened: _opening is then
        // unchanged, yet OnClosed has cleared _isPlaying.
        if (popup == nullptr || popup->_opening != opening || !popup->_isPlaying) return;
        popup->OnVideoLoaded(done);
    });
}

void VideoPopupBehaviour::OnVideoLoaded(Handle& handle) {
    const std::string& key = Parameters().VideoAsset;
    const Engine::SceneObject* loaded = handle.IsLoaded() ? handle.Asset() : nullptr;
    if (loaded == nullptr) {
        Fail("Video asset " + key + " failed to load.");
        return;
    }
    Engine::SceneObject* instance = Engine::Instantiate(loaded, _videoHolder);
    handle.SetInstance(instance);
    auto* view = instance->GetComponent<VideoViewControllerBehaviour>();
    if (view == nullptr) {
        Fail("Video asset " + key + " has no controller.");
        return;
    }
    // Stored before Init, which may report a failure at once and close the popup; OnClosed then
    // finds the view to clear.
    _videoView = view;
    const Engine::Ref<VideoPopupBehaviour> self(this);
    view->Init(
        _screenRawImage.Get(),
        [self] {
            if (auto* popup = self.Get()) popup->OnVideoStarted();
        },
        [self] {
            if (auto* popup = self.Get()) popup->OnVideoEnded();
        },
        [self](const std::string& error) {
            if (auto* popup = self.Get()) popup->OnVideoFailed(error);
        });
}

// The screen's stand-in face names the film: the translation of its clip's name.
void VideoPopupBehaviour::OnVideoStarted() {
    PresentationContext* context = Base::Context();
    const std::string clip = _videoView ? _videoView->ClipName() : std::string();
    if (clip.empty()) return;
    SharedWidgets::StandInFace::Name(_screenRawImage.Get(),
                                     context != nullptr && context->HasLocalization() ? context->Localization().Translate(clip) : clip);
}

void VideoPopupBehaviour::OnVideoEnded() {
    if (Parameters().AutoCloseOnEnd) {
        CloseSelf();
        return;
    }
    if (auto* skip = _skipButton.Get()) skip->SceneObject()->SetActive(false);
    if (auto* start = _startButton.Get()) start->SceneObject()->SetActive(true);
}

void VideoPopupBehaviour::OnVideoFailed(const std::string& error) {
    Log::Error("Video " + Parameters().VideoAsset + " failed to play: " + error, LogTag);
    CloseSelf();
}

void VideoPopupBehaviour::Fail(const std::string& warning) {
    Log::Warning(warning, LogTag);
    CloseSelf();
}

void VideoPopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (_listeningForGifts) {
        UnregisterEvent<GiftChangedEvent>(Quarrowe::Common::MakeHandler<&VideoPopupBehaviour::OnGiftChanged>(this));
        _listeningForGifts = false;
    }
    if (auto* view = _videoView.Get()) view->Clear();
    _videoView = nullptr;
    if (_handle) {
        // Moved into a local first, so _handle is already empty while Release runs.
        const std::shared_ptr<Handle> handle = std::move(_handle);
        handle->Release();
    }
    _isPlaying = false;
}

} // namespace Game::Presentation::UI::Popups
