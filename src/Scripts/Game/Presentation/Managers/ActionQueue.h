#pragma once
// UI actions that open popups, run one at a time: each at the first tick (every second) that
// finds the player on the station screen with no popup open. An action stands in the queue at
// most once (callbacks are equal when they have the same target and function); actions wait
// without limit.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Quarrowe.Common.UpdateScheduler/AnnonymousDisposable.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "System/Delegate.h"

namespace Game::Presentation::Managers {

class ActionQueue final : public ManagerBase<> {
public:
    QUARROWE_TYPE_NAME(ActionQueue, "Game.Presentation.Managers.ActionQueue");
    static constexpr std::string_view LogTag = "ActionQueue";
    using Action = System::Delegate<void()>;

    // In the manager list: over the presentation context's services.
    ActionQueue();
    explicit ActionQueue(const PresentationServices& services) : _services(services) {}

    // Null, changing nothing, when an equal action is queued; otherwise a handle whose disposal
    // takes this action out of the queue if it still waits there.
    Quarrowe::Common::UpdateScheduler::AnnonymousDisposablePtr Add(const Action& action);
    void Clear();
    std::size_t Count() const noexcept { return _queue->size(); }

    // Starts the tick: first after 1 s, then every 1 s.
    void Init() override;
    // Ends the tick, so that the scheduler never calls a queue that is gone.
    void Dispose() override;

    // Runs the first action when it is safe to open a popup; an action that throws is logged and
    // dropped.
    void Tick();

private:
    struct Entry {
        std::uint64_t Serial = 0;
        Action Callback;
    };
    bool IsSafeToOpenPopup() const;

    const PresentationServices& _services;
    std::shared_ptr<std::vector<Entry>> _queue = std::make_shared<std::vector<Entry>>();
    std::uint64_t _nextSerial = 1;
};

} // namespace Game::Presentation::Managers
