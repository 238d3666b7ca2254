#pragma once
// The native Game Center plug-in: sign-in and the identity signature. Its answers come back as
// messages (a method name and one text) to the receiver the bridge component sets. The headless
// plug-in is a platform without Game Center: not supported, and it sends nothing. The fake records
// the requests; a test answers them through Reply.
#include <functional>
#include <string>
#include <vector>

#include "Platform/PlatformService.h"

namespace Platform {

class IGameCenterPlugin {
public:
    using Receiver = std::function<void(const std::string& method, const std::string& data)>;

    virtual ~IGameCenterPlugin() = default;
    virtual bool IsSupported() const = 0;
    virtual void SetReceiver(Receiver receiver) = 0;
    virtual void Authenticate(bool silent) = 0;
    virtual void GenerateIdentity() = 0;
};

class HeadlessGameCenterPlugin final : public IGameCenterPlugin {
public:
    bool IsSupported() const override { return false; }
    void SetReceiver(Receiver) override {}
    void Authenticate(bool) override {}
    void GenerateIdentity() override {}
};

class FakeGameCenterPlugin final : public IGameCenterPlugin {
public:
    bool Supported = true;
    // "Authenticate(silent)", "Authenticate(loud)", "GenerateIdentity", in order.
    std::vector<std::string> Requests;

    bool IsSupported() const override { return Supported; }
    void SetReceiver(Receiver receiver) override { _receiver = std::move(receiver); }
    void Authenticate(bool silent) override {
        Requests.push_back(silent ? "Authenticate(silent)" : "Authenticate(loud)");
    }
    void GenerateIdentity() override { Requests.push_back("GenerateIdentity"); }
    // The plug-in's message; nothing without a receiver.
    void Reply(const std::string& method, const std::string& data) {
        if (_receiver) _receiver(method, data);
    }

private:
    Receiver _receiver;
};

// A device signed in to its platform's game service, for a client run that plays the platform
// login (the client's --test-platform-login): every sign-in succeeds and every identity is the
// same test signature of the player "test-platform-player", answered at once.
class TestGameCenterPlugin final : public IGameCenterPlugin {
public:
    static constexpr const char* PlayerId = "test-platform-player";

    bool IsSupported() const override { return true; }
    void SetReceiver(Receiver receiver) override { _receiver = std::move(receiver); }
    void Authenticate(bool) override {
        if (_receiver) _receiver("OnAuthenticateSuccess", "");
    }
    // Team player id, key address, signature, salt, timestamp and player id, as the native side
    // sends them.
    void GenerateIdentity() override {
        if (_receiver)
            _receiver("OnGenerateIdentitySuccess", std::string("team-") + PlayerId +
                                                       ";https://localhost/test-platform-key;test-signature;test-salt;0;" +
                                                       PlayerId);
    }

private:
    Receiver _receiver;
};

using GameCenterPlugin = PlatformService<IGameCenterPlugin, HeadlessGameCenterPlugin>;

} // namespace Platform
