#pragma once
// The typewriter of a text component: the whole text is set at once and revealed letter by letter
// through its maximum of visible characters, by a routine on the shared routine starter kept in a
// slot of the caller's.
#include <functional>
#include <string>

#include "Engine/Routine.h"
#include "Engine/UI/TextComponent.h"

namespace Game::Presentation::UI::Popups {

class TypeTextExtensions {
public:
    TypeTextExtensions() = delete;

    // Everything shows once the visible maximum reaches this.
    static constexpr int AllCharactersVisible = 99999;

    // Sets the text, stops the slot's running typewriter and starts a new one in the slot: one
    // letter more every letterDelayInSecs, then, when onCompleteAction is set, the action after
    // finishedDelayInSecs. A null component is a NullReferenceException.
    static void TypeWriteText(Engine::TextComponent* text, const std::string& value, Engine::RoutineHandle& routine,
                              std::function<void()> onCompleteAction, float letterDelayInSecs,
                              float finishedDelayInSecs);
    // Stops the slot's typewriter and shows the whole text; true when one was still running. The
    // slot is cleared either way.
    static bool StopTypeWriteText(Engine::TextComponent* text, Engine::RoutineHandle& routine);
};

} // namespace Game::Presentation::UI::Popups
