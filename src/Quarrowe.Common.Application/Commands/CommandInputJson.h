#pragma once
// The JSON form of command input records: what a record's source file includes to define its
// to_json (QUARROWE_COMMAND_INPUT_DEFINE), and the one-line inline form that declares and defines a
// record in its header at once:
//
//   struct GameWakeUpInputData {
//       QUARROWE_COMMAND_INPUT(GameWakeUpInputData,
//                              "Game.Other.AutomaticGameReloaderManagerBehaviour+GameWakeUpInputData",
//                              SecondsAfterCameBack);
//       float SecondsAfterCameBack{};
//   };
//
// The inline form makes every file that includes the record's header compile the whole JSON
// library; the declared form (CommandInput.h) keeps that to the one source file.
#include <type_traits>
#include <utility>

#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>
#include <nlohmann/json.hpp>

#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "System/DateTime.h"
#include "System/TypeTraits.h"

namespace Quarrowe::Common::Detail {

template <class V>
void WriteInputMember(nlohmann::ordered_json& json, const char* name, const V& value) {
    if constexpr (System::IsOptional<V>::value || System::IsSharedPtr<V>::value || std::is_pointer_v<V>) {
        if (value) WriteInputMember(json, name, *value);
    } else if constexpr (std::is_same_v<V, nlohmann::ordered_json>) {
        if (!value.is_null()) json[name] = value;
    } else if constexpr (std::is_same_v<V, System::DateTime>) {
        // The backend's text form, in UTC (an unspecified time is taken as UTC already).
        System::DateTime utc = value.Kind() == System::DateTimeKind::Local ? value.ToUniversalTime() : value;
        json[name] =
            System::DateTime::SpecifyKind(utc, System::DateTimeKind::Utc).ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ssK");
    } else {
        nlohmann::ordered_json member = value;
        if (!member.is_null()) json[name] = std::move(member);
    }
}

} // namespace Quarrowe::Common::Detail

#define QUARROWE_DETAIL_COMMAND_INPUT_MEMBER(r, record, member) \
    ::Quarrowe::Common::Detail::WriteInputMember(json, BOOST_PP_STRINGIZE(member), record.member);
#define QUARROWE_DETAIL_COMMAND_INPUT_BODY(...) \
    json = nlohmann::ordered_json::object();    \
    __VA_OPT__(                                 \
        BOOST_PP_SEQ_FOR_EACH(QUARROWE_DETAIL_COMMAND_INPUT_MEMBER, record, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__)))

// QUARROWE_COMMAND_INPUT_DEFINE(Name, Members...); in a source file, in the record's namespace:
// the to_json that QUARROWE_COMMAND_INPUT_DECLARE or QUARROWE_COMMAND_REFERENCE_INPUT_DECLARE
// declared. Name is the record's name as seen from that namespace (Outer::Inner for a nested one).
#define QUARROWE_COMMAND_INPUT_DEFINE(Self, ...)                                      \
    void to_json(nlohmann::ordered_json& json, [[maybe_unused]] const Self& record) { \
        QUARROWE_DETAIL_COMMAND_INPUT_BODY(__VA_ARGS__)                               \
    }                                                                                 \
    static_assert(true)

// QUARROWE_COMMAND_INPUT(Name, "Full.Name", Members...); at the top of a value record.
#define QUARROWE_COMMAND_INPUT(Self, FullName, ...)                                          \
    QUARROWE_DETAIL_COMMAND_INPUT_NAMES(Self, FullName)                                      \
    friend void to_json(nlohmann::ordered_json& json, [[maybe_unused]] const Self& record) { \
        QUARROWE_DETAIL_COMMAND_INPUT_BODY(__VA_ARGS__)                                      \
    }                                                                                        \
    static_assert(true)

// The same at the top of each class of a reference record.
#define QUARROWE_COMMAND_REFERENCE_INPUT(Self, FullName, ...)          \
    QUARROWE_COMMAND_INPUT(Self, FullName __VA_OPT__(, ) __VA_ARGS__); \
    QUARROWE_DETAIL_COMMAND_INPUT_CONCRETE_TYPE(Self)
