#include "Scripts/Game/Presentation/UI/Utils/StringUtils.h"

#include <array>
#include <optional>

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/ErrorToAllowDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/ProfanityDefinition.h"
#include "Scripts/Game/Model/IGameModelContext.h"

namespace Game::Presentation {

namespace {

// Used while no definitions are loaded: obscenities in several languages and names of dictators.
constexpr std::array<std::string_view, 27> FallbackWords{
    "fuck",  "shit",    "cunt",   "bitch",  "whore",  "bastard",   "asshole", "wanker",   "scheisse",
    "merde", "putain",  "mierda", "puta",   "cabron", "cazzo",     "stronzo", "kurwa",    "blyat",
    "fotze", "pendejo", "hitler", "stalin", "nazi",   "mussolini", "himmler", "goebbels", "fascist"};

constexpr auto PatternFlags = std::regex::ECMAScript | std::regex::icase | std::regex::optimize;

// A case-insensitive alternation of the words taken literally; null when there is no word.
template <class Words, class WordOf>
std::optional<std::regex> Alternation(const Words& words, WordOf wordOf) {
    std::string pattern;
    for (const auto& entry : words) {
        const std::string_view word = wordOf(entry);
        // An empty word would match every text.
        if (word.empty()) continue;
        if (!pattern.empty()) pattern += '|';
        pattern += StringUtils::EscapePattern(word);
    }
    if (pattern.empty()) return std::nullopt;
    return std::regex("(" + pattern + ")", PatternFlags);
}

} // namespace

std::unordered_map<std::string, std::regex>& StringUtils::Filters() {
    static std::unordered_map<std::string, std::regex> filters;
    return filters;
}

void StringUtils::ClearCache() { Filters().clear(); }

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
    auto& filters = Filters();
    const std::string key(Profanity);
    if (const auto found = filters.find(key); found != filters.end()) return std::regex_search(text, found->second);

    ::Definitions::GameDefinitions* definitions = context.Definitions();
    if (definitions == nullptr) {
        static const std::optional<std::regex> fallback =
            Alternation(FallbackWords, [](std::string_view word) { return word; });
        return fallback && std::regex_search(text, *fallback);
    }
    const auto rows = definitions->Get<::Definitions::ProfanityDefinition>();
    auto pattern = Alternation(*rows, [](const auto& row) { return std::string_view(row->Word); });
    // An empty table blocks nothing; the empty pattern below matches no text.
    auto& kept =
        filters.emplace(key, pattern ? std::move(*pattern) : std::regex("[^\\s\\S]", PatternFlags)).first->second;
    return std::regex_search(text, kept);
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
