#pragma once
// The XML form: the first line is dropped, then every item of /xml/language/category gives its
// "index" attribute as key and its inner text as value. A key in two categories fails the load.
// Only the predefined and numeric character references are decoded: a document type declaration
// is skipped, never read, so no entity it declares is expanded and nothing outside is fetched.
#include <string_view>

#include "Quarrowe.Common.Localization/DictionaryLoaderBase.h"

namespace Quarrowe::Common::Localization {

class XmlDictionaryLoader final : public DictionaryLoaderBase {
public:
    LanguageDictionary LoadDictionary(const std::string& path) const override;

    // name is the resource's name for the error log of a document that does not parse; the load
    // goes on with as much of the document as was built.
    static LanguageDictionary Parse(std::string_view text, std::string_view name);
};

} // namespace Quarrowe::Common::Localization
