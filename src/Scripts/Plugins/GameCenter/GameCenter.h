#pragma once
// The Game Center bridge: the identity credential formats, the native error reply and the scene
// component the native plug-in answers to. On a platform without Game Center every request fails
// at once with -1000, "Not supported on this platform!".
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"

namespace GameCenterPlugin {

struct GameCenterIdentity {
    std::string team_player_id;
    std::string url;
    std::string signature;
    std::string salt;
    std::string timestamp;
    std::string player_id;
};

struct GameCenterOldIdentity {
    std::string player_id;
    std::string url;
    std::string signature;
    std::string salt;
    std::string timestamp;
};

struct GKError {
    std::int32_t Code = 0;
    std::string Error;
    // "<code>;<text>"; System::Exception "Can't create GKError!" when the code is not a whole number.
    explicit GKError(const std::string& data);
};

class GameCenter {
public:
    GameCenter() = delete;
    static constexpr int NotSupportedCode = -1000;
    static constexpr const char* NotSupportedText = "Not supported on this platform!";

    // Whether the login types show a Game Center account; false without Game Center.
    static bool CheckLoginType(const std::optional<std::vector<std::string>>& loginTypes);
    // Six ";" parts (team player id, URL, signature, salt, timestamp, player id) as Base64 of
    // compact JSON with those keys in order; IndexOutOfRangeException for fewer parts. Nothing
    // is logged.
    static std::string GenerateHash(const std::string& data);
    // Five parts (player id, URL, signature, salt, timestamp).
    static std::string GenerateOldHash(const std::string& data);
};

class GameCenterBehaviour final : public Engine::Cloneable<GameCenterBehaviour> {
public:
    using Callback = std::function<void(bool success, const std::string& data, int errorCode)>;
    static constexpr const char* LogTag = "GameCenter";

    // The most recently created component; empty once it is destroyed.
    static GameCenterBehaviour* Instance() noexcept { return s_instance.Get(); }

    void Awake() override;
    void OnDestroy() override;

    // Without Game Center: the callback at once with (false, "Not supported on this platform!",
    // -1000); nothing without a callback.
    void Authenticate(bool silent, Callback callback);
    void GenerateIdentity(Callback callback);

    // The native replies.
    void OnAuthenticateSuccess(const std::string& data);
    void OnAuthenticateError(const std::string& data);
    void OnGenerateIdentitySuccess(const std::string& data);
    void OnGenerateOldIdentitySuccess(const std::string& data);
    void OnGenerateIdentityError(const std::string& data);

private:
    void Receive(const std::string& method, const std::string& data);

    static inline Engine::Ref<GameCenterBehaviour> s_instance;
    Callback _authCallback;
    Callback _identityCallback;
};

} // namespace GameCenterPlugin
