#pragma once
// Telemetry event records: each concrete class derives from DwhEventBase, names its wire name in
// `static constexpr DwhEventAttribute DwhEvent{"..."}` and writes its members (in declaration
// order) in ToJson, which runs only when its request is built.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <memory>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Utils/TypeRegistry.h"

namespace Quarrowe::Common::EventTracking {

using Json = Backend::Json;

struct DwhEventAttribute {
    std::string_view EventName;
};

class DwhEventBase {
public:
    virtual ~DwhEventBase() = default;
    virtual Json ToJson() const = 0;
    // Writes the request body (ToJson masked and written compactly, byte for byte) into out,
    // reusing out's storage; false when the record cannot, and out then holds nothing of use.
    virtual bool WriteBody(std::string& out) const {
        static_cast<void>(out);
        return false;
    }
};

// An event record, or a text that already holds JSON.
using EventData = std::variant<std::string, std::shared_ptr<const DwhEventBase>>;

struct EventRequestData {
    std::string EventName;
    EventTracking::EventData EventData;
};

struct DwhEventKind {
    using Base = DwhEventBase;
    using Annotation = DwhEventAttribute;
    // Events are found by class, so two classes may share a name.
    static constexpr Utils::DuplicateNamePolicy Duplicates = Utils::DuplicateNamePolicy::ReplaceEarlier;
    template <class T>
    static std::optional<Annotation> AnnotationOf() {
        if constexpr (requires { T::DwhEvent; }) {
            return T::DwhEvent;
        } else {
            return std::nullopt;
        }
    }
    static std::string_view NameOf(const Annotation& annotation) { return annotation.EventName; }
    static void LogMissingAnnotation(const Utils::TypeDescriptor& type) {
        ::Log::Warning("Class '" + std::string(type.ClassName) + "' has no Event attribute!");
    }
};

using DwhEventRegistry = Utils::TypeRegistry<DwhEventKind>;

} // namespace Quarrowe::Common::EventTracking
