/*
 * Ties a feedback player to the visibility of the canvas object: Play stores the player and then
 * shows the object, Stop hides the object and then stops the player. The objects canvas builds on
 * that by adjusting its delays and handing its list to the player. The helpers that measure or
 * toggle a rect throw when it is missing.
 */
#include "Quarrowe.Common.UxLibrary/Effects/BaseUXLibShineCanvas.h"

#include "Engine/SceneObject.h"
#include "System/Exception.h"

namespace Quarrowe::Common::UxLibrary {

IUXLibShineAnimations* BaseUXLibShineCanvas::System() const {
    return dynamic_cast<IUXLibShineAnimations*>(_system.Get());
}

void BaseUXLibShineCanvas::Awake() {
    DeactivateObject();
    DeactivateChildObjectsInAwake();
}

void BaseUXLibShineCanvas::Play(IUXLibShineAnimations* paramSystem) {
    // The cast goes sideways from the interface to the component base. A player that is null or no
    // component leaves the reference empty, yet the object is still shown.
    _system = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(paramSystem));
    ActivateObject();
}

void BaseUXLibShineCanvas::Stop() {
    DeactivateObject();
    // Hiding the object may have stopped it already (OnDisable).
    IUXLibShineAnimations* system = System();
    // Forgotten before the call, so a Stop that comes back in from the player finds none and
    // cannot stop it twice.
    _system = Engine::Ref<Engine::Component>();
    if (system != nullptr) system->Stop();
}

// The object goes away with the canvas: only the player is stopped.
void BaseUXLibShineCanvas::OnDestroy() {
    IUXLibShineAnimations* system = System();
    _system = Engine::Ref<Engine::Component>();
    if (system != nullptr) system->Stop();
}

float BaseUXLibShineCanvas::Width(const Engine::Ref<Engine::UIRect>& rect) {
    const Engine::UIRect* target = rect.Get();
    if (target == nullptr) throw System::NullReferenceException("The shine canvas has no rect to measure.");
    return target->Rect().width;
}

float BaseUXLibShineCanvas::Height(const Engine::Ref<Engine::UIRect>& rect) {
    const Engine::UIRect* target = rect.Get();
    if (target == nullptr) throw System::NullReferenceException("The shine canvas has no rect to measure.");
    return target->Rect().height;
}

void BaseUXLibShineCanvas::SetActive(const Engine::Ref<Engine::UIRect>& rect, bool active) {
    Engine::UIRect* target = rect.Get();
    if (target == nullptr) throw System::NullReferenceException("The shine canvas misses an object to show or hide.");
    target->SceneObject()->SetActive(active);
}

void UXLibObjectsShineCanvas::DeactivateChildObjectsInAwake() {
    for (const auto& object : _shineObjects) SetActive(object, false);
}

void UXLibObjectsShineCanvas::Play(IUXLibShineAnimations* paramSystem) {
    BaseUXLibShineCanvas::Play(paramSystem);
    for (const auto& object : _shineObjects) SetActive(object, false);
    // With a minimum of 2 and a maximum of 1 the minimum becomes 1; the field keeps that value for
    // later plays.
    if (_minStartObjectDelay > _maxStartObjectDelay) _minStartObjectDelay = _maxStartObjectDelay;
    // A maximum of 4 needs a loop delay of at least 4.5, so the default 3 is raised; with the
    // default maximum of 1 the bound is 1.5 and 3 stays.
    if (_loopDelay < _maxStartObjectDelay + OBJECT_ANIMATION_INTERVAL)
        _loopDelay = _maxStartObjectDelay + OBJECT_ANIMATION_INTERVAL;
    if (IUXLibShineAnimations* system = System())
        system->PlayShineObjects(_shineObjects, {_loopDelay, _startDelay, _minStartObjectDelay, _maxStartObjectDelay});
}

} // namespace Quarrowe::Common::UxLibrary
