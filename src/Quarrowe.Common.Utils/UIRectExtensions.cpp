/*
 * Computes a rectangle from a UI element's position, anchored offset and scaled size, with y
 * measured down from the screen height.
 */
#include "Quarrowe.Common.Utils/UIRectExtensions.h"

#include "Engine/Screen.h"
#include "Engine/UI/UIRect.h"
#include "System/Exception.h"

Engine::Rect UIRectExtensions::GetScreenSpaceRect(const Engine::UIRect* rect) {
    if (rect == nullptr) throw System::NullReferenceException();
    const Engine::Vector3 position = rect->Position();
    const Engine::Vector2 anchored = rect->AnchoredPosition();
    const Engine::Vector3 scale = rect->LossyScale();
    const Engine::Rect local = rect->Rect();
    // With a screen height of 1080, position y 100 and anchored y 20, y becomes 960.
    return Engine::Rect(position.x + anchored.x, static_cast<float>(Engine::Screen::Height()) - position.y - anchored.y,
                        local.width * scale.x, local.height * scale.y);
}
