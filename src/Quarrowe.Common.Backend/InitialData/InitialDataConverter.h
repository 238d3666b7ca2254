#pragma once
// Reads initial-data envelopes by their "Type": a data name found in the process-wide map is read
// as the envelope type mapped to it, any other name, a missing and a null "Type" as a plain
// envelope that keeps its name. The map is filled on the main thread when the game's container or
// a parser is made, and read while answers are parsed on workers: it is locked.
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "Quarrowe.Common.Backend/InitialData/InitialDataEnvelope.h"
#include "Quarrowe.Common.Backend/Json/SubTypeInfo.h"

namespace Quarrowe::Common::Backend {

class InitialDataConverter {
public:
    using EnvelopeType = SubTypeInfo<InitialDataEnvelope>;
    using Map = std::map<std::string, const EnvelopeType*>;

    static constexpr const char* DefaultTypeMappingPropertyName = "Type";

    InitialDataConverter() : InitialDataConverter(DefaultTypeMappingPropertyName) {}
    explicit InitialDataConverter(std::string typeMappingPropertyName)
        : _typeMappingPropertyName(std::move(typeMappingPropertyName)) {}

    template <class T>
    static const EnvelopeType& TypeOf() {
        return SubTypeOf<InitialDataEnvelope, T>();
    }
    template <class TData>
    static const EnvelopeType& EnvelopeTypeFor() {
        return TypeOf<InitialDataEnvelopeOf<TData>>();
    }

    // Replaces an earlier mapping of the name; a type that is not an envelope is refused with the
    // warning "Trying to add wrong type! " and its full name.
    static void Add(const std::string& typeName, const EnvelopeType& envelopeType);
    static void SetMap(Map map);
    static Map CurrentMap();

    Map GetSubTypeCustomMapping(std::type_index type) const;
    const std::string& TypeMappingPropertyName() const noexcept { return _typeMappingPropertyName; }

    // FormatException for a value that is not an object or a "Type" that is not text.
    std::shared_ptr<InitialDataEnvelope> Read(const Json& j) const;
    // The same straight from the text (OnDemandJson): the same envelope, or the read gives up.
    std::shared_ptr<InitialDataEnvelope> Read(OnDemandJson& j) const;

    static const InitialDataConverter& Default();

private:
    std::string _typeMappingPropertyName;
};

} // namespace Quarrowe::Common::Backend
