/*
 * Turns one talk event into a visible bubble and, on a tap, back into a hidden one. The event
 * handler wakes the object, announces it, restarts the typing tween, stores the continue callback
 * and then swaps the skeleton graphic. Tween and callback are the state that opening and closing
 * share, so a new line replaces what the last one left. The typewriter and the closing routine get
 * everything through parameters, which lets UITalkingCharacter3D use them on its own fields.
 */
#include "Scripts/Game/Presentation/Tutorial/UI/UITalkingCharacter.h"

#include <memory>

#include "Engine/MaterialResource.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/SkeletonDataResource.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"
#include "System/String.h"

namespace Game::Presentation::Tutorial {

namespace {

using EventHandler = System::Event<const TalkingCharacterEvent&>::Handler;

// A character name from the definitions names one folder of the store: letters, digits, "_" and "-".
bool IsFolderName(const std::string& name) {
    // The loop below would accept an empty name, and the path would become
    // "Contractors//_SkeletonData".
    if (name.empty()) return false;
    for (char c : name) {
        // Slashes and dots fail this test, so a name such as "../Fox" is refused at its first
        // character and the path stays inside one folder.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

template <class T>
const T* LoadResource(const std::string& path, bool valid) {
    return valid ? Engine::Resources::Load<T>(path) : nullptr;
}

} // namespace

// The callback, tween and subscription flag are left at their defaults: a copy starts silent and
// subscribes for itself in Awake.
UITalkingCharacter::UITalkingCharacter(const UITalkingCharacter& other)
    : Engine::Cloneable<UITalkingCharacter>(other), Text(other.Text), NameText(other.NameText),
      ContinueButton(other.ContinueButton), CharactersContainer(other.CharactersContainer),
      SkeletonView(other.SkeletonView), IsLeftSide(other.IsLeftSide), TypingSpeed(other.TypingSpeed) {}

// Forty units at a speed of 20 take two seconds. The speed divides the length, so it must be above
// zero.
Engine::Tween UITalkingCharacter::TypeText(Engine::TextComponent* text, const std::string& value, float typingSpeed) {
    if (text == nullptr) throw System::NullReferenceException();
    const int length = System::String::Utf16Length(value);
    Engine::Ref<Engine::TextComponent> target(text);
    // Getter and setter both outlive this call, so the counter they share lives on the heap.
    auto shown = std::make_shared<int>(0);
    Engine::Tween tween = Engine::Tweens::To(
        [shown] { return *shown; },
        [shown, target, value](int count) {
            *shown = count;
            // Each step cuts the prefix from the full captured value, not from the text on screen,
            // so steps may skip counts.
            if (target) target->SetText(System::String::Utf16Truncate(value, count));
        },
        length, static_cast<float>(length) / typingSpeed);
    tween.SetEase(Engine::Ease::Linear).SetTarget(text);
    return tween;
}

void UITalkingCharacter::Awake() {
    TutorialEvents::TalkingCharacterEvent += EventHandler::Bind<&UITalkingCharacter::OnTalkingCharacterEvent>(this);
    _subscribed = true;
    // The handler stays bound while the object is inactive, which is how a later event can wake
    // it.
    SceneObject()->SetActive(false);
}

void UITalkingCharacter::OnDestroy() {
    if (_subscribed) {
        _subscribed = false;
        TutorialEvents::TalkingCharacterEvent -= EventHandler::Bind<&UITalkingCharacter::OnTalkingCharacterEvent>(this);
    }
    _textTween.Kill();
}

void UITalkingCharacter::OnTalkingCharacterEvent(const TalkingCharacterEvent& evt) {
    if (evt.IsLeftSide != IsLeftSide) return;
    SceneObject()->SetActive(true);
    if (!TutorialEvents::PopupOpenStart.Empty()) TutorialEvents::PopupOpenStart(Name());
    if (!TutorialEvents::PopupOpenComplete.Empty()) TutorialEvents::PopupOpenComplete(Name());
    // The old tween must stop before the text is cleared, or its next step would write a piece of
    // the previous line.
    _textTween.Kill();
    if (Text) {
        Text->SetText(std::string());
        _textTween = TypeText(Text.Get(), evt.Text, TypingSpeed);
    }
    if (NameText) NameText->SetText(evt.CharacterName);
    _callback = evt.ClickCallback;
    LoadCharacter(evt.CharacterGraphics);
}

// For "Fox" the paths are "Contractors/Fox/Fox_SkeletonData" and "Contractors/Fox/Fox_Material".
// Both are tried and logged before the method gives up, so one call reports both failures.
void UITalkingCharacter::LoadCharacter(const std::string& characterGraphics) {
    const bool valid = IsFolderName(characterGraphics);
    const std::string folder = std::string(ContractorsFolder) + characterGraphics;
    const std::string assetPath = folder + "/" + characterGraphics + "_SkeletonData";
    const std::string materialPath = folder + "/" + characterGraphics + "_Material";
    const auto* asset = LoadResource<Engine::SkeletonDataResource>(assetPath, valid);
    const auto* material = LoadResource<Engine::MaterialResource>(materialPath, valid);
    if (asset == nullptr) {
        Log::Error("UITalkingCharacter.OnTalkingCharacterEvent asset is null, path:" + folder + ", assetPath:" + assetPath);
    }
    if (material == nullptr) {
        Log::Error("UITalkingCharacter.OnTalkingCharacterEvent material is null, path:" + folder +
                   ", materialPath:" + materialPath);
    }
    Engine::SkeletonGraphic* view = SkeletonView.Get();
    if (view == nullptr) return;
    // A missing part leaves the graphic as it was.
    if (asset == nullptr || material == nullptr) return;
    view->SetSkeletonDataAsset(asset->Asset());
    if (material->Material() != nullptr) view->SetMaterial(material->Material()->Name());
    // Initialize comes last so that it runs with the new asset and material already set.
    view->Initialize(true);
}

void EndTalk(Engine::Component& character, Engine::TextComponent* text, std::function<void()>& callback,
             Engine::Tween& textTween) {
    if (text != nullptr) text->SetText(std::string());
    character.SceneObject()->SetActive(false);
    if (!TutorialEvents::PopupCloseStart.Empty()) TutorialEvents::PopupCloseStart(character.Name());
    if (!TutorialEvents::PopupCloseComplete.Empty()) TutorialEvents::PopupCloseComplete(character.Name());
    // The field is emptied before the call, so a callback stored during the call is not wiped and
    // a repeated close cannot run this one twice.
    std::function<void()> done = std::move(callback);
    callback = nullptr;
    if (done) done();
    textTween.Kill();
}

// A tap closes the bubble even in the middle of typing, as the tween is not asked first.
void UITalkingCharacter::OnContinue() { EndTalk(*this, Text.Get(), _callback, _textTween); }

void UITalkingCharacter::RemapReferences(const Engine::ReferenceMap& map) {
    map(Text);
    map(NameText);
    map(ContinueButton);
    map(CharactersContainer);
    map(SkeletonView);
}

} // namespace Game::Presentation::Tutorial
