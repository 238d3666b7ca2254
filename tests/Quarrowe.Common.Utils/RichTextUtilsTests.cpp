/*
 * Checks the text helpers by comparing whole result strings: the first test covers the markup tags
 * put round a text, the second how the string helpers treat null, empty and blank input.
 */
#include <gtest/gtest.h>

#include "Quarrowe.Common.Utils/RichTextUtils.h"
#include "Quarrowe.Common.Utils/StringExtensions.h"

namespace {

using Quarrowe::Common::Utils::RichTextUtils;
using Quarrowe::Common::Utils::StringExtensions;

TEST(RichTextUtils, WrapsTextInTheComponentsTags) {
    const Engine::Color orange(1.0f, 0.5f, 0.0f, 0.25f);
    // A colour given as a string is passed through unchanged, so "#abc" isn't expanded to six
    // digits. For underline and strikethrough an empty string drops the attribute and gives the
    // bare tag. Size takes a percentage.
    const std::pair<std::string, std::string> cases[] = {
        {RichTextUtils::Bold("x"), "<b>x</b>"},
        {RichTextUtils::Italic("x"), "<i>x</i>"},
        // 0.5 * 255 = 127.5 rounds to the even 128; alpha is dropped.
        {RichTextUtils::Colorize("x", orange), "<color=#FF8000>x</color>"},
        {RichTextUtils::Colorize("x", "#abc"), "<color=#abc>x</color>"},
        {RichTextUtils::Underline("x", orange), "<u color=#FF8000>x</u>"},
        {RichTextUtils::Underline("x", "#123456"), "<u color=#123456>x</u>"},
        {RichTextUtils::Underline("x", ""), "<u>x</u>"},
        {RichTextUtils::Strikethrough("x", Engine::Color::red), "<s color=#FF0000>x</s>"},
        {RichTextUtils::Strikethrough("x", ""), "<s>x</s>"},
        {RichTextUtils::Size("x", 80), "<size=80%>x</size>"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(CommonStringExtensions, KeepNullAndEmptyApart) {
    EXPECT_EQ(StringExtensions::RemoveWhitespace(std::optional<std::string>{}), std::nullopt);
    // The no-break space takes two bytes in UTF-8 and must be removed whole. The escape reads
    // exactly four hex digits, so the "d" after it is an ordinary letter.
    EXPECT_EQ(StringExtensions::RemoveWhitespace(std::optional<std::string>{" a\tb\n c\u00A0d "}), "abcd");
    EXPECT_EQ(StringExtensions::NullIfEmpty(std::string()), std::nullopt);
    EXPECT_EQ(StringExtensions::NullIfEmpty(std::string("a")), "a");
    EXPECT_EQ(StringExtensions::EmptyIfNull(std::nullopt), "");
    EXPECT_EQ(StringExtensions::ValueOrDefault(std::nullopt, "d"), "d");
    // ValueOrDefault treats an empty string like a missing one, so it can't be used where empty is
    // a meaningful value.
    EXPECT_EQ(StringExtensions::ValueOrDefault(std::string(), "d"), "d");
    EXPECT_EQ(StringExtensions::ValueOrDefault(std::string("v"), "d"), "v");
}

} // namespace
