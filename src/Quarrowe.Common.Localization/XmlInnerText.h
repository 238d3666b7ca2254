#pragma once
// The character data below an XML element, read without recursion.
#include <string>

#include <pugixml.hpp>

namespace Quarrowe::Common::Localization {

// Appends every text and CDATA node below node, in document order; markup is left out. A walk
// along the tree's links, not a recursion: a file's nesting may be deeper than the stack (a
// language file needs no closing tags to get there).
inline void AppendInnerText(const pugi::xml_node& node, std::string& text) {
    pugi::xml_node current = node.first_child();
    while (current) {
        if (current.type() == pugi::node_pcdata || current.type() == pugi::node_cdata) {
            text += current.value();
        } else if (current.type() == pugi::node_element && current.first_child()) {
            current = current.first_child();
            continue;
        }
        while (current != node && !current.next_sibling()) current = current.parent();
        if (current == node) return;
        current = current.next_sibling();
    }
}

} // namespace Quarrowe::Common::Localization
