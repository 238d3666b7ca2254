#pragma once
// The line form: one "key*#*value" entry per line. Nothing is trimmed or unescaped; the value keeps
// any later separator; lines with an empty key are skipped; a key met again takes the later value.
#include <string_view>

#include "Quarrowe.Common.Localization/DictionaryLoaderBase.h"

namespace Quarrowe::Common::Localization {

class CsvDictionaryLoader final : public DictionaryLoaderBase {
public:
    static constexpr std::string_view Separator = "*#*";

    LanguageDictionary LoadDictionary(const std::string& path) const override;

    // Lines end at "\n", "\r" or "\r\n"; a last line without an end counts. A line with a key but
    // no separator rejects the whole text (IndexOutOfRangeException).
    static LanguageDictionary Parse(std::string_view text);
};

} // namespace Quarrowe::Common::Localization
