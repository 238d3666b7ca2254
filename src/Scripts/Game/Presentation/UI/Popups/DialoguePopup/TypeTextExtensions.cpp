/*
 * Types a text out by setting the whole string at once and letting a coroutine raise the number of
 * visible characters. The caller owns the routine handle and passes the same one to both methods,
 * as a new start or a stop finds the running typewriter through it.
 */
#include "Scripts/Game/Presentation/UI/Popups/DialoguePopup/TypeTextExtensions.h"

#include <utility>

#include "Engine/Ref.h"
#include "Quarrowe.Common.Utils/RoutineStarter.h"
#include "System/Exception.h"

namespace Game::Presentation::UI::Popups {

namespace {

int CharacterCount(const Engine::TextComponent& text) { return static_cast<int>(text.Characters().size()); }

// The parameters are taken by value because the coroutine outlives the call that starts it. The
// component is fetched anew after each wait, since it may be gone by then.
Engine::Routine TypeWriter(Engine::Ref<Engine::TextComponent> text, std::function<void()> onCompleteAction,
                           float letterDelayInSecs, float finishedDelayInSecs) {
    if (auto* live = text.Get()) live->SetMaxVisibleCharacters(1);
    co_await Engine::WaitForEndOfFrame{};
    for (;;) {
        Engine::TextComponent* live = text.Get();
        // A text of 5 characters starts at 1 and takes four steps to 5, so at a delay of 0.02 it
        // needs at least 0.08 seconds.
        if (live == nullptr || live->MaxVisibleCharacters() >= CharacterCount(*live)) break;
        live->SetMaxVisibleCharacters(live->MaxVisibleCharacters() + 1);
        co_await Engine::WaitForSeconds{letterDelayInSecs};
    }
    if (auto* live = text.Get()) live->SetMaxVisibleCharacters(TypeTextExtensions::AllCharactersVisible);
    if (onCompleteAction) {
        // The routine still counts as running here, so a stop during this delay returns true and
        // the action is not run.
        co_await Engine::WaitForSeconds{finishedDelayInSecs};
        onCompleteAction();
    }
}

} // namespace

void TypeTextExtensions::TypeWriteText(Engine::TextComponent* text, const std::string& value,
                                       Engine::RoutineHandle& routine, std::function<void()> onCompleteAction,
                                       float letterDelayInSecs, float finishedDelayInSecs) {
    if (text == nullptr) throw System::NullReferenceException();
    text->SetText(value);
    if (routine.IsRunning()) Quarrowe::Common::Utils::RoutineStarter::Instance().StopRoutine(routine);
    routine = Quarrowe::Common::Utils::RoutineStarter::Instance().StartRoutine(TypeWriter(
        Engine::Ref<Engine::TextComponent>(text), std::move(onCompleteAction), letterDelayInSecs, finishedDelayInSecs));
}

bool TypeTextExtensions::StopTypeWriteText(Engine::TextComponent* text, Engine::RoutineHandle& routine) {
    // Read before the handle is emptied below; the popup uses the result to spend a tap on
    // completing the text.
    const bool wasRunning = routine.IsRunning();
    if (wasRunning) Quarrowe::Common::Utils::RoutineStarter::Instance().StopRoutine(routine);
    routine = Engine::RoutineHandle();
    if (text == nullptr) throw System::NullReferenceException();
    text->SetMaxVisibleCharacters(AllCharactersVisible);
    return wasRunning;
}

} // namespace Game::Presentation::UI::Popups
