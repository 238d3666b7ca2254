#pragma once
// The library's typed parser: fills the annotated fields of a record T from the blocks named by
// their attributes. T lists its fields, each a std::shared_ptr to its block's record type:
//
//   struct SessionData {
//       std::shared_ptr<PlayerData> Player;
//       std::shared_ptr<RegionData> Regions;
//       static constexpr auto InitialDataFields = std::make_tuple(
//           InitialDataField(&SessionData::Player, InitialDataAttribute("player")),
//           InitialDataField(&SessionData::Regions, InitialDataAttribute("region")));
//   };
//
// Making a parser maps each name to the field's envelope type in InitialDataConverter (process
// wide), so make it before the download starts.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "Quarrowe.Common.Backend/BackendLog.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataConverter.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"

namespace Quarrowe::Common::Backend {

class InitialDataAttribute {
public:
    constexpr explicit InitialDataAttribute(std::string_view envelopeTypeName) noexcept
        : _envelopeTypeName(envelopeTypeName) {}
    constexpr std::string_view EnvelopeTypeName() const noexcept { return _envelopeTypeName; }

private:
    std::string_view _envelopeTypeName;
};

template <class TRecord, class TData>
struct InitialDataField {
    constexpr InitialDataField(std::shared_ptr<TData> TRecord::*member, InitialDataAttribute attribute) noexcept
        : Member(member), Attribute(attribute) {}
    std::shared_ptr<TData> TRecord::*Member;
    InitialDataAttribute Attribute;
};

template <class T>
class InitialDataParser : public IDataParser {
public:
    InitialDataParser() {
        RegisterClass();
        _data = T{};
    }

    void RegisterClass() {
        std::apply([this](const auto&... fields) { (RegisterField(fields), ...); }, T::InitialDataFields);
    }

    void ParseData(const InitialDataResponse& responseData) override {
        if (!responseData.Data) return;
        for (const auto& envelope : *responseData.Data) {
            if (!envelope) continue;
            const std::string type = envelope->Type.value_or("");
            const auto field = envelope->Type ? _map.find(type) : _map.end();
            if (field == _map.end()) {
                BackendLog::Warning("Detected unknown envelope '" + type + "'!", "Backend");
                continue;
            }
            if (!field->second.Store(_data, *envelope)) {
                BackendLog::Error(
                    "Cannot convert envelope '" + type + "' to field type " + field->second.FieldTypeName + "!",
                    "Backend");
            }
        }
    }

    const T& GetData() const noexcept { return _data; }

private:
    struct Field {
        std::string FieldTypeName;
        // False when the envelope holds a block of another type.
        std::function<bool(T&, const InitialDataEnvelope&)> Store;
    };

    template <class TData>
    void RegisterField(const InitialDataField<T, TData>& field) {
        const std::string name(field.Attribute.EnvelopeTypeName());
        InitialDataConverter::Add(name, InitialDataConverter::EnvelopeTypeFor<TData>());
        auto member = field.Member;
        _map.insert_or_assign(
            name, Field{PrintableTypeName<TData>(false), [member](T& data, const InitialDataEnvelope& envelope) {
                            if (!envelope.InitialData()) {
                                data.*member = nullptr;
                                return true;
                            }
                            auto block = envelope.InitialDataAs<TData>();
                            if (!block) return false;
                            data.*member = std::move(block);
                            return true;
                        }});
    }

    T _data;
    std::map<std::string, Field> _map;
};

} // namespace Quarrowe::Common::Backend
