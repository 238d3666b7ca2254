#pragma once
// The tutorial's talking character: a bubble with typed-out, translated text beside a character
// rendered into a texture. It answers the channel's TalkingCharacterEvent2 for its own side and
// HideText; with BlocksActions the first tap reveals the whole text, a tap-to-continue hint
// follows, and the next tap closes the bubble. Closing reports TalkingCharacterClosed (whether
// the character stays) and runs the event's callback once.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"
#include "Engine/Tween/Tween.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/Tutorial/Events/TutorialEventRecords.h"

namespace Engine {
class Animator;
class Button;
class RawImage;
class SceneObject;
class TextComponent;
class Transform;
class UIRect;
}
namespace Quarrowe::Common::UxLibrary {
class BaseUXLibLayout;
}
namespace Definitions {
class CharacterDefinition;
}
namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::Tutorial {

// The id and asset name of the first row of the characters table (empty without one), for the
// developer commands' sample lines.
std::pair<std::string, std::string> FirstCharacter();

struct UITalkingCharacterYPositionState {
    std::string StateName;
    float AnchoredYPosition = 0.0F;
    Engine::Vector2 AnchorMin;
    Engine::Vector2 AnchorMax;
    Engine::Vector2 Pivot;
};

struct UITalkingCharacterXPositionState {
    std::string StateName;
    float AnchoredXPosition = 0.0F;
};

class UITalkingCharacter3DRework final
    : public Engine::Cloneable<UITalkingCharacter3DRework, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* TapToContinueLocaKey = "GUI301";
    static constexpr int HighlightSize = 36;
    static constexpr double IdlePeriodSeconds = 5.0;

    UITalkingCharacter3DRework() = default;
    UITalkingCharacter3DRework(const UITalkingCharacter3DRework& other);

    Engine::Ref<Engine::TextComponent> Text;
    Engine::Ref<Engine::TextComponent> TapToContinueText;
    Engine::Ref<Engine::TextComponent> NameText;
    Engine::Ref<Engine::Button> ContinueButton;
    Engine::Ref<Engine::RawImage> CharacterRawImage;
    Engine::Ref<Engine::UIRect> Bubble;
    Engine::Ref<Engine::SceneObject> DarkBackground;
    Engine::Ref<Engine::SceneObject> GradientBg;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> NameLayout;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> BubbleLayout;
    Engine::Ref<Engine::Transform> SpeechHolder;
    std::vector<UITalkingCharacterYPositionState> BubbleYPositionStates;
    std::vector<UITalkingCharacterXPositionState> BubbleXPositionStates;
    bool IsLeftSide = false;
    float TypingSpeed = 20.0F;
    float ShowTapToContinueDelay = 0.5F;

    // The continue button's handler (wired in the editor).
    void OnContinue();
    void Hide();
    // A developer command: a sample line of the first character, on its own side.
    void Test();

    bool IsTyping() const noexcept { return _textTween.IsActive(); }
    const std::string& CharacterKey() const noexcept { return _characterKey; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "UITalkingCharacter3DRework"; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnTalkingCharacterEvent(const TalkingCharacterEvent2& evt);
    void OnHideText();
    void ShowCharacter(const ::Definitions::CharacterDefinition& character);
    void OnCharacterAnimator(Engine::Animator* animator);
    void PlayAnimation();
    void UpdateIdle();
    void ReleaseCharacter();
    void Close();

    std::function<void()> _callback;
    Engine::Tween _textTween;
    Engine::Tween _tapToContinueTween;
    bool _keepCharacterActive = false;
    bool _isRenderingCharacter = false;
    std::string _characterKey;
    std::int32_t _totalCharacterIdleAnimations = 0;
    std::string _characterAnimationToPlay;
    Engine::Ref<Engine::Animator> _characterAnimator;
    bool _idleScheduled = false;
    bool _subscribed = false;
};

// A marker of character objects; no behaviour.
class TalkingCharacter final : public Engine::Cloneable<TalkingCharacter> {
public:
    std::string TypeName() const override { return "TalkingCharacter"; }
};

} // namespace Game::Presentation::Tutorial
