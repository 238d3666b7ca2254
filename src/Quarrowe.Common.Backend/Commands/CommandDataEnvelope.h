#pragma once
// A server command as it arrives in an answer: its wire name, its id and its data record, read
// through CommandDataConverter so that "Command" selects the typed envelope.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"

namespace Quarrowe::Common::Backend {

class BackendJson;
class DebugData;

// The base of every server command's data record.
class ICommandData {
public:
    virtual ~ICommandData() = default;
};

// A data record that takes the answer's timing data.
class IDebugData {
public:
    virtual ~IDebugData() = default;
    virtual void SetDebugData(const Backend::DebugData& debugData) = 0;
};

class CommandDataEnvelope {
public:
    virtual ~CommandDataEnvelope() = default;

    // An envelope class that fixes its own wire name overrides this.
    virtual std::optional<std::string> Command() const { return _command; }
    void SetCommand(std::optional<std::string> command) { _command = std::move(command); }
    // The record; null in the plain envelope, which is what a wire name without a mapping gives.
    virtual std::shared_ptr<ICommandData> CommandData() const { return nullptr; }

    std::optional<std::string> Id;

private:
    std::optional<std::string> _command;
};
void from_json(const Json& j, CommandDataEnvelope& value);

template <class T>
class CommandDataEnvelopeOf : public CommandDataEnvelope {
    static_assert(std::is_base_of_v<ICommandData, T>, "server-command data records derive from ICommandData");

public:
    using DataType = T;
    std::shared_ptr<T> Data;
    std::shared_ptr<ICommandData> CommandData() const override { return Data; }
};
// The reader is a parameter so that this header needs only its name: the file that reads an
// envelope (where the converter's types are made) includes BackendJson.h, or this does not compile.
template <class T, class Reader = BackendJson>
void from_json(const Json& j, CommandDataEnvelopeOf<T>& value) {
    from_json(j, static_cast<CommandDataEnvelope&>(value));
    Reader::Read(j, "Data", value.Data);
}

} // namespace Quarrowe::Common::Backend
