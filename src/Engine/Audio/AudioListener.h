#pragma once
// The point the game is heard from: a marker component whose object's placement is the listener's.
// Nothing is mixed.
#include <string>

#include "Engine/Component.h"

namespace Engine {

class AudioListener : public Cloneable<AudioListener, Behaviour> {
public:
    std::string TypeName() const override { return "AudioListener"; }
};

} // namespace Engine
