#pragma once
// One block of the player's initial data: its data name and, in the typed envelope registered for
// that name, the block read as the model's data record.
#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"

namespace Quarrowe::Common::Backend {

class BackendJson;

class InitialDataEnvelope {
public:
    virtual ~InitialDataEnvelope() = default;

    // The data name; absent when the answer gave none.
    std::optional<std::string> Type;

    // The block; null in a plain envelope (a name without a registered type) and when the answer
    // gave no "Data".
    virtual std::shared_ptr<void> InitialData() const { return nullptr; }
    // The record type the envelope reads; void for the plain envelope.
    virtual std::type_index InitialDataType() const { return typeid(void); }

    // The block when it is a T; null otherwise.
    template <class T>
    std::shared_ptr<T> InitialDataAs() const {
        if (InitialDataType() != typeid(T)) return nullptr;
        return std::static_pointer_cast<T>(InitialData());
    }
};
void from_json(const Json& j, InitialDataEnvelope& value);
void ReadPlainEnvelope(OnDemandJson& j, InitialDataEnvelope& value);
// The plain envelope only: a class derived from it reads by its own readers.
template <std::same_as<InitialDataEnvelope> E>
void read_json(OnDemandJson& j, E& value) {
    ReadPlainEnvelope(j, value);
}

template <class T>
class InitialDataEnvelopeOf : public InitialDataEnvelope {
public:
    using DataType = T;
    std::shared_ptr<T> Data;

    std::shared_ptr<void> InitialData() const override { return Data; }
    std::type_index InitialDataType() const override { return typeid(T); }
};
// The reader is a parameter so that this header needs only its name: the file that reads an
// envelope (where the converter's types are made) includes BackendJson.h, or this does not compile.
template <class T, class Reader = BackendJson>
void from_json(const Json& j, InitialDataEnvelopeOf<T>& value) {
    from_json(j, static_cast<InitialDataEnvelope&>(value));
    Reader::Read(j, "Data", value.Data);
}
// "Type" and "Data", each left out when absent; for a block record that has a to_json.
template <class T, class Writer = BackendJson>
requires requires(Json& j, const T& data) { to_json(j, data); }
void to_json(Json& j, const InitialDataEnvelopeOf<T>& value) {
    Writer::StartObject(j);
    Writer::Write(j, "Type", value.Type);
    Writer::Write(j, "Data", value.Data);
}
template <class T, class Reader = BackendJson>
void read_json(OnDemandJson& j, InitialDataEnvelopeOf<T>& value) {
    static constexpr std::string_view names[] = {"Type", "Data"};
    Reader::ReadMembers(j, names, [&value](std::size_t index, OnDemandJson& member) {
        if (index == 0) {
            Reader::ReadValue(member, value.Type);
        } else {
            Reader::ReadValue(member, value.Data);
        }
    });
}

} // namespace Quarrowe::Common::Backend
