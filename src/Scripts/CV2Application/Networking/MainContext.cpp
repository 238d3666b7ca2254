#include "Scripts/CV2Application/Networking/MainContext.h"

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/Exception.h"
#include "System/String.h"

namespace CV2Application::Networking {

void MainContext::Init() {
    // Added after the game model context, so it is there already.
    Quarrowe::CorvaleApplication* application = CommonApplication();
    if (application == nullptr) throw System::NullReferenceException();
    _gameModel = &application->GetContext<Game::Model::GameModelContext>();
    Log::Debug("Initialised", LogTag);
}

void MainContext::TickUpdate() {
    if (++_tickCount == 1) Log::Debug("First tick", LogTag);
}

void MainContext::Dispose() {
    Log::Debug(System::String::Format("Disposed after {0} ticks", _tickCount), LogTag);
    _gameModel = nullptr;
}

} // namespace CV2Application::Networking
