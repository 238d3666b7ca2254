#pragma once
// The one parse of JSON text that comes from outside the process: backend answers, stored files,
// definitions, tokens. Nesting deeper than MaxDepth is refused like any other malformed text, so
// no later walk over the value (a copy, a dump, the log masking) can recurse without bound.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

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
        return JsonT::parse(text.begin(), text.end(), DepthLimit<JsonT>(), true);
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

private:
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
