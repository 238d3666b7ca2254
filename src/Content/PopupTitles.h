#pragma once
// The title a popup shows. The popup templates name their title text "Title" (or, for a few kinds,
// "TitleText", "Header" or "HeaderText") and put it on the popup's root or, there, in its title bar
// "TitleBar", its header "Header", its title's layout "TitleLayout" or its text panel "Panel" (a
// holder may hold another: the header's title bar).
// Texts elsewhere (a list's title, a card's header, a panel of facts) are not the popup's.
#include <string>

namespace Quarrowe::Common::Popups {
class IPopup;
}

namespace Content {

// The text of the popup's first active title text that shows one, in the order of its tree;
// empty when it shows none.
std::string ShownPopupTitle(const Quarrowe::Common::Popups::IPopup& popup);

} // namespace Content
