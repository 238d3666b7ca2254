/*
 * Maps command names to envelope types and uses the map to read a JSON envelope as the matching
 * subtype. Types are registered through the Add overloads, under a given name or under the one a
 * fresh instance reports. Read then picks the type by the discriminator property and falls back to
 * the plain envelope when none matches. The map holds pointers, so registered types must outlive
 * the converter and copies of its map.
 */
#include "Quarrowe.Common.Backend/Commands/CommandDataConverter.h"

#include "Quarrowe.Common.Backend/BackendLog.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Backend {

void from_json(const Json& j, CommandDataEnvelope& value) {
    if (!j.is_object()) throw System::FormatException("Expected a JSON object for CommandDataEnvelope.");
    std::optional<std::string> command;
    BackendJson::Read(j, "Command", command);
    value.SetCommand(std::move(command));
    BackendJson::Read(j, "Id", value.Id);
}

void CommandDataConverter::Add(const std::optional<std::string>& commandName,
                               const EnvelopeType& commandEnveloperType) {
    if (!commandName) {
        Add(commandEnveloperType);
        return;
    }
    if (!commandEnveloperType.IsSubType()) {
        BackendLog::Warning("Trying to add wrong type! " + commandEnveloperType.FullName, "Backend");
        return;
    }
    // Assignment replaces an earlier type of the same name, whereas the overload without a name
    // rejects a duplicate.
    _map[*commandName] = &commandEnveloperType;
}

// Takes the name from a newly created envelope. A type that is no subtype, has no name or repeats
// one raises an exception that is caught and logged below, so the caller goes on and the map stays
// as it was.
void CommandDataConverter::Add(const EnvelopeType& commandEnvelopeType) {
    try {
        if (!commandEnvelopeType.IsSubType())
            throw System::InvalidOperationException("Type is not CommandDataEnvelope!");
        const std::optional<std::string> name = commandEnvelopeType.Create()->Command();
        if (!name) throw System::ArgumentNullException::ForParameter("key");
        if (_map.contains(*name)) {
            throw System::ArgumentException("An item with the same key has already been added. Key: " + *name);
        }
        _map.emplace(*name, &commandEnvelopeType);
    } catch (const System::Exception& e) {
        BackendLog::Warning("Trying to add wrong type! " + commandEnvelopeType.FullName + " exception: " + e.ToString(),
                            "Backend");
    }
}

CommandDataConverter::Map CommandDataConverter::GetSubTypeCustomMapping(std::type_index) const { return _map; }

std::shared_ptr<CommandDataEnvelope> CommandDataConverter::Read(const Json& j) const {
    if (!j.is_object()) throw System::FormatException("Expected a JSON object for CommandDataEnvelope.");
    const EnvelopeType* type = nullptr;
    if (const Json* discriminator = BackendJson::Find(j, _typeMappingPropertyName);
        discriminator != nullptr && !discriminator->is_null()) {
        // A present discriminator must be text: a number such as 5 throws instead of falling back
        // to the plain envelope.
        if (!discriminator->is_string()) throw System::FormatException("The command name of an envelope is not text.");
        const auto found = _map.find(discriminator->get_ref<const std::string&>());
        if (found != _map.end()) type = found->second;
    }
    // Reached with a missing, null or unregistered name; such an envelope carries only the base
    // fields, Command and Id.
    if (type == nullptr) {
        auto plain = std::make_shared<CommandDataEnvelope>();
        from_json(j, *plain);
        return plain;
    }
    std::shared_ptr<CommandDataEnvelope> envelope = type->Create();
    type->Read(j, *envelope);
    return envelope;
}

} // namespace Quarrowe::Common::Backend
