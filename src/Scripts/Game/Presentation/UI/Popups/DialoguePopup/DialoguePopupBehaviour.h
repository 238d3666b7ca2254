#pragma once
// Plays a scripted conversation ("dialogue"): one speech bubble per row, typed out letter by
// letter, the speakers rendered on the popup's left and right. A tap (or the back button) first
// completes the running text, the next one moves on: the graph shifts the conversation up
// ("OnShiftConversation" answered by "OnShiftConversationComplete") and the next bubble shows.
// After the last row every further step sends "OnShowFinalState"; the template's close buttons
// close the popup. While it is open the presentation hears DialogStarted and, once it has
// closed, DialogEnded.
//
// Taps count only from the end of the open animation to the start of closing, never while the
// conversation shifts. An empty row list shows the final state at once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animator.h"
#include "Engine/AnimatorOverrideController.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Definitions/CharacterDefinition.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/DialoguePopup/DialogueBubbleBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/DialoguePopup/DialoguePopupParameters.h"

namespace Game::Presentation::Managers {
class RenderTextureManager;
}

namespace Game::Presentation::UI::Popups {

class DialoguePopupBehaviour final
    : public Engine::Cloneable<DialoguePopupBehaviour, UI::Popup::CVPopup<DialoguePopupParameters>>,
      public Engine::IPointerClickHandler {
    using Base = UI::Popup::CVPopup<DialoguePopupParameters>;

public:
    static constexpr const char* IdleParameter = "idle";
    static constexpr double IdleUpdatePeriod = 5.0;
    static constexpr float ScrollStep = 0.1F;

    DialoguePopupBehaviour() = default;
    // A copy takes the template's fields, none of the state of a showing.
    DialoguePopupBehaviour(const DialoguePopupBehaviour& other)
        : Cloneable(other), Engine::IPointerClickHandler(other), _leftBubbleTemplate(other._leftBubbleTemplate),
          _rightBubbleTemplate(other._rightBubbleTemplate), _bubblesParent(other._bubblesParent),
          _leftCharacterRawImage(other._leftCharacterRawImage), _rightCharacterRawImage(other._rightCharacterRawImage),
          _leftCharacterGradientBg(other._leftCharacterGradientBg),
          _rightCharacterGradientBg(other._rightCharacterGradientBg), _actionButton(other._actionButton),
          _skipTesterButton(other._skipTesterButton), _scrollRect(other._scrollRect) {}

    // Set on the template.
    Engine::Ref<DialogueBubbleBehaviour> _leftBubbleTemplate;
    Engine::Ref<DialogueBubbleBehaviour> _rightBubbleTemplate;
    Engine::Ref<Engine::UIRect> _bubblesParent;
    Engine::Ref<Engine::RawImage> _leftCharacterRawImage;
    Engine::Ref<Engine::RawImage> _rightCharacterRawImage;
    Engine::Ref<Engine::SceneObject> _leftCharacterGradientBg;
    Engine::Ref<Engine::SceneObject> _rightCharacterGradientBg;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _actionButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _skipTesterButton;
    Engine::Ref<Engine::ScrollRect> _scrollRect;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(DialoguePopupParameters::PopupId); }

    // A tap on the popup's body.
    void OnPointerClick(const Engine::PointerEventData& eventData) override;
    void Next();
    void ShowBubble(bool isFirst);
    void RefreshCharacter(const ::Definitions::CharacterDefinition& characterDefinition, bool isLeft);
    void LoadNewCharacter(bool isLeft, const ::Definitions::CharacterDefinition& characterDefinition) {
        RefreshCharacter(characterDefinition, isLeft);
    }
    void InitCharacterAnimations(bool isLeft, Engine::Animator* animator);
    void InitLeftCharacterAnimations(Engine::Animator* animator) { InitCharacterAnimations(true, animator); }
    void InitRightCharacterAnimations(Engine::Animator* animator) { InitCharacterAnimations(false, animator); }
    void UpdateLeftIdleAnimation();
    void UpdateRightIdleAnimation();
    void DestroyLeftCharacter();
    void DestroyRightCharacter();
    void ScrollToBottom();
    void ShiftConversationCompleteCallback(const Engine::UIGraph::GraphDataPtr& data);
    void OnSkipClicked(bool isEnabled);

    // For tests and the tools: the state of the showing.
    bool IsClickingAvailable() const noexcept { return _isClickingAvailable; }
    bool IsShiftConversationAnimation() const noexcept { return _isShiftConversationAnimation; }
    bool IsScrollingToBottom() const noexcept { return _scrollToBottom; }
    int DialogueIndex() const noexcept { return _dialogueIndex; }
    DialogueBubbleBehaviour* CurrentBubble() const noexcept { return _currentBubble.Get(); }
    // Empty while the side shows no character.
    const std::string& LeftCharacterKey() const noexcept { return _left.CharacterKey; }
    const std::string& RightCharacterKey() const noexcept { return _right.CharacterKey; }
    int LeftTotalCharacterIdleAnimations() const noexcept { return _left.TotalIdleAnimations; }
    int RightTotalCharacterIdleAnimations() const noexcept { return _right.TotalIdleAnimations; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_leftBubbleTemplate);
        map(_rightBubbleTemplate);
        map(_bubblesParent);
        map(_leftCharacterRawImage);
        map(_rightCharacterRawImage);
        map(_leftCharacterGradientBg);
        map(_rightCharacterGradientBg);
        map(_actionButton);
        map(_skipTesterButton);
        map(_scrollRect);
    }
    std::string TypeName() const override { return "DialoguePopupBehaviour"; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void Init() override;
    void OnOpen() override;
    void OnOpened() override;
    void OnClose() override;
    void OnClosed() override;
    void OnBackButtonPressed() override;

private:
    struct Side {
        bool IsRendering = false;
        std::string CharacterKey;
        int TotalIdleAnimations = 0;
        std::shared_ptr<Engine::AnimatorOverrideController> AnimatorOverride;
        Engine::Ref<Engine::Animator> Animator;
    };
    Side& SideOf(bool isLeft) noexcept { return isLeft ? _left : _right; }
    Engine::RawImage* RawImageOf(bool isLeft) const { return isLeft ? _leftCharacterRawImage.Get() : _rightCharacterRawImage.Get(); }
    System::Delegate<void()> IdleUpdateOf(bool isLeft);
    void UpdateIdleAnimation(bool isLeft);
    void DestroyCharacter(bool isLeft);
    std::string Translate(const std::string& key) const;
    const PresentationServices* GameServices() const;
    Managers::RenderTextureManager* RenderTextures() const;

    bool _isClickingAvailable = false;
    bool _isShiftConversationAnimation = false;
    bool _scrollToBottom = false;
    Engine::Ref<DialogueBubbleBehaviour> _currentBubble;
    std::function<void()> _onFinishedAction;
    // The side fields of the left and right speaker (rendering flag, asset key, idle count,
    // animator and its override controller).
    Side _left;
    Side _right;
    bool _testerSkipClicked = false;
    int _dialogueIndex = 0;
    std::vector<std::shared_ptr<const ::Definitions::LocationSpeechDefinition>> _speechDefinitions;
};

} // namespace Game::Presentation::UI::Popups
