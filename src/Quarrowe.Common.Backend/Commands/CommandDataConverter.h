#pragma once
// Reads server-command envelopes by their "Command": a name in the converter's map is read as the
// envelope type mapped to it, any other name as a plain envelope without data. An executor fills
// its own converter once, while it registers its commands, and the request sender that parses the
// answers reads with it; a later mapping of a name replaces the earlier.
//
// Filled on the main thread before it is handed on; from then on it is only read (on the workers
// that parse answers too) and never changes, so it needs no lock.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>

#include "Quarrowe.Common.Backend/Commands/CommandDataEnvelope.h"
// The envelopes' readers, which TypeOf instantiates.
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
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
    void Add(const std::optional<std::string>& commandName, const EnvelopeType& commandEnveloperType);
    // Under the name an instance of the type reports; every failure is a warning.
    void Add(const EnvelopeType& commandEnvelopeType);
    void SetMap(Map map) { _map = std::move(map); }
    const Map& CurrentMap() const noexcept { return _map; }

    // The map, whatever type is asked for.
    Map GetSubTypeCustomMapping(std::type_index type) const;
    const std::string& TypeMappingPropertyName() const noexcept { return _typeMappingPropertyName; }

    // FormatException for a value that is not an object or a discriminator that is not text.
    std::shared_ptr<CommandDataEnvelope> Read(const Json& j) const;

private:
    std::string _typeMappingPropertyName;
    Map _map;
};

} // namespace Quarrowe::Common::Backend
