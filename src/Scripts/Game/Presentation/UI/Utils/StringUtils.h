#pragma once
// Text checks of typed text: stripping unwanted characters, and finding blocked words in a name the
// player chooses. Main thread only: the pattern cache is not synchronised.
#include <regex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Game::Model {
class IGameModelContext;
} // namespace Game::Model

namespace Game::Presentation {

// Names of the strip filters.
struct TextFilter {
    static constexpr std::string_view NotAlphanumericOrSpace = "AlphanumericWithSpaces";
    static constexpr std::string_view RichTextCharacters = "RichTextCharacters";
};

class StringUtils {
public:
    StringUtils() = delete;

    static constexpr std::string_view Profanity = "Profanity";

    // `text` without every character the named filter matches; an unknown filter is logged and the
    // text returned unchanged. Profanity is known once ContainsProfanity has built it.
    static std::string Strip(const std::string& text, std::string_view filterType);

    // Whether the text contains a blocked word of the definitions' table, in any case (invariant
    // case forms, letters outside ASCII too) and inside longer words. The words are literals. With
    // no definitions loaded, or a table that is empty or cannot be read, a built-in list is used
    // (and not kept, so the table is read once it is there). The pattern built from the table is
    // kept for the rest of the process under the name Profanity, where Strip finds it too.
    static bool ContainsProfanity(const Model::IGameModelContext& context, const std::string& text);

    // True before definitions are loaded; otherwise whether a row of the allowed errors equals the
    // text exactly.
    static bool ContainsErrorToAllow(const Model::IGameModelContext& context, const std::string& errorDescription);

    // Forgets every cached pattern (for tests that swap the definitions).
    static void ClearCache();

    // `word` with every pattern character escaped, so that it matches only itself.
    static std::string EscapePattern(std::string_view word);

private:
    // The compiled pattern of a strip filter, or null for an unknown name.
    static const std::regex* CreateFilter(std::string_view filterType);

    static std::unordered_map<std::string, std::regex>& Filters();
};

} // namespace Game::Presentation
