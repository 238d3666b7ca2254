/*
 * Declares the messages that announce the start, end and unblocking of cinematics and dialogues;
 * they carry at most one flag, and each registers its name through QUARROWE_VALUE_EVENT.
 */
#pragma once
// The events of cinematics and dialogues.
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Presentation::Managers {

// Serves as a scope only: the deleted constructor keeps it from being created.
struct CinematicEvents {
    CinematicEvents() = delete;

    // InTestENV: raised from a test environment, where the HUD is left alone.
    struct CinematicShow {
        // The name string is written out separately from the C++ namespace, so moving the type
        // does not change it.
        QUARROWE_VALUE_EVENT(CinematicShow, "Game.Presentation.UI.Cinematic.CinematicEvents+CinematicShow");
        explicit CinematicShow(bool inTestEnv = false) : InTestENV(inTestEnv) {}
        bool InTestENV = false;
    };
    struct CinematicHide {
        QUARROWE_VALUE_EVENT(CinematicHide, "Game.Presentation.UI.Cinematic.CinematicEvents+CinematicHide");
        // Defaults to false, as in CinematicShow, so a plain hide counts as outside a test
        // environment.
        explicit CinematicHide(bool inTestEnv = false) : InTestENV(inTestEnv) {}
        bool InTestENV = false;
    };
    struct DialogStarted {
        QUARROWE_VALUE_EVENT(DialogStarted, "Game.Presentation.UI.Cinematic.CinematicEvents+DialogStarted");
        bool ShowRegion = false;
    };
    struct DialogEnded {
        QUARROWE_VALUE_EVENT(DialogEnded, "Game.Presentation.UI.Cinematic.CinematicEvents+DialogEnded");
    };
    struct CinematicUnblocked {
        QUARROWE_VALUE_EVENT(CinematicUnblocked, "Game.Presentation.UI.Cinematic.CinematicEvents+CinematicUnblocked");
    };
};

} // namespace Game::Presentation::Managers
