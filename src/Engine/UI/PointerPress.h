#pragma once
// Where a pointer press lands: the one search the input module dispatches a press by and the
// touch player checks a tap's reach by.

namespace Engine {

class SceneObject;

// What a press on root goes to: the nearest pointer-down handler from root upward, else the nearest
// click handler; null when neither is there.
SceneObject* PressHandler(SceneObject* root);

} // namespace Engine
