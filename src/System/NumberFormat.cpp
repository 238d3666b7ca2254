/*
 * Converts numbers to text under standard or custom format strings, and text back to numbers.
 * Formatting a floating value takes its exact decimal digits into a Digits record, rounds them,
 * and hands them to the standard or the custom writer; integers take the same path except for
 * plain decimal and hexadecimal output, which is written straight from the value. Rounding has to
 * come before the sign is decided and the digits are laid out, because a small negative value can
 * round to zero. Parsing runs through one routine for integers and one for floating types, both
 * returning a status that the Parse methods turn into exceptions and the TryParse methods into
 * false.
 */
#include "System/NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "System/Exception.h"

namespace System {

namespace {

constexpr const char* kBadInput = "Input string was not in a correct format.";
constexpr const char* kBadSpecifier = "Format specifier was invalid.";

// A decimal number as the formatter sees it: value = 0.d1d2d3... x 10^scale. Digits carry no
// trailing zeros; zero has no digits and scale 0.
struct Digits {
    // 1200 is held as "12" with scale 4, and 0.0012 as "12" with scale -2. Writers supply the
    // missing zeros themselves when they run out of digits.
    std::string digits;
    int scale = 0;
    // May stay set on a zero, from -0.0 or from rounding, so writers test for zero as well before
    // they print a sign.
    bool negative = false;
    bool floating = false;
};

bool IsZero(const Digits& d) { return d.digits.empty(); }

// Dropping zeros at the end leaves scale alone, since scale counts from the front of the digits.
// When nothing is left, scale goes to 0 to keep the single form of zero that IsZero and the
// writers rely on.
void StripTrailingZeros(Digits& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.scale = 0;
}

// Keeps the first pos digits, rounding half away from zero on what is cut. Digits are exact, so a
// '5' at the cut with nothing after it is a true tie. A cut before the first digit leaves zero.
void RoundDigits(Digits& d, int pos) {
    // Happens when the last place kept lies left of the first digit's neighbour: 0.0001 has scale
    // -3, so two decimals give pos -1 and the result is zero.
    if (pos < 0) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    // Nothing to cut. The digits are not padded to pos; that is left to the writers.
    if (static_cast<std::size_t>(pos) >= d.digits.size()) return;
    const bool up = d.digits[static_cast<std::size_t>(pos)] >= '5';
    d.digits.resize(static_cast<std::size_t>(pos));
    // Carry through trailing nines. 1996 cut to three digits leaves "199" with a round up; the
    // nines are dropped and the 1 becomes 2, giving "2" with scale 4, which is 2000.
    if (up) {
        std::size_t i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9') --i;
        // All kept digits were nines, or none were kept. 996 cut to two digits becomes "1" with
        // the scale raised from 3 to 4, so 1000; 0.7 cut to no digits becomes 1 the same way.
        if (i == 0) {
            d.digits.assign(1, '1');
            ++d.scale;
        } else {
            d.digits.resize(i);
            ++d.digits[i - 1];
        }
    }
    // A cut without a round up can expose zeros, as in 1004 cut to three digits, or leave nothing
    // at all.
    StripTrailingZeros(d);
}

// Takes the magnitude apart from the sign, so the most negative signed value needs no special
// case.
Digits FromInteger(std::uint64_t magnitude, bool negative) {
    Digits d;
    d.negative = negative;
    if (magnitude == 0) return d;
    // The largest 64-bit value has 20 digits, so the conversion cannot run out of room and its
    // error code is ignored.
    std::array<char, 24> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude);
    (void)ec;
    d.digits.assign(buf.data(), end);
    // Scale has to be read before the zeros are stripped: 1200 needs the 4 from "1200", not the 2
    // from "12".
    d.scale = static_cast<int>(d.digits.size());
    StripTrailingZeros(d);
    return d;
}

// Parses the "d.ddde[+-]x" text of std::to_chars(scientific).
Digits FromScientificText(const char* begin, const char* end, bool negative) {
    Digits d;
    d.negative = negative;
    d.floating = true;
    // Both the mantissa loop and the exponent parse depend on the 'e' being present, which the
    // scientific format guarantees for finite values.
    const char* e = std::find(begin, end, 'e');
    for (const char* p = begin; p < e; ++p) {
        if (*p >= '0' && *p <= '9') d.digits += *p;
    }
    int exponent = 0;
    // from_chars accepts a minus sign but no leading plus, so a '+' is stepped over first.
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, exponent);
    // The text has one digit before the point and Digits has none, hence the one extra: "1.25e+01"
    // becomes "125" with scale 2, which is 12.5.
    d.scale = exponent + 1;
    // Leading zeros only occur for zero itself.
    const auto first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.scale = 0;
        return d;
    }
    StripTrailingZeros(d);
    return d;
}

// Every digit of the binary value: a double's exact expansion has at most 767 significant digits.
Digits Exact(double value) {
    // Sign-free text needs one digit, a point, 767 decimals and at most five characters of
    // exponent, 774 in all, so the conversion fits.
    std::array<char, 800> buf{};
    auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value), std::chars_format::scientific, 767);
    (void)ec;
    // The sign comes from signbit because the text was made from the absolute value; this also
    // marks -0.0 as negative.
    return FromScientificText(buf.data(), end, std::signbit(value));
}

// The value's exact digits rounded to the given number of significant digits.
Digits Significant(double value, int digits) {
    Digits d = Exact(value);
    RoundDigits(d, digits);
    return d;
}

// Whether the digits read back as the same value of type F.
template <typename F>
bool ReadsBack(const Digits& d, F value) {
    std::string text = d.digits.empty() ? std::string("0") : d.digits;
    // Rewrites the digits as an integer with an exponent: 12.5 is "125" with scale 2, so the
    // exponent is 2 - 3 = -1 and the text "125e-1".
    const int exponent = d.scale - static_cast<int>(text.size());
    text += 'e';
    text += std::to_string(exponent);
    // Parsing in type F itself matters: a float has to be compared after rounding to float, not to
    // double. The digits carry no sign, so the comparison is with the absolute value.
    F back{};
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), back);
    (void)ptr;
    return ec == std::errc() && back == std::fabs(value);
}

struct StandardSpec {
    bool standard = false;
    char letter = 0;
    int precision = -1; // -1: none given
};

constexpr int kMaxPrecision = 99;

// A letter followed by digits only is a standard specifier; anything else is custom. A precision
// above 99 is a FormatException.
StandardSpec ParseSpecifier(std::string_view format) {
    StandardSpec spec;
    // No format at all means "G" without a precision.
    if (format.empty()) {
        spec.standard = true;
        spec.letter = 'G';
        return spec;
    }
    const char c = format[0];
    // Returning spec with standard still false is how the caller learns that the pattern is
    // custom.
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return spec;
    const std::string_view rest = format.substr(1);
    int value = rest.empty() ? -1 : 0;
    for (char ch : rest) {
        if (ch < '0' || ch > '9') return spec;
        // Held at 100 so that a long run of digits cannot overflow the int. The throw waits until
        // the loop has ended, because a later non-digit makes the whole text a custom pattern:
        // "F1000" throws, "F1000x" does not.
        value = std::min(value * 10 + (ch - '0'), kMaxPrecision + 1);
    }
    if (value > kMaxPrecision) throw FormatException(kBadSpecifier);
    spec.standard = true;
    spec.letter = c;
    spec.precision = value;
    return spec;
}

// Writes the exponent with at least minDigits digits: 4 with three digits and positiveSign gives
// "E+004". Zero counts as positive. The sign comes from info and is not part of the padded width.
void AppendExponent(std::string& out, const NumberFormatInfo& info, int value, char expChar, int minDigits,
                    bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += info.NegativeSign;
        value = -value;
    } else if (positiveSign) {
        out += info.PositiveSign;
    }
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < minDigits) out.append(static_cast<std::size_t>(minDigits) - text.size(), '0');
    out += text;
}

// Integer part of d padded with zeros to scale digits ("0" when below one), grouped when asked.
std::string IntegerPart(const Digits& d, std::size_t& used, const std::vector<int>* groups,
                        const std::string& separator) {
    std::string part;
    used = 0;
    if (d.scale > 0) {
        // The digits may end before the point does: "12" with scale 4 gives "1200".
        for (int i = 0; i < d.scale; ++i) part += used < d.digits.size() ? d.digits[used++] : '0';
    } else {
        part = "0";
    }
    if (groups == nullptr || groups->empty() || separator.empty()) return part;
    // Cut groups from the right: the last size repeats, a size of 0 ends grouping.
    std::vector<std::string_view> pieces;
    // The pieces are views into part, which must stay unchanged until they are joined. With sizes
    // 3 and 2, 1234567 is cut into "567" and "34" with "12" left over, and is joined as
    // "12,34,567".
    std::string_view rest = part;
    std::size_t index = 0;
    int size = (*groups)[0];
    // The comparison is strict so that "123" with size 3 stays whole and gets no separator in
    // front.
    while (size > 0 && rest.size() > static_cast<std::size_t>(size)) {
        pieces.push_back(rest.substr(rest.size() - static_cast<std::size_t>(size)));
        rest.remove_suffix(static_cast<std::size_t>(size));
        if (index + 1 < groups->size()) size = (*groups)[++index];
    }
    std::string grouped(rest);
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        grouped += separator;
        grouped += *it;
    }
    return grouped;
}

// Expects d to be rounded to this number of decimals already; digits beyond them are dropped
// without rounding. The sign is left to the caller.
void AppendFixed(std::string& out, const Digits& d, int decimals, const std::vector<int>* groups,
                 const NumberFormatInfo& info) {
    std::size_t used = 0;
    out += IntegerPart(d, used, groups, info.NumberGroupSeparator);
    if (decimals > 0) {
        out += info.NumberDecimalSeparator;
        int pos = d.scale;
        // A negative scale stands for zeros between the point and the first digit. 0.00123 with
        // five decimals has scale -2, so "00" is written here and "123" by the loop below.
        while (decimals > 0 && pos < 0) {
            out += '0';
            ++pos;
            --decimals;
        }
        while (decimals > 0) {
            out += used < d.digits.size() ? d.digits[used++] : '0';
            --decimals;
        }
    }
}

// maxDigits counts the digit before the point as well, so 1 means no point at all. 1234.5 already
// rounded to three digits comes out as "1.23E+003".
void AppendScientific(std::string& out, const Digits& d, int maxDigits, const NumberFormatInfo& info, char expChar) {
    std::size_t i = 0;
    out += d.digits.empty() ? '0' : d.digits[i++];
    if (maxDigits != 1) {
        out += info.NumberDecimalSeparator;
        while (--maxDigits > 0) out += i < d.digits.size() ? d.digits[i++] : '0';
    }
    // The exponent is one less than scale because one digit stands before the point. Zero has
    // scale 0 and would show an exponent of -1 without the test.
    AppendExponent(out, info, IsZero(d) ? 0 : d.scale - 1, expChar, 3, true);
}

void AppendGeneral(std::string& out, const Digits& d, int maxDigits, const NumberFormatInfo& info, char expChar) {
    int pos = d.scale;
    bool scientific = false;
    // Plain notation covers scales from -3 up to maxDigits: 0.0001 has scale -3 and is written
    // out, while 0.00001 has scale -4 and becomes "1E-05". Setting pos to 1 puts the point after
    // the first digit.
    if (pos > maxDigits || pos < -3) {
        pos = 1;
        scientific = true;
    }
    std::size_t i = 0;
    if (pos > 0) {
        do {
            out += i < d.digits.size() ? d.digits[i++] : '0';
        } while (--pos > 0);
    } else {
        out += '0';
    }
    // The separator is written only when something follows it, so 5 prints as "5" and 0.5, with
    // scale 0, as "0.5".
    if (i < d.digits.size() || pos < 0) {
        out += info.NumberDecimalSeparator;
        while (pos < 0) {
            out += '0';
            ++pos;
        }
        while (i < d.digits.size()) out += d.digits[i++];
    }
    if (scientific) AppendExponent(out, info, d.scale - 1, expChar, 2, true);
}

// Has to be asked after rounding: -0.4 under "F0" rounds to zero and prints "0" without a sign.
bool ShowsSign(const Digits& d) { return d.negative && !IsZero(d); }

// The standard specifiers shared by integers and floating values. generalDigits is the number of
// significant digits "G" without a precision shows before it turns to scientific notation: the
// digits the floating value was taken to, 0 for integers.
std::string FormatStandard(Digits d, const StandardSpec& spec, int generalDigits, const NumberFormatInfo& info) {
    // d is taken by value because each specifier rounds its own copy.
    std::string out;
    // Clearing this bit turns an ASCII lower-case letter into upper case. ParseSpecifier lets only
    // letters through as standard, so no other character is affected.
    const char upper = static_cast<char>(spec.letter & ~0x20);
    const char expChar = spec.letter >= 'a' ? 'e' : 'E';
    switch (upper) {
    case 'C': {
        const int decimals = spec.precision >= 0 ? spec.precision : info.CurrencyDecimalDigits;
        // Scale counts the integer digits, so adding the decimals gives the number of digits to
        // keep: 12.345 has scale 2, and two decimals keep four digits, giving 12.35.
        RoundDigits(d, d.scale + decimals);
        std::string body = info.CurrencySymbol;
        AppendFixed(body, d, decimals, &info.NumberGroupSizes, info);
        if (!ShowsSign(d)) return body;
        // A negative amount is shown in parentheses instead of with a sign, and the currency
        // symbol stays inside them.
        std::string negative = "(";
        negative += body;
        negative += ')';
        return negative;
    }
    case 'F':
    case 'N': {
        const int decimals = spec.precision >= 0 ? spec.precision : info.NumberDecimalDigits;
        RoundDigits(d, d.scale + decimals);
        if (ShowsSign(d)) out += info.NegativeSign;
        AppendFixed(out, d, decimals, upper == 'N' ? &info.NumberGroupSizes : nullptr, info);
        return out;
    }
    case 'P': {
        const int decimals = spec.precision >= 0 ? spec.precision : info.PercentDecimalDigits;
        // Multiplies by 100 before the rounding, so the decimals count in the percentage: 0.12345
        // with two decimals gives 12.35. Zero is skipped because its scale has to stay 0.
        if (!IsZero(d)) d.scale += 2;
        RoundDigits(d, d.scale + decimals);
        if (ShowsSign(d)) out += info.NegativeSign;
        AppendFixed(out, d, decimals, &info.NumberGroupSizes, info);
        out += " ";
        out += info.PercentSymbol;
        return out;
    }
    case 'E': {
        const int precision = spec.precision >= 0 ? spec.precision : 6;
        // The precision of "E" counts decimals, and one more digit stands before the point.
        RoundDigits(d, precision + 1);
        if (ShowsSign(d)) out += info.NegativeSign;
        AppendScientific(out, d, precision + 1, info, expChar);
        return out;
    }
    case 'G': {
        int maxDigits;
        // "G0" is treated like "G" without a precision.
        if (spec.precision > 0) {
            maxDigits = spec.precision;
            RoundDigits(d, maxDigits);
        } else {
            maxDigits = std::max(static_cast<int>(d.digits.size()), generalDigits);
        }
        if (ShowsSign(d)) out += info.NegativeSign;
        AppendGeneral(out, d, maxDigits, info, expChar);
        return out;
    }
    default: throw FormatException(kBadSpecifier);
    }
}

// Gives the offset where a section starts. Offset 0, the first section, also serves when the
// wanted one is missing or empty, so "0.0;;none" formats negative values with "0.0".
std::size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    std::size_t src = 0;
    while (src < format.size()) {
        const char ch = format[src++];
        // A ';' inside quotes or after a backslash is literal text and does not separate sections.
        // An unclosed quote runs to the end of the pattern.
        if (ch == '\'' || ch == '"') {
            while (src < format.size() && format[src++] != ch) {}
        } else if (ch == '\\') {
            if (src < format.size()) ++src;
        } else if (ch == ';') {
            if (--section != 0) continue;
            if (src < format.size() && format[src] != ';') return src;
            return 0;
        }
    }
    return 0;
}

// Custom patterns: '0' and '#' placeholders, '.', ',' for grouping (or scaling by 1000 when it
// stands right before the decimal point), '%' and '‰', "E0"/"E+0"/"E-0" exponents, '\' escapes,
// quoted literals, up to three ';' sections (positive, negative, zero).
std::string FormatCustom(Digits d, std::string_view format, const NumberFormatInfo& info) {
    // Works in two passes over the chosen section: the first counts placeholders and finds the
    // scaling, then the value is rounded, and the second writes the text.
    std::size_t section = FindSection(format, IsZero(d) ? 2 : d.negative ? 1 : 0);
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = 0x7FFFFFFF;
    int lastDigit = 0;
    bool scientific = false;
    bool thousandSeps = false;
    // Repeats when rounding turns the value into zero and zero has a different section. -0.001
    // under "0.00;(0.00)" first picks the second section, rounds to zero and is scanned again with
    // the first, giving "0.00". The second round finds a zero and leaves the loop.
    for (;;) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandSeps = false;
        int thousandPos = -1;
        int thousandCount = 0;
        int scaleAdjust = 0;
        std::size_t src = section;
        while (src < format.size() && format[src] != ';') {
            const char ch = format[src++];
            switch (ch) {
            case '#': ++digitCount; break;
            case '0':
                // firstDigit holds the placeholders before the leftmost '0', and lastDigit the
                // count up to and including the rightmost one. Between them, zeros are written
                // even where the value has no digit.
                if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
                // What a comma means is known only at the end of the scan, so its position is
                // remembered. Further commas at the same position are counted; a comma at a new
                // position shows that the earlier one was for grouping.
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%': scaleAdjust += 2; break;
            case '\xE2':
                // U+2030 per mille sign, three bytes in UTF-8.
                if (format.substr(src - 1, 3) == "\u2030") {
                    scaleAdjust += 3;
                    src += 2;
                }
                break;
            case '\'':
            case '"':
                while (src < format.size() && format[src++] != ch) {}
                break;
            case '\\':
                if (src < format.size()) ++src;
                break;
            case 'E':
            case 'e':
                // An 'E' counts as an exponent only with a zero after it or after its sign;
                // otherwise it is literal. The zeros are skipped here so that they do not count as
                // digit placeholders.
                if ((src < format.size() && format[src] == '0') ||
                    (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') && format[src + 1] == '0')) {
                    while (++src < format.size() && format[src] == '0') {}
                    scientific = true;
                }
                break;
            default: break;
            }
        }
        // Without a point in the pattern, the decimal point lies after the last placeholder.
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // Commas right before the point divide by 1000 each: "0,," lowers the scale by 6, so
            // 1234567890 prints as "1235". In "#,##0" the comma sits after one placeholder of four
            // and asks for grouping.
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3;
            } else {
                thousandSeps = true;
            }
        }
        if (!IsZero(d)) {
            d.scale += scaleAdjust;
            // In scientific patterns each placeholder stands for one significant digit. Otherwise
            // the digits kept are those of the integer part plus one for each placeholder after
            // the point, after any percent or comma scaling.
            const int pos = scientific ? digitCount : d.scale + digitCount - decimalPos;
            RoundDigits(d, pos);
            if (IsZero(d)) {
                const std::size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            d.scale = 0;
        }
        break;
    }

    // Both are turned into positions relative to the point. "##00.0#" has firstDigit 2, lastDigit
    // 5 and decimalPos 4, which become 2 and -1: at least two integer digits and at least one
    // decimal.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos;
    int adjust;
    // digPos is the place of the next digit, with 1 for the units and 0 for the first decimal. A
    // positive adjust counts digits that have no placeholder of their own, a negative one
    // placeholders to the left of the value's first digit. Scientific patterns fill each integer
    // placeholder, so they need neither.
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        digPos = std::max(d.scale, decimalPos);
        adjust = d.scale - decimalPos;
    }

    // Where separators go, counted in digits from the decimal point.
    std::vector<int> separatorsAt;
    if (thousandSeps && !info.NumberGroupSeparator.empty() && !info.NumberGroupSizes.empty()) {
        const auto& groups = info.NumberGroupSizes;
        std::size_t index = 0;
        int total = groups[0];
        int size = total;
        // Counts the integer digits the value has; the larger of this and the forced zeros decides
        // the grouping, so 5 under "0,000" gives "0,005".
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        const int numDigits = std::max(firstDigit, totalDigits);
        // For 1234567 with size 3 this stores 3 and 6. Positions grow, so the leftmost separator
        // is at the back and is popped first as digits are written left to right. A size of 0 ends
        // the grouping.
        while (numDigits > total && size != 0) {
            separatorsAt.push_back(total);
            if (index + 1 < groups.size()) size = groups[++index];
            total += size;
        }
    }
    // Must run after a digit is written and before digPos is lowered, since it compares the place
    // of the digit just written.
    auto separatorAfter = [&](std::string& out) {
        if (!separatorsAt.empty() && digPos > 1 && digPos == separatorsAt.back() + 1) {
            out += info.NumberGroupSeparator;
            separatorsAt.pop_back();
        }
    };

    std::string out;
    // A negative section of its own supplies its own marks, so -5 under "0;(0)" gives "(5)". The
    // sign is added only when the first section is in use.
    if (d.negative && section == 0 && !IsZero(d)) out += info.NegativeSign;
    bool decimalWritten = false;
    std::size_t cur = 0;
    std::size_t src = section;
    while (src < format.size() && format[src] != ';') {
        const char ch = format[src++];
        // Extra leading digits go out at the first placeholder or point, after any literal text
        // before it. 1234 under "#0" writes "12" here, then 3 and 4 at the two placeholders.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            while (adjust > 0) {
                out += cur < d.digits.size() ? d.digits[cur++] : '0';
                separatorAfter(out);
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
        case '#':
        case '0': {
            char digit = 0;
            // This placeholder lies before the value's first digit and yields a zero or nothing: 5
            // under "000" gives "005" but under "###" gives "5". After the point digPos is at most
            // 0, so zeros are written there even for '#', and 0.05 under "#.##" gives ".05".
            if (adjust < 0) {
                ++adjust;
                digit = digPos <= firstDigit ? '0' : 0;
            } else {
                // Once the digits run out, zeros go on up to the rightmost '0' placeholder: 1
                // under "0.0#" gives "1.0".
                digit = cur < d.digits.size() ? d.digits[cur++] : digPos > lastDigit ? '0' : 0;
            }
            if (digit != 0) {
                out += digit;
                separatorAfter(out);
            }
            --digPos;
            break;
        }
        case '.':
            if (digPos != 0 || decimalWritten) break;
            // The point is left out when no decimal follows it: 3 under "0.##" gives "3", while
            // "0.0#" forces the point.
            if (lastDigit < 0 || (decimalPos < digitCount && cur < d.digits.size())) {
                out += info.NumberDecimalSeparator;
                decimalWritten = true;
            }
            break;
        case '%': out += info.PercentSymbol; break;
        // Commas took effect in the first pass and print nothing.
        case ',': break;
        case '\xE2':
            if (format.substr(src - 1, 3) == "\u2030") {
                out += info.PerMilleSymbol;
                src += 2;
            } else {
                out += ch;
            }
            break;
        case '\'':
        case '"':
            while (src < format.size() && format[src] != ch) out += format[src++];
            if (src < format.size()) ++src;
            break;
        case '\\':
            if (src < format.size()) out += format[src++];
            break;
        case 'E':
        case 'e': {
            bool positiveSign = false;
            int minDigits = 0;
            if (scientific) {
                if (src < format.size() && format[src] == '0') {
                    // The loop below steps past this zero before it starts counting, so it is
                    // counted here. With a sign, the step passes the sign instead.
                    ++minDigits;
                } else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0') {
                    positiveSign = true;
                } else if (src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0') {
                } else {
                    out += ch;
                    break;
                }
                while (++src < format.size() && format[src] == '0') ++minDigits;
                minDigits = std::min(minDigits, 10);
                // The mantissa takes decimalPos digits before the point, and the exponent makes up
                // the rest: 12345 under "0.00E+00" has scale 5 and decimalPos 1, so it gives
                // "1.23E+04".
                const int exponent = IsZero(d) ? 0 : d.scale - decimalPos;
                AppendExponent(out, info, exponent, ch, minDigits, positiveSign);
                // One exponent is written per section; a later "E0" is copied as literal text by
                // the branch below, zeros included, matching the first pass, which did not count
                // them as placeholders.
                scientific = false;
            } else {
                out += ch;
                if (src < format.size()) {
                    if (format[src] == '+' || format[src] == '-') out += format[src++];
                    while (src < format.size() && format[src] == '0') out += format[src++];
                }
            }
            break;
        }
        default: out += ch; break;
        }
    }
    return out;
}

// Every format first takes the value to 15 significant digits (7 for a float) and only then to
// the digits the format shows. "R" keeps those digits when they read back to the same value and
// takes 17 (9) otherwise; "E" with more than 14 (6) decimals and "G" with more than 15 (7) digits
// work from 17 (9) digits.
template <typename F>
std::string FormatFloating(F value, std::string_view format, const NumberFormatInfo& info) {
    // Parsed ahead of the NaN and infinity tests, so a precision above 99 throws for these values
    // too, whereas the letter is not checked for them.
    const StandardSpec spec = ParseSpecifier(format);
    if (std::isnan(value)) return info.NaNSymbol;
    if (std::isinf(value)) return value > 0 ? info.PositiveInfinitySymbol : info.NegativeInfinitySymbol;
    constexpr int precision = std::is_same_v<F, float> ? 7 : 15;
    constexpr int widePrecision = std::is_same_v<F, float> ? 9 : 17;
    // Widening a float to double is exact, so its digits are those of the float.
    if (!spec.standard) return FormatCustom(Significant(static_cast<double>(value), precision), format, info);
    const char upper = static_cast<char>(spec.letter & ~0x20);
    if (upper == 'D' || upper == 'X') throw FormatException(kBadSpecifier);
    if (upper == 'R') {
        // A precision given with "R" is dropped, and the letter's case is kept because it selects
        // 'e' or 'E' in the exponent.
        StandardSpec general = spec;
        general.letter = spec.letter == 'r' ? 'g' : 'G';
        general.precision = -1;
        Digits d = Significant(static_cast<double>(value), precision);
        // 0.1 reads back from 15 digits and prints as "0.1". The double sum of 0.1 and 0.2 does
        // not, so it is taken to 17 digits and prints as 0.30000000000000004.
        if (ReadsBack(d, value)) return FormatStandard(std::move(d), general, precision, info);
        return FormatStandard(Significant(static_cast<double>(value), widePrecision), general, widePrecision, info);
    }
    int digits = precision;
    // "E" counts decimals, with one more digit before the point, so "E14" already shows 15 digits;
    // "G" counts all digits. That is why the two limits differ by one.
    if ((upper == 'E' && spec.precision > precision - 1) || (upper == 'G' && spec.precision > precision)) {
        digits = widePrecision;
    }
    return FormatStandard(Significant(static_cast<double>(value), digits), spec, digits, info);
}

// Indexed by the number each Parse method passes, so the order here has to match those calls.
const char* kOverflowText[] = {
    "Value was either too large or too small for an Int32.", "Value was either too large or too small for an Int64.",
    "Value was either too large or too small for a UInt32.", "Value was either too large or too small for a UInt64.",
    "Value was either too large or too small for a Single.", "Value was either too large or too small for a Double.",
};

// Lets one parser serve both Parse, which throws a different exception for each failure, and
// TryParse, which reports false for both.
enum class ParseStatus { Ok, Format, Overflow };

// Space and the control characters 9 to 13, independent of the locale.
bool IsParseWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimParseWhite(std::string_view text) {
    while (!text.empty() && IsParseWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsParseWhite(text.back())) text.remove_suffix(1);
    return text;
}

// NUL characters may follow a number and its trailing white space.
std::string_view DropTrailingNuls(std::string_view text) {
    while (!text.empty() && text.back() == '\0') text.remove_suffix(1);
    return text;
}

// Magnitude up to limit (the largest magnitude the sign allows).
ParseStatus ParseIntegerText(std::string_view text, bool allowNegative, std::uint64_t positiveLimit,
                             std::uint64_t negativeLimit, std::uint64_t& magnitude, bool& negative) {
    // NULs are dropped before white space, so "5", a space and a NUL parse, but with the NUL
    // before the space the NUL remains and the text is a format error.
    text = TrimParseWhite(DropTrailingNuls(text));
    negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return ParseStatus::Format;
    // Overflow is only noted and the scan goes on, because a bad character further along must make
    // the result Format instead of Overflow.
    bool overflow = false;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return ParseStatus::Format;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Rearranged from value * 10 + digit > UINT64_MAX so that the test itself cannot wrap.
        if (value > (UINT64_MAX - digit) / 10) {
            overflow = true;
        } else {
            value = value * 10 + digit;
        }
    }
    if (overflow) return ParseStatus::Overflow;
    if (negative) {
        // Unsigned types accept "-0" but report any other negative number as an overflow, not as a
        // format error.
        if (!allowNegative && value != 0) return ParseStatus::Overflow;
        if (value > negativeLimit) return ParseStatus::Overflow;
    } else if (value > positiveLimit) {
        return ParseStatus::Overflow;
    }
    // Set on success only; callers must check the status before they use it.
    magnitude = value;
    return ParseStatus::Ok;
}

bool Allows(NumberStyles styles, NumberStyles style) { return (styles & style) != NumberStyles::None; }

// The number syntax the styles allow; text that is no number may still be one of the exact
// symbols "NaN", "Infinity" and "-Infinity" (white space around them aside).
template <typename F>
ParseStatus ParseFloatingText(std::string_view text, NumberStyles styles, F& result) {
    std::string_view number = DropTrailingNuls(text);
    if (Allows(styles, NumberStyles::AllowLeadingWhite)) {
        while (!number.empty() && IsParseWhite(number.front())) number.remove_prefix(1);
    }
    if (Allows(styles, NumberStyles::AllowTrailingWhite)) {
        while (!number.empty() && IsParseWhite(number.back())) number.remove_suffix(1);
    }
    // Check the syntax here; from_chars only gets a normalised copy.
    std::string mantissa;
    // Reads sign, digits, point, separators and exponent in turn, then requires that the whole
    // text was used. What the styles do not allow stops the scan and so fails that test.
    bool negative = false;
    std::size_t i = 0;
    if (Allows(styles, NumberStyles::AllowLeadingSign) && i < number.size() && (number[i] == '-' || number[i] == '+')) {
        negative = number[i] == '-';
        ++i;
    }
    std::size_t intDigits = 0;
    std::size_t fracDigits = 0;
    bool point = false;
    for (; i < number.size(); ++i) {
        const char c = number[i];
        if (c >= '0' && c <= '9') {
            // mantissa collects digits and the point but no group separators, so "1,234.5" is
            // stored as "1234.5".
            mantissa += c;
            (point ? fracDigits : intDigits) += 1;
        } else if (c == '.' && !point && Allows(styles, NumberStyles::AllowDecimalPoint)) {
            mantissa += c;
            point = true;
        } else if (c == ',' && !point && intDigits > 0 && Allows(styles, NumberStyles::AllowThousands)) {
            // A group separator anywhere after the first digit of the integer part.
        } else {
            break;
        }
    }
    std::string_view expText;
    // An 'e' without digits after it is not consumed. In "1e+" the index stays at the 'e', and the
    // leftover text makes the input a format error.
    if (intDigits + fracDigits > 0 && i < number.size() && (number[i] == 'e' || number[i] == 'E') &&
        Allows(styles, NumberStyles::AllowExponent)) {
        std::size_t j = i + 1;
        if (j < number.size() && (number[j] == '-' || number[j] == '+')) ++j;
        const std::size_t expDigitsStart = j;
        while (j < number.size() && number[j] >= '0' && number[j] <= '9') ++j;
        if (j > expDigitsStart) {
            expText = number.substr(i + 1, j - i - 1);
            i = j;
        }
    }
    if (intDigits + fracDigits == 0 || i != number.size()) {
        // Compares the original text, so the white space styles have no effect on symbols, and a
        // trailing NUL keeps a symbol from matching.
        const std::string_view symbol = TrimParseWhite(text);
        if (symbol == "NaN") {
            result = std::numeric_limits<F>::quiet_NaN();
        } else if (symbol == "Infinity") {
            result = std::numeric_limits<F>::infinity();
        } else if (symbol == "-Infinity") {
            result = -std::numeric_limits<F>::infinity();
        } else {
            return ParseStatus::Format;
        }
        return ParseStatus::Ok;
    }
    // Digits that are all zero read as positive zero, whatever the sign and the exponent.
    if (mantissa.find_first_not_of("0.") == std::string::npos) {
        result = F(0);
        return ParseStatus::Ok;
    }
    std::string normal;
    // Builds text from_chars accepts: a leading plus is left out, ".5" becomes "0.5" and "5."
    // becomes "5".
    if (negative) normal += '-';
    if (intDigits == 0) normal += '0';
    normal += mantissa;
    if (fracDigits == 0 && point) normal.pop_back();
    if (!expText.empty()) {
        normal += 'e';
        normal += expText[0] == '+' ? expText.substr(1) : expText;
    }
    F value{};
    const auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small: tell them apart by the decimal magnitude of the text.
        const std::string_view digits = mantissa;
        const std::size_t firstNonZero = digits.find_first_not_of("0.");
        const std::size_t pointAt = point ? digits.find('.') : digits.size();
        // Same meaning as the scale of Digits: "123.4" gives 3 and "0.00123" gives -2. Added to
        // the exponent, it shows on which side of 1 the value lies.
        const long long magnitude = firstNonZero < pointAt ? static_cast<long long>(pointAt - firstNonZero)
                                                           : -static_cast<long long>(firstNonZero - pointAt - 1);
        long long exponent = 0;
        if (!expText.empty()) {
            std::string_view expDigits = expText;
            const bool negativeExp = expDigits[0] == '-';
            if (expDigits[0] == '-' || expDigits[0] == '+') expDigits.remove_prefix(1);
            for (char c : expDigits) {
                // The cap keeps a very long exponent from overflowing the sum.
                exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
            }
            if (negativeExp) exponent = -exponent;
        }
        // "123e400" gives 403 and is an overflow; "1e-400" gives -399 and reads as zero, keeping
        // its sign, unlike text whose digits are all zero.
        if (magnitude + exponent > 0) return ParseStatus::Overflow;
        result = negative ? -F(0) : F(0);
        return ParseStatus::Ok;
    }
    if (ec != std::errc() || ptr != normal.data() + normal.size()) return ParseStatus::Format;
    if (std::isinf(value)) return ParseStatus::Overflow;
    result = value;
    return ParseStatus::Ok;
}

// A failed parse sets result to 0 and leaves no partial value behind.
template <typename T>
bool TryParseInteger(std::string_view text, T& result) noexcept {
    std::uint64_t magnitude = 0;
    bool negative = false;
    // A signed type reaches one further below zero than above: for Int32 this is 2147483648
    // against 2147483647. Negating as unsigned avoids the overflow that negating the minimum
    // itself would cause.
    const auto negativeLimit =
        std::is_signed_v<T> ? std::uint64_t{0} - static_cast<std::uint64_t>(std::numeric_limits<T>::min()) : 0;
    if (ParseIntegerText(text, std::is_signed_v<T>, static_cast<std::uint64_t>(std::numeric_limits<T>::max()),
                         negativeLimit, magnitude, negative) != ParseStatus::Ok) {
        result = 0;
        return false;
    }
    // The unsigned subtraction wraps, and the cast then yields the negative value, the type's
    // minimum included.
    result = static_cast<T>(negative ? std::uint64_t{0} - magnitude : magnitude);
    return true;
}

// Uses the same limits as TryParseInteger but turns the status into an exception; overflowIndex
// selects the message for the type.
template <typename T>
T ParseInteger(std::string_view text, int overflowIndex) {
    std::uint64_t magnitude = 0;
    bool negative = false;
    const auto negativeLimit =
        std::is_signed_v<T> ? std::uint64_t{0} - static_cast<std::uint64_t>(std::numeric_limits<T>::min()) : 0;
    switch (ParseIntegerText(text, std::is_signed_v<T>, static_cast<std::uint64_t>(std::numeric_limits<T>::max()),
                             negativeLimit, magnitude, negative)) {
    case ParseStatus::Format: throw FormatException(kBadInput);
    case ParseStatus::Overflow: throw OverflowException(kOverflowText[overflowIndex]);
    case ParseStatus::Ok: break;
    }
    return static_cast<T>(negative ? std::uint64_t{0} - magnitude : magnitude);
}

template <typename F>
F ParseFloating(std::string_view text, NumberStyles styles, int overflowIndex) {
    F value{};
    switch (ParseFloatingText(text, styles, value)) {
    case ParseStatus::Format: throw FormatException(kBadInput);
    case ParseStatus::Overflow: throw OverflowException(kOverflowText[overflowIndex]);
    case ParseStatus::Ok: break;
    }
    return value;
}

// Parses into a local, so result receives either the finished value or 0.
template <typename F>
bool TryParseFloating(std::string_view text, NumberStyles styles, F& result) noexcept {
    F value{};
    if (ParseFloatingText(text, styles, value) != ParseStatus::Ok) {
        result = 0;
        return false;
    }
    result = value;
    return true;
}

} // namespace

const NumberFormatInfo& NumberFormatInfo::InvariantInfo() {
    // Built on the first call, safely even with several threads, and valid for the rest of the
    // program, so callers can hold the reference.
    static const NumberFormatInfo info;
    return info;
}

namespace Detail {

// The plain decimal form, with a fixed '-' and no NumberFormatInfo. The buffer has room for the
// sign and 20 digits.
std::string FormatInteger(std::uint64_t magnitude, bool negative) {
    std::array<char, 24> buf{};
    char* p = buf.data();
    if (negative) *p++ = '-';
    auto [end, ec] = std::to_chars(p, buf.data() + buf.size(), magnitude);
    (void)ec;
    return std::string(buf.data(), end);
}

// magnitude and negative drive the decimal forms, while bits and width, the type's size in bits,
// serve hexadecimal alone.
std::string FormatInteger(std::uint64_t magnitude, bool negative, std::uint64_t bits, int width,
                          std::string_view format, const NumberFormatInfo& info) {
    const StandardSpec spec = ParseSpecifier(format);
    if (!spec.standard) return FormatCustom(FromInteger(magnitude, negative), format, info);
    const char upper = static_cast<char>(spec.letter & ~0x20);
    // Integers print all their digits here, so "G" without a positive precision does not turn to
    // scientific notation.
    if (upper == 'D' || (upper == 'G' && spec.precision <= 0)) {
        std::string digits = FormatInteger(magnitude, false);
        if (spec.precision > static_cast<int>(digits.size())) {
            // The padding counts digits and not the sign: -5 under "D3" gives "-005".
            digits.insert(0, static_cast<std::size_t>(spec.precision) - digits.size(), '0');
        }
        return negative ? info.NegativeSign + digits : digits;
    }
    if (upper == 'X') {
        // Cuts off sign extension: -1 in a 32-bit type prints as FFFFFFFF. Width 64 is left out
        // because shifting a 64-bit value by 64 is undefined.
        if (width < 64) bits &= (std::uint64_t{1} << width) - 1;
        std::array<char, 20> buf{};
        auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), bits, 16);
        (void)ec;
        std::string digits(buf.data(), end);
        // to_chars writes lower-case hex digits, which is what "x" wants; only "X" needs the
        // change.
        if (spec.letter == 'X') {
            for (char& c : digits) {
                if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 32);
            }
        }
        if (spec.precision > static_cast<int>(digits.size())) {
            digits.insert(0, static_cast<std::size_t>(spec.precision) - digits.size(), '0');
        }
        return digits;
    }
    if (upper == 'R') throw FormatException(kBadSpecifier);
    return FormatStandard(FromInteger(magnitude, negative), spec, 0, info);
}

} // namespace Detail

// The empty format means "G", so the value shows at most 7 significant digits, or 15 for a double:
// the double sum of 0.1 and 0.2 prints as "0.3".
std::string ToString(float value) { return FormatFloating(value, {}, NumberFormatInfo::InvariantInfo()); }
std::string ToString(double value) { return FormatFloating(value, {}, NumberFormatInfo::InvariantInfo()); }
std::string ToString(float value, std::string_view format, const NumberFormatInfo& info) {
    return FormatFloating(value, format, info);
}
std::string ToString(double value, std::string_view format, const NumberFormatInfo& info) {
    return FormatFloating(value, format, info);
}
std::string ToString(bool value) { return value ? "True" : "False"; }
std::string ToString(char value) { return std::string(1, value); }

// The number passed by each Parse method below is its row in kOverflowText.
std::int32_t Int32::Parse(std::string_view text) { return ParseInteger<std::int32_t>(text, 0); }
bool Int32::TryParse(std::string_view text, std::int32_t& result) noexcept { return TryParseInteger(text, result); }
std::int64_t Int64::Parse(std::string_view text) { return ParseInteger<std::int64_t>(text, 1); }
bool Int64::TryParse(std::string_view text, std::int64_t& result) noexcept { return TryParseInteger(text, result); }
std::uint32_t UInt32::Parse(std::string_view text) { return ParseInteger<std::uint32_t>(text, 2); }
bool UInt32::TryParse(std::string_view text, std::uint32_t& result) noexcept { return TryParseInteger(text, result); }
std::uint64_t UInt64::Parse(std::string_view text) { return ParseInteger<std::uint64_t>(text, 3); }
bool UInt64::TryParse(std::string_view text, std::uint64_t& result) noexcept { return TryParseInteger(text, result); }
float Single::Parse(std::string_view text, NumberStyles styles) { return ParseFloating<float>(text, styles, 4); }
bool Single::TryParse(std::string_view text, float& result) noexcept {
    return TryParseFloating(text, DefaultStyles, result);
}
bool Single::TryParse(std::string_view text, NumberStyles styles, float& result) noexcept {
    return TryParseFloating(text, styles, result);
}
double Double::Parse(std::string_view text, NumberStyles styles) { return ParseFloating<double>(text, styles, 5); }
bool Double::TryParse(std::string_view text, double& result) noexcept {
    return TryParseFloating(text, DefaultStyles, result);
}
bool Double::TryParse(std::string_view text, NumberStyles styles, double& result) noexcept {
    return TryParseFloating(text, styles, result);
}

} // namespace System
