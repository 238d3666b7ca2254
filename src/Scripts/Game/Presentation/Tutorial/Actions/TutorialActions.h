#pragma once
// The action kinds built so far: those that work through the tutorial manager, the tutorial
// channel, the music manager, the locomotive model and the popup stack. A kind is chosen by its
// class name from the row's action cell (TutorialKinds.cpp lists them).
#include <cstdint>
#include <string>

#include "Scripts/Game/Presentation/Tutorial/Actions/TutorialAction.h"
#include "Scripts/Game/Presentation/Tutorial/Events/TutorialEventRecords.h"

namespace Game::Presentation::Tutorial {

#define CORVALE_TUTORIAL_ACTION(Name)            \
    class Name final : public TutorialAction {   \
        CORVALE_TUTORIAL_KIND(Name)              \
                                                 \
    protected:                                   \
        void ParseParameters() override;         \
        void Execute() override;                 \
                                                 \
    private:

// Takes the named lock when nobody holds it, then raises the custom trigger.
CORVALE_TUTORIAL_ACTION(AcquireLockTutorialAction)
    std::string _lockName;
    std::string _customTrigger;
};

// Adds to the remaining count of another step's trigger.
CORVALE_TUTORIAL_ACTION(AddTriggerCountTutorialAction)
    std::string _actionId;
    std::int32_t _count = 0;
};

CORVALE_TUTORIAL_ACTION(SetTriggerCountTutorialAction)
    std::string _actionId;
    std::int32_t _count = 0;
};

CORVALE_TUTORIAL_ACTION(CustomTriggerTutorialAction)
    std::string _triggerName;
};

CORVALE_TUTORIAL_ACTION(EnableGroupTutorialAction)
    std::string _group;
    std::string _customTrigger;
};

CORVALE_TUTORIAL_ACTION(DisableGroupTutorialAction)
    std::string _group;
    std::string _customTrigger;
};

CORVALE_TUTORIAL_ACTION(ReleaseLockTutorialAction)
    std::string _lockName;
};

CORVALE_TUTORIAL_ACTION(SetTutorialVersionTutorialAction)
    std::string _version;
};

// Raises the custom trigger when the player owns at least the amount of locomotives.
CORVALE_TUTORIAL_ACTION(CheckTrainAmountTutorialAction)
    std::int32_t _amount = 0;
    std::string _customTrigger;
};

CORVALE_TUTORIAL_ACTION(HideHandTutorialAction)
};

CORVALE_TUTORIAL_ACTION(HideTextTutorialAction)
};

CORVALE_TUTORIAL_ACTION(StopMusicTutorialAction)
};

CORVALE_TUTORIAL_ACTION(PlayMusicTutorialAction)
    std::string _track;
};

CORVALE_TUTORIAL_ACTION(LockCameraTutorialAction)
    bool _locked = false;
};

// Blocks all input, for the duration when it is above 0, else until UnLockInteraction.
CORVALE_TUTORIAL_ACTION(LockInteractionTutorialAction)
    float _duration = -1.0F;
};

CORVALE_TUTORIAL_ACTION(UnLockInteractionTutorialAction)
};

CORVALE_TUTORIAL_ACTION(MuteMusicTutorialAction)
};

CORVALE_TUTORIAL_ACTION(UnMuteMusicTutorialAction)
};

// Moves the camera to a position at once; the custom trigger follows the move's completion
// (nothing performs camera moves yet, so it does not come).
CORVALE_TUTORIAL_ACTION(MoveCameraTutorialAction)
    void OnMoveCompleted();
    float _x = 0.0F;
    float _y = 0.0F;
    float _z = 0.0F;
    std::string _customTrigger;
};

// Lets the player close the topmost popup, or not.
CORVALE_TUTORIAL_ACTION(SetActualPopupCloseableTutorialAction)
    bool _closeable = false;
};

// The first two forms of the talking character; the custom trigger follows the continue button.
CORVALE_TUTORIAL_ACTION(TalkingCharacterTutorialAction)
    TalkingCharacterEvent _event;
};

// The third form; the custom trigger follows the bubble's closing.
CORVALE_TUTORIAL_ACTION(TalkingCharacter2TutorialAction)
    TalkingCharacterEvent2 _event;
};

#undef CORVALE_TUTORIAL_ACTION

} // namespace Game::Presentation::Tutorial
