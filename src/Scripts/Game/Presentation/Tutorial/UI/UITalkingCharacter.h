#pragma once
// The tutorial's first talking character: a skeletal 2D character from the built-in resources and
// a bubble whose untranslated text types itself out. It answers the channel's
// TalkingCharacterEvent for its own side; inactive until then, it reports itself to the tutorial
// as a popup while it shows, and the continue button closes it and runs the event's callback once.
#include <functional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Game/Presentation/Tutorial/Events/TutorialEventRecords.h"

namespace Engine {
class Button;
class SkeletonGraphic;
class TextComponent;
class Transform;
}

namespace Game::Presentation::Tutorial {

class UITalkingCharacter final : public Engine::Cloneable<UITalkingCharacter> {
public:
    // Resource folders of the characters' skeleton data and material.
    static constexpr const char* ContractorsFolder = "Contractors/";

    UITalkingCharacter() = default;
    UITalkingCharacter(const UITalkingCharacter& other);

    Engine::Ref<Engine::TextComponent> Text;
    Engine::Ref<Engine::TextComponent> NameText;
    Engine::Ref<Engine::Button> ContinueButton;
    Engine::Ref<Engine::Transform> CharactersContainer;
    Engine::Ref<Engine::SkeletonGraphic> SkeletonView;
    bool IsLeftSide = false;
    // Characters per second.
    float TypingSpeed = 20.0F;

    // The continue button's handler (wired in the scene).
    void OnContinue();

    bool IsTyping() const noexcept { return _textTween.IsActive(); }

    // The typewriter both generations share: the shown text grows from empty to the whole text,
    // linearly, over its length (UTF-16 units, markup included) / typingSpeed seconds.
    static Engine::Tween TypeText(Engine::TextComponent* text, const std::string& value, float typingSpeed);

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "UITalkingCharacter"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTalkingCharacterEvent(const TalkingCharacterEvent& evt);
    void LoadCharacter(const std::string& characterGraphics);

    std::function<void()> _callback;
    Engine::Tween _textTween;
    bool _subscribed = false;
};

// Ends a shown talk of either character: its text cleared, the character hidden, its close
// announced under its name, then its continue callback run once; the text tween stopped.
void EndTalk(Engine::Component& character, Engine::TextComponent* text, std::function<void()>& callback,
             Engine::Tween& textTween);

} // namespace Game::Presentation::Tutorial
