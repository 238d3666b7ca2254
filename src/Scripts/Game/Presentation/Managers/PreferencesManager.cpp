/*
 * Puts the player id into every key before the engine's store is reached. Each accessor calls
 * SaltWithPid first, so its exception leaves the store untouched, and the default values of the
 * getters do not stand in for a missing player.
 */
#include "Scripts/Game/Presentation/Managers/PreferencesManager.h"

#include "Engine/Preferences.h"
#include "Quarrowe.Common.Utils/PreferencesExt.h"
#include "Scripts/Game/Presentation/Managers/PreferencesManagerBehaviour.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Presentation {

using Quarrowe::Common::Utils::PreferencesExt;

PreferencesManager::PreferencesManager(PlayerIdSource playerId) : _playerId(std::move(playerId)) {}

std::string PreferencesManager::SaltWithPid(const std::string& key) const {
    // The id is asked for on every call, so a change of player takes effect with the next key. A
    // missing source, no id and an empty id are all treated alike.
    std::optional<std::string> playerId = _playerId ? _playerId() : std::nullopt;
    if (!playerId || playerId->empty()) {
        throw System::InvalidOperationException(
            "Player preferences need a logged-in player; no player id is known yet (key '" + key + "')");
    }
    // Key "volume" for player "42" becomes "volume, Pid: 42".
    return System::String::Format(SaltFormat, key, *playerId);
}

bool PreferencesManager::GetBool(const std::string& keyRaw, bool defaultValue) const {
    return PreferencesExt::GetBool(SaltWithPid(keyRaw), defaultValue);
}

void PreferencesManager::SetBool(const std::string& keyRaw, bool value) {
    PreferencesExt::SetBool(SaltWithPid(keyRaw), value);
}

int PreferencesManager::GetInt(const std::string& keyRaw, int defaultValue) const {
    return PreferencesExt::GetInt(SaltWithPid(keyRaw), defaultValue);
}

void PreferencesManager::SetInt(const std::string& keyRaw, int value) {
    Engine::Preferences::SetInt(SaltWithPid(keyRaw), value);
}

// Load relies on the empty text for an absent key to return its default.
std::string PreferencesManager::GetString(const std::string& keyRaw) const {
    return Engine::Preferences::GetString(SaltWithPid(keyRaw));
}

void PreferencesManager::SetString(const std::string& keyRaw, const std::string& value) {
    Engine::Preferences::SetString(SaltWithPid(keyRaw), value);
}

// Save also ends here when given a null value.
void PreferencesManager::Delete(const std::string& keyRaw) { Engine::Preferences::DeleteKey(SaltWithPid(keyRaw)); }

void PreferencesManager::Register(PreferencesManagerBehaviour* behaviour) {
    _behaviour = Engine::Ref<PreferencesManagerBehaviour>(behaviour);
}

PreferencesManagerBehaviour* PreferencesManager::Behaviour() const { return _behaviour.Get(); }

} // namespace Game::Presentation
