#pragma once
// The idle variations of a rendered character: its animator's override controller replaces base
// clips named "Idle" followed by a whole number, and the highest such number is how many
// variations the character has.
#include <optional>
#include <string>

namespace Engine {
class Animator;
}

namespace Game::Presentation::Rendering {

struct CharacterIdleAnimations {
    CharacterIdleAnimations() = delete;

    // The number after "Idle" in a clip's name; none for a name that does not go on with one.
    static std::optional<int> IdleNumber(const std::string& clipName);
    // The highest idle number among the pairs with an overriding clip (0 for none); none when the
    // animator's controller is not exactly an override controller (no idle variations then).
    static std::optional<int> Count(const Engine::Animator& animator);
};

} // namespace Game::Presentation::Rendering
