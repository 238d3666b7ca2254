#include "Scripts/Game/Presentation/UI/Popup/GamePopupModules.h"

namespace Game::Presentation::UI::Popup {

namespace {

Quarrowe::Common::Popups::PopupModule BuildGameModule() {
    Quarrowe::Common::Popups::PopupModule module;
    // One line per popup class, e.g. module.AddPopup<TrainListPopupBehaviour>();
    return module;
}

} // namespace

const Quarrowe::Common::Popups::PopupModules& GamePopupModules() {
    static const Quarrowe::Common::Popups::PopupModules modules{BuildGameModule()};
    return modules;
}

} // namespace Game::Presentation::UI::Popup
