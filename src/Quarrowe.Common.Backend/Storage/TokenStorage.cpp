#include "Quarrowe.Common.Backend/Storage/TokenStorage.h"

#include "Engine/Preferences.h"

namespace Quarrowe::Common::Backend {

std::optional<std::string> TokenPreferencesStorage::GetToken() {
    if (!Engine::Preferences::HasKey(_prefsKey)) return std::nullopt;
    return Engine::Preferences::GetString(_prefsKey);
}

void TokenPreferencesStorage::SaveToken(const std::optional<std::string>& token) {
    if (!token || token->empty()) return;
    Engine::Preferences::SetString(_prefsKey, *token);
    Engine::Preferences::Save();
}

void TokenPreferencesStorage::DeleteToken() {
    Engine::Preferences::DeleteKey(_prefsKey);
    Engine::Preferences::Save();
}

} // namespace Quarrowe::Common::Backend
