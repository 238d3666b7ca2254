/*
 * Expands a template in one left-to-right pass, copying literal text and replacing each
 * placeholder with the formatted value its selectors lead to. Format cuts out a placeholder and
 * splits it at its colon; Evaluate walks the selector path, each step's result becoming the
 * current value of the next. Malformed braces and selectors that lead nowhere end the whole call
 * with a FormatException, so no partial text is returned. Sources and operators belong to the
 * formatter instance, so adding them to the default one affects every later lookup through it.
 */
#include "Engine/Localization/SmartFormatter.h"

#include <algorithm>
#include <charconv>

#include "System/Exception.h"

namespace Engine {
namespace {

// The fallback after all sources: it succeeds only when the current value holds a SmartObject with
// a member of exactly that name.
bool MemberLookup(SelectorInfo& info) {
    const SmartObject* object = info.CurrentValue.As<SmartObject>();
    if (object == nullptr) return false;
    const auto found = object->Members.find(info.SelectorText);
    if (found == object->Members.end()) return false;
    info.Result = found->second;
    return true;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

SmartFormatter& SmartFormatter::Default() {
    static SmartFormatter formatter;
    return formatter;
}

ISelectorSource& SmartFormatter::AddSource(std::unique_ptr<ISelectorSource> source) {
    if (!source) throw System::ArgumentNullException::ForParameter("source");
    _sources.push_back(std::move(source));
    return *_sources.back();
}

void SmartFormatter::AddSelectorOperators(std::string_view operators) {
    for (char c : operators) {
        if (_operators.find(c) == std::string::npos) _operators += c;
    }
}

// With "." as an operator, "0.Name" first picks argument 0, then looks up "Name" on it with "." as
// the operator. Digits after the first step are not an index but an ordinary selector.
System::FormatValue SmartFormatter::Evaluate(std::string_view selectors,
                                             std::span<const System::FormatValue> args) const {
    // Without arguments the walk starts from an empty value, and a numeric first selector fails
    // the range check below.
    System::FormatValue current = args.empty() ? System::FormatValue() : args.front();
    std::size_t position = 0;
    std::string_view op;
    bool first = true;
    while (true) {
        const std::size_t end =
            _operators.empty() ? std::string_view::npos : selectors.find_first_of(_operators, position);
        const std::string_view text = selectors.substr(position, end == std::string_view::npos ? end : end - position);
        // Catches "{}", a doubled operator and a trailing one, as in "Name.".
        if (text.empty()) throw System::FormatException("Empty selector in \"" + std::string(selectors) + "\"");
        if (first && AllDigits(text)) {
            std::size_t index = 0;
            std::from_chars(text.data(), text.data() + text.size(), index);
            // At most nine digits are accepted. On overflow from_chars leaves index at 0, so
            // without the length check an overlong number would pick the first argument.
            if (text.size() > 9 || index >= args.size()) {
                throw System::FormatException(
                    "Index (zero based) must be greater than or equal to zero and less than "
                    "the size of the argument list.");
            }
            current = args[index];
        } else {
            SelectorInfo info{current, text, op, {}};
            bool resolved = false;
            for (const auto& source : _sources) {
                if (source->TryEvaluateSelector(info)) {
                    resolved = true;
                    break;
                }
            }
            if (!resolved) resolved = MemberLookup(info);
            if (!resolved)
                throw System::FormatException("Could not evaluate the selector \"" + std::string(text) + "\"");
            // Moved only after the lookup is over, because info refers to current while the
            // sources read it.
            current = std::move(info.Result);
        }
        first = false;
        if (end == std::string_view::npos) break;
        op = selectors.substr(end, 1);
        position = end + 1;
    }
    return current;
}

std::string SmartFormatter::Format(std::string_view format, std::span<const System::FormatValue> args) const {
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // A closing brace met here belongs to no placeholder, so it must be doubled to stand for
        // itself.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw System::FormatException("Input string was not in a correct format.");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // The first closing brace ends the placeholder, so its format cannot contain one.
        const std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) throw System::FormatException("Input string was not in a correct format.");
        const std::string_view item = format.substr(i + 1, close - i - 1);
        // Only the first colon separates: "0:HH:mm" gives the selector "0" and the format "HH:mm".
        const std::size_t colon = item.find(':');
        const std::string_view selectors = item.substr(0, colon);
        const std::string_view itemFormat =
            colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        out += Evaluate(selectors, args).ToString(itemFormat);
        i = close + 1;
    }
    return out;
}

} // namespace Engine
