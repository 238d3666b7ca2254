#pragma once
#include "Engine/Math/Rect.h"

namespace Engine {
class UIRect;
}

class UIRectExtensions {
public:
    UIRectExtensions() = delete;

    // (position.x + anchored.x, screen height - position.y - anchored.y, width x lossy scale x,
    // height x lossy scale y): the rect measured from the top of the screen, for overlay UI. A
    // missing rect is a NullReferenceException.
    static Engine::Rect GetScreenSpaceRect(const Engine::UIRect* rect);
};
