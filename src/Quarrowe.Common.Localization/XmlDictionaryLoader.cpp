#include "Quarrowe.Common.Localization/XmlDictionaryLoader.h"

#include <pugixml.hpp>

#include "Engine/Logger.h"
#include "Engine/Resources.h"
#include "Quarrowe.Common.Localization/XmlInnerText.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Localization {
namespace {

std::string_view WithoutFirstLine(std::string_view text) {
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) return {};
    const std::size_t next = (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? end + 2 : end + 1;
    return text.substr(next);
}

} // namespace

LanguageDictionary XmlDictionaryLoader::LoadDictionary(const std::string& path) const {
    const Engine::TextAsset& asset = LoadTextAsset(path);
    return Parse(asset.Text(), asset.Name());
}

LanguageDictionary XmlDictionaryLoader::Parse(std::string_view text, std::string_view name) {
    const std::string_view body = WithoutFirstLine(text);
    pugi::xml_document document;
    // The default flags leave parse_doctype off: a DTD is skipped and its entities stay unknown.
    // Character data of white space only is kept: it belongs to an item's text.
    const pugi::xml_parse_result result = document.load_buffer(
        body.data(), body.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!result) {
        Engine::Debug::DefaultLogger().Log(
            Engine::LogType::Error,
            "Language file '" + std::string(name) + "' couldn't be loaded:\n" + result.description());
    }
    // Of a malformed document an xml root is kept as far as it was read, any other root not at
    // all. A well-formed document with another root has no items on the path.
    const pugi::xml_node root = document.document_element();
    if (!root || (!result && std::string_view(root.name()) != "xml")) throw System::NullReferenceException();

    LanguageDictionary dictionary;
    if (std::string_view(root.name()) != "xml") return dictionary;
    for (const pugi::xml_node& language : root.children("language")) {
        for (const pugi::xml_node& category : language.children("category")) {
            for (const pugi::xml_node& item : category.children("item")) {
                const pugi::xml_attribute index = item.attribute("index");
                if (!index) throw System::NullReferenceException();
                std::string value;
                AppendInnerText(item, value);
                if (!dictionary.try_emplace(index.value(), std::move(value)).second) {
                    throw System::ArgumentException(
                        std::string("An item with the same key has already been added. Key: ") + index.value());
                }
            }
        }
    }
    return dictionary;
}

} // namespace Quarrowe::Common::Localization
