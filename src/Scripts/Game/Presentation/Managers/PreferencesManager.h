#pragma once
// Device-local preferences of the logged-in player over the engine's preference store. Every key
// is salted with the player id ("<key>, Pid: <player id>"), so one player never sees another's
// values on the same device. What is written persists with the engine's store, across restarts.
//
// The keys need a logged-in player: every call made while no profile with a player id is known
// throws InvalidOperationException and touches nothing.
//
// Value forms: bool as the int 1 or 0 (only 1 reads true), int, string, and records as their JSON
// text. Main thread only.
#include <functional>
#include <optional>
#include <string>

#include "Engine/Ref.h"
#include "Quarrowe.Common.Utils/JsonUtils.h"
#include "Scripts/Game/Presentation/Managers/IStorage.h"

namespace Game::Presentation {

class PreferencesManagerBehaviour;

class PreferencesManager : public IStorage {
public:
    static constexpr std::string_view SaltFormat = "{0}, Pid: {1}";

    // Gives the logged-in player's id; none before login.
    using PlayerIdSource = std::function<std::optional<std::string>()>;

    explicit PreferencesManager(PlayerIdSource playerId);

    std::string SaltWithPid(const std::string& key) const;

    bool GetBool(const std::string& keyRaw, bool defaultValue) const;
    void SetBool(const std::string& keyRaw, bool value);
    int GetInt(const std::string& keyRaw, int defaultValue) const;
    void SetInt(const std::string& keyRaw, int value);
    // Empty text when absent.
    std::string GetString(const std::string& keyRaw) const;
    void SetString(const std::string& keyRaw, const std::string& value);
    void Delete(const std::string& keyRaw) override;

    // A null value deletes the key. A value the JSON utility cannot write stores nothing (the
    // utility logs why) and keeps the old value.
    template <class T>
    void Save(const std::string& name, const T* value) {
        if (value == nullptr) {
            Delete(name);
            return;
        }
        std::string json;
        if (Quarrowe::Common::Utils::JsonUtils::TrySerialize(*value, json)) SetString(name, json);
    }
    template <class T>
    void Save(const std::string& name, const std::optional<T>& value) {
        Save(name, value ? &*value : static_cast<const T*>(nullptr));
    }
    // The stored record, or defaultValue for an absent key, empty text or unreadable JSON.
    template <class T>
    T Load(const std::string& name, T defaultValue) const {
        const std::string json = GetString(name);
        if (json.empty()) return defaultValue;
        T value{};
        if (Quarrowe::Common::Utils::JsonUtils::TryDeserialize(json, value)) return value;
        return defaultValue;
    }

    // The scene component, once the engine has started it; absent before and after it is gone.
    void Register(PreferencesManagerBehaviour* behaviour);
    PreferencesManagerBehaviour* Behaviour() const;

private:
    PlayerIdSource _playerId;
    Engine::Ref<PreferencesManagerBehaviour> _behaviour;
};

} // namespace Game::Presentation
