#include "Scripts/Game/Presentation/UI/Popup/GamePopupModules.h"

#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchTrainPopupBehaviour.h"

namespace Game::Presentation::UI::Popup {

namespace {

Quarrowe::Common::Popups::PopupModule BuildGameModule() {
    Quarrowe::Common::Popups::PopupModule module;
    // One line per popup class, e.g. module.AddPopup<TrainListPopupBehaviour>();
    module.AddPopup<Game::Presentation::Popups::DispatchTrainPopupBehaviour>();
    return module;
}

} // namespace

const Quarrowe::Common::Popups::PopupModules& GamePopupModules() {
    static const Quarrowe::Common::Popups::PopupModules modules{BuildGameModule()};
    return modules;
}

} // namespace Game::Presentation::UI::Popup
