#pragma once
// An open popup as the popup manager's queries hand it out: its id; callers cast to the popup's
// own class for the rest.
#include <string>

namespace Quarrowe::Common::Popups {

class IPopup {
public:
    virtual ~IPopup() = default;
    virtual std::string PopupId() const = 0;
};

} // namespace Quarrowe::Common::Popups
