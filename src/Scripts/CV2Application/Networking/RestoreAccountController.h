#pragma once
// One account-restore attempt: the platform login's identity and the current remember-me token go
// to the backend's restore endpoint. "auto_restored" stores the answer's token and restarts the
// application (silent or not); "conflict" opens the player-restore popup unless silent; "ok"
// stores a non-empty token, copies the answer's login types into the current profile and forces
// a heartbeat. Several attempts may run at once (a second click while the first waits), each with
// its own login handler; an answer that comes back after a restart has ended the session does
// nothing.
//
// RestoreAccountBehaviour drives the restore button: enabled exactly while the account is not
// connected, the translation of "SYS004" / "SYS005" as its text.
//
// Main thread. An attempt keeps the backend client shared until its answer is in.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Quarrowe.Common.Backend/Login/LoginData.h"
#include "Scripts/Game/Presentation/Popups/PlayerRestorePopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/ButtonBehaviour.h"
#include "System/DateTime.h"
#include "System/Task.h"

namespace Quarrowe {
class CorvaleApplication;
}

namespace CV2Application::Networking {

using CV3RestoreGameData = Game::Presentation::Popups::CV3RestoreGameData;
using RestoreResponse = Quarrowe::Common::Backend::RestoreResponseOf<CV3RestoreGameData>;
using RestorePlayer = Game::Presentation::Popups::RestorePlayer;
using PlayerRestorePopupParameters = Game::Presentation::Popups::PlayerRestorePopupParameters;

class RestoreAccountController {
public:
    static constexpr const char* LogTag = "RestoreAccountController";

    explicit RestoreAccountController(Quarrowe::CorvaleApplication& commonApplication);

    // Whether the current login has an account of the maker's account service.
    bool HasNuvoId() const;
    // Starts one attempt without blocking; finishAction, when given, runs when it has ended.
    void Init(bool silent, std::function<void()> finishAction);
    // The request itself; fails (the task) without a remember-me token.
    System::Task<RestoreResponse> RestoreAccount(bool silent, Quarrowe::Common::Backend::LoginRequestData loginData);

    // The attempt's completion, for whoever waits on it (tests); empty before Init.
    const System::Task<>& Attempt() const noexcept { return _attempt; }

    // Replaces the application's restart (tests count restarts with it); empty = the application's.
    std::function<void()> RestartAction;

private:
    System::Task<> RunAttempt(bool silent, std::function<void()> finishAction);
    static System::Task<RestoreResponse> Restore(Quarrowe::CorvaleApplication* application,
                                                 std::function<void()> restart, bool silent,
                                                 Quarrowe::Common::Backend::LoginRequestData loginData);

    Quarrowe::CorvaleApplication* _commonApplication;
    System::Task<> _attempt;
};

class RestoreAccountBehaviour final
    : public Engine::Cloneable<RestoreAccountBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    // The restore button (set in the scene); a click while it is disabled does nothing.
    Engine::Ref<Game::Presentation::SharedWidgets::ButtonBehaviour> RestoreButton;

    void RemapReferences(const Engine::ReferenceMap& map) override { map(RestoreButton); }
    void Start() override;
    bool IsAccountConnected() const;
    void UpdateButtonState();
    void OnRestoreClick();
    // The last text the button was given.
    const std::string& ButtonText() const noexcept { return _buttonText; }
    bool ButtonEnabled() const noexcept { return _buttonEnabled; }
    // The controller of the last click's attempt; null before one.
    RestoreAccountController* LastController() const noexcept { return _controller.get(); }

private:
    std::shared_ptr<RestoreAccountController> _controller;
    std::string _buttonText;
    bool _buttonEnabled = false;
};

} // namespace CV2Application::Networking
