#pragma once
// The events the settings manager raises when the player changes the music or the sound setting.
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Presentation {

struct OnMusicSettingChanged {
    QUARROWE_VALUE_EVENT(OnMusicSettingChanged, "Game.Presentation.Events.OnMusicSettingChanged");
};

struct OnSoundSettingChanged {
    QUARROWE_VALUE_EVENT(OnSoundSettingChanged, "Game.Presentation.Events.OnSoundSettingChanged");
};

} // namespace Game::Presentation
