#pragma once
// The switch without any UI: polled on every scheduler run from its creation. With a transition
// lock it first locks it (once, unless it was locked already) and does nothing more while it is
// locked. Then, without a check it runs both action lists at once; with one it polls the check
// and, once it answers done without error, runs them in the same run. An error drops the actions
// (neither runs) and opens the server-error popup with a restart.
//
// The owner keeps the handler alive until it is Done; destroying it unschedules it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Quarrowe.Common.UpdateScheduler/AnnonymousDisposable.h"
#include "Scripts/Game/Presentation/Screens/IScreenTransitionHandler.h"

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::Screens {

class DefaultScreenTransitionHandler final : public IScreenTransitionHandler {
public:
    // Schedules the first run; the caller attaches the check and the actions before it comes.
    explicit DefaultScreenTransitionHandler(PresentationContext& context);
    ~DefaultScreenTransitionHandler() override;
    DefaultScreenTransitionHandler(const DefaultScreenTransitionHandler&) = delete;
    DefaultScreenTransitionHandler& operator=(const DefaultScreenTransitionHandler&) = delete;

    void WaitUntil(CheckProgress checkProgress) override { _checkProgress = std::move(checkProgress); }
    void AddTransitionLock(std::shared_ptr<Managers::ILock> transitionLock) override {
        _transitionLock = std::move(transitionLock);
    }
    void AddTransitionAction(std::function<void()> onTransition) override {
        _onTransition.push_back(std::move(onTransition));
    }
    void AddAfterTransitionAction(std::function<void()> onAfterTransition) override {
        _onAfterTransition.push_back(std::move(onAfterTransition));
    }

    // Finished or failed, and not inside its own run: the owner may drop it.
    bool Done() const noexcept { return _done && !_running; }

private:
    void RunTransition();
    void Finish();
    void CleanUp();
    void HandleError(const std::string& errorText);

    std::vector<std::function<void()>> _onTransition;
    std::vector<std::function<void()>> _onAfterTransition;
    std::shared_ptr<Managers::ILock> _transitionLock;
    CheckProgress _checkProgress;
    PresentationContext* _context;
    Quarrowe::Common::UpdateScheduler::AnnonymousDisposablePtr _scheduled;
    bool _done = false;
    bool _running = false;
};

} // namespace Game::Presentation::Screens
