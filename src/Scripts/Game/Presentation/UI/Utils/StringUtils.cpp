#include "Scripts/Game/Presentation/UI/Utils/StringUtils.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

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

constexpr auto PatternFlags = std::regex::ECMAScript | std::regex::optimize;

// The word as a literal pattern that matches it in any case: each letter becomes the choice of its
// invariant upper- and lower-case forms, letters outside ASCII included (the regex library's own
// case folding sees single bytes only). The pattern then finds the word in the text as typed, so
// the strip filter of the same name removes it where it stands.
void AppendAnyCase(std::string& pattern, std::string_view word) {
    for (const char32_t c : System::String::ToCodePoints(word)) {
        std::vector<char32_t> forms{c};
        for (const char32_t form : {System::String::ToUpperInvariant(c), System::String::ToLowerInvariant(c)}) {
            if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
        }
        std::string single;
        System::String::AppendUtf8(single, c);
        if (forms.size() == 1) {
            pattern += StringUtils::EscapePattern(single);
            continue;
        }
        // Letters only have case forms, and no letter is a pattern character.
        pattern += "(?:";
        for (std::size_t i = 0; i < forms.size(); ++i) {
            if (i != 0) pattern += '|';
            System::String::AppendUtf8(pattern, forms[i]);
        }
        pattern += ')';
    }
}

// An alternation of the words taken literally, in any case; null when there is no word.
template <class Words, class WordOf>
std::optional<std::regex> Alternation(const Words& words, WordOf wordOf) {
    std::string pattern;
    for (const auto& entry : words) {
        const std::string_view word = wordOf(entry);
        // An empty word would match every text.
        if (word.empty()) continue;
        if (!pattern.empty()) pattern += '|';
        AppendAnyCase(pattern, word);
    }
    if (pattern.empty()) return std::nullopt;
    return std::regex("(" + pattern + ")", PatternFlags);
}

bool MatchesFallback(const std::string& text) {
    static const std::optional<std::regex> fallback =
        Alternation(FallbackWords, [](std::string_view word) { return word; });
    return fallback && std::regex_search(text, *fallback);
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
    // Built from the first table read and kept for the rest of the process: a later table is seen
    // only after the application restarts.
    if (const auto found = filters.find(key); found != filters.end()) return std::regex_search(text, found->second);
    ::Definitions::GameDefinitions* definitions = context.Definitions();
    if (definitions == nullptr) return MatchesFallback(text);
    // A table that cannot be read (no result) or has no rows: either way the built-in list stands
    // in, and nothing is kept, so the table is read again next time.
    const auto rows = definitions->Get<::Definitions::ProfanityDefinition>();
    if (!rows || rows->empty()) return MatchesFallback(text);
    auto pattern = Alternation(*rows, [](const auto& row) { return std::string_view(row->Word); });
    if (!pattern) return MatchesFallback(text);
    return std::regex_search(text, filters.emplace(key, std::move(*pattern)).first->second);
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
