#pragma once
// What the game tells the tutorial from anywhere: the name of a tapped button or marker object.
#include <string>

#include "System/Event.h"

namespace Game::Presentation::Tutorial {

struct TutorialEvents {
    TutorialEvents() = delete;
    static inline System::Event<const std::string&> ButtonClicked;
};

} // namespace Game::Presentation::Tutorial
