/*
 * Keeps one shared component on which routines run: Instance finds or creates it, Awake makes its
 * object persistent, and the start and stop methods forward to the engine.
 */
#include "Quarrowe.Common.Utils/RoutineStarter.h"

#include "Engine/Object.h"
#include "Engine/SceneObject.h"

namespace Quarrowe::Common::Utils {

Engine::Ref<RoutineStarter> RoutineStarter::_instance;

RoutineStarter& RoutineStarter::Instance() {
    // A starter already due for destruction counts as gone, so new routines are not started on an
    // object about to disappear.
    if (RoutineStarter* existing = _instance.Get(); existing != nullptr && !existing->IsDestroyRequested()) {
        return *existing;
    }
    Engine::SceneObject* host = Engine::SceneObject::Create(ObjectName);
    _instance = host->AddComponent<RoutineStarter>();
    return *_instance.Get();
}

void RoutineStarter::Awake() {
    Engine::SceneObject* host = SceneObject();
    host->SetHideFlags(Engine::HideFlags::HideAndDontSave);
    Engine::Object::DontDestroyOnLoad(host);
}

Engine::RoutineHandle RoutineStarter::StartRoutine(Engine::Routine routine) {
    return Engine::StartRoutine(this, std::move(routine));
}

void RoutineStarter::StopRoutine(const Engine::RoutineHandle& routine) { Engine::StopRoutine(routine); }

} // namespace Quarrowe::Common::Utils
