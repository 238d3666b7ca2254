#pragma once
// Stores for the remember-me token: one key of the preference store, which is written owner-only.
#include <optional>
#include <string>

namespace Quarrowe::Common::Backend {

class ITokenStorage {
public:
    virtual ~ITokenStorage() = default;
    virtual std::optional<std::string> GetToken() = 0;
    virtual void SaveToken(const std::optional<std::string>& token) = 0;
    virtual void DeleteToken() = 0;
};

class TokenPreferencesStorage : public ITokenStorage {
public:
    explicit TokenPreferencesStorage(std::string prefsKey) : _prefsKey(std::move(prefsKey)) {}

    // None when the key is not stored.
    std::optional<std::string> GetToken() override;
    // A null or empty token is ignored; otherwise stored and saved to disk at once.
    void SaveToken(const std::optional<std::string>& token) override;
    void DeleteToken() override;

private:
    std::string _prefsKey;
};

class RememberMeTokenPreferencesStorage : public TokenPreferencesStorage {
public:
    static constexpr const char* RememberMeTokenKey = "RememberMeToken";
    RememberMeTokenPreferencesStorage() : TokenPreferencesStorage(RememberMeTokenKey) {}
};

} // namespace Quarrowe::Common::Backend
