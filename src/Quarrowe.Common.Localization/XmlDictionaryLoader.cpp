#include "Quarrowe.Common.Localization/XmlDictionaryLoader.h"

#include <pugixml.hpp>

#include "Engine/Logger.h"
#include "Engine/Resources.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Localization {
namespace {

// Every character datum below node, in document order; markup is left out.
void AppendInnerText(const pugi::xml_node& node, std::string& text) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += child.value();
        } else if (child.type() == pugi::node_element) {
            AppendInnerText(child, text);
        }
    }
}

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
    const pugi::xml_parse_result result =
        document.load_buffer(body.data(), body.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        Engine::Debug::DefaultLogger().Log(
            Engine::LogType::Error,
            "Language file '" + std::string(name) + "' couldn't be loaded:\n" + result.description());
    }
    const pugi::xml_node root = document.child("xml");
    if (!root) throw System::NullReferenceException();

    LanguageDictionary dictionary;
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
