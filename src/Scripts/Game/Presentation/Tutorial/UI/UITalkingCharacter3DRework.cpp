/*
 * Lays out a complete translated line first and then uncovers it character by character, next to a
 * character drawn through a render container. The talk event positions the bubble, measures the
 * text, starts the typing tween and finally asks for the character; the animator arrives through a
 * callback and starts a periodic change of idle animation. Taps, the hide event and Hide all end
 * in Close, which either releases the character or keeps it for the next line. The asset name of
 * the rendered character is remembered, so a following line of the same character reuses the
 * container.
 */
#include "Scripts/Game/Presentation/Tutorial/UI/UITalkingCharacter3DRework.h"

#include "Engine/Animator.h"
#include "Engine/Random.h"
#include "Scripts/Game/Presentation/Rendering/CharacterIdleAnimations.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Quarrowe.Common.Utils/TextTweenExtensions.h"
#include "Scripts/CV2Application/Utils/StringExtensions.h"
#include "Scripts/Definitions/CharacterDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Presentation/Managers/RenderTexture/RenderTextureManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/PresentationContextNonComponent.h"
#include "Scripts/Game/Presentation/Rendering/CharacterRenderContainer.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"
#include "Scripts/Game/Presentation/Tutorial/Utils/DelayedCall.h"
#include "System/Exception.h"

namespace Game::Presentation::Tutorial {

namespace {

using EventHandler = System::Event<const TalkingCharacterEvent2&>::Handler;
using HideHandler = System::Event<>::Handler;

// The components are fractions of one: hexadecimal 85 is 133, so green is 133/255, about 0.52.
const Engine::Color HighLightColor(0.0F, 133.0F / 255.0F, 1.0F, 1.0F);  // "#0085FF"
constexpr const char* IdleParameter = "idle";
constexpr const char* SpecialParameter = "special";

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

// Missing context, model, definitions or rows all give a pair of empty strings. Only the front row
// is looked at; if it is null, later rows are not tried.
std::pair<std::string, std::string> FirstCharacter() {
    PresentationContext* context = PresentationContextNonComponent::Context();
    auto* definitions =
        context != nullptr && context->GameModel() != nullptr ? context->GameModel()->Definitions() : nullptr;
    if (definitions == nullptr) return {};
    const auto rows = definitions->Get<::Definitions::CharacterDefinition>();
    if (rows == nullptr || rows->empty() || rows->front() == nullptr) return {};
    return {rows->front()->Key(), rows->front()->AssetName};
}

// Settings and references are copied, but not the tweens, the callback or the rendering state, so
// a copy does not release a container that its source requested.
UITalkingCharacter3DRework::UITalkingCharacter3DRework(const UITalkingCharacter3DRework& other)
    : Engine::Cloneable<UITalkingCharacter3DRework, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>(other),
      Text(other.Text), TapToContinueText(other.TapToContinueText), NameText(other.NameText),
      ContinueButton(other.ContinueButton), CharacterRawImage(other.CharacterRawImage), Bubble(other.Bubble),
      DarkBackground(other.DarkBackground), GradientBg(other.GradientBg), NameLayout(other.NameLayout),
      BubbleLayout(other.BubbleLayout), SpeechHolder(other.SpeechHolder),
      BubbleYPositionStates(other.BubbleYPositionStates), BubbleXPositionStates(other.BubbleXPositionStates),
      IsLeftSide(other.IsLeftSide), TypingSpeed(other.TypingSpeed), ShowTapToContinueDelay(other.ShowTapToContinueDelay) {}

// Only the gradient and the speech holder are hidden here. The object itself is left as it is,
// because Close does nothing unless this object is active in the hierarchy.
void UITalkingCharacter3DRework::Awake() {
    TutorialEvents::TalkingCharacterEvent2 += EventHandler::Bind<&UITalkingCharacter3DRework::OnTalkingCharacterEvent>(this);
    TutorialEvents::HideText += HideHandler::Bind<&UITalkingCharacter3DRework::OnHideText>(this);
    _subscribed = true;
    SetActive(GradientBg, false);
    if (SpeechHolder) SpeechHolder->SceneObject()->SetActive(false);
}

void UITalkingCharacter3DRework::OnDisable() { ReleaseCharacter(); }

void UITalkingCharacter3DRework::OnDestroy() {
    // One flag stands for both subscriptions, so they have to be added and removed together.
    if (_subscribed) {
        _subscribed = false;
        TutorialEvents::TalkingCharacterEvent2 -=
            EventHandler::Bind<&UITalkingCharacter3DRework::OnTalkingCharacterEvent>(this);
        TutorialEvents::HideText -= HideHandler::Bind<&UITalkingCharacter3DRework::OnHideText>(this);
    }
    ReleaseCharacter();
    _textTween.Kill();
    _tapToContinueTween.Kill();
}

void UITalkingCharacter3DRework::OnTalkingCharacterEvent(const TalkingCharacterEvent2& evt) {
    if (evt.IsLeftSide != IsLeftSide) return;
    PresentationContext* contextPointer = Context();
    if (contextPointer == nullptr) throw System::NullReferenceException();
    PresentationContext& context = *contextPointer;
    if (SpeechHolder) SpeechHolder->SceneObject()->SetActive(true);
    if (!TutorialEvents::PopupOpenStart.Empty()) TutorialEvents::PopupOpenStart(Name());
    if (!TutorialEvents::PopupOpenComplete.Empty()) TutorialEvents::PopupOpenComplete(Name());

    const std::string text = context.Localization().Translate(evt.TextLocaKey);
    // Without BlocksActions there is no continue button, and the line is ended through HideText or
    // Hide instead.
    if (ContinueButton) ContinueButton->SceneObject()->SetActive(evt.BlocksActions);

    if (Engine::UIRect* bubble = Bubble.Get()) {
        // The first state with the requested name wins; an unknown name leaves the bubble where it
        // was.
        for (const UITalkingCharacterYPositionState& state : BubbleYPositionStates) {
            if (state.StateName != evt.BubbleYState) continue;
            // Pivot and anchors are set before the position, which is measured against them. The
            // horizontal part is kept for the next loop.
            bubble->SetPivot(state.Pivot);
            bubble->SetAnchorMin(state.AnchorMin);
            bubble->SetAnchorMax(state.AnchorMax);
            bubble->SetAnchoredPosition(Engine::Vector2(bubble->AnchoredPosition().x, state.AnchoredYPosition));
            break;
        }
        for (const UITalkingCharacterXPositionState& state : BubbleXPositionStates) {
            if (state.StateName != evt.BubbleXState) continue;
            // The height from the loop above is kept. A bubble at (10, 0) with a vertical state of
            // -200 and a horizontal state of 50 passes through (10, -200) and ends at (50, -200).
            bubble->SetAnchoredPosition(Engine::Vector2(state.AnchoredXPosition, bubble->AnchoredPosition().y));
            break;
        }
    }
    if (Engine::RawImage* image = CharacterRawImage.Get()) {
        if (auto* rect = dynamic_cast<Engine::UIRect*>(image->Transform())) {
            // The offset is negated, so a CharacterOffset of 30 puts the image at a height of -30
            // while its horizontal position stays.
            rect->SetAnchoredPosition(Engine::Vector2(rect->AnchoredPosition().x, -evt.CharacterOffset));
        }
    }

    Engine::TextComponent* textComponent = Text.Get();
    if (textComponent != nullptr) {
        // The bubble fits the text; the text element itself keeps its place.
        auto* textRect = dynamic_cast<Engine::UIRect*>(textComponent->Transform());
        Engine::Vector2 anchored, anchorMin, anchorMax, pivot, size;
        if (textRect != nullptr) {
            anchored = textRect->AnchoredPosition();
            anchorMin = textRect->AnchorMin();
            anchorMax = textRect->AnchorMax();
            pivot = textRect->Pivot();
            size = textRect->SizeDelta();
        }
        // The whole text is set at once and hidden later by the visible character limit. The
        // bubble therefore has its final size from the start and does not grow with the typing.
        textComponent->SetText(
            Quarrowe::CV2::Utils::StringExtensions::HighlightSizeAndColorInString(text, HighlightSize, HighLightColor, true));
        // The update is forced here so that the alignment and the character count further down
        // work from the new text.
        textComponent->ForceMeshUpdate();
        if (Engine::TextComponent* hint = TapToContinueText.Get()) {
            hint->SetText(context.Localization().Translate(TapToContinueLocaKey));
            // The hint is switched on just for the alignment, so that the bubble can leave room
            // for it; it is hidden again right after.
            hint->SceneObject()->SetActive(evt.BlocksActions);
        }
        if (BubbleLayout) BubbleLayout->Align();
        if (textRect != nullptr) {
            textRect->SetAnchorMin(anchorMin);
            textRect->SetAnchorMax(anchorMax);
            textRect->SetPivot(pivot);
            textRect->SetSizeDelta(size);
            textRect->SetAnchoredPosition(anchored);
        }
    }
    // The hint comes back only when typing has completed and the delay has run out.
    if (TapToContinueText) TapToContinueText->SceneObject()->SetActive(false);

    std::shared_ptr<const ::Definitions::CharacterDefinition> character;
    if (context.GameModel() != nullptr && context.GameModel()->Definitions() != nullptr) {
        character = context.GameModel()->Definitions()->Find<::Definitions::CharacterDefinition>(evt.CharacterId);
    }
    // An unknown id costs only the name and the character; the text still types and the callback
    // is still stored.
    if (character == nullptr) {
        Log::Warning("UITalkingCharacter3DRework: no character " + evt.CharacterId);
    } else {
        if (NameText) NameText->SetText(context.Localization().Translate(character->NameLocaKey));
        if (NameLayout) NameLayout->Align();
    }
    // Both values outlive the event: Close reads the first, and PlayAnimation reads the second,
    // possibly only when the animator has arrived. They must be set before ShowCharacter.
    _keepCharacterActive = evt.KeepCharacterActive;
    _characterAnimationToPlay = evt.CharacterAnim;

    if (textComponent != nullptr) {
        // The text is already complete at this point, so everything is hidden before the tween
        // starts to uncover it.
        textComponent->SetMaxVisibleCharacters(0);
        _textTween.Kill();
        // The duration rests on the component's own characters, not on the bytes of the string: 50
        // characters at a speed of 20 take 2.5 seconds.
        const int count = static_cast<int>(textComponent->Characters().size());
        Engine::Ref<UITalkingCharacter3DRework> self(this);
        // The flag is copied because the event is only a reference and may be gone when typing
        // completes.
        const bool blocks = evt.BlocksActions;
        _textTween = Quarrowe::Common::Utils::TextTweenExtensions::TweenMaxVisibleCharacters(
            textComponent, count, static_cast<float>(count) / TypingSpeed);
        _textTween.SetEase(Engine::Ease::Linear).OnComplete([self, blocks] {
            if (!self) return;
            self->_textTween = Engine::Tween();
            if (!blocks) return;
            // The delay starts when typing completes, not when the line opens, so a long text does
            // not use it up.
            self->_tapToContinueTween = DelayedCall::To(
                [self] {
                    if (self && self->TapToContinueText) self->TapToContinueText->SceneObject()->SetActive(true);
                },
                self->ShowTapToContinueDelay);
        });
    }
    // A callback still waiting from an earlier line is replaced without being run.
    _callback = evt.ClickCallback;
    if (character != nullptr) ShowCharacter(*character);
}

void UITalkingCharacter3DRework::ShowCharacter(const ::Definitions::CharacterDefinition& character) {
    SetActive(GradientBg, true);
    // The same character is already being rendered, so only its animation is triggered and the
    // container and idle timer stay as they are.
    if (_isRenderingCharacter && _characterKey == character.AssetName) {
        PlayAnimation();
        return;
    }
    PresentationContext* context = Context();
    Managers::RenderTextureManager* textures = context != nullptr ? context->RenderTextureManager() : nullptr;
    if (textures == nullptr || !CharacterRawImage) {
        Log::Warning("UITalkingCharacter3DRework: no render container for the character");
        return;
    }
    // The image gives back its old container before it asks for a new one, so it does not hold
    // two.
    textures->ReleaseRenderContainer(CharacterRawImage.Get());
    auto* container = textures->RequestRenderContainer<Rendering::CharacterRenderContainer>(CharacterRawImage.Get());
    // The request is recorded before the null test, so ReleaseCharacter gives the image back even
    // if no container came.
    _isRenderingCharacter = true;
    _characterKey = character.AssetName;
    if (container == nullptr) return;
    Engine::Ref<UITalkingCharacter3DRework> self(this);
    // The animator may be delivered after this component is gone, so the callback goes through a
    // guarded reference.
    container->SetData(character, [self](Engine::Animator* animator) {
        if (self) self->OnCharacterAnimator(animator);
    });
}

// The animation asked for by the event is played here because the animator was not available when
// the event came in. The idle count is reset before the early exits, so a count from the previous
// character cannot survive them.
void UITalkingCharacter3DRework::OnCharacterAnimator(Engine::Animator* animator) {
    _characterAnimator = Engine::Ref<Engine::Animator>(animator);
    PlayAnimation();
    _totalCharacterIdleAnimations = 0;
    if (animator == nullptr) return;
    const std::optional<int> idleCount = Rendering::CharacterIdleAnimations::Count(*animator);
    // Only an override controller brings idle variations.
    if (!idleCount) return;
    _totalCharacterIdleAnimations = *idleCount;
    // Removing the timer first keeps a second animator from leaving two timers running.
    Unschedule(Callback<&UITalkingCharacter3DRework::UpdateIdle>());
    Schedule(Callback<&UITalkingCharacter3DRework::UpdateIdle>(), 0.0, IdlePeriodSeconds);
    _idleScheduled = true;
}

// Only the name "special" has an effect; with another name the animator is left alone.
// ShowCharacter also calls this for a reused character, so each of its lines can set the trigger
// again.
void UITalkingCharacter3DRework::PlayAnimation() {
    Engine::Animator* animator = _characterAnimator.Get();
    if (animator == nullptr) return;
    if (_characterAnimationToPlay == SpecialParameter) animator->SetTrigger(SpecialParameter);
}

void UITalkingCharacter3DRework::UpdateIdle() {
    Engine::Animator* animator = _characterAnimator.Get();
    if (animator == nullptr || _totalCharacterIdleAnimations <= 0) return;
    // With three variations the call is Range(0, 4). A count of zero does not get this far.
    animator->SetInteger(IdleParameter, Engine::Random::Range(0, _totalCharacterIdleAnimations + 1));
}

// May be called repeatedly: the container is given back only if one was requested, and the rest is
// a plain reset. Clearing the key makes the next line request a container again, even for the same
// character.
void UITalkingCharacter3DRework::ReleaseCharacter() {
    if (_isRenderingCharacter) {
        PresentationContext* context = Context();
        Managers::RenderTextureManager* textures = context != nullptr ? context->RenderTextureManager() : nullptr;
        if (textures != nullptr && CharacterRawImage) textures->ReleaseRenderContainer(CharacterRawImage.Get());
    }
    _isRenderingCharacter = false;
    _characterKey.clear();
    if (_idleScheduled) {
        _idleScheduled = false;
        Unschedule(Callback<&UITalkingCharacter3DRework::UpdateIdle>());
    }
    _totalCharacterIdleAnimations = 0;
    _characterAnimator = Engine::Ref<Engine::Animator>();
}

void UITalkingCharacter3DRework::OnContinue() {
    if (_textTween.IsActive()) {
        // The text is already laid out, so completing the tween only uncovers the remaining
        // characters.
        _textTween.Complete(true);
        return;
    }
    Close();
}

// The hint's own key serves as the sample text, and BlocksActions is set so that the continue
// button is there to close it.
void UITalkingCharacter3DRework::Test() {
    TalkingCharacterEvent2 sample;
    sample.CharacterId = FirstCharacter().first;
    sample.TextLocaKey = TapToContinueLocaKey;
    sample.IsLeftSide = IsLeftSide;
    sample.BlocksActions = true;
    OnTalkingCharacterEvent(sample);
}

// The event carries no side, so there is no filter here as there is for the talk event.
void UITalkingCharacter3DRework::OnHideText() { Close(); }

void UITalkingCharacter3DRework::Hide() { Close(); }

void UITalkingCharacter3DRework::Close() {
    // An inactive object returns at once, so nothing is announced and the stored callback is not
    // run.
    if (SceneObject() == nullptr || !SceneObject()->ActiveInHierarchy()) return;
    if (Text) Text->SetText(std::string());
    if (SpeechHolder) SpeechHolder->SceneObject()->SetActive(false);
    // A kept character leaves its gradient and container in place, and ShowCharacter can reuse
    // them if the next line has the same asset name.
    if (!_keepCharacterActive) {
        SetActive(GradientBg, false);
        ReleaseCharacter();
    }
    if (!TutorialEvents::PopupCloseStart.Empty()) TutorialEvents::PopupCloseStart(Name());
    if (!TutorialEvents::PopupCloseComplete.Empty()) TutorialEvents::PopupCloseComplete(Name());
    if (!TutorialEvents::TalkingCharacterClosed.Empty()) TutorialEvents::TalkingCharacterClosed(_keepCharacterActive);
    // The callback is taken out of the field before it runs, so closing again from inside it
    // cannot run it a second time.
    std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
    _tapToContinueTween.Kill();
    _textTween.Kill();
}

// The two lists of bubble positions are not passed on, because they hold names and numbers but no
// references.
void UITalkingCharacter3DRework::RemapReferences(const Engine::ReferenceMap& map) {
    map(Text);
    map(TapToContinueText);
    map(NameText);
    map(ContinueButton);
    map(CharacterRawImage);
    map(Bubble);
    map(DarkBackground);
    map(GradientBg);
    map(NameLayout);
    map(BubbleLayout);
    map(SpeechHolder);
}

} // namespace Game::Presentation::Tutorial
