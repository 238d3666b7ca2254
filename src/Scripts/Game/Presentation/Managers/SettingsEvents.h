#pragma once
// The events the settings manager raises when the player changes the music or the sound setting.
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Presentation {

struct OnMusicSettingChanged {
    QUARROWE_VALUE_EVENT(OnMusicSettingChanged, "Game.Presentation.Managers.OnMusicSettingChanged");
};

struct OnSoundSettingChanged {
    QUARROWE_VALUE_EVENT(OnSoundSettingChanged, "Game.Presentation.Managers.OnSoundSettingChanged");
};

} // namespace Game::Presentation
