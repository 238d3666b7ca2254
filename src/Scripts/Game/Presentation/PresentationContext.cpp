#include "Scripts/Game/Presentation/PresentationContext.h"

#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/Popup.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/Exception.h"

namespace Game::Presentation {

void PresentationContext::Init() {
    Quarrowe::CorvaleApplication* application = CommonApplication();
    if (application == nullptr) throw System::NullReferenceException();
    _gameModel = &application->GetContext<Game::Model::GameModelContext>();
    Log::Debug("Initialised", LogTag);
}

void PresentationContext::Dispose() {
    Log::Debug("Disposed", LogTag);
    Quarrowe::Common::Popups::Popup<PresentationContext>::ReleaseContext(this);
    Quarrowe::Common::Popups::PopupMetadataHandler<PresentationContext>::ReleaseContext(this);
    _gameModel = nullptr;
    _newPopups.reset();
    _notifications.reset();
    _assets.reset();
    _localization.reset();
}

void PresentationContext::ThrowMissingService() { throw System::NullReferenceException(); }

} // namespace Game::Presentation
