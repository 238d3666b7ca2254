#pragma once
// The shape every game telemetry record takes: its printable name, its wire name and a ToJson
// that writes the listed members under their own names, in the order given, leaving absent values
// out. A 32-bit float is written with the shortest text that reads back as the same float.
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.EventTracking/DwhBodyWriter.h"
#include "Quarrowe.Common.EventTracking/DwhEvent.h"
#include "Quarrowe.Common.Utils/TypeName.h"

namespace CV2Application::Services::Events {

using Json = Quarrowe::Common::Backend::Json;
using Quarrowe::Common::EventTracking::DwhEventAttribute;
using Quarrowe::Common::EventTracking::DwhEventBase;

namespace Detail {

inline Json SingleToJson(float value) {
    if (!std::isfinite(value)) return Json(static_cast<double>(value));
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    double wide = 0.0;
    std::from_chars(text, result.ptr, wide);
    return Json(wide);
}

template <class T>
void WriteMember(Json& json, const char* name, const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        json[name] = SingleToJson(value);
    } else {
        Quarrowe::Common::Backend::BackendJson::Write(json, name, value);
    }
}

} // namespace Detail

} // namespace CV2Application::Services::Events

#define CV2_DETAIL_DWH_WRITE_MEMBER(r, data, member) \
    ::CV2Application::Services::Events::Detail::WriteMember(json, BOOST_PP_STRINGIZE(member), member);

// The member's name is looked at once, whether masking would hide its value.
#define CV2_DETAIL_DWH_BODY_MEMBER(r, data, member)                                                                \
    {                                                                                                              \
        static const bool secretName =                                                                             \
            ::Quarrowe::Common::Backend::BackendLog::IsSecretKey(BOOST_PP_STRINGIZE(member));                      \
        writer.Member(BOOST_PP_STRINGIZE(member), secretName, member);                                             \
    }

// The members' JSON, after what base() already wrote; and the same members written as body text.
#define CV2_DWH_EVENT_MEMBERS(...)                                                                               \
    void WriteMembers([[maybe_unused]] Json& json) const {                                                       \
        __VA_OPT__(BOOST_PP_SEQ_FOR_EACH(CV2_DETAIL_DWH_WRITE_MEMBER, _, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))) \
    }                                                                                                            \
    void WriteBodyMembers([[maybe_unused]] ::Quarrowe::Common::EventTracking::DwhBodyWriter& writer) const {     \
        __VA_OPT__(BOOST_PP_SEQ_FOR_EACH(CV2_DETAIL_DWH_BODY_MEMBER, _, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__)))  \
    }                                                                                                            \
    static_assert(true)

// Name, wire name and members of a record that derives from DwhEventBase directly.
#define CV2_DWH_EVENT(Self, WireName, ...)                                                    \
public:                                                                                       \
    QUARROWE_TYPE_NAME(Self, "CV2Application.Services.Events." #Self);                        \
    static constexpr ::Quarrowe::Common::EventTracking::DwhEventAttribute DwhEvent{WireName}; \
    CV2_DWH_EVENT_MEMBERS(__VA_ARGS__);                                                       \
    Json ToJson() const override {                                                            \
        Json json = Json::object();                                                           \
        WriteMembers(json);                                                                   \
        return json;                                                                          \
    }                                                                                         \
    bool WriteBody(std::string& out) const override {                                         \
        ::Quarrowe::Common::EventTracking::DwhBodyWriter writer(out);                         \
        WriteBodyMembers(writer);                                                             \
        return writer.Finish();                                                               \
    }                                                                                         \
    static_assert(true)
