/*
 * Builds rich-text markup by plain concatenation. Overloads taking a Color convert it with HexRGB
 * and add the "#", while those taking a string insert it as given. The text goes in unchanged, so
 * calls can be nested: Bold(Italic("x")) gives "<b><i>x</i></b>".
 */
#include "Quarrowe.Common.Utils/RichTextUtils.h"

#include "Engine/Math/Color32.h"
#include "System/String.h"

namespace Quarrowe::Common::Utils {

namespace {

std::string Wrap(std::string_view open, std::string_view text, std::string_view close) {
    std::string out;
    // Reserving the full length up front spares the three appends any further reallocation.
    out.reserve(open.size() + text.size() + close.size());
    out += open;
    out += text;
    out += close;
    return out;
}

// Shared by underline and strikethrough, whose colour is an attribute of the tag itself. Tag "u",
// text "x" and colour "#FF0000" give "<u color=#FF0000>x</u>"; the closing tag never carries the
// colour.
std::string WithColorAttribute(std::string_view tag, std::string_view text, std::string_view hexColor) {
    if (hexColor.empty())
        return Wrap(std::string("<") + std::string(tag) + ">", text, std::string("</") + std::string(tag) + ">");
    return Wrap(std::string("<") + std::string(tag) + " color=" + std::string(hexColor) + ">", text,
                std::string("</") + std::string(tag) + ">");
}

} // namespace

std::string RichTextUtils::HexRGB(const Engine::Color& color) {
    const Engine::Color32 bytes(color);
    // X2 pads each byte to two digits, which keeps the result at six characters: bytes 255, 10 and
    // 0 give "FF0A00".
    return System::String::Format("{0:X2}{1:X2}{2:X2}", bytes.r, bytes.g, bytes.b);
}

std::string RichTextUtils::Bold(std::string_view text) { return Wrap("<b>", text, "</b>"); }
std::string RichTextUtils::Italic(std::string_view text) { return Wrap("<i>", text, "</i>"); }

std::string RichTextUtils::Colorize(std::string_view text, const Engine::Color& color) {
    return Wrap("<color=#" + HexRGB(color) + ">", text, "</color>");
}

std::string RichTextUtils::Colorize(std::string_view text, std::string_view hexColor) {
    return Wrap("<color=" + std::string(hexColor) + ">", text, "</color>");
}

std::string RichTextUtils::Underline(std::string_view text, const Engine::Color& color) {
    // The added "#" means the colour is never empty here, so the plain tag cannot result.
    return WithColorAttribute("u", text, "#" + HexRGB(color));
}
std::string RichTextUtils::Underline(std::string_view text, std::string_view hexColor) {
    return WithColorAttribute("u", text, hexColor);
}
std::string RichTextUtils::Strikethrough(std::string_view text, const Engine::Color& color) {
    return WithColorAttribute("s", text, "#" + HexRGB(color));
}
std::string RichTextUtils::Strikethrough(std::string_view text, std::string_view hexColor) {
    return WithColorAttribute("s", text, hexColor);
}

std::string RichTextUtils::Size(std::string_view text, int percentage) {
    // The percent sign is literal text: 150 and "x" give "<size=150%>x</size>". The percentage is
    // not range-checked.
    return System::String::Format("<size={0}%>{1}</size>", percentage, text);
}

} // namespace Quarrowe::Common::Utils
