#pragma once
// Text helpers of the application layer: numbers inside texts, the "<highlight>" markup of
// localized texts, rich-text tags, joins of translated texts and word splitting.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Engine/Math/Color.h"
#include "Engine/Math/Color32.h"

namespace Quarrowe::CV2::Utils {

class StringExtensions {
public:
    StringExtensions() = delete;

    // The first signed run of decimal digits anywhere in the text ("Level-12b" gives -12), as a
    // 32-bit number; the default when there is none, when it does not fit, or when the run holds a
    // decimal digit other than '0'..'9' ("x\u06635" gives the default).
    static std::int32_t ExtractInteger(std::string_view text, std::int32_t defaultValue = 0);
    // As ExtractInteger; the default also for null (nullopt) or empty text.
    static std::int32_t ValueOrDefault(std::optional<std::string_view> text, std::int32_t defaultValue);

    // "<highlight>" becomes "<color=#RRGGBB>" (alpha dropped), "</highlight>" "</color>".
    static std::string HighlightColorInString(std::string_view text, const Engine::Color& color);
    // "<highlight>" becomes "<size=N>", "</highlight>" "</size>".
    static std::string HighlightSizeInString(std::string_view text, int size);
    // "<highlight>" becomes "<size=N><color=#RRGGBB>" ("<b>" before it when bold),
    // "</highlight>" "</color></size>" ("</b>" after it when bold).
    static std::string HighlightSizeAndColorInString(std::string_view text, int size, const Engine::Color& color,
                                                     bool isBold = false);
    static std::string HighlightBoldInString(std::string_view text);

    // "#RRGGBB", alpha dropped.
    static std::string Color32ToHex(const Engine::Color32& color);
    // <sprite name="name">
    static std::string ToSpriteTag(std::string_view name);
    static std::string Lowercase(std::string_view text);
    static std::string NoBreak(std::string_view text);

    // The texts joined by the delimiter (a new line when none), each translated first through
    // context.Localization().Translate(text) when localize. Empty for no texts. The working text
    // is one buffer per thread, reused by every call.
    template <typename TContext>
    static std::string Build(std::span<const std::string> texts, const TContext& context,
                             std::optional<std::string_view> delimiter = std::nullopt, bool localize = true) {
        std::string& builder = SharedBuilder();
        builder.clear();
        const std::string_view separator = delimiter.value_or(NewLine);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (i > 0) builder += separator;
            if (localize) {
                builder += context.Localization().Translate(texts[i]);
            } else {
                builder += texts[i];
            }
        }
        return builder;
    }

    // The words of an identifier joined by "_" and lower-cased ("HelloWorld2D" gives
    // "hello_world_2d").
    static std::string ToUnderscoreCase(std::string_view text);
    // Trimmed, every run of white space replaced by one space.
    static std::string RemoveExtraWhitespace(std::string_view text);

    static constexpr std::string_view NewLine = "\n";

private:
    static std::string& SharedBuilder();
};

} // namespace Quarrowe::CV2::Utils
