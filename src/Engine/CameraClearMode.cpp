/*
 * Reads and writes a camera's clear flags through an optional sibling component: reading falls
 * back to Skybox without adding one, while the first write adds it.
 */
#include "Engine/CameraClearMode.h"

#include "Engine/Camera.h"
#include "Engine/SceneObject.h"

namespace Engine {

CameraClearFlags CameraClearMode::Of(const Camera& camera) {
    const CameraClearMode* mode = camera.GetComponent<CameraClearMode>();
    return mode != nullptr ? mode->Flags : CameraClearFlags::Skybox;
}

void CameraClearMode::Set(Camera& camera, CameraClearFlags flags) {
    CameraClearMode* mode = camera.GetComponent<CameraClearMode>();
    if (mode == nullptr) mode = camera.SceneObject()->AddComponent<CameraClearMode>();
    mode->Flags = flags;
}

} // namespace Engine
