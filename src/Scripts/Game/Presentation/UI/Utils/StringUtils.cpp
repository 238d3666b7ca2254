#include "Scripts/Game/Presentation/UI/Utils/StringUtils.h"

#include <array>
#include <optional>

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/ErrorToAllowDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/ProfanityDefinition.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "System/String.h"

namespace Game::Presentation {

namespace {

// Used while no definitions are loaded: obscenities in several languages and names of dictators.
constexpr std::array<std::string_view, 27> FallbackWords{
    "fuck",  "shit",    "cunt",   "bitch",  "whore",  "bastard",   "asshole", "wanker",   "scheisse",
    "merde", "putain",  "mierda", "puta",   "cabron", "cazzo",     "stronzo", "kurwa",    "blyat",
    "fotze", "pendejo", "hitler", "stalin", "nazi",   "mussolini", "himmler", "goebbels", "fascist"};

// Both the words and the text are folded to upper case first (System::String's invariant
// mapping), so the pattern itself is case-sensitive: the regex library's own case folding would
// see only single bytes, never a letter outside ASCII.
constexpr auto PatternFlags = std::regex::ECMAScript | std::regex::optimize;

// An alternation of the folded words taken literally; null when there is no word.
template <class Words, class WordOf>
std::optional<std::regex> Alternation(const Words& words, WordOf wordOf) {
    std::string pattern;
    for (const auto& entry : words) {
        const std::string_view word = wordOf(entry);
        // An empty word would match every text.
        if (word.empty()) continue;
        if (!pattern.empty()) pattern += '|';
        pattern += StringUtils::EscapePattern(System::String::ToUpperInvariant(word));
    }
    if (pattern.empty()) return std::nullopt;
    return std::regex("(" + pattern + ")", PatternFlags);
}

// The table list the cached profanity pattern was built from.
std::shared_ptr<const ::Definitions::DefinitionList<::Definitions::ProfanityDefinition>>& ProfanitySource() {
    static std::shared_ptr<const ::Definitions::DefinitionList<::Definitions::ProfanityDefinition>> source;
    return source;
}

bool MatchesFallback(const std::string& foldedText) {
    static const std::optional<std::regex> fallback =
        Alternation(FallbackWords, [](std::string_view word) { return word; });
    return fallback && std::regex_search(foldedText, *fallback);
}

} // namespace

std::unordered_map<std::string, std::regex>& StringUtils::Filters() {
    static std::unordered_map<std::string, std::regex> filters;
    return filters;
}

void StringUtils::ClearCache() {
    Filters().clear();
    ProfanitySource().reset();
}

std::string StringUtils::EscapePattern(std::string_view word) {
    std::string escaped;
    escaped.reserve(word.size());
    for (const char c : word) {
        switch (c) {
        case '\\':
        case '^':
        case '$':
        case '.':
        case '|':
        case '?':
        case '*':
        case '+':
        case '(':
        case ')':
        case '[':
        case ']':
        case '{':
        case '}': escaped += '\\'; break;
        default: break;
        }
        escaped += c;
    }
    return escaped;
}

const std::regex* StringUtils::CreateFilter(std::string_view filterType) {
    auto& filters = Filters();
    if (const auto found = filters.find(std::string(filterType)); found != filters.end()) return &found->second;
    const char* pattern = nullptr;
    if (filterType == TextFilter::NotAlphanumericOrSpace) {
        // Bytes, so a letter outside ASCII (every byte of its UTF-8 form) goes too.
        pattern = "[^a-zA-Z0-9\\s]";
    } else if (filterType == TextFilter::RichTextCharacters) {
        pattern = "[<>=/]";
    } else {
        return nullptr;
    }
    return &filters.emplace(std::string(filterType), std::regex(pattern, std::regex::ECMAScript)).first->second;
}

std::string StringUtils::Strip(const std::string& text, std::string_view filterType) {
    if (text.empty()) return text;
    const std::regex* filter = CreateFilter(filterType);
    if (filter == nullptr) {
        Log::Error("Unknown filter type of '" + std::string(filterType) + "'.", "StringUtils");
        return text;
    }
    return std::regex_replace(text, *filter, "");
}

bool StringUtils::ContainsProfanity(const Model::IGameModelContext& context, const std::string& text) {
    const std::string folded = System::String::ToUpperInvariant(text);
    ::Definitions::GameDefinitions* definitions = context.Definitions();
    if (definitions == nullptr) return MatchesFallback(folded);
    // A table that cannot be read comes back as an empty list, as does a table without rows: either
    // way the built-in list stands in, and nothing is kept, so the table is read again next time.
    const auto rows = definitions->Get<::Definitions::ProfanityDefinition>();
    if (rows->empty()) return MatchesFallback(folded);

    auto& filters = Filters();
    const std::string key(Profanity);
    auto& source = ProfanitySource();
    // Kept only while the definitions hand out the list it was built from: disposing them empties
    // that list, and the next database gives a list of its own.
    if (const auto found = filters.find(key); found != filters.end() && source == rows)
        return std::regex_search(folded, found->second);
    auto pattern = Alternation(*rows, [](const auto& row) { return std::string_view(row->Word); });
    if (!pattern) return MatchesFallback(folded);
    source = rows;
    auto& kept = filters.insert_or_assign(key, std::move(*pattern)).first->second;
    return std::regex_search(folded, kept);
}

bool StringUtils::ContainsErrorToAllow(const Model::IGameModelContext& context, const std::string& errorDescription) {
    ::Definitions::GameDefinitions* definitions = context.Definitions();
    if (definitions == nullptr) return true;
    const auto rows = definitions->Get<::Definitions::ErrorToAllowDefinition>();
    if (!rows) return false;
    for (const auto& row : *rows) {
        if (row->ErrorDescription == errorDescription) return true;
    }
    return false;
}

} // namespace Game::Presentation
