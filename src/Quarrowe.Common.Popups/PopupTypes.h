#pragma once
// The popup library's vocabulary: priority levels, popup states, metadata phases, blockers and the
// metadata record interface.
#include <cstdint>
#include <string>
#include <typeindex>

#include "System/Enum.h"

namespace Quarrowe::Common::Popups {

// Named priority levels; a popup's priority may be any unsigned 32-bit number.
struct PopupPriority {
    static constexpr std::uint32_t Low = 100;
    static constexpr std::uint32_t Medium = 200;
    static constexpr std::uint32_t High = 300;
    static constexpr std::uint32_t VeryHigh = 400;
    static constexpr std::uint32_t Critical = 999999;
};

enum class PopupState : int { PendingOpen = 0, Opening = 1, Open = 2, Hidden = 3, Closing = 4, Closed = 5 };
SYSTEM_ENUM(PopupState, PendingOpen, Opening, Open, Hidden, Closing, Closed)

// The phases of a popup's life at which a metadata record applies.
enum class MetadataExecution : int {
    None = 0,
    BeforeOpen = 1,
    AfterOpen = 2,
    BeforeClose = 4,
    AfterClose = 8,
    BeforeReopen = 16,
    AfterReopen = 32,
    BeforeHide = 64,
    AfterHide = 128,
};
SYSTEM_FLAGS_ENUM(MetadataExecution, None, BeforeOpen, AfterOpen, BeforeClose, AfterClose, BeforeReopen, AfterReopen,
                  BeforeHide, AfterHide)

// A registered blocker raises the lowest priority a popup needs in order to open.
class IPopupBlocker {
public:
    virtual ~IPopupBlocker() = default;
    virtual std::uint32_t Priority() const = 0;
};

// A metadata record a caller attaches to an open request. Records derive PopupMetadataRecord<T>,
// which gives the record's dynamic type and its JSON text.
class IPopupMetadata {
public:
    virtual ~IPopupMetadata() = default;
    virtual MetadataExecution Execution() const = 0;
    virtual std::type_index DynamicType() const = 0;
    virtual std::string DynamicTypeName() const = 0;
    // False when the record cannot be written (logged by the writer).
    virtual bool TrySerializeSelf(std::string& json) const = 0;
};

} // namespace Quarrowe::Common::Popups
