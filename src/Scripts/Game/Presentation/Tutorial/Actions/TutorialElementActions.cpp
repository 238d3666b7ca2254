/*
 * Runs the tutorial actions that act on named scene elements: visibility, button locks and clicks,
 * highlight pulses, arrows, the drag hint, the hand and the focus overlay. ParseParameters reads
 * an action's values in a fixed order, and Execute later asks the tutorial manager for the element
 * by name. When the element is missing, some actions leave their wish in the manager's memory, the
 * highlights retry, and others just log. Work that finishes later runs through tween callbacks,
 * button listeners and delayed calls, which check that the action still lives before using it or
 * capture only the text they need. The drag hint is the one piece of state shared between actions.
 */
#include "Scripts/Game/Presentation/Tutorial/Actions/TutorialElementActions.h"

#include <memory>

#include "Engine/Camera.h"
#include "Engine/Instantiate.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Object.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibObjectVisibilityController.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialBehaviour.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialManager.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialArrow.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialButton.h"
#include "Scripts/Game/Presentation/Tutorial/Utils/DelayedCall.h"
#include "Scripts/Game/Presentation/Tutorial/Utils/ParameterText.h"
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBase.h"
#include "Scripts/Utils/SceneObjectExtensions.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Presentation::Tutorial {

namespace {

using ButtonListener = Engine::Button::ButtonClickedEvent::Listener;

// The elements' visibility: a visibility controller records the tutorial's wish among its
// others; without one the object itself is switched.
void SetElementVisible(Engine::Transform* element, bool visible) {
    if (auto* controller = element->GetComponent<Quarrowe::Common::UxLibrary::UXLibObjectVisibilityController>()) {
        controller->SetActive(visible, "tutorial", false);
    } else {
        element->SceneObject()->SetActive(visible);
    }
}

// An element that is not in the scene yet does not fail the step: the wish goes into the manager's
// memory under the action's group, with the visibility that was asked for.
void ShowOrHide(TutorialManager& manager, const std::string& group, const std::string& name, bool visible) {
    Engine::Transform* element = manager.FindVisualElement(name);
    if (element == nullptr) {
        manager.Memory().AddVisibility(group, name, visible);
        Log::Warning("Visual element " + name + ", not found - added to memory");
        return;
    }
    SetElementVisible(element, visible);
}

// Switches the objects themselves, past any visibility controller, unlike the single-element
// actions. A name without matches does nothing: no log and no entry in memory.
void SetAllActive(TutorialManager& manager, const std::string& name, bool active) {
    for (Engine::Transform* element : manager.FindVisualElements(name)) element->SceneObject()->SetActive(active);
}

// An ease by its name in any letter case; the reader's error text otherwise.
Engine::Ease ParseEase(const std::string& value, const std::string& id) {
    Engine::Ease ease = Engine::Ease::Linear;
    // Tested before the parse so that an empty cell gets its own message. The Linear above never
    // reaches a caller as a fallback, because both failures throw.
    if (value.empty()) throw System::Exception("ToEnum doesn't support empty string as value! id: " + id);
    if (!Engine::TryParseEase(value, ease)) {
        throw System::Exception(
            System::String::Format("Failed to parse value: {0} to enum: {1}! id: {2}", value, "Ease", id));
    }
    return ease;
}

// For delayed calls that keep only the trigger's name. It needs no action object, so it still
// works when the action that scheduled it is gone.
void RaiseTrigger(const std::string& name) {
    if (!TutorialEvents::TutorialCustomTriggerEvent.Empty()) TutorialEvents::TutorialCustomTriggerEvent(name, std::nullopt);
}

constexpr std::string_view JumpStyle = "jump";

void SetLocalY(Engine::Transform* transform, float y) {
    Engine::Vector3 position = transform->LocalPosition();
    position.y = y;
    transform->SetLocalPosition(position);
}

// The pulse of a highlight: the local y towards the factor for "jump", else the local scale
// towards the default scale times the factor; looping back and forth, bound to the element.
Engine::Tween StartPulse(Engine::Transform* element, bool jump, const Engine::Vector3& defaultScale, float scaleCoef,
                         float duration, std::int32_t loopCount, Engine::Ease ease) {
    // The tween's functions hold a checked reference instead of the raw pointer, so a step that
    // runs after the element is destroyed reads 0 or writes nothing.
    Engine::Ref<Engine::Transform> target(element);
    Engine::Tween tween;
    if (jump) {
        // For a jump the factor is the end height itself, not a multiplier. Callers put the local
        // y at 0 first, so a factor of 20 moves the element from 0 to 20 and back.
        tween = Engine::Tweens::To(
            [target] { return target ? target->LocalPosition().y : 0.0F; },
            [target](float y) {
                if (target) SetLocalY(target.Get(), y);
            },
            scaleCoef, duration);
    } else {
        const Engine::Vector3 from = defaultScale;
        const Engine::Vector3 to = defaultScale * scaleCoef;
        // The tween runs a plain 0 to 1 and the setter blends the two scales. With a default scale
        // of 2 and a factor of 1.2 the end is 2.4, so t = 0.5 gives 2 + 0.4 * 0.5 = 2.2 on each
        // axis.
        tween = Engine::Tweens::To([] { return 0.0F; },
                                   [target, from, to](float t) {
                                       if (target) target->SetLocalScale(from + (to - from) * t);
                                   },
                                   1.0F, duration);
    }
    // The target set here is the key by which Tweens::Kill(element, ...) finds the pulse; without
    // it neither a new highlight nor StopHighlightElement could end it.
    tween.SetLoops(loopCount, Engine::LoopType::Yoyo).SetEase(ease).SetTarget(element).SetLink(element->SceneObject());
    return tween;
}

} // namespace

// ---- show and hide

void ShowElementTutorialAction::ParseParameters() { _element = GetNextString(); }
void ShowElementTutorialAction::Execute() { ShowOrHide(*TutorialManager(), _group, _element, true); }

void HideElementTutorialAction::ParseParameters() { _element = GetNextString(); }
void HideElementTutorialAction::Execute() { ShowOrHide(*TutorialManager(), _group, _element, false); }

void ShowAllElementsTutorialAction::ParseParameters() { _element = GetNextString(); }
void ShowAllElementsTutorialAction::Execute() { SetAllActive(*TutorialManager(), _element, true); }

void HideAllElementsTutorialAction::ParseParameters() { _element = GetNextString(); }
void HideAllElementsTutorialAction::Execute() { SetAllActive(*TutorialManager(), _element, false); }

// ---- buttons

void ClickButtonTutorialAction::ParseParameters() {
    // Each GetNext call takes the next parameter, so the order of the calls is the format of the
    // row. Swapping two lines here or in the other ParseParameters methods changes what existing
    // rows mean.
    _id = GetNextString();
    _customTrigger = GetNextString();
}
void ClickButtonTutorialAction::Execute() {
    Engine::Transform* element = TutorialManager()->FindVisualElement(_id);
    if (element == nullptr) {
        Log::Warning(System::String::Format("ClickButtonTutorialAction - Could not find visual element with id {0}, {1}",
                                            _id, ToString()));
    } else if (auto* button = element->GetComponent<Engine::Button>()) {
        button->OnClick().Invoke();
    } else {
        Log::Warning(System::String::Format(
            "ClickButtonTutorialAction - Could not find button component on visual element with id {0}, {1}", _id,
            ToString()));
    }
    // Raised in all three cases, also when the element or its button is missing, so steps that
    // wait for this trigger are not held up by a failed click.
    RaiseCustomTrigger(_customTrigger);
}

void LockButtonTutorialAction::ParseParameters() {
    _id = GetNextString();
    _text = GetNextString();
    // The last parameter is optional: the check comes first and stops the read when the row has
    // ended, which leaves the force flag false.
    _force = HasNextParameter() && GetNextBool();
}
void LockButtonTutorialAction::Execute() {
    Engine::Transform* element = TutorialManager()->FindVisualElement(_id);
    if (element != nullptr) {
        TutorialManager()->LockButton(element, _text, _force);
        return;
    }
    // The lock is kept with its text and force flag, so that it can be applied with the same
    // values once the element is there.
    TutorialManager()->Memory().AddLocked(_group, _id, _text, _force);
    Log::Warning("LockButtonTutorialAction: Visual element " + _id + ", not found - added to memory");
}

void UnLockButtonTutorialAction::ParseParameters() { _id = GetNextString(); }
void UnLockButtonTutorialAction::Execute() {
    Engine::Transform* element = TutorialManager()->FindVisualElement(_id);
    if (element == nullptr) {
        // A lock may still be waiting in memory for an element that never appeared. Dropping it
        // here keeps an unlocked button from being locked later. The entry is named by id alone,
        // without the group it was added under.
        TutorialManager()->Memory().RemoveLocked(_id);
        Log::Warning("UnLockButtonTutorialAction: TutorialButton " + _id + ", not found");
        return;
    }
    // Two kinds of component can carry the lock. The marker is tried only when the element has no
    // TutorialButton, so an element with both has just its TutorialButton unlocked.
    if (auto* button = element->GetComponent<TutorialButton>()) {
        button->UnLock();
    } else if (auto* marker = element->GetComponent<UI::Markers::MarkerBase<>>()) {
        marker->UnLock();
    } else {
        Log::Warning("UnLockButtonTutorialAction: Found " + _id + ", but it doesn't have a TutorialButton component.");
    }
}

// ---- highlights

void HighlightTutorialActionBase::ParseParameters() {
    _element = GetNextString();
    _scaleCoef = GetNextFloat();
    _duration = GetNextFloat();
    _loopCount = GetNextInt();
    // An unknown or empty ease throws from here, so the parse stops and the fields below keep
    // their earlier values. The id goes along only for the error text.
    _ease = ParseEase(GetNextString(), _id);
    _endOnButtonClick = GetNextBool();
    _customTrigger = GetNextString();
    _style = GetNextString();
}

void HighlightElementTutorialAction::Execute() {
    // A repeated run first ends its own earlier pulse. Completing that pulse calls
    // OnHighlightEnded, which raises the custom trigger, and listeners may destroy the element;
    // that is why the reference is read again before the scale is restored.
    if (Engine::Transform* previous = _elementTransform.Get()) {
        Engine::Tweens::Kill(previous, true);
        if (Engine::Transform* still = _elementTransform.Get()) {
            still->SetLocalScale(_defaultScale);
            if (_resetY) SetLocalY(still, 0.0F);
        }
    }
    Engine::Transform* element = TutorialManager()->FindVisualElement(_element);
    // Stored before the null check, so after a failed search the action no longer points at the
    // element of its earlier run.
    _elementTransform = Engine::Ref<Engine::Transform>(element);
    _resetY = false;
    if (element == nullptr) {
        Log::Warning(System::String::Format("HighlightElementTutorialAction failed to find object: {0}, {1}", _element,
                                            ToString()));
        Retry();
        return;
    }
    // Must come before the scale is read. Another highlight may be pulsing this element, and its
    // end callback puts the scale back. Read in mid-pulse, a scale of 1 could be taken as 1.1 and
    // would then be kept as the default.
    Engine::Tweens::Kill(element, true);
    _defaultScale = element->LocalScale();
    const bool jump = _style == JumpStyle;
    // A jump rests at local y 0: the element is put there before the pulse and again when it ends.
    // The flag tells the later resets to do so, since a scale pulse must leave the position alone.
    if (jump) {
        _resetY = true;
        SetLocalY(element, 0.0F);
    }
    // The tween can outlast the action. The callback therefore holds a weak reference to the life
    // state and looks at its alive flag before it touches this.
    const std::weak_ptr<System::LifeState> life = Life();
    auto ended = [this, life] {
        const auto alive = life.lock();
        if (alive != nullptr && alive->alive.load()) OnHighlightEnded();
    };
    // Attached to both events, so a pulse that is killed early also puts the element back and
    // raises the trigger, not just one that runs through its loops.
    StartPulse(element, jump, _defaultScale, _scaleCoef, _duration, _loopCount, _ease).OnComplete(ended).OnKill(ended);
    if (_endOnButtonClick) {
        if (auto* button = element->GetComponent<Engine::Button>()) {
            button->OnClick().AddListener(ButtonListener::Bind<&HighlightElementTutorialAction::OnHighlightEnded>(this));
        } else {
            Log::Warning(System::String::Format("HighlightElementTutorialAction failed to find button on object: {0}, {1}",
                                                _element, ToString()));
        }
    }
}

// Reached from the pulse's end and, when the row asks for it, from a click on the element's
// button. The trigger is raised even when the element is gone by then.
void HighlightElementTutorialAction::OnHighlightEnded() {
    if (Engine::Transform* element = _elementTransform.Get()) {
        element->SetLocalScale(_defaultScale);
        if (_resetY) SetLocalY(element, 0.0F);
    }
    RaiseCustomTrigger(_customTrigger);
}

void HighlightAllElementsTutorialAction::ResetElements() {
    for (std::size_t i = 0; i < _elementTransforms.size(); ++i) {
        Engine::Transform* element = _elementTransforms[i].Get();
        if (element == nullptr) continue;
        // The scales belong to the elements by index, but this can run while Execute is still
        // filling them. If it is called during the second of three elements, only one scale is
        // stored, and the size check leaves the other two as they are.
        if (i < _defaultScale.size()) element->SetLocalScale(_defaultScale[i]);
        if (_resetY) SetLocalY(element, 0.0F);
    }
}

void HighlightAllElementsTutorialAction::Execute() {
    if (!_elementTransforms.empty()) {
        // A copy: the kills run this action's completion, which walks the list.
        const std::vector<Engine::Ref<Engine::Transform>> previous = _elementTransforms;
        // The old scales are still in place here, as they are cleared only further down, so index
        // i fits the copied list. The reference is checked once more after the kill, because the
        // callbacks may have destroyed the element.
        for (std::size_t i = 0; i < previous.size(); ++i) {
            Engine::Transform* element = previous[i].Get();
            if (element == nullptr) continue;
            Engine::Tweens::Kill(element, true);
            if (previous[i] && i < _defaultScale.size()) previous[i]->SetLocalScale(_defaultScale[i]);
        }
        if (_resetY) {
            for (const auto& element : previous) {
                if (element) SetLocalY(element.Get(), 0.0F);
            }
        }
    }
    _elementTransforms.clear();
    for (Engine::Transform* element : TutorialManager()->FindVisualElements(_element)) {
        _elementTransforms.emplace_back(element);
    }
    _defaultScale.clear();
    _resetY = false;
    // Cleared only after the kills above. The first of them ends the earlier run and sets the
    // flag, and the others then return early; clearing it sooner would let the earlier run raise
    // its trigger again.
    _tweenCompleted = false;
    const bool jump = _style == JumpStyle;
    const std::weak_ptr<System::LifeState> life = Life();
    auto ended = [this, life] {
        const auto alive = life.lock();
        if (alive != nullptr && alive->alive.load()) OnHighlightEnded();
    };
    // By index: a kill below may run the completion of this very run.
    for (std::size_t i = 0; i < _elementTransforms.size(); ++i) {
        Engine::Transform* element = _elementTransforms[i].Get();
        if (element == nullptr) {
            // A placeholder for an element that was destroyed while the loop ran. Without it the
            // scales of the elements behind it would move down by one and be given to the wrong
            // ones.
            _defaultScale.emplace_back(1.0F, 1.0F, 1.0F);
            continue;
        }
        // As in the single highlight, a running pulse is ended first so that the scale stored next
        // is the resting one.
        Engine::Tweens::Kill(element, true);
        _defaultScale.push_back(element->LocalScale());
        if (jump) {
            _resetY = true;
            for (const auto& each : _elementTransforms) {
                if (each) SetLocalY(each.Get(), 0.0F);
            }
        }
        StartPulse(element, jump, _defaultScale.back(), _scaleCoef, _duration, _loopCount, _ease)
            .OnComplete(ended)
            .OnKill(ended);
        if (_endOnButtonClick) {
            if (auto* button = element->GetComponent<Engine::Button>()) {
                button->OnClick().AddListener(
                    ButtonListener::Bind<&HighlightAllElementsTutorialAction::OnHighlightEnded>(this));
            } else {
                Log::Warning(System::String::Format(
                    "HighlightElementTutorialAction failed to find button on object: {0}, {1}", _element, ToString()));
            }
        }
    }
    // Tested on the list and not on living elements: a retry follows when the name matched
    // nothing, not when the matches were destroyed along the way.
    if (_elementTransforms.empty()) {
        Log::Warning(System::String::Format("HighlightElementTutorialAction failed to find object: {0}, {1}", _element,
                                            ToString()));
        Retry();
    }
}

void HighlightAllElementsTutorialAction::OnHighlightEnded() {
    // The pulses and the button clicks of one run share this method. The first to arrive resets
    // the elements and raises the trigger, and the flag turns the rest away, so three highlighted
    // elements raise it once.
    if (_tweenCompleted) return;
    ResetElements();
    _tweenCompleted = true;
    RaiseCustomTrigger(_customTrigger);
}

void StopHighlightElementTutorialAction::ParseParameters() { _element = GetNextString(); }
void StopHighlightElementTutorialAction::Execute() {
    const std::vector<Engine::Transform*> elements = TutorialManager()->FindVisualElements(_element);
    if (elements.empty()) {
        Log::Warning("HighlightElementTutorialAction failed to find object: " + _element);
        return;
    }
    // Checked references replace the raw pointers before the first kill, since ending one pulse
    // runs callbacks that may destroy an element further down the list. Those callbacks also
    // restore scale and height; nothing is restored here.
    std::vector<Engine::Ref<Engine::Transform>> refs(elements.begin(), elements.end());
    for (const auto& element : refs) {
        if (element) Engine::Tweens::Kill(element.Get(), true);
    }
}

// ---- arrows

ShowArrowTutorialAction::~ShowArrowTutorialAction() { Unsubscribe(); }

// Takes the listeners away before the base class disposes. The destructor does the same for an
// action that was never disposed, and a second call skips the events whose flags are already
// cleared.
void ShowArrowTutorialAction::Dispose() {
    Unsubscribe();
    TutorialAction::Dispose();
}

void ShowArrowTutorialAction::ParseParameters() {
    _targetName = GetNextString();
    _delay = GetNextFloat();
    // Read into locals first because C++ does not fix the order in which function arguments are
    // evaluated. With both reads inside the constructor call, x and y could be swapped.
    const float x = GetNextFloat();
    const float y = GetNextFloat();
    _offset = Engine::Vector3(x, y, 0.0F);
    const std::string type = GetNextString();
    if (ParameterText::EqualsIgnoringCase(type, "WeakArrow")) {
        _type = Type::WeakArrow;
    } else if (ParameterText::EqualsIgnoringCase(type, "ButtonArrow")) {
        _type = Type::ButtonArrow;
    } else if (ParameterText::EqualsIgnoringCase(type, "PermanentArrow")) {
        _type = Type::PermanentArrow;
    } else {
        throw System::ArgumentException("Requested value '" + type + "' was not found.");
    }
    _templatePath = GetNextString();
    // A path that is empty or only spaces selects the default arrow template.
    if (ParameterText::Trim(_templatePath).empty()) _templatePath = std::string(TutorialArrowTemplateId);
    _rotation = GetNextFloat();
}

void ShowArrowTutorialAction::Execute() {
    Engine::Transform* target = TutorialManager()->FindVisualElement(_targetName);
    if (target == nullptr) {
        Log::Warning("ShowArrowTutorialAction is missing VisualElement target:" + _targetName);
        return;
    }
    // Decides how PlaceArrow works: a UI element gets the arrow as its child, while an object in
    // the world gets one on the tutorial canvas, placed through the camera.
    _targetingCanvas = dynamic_cast<Engine::UIRect*>(target) != nullptr;
    Engine::Button* button = target->GetComponent<Engine::Button>();
    _button = Engine::Ref<Engine::Button>(button);
    // Only a weak arrow listens to popups, and the opening or closing of whichever popup removes
    // it. The flag records the subscription for Unsubscribe.
    if (_type == Type::WeakArrow) {
        TutorialEvents::PopupCloseStart +=
            System::Event<const std::string&>::Handler::Bind<&ShowArrowTutorialAction::OnPopupChanged>(this);
        TutorialEvents::PopupOpenStart +=
            System::Event<const std::string&>::Handler::Bind<&ShowArrowTutorialAction::OnPopupChanged>(this);
        _popupSubscribed = true;
    }
    // A target with a button is followed by that button's own click. One without is followed by
    // the general click event, which brings only a name. A permanent arrow listens to neither.
    if (button == nullptr) {
        _targetTransform = Engine::Ref<Engine::Transform>(target);
        if (_type != Type::PermanentArrow) {
            TutorialEvents::ButtonClicked +=
                System::Event<const std::string&>::Handler::Bind<&ShowArrowTutorialAction::OnButtonClicked>(this);
            _clickSubscribed = true;
        }
    } else if (_type != Type::PermanentArrow) {
        button->OnClick().AddListener(ButtonListener::Bind<&ShowArrowTutorialAction::OnTargetButtonClicked>(this));
    }
    const std::weak_ptr<System::LifeState> life = Life();
    DelayedCall::To(
        [this, life] {
            const auto alive = life.lock();
            if (alive != nullptr && alive->alive.load()) PlaceArrow();
        },
        _delay);
}

void ShowArrowTutorialAction::PlaceArrow() {
    // Runs after the delay, so the target of a button is taken from the checked reference now. A
    // target without a button was already stored by Execute.
    if (Engine::Button* button = _button.Get()) _targetTransform = Engine::Ref<Engine::Transform>(button->Transform());
    Engine::Transform* parent = nullptr;
    if (_targetingCanvas) {
        parent = _targetTransform.Get();
    } else {
        auto* behaviour = TutorialManager() != nullptr ? TutorialManager()->ActiveBehaviour() : nullptr;
        if (behaviour != nullptr && behaviour->TutorialCanvas) {
            parent = behaviour->TutorialCanvas->Transform();
        } else {
            Log::Warning("ShowArrowTutorialAction.GetArrowUIHolder is missing TutorialArrowHolder object");
        }
    }
    if (parent == nullptr) {
        Log::Warning("Missing parent for ShowArrowTutorialAction: " + ToString());
        return;
    }
    Engine::Transform* target = _targetTransform.Get();
    if (target == nullptr) {
        Log::Warning("Missing _targetTransform for ShowArrowTutorialAction: " + ToString());
        return;
    }
    const auto* arrowTemplate = Engine::Resources::Load<Engine::SceneObject>(_templatePath);
    if (arrowTemplate == nullptr) {
        Log::Warning("Tutorial arrow cannot be added to:" + _targetName + ", object not found");
        return;
    }
    Engine::SceneObject* arrow = nullptr;
    if (_targetingCanvas) {
        arrow = Engine::Instantiate(arrowTemplate, target->Position(), Engine::Quaternion::identity,
                                    Engine::Ref<Engine::Transform>(parent));
        // The arrow is created at the target's world position, then the offset is added in the
        // parent's local units, so it scales with the element.
        arrow->Transform()->SetLocalPosition(arrow->Transform()->LocalPosition() + _offset);
    } else {
        const Engine::Camera* camera = Engine::Camera::Main();
        // The target's world position is turned into a screen point and the offset is added to
        // that. Without a main camera the screen point is the zero vector, and the arrow starts at
        // the offset alone.
        const Engine::Vector3 screen = camera != nullptr ? camera->WorldToScreenPoint(target->Position()) : Engine::Vector3();
        arrow = Engine::Instantiate(arrowTemplate, screen + _offset, Engine::Quaternion::identity,
                                    Engine::Ref<Engine::Transform>(parent));
        if (auto* pointer = arrow->GetComponent<TutorialArrow>()) pointer->Set3DTarget(target->Position(), _offset);
    }
    arrow->Transform()->SetLocalRotation(Engine::Quaternion::Euler(0.0F, 0.0F, _rotation));
    // HideArrow builds the same name from the target's name and this suffix to find the arrow, so
    // the two must stay in step.
    arrow->SetName(_targetName + std::string(ArrowNameSuffix));
    _arrow = Engine::Ref<Engine::SceneObject>(arrow);
}

void ShowArrowTutorialAction::OnPopupChanged(const std::string&) { RemoveArrow(); }

void ShowArrowTutorialAction::OnButtonClicked(const std::string& buttonName) {
    // A weak arrow goes at a click on whichever button is reported, a button arrow only when the
    // reported name is its target's. For target "Shop", a click on "Map" removes the weak arrow
    // but leaves the button arrow.
    if (_type == Type::WeakArrow || (_type == Type::ButtonArrow && buttonName == _targetName)) RemoveArrow();
}

void ShowArrowTutorialAction::OnTargetButtonClicked() { RemoveArrow(); }

void ShowArrowTutorialAction::RemoveArrow() {
    Unsubscribe();
    // The reference is checked because HideArrow may already have destroyed the arrow.
    if (_arrow) Engine::Object::Destroy(_arrow);
}

// Called from the destructor, so nothing may be thrown out of it: an exception leaving a noexcept
// function ends the program, hence the catch that swallows it. Each flag is cleared before its
// handlers are removed, so a failure there is not tried again.
void ShowArrowTutorialAction::Unsubscribe() noexcept {
    try {
        if (Engine::Button* button = _button.Get()) {
            button->OnClick().RemoveListener(ButtonListener::Bind<&ShowArrowTutorialAction::OnTargetButtonClicked>(this));
        }
        if (_clickSubscribed) {
            _clickSubscribed = false;
            TutorialEvents::ButtonClicked -=
                System::Event<const std::string&>::Handler::Bind<&ShowArrowTutorialAction::OnButtonClicked>(this);
        }
        if (_popupSubscribed) {
            _popupSubscribed = false;
            TutorialEvents::PopupCloseStart -=
                System::Event<const std::string&>::Handler::Bind<&ShowArrowTutorialAction::OnPopupChanged>(this);
            TutorialEvents::PopupOpenStart -=
                System::Event<const std::string&>::Handler::Bind<&ShowArrowTutorialAction::OnPopupChanged>(this);
        }
    } catch (...) {}
}

void HideArrowTutorialAction::ParseParameters() { _buttonName = GetNextString(); }
void HideArrowTutorialAction::Execute() {
    // Works by name, so it also removes an arrow that was placed by another action.
    Engine::Transform* arrow =
        TutorialManager()->FindVisualElement(_buttonName + std::string(ShowArrowTutorialAction::ArrowNameSuffix));
    if (arrow == nullptr) {
        Log::Warning("HideArrowTutorialArrow failed to find arrow for button: " + _buttonName);
        return;
    }
    Engine::Object::Destroy(arrow->SceneObject());
}

// ---- the drag hint

namespace {

// The one drag hint of the tutorial, shared by every DragDrop and DragDropEnd.
struct DragHint {
    Engine::Ref<TutorialArrow> Current;
    bool Removed = false;
    // Which scheduled creation may still run: a removal invalidates every earlier one.
    std::uint64_t Generation = 0;
};

DragHint& SharedHint() {
    // A local static is created at the first call and is the same object for every caller, which
    // is how one action can remove the hint of another.
    static DragHint hint;
    return hint;
}

} // namespace

void DragDropTutorialAction::RemoveHint() {
    DragHint& hint = SharedHint();
    hint.Removed = true;
    // Raised even when no hint is on screen, because a creation may still be waiting for its delay
    // and would otherwise show a hint that was already removed.
    ++hint.Generation;
    if (TutorialArrow* arrow = hint.Current.Get()) {
        arrow->Hide();
        Engine::Object::Destroy(arrow->SceneObject());
    }
    hint.Current = Engine::Ref<TutorialArrow>();
}

void DragDropTutorialAction::ParseParameters() {
    _elementName = GetNextString();
    _targetName = GetNextString();
    _duration = GetNextFloat();
    _delay = GetNextFloat();
    const float startX = GetNextFloat();
    const float startY = GetNextFloat();
    _offsetStart = Engine::Vector3(startX, startY, 0.0F);
    const float endX = GetNextFloat();
    const float endY = GetNextFloat();
    _offsetEnd = Engine::Vector3(endX, endY, 0.0F);
}

void DragDropTutorialAction::Execute() {
    // The removal must come first, as it sets Removed and moves the generation on. Clearing the
    // flag and reading the number afterwards makes this run the only one whose creation may still
    // go ahead.
    RemoveHint();
    DragHint& hint = SharedHint();
    hint.Removed = false;
    const std::uint64_t generation = hint.Generation;
    const std::weak_ptr<System::LifeState> life = Life();
    DelayedCall::To(
        [this, life, generation] {
            const auto alive = life.lock();
            if (alive == nullptr || !alive->alive.load()) return;
            // The flag alone is not enough. Say the first run schedules with generation 1, and a
            // second run starts before that delay is over: the generation becomes 2 and Removed is
            // false again. The first call then finds 2 instead of 1 and returns, so only the
            // second run creates a hint.
            if (SharedHint().Removed || SharedHint().Generation != generation) return;
            CreateHint();
        },
        _delay);
}

void DragDropTutorialAction::CreateHint() {
    const auto* hintTemplate = Engine::Resources::Load<TutorialArrow>(std::string(TutorialArrowTemplateId));
    if (hintTemplate == nullptr) {
        Log::Warning("DragDropTutorialAction: missing template " + std::string(TutorialArrowTemplateId));
        return;
    }
    // Both ends are searched for now, after the delay, and not in Execute, so elements that appear
    // in the meantime are found.
    Engine::Transform* start = TutorialManager()->FindVisualElement(_elementName);
    if (start == nullptr) {
        Log::Warning("Failed to find start, name:" + _elementName);
        return;
    }
    Engine::Transform* end = TutorialManager()->FindVisualElement(_targetName);
    if (end == nullptr) {
        Log::Warning("Failed to find end, name:" + _targetName);
        return;
    }
    // Only the start has to be active; the end needs merely to exist.
    if (!start->SceneObject()->ActiveSelf() || !start->SceneObject()->ActiveInHierarchy()) {
        Log::Warning("Tutorial arrow cannot be added to " + _elementName + " because it's not active");
        return;
    }
    Engine::Transform* parent = ::Utils::SceneObjectExtensions::GetCommonParent(start, end);
    TutorialArrow* hint = Engine::Instantiate(hintTemplate, start->Position() + _offsetStart, Engine::Quaternion::identity,
                                              Engine::Ref<Engine::Transform>(parent));
    // Handed to the shared state so that the next RemoveHint, from whichever action, can destroy
    // it.
    SharedHint().Current = Engine::Ref<TutorialArrow>(hint);
    hint->DragFromTo(start, _offsetStart, end, _offsetEnd, _duration);
}

void DragDropEndTutorialAction::ParseParameters() { _customAction = GetNextString(); }
void DragDropEndTutorialAction::Execute() {
    // Ends the hint of whichever DragDrop ran last, including one still waiting for its delay, and
    // only then raises the trigger.
    DragDropTutorialAction::RemoveHint();
    RaiseCustomTrigger(_customAction);
}

// ---- the hand

namespace {

// The row of a hand action: element, mirrored, scale, rotation, offset x and y, for a drag its
// target x and y, then whether a tap makes it disappear and whether it is a marker.
template <class NextString, class NextBool, class NextFloat>
void ReadHandRow(TutorialHandEvent& hand, bool drag, bool& disappearOnTap, bool& isMarker, NextString nextString,
                 NextBool nextBool, NextFloat nextFloat) {
    // The reads come in as callables because this free function serves two action classes, each
    // passing its own reader. The calls must stay in the order of the row.
    hand.ElementName = nextString();
    hand.IsMirrored = nextBool();
    hand.Scale = nextFloat();
    hand.Rotation = nextFloat();
    hand.OffsetX = nextFloat();
    hand.OffsetY = nextFloat();
    // A tap takes nothing from the row here, so its row has 8 parameters and a drag's has 10. The
    // tap flag is thus the 7th parameter in one and the 9th in the other.
    hand.TargetX = drag ? nextFloat() : 0.0F;
    hand.TargetY = drag ? nextFloat() : 0.0F;
    hand.AnimationName = drag ? TutorialHand::DragAnimation : TutorialHand::TapAnimation;
    disappearOnTap = nextBool();
    isMarker = nextBool();
    hand.IsMarker = isMarker;
}

void ShowHandOn(TutorialManager& manager, const TutorialHandEvent& hand, bool disappearOnTap,
                bool isMarker) {
    Engine::Transform* element = manager.FindVisualElement(hand.ElementName);
    if (element == nullptr) {
        // A missing element ends the action here: nothing is kept in memory and there is no retry.
        Log::Error("TalkingHandTutorialAction: Visual element " + hand.ElementName + " not found");
        return;
    }
    manager.ShowHand(element, hand, disappearOnTap, isMarker);
}

} // namespace

void TutorialHandTutorialAction::ParseParameters() {
    ReadHandRow(
        _tutorialHandEvent, false, _disappearOnTap, _isMarker, [this] { return GetNextString(); },
        [this] { return GetNextBool(); }, [this] { return GetNextFloat(); });
}
void TutorialHandTutorialAction::Execute() {
    ShowHandOn(*TutorialManager(), _tutorialHandEvent, _disappearOnTap, _isMarker);
}

void TutorialHandDragTutorialAction::ParseParameters() {
    ReadHandRow(
        _tutorialHandEvent, true, _disappearOnTap, _isMarker, [this] { return GetNextString(); },
        [this] { return GetNextBool(); }, [this] { return GetNextFloat(); });
}
void TutorialHandDragTutorialAction::Execute() {
    ShowHandOn(*TutorialManager(), _tutorialHandEvent, _disappearOnTap, _isMarker);
}

// ---- the focus overlay

void ShowFocusOverlayTutorialAction::ParseParameters() {
    _element = GetNextString();
    _duration = GetNextFloat();
    _alpha = GetNextFloat();
    _customTrigger = GetNextString();
}
void ShowFocusOverlayTutorialAction::Execute() {
    Engine::Transform* element = TutorialManager()->FindVisualElement(_element);
    if (element == nullptr) {
        Log::Warning("ShowFocusOverlayTutorialAction failed to find object: " + _element);
        // Without its element the action ends before the delayed call, so the custom trigger does
        // not come either.
        return;
    }
    if (!TutorialEvents::ShowFocusOverlay.Empty()) TutorialEvents::ShowFocusOverlay(element, _duration, _alpha);
    // Keeps a copy of the name and not the action, so the trigger comes after the duration even if
    // the action is disposed meanwhile. It is timed by the duration alone and does not depend on
    // an overlay having answered the event.
    DelayedCall::To([trigger = _customTrigger] { RaiseTrigger(trigger); }, _duration);
}

void HideFocusOverlayTutorialAction::ParseParameters() {
    _duration = GetNextFloat();
    _customTrigger = GetNextString();
}
void HideFocusOverlayTutorialAction::Execute() {
    // Names no element: the event carries only the duration, and the trigger follows after the
    // same time, whether or not there was a listener.
    if (!TutorialEvents::HideFocusOverlay.Empty()) TutorialEvents::HideFocusOverlay(_duration);
    DelayedCall::To([trigger = _customTrigger] { RaiseTrigger(trigger); }, _duration);
}

} // namespace Game::Presentation::Tutorial
