/*
 * Pairs a typed, translated line with a model that is loaded by key. Two handles carry a change of
 * model: the current one, and an outgoing one whose model stays visible until its successor has
 * been instantiated. The talk event starts the typing and requests the model, and the load
 * callback later places it and lets the outgoing handle go. Typing and closing are borrowed from
 * UITalkingCharacter.cpp and run on this component's own tween and callback.
 */
#include "Scripts/Game/Presentation/Tutorial/UI/UITalkingCharacter3D.h"

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"
#include "Scripts/Game/Presentation/Tutorial/UI/UITalkingCharacter.h"
#include "Scripts/Game/Presentation/Tutorial/UI/UITalkingCharacter3DRework.h"
#include "System/Exception.h"

namespace Game::Presentation::Tutorial {

namespace {

using EventHandler = System::Event<const TalkingCharacterEvent&>::Handler;

} // namespace

// The handles are not copied, so a copy never destroys or releases the model of its source.
UITalkingCharacter3D::UITalkingCharacter3D(const UITalkingCharacter3D& other)
    : Engine::Cloneable<UITalkingCharacter3D, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>(other),
      Text(other.Text), NameText(other.NameText), ContinueButton(other.ContinueButton),
      CharacterContainer(other.CharacterContainer), CharacterRawImage(other.CharacterRawImage),
      IsLeftSide(other.IsLeftSide), TypingSpeed(other.TypingSpeed) {}

void UITalkingCharacter3D::Awake() {
    TutorialEvents::TalkingCharacterEvent += EventHandler::Bind<&UITalkingCharacter3D::OnTalkingCharacterEvent>(this);
    _subscribed = true;
    SceneObject()->SetActive(false);
}

void UITalkingCharacter3D::OnDisable() { ReleaseCharacters(); }

void UITalkingCharacter3D::OnDestroy() {
    if (_subscribed) {
        _subscribed = false;
        TutorialEvents::TalkingCharacterEvent -= EventHandler::Bind<&UITalkingCharacter3D::OnTalkingCharacterEvent>(this);
    }
    // A second release after OnDisable does nothing, because ReleaseHandle returns on an empty
    // handle.
    ReleaseCharacters();
    _textTween.Kill();
}

std::string UITalkingCharacter3D::CharacterKey() const { return _handle != nullptr ? _handle->Key() : std::string(); }

void UITalkingCharacter3D::OnTalkingCharacterEvent(const TalkingCharacterEvent& evt) {
    if (evt.IsLeftSide != IsLeftSide) return;
    PresentationContext* context = Context();
    // The translation below needs the context; checking it here means a failure leaves the bubble
    // hidden and unannounced.
    if (context == nullptr) throw System::NullReferenceException();
    SceneObject()->SetActive(true);
    if (!TutorialEvents::PopupOpenStart.Empty()) TutorialEvents::PopupOpenStart(Name());
    if (!TutorialEvents::PopupOpenComplete.Empty()) TutorialEvents::PopupOpenComplete(Name());
    _textTween.Kill();
    if (Text) {
        Text->SetText(std::string());
        // The event's text is a localization key, so the typing time follows the length of the
        // translation. The name below is shown as it comes.
        _textTween = UITalkingCharacter::TypeText(Text.Get(), context->Localization().Translate(evt.Text), TypingSpeed);
        Engine::Ref<UITalkingCharacter3D> self(this);
        // Completion happens after this handler has returned, so the callback holds a guarded
        // reference instead of a bare pointer.
        _textTween.OnComplete([self] {
            if (self) self->_textTween = Engine::Tween();
        });
    }
    if (NameText) NameText->SetText(evt.CharacterName);
    _callback = evt.ClickCallback;
    ShowCharacter(evt.CharacterGraphics);
}

void UITalkingCharacter3D::ShowCharacter(const std::string& key) {
    // This also holds while the model is still loading, so repeated lines of one character make a
    // single request.
    if (_handle != nullptr && _handle->Key() == key) return;
    ReleaseHandle(_handleToRelease);
    // At most two handles are held. If A is shown, B is loading and C arrives, A is released, B
    // becomes the outgoing handle and C the current one.
    _handleToRelease = std::move(_handle);
    PresentationContext* context = Context();
    AssetManager* assets = context != nullptr ? context->AssetManager() : nullptr;
    if (assets == nullptr) return;
    Engine::Ref<UITalkingCharacter3D> self(this);
    // The callback works on the handle it is given, not on _handle, so it does not depend on this
    // assignment being finished.
    _handle = assets->InstantiateAsset<Engine::SceneObject>(key, [self](Handle& handle) {
        if (self) self->OnCharacterLoaded(handle);
    });
}

void UITalkingCharacter3D::OnCharacterLoaded(Handle& handle) {
    handle.AllowRetry(false);
    Engine::SceneObject* previous = nullptr;
    // A handle that already has an instance loses it first, so a repeated callback does not leave
    // two models in the container.
    if (handle.TryGetInstance(previous) && previous != nullptr) {
        Engine::Object::Destroy(previous);
        handle.SetInstance(nullptr);
    }
    // A missing model shows nothing; the old one goes at the next change.
    if (!handle.IsLoaded() || handle.Asset() == nullptr) return;
    Engine::SceneObject* model = Engine::Instantiate(handle.Asset(), CharacterContainer);
    handle.SetInstance(model);
    // Only now is there a replacement on screen, so the old model can go without a gap.
    ReleaseHandle(_handleToRelease);
}

// The instance is destroyed before the asset it was made from is released. The reference parameter
// lets the reset empty the caller's field.
void UITalkingCharacter3D::ReleaseHandle(std::shared_ptr<Handle>& handle) {
    if (handle == nullptr) return;
    Engine::SceneObject* instance = nullptr;
    if (handle->TryGetInstance(instance) && instance != nullptr) Engine::Object::Destroy(instance);
    handle->Release();
    handle.reset();
}

void UITalkingCharacter3D::ReleaseCharacters() {
    ReleaseHandle(_handleToRelease);
    ReleaseHandle(_handle);
}

void UITalkingCharacter3D::OnContinue() {
    if (_textTween.IsActive()) {
        _textTween.Complete(true);
        // Without this return the same tap would finish the text and close the bubble at once.
        return;
    }
    EndTalk(*this, Text.Get(), _callback, _textTween);
}

// The sample takes this component's side so that it passes the filter, and it sets no callback, so
// closing it runs nothing further.
void UITalkingCharacter3D::Test() {
    TalkingCharacterEvent sample;
    const auto [id, assetName] = FirstCharacter();
    sample.CharacterGraphics = assetName;
    sample.CharacterName = id;
    sample.Text = "GUI301";
    sample.IsLeftSide = IsLeftSide;
    OnTalkingCharacterEvent(sample);
}

void UITalkingCharacter3D::RemapReferences(const Engine::ReferenceMap& map) {
    map(Text);
    map(NameText);
    map(ContinueButton);
    map(CharacterContainer);
    map(CharacterRawImage);
}

} // namespace Game::Presentation::Tutorial
