#include "Engine/Input/TouchScript.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Object.h"
#include "Engine/Physics.h"
#include "Engine/Rendering/ScreenCapture.h"
#include "Engine/SceneObject.h"
#include "Engine/Screen.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/UI/BasicText.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/PointerPress.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "System/NumberFormat.h"
#include "System/String.h"

namespace Engine {

namespace {

constexpr std::string_view WithinWord = " within ";
// Between a name of a path and its number among the siblings of that name.
constexpr char SiblingMark = '#';
constexpr std::size_t MaxSiblingDigits = 6;

// The first word and the trimmed rest.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    const auto space = text.find_first_of(" \t");
    if (space == std::string_view::npos) return {text, {}};
    std::string_view rest = text.substr(space);
    const auto start = rest.find_first_not_of(" \t");
    return {text.substr(0, space), start == std::string_view::npos ? std::string_view{} : rest.substr(start)};
}

bool ParseSeconds(std::string_view text, float& seconds) {
    double value = 0;
    if (!System::Double::TryParse(text, value) || !std::isfinite(value) || value < 0 || value > 86400) return false;
    seconds = static_cast<float>(value);
    return true;
}

// A world coordinate: a finite number no further than a million from the origin.
bool ParseCoordinate(std::string_view text, float& value) {
    double parsed = 0;
    if (!System::Double::TryParse(text, parsed) || !std::isfinite(parsed) || std::fabs(parsed) > 1e6) return false;
    value = static_cast<float>(parsed);
    return true;
}

// A name of a wanted path split at its sibling number: "Card(Clone)#2" is the second of the
// siblings named "Card(Clone)"; a name without one takes any of them (number 0).
struct WantedName {
    std::string_view name;
    int number = 0;
};

// A name whose mark is not followed by a number a script may give stays whole (and so matches no
// object).
WantedName SplitSiblingNumber(std::string_view name) {
    const auto mark = name.rfind(SiblingMark);
    if (mark == std::string_view::npos) return {name, 0};
    const std::string_view digits = name.substr(mark + 1);
    if (digits.empty() || digits.size() > MaxSiblingDigits || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return {name, 0};
    int number = 0;
    for (char digit : digits) number = number * 10 + (digit - '0');
    return {name.substr(0, mark), number};
}

// Which of its parent's active children of its own name the object is, counted from 1 in child
// order; an object without a parent is the first.
int SiblingNumber(const SceneObject& object) {
    const Transform* parent = object.Transform()->Parent();
    if (parent == nullptr) return 1;
    int number = 0;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        const SceneObject* sibling = parent->GetChild(i)->SceneObject();
        if (sibling->Name() != object.Name() || !sibling->ActiveSelf()) continue;
        ++number;
        if (sibling == &object) return number;
    }
    return 0;
}

// Name by name from the end: the wanted names are the object's path's last ones, "*" standing
// for any one name and "NAME#N" for the N-th active sibling of that name.
bool PathMatches(const SceneObject& object, std::string_view wanted) {
    if (wanted.find_first_of("*#") == std::string_view::npos) {
        const std::string path = TouchPlayer::PathOf(object);
        if (path == wanted) return true;
        return path.size() > wanted.size() && path.ends_with(wanted) && path[path.size() - wanted.size() - 1] == '/';
    }
    const Transform* at = object.Transform();
    while (true) {
        if (at == nullptr) return false;
        const auto wantedSlash = wanted.rfind('/');
        const WantedName wantedName =
            SplitSiblingNumber(wantedSlash == std::string_view::npos ? wanted : wanted.substr(wantedSlash + 1));
        const SceneObject& here = *at->SceneObject();
        if (wantedName.name != "*" && wantedName.name != here.Name()) return false;
        if (wantedName.number > 0 && SiblingNumber(here) != wantedName.number) return false;
        if (wantedSlash == std::string_view::npos) return true;
        wanted = wanted.substr(0, wantedSlash);
        at = at->Parent();
    }
}

// Why the path's names cannot be matched: a sibling number that is not a whole number from 1, or
// one on a star or on no name; empty when they can.
std::string SiblingNumberFault(std::string_view path) {
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        if (const auto mark = name.find(SiblingMark); mark != std::string_view::npos) {
            const std::string_view digits = name.substr(mark + 1);
            const std::string_view before = name.substr(0, mark);
            const bool number = !digits.empty() && digits.size() <= MaxSiblingDigits && digits.front() != '0' &&
                                digits.find_first_not_of("0123456789") == std::string_view::npos;
            if (!number || before.empty() || before == "*")
                return "'" + std::string(name) + "': a name's '#' is followed by its number among its siblings of " +
                       "that name, counted from 1 (Card(Clone)#2), and a star takes none";
        }
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return {};
}

template <class Predicate>
SceneObject* FindUI(Predicate matches) {
    for (UIRect* rect : Object::FindObjectsOfType<UIRect>()) {
        SceneObject* object = rect->SceneObject();
        if (object != nullptr && TouchPlayer::IsInteractable(*object) && matches(*object)) return object;
    }
    return nullptr;
}

// Where the main camera shows the collider's centre; false when it is behind the camera or off
// the camera's part of the screen.
bool WorldScreenPoint(const Collider& collider, Vector2& at) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return false;
    const Vector3 screen = camera->WorldToScreenPoint(collider.WorldBounds().Center());
    if (!(screen.z > 0.0F)) return false;
    at = Vector2(screen.x, screen.y);
    return camera->PixelRect().Contains(at);
}

const Collider* EnabledCollider(const SceneObject& object) {
    for (const Collider* collider : object.GetComponents<Collider>()) {
        if (collider->IsActiveAndEnabled()) return collider;
    }
    return nullptr;
}

bool IsSelfOrAncestor(const SceneObject* ancestor, const SceneObject* object) {
    for (const Transform* t = object != nullptr ? object->Transform() : nullptr; t != nullptr; t = t->Parent()) {
        if (t->SceneObject() == ancestor) return true;
    }
    return false;
}

std::vector<Touch> OneTouch(Vector2 at, Vector2 delta, TouchPhase phase) {
    Touch touch;
    touch.position = at;
    touch.rawPosition = at;
    touch.deltaPosition = delta;
    touch.deltaTime = Time::DeltaTime();
    touch.tapCount = 1;
    touch.phase = phase;
    return {touch};
}

// True when a rect mask above the object (a scroll view's viewport) hides the point: the control
// is scrolled out of view.
bool OutsideMask(const SceneObject& object, Vector2 point) {
    for (const Transform* t = object.Transform()->Parent(); t != nullptr; t = t->Parent()) {
        const auto* mask = t->SceneObject()->GetComponent<RectMask2D>();
        const auto* rect = t->SceneObject()->GetComponent<UIRect>();
        if (mask != nullptr && mask->IsActiveAndEnabled() && rect != nullptr &&
            !UIRectUtility::RectangleContainsScreenPoint(*rect, point))
            return true;
    }
    return false;
}

// What a finger pressing at a screen point touches: the event system's front hit there; null when
// nothing takes a touch (or there is no event system).
SceneObject* FrontHit(Vector2 at) {
    if (EventSystem::Current() == nullptr) return nullptr;
    PointerEventData data;
    data.position = at;
    std::vector<RaycastResult> hits;
    EventSystem::RaycastAll(data, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

// The object a press at a screen point goes to; null when nothing takes it.
SceneObject* PressAt(Vector2 at) {
    SceneObject* front = FrontHit(at);
    return front != nullptr ? PressHandler(front) : nullptr;
}

// The first component of the object that takes a press (a pointer-down or click handler).
const Component* FirstPressHandler(const SceneObject& object) {
    for (const Component* component : object.GetComponents<Component>()) {
        if (dynamic_cast<const IPointerClickHandler*>(component) != nullptr || dynamic_cast<const IPointerDownHandler*>(component) != nullptr)
            return component;
    }
    return nullptr;
}

bool OffScreen(Vector2 point) {
    return point.x < 0 || point.y < 0 || point.x > static_cast<float>(Screen::Width()) ||
           point.y > static_cast<float>(Screen::Height());
}

// A locked control that still answers a press: a click handler of its own besides the control.
bool AnswersWhileLocked(const SceneObject& object) {
    for (Component* component : object.GetComponents<Component>()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Selectable*>(component) == nullptr &&
            dynamic_cast<IPointerClickHandler*>(component) != nullptr)
            return true;
    }
    return false;
}

} // namespace

TouchScriptParse ParseTouchScript(std::string_view text) {
    TouchScriptParse result;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = text.find('\n', start);
        std::string_view raw = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++lineNumber;
        const std::string line = System::String::Trim(raw);
        if (line.empty() || line.starts_with('#')) continue;
        auto fail = [&](std::string message) {
            result.steps.clear();
            result.error = TouchScriptFailure{lineNumber, std::move(message)};
            return result;
        };
        const auto [command, argument] = SplitWord(line);
        TouchStep step;
        step.line = lineNumber;
        if (command == "wait") {
            step.kind = TouchStep::Kind::Wait;
            if (!ParseSeconds(argument, step.seconds))
                return fail("wait needs seconds (a number from 0 to 86400), not '" + std::string(argument) + "'");
        } else if (command == "wait-for" || command == "wait-clear") {
            step.kind = command == "wait-for" ? TouchStep::Kind::WaitFor : TouchStep::Kind::WaitClear;
            step.seconds = TouchPlayer::DefaultWaitForLimit;
            std::string_view wanted = argument;
            if (const auto within = wanted.rfind(WithinWord); within != std::string_view::npos) {
                if (!ParseSeconds(wanted.substr(within + WithinWord.size()), step.seconds) || step.seconds <= 0)
                    return fail(std::string(command) + " ... within needs a positive number of seconds");
                wanted = wanted.substr(0, within);
            }
            // Trimmed first: a text of white space alone (a form feed, say) would match anything.
            step.target = System::String::Trim(wanted);
            if (step.target.empty()) return fail(std::string(command) + (command == "wait-for" ? " needs a text" : " needs a path"));
        } else if (command == "tap" || command == "tap-text") {
            step.kind = command == "tap" ? TouchStep::Kind::Tap : TouchStep::Kind::TapText;
            if (argument.empty()) return fail(std::string(command) + " needs a " + (command == "tap" ? "path" : "text"));
            step.target = std::string(argument);
        } else if (command == "drag") {
            step.kind = TouchStep::Kind::Drag;
            const auto [from, to] = SplitWord(argument);
            if (from.empty() || to.empty() || to.find_first_of(" \t") != std::string_view::npos)
                return fail("drag needs two paths");
            step.target = std::string(from);
            step.dragTo = std::string(to);
        } else if (command == "drag-ground") {
            step.kind = TouchStep::Kind::DragGround;
            float values[4] = {};
            std::string_view rest = argument;
            for (float& value : values) {
                const auto [word, after] = SplitWord(rest);
                if (!ParseCoordinate(word, value))
                    return fail("drag-ground needs four numbers (X Z X Z of two ground points), not '" +
                                std::string(argument) + "'");
                rest = after;
            }
            if (!rest.empty()) return fail("drag-ground takes four numbers, not '" + std::string(argument) + "'");
            step.groundFrom = Vector2(values[0], values[1]);
            step.groundTo = Vector2(values[2], values[3]);
        } else if (command == "hold") {
            step.kind = TouchStep::Kind::Hold;
            const auto [seconds, path] = SplitWord(argument);
            if (!ParseSeconds(seconds, step.seconds) || step.seconds <= 0)
                return fail("hold needs seconds (a positive number) and a path, not '" + std::string(argument) + "'");
            if (path.empty()) return fail("hold needs a path after its seconds");
            step.target = std::string(path);
        } else if (command == "shot") {
            step.kind = TouchStep::Kind::Shot;
            if (!ScreenCapture::IsPictureName(argument))
                return fail("shot needs a picture name of letters, digits, '-', '_' and '.' (not first), not '" +
                            std::string(argument) + "'");
            step.target = std::string(argument);
        } else if (command == "back") {
            step.kind = TouchStep::Kind::Back;
            if (!argument.empty()) return fail("back takes nothing after it");
        } else {
            return fail("unknown step '" + std::string(command) +
                        "' (wait, wait-for, wait-clear, tap, tap-text, drag, drag-ground, hold, back or shot)");
        }
        for (const std::string* path : {&step.target, &step.dragTo}) {
            const bool isPath = step.kind == TouchStep::Kind::Tap || step.kind == TouchStep::Kind::WaitClear ||
                                step.kind == TouchStep::Kind::Drag || step.kind == TouchStep::Kind::Hold;
            if (!isPath) break;
            if (std::string fault = SiblingNumberFault(*path); !fault.empty()) return fail(std::move(fault));
        }
        result.steps.push_back(std::move(step));
    }
    return result;
}

const TouchStep* FirstShot(const std::vector<TouchStep>& steps) noexcept {
    for (const TouchStep& step : steps) {
        if (step.kind == TouchStep::Kind::Shot) return &step;
    }
    return nullptr;
}

TouchPlayer::TouchPlayer(std::vector<TouchStep> steps) : _steps(std::move(steps)) {
    if (_steps.empty()) _state = State::Finished;
}

const TouchStep* TouchPlayer::CurrentStep() const noexcept {
    return _state == State::Playing && _index < _steps.size() ? &_steps[_index] : nullptr;
}

std::string TouchPlayer::PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (const Transform* t = object.Transform()->Parent(); t != nullptr; t = t->Parent())
        path = t->SceneObject()->Name() + "/" + path;
    return path;
}

std::string TouchPlayer::ShownText(const SceneObject& object) {
    if (const auto* text = object.GetComponent<TextComponent>(); text != nullptr && text->IsActiveAndEnabled())
        return text->Text();
    if (const auto* text = object.GetComponent<BasicText>(); text != nullptr && text->IsActiveAndEnabled())
        return text->Text();
    return {};
}

bool TouchPlayer::IsInteractable(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    const auto* rect = object.GetComponent<UIRect>();
    if (rect == nullptr) return false;
    if (const auto* selectable = object.GetComponent<Selectable>(); selectable != nullptr && !selectable->IsInteractable())
        return false;
    return CanvasGroup::IsInteractableInHierarchy(*rect);
}

SceneObject* TouchPlayer::FindByPath(std::string_view path) {
    return FindUI([path](const SceneObject& object) { return PathMatches(object, path); });
}

SceneObject* TouchPlayer::FindByText(std::string_view text) {
    return FindUI([text](const SceneObject& object) { return ShownText(object) == text; });
}

SceneObject* TouchPlayer::FindContaining(std::string_view text) {
    return FindUI([text](const SceneObject& object) {
        return PathOf(object).find(text) != std::string::npos || ShownText(object).find(text) != std::string::npos;
    });
}

SceneObject* TouchPlayer::FindWorldByPath(std::string_view path) {
    Vector2 at;
    for (Collider* collider : Object::FindObjectsOfType<Collider>()) {
        SceneObject* object = collider->SceneObject();
        if (object == nullptr || !collider->IsActiveAndEnabled() || object->GetComponent<UIRect>() != nullptr) continue;
        if (PathMatches(*object, path) && WorldScreenPoint(*collider, at)) return object;
    }
    return nullptr;
}

Vector2 TouchPlayer::ScreenCentre(const SceneObject& object) {
    const auto* rect = object.GetComponent<UIRect>();
    if (rect == nullptr) {
        Vector2 at;
        const Collider* collider = EnabledCollider(object);
        return collider != nullptr && WorldScreenPoint(*collider, at) ? at : Vector2{};
    }
    const auto corners = rect->GetWorldCorners();
    const Vector3 centre = (corners[0] + corners[2]) * 0.5F;
    const Camera* camera = nullptr;
    if (const auto* canvas = object.GetComponentInParent<Canvas>(); canvas != nullptr) {
        const Canvas* root = canvas->RootCanvas();
        if (root != nullptr && root->RenderMode() != RenderMode::ScreenSpaceOverlay) camera = root->WorldCamera();
    }
    return UIRectUtility::WorldToScreenPoint(camera, centre);
}

std::string TouchPlayer::ReachFault(const SceneObject& target, Vector2& at) {
    at = ScreenCentre(target);
    if (EventSystem::Current() == nullptr) return "no event system takes the touch";
    // What a finger presses is the front hit; a press meant for the target reaches it when that hit
    // is the target, inside it, or one of its parents (a button around its label).
    const SceneObject* front = FrontHit(at);
    if (front == nullptr) {
        if (const auto* rect = target.GetComponent<UIRect>(); rect != nullptr && (rect->Rect().width <= 0 || rect->Rect().height <= 0))
            return "'" + PathOf(target) + "' has no area to press (" + System::ToString(static_cast<int>(rect->Rect().width)) +
                   " x " + System::ToString(static_cast<int>(rect->Rect().height)) + ")";
        return "nothing takes a touch at '" + PathOf(target) + "'";
    }
    // The press goes to the handler the pointer dispatch finds upward from the front hit. A control
    // must take it itself; anything else must hand it to what a press on it goes to (a label to its
    // button).
    const SceneObject* wanted =
        target.GetComponent<Selectable>() != nullptr ? &target : PressHandler(const_cast<SceneObject*>(&target));
    const SceneObject* got = PressHandler(const_cast<SceneObject*>(front));
    const bool within = IsSelfOrAncestor(&target, front) || IsSelfOrAncestor(front, &target);
    if (wanted != nullptr && got == wanted) return {};
    // Without a handler of its own (a world object), the front hit must be the target, inside it, or
    // one of its parents.
    if (wanted == nullptr && within) return {};
    if (!within) return "'" + PathOf(target) + "' is covered by '" + PathOf(*front) + "'";
    return "a press at the centre of '" + PathOf(target) + "' goes to " +
           (got != nullptr ? "'" + PathOf(*got) + "'" : "nothing (its front hit '" + PathOf(*front) + "' takes no press)");
}

std::vector<TouchPlayer::Unreached> TouchPlayer::UnreachableControls(const SceneObject* root) {
    std::vector<Unreached> unreached;
    // Checks one press target at its centre; false when it is out of view (scrolled out of a mask).
    const auto check = [&](const SceneObject& object) {
        const Vector2 centre = ScreenCentre(object);
        if (OutsideMask(object, centre)) return false;
        Vector2 at;
        std::string fault;
        if (OffScreen(centre)) {
            fault = "'" + PathOf(object) + "' lies off the screen at (" + System::ToString(static_cast<int>(centre.x)) + ", " +
                    System::ToString(static_cast<int>(centre.y)) + ")";
        } else {
            fault = ReachFault(object, at);
        }
        if (!fault.empty()) unreached.push_back({PathOf(object), std::move(fault)});
        return true;
    };
    const auto considered = [root](const SceneObject* object) {
        return object != nullptr && (root == nullptr || IsSelfOrAncestor(root, object)) && IsInteractable(*object);
    };
    // A locked control inside one that takes a press still takes the press a finger means for the
    // one around it, unless it answers a press while locked (it tells why it is locked).
    const auto lockedInside = [&](const SceneObject& owner, const Selectable* own) {
        for (Selectable* inner : owner.GetComponentsInChildren<Selectable>()) {
            SceneObject* lockedObject = inner->SceneObject();
            if (inner == own || inner->IsInteractable() || AnswersWhileLocked(*lockedObject)) continue;
            const Vector2 spot = ScreenCentre(*lockedObject);
            if (OutsideMask(*lockedObject, spot) || PressAt(spot) != lockedObject) continue;
            unreached.push_back({PathOf(owner), "a press on '" + PathOf(owner) + "' at its locked '" + lockedObject->Name() +
                                                    "' goes to that locked control"});
        }
    };
    for (Selectable* control : Object::FindObjectsOfType<Selectable>()) {
        SceneObject* object = control->SceneObject();
        const std::size_t before = unreached.size();
        // Unreached at its centre already, it is named once.
        if (!control->IsActiveAndEnabled() || !considered(object) || !check(*object) || unreached.size() != before) continue;
        lockedInside(*object, control);
    }
    // What takes a press itself without being a control: a world marker, a card that is tapped as
    // a whole. Where it has a surface of its own it is checked at its centre; one off the screen
    // follows something out of view (a marker over a train away from the station) and leaves
    // nothing to tap.
    for (Behaviour* behaviour : Object::FindObjectsOfType<Behaviour>()) {
        if (dynamic_cast<IPointerClickHandler*>(behaviour) == nullptr && dynamic_cast<IPointerDownHandler*>(behaviour) == nullptr)
            continue;
        SceneObject* object = behaviour->SceneObject();
        if (!behaviour->IsActiveAndEnabled() || !considered(object) || object->GetComponent<Selectable>() != nullptr) continue;
        // A drag surface that takes no click (a background swiped anywhere, beneath the markers on
        // it) is reached by a drag across it, not by a tap at its centre.
        if (dynamic_cast<IPointerClickHandler*>(behaviour) == nullptr && dynamic_cast<IDragHandler*>(behaviour) != nullptr)
            continue;
        // Several handlers on one object: it is checked once, for the first.
        if (FirstPressHandler(*object) != behaviour) continue;
        const auto* surface = object->GetComponent<Graphic>();
        const std::size_t before = unreached.size();
        if (surface != nullptr && surface->IsActiveAndEnabled() && surface->RaycastTarget() && !OffScreen(ScreenCentre(*object)) &&
            (!check(*object) || unreached.size() != before))
            continue;
        lockedInside(*object, nullptr);
    }
    return unreached;
}

std::vector<std::string> TouchPlayer::ReachableControls() {
    std::vector<std::string> paths;
    Vector2 at;
    for (Selectable* control : Object::FindObjectsOfType<Selectable>()) {
        SceneObject* object = control->SceneObject();
        if (!control->IsActiveAndEnabled() || object == nullptr || !IsInteractable(*object)) continue;
        const Vector2 centre = ScreenCentre(*object);
        if (OffScreen(centre) || OutsideMask(*object, centre) || !ReachFault(*object, at).empty()) continue;
        paths.push_back(PathOf(*object));
    }
    std::ranges::sort(paths);
    return paths;
}

void TouchPlayer::Fail(std::string message) {
    _state = State::Failed;
    _failure = TouchScriptFailure{_steps[_index].line, std::move(message)};
}

void TouchPlayer::Next() {
    ++_index;
    _frame = 0;
    _elapsed = 0.0F;
    _released = false;
    if (_index >= _steps.size()) _state = State::Finished;
}

SceneObject* TouchPlayer::TapTarget(const TouchStep& step, const std::string& what, Vector2& at) {
    // Of several objects that match (a covered popup's close button under the front one's, a
    // label that shows the same word as a list item over it), the finger taps one it reaches.
    const bool byText = step.kind == TouchStep::Kind::TapText;
    SceneObject* target = nullptr;
    for (UIRect* rect : Object::FindObjectsOfType<UIRect>()) {
        SceneObject* object = rect->SceneObject();
        if (object == nullptr || !IsInteractable(*object)) continue;
        if (byText ? ShownText(*object) != what : !PathMatches(*object, what)) continue;
        if (target == nullptr) target = object;
        if (ReachFault(*object, at).empty()) {
            target = object;
            break;
        }
    }
    if (target == nullptr && (step.kind == TouchStep::Kind::Tap || step.kind == TouchStep::Kind::Hold))
        target = FindWorldByPath(what);
    if (target == nullptr) {
        // The controls a tap reaches now tell the script's writer the paths to use instead.
        std::string reachable;
        for (const std::string& path : ReachableControls()) reachable += (reachable.empty() ? "" : ", ") + path;
        Fail("no active and interactable UI object " +
             std::string(byText
                             ? "showing '" + what + "'"
                             : "at '" + what + "', nor a world object with a collider in the main camera's view") +
             "; a tap reaches " + (reachable.empty() ? std::string("no control") : reachable));
        return nullptr;
    }
    if (std::string fault = ReachFault(*target, at); !fault.empty()) {
        Fail(std::move(fault));
        return nullptr;
    }
    return target;
}

bool TouchPlayer::GroundPoint(Vector2 ground, Vector2& at) {
    const std::string where = System::String::Format("the ground point ({0}, {1})", ground.x, ground.y);
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        Fail("no main camera shows " + where);
        return false;
    }
    const Vector3 screen = camera->WorldToScreenPoint(Vector3(ground.x, 0.0F, ground.y));
    at = Vector2(screen.x, screen.y);
    if (!(screen.z > 0.0F) || !camera->PixelRect().Contains(at) || OffScreen(at)) {
        Fail("the main camera does not show " + where);
        return false;
    }
    if (const SceneObject* front = FrontHit(at); front != nullptr && front->GetComponent<UIRect>() != nullptr) {
        Fail(where + " is covered by '" + PathOf(*front) + "'");
        return false;
    }
    return true;
}

void TouchPlayer::PlayStep(const TouchStep& step) {
    using Kind = TouchStep::Kind;
    switch (step.kind) {
    case Kind::Wait:
        if (_frame > 0) {
            _elapsed += Time::DeltaTime();
            _waited += Time::DeltaTime();
        }
        ++_frame;
        if (_elapsed >= step.seconds) Next();
        return;
    case Kind::WaitFor:
        if (_frame > 0) {
            _elapsed += Time::DeltaTime();
            _waited += Time::DeltaTime();
        }
        ++_frame;
        if (FindContaining(step.target) != nullptr ||
            (step.target.find(SiblingMark) != std::string::npos && FindByPath(step.target) != nullptr)) {
            Next();
        } else if (_elapsed >= step.seconds) {
            Fail(System::String::Format("no active and interactable UI object with '{0}' within {1} s", step.target,
                                        step.seconds));
        }
        return;
    case Kind::WaitClear: {
        if (_frame > 0) {
            _elapsed += Time::DeltaTime();
            _waited += Time::DeltaTime();
        }
        ++_frame;
        SceneObject* target = FindByPath(step.target);
        if (target == nullptr) target = FindWorldByPath(step.target);
        Vector2 at;
        std::string fault = target != nullptr ? ReachFault(*target, at) : "no active and interactable object at '" + step.target + "'";
        if (fault.empty()) {
            Next();
        } else if (_elapsed >= step.seconds) {
            Fail(System::String::Format("not clear to tap within {0} s: {1}", step.seconds, fault));
        }
        return;
    }
    case Kind::Tap:
    case Kind::TapText:
        if (_frame == 0) {
            if (TapTarget(step, step.target, _from) == nullptr) return;
            Input::SetMousePosition(_from);
            Input::PressMouseButton(0);
            Input::SetTouches(OneTouch(_from, {}, TouchPhase::Began));
        } else if (_frame == 1) {
            Input::ReleaseMouseButton(0);
            Input::SetTouches(OneTouch(_from, {}, TouchPhase::Ended));
        } else {
            Next();
            return;
        }
        ++_frame;
        return;
    case Kind::Drag:
    case Kind::DragGround:
        if (_frame == 0 && step.kind == Kind::DragGround) {
            if (!GroundPoint(step.groundFrom, _from) || !GroundPoint(step.groundTo, _to)) return;
            Input::SetMousePosition(_from);
            Input::PressMouseButton(0);
            Input::SetTouches(OneTouch(_from, {}, TouchPhase::Began));
        } else if (_frame == 0) {
            if (TapTarget(step, step.target, _from) == nullptr) return;
            SceneObject* end = FindByPath(step.dragTo);
            if (end == nullptr) {
                Fail("no active and interactable UI object at '" + step.dragTo + "'");
                return;
            }
            _to = ScreenCentre(*end);
            Input::SetMousePosition(_from);
            Input::PressMouseButton(0);
            Input::SetTouches(OneTouch(_from, {}, TouchPhase::Began));
        } else if (_frame <= DragFrames) {
            const float t0 = static_cast<float>(_frame - 1) / DragFrames;
            const float t1 = static_cast<float>(_frame) / DragFrames;
            const Vector2 before = _from + (_to - _from) * t0;
            const Vector2 now = _from + (_to - _from) * t1;
            Input::SetMousePosition(now);
            Input::SetTouches(OneTouch(now, now - before, TouchPhase::Moved));
        } else if (_frame == DragFrames + 1) {
            Input::ReleaseMouseButton(0);
            Input::SetTouches(OneTouch(_to, {}, TouchPhase::Ended));
        } else {
            Next();
            return;
        }
        ++_frame;
        return;
    case Kind::Hold:
        // Pressed in the first frame, still while the game time runs, released in the frame after.
        if (_frame == 0) {
            if (TapTarget(step, step.target, _from) == nullptr) return;
            Input::SetMousePosition(_from);
            Input::PressMouseButton(0);
            Input::SetTouches(OneTouch(_from, {}, TouchPhase::Began));
        } else if (_elapsed < step.seconds) {
            _elapsed += Time::DeltaTime();
            Input::SetTouches(OneTouch(_from, {}, TouchPhase::Stationary));
        } else if (!_released) {
            Input::ReleaseMouseButton(0);
            Input::SetTouches(OneTouch(_from, {}, TouchPhase::Ended));
            _released = true;
        } else {
            Next();
            return;
        }
        ++_frame;
        return;
    case Kind::Shot:
        if (!_shot) {
            Fail("shot '" + step.target + "' with nothing to take pictures");
            return;
        }
        _shot(step.target);
        Next();
        return;
    case Kind::Back:
        if (_frame == 0) {
            Input::PressKey(KeyCode::Escape);
        } else if (_frame == 1) {
            Input::ReleaseKey(KeyCode::Escape);
        } else {
            Next();
            return;
        }
        ++_frame;
        return;
    }
}

TouchPlayer::State TouchPlayer::Advance() {
    if (_state != State::Playing) return _state;
    // A step that ends this frame lets the next one start at once, except after a finger step:
    // what the release did is seen first.
    while (_state == State::Playing) {
        const std::size_t index = _index;
        PlayStep(_steps[_index]);
        if (_index == index) break;
        const auto kind = _steps[index].kind;
        if (kind != TouchStep::Kind::Wait && kind != TouchStep::Kind::WaitFor && kind != TouchStep::Kind::Shot) break;
    }
    return _state;
}

} // namespace Engine
