/*
 * Turns a JSON block into the envelope type registered for its data name. Both Read overloads work
 * alike: look up the discriminator in the shared map, fall back to a plain envelope when nothing
 * matches, otherwise create the mapped type and let its own reader fill it. The map belongs to the
 * process and not to a converter, so a registration is seen by all instances. Lookups take a
 * shared lock and changes an exclusive one.
 */
#include "Quarrowe.Common.Backend/InitialData/InitialDataConverter.h"

#include <mutex>
#include <shared_mutex>

#include "Quarrowe.Common.Backend/BackendLog.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Backend {

namespace {

struct SharedMap {
    std::shared_mutex Mutex;
    InitialDataConverter::Map Map;
};

// A function-local static is built on first use, under the language's own guard, so registrations
// made during static initialization find it ready.
SharedMap& Shared() {
    static SharedMap shared;
    return shared;
}

} // namespace

void from_json(const Json& j, InitialDataEnvelope& value) {
    if (!j.is_object()) throw System::FormatException("Expected a JSON object for InitialDataEnvelope.");
    BackendJson::Read(j, "Type", value.Type);
}

void ReadPlainEnvelope(OnDemandJson& j, InitialDataEnvelope& value) {
    static constexpr std::string_view names[] = {"Type"};
    // The list holds a single name, so the callback has no need of the index.
    BackendJson::ReadMembers(
        j, names, [&value](std::size_t, OnDemandJson& member) { BackendJson::ReadValue(member, value.Type); });
}

void InitialDataConverter::Add(const std::string& typeName, const EnvelopeType& envelopeType) {
    if (!envelopeType.IsSubType()) {
        BackendLog::Warning("Trying to add wrong type! " + envelopeType.FullName, "Backend");
        return;
    }
    std::unique_lock lock(Shared().Mutex);
    // Only the address is stored, so the type info must outlive its entry.
    Shared().Map[typeName] = &envelopeType;
}

void InitialDataConverter::SetMap(Map map) {
    std::unique_lock lock(Shared().Mutex);
    // Replaces the whole map: a name missing from the new one is read as a plain envelope from
    // then on.
    Shared().Map = std::move(map);
}

InitialDataConverter::Map InitialDataConverter::CurrentMap() {
    std::shared_lock lock(Shared().Mutex);
    // Returns a copy made under the lock, so the caller can walk it while other threads register
    // types.
    return Shared().Map;
}

// The type argument is ignored; the answer is the shared map whatever is asked for.
InitialDataConverter::Map InitialDataConverter::GetSubTypeCustomMapping(std::type_index) const { return CurrentMap(); }

std::shared_ptr<InitialDataEnvelope> InitialDataConverter::Read(const Json& j) const {
    if (!j.is_object()) throw System::FormatException("Expected a JSON object for InitialDataEnvelope.");
    const EnvelopeType* type = nullptr;
    if (const Json* discriminator = BackendJson::Find(j, _typeMappingPropertyName);
        discriminator != nullptr && !discriminator->is_null()) {
        if (!discriminator->is_string())
            throw System::FormatException("The type of an initial-data envelope is not text.");
        // The lock covers the lookup only. The pointer is copied out, so Create and the reader run
        // without holding up a registration.
        std::shared_lock lock(Shared().Mutex);
        const auto found = Shared().Map.find(discriminator->get_ref<const std::string&>());
        if (found != Shared().Map.end()) type = found->second;
    }
    if (type == nullptr) {
        auto plain = std::make_shared<InitialDataEnvelope>();
        from_json(j, *plain);
        return plain;
    }
    std::shared_ptr<InitialDataEnvelope> envelope = type->Create();
    type->Read(j, *envelope);
    return envelope;
}

std::shared_ptr<InitialDataEnvelope> InitialDataConverter::Read(OnDemandJson& j) const {
    // The discriminator first (an object that is not, or a "Type" that is neither text nor null,
    // gives up as Read throws there); the object is then read from its start.
    const OnDemandJson::Peeked discriminator = j.PeekText(_typeMappingPropertyName);
    const EnvelopeType* type = nullptr;
    if (discriminator.Found && !discriminator.Null) {
        // The map's default comparer needs a std::string key. Building it before the lock keeps
        // the allocation outside.
        const std::string name(discriminator.Text);
        std::shared_lock lock(Shared().Mutex);
        const auto found = Shared().Map.find(name);
        if (found != Shared().Map.end()) type = found->second;
    }
    if (type == nullptr) {
        auto plain = std::make_shared<InitialDataEnvelope>();
        read_json(j, *plain);
        return plain;
    }
    std::shared_ptr<InitialDataEnvelope> envelope = type->Create();
    if (type->ReadOnDemand != nullptr) {
        type->ReadOnDemand(j, *envelope);
    } else {
        // A type without an on-demand reader gets this object parsed into a Json value and goes
        // through the same reader as the other overload.
        const Json fragment = j.ReadFragment();
        type->Read(fragment, *envelope);
    }
    return envelope;
}

const InitialDataConverter& InitialDataConverter::Default() {
    static const InitialDataConverter converter;
    return converter;
}

} // namespace Quarrowe::Common::Backend
