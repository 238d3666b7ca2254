#pragma once
// The headless touch screen: a script of what one finger does, one step a line, played frame by
// frame through the input device (Input), so that the UI event system sees what it would see of a
// finger: the pointer and its primary button move with the first touch, and the back key is the
// device's back button. Nothing here calls into the UI it taps.
//
// Steps (blank lines and lines starting with '#' are skipped):
//   wait SECONDS                 game time passes
//   wait-for TEXT [within S]     until a UI object whose scene path or shown text contains TEXT is
//                                active and interactable (a TEXT with a sibling number, below, is
//                                a path); fails after S seconds of game time (DefaultWaitForLimit
//                                without "within")
//   wait-clear PATH [within S]   until a tap at PATH (as tap finds it) would reach it: nothing
//                                lies over it (a world marker out from under the HUD); fails
//                                after S seconds of game time as wait-for does
//   tap PATH                     a tap at the centre of the UI object at this scene path; when
//                                no UI object is there, at the centre of the world object there
//                                (one with an enabled collider, seen by the main camera)
//   tap-text TEXT                a tap at the centre of the UI object that shows exactly TEXT
//   drag PATH PATH               press on the first object, move to the second, release there
//   drag-ground X Z X Z          press where the main camera shows the ground point (X, 0, Z), move
//                                to where it shows the second, release there; fails when the main
//                                camera does not show a point or a UI object lies over it
//   hold SECONDS PATH            press at the centre of the object at this path (as tap finds
//                                it), keep the finger still there for SECONDS of game time, release
//   back                         the back button
//   shot NAME                    a picture of the screen as it stands, named NAME (letters,
//                                digits, '-', '_' and '.'), taken by the shot handler
// A PATH is the names from the scene root down, joined by '/'; it also matches the end of a longer
// path ("Panel/Ok" matches "Canvas/Popup/Panel/Ok"); a name "*" matches any one name (a world
// object named at run time, "Trains/*/Wagon/Body"); a name "NAME#N" matches only the N-th (from 1)
// of the active children of one parent named NAME, in child order ("Rows/Row(Clone)#2/Button":
// the second of the rows cloned from one template), and a line with a '#' not so followed, or on
// a star, is refused. Among several matches the first active and interactable one in creation
// order is taken.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"

namespace Engine {

class SceneObject;

struct TouchStep {
    enum class Kind : int {
        Wait = 0, WaitFor = 1, Tap = 2, TapText = 3, Drag = 4, Back = 5, Shot = 6, WaitClear = 7, Hold = 8, DragGround = 9
    };
    Kind kind = Kind::Wait;
    // 1-based line of the script.
    int line = 0;
    // The path or text of the step; for a drag the path pressed; for a shot the picture's name.
    std::string target;
    // The path a drag releases on.
    std::string dragTo;
    // drag-ground: the ground points (world x and z, at height 0) pressed and released on.
    Vector2 groundFrom;
    Vector2 groundTo;
    // wait: the seconds to wait; wait-for: the limit; hold: how long the finger stays down.
    float seconds = 0.0F;
};

// A line that cannot be parsed, or a step that cannot be done.
struct TouchScriptFailure {
    int line = 0;
    std::string message;
};

struct TouchScriptParse {
    std::vector<TouchStep> steps;
    // Set for the first malformed line; steps are then empty.
    std::optional<TouchScriptFailure> error;
};

TouchScriptParse ParseTouchScript(std::string_view text);
// The first shot step; null when there is none.
const TouchStep* FirstShot(const std::vector<TouchStep>& steps) noexcept;

// Plays parsed steps. Call Advance once at the end of every frame (after the frame's input was
// read, so what it scripts is seen from the next frame on). A tap presses in one frame and releases
// in the next; a drag moves over DragFrames frames between press and release.
class TouchPlayer {
public:
    static constexpr float DefaultWaitForLimit = 30.0F;
    static constexpr int DragFrames = 10;

    enum class State : int { Playing = 0, Finished = 1, Failed = 2 };

    explicit TouchPlayer(std::vector<TouchStep> steps);

    // Takes a shot step's picture, given its name; a shot without a handler fails the script.
    using ShotHandler = std::function<void(const std::string&)>;
    void SetShotHandler(ShotHandler handler) { _shot = std::move(handler); }

    State Advance();
    State CurrentState() const noexcept { return _state; }
    // Set once the state is Failed.
    const std::optional<TouchScriptFailure>& Failure() const noexcept { return _failure; }
    // The step being played; none once finished or failed.
    const TouchStep* CurrentStep() const noexcept;
    // Game seconds spent in wait steps and waiting for wait-for targets.
    double WaitedSeconds() const noexcept { return _waited; }

    // The scene path of an object: names from the root down, joined by '/'.
    static std::string PathOf(const SceneObject& object);
    // What the object shows: the text of its text component, empty when it has none.
    static std::string ShownText(const SceneObject& object);
    // Active in the hierarchy, with a UI rect, its controls interactable and no canvas group above
    // it that stops interaction.
    static bool IsInteractable(const SceneObject& object);
    // The first active and interactable UI object whose path matches (see above); null when none.
    static SceneObject* FindByPath(std::string_view path);
    static SceneObject* FindByText(std::string_view text);
    // Path or shown text contains the text.
    static SceneObject* FindContaining(std::string_view text);
    // The first object active in the hierarchy with an enabled collider whose path matches and
    // whose collider's centre the main camera sees; null when none (or there is no main camera).
    static SceneObject* FindWorldByPath(std::string_view path);
    // The centre of the object's UI rect on the screen; for an object without a UI rect, the
    // centre of its collider as the main camera sees it.
    static Vector2 ScreenCentre(const SceneObject& object);
    // Why a press at the object's centre (at) would not reach it, as a tap step checks it: the press
    // handler found upward from the event system's front hit there must be the one a press on the
    // object goes to; for an object without one, the front hit must be the object, inside it, or
    // one of its parents. Empty when it reaches it.
    static std::string ReachFault(const SceneObject& target, Vector2& at);

    // An active and interactable control that a press at its centre does not reach.
    struct Unreached {
        std::string control;
        // The tap step's failure: what covers it, or that nothing takes the touch there.
        std::string fault;
    };
    // Every active and interactable control (a selectable) under root, or in every scene when
    // root is null, checked as a tap on it would be, and every surface that takes a press itself
    // without being a control (a raycast-target graphic whose object holds the press handler: a
    // world marker, a card tapped as a whole). A control whose centre lies outside a rect mask
    // above it is scrolled out of view and passed over; one off the screen is unreached. Inside an
    // interactable control, a locked control that a press at its own centre goes to (and that has
    // no click handler of its own to answer it) swallows the press meant for the control around
    // it: the control is unreached there.
    static std::vector<Unreached> UnreachableControls(const SceneObject* root = nullptr);
    // The paths of the active and interactable controls (selectables) that a tap at their centre
    // reaches now, sorted: what a script could tap instead of a target that is not there.
    static std::vector<std::string> ReachableControls();

private:
    void Fail(std::string message);
    void Next();
    // Resolves a tap target and checks that a press at its centre reaches it; fails otherwise.
    SceneObject* TapTarget(const TouchStep& step, const std::string& what, Vector2& at);
    // Where the main camera shows the ground point (x, 0, z) with nothing of the UI over it; fails
    // otherwise.
    bool GroundPoint(Vector2 ground, Vector2& at);
    void PlayStep(const TouchStep& step);

    std::vector<TouchStep> _steps;
    ShotHandler _shot;
    std::size_t _index = 0;
    // Frames played of the current step, and game time in it.
    int _frame = 0;
    float _elapsed = 0.0F;
    // A hold's finger is up.
    bool _released = false;
    Vector2 _from;
    Vector2 _to;
    double _waited = 0.0;
    State _state = State::Playing;
    std::optional<TouchScriptFailure> _failure;
};

} // namespace Engine
