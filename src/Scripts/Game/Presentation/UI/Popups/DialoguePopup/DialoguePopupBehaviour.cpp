/*
 * Steps through the speech rows and keeps the rendered speakers in line with them. Init copies the
 * parameters and resets the state, and OnOpened shows row 0. From then on Next raises
 * _dialogueIndex and asks the graph for a shift; the graph's answer, not Next, leads to
 * ShowBubble, and _isShiftConversationAnimation turns steps away in between. ShowBubble clones the
 * bubble template of the speaker's side and has RefreshCharacter render the speaker, whose
 * animator arrives through a callback. OnClosed runs the finished action and frees both sides.
 */
#include "Scripts/Game/Presentation/UI/Popups/DialoguePopup/DialoguePopupBehaviour.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "Engine/Instantiate.h"
#include "Engine/Random.h"
#include "Scripts/Game/Presentation/Rendering/CharacterIdleAnimations.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Presentation/Managers/CinematicEvents.h"
#include "Scripts/Game/Presentation/Managers/RenderTexture/RenderTextureManager.h"
#include "Scripts/Game/Presentation/Rendering/CharacterRenderContainer.h"
#include "System/Exception.h"

namespace Game::Presentation::UI::Popups {

namespace {

constexpr const char* ShiftConversation = "OnShiftConversation";
constexpr const char* ShiftConversationComplete = "OnShiftConversationComplete";
constexpr const char* ShowFinalState = "OnShowFinalState";

int IdleParameterId() {
    // The name is hashed once; the idle updates of both sides then set the parameter by this id.
    static const int id = Engine::Animator::StringToHash(DialoguePopupBehaviour::IdleParameter);
    return id;
}

} // namespace

void DialoguePopupBehaviour::Awake() {
    Base::Awake();
    if (auto* graph = Graph()) {
        graph->AddListener(ShiftConversationComplete,
                           Engine::UIGraph::GraphController::Listener::Bind<
                               &DialoguePopupBehaviour::ShiftConversationCompleteCallback>(this));
    }
    if (auto* action = _actionButton.Get()) action->SetOnClickAction([](bool) {});
    if (auto* skip = _skipTesterButton.Get()) {
        // The handler keeps a Ref and tests it on each click instead of relying on a raw this.
        Engine::Ref<DialoguePopupBehaviour> self(this);
        skip->SetOnClickAction([self](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnSkipClicked(isEnabled);
        });
    }
}

void DialoguePopupBehaviour::OnDestroy() {
    if (auto* graph = Graph()) {
        // The listener is removed by binding the same method and object again, so this expression
        // has to match the one in Awake.
        graph->RemoveListener(ShiftConversationComplete,
                              Engine::UIGraph::GraphController::Listener::Bind<
                                  &DialoguePopupBehaviour::ShiftConversationCompleteCallback>(this));
    }
    if (auto* action = _actionButton.Get()) action->SetOnClickAction(nullptr);
    if (auto* skip = _skipTesterButton.Get()) skip->SetOnClickAction(nullptr);
    // Releasing a character reaches the render texture manager through Base::Context(), so it is
    // done before the base class tears down. After a normal close both sides are already free and
    // these calls release nothing more.
    DestroyLeftCharacter();
    DestroyRightCharacter();
    Base::OnDestroy();
}

void DialoguePopupBehaviour::Update() {
    Base::Update();
    if (!_scrollToBottom) return;
    Engine::ScrollRect* scroll = _scrollRect.Get();
    if (scroll == nullptr) {
        _scrollToBottom = false;
        return;
    }
    // Moves one fixed step per frame, whatever the frame time. From 0.25 the position goes to
    // 0.15, 0.05 and -0.05, and the third frame ends the scroll because it has reached or passed
    // 0, the bottom.
    const float position = scroll->VerticalNormalizedPosition() - ScrollStep;
    scroll->SetVerticalNormalizedPosition(position);
    if (position <= 0.0F) _scrollToBottom = false;
}

// Prepares a showing, so that a popup used again starts at row 0 with no bubbles of the last
// conversation. The finished action and the rows are copied into members; the later steps work on
// these copies.
void DialoguePopupBehaviour::Init() {
    const DialoguePopupParameters& parameters = Parameters();
    _onFinishedAction = parameters.FinishedAction;
    _speechDefinitions = parameters.SpeechDefinitions;
    if (auto* gradient = _leftCharacterGradientBg.Get()) gradient->SetActive(false);
    if (auto* gradient = _rightCharacterGradientBg.Get()) gradient->SetActive(false);
    _dialogueIndex = 0;
    _testerSkipClicked = false;
    _isShiftConversationAnimation = false;
    _currentBubble = Engine::Ref<DialogueBubbleBehaviour>();
    if (Engine::UIRect* parent = _bubblesParent.Get()) {
        for (int i = 0; i < parent->ChildCount(); ++i) Engine::Object::Destroy(parent->GetChild(i)->SceneObject());
    }
}

void DialoguePopupBehaviour::OnOpen() {
    Base::OnOpen();
    // Taps and the skip button stay off until OnOpened, as no bubble exists during the open
    // animation.
    _isClickingAvailable = false;
    Managers::CinematicEvents::DialogStarted started;
    started.ShowRegion = Parameters().ShowRegionOnEnd;
    TriggerEvent(started);
}

void DialoguePopupBehaviour::OnOpened() {
    Base::OnOpened();
    _isClickingAvailable = true;
    if (_speechDefinitions.empty()) {
        // Nothing to read: straight to the final state, whose close control ends the popup.
        _dialogueIndex = 0;
        if (auto* graph = Graph()) graph->SendEvent(ShowFinalState);
        return;
    }
    // The first bubble needs no shift, as there is nothing above it to move, so it is shown
    // directly and not through the graph.
    ShowBubble(true);
}

void DialoguePopupBehaviour::OnClose() {
    Base::OnClose();
    if (Parameters().HideMarkers) {
        const PresentationServices* services = GameServices();
        if (services != nullptr && services->GamePopups.SetLocationMarkersActive) {
            services->GamePopups.SetLocationMarkersActive(false);
        }
    }
    _isClickingAvailable = false;
}

void DialoguePopupBehaviour::OnClosed() {
    Base::OnClosed();
    // Taken out first: it runs once, even when it reopens the popup.
    if (std::function<void()> finished = std::exchange(_onFinishedAction, nullptr)) finished();
    TriggerEvent(Managers::CinematicEvents::DialogEnded{});
    DestroyLeftCharacter();
    DestroyRightCharacter();
}

void DialoguePopupBehaviour::OnBackButtonPressed() {
    // Before the first bubble there is nothing to step through; it never closes the dialogue.
    if (_isShiftConversationAnimation || State() != Quarrowe::Common::Popups::PopupState::Open) return;
    Next();
}

void DialoguePopupBehaviour::OnPointerClick(const Engine::PointerEventData& eventData) {
    // The end of a drag, such as scrolling back through the bubbles, must not count as a step.
    if (!_isClickingAvailable || eventData.dragging || _isShiftConversationAnimation) return;
    Next();
}

// One step of the reader. If the current text is still being typed, the step only completes it and
// the index stays. Otherwise the index moves on, held at the row count: with 3 rows it goes from 2
// to 3, which sends the final state, and a further step gives min(4, 3) = 3 and sends it again.
void DialoguePopupBehaviour::Next() {
    if (DialogueBubbleBehaviour* bubble = _currentBubble.Get(); bubble != nullptr && bubble->StopTypeWriteText()) return;
    const int count = static_cast<int>(_speechDefinitions.size());
    _dialogueIndex = std::min(_dialogueIndex + 1, count);
    Engine::UIGraph::GraphController* graph = Graph();
    if (_dialogueIndex >= count) {
        if (graph != nullptr) graph->SendEvent(ShowFinalState);
        return;
    }
    ScrollToBottom();
    // Raised before the event is sent: the callback ignores an answer that finds the flag down, so
    // a graph that answers within SendEvent would otherwise lose the next bubble.
    _isShiftConversationAnimation = true;
    if (graph != nullptr) graph->SendEvent(ShiftConversation);
}

void DialoguePopupBehaviour::ShiftConversationCompleteCallback(const Engine::UIGraph::GraphDataPtr&) {
    // Only a shift this popup asked for moves the conversation on.
    if (!_isShiftConversationAnimation) return;
    _isShiftConversationAnimation = false;
    ShowBubble(false);
}

// Shows the row at _dialogueIndex. The caller has already moved the index; isFirst only tells
// whether an earlier bubble has to be greyed out. An index outside the list and a null row both
// throw ArgumentOutOfRangeException.
void DialoguePopupBehaviour::ShowBubble(bool isFirst) {
    if (!isFirst) {
        if (DialogueBubbleBehaviour* previous = _currentBubble.Get()) previous->SetInactiveState();
    }
    if (_dialogueIndex < 0 || _dialogueIndex >= static_cast<int>(_speechDefinitions.size()) ||
        _speechDefinitions[static_cast<std::size_t>(_dialogueIndex)] == nullptr) {
        throw System::ArgumentOutOfRangeException("index");
    }
    const auto& row = *_speechDefinitions[static_cast<std::size_t>(_dialogueIndex)];
    const PresentationServices* services = GameServices();
    ::Definitions::GameDefinitions* definitions = services != nullptr ? services->Definitions : nullptr;
    if (definitions == nullptr) throw System::NullReferenceException("The dialogue popup has no definitions");
    const auto speaker = definitions->Get<::Definitions::CharacterDefinition>(row.CharacterIdRaw);

    // Only the exact text "Left" selects the left side; every other value, an empty one too, goes
    // to the right.
    const bool isLeft = row.Position == "Left";
    const Engine::Ref<DialogueBubbleBehaviour>& bubbleTemplate = isLeft ? _leftBubbleTemplate : _rightBubbleTemplate;
    Engine::SceneObject* gradient = isLeft ? _leftCharacterGradientBg.Get() : _rightCharacterGradientBg.Get();
    DialogueBubbleBehaviour* bubble =
        Engine::Instantiate(bubbleTemplate, Engine::Ref<Engine::Transform>(_bubblesParent.Get()));
    RefreshCharacter(*speaker, isLeft);
    if (gradient != nullptr) gradient->SetActive(true);
    _currentBubble = bubble;
    // Hidden before Init, because Init ends by sending the event that reveals the bubble; the
    // other way round this would hide it again.
    bubble->Hide();
    bubble->Init(isLeft, Translate(speaker->NameLocaKey), Translate(row.TextLocaKey), Graph());
}

void DialoguePopupBehaviour::RefreshCharacter(const ::Definitions::CharacterDefinition& characterDefinition,
                                              bool isLeft) {
    Side& side = SideOf(isLeft);
    // A side keeps its render while the same asset speaks there again. With two speakers taking
    // turns on opposite sides, each is requested once, since each side remembers its own key.
    if (side.IsRendering && side.CharacterKey == characterDefinition.AssetName) return;
    Managers::RenderTextureManager* renderTextures = RenderTextures();
    Engine::RawImage* image = RawImageOf(isLeft);
    // The side's single image serves every speaker in turn, so the old container is given back
    // before a new one is requested for it.
    if (side.IsRendering && renderTextures != nullptr) renderTextures->ReleaseRenderContainer(image);
    if (renderTextures != nullptr) {
        if (auto* container = renderTextures->RequestRenderContainer<Rendering::CharacterRenderContainer>(image)) {
            Engine::Ref<DialoguePopupBehaviour> self(this);
            container->SetData(characterDefinition, [self, isLeft](Engine::Animator* animator) {
                if (auto* popup = self.Get()) popup->InitCharacterAnimations(isLeft, animator);
            });
        }
    }
    side.IsRendering = true;
    side.CharacterKey = characterDefinition.AssetName;
}

// Takes over the animator of a newly rendered character. The idle count is zeroed first, so a
// character without a known count leaves it at 0 and UpdateIdleAnimation does nothing for that
// side.
void DialoguePopupBehaviour::InitCharacterAnimations(bool isLeft, Engine::Animator* animator) {
    Side& side = SideOf(isLeft);
    side.Animator = animator;
    if (animator == nullptr) return;
    side.TotalIdleAnimations = 0;
    const std::optional<int> idleCount = Rendering::CharacterIdleAnimations::Count(*animator);
    if (!idleCount) return;
    // Besides holding the controller, a set AnimatorOverride tells DestroyCharacter that an idle
    // update was scheduled and has to be unscheduled.
    side.AnimatorOverride =
        std::static_pointer_cast<Engine::AnimatorOverrideController>(Engine::AnimatorControllerSlot::Of(*animator));
    side.TotalIdleAnimations = *idleCount;
    Schedule(IdleUpdateOf(isLeft), 0.0, IdleUpdatePeriod);
}

// The scheduled delegate takes no arguments, hence one method per side. Schedule and Unschedule
// both get theirs from here, so they name the same method and object.
System::Delegate<void()> DialoguePopupBehaviour::IdleUpdateOf(bool isLeft) {
    return isLeft ? System::Delegate<void()>::Bind<&DialoguePopupBehaviour::UpdateLeftIdleAnimation>(this)
                  : System::Delegate<void()>::Bind<&DialoguePopupBehaviour::UpdateRightIdleAnimation>(this);
}

void DialoguePopupBehaviour::UpdateLeftIdleAnimation() { UpdateIdleAnimation(true); }
void DialoguePopupBehaviour::UpdateRightIdleAnimation() { UpdateIdleAnimation(false); }

void DialoguePopupBehaviour::UpdateIdleAnimation(bool isLeft) {
    Side& side = SideOf(isLeft);
    Engine::Animator* animator = side.Animator.Get();
    if (animator == nullptr || side.TotalIdleAnimations <= 0) return;
    // The upper bound passed is one above the count: with 3 idle animations the call is Range(0,
    // 4).
    animator->SetInteger(IdleParameterId(), Engine::Random::Range(0, side.TotalIdleAnimations + 1));
}

void DialoguePopupBehaviour::DestroyLeftCharacter() { DestroyCharacter(true); }
void DialoguePopupBehaviour::DestroyRightCharacter() { DestroyCharacter(false); }

// Can be called repeatedly: the first call clears the rendering flag, the override and the
// animator, so a second one neither releases nor unschedules again.
void DialoguePopupBehaviour::DestroyCharacter(bool isLeft) {
    Side& side = SideOf(isLeft);
    if (side.IsRendering) {
        Managers::RenderTextureManager* renderTextures = RenderTextures();
        if (Engine::RawImage* image = RawImageOf(isLeft); renderTextures != nullptr && image != nullptr) {
            renderTextures->ReleaseRenderContainer(image);
        }
        side.IsRendering = false;
        side.CharacterKey.clear();
    }
    // Must come before the reset below, which clears the very pointer tested here.
    if (side.AnimatorOverride != nullptr) Unschedule(IdleUpdateOf(isLeft));
    side.AnimatorOverride.reset();
    side.Animator = Engine::Ref<Engine::Animator>();
}

// Starts the scroll that Update carries out; at the bottom already, nothing is started. Inertia is
// off only while the movement is stopped, then gets its former value back, so a glide left from a
// drag does not work against the steps.
void DialoguePopupBehaviour::ScrollToBottom() {
    Engine::ScrollRect* scroll = _scrollRect.Get();
    if (scroll == nullptr || scroll->VerticalNormalizedPosition() <= 0.0F) return;
    const bool inertia = scroll->Inertia();
    scroll->SetInertia(false);
    scroll->StopMovement();
    scroll->SetInertia(inertia);
    _scrollToBottom = true;
}

void DialoguePopupBehaviour::OnSkipClicked(bool isEnabled) {
    if (!isEnabled || !_isClickingAvailable || _testerSkipClicked) return;
    // Lets one skip through per showing; Init lowers the flag again.
    _testerSkipClicked = true;
    CloseSelf();
}

Managers::RenderTextureManager* DialoguePopupBehaviour::RenderTextures() const {
    PresentationContext* context = Base::Context();
    return context != nullptr ? context->RenderTextureManager() : nullptr;
}

const PresentationServices* DialoguePopupBehaviour::GameServices() const {
    PresentationContext* context = Base::Context();
    return context != nullptr ? &context->Services() : nullptr;
}

std::string DialoguePopupBehaviour::Translate(const std::string& key) const {
    PresentationContext* context = Base::Context();
    // Without a context or localization the key itself is shown in place of a text.
    return context != nullptr && context->HasLocalization() ? context->Localization().Translate(key) : key;
}

} // namespace Game::Presentation::UI::Popups
