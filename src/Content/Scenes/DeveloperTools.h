#pragma once

namespace Content::Scenes {

// The developer tools of development builds, on their own canvas above everything: the developer
// and performance toggle buttons (bottom left), both menus (hidden until toggled), the performance
// overlay, the debug switcher and the raycast listing. Nothing in a release build.
void AddDeveloperTools();

} // namespace Content::Scenes
