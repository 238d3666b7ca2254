#pragma once
// The popup stack's reports on the presentation event bus, raised asynchronously: listeners hear
// them at the next application tick, in the order raised.
#include <cstdint>
#include <string>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Quarrowe.Common.Popups/PopupTypes.h"

namespace Quarrowe::Common::Popups {

struct PopupEvents {
    struct OnPopupOpening {
        QUARROWE_VALUE_EVENT(OnPopupOpening, "Quarrowe.Common.Popups.PopupEvents+OnPopupOpening");
        std::string PopupId;
        std::uint64_t InstanceId = 0;
    };
    struct OnPopupOpened {
        QUARROWE_VALUE_EVENT(OnPopupOpened, "Quarrowe.Common.Popups.PopupEvents+OnPopupOpened");
        std::string PopupId;
        std::uint64_t InstanceId = 0;
    };
    struct OnPopupClosing {
        QUARROWE_VALUE_EVENT(OnPopupClosing, "Quarrowe.Common.Popups.PopupEvents+OnPopupClosing");
        std::string PopupId;
        std::uint64_t InstanceId = 0;
    };
    struct OnPopupClosed {
        QUARROWE_VALUE_EVENT(OnPopupClosed, "Quarrowe.Common.Popups.PopupEvents+OnPopupClosed");
        std::string PopupId;
        std::uint64_t InstanceId = 0;
    };
    // Always after the record of that state.
    struct OnPopupStateChanged {
        QUARROWE_VALUE_EVENT(OnPopupStateChanged, "Quarrowe.Common.Popups.PopupEvents+OnPopupStateChanged");
        std::string PopupId;
        std::uint64_t InstanceId = 0;
        PopupState State = PopupState::PendingOpen;
    };
};

} // namespace Quarrowe::Common::Popups
