#pragma once
// Reads server-command envelopes by their "Command": a name found in the process-wide map is read
// as the envelope type mapped to it, any other name as a plain envelope without data. Executors
// fill the map as they register their commands; a later mapping of a name replaces the earlier.
//
// The map is written on the main thread and read while answers are parsed on workers: it is
// locked.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "Quarrowe.Common.Backend/Commands/CommandDataEnvelope.h"
#include "Quarrowe.Common.Backend/Json/SubTypeInfo.h"

namespace Quarrowe::Common::Backend {

class CommandDataConverter {
public:
    using EnvelopeType = SubTypeInfo<CommandDataEnvelope>;
    using Map = std::map<std::string, const EnvelopeType*>;

    static constexpr const char* DefaultTypeMappingPropertyName = "Command";

    CommandDataConverter() : CommandDataConverter(DefaultTypeMappingPropertyName) {}
    explicit CommandDataConverter(std::string typeMappingPropertyName)
        : _typeMappingPropertyName(std::move(typeMappingPropertyName)) {}

    template <class T>
    static const EnvelopeType& TypeOf() {
        return SubTypeOf<CommandDataEnvelope, T>();
    }

    // A type that is not an envelope is refused with a warning; a null name takes the name the
    // envelope type gives itself (the one-argument Add).
    static void Add(const std::optional<std::string>& commandName, const EnvelopeType& commandEnveloperType);
    // Under the name an instance of the type reports; every failure is a warning.
    static void Add(const EnvelopeType& commandEnvelopeType);
    static void SetMap(Map map);
    static Map CurrentMap();

    // The map, whatever type is asked for.
    Map GetSubTypeCustomMapping(std::type_index type) const;
    const std::string& TypeMappingPropertyName() const noexcept { return _typeMappingPropertyName; }

    // FormatException for a value that is not an object or a discriminator that is not text.
    std::shared_ptr<CommandDataEnvelope> Read(const Json& j) const;

    static const CommandDataConverter& Default();

private:
    std::string _typeMappingPropertyName;
};

} // namespace Quarrowe::Common::Backend
