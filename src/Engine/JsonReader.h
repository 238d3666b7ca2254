#pragma once
// The one parse of JSON text that comes from outside the process: backend answers, stored files,
// definitions, tokens. Nesting deeper than MaxDepth is refused like any other malformed text, so
// no later walk over the value (a copy, a dump, the log masking) can recurse without bound.
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "System/Convert.h"
#include "System/Exception.h"

namespace Engine {

class JsonReader {
public:
    // Containers inside containers, the outermost counting as one. Far above any record the client
    // reads, far below what a worker thread's stack takes.
    static constexpr int MaxDepth = 256;

    JsonReader() = delete;

    // Throws the JSON library's parse_error for text that is not JSON or nests deeper than
    // MaxDepth, and its out_of_range for a number beyond a double's range ("1e400").
    template <class JsonT = nlohmann::ordered_json>
    static JsonT Parse(std::string_view text) {
        return ParseNested<JsonT>(text, 0);
    }

    // The same reading of a value that stands inside openAround containers of a larger text: the
    // limit counts those too, so the value is refused exactly when the whole text would be.
    template <class JsonT = nlohmann::ordered_json>
    static JsonT ParseNested(std::string_view text, int openAround) {
        // The library's own DOM builder with a depth count: the same value and the same errors as
        // a parse with a depth callback, without the callback's copy of every key and value.
        JsonT result;
        DepthLimitedBuilder<JsonT> builder(result, openAround);
        JsonT::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json, true, false);
        return result;
    }

    // The same reading; a discarded value (is_discarded()) for any of those failures.
    template <class JsonT = nlohmann::ordered_json>
    static JsonT TryParse(std::string_view text) {
        try {
            return JsonT::parse(text.begin(), text.end(), DepthLimit<JsonT>(), false);
        } catch (const typename JsonT::parse_error&) {
            return JsonT(JsonT::value_t::discarded);
        }
    }

    // A JSON number into an arithmetic T only when T holds it (System::Convert::TryToHeld: no
    // fraction into an integer, nothing beyond T's range); FormatException otherwise. A value
    // that is no number converts as the library's get_to does (a bool gives 0 or 1, the rest
    // is its type error).
    template <class T, class JsonT>
    requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
    static void GetNumber(const JsonT& j, T& value) {
        bool held = true;
        if (j.is_number_unsigned()) {
            held = System::Convert::TryToHeld(j.template get<typename JsonT::number_unsigned_t>(), value);
        } else if (j.is_number_integer()) {
            held = System::Convert::TryToHeld(j.template get<typename JsonT::number_integer_t>(), value);
        } else if (j.is_number_float()) {
            held = System::Convert::TryToHeld(j.template get<typename JsonT::number_float_t>(), value);
        } else {
            j.get_to(value);
        }
        if (!held) throw System::FormatException("The number " + j.dump() + " does not fit the value's type.");
    }

private:
    [[noreturn]] static void ThrowTooDeep() {
        throw nlohmann::json::parse_error::create(101, 0, "nesting deeper than " + std::to_string(MaxDepth) + " levels",
                                                  nullptr);
    }

    // Builds the value as the library's parse does, refusing the container that would be the
    // (MaxDepth + 1)th open one.
    template <class JsonT>
    class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<JsonT> {
        using Base = nlohmann::detail::json_sax_dom_parser<JsonT>;

    public:
        DepthLimitedBuilder(JsonT& result, int openAround) : Base(result, true), _open(openAround) {}
        bool start_object(std::size_t length) {
            Enter();
            return Base::start_object(length);
        }
        bool end_object() {
            --_open;
            return Base::end_object();
        }
        bool start_array(std::size_t length) {
            Enter();
            return Base::start_array(length);
        }
        bool end_array() {
            --_open;
            return Base::end_array();
        }

    private:
        void Enter() {
            if (_open >= MaxDepth) ThrowTooDeep();
            ++_open;
        }
        int _open;
    };

    // The parser reports each container's start with the number of containers already open.
    template <class JsonT>
    static typename JsonT::parser_callback_t DepthLimit() {
        return [](int depth, typename JsonT::parse_event_t event, JsonT&) {
            if (depth >= MaxDepth &&
                (event == JsonT::parse_event_t::object_start || event == JsonT::parse_event_t::array_start)) {
                throw JsonT::parse_error::create(101, 0, "nesting deeper than " + std::to_string(MaxDepth) + " levels",
                                                 nullptr);
            }
            return true;
        };
    }
};

} // namespace Engine
