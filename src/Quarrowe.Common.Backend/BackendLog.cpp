/*
 * Writes the backend's log lines to the current logger after masking secrets in them. A line goes
 * through two passes: MaskMembers hides values that follow a telling key, also in JSON nested
 * inside strings, and ReplaceSecrets hides known secret values wherever they stand. Those values
 * are kept in one process-wide SecretStore and must be added before the text that carries them is
 * logged. JSON bodies are walked by Masked, which decides by key and gives every remaining string
 * to the same two passes.
 */
#include "Quarrowe.Common.Backend/BackendLog.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "Engine/JsonReader.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "System/String.h"

namespace Quarrowe::Common::Backend {

namespace {
// Atomic because the logger can be swapped while another thread logs. The pointer is not owned:
// whoever sets it has to reset it before the logger dies, as the facade's destructor does.
std::atomic<Engine::Logger*>& CurrentLogger() {
    static std::atomic<Engine::Logger*> logger{nullptr};
    return logger;
}

// Info, Warning and Error all end here, after formatting, so the tag is masked along with the
// message.
void Emit(Engine::LogType type, std::string_view text) { BackendLog::Logger().Log(type, BackendLog::MaskedLine(text)); }

// Every parse of text the masking reads goes through here.
// Depth-limited, so a hostile answer reads as text instead of overflowing the stack.
Json ParseForMasking(std::string_view text) { return Engine::JsonReader::TryParse<Json>(text); }

// Null, "", {} and [] count as empty and stay visible under a secret key. Zero and false do not,
// so Masked hides them.
bool IsEmptyValue(const Json& value) {
    return value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty()) ||
           (value.is_structured() && value.empty());
}

// ---- Masking by value -------------------------------------------------------------------------

// The text of a JSON string's content for value, without the quotes.
std::string Escaped(std::string_view value) {
    // With the replace handler, invalid UTF-8 turns into replacement characters; the default
    // handler would throw out of a logging call.
    const std::string quoted = Json(std::string(value)).dump(-1, ' ', false, Json::error_handler_t::replace);
    // Drops the outer quotes: a"b is dumped as six characters, of which the middle four, a\"b, are
    // kept.
    return quoted.substr(1, quoted.size() - 2);
}

std::string PercentEncoded(std::string_view value) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 0xF];
        }
    }
    return out;
}

// One mutex guards the secrets and the forms derived from them. Readers take a shared pointer to
// an immutable list, so they hold the lock only for that copy and keep a consistent list while
// another thread adds secrets.
class SecretStore {
public:
    void Add(std::string_view value) {
        // A very short value would match ordinary text and mask it everywhere.
        if (value.size() < BackendLog::MinSecretLength) return;
        std::lock_guard lock(_mutex);
        auto found = std::find(_secrets.begin(), _secrets.end(), value);
        if (found != _secrets.end()) {
            // Already the newest, so neither the order nor the forms change. Any other known
            // secret is moved to the back, which delays its eviction.
            if (found + 1 == _secrets.end()) return;
            _secrets.erase(found);
        }
        _secrets.emplace_back(value);
        // The secret added longest ago leaves first and from then on is masked only where its key
        // gives it away.
        if (_secrets.size() > BackendLog::MaxSecrets) _secrets.pop_front();
        Rebuild();
    }
    void Reset() {
        std::lock_guard lock(_mutex);
        _secrets.clear();
        Rebuild();
    }
    // Every form a secret is looked for in, longest first, so a secret inside another is not left
    // half masked.
    std::shared_ptr<const std::vector<std::string>> Forms() const {
        std::lock_guard lock(_mutex);
        return _forms;
    }

private:
    // The caller holds _mutex.
    void Rebuild() {
        std::vector<std::string> forms;
        for (const auto& secret : _secrets) {
            const std::string once = Escaped(secret);
            const std::string twice = Escaped(once);
            // The secret k/"x is looked for as k/"x, k/\"x (in a JSON string), k/\\\"x (in JSON
            // within JSON), k\/\"x (with escaped slashes) and k%2F%22x (in a URL).
            for (std::string form :
                 {secret, once, twice, System::String::Replace(once, "/", "\\/"), PercentEncoded(secret)}) {
                // A secret made of letters and digits gives the same text five times and is stored
                // once.
                if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(std::move(form));
            }
        }
        std::stable_sort(forms.begin(), forms.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
        _forms = std::make_shared<const std::vector<std::string>>(std::move(forms));
    }

    mutable std::mutex _mutex;
    // Ordered by last addition, oldest at the front.
    std::deque<std::string> _secrets;
    // Starts as an empty list, never null, so callers of Forms can dereference it without a check.
    std::shared_ptr<const std::vector<std::string>> _forms = std::make_shared<const std::vector<std::string>>();
};

SecretStore& Secrets() {
    // Never destroyed: an upload on a worker thread may still log while the process exits.
    static SecretStore* const store = new SecretStore();
    return *store;
}

void ReplaceSecrets(std::string& text) {
    const auto forms = Secrets().Forms();
    for (const auto& form : *forms) {
        if (text.find(form) != std::string::npos) text = System::String::Replace(text, form, BackendLog::Mask);
    }
}

// ---- Masking by key in text ---------------------------------------------------------------------

// JSON inside a JSON string has its quotes written \", inside that \\\" and so on: a quote at
// escaping depth k has 2^k - 1 backslashes of its own.
constexpr int MaxEscapeDepth = 3;
// Bounds the scan after each quote. A longer run of key characters has no closing quote at that
// point and is not taken for a key.
constexpr std::size_t MaxKeyLength = 64;

// Does not look before from, so backslashes ahead of a value are not counted as part of it.
std::size_t BackslashesBefore(std::string_view text, std::size_t at, std::size_t from) {
    std::size_t count = 0;
    while (at > from + count && text[at - 1 - count] == '\\') ++count;
    return count;
}

// 0, 1, 3 and 7 backslashes give depths 0 to 3. Any other count, such as 2, belongs to no opening
// quote and gives -1.
int DepthOf(std::size_t backslashes) {
    for (int depth = 0; depth <= MaxEscapeDepth; ++depth) {
        if (backslashes == (std::size_t{1} << depth) - 1) return depth;
    }
    return -1;
}

// A quote at this depth starts at: exactly its backslashes, then the quote.
bool QuoteAt(std::string_view text, std::size_t at, int depth) {
    const std::size_t own = (std::size_t{1} << depth) - 1;
    if (at + own >= text.size()) return false;
    for (std::size_t i = 0; i < own; ++i) {
        if (text[at + i] != '\\') return false;
    }
    return text[at + own] == '"';
}

bool IsKeyChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == '$';
}

std::size_t SkipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n')) ++at;
    return at;
}

// Where the string value starting at begin ends (before the closing quote's own backslashes); the
// end of the text when it is cut off.
std::size_t StringEnd(std::string_view text, std::size_t begin, int depth) {
    // The length of a quote at this depth with its own backslashes. At depth 1 it is 2: \" has 1
    // backslash, (1 + 1) / 2 - 1 = 0 is even, and the string ends there. \\\" has 3, (3 + 1) / 2 -
    // 1 = 1 is odd, so it is an escaped quote in the content and the search goes on. A bare quote
    // gives 1 % 2 != 0 and closes the surrounding text.
    const std::size_t unit = std::size_t{1} << depth;
    for (std::size_t at = text.find('"', begin); at != std::string_view::npos; at = text.find('"', at + 1)) {
        const std::size_t backslashes = BackslashesBefore(text, at, begin);
        // A quote of a shallower depth: the text that held this JSON ends here.
        if ((backslashes + 1) % unit != 0) return at - backslashes;
        // Content backslashes before the quote, as the JSON at this depth holds them.
        if (((backslashes + 1) / unit - 1) % 2 == 0) return at - (unit - 1);
    }
    return text.size();
}

// Works on raw text, so it also handles lines that merely contain JSON or break off inside it.
// Input up to copied is already in out; the rest is appended at the end.
std::string MaskMembers(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    std::size_t at = 0;
    while ((at = text.find('"', at)) != std::string_view::npos) {
        const int depth = DepthOf(BackslashesBefore(text, at, 0));
        const std::size_t keyBegin = at + 1;
        // Moved past the quote before any continue, so each round makes progress.
        at = keyBegin;
        if (depth < 0) continue;
        std::size_t keyEnd = keyBegin;
        while (keyEnd < text.size() && keyEnd - keyBegin < MaxKeyLength && IsKeyChar(text[keyEnd])) ++keyEnd;
        // A real key closes with a quote of the same depth. A quote that ends a value is usually
        // followed by a comma or brace and drops out here.
        if (keyEnd == keyBegin || !QuoteAt(text, keyEnd, depth)) continue;
        at = keyEnd + (std::size_t{1} << depth);
        if (!BackendLog::IsSecretKey(text.substr(keyBegin, keyEnd - keyBegin))) continue;
        std::size_t value = SkipSpace(text, at);
        // Without a colon the word is a value, not a key, as in ["token"], and stays as it is.
        if (value >= text.size() || text[value] != ':') continue;
        value = SkipSpace(text, value + 1);
        std::size_t valueEnd = value;
        // Value moves past the opening quote and StringEnd stops before the closing one, so both
        // survive: {"token":"abc"} keeps its shape and only abc is replaced.
        if (QuoteAt(text, value, depth)) {
            value += std::size_t{1} << depth;
            valueEnd = StringEnd(text, value, depth);
        } else {
            // A number; true, false and null hide nothing.
            while (valueEnd < text.size() &&
                   (std::isdigit(static_cast<unsigned char>(text[valueEnd])) || text[valueEnd] == '-' ||
                    text[valueEnd] == '+' || text[valueEnd] == '.' || text[valueEnd] == 'e' || text[valueEnd] == 'E'))
                ++valueEnd;
        }
        // Equal positions mean an empty string, true, false, null, or an object or array. Nothing
        // is replaced then, and the scan continues inside the object or array.
        if (valueEnd > value) {
            out.append(text.substr(copied, value - copied));
            out.append(BackendLog::Mask);
            copied = valueEnd;
        }
        at = std::max(valueEnd, value);
    }
    // A masked value cannot end at position 0, so 0 means that nothing was replaced.
    if (copied == 0) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

// Arrays hand the flag on to their items, so the strings in {"tokens": [...]} are collected.
// Objects set it afresh for each member from that member's own key.
void CollectSecrets(const Json& value, bool underSecretKey) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            // An identity is masked under its own key but not remembered, so the same text
            // elsewhere in a line stays readable.
            const bool secret =
                BackendLog::IsSecretKey(it.key()) && !System::String::EqualsIgnoreCase(it.key(), "identity");
            CollectSecrets(it.value(), secret);
        }
    } else if (value.is_array()) {
        for (const auto& item : value) CollectSecrets(item, underSecretKey);
    } else if (underSecretKey && value.is_string()) {
        BackendLog::AddSecret(value.get_ref<const std::string&>());
    }
}
} // namespace

Engine::Logger& BackendLog::Logger() noexcept {
    Engine::Logger* logger = CurrentLogger().load();
    return logger ? *logger : Engine::Debug::DefaultLogger();
}

void BackendLog::SetLogger(Engine::Logger* logger) noexcept { CurrentLogger().store(logger); }

void BackendLog::Info(std::string_view message, std::string_view tag) {
    Emit(Engine::LogType::Log, ::Log::FormatMessage(message, tag));
}
void BackendLog::Warning(std::string_view message, std::string_view tag) {
    Emit(Engine::LogType::Warning, ::Log::FormatMessage(message, tag));
}
void BackendLog::Error(std::string_view message, std::string_view tag) {
    Emit(Engine::LogType::Error, ::Log::FormatMessage(message, tag));
}
void BackendLog::Info(std::string_view message) { Emit(Engine::LogType::Log, message); }

void BackendLog::AddSecret(std::string_view value) { Secrets().Add(value); }

// Starts without a secret key, so a bare string at the root is not collected.
void BackendLog::AddSecretsOf(const Json& value) { CollectSecrets(value, false); }

// Text that does not parse as JSON adds nothing and raises no error.
void BackendLog::AddSecretsOf(std::string_view jsonText) {
    const Json parsed = ParseForMasking(jsonText);
    if (!parsed.is_discarded()) AddSecretsOf(parsed);
}

void BackendLog::ResetSecretsForTests() { Secrets().Reset(); }

// Looks only for remembered values in their various forms; key names play no part.
bool BackendLog::ContainsSecret(std::string_view text) {
    const auto forms = Secrets().Forms();
    for (const auto& form : *forms) {
        if (text.find(form) != std::string_view::npos) return true;
    }
    return false;
}

// Matches parts of names in any case, so "accessToken" and "TOKEN_TYPE" both count. Only
// "identity" has to be the whole key.
bool BackendLog::IsSecretKey(std::string_view key) {
    const std::string lower = System::String::ToLowerInvariant(key);
    return lower.find("token") != std::string::npos || lower.find("password") != std::string::npos ||
           lower.find("credential") != std::string::npos || lower.find("secret") != std::string::npos ||
           lower == "identity";
}

Json BackendLog::Masked(const Json& value) {
    if (value.is_object()) {
        Json out = Json::object();
        for (auto it = value.begin(); it != value.end(); ++it) {
            // Replaces the whole value, including objects and arrays, with one Mask. An empty
            // value falls through, so the log still shows that it was empty.
            if (IsSecretKey(it.key()) && !IsEmptyValue(it.value())) {
                out[it.key()] = Mask;
            } else {
                out[it.key()] = Masked(it.value());
            }
        }
        return out;
    }
    if (value.is_array()) {
        Json out = Json::array();
        for (const auto& item : value) out.push_back(Masked(item));
        return out;
    }
    // A string may itself hold JSON text or a remembered secret, so it is treated like a log line.
    if (value.is_string()) return MaskedLine(value.get_ref<const std::string&>());
    return value;
}

// Text that parses is written anew in compact form, so its spacing is not preserved. Anything else
// is masked as a plain line.
std::string BackendLog::MaskedText(std::string_view text) {
    const Json parsed = ParseForMasking(text);
    if (parsed.is_discarded()) return MaskedLine(text);
    return Masked(parsed).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string BackendLog::MaskedLine(std::string_view text) {
    // By key first, which needs no remembered value; the second pass then finds remembered secrets
    // that stand outside such members.
    std::string masked = MaskMembers(text);
    ReplaceSecrets(masked);
    return masked;
}

// The result is a JSON value for any input. Only objects and arrays keep their structure: the body
// 12 becomes the string "12" here, while MaskedText leaves the number 12.
std::string BackendLog::MaskedBodyText(std::string_view text) {
    const Json parsed = ParseForMasking(text);
    if (!parsed.is_discarded() && parsed.is_structured())
        return Masked(parsed).dump(-1, ' ', false, Json::error_handler_t::replace);
    return Json(MaskedLine(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Quarrowe::Common::Backend
