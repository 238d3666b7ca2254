#pragma once
// The owners of off-screen indicators make them from the trainyard scene component's templates:
// the trainyard's under the station screen's UI, the region's locations under the marker canvas.
#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Screens/UIScreenBehaviour.h"
#include "Scripts/Game/Presentation/UI/OffscreenIndicators/OffscreenIndicators.h"

namespace Game::Presentation::UI::OffscreenIndicators {

using IndicatorTemplate = Engine::Ref<Engine::SceneObject> Managers::TrainyardManagerBehaviour::*;

// A copy of the template under parent, aimed at target; null without the template or the parent,
// or when the copy lacks the kind (such a copy is destroyed again).
template <class TKind>
TKind* CreateIndicatorUnder(const Engine::SceneObject* original, Engine::Transform* parent, Engine::Transform* target) {
    if (original == nullptr || parent == nullptr) return nullptr;
    Engine::SceneObject* copy = Engine::Instantiate(original, Engine::Ref<Engine::Transform>(parent));
    TKind* kind = copy != nullptr ? copy->GetComponent<TKind>() : nullptr;
    if (kind == nullptr) {
        if (copy != nullptr) Engine::Object::Destroy(copy);
        return nullptr;
    }
    kind->Init(target);
    return kind;
}

// A kind's indicator made from that template under the station screen's UI; null also without
// the station screen.
template <class TKind>
TKind* CreateStationIndicatorFrom(PresentationContext* context, const Engine::SceneObject* original, Engine::Transform* target) {
    if (context == nullptr || original == nullptr) return nullptr;
    auto* screens = context->GetManager<Managers::ScreenManager>();
    // The screen manager asks its behaviour, which a scene without screens lacks.
    Screens::StationUIScreenBehaviour* screen = screens != nullptr && screens->ActiveBehaviour() != nullptr
                                                    ? screens->GetSpecificScreen<Screens::StationUIScreenBehaviour>()
                                                    : nullptr;
    if (screen == nullptr) return nullptr;
    return CreateIndicatorUnder<TKind>(original, screen->Transform(), target);
}

// One of the trainyard scene component's templates; null without the component.
inline const Engine::SceneObject* TrainyardIndicatorTemplate(PresentationContext* context, IndicatorTemplate templ) {
    if (context == nullptr) return nullptr;
    auto* trainyard = context->GetManager<Managers::TrainyardManager>();
    Managers::TrainyardManagerBehaviour* holder = trainyard != nullptr ? trainyard->ActiveBehaviour() : nullptr;
    return holder != nullptr ? (holder->*templ).Get() : nullptr;
}

// The same from one of the trainyard scene component's templates.
template <class TKind>
TKind* CreateStationIndicator(PresentationContext* context, IndicatorTemplate templ, Engine::Transform* target) {
    return CreateStationIndicatorFrom<TKind>(context, TrainyardIndicatorTemplate(context, templ), target);
}

template <class TKind>
void DestroyStationIndicator(Engine::Ref<TKind>& indicator) {
    if (TKind* kind = indicator.Get()) Engine::Object::Destroy(kind->SceneObject());
    indicator.Reset();
}

} // namespace Game::Presentation::UI::OffscreenIndicators
