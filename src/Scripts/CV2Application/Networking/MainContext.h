#pragma once
// The session context: the networking layer and its services. The second context the application
// adds, and the only one with a tick of its own (which will advance the backend client).
#include <cstdint>
#include <string_view>

#include "Quarrowe.Common.Application/Context/IEngineUpdateContext.h"
#include "Quarrowe.Common.Application/Context/ModuleContext.h"

namespace Quarrowe {
class CorvaleApplication;
}
namespace Game::Model {
class GameModelContext;
}

namespace CV2Application::Networking {

class MainContext : public Quarrowe::Common::ModuleContext<Quarrowe::CorvaleApplication>,
                    public Quarrowe::Common::IEngineUpdateContext {
public:
    static constexpr std::string_view LogTag = "MainContext";

    // The game model context, taken from the application in Init; null before.
    Game::Model::GameModelContext* GameModel() const noexcept { return _gameModel; }
    // Ticks since the context was added.
    std::int64_t TickCount() const noexcept { return _tickCount; }

    void TickUpdate() override;
    void Dispose() override;

protected:
    void Init() override;

private:
    Game::Model::GameModelContext* _gameModel = nullptr;
    std::int64_t _tickCount = 0;
};

} // namespace CV2Application::Networking
