/*
 * Switches a cargo between hidden, fading and full, swapping the renderer's material as the load
 * changes.
 */
#include "Scripts/Game/Presentation/Train/Cargo/FadeTransparentCargo.h"

#include "Engine/SceneObject.h"

namespace Game::Presentation::Train::Cargo {

void FadeTransparentCargo::Awake() {
    // Taken before SetRelative can put the fade material on the renderer, so that the full state
    // can restore it.
    if (Engine::Renderer* renderer = Renderer.Get()) _material = renderer->SharedMaterial();
}

void FadeTransparentCargo::SetRelative(float relative) {
    Engine::SceneObject* object = SceneObject();
    const bool equalBounds = ActiveRange.x == ActiveRange.y;
    if (equalBounds || (relative - ActiveRange.x) / (ActiveRange.y - ActiveRange.x) <= 0.0f) {
        object->SetActive(false);
        return;
    }
    object->SetActive(true);
    Engine::Renderer& renderer = *Renderer;
    if (GetRelativeRange(relative) >= 1.0f) {
        renderer.SetSharedMaterial(_material);
        return;
    }
    renderer.SetMaterial(FadeMaterial);
    // Receives the raw load, not the fill: with a range of 0.5 to 1, a load of 0.75 writes 0.75
    // although the fill is 0.5.
    if (Engine::Material* material = renderer.GetMaterial()) material->SetFloat(FadeProperty, relative);
}

} // namespace Game::Presentation::Train::Cargo
