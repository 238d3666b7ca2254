/*
 * Cuts a text resource into lines and each line at its first separator, which gives one dictionary
 * entry.
 */
#include "Quarrowe.Common.Localization/CsvDictionaryLoader.h"

#include "Engine/Resources.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Localization {

LanguageDictionary CsvDictionaryLoader::LoadDictionary(const std::string& path) const {
    return Parse(LoadTextAsset(path).Text());
}

LanguageDictionary CsvDictionaryLoader::Parse(std::string_view text) {
    LanguageDictionary dictionary;
    std::size_t position = 0;
    while (position < text.size()) {
        std::size_t end = text.find_first_of("\r\n", position);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(position, end - position);
        position = end;
        if (position < text.size()) {
            position += (text[position] == '\r' && position + 1 < text.size() && text[position + 1] == '\n') ? 2 : 1;
        }

        const std::size_t separator = line.find(Separator);
        // Without a separator the whole line becomes the key, so a blank line is skipped here
        // before the throw below.
        const std::string_view key = line.substr(0, separator);
        if (key.empty()) continue;
        if (separator == std::string_view::npos) {
            throw System::IndexOutOfRangeException();
        }
        // "a*#*b*#*c" has its separator at 1, so the value starts at 1 + 3 = 4 and is "b*#*c". A
        // repeated key keeps its first position in the order.
        dictionary.insert_or_assign(std::string(key), std::string(line.substr(separator + Separator.size())));
    }
    return dictionary;
}

} // namespace Quarrowe::Common::Localization
