#include "Quarrowe.Common.Backend/BackendLog.h"

#include <atomic>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "System/String.h"

namespace Quarrowe::Common::Backend {

namespace {
std::atomic<Engine::Logger*>& CurrentLogger() {
    static std::atomic<Engine::Logger*> logger{nullptr};
    return logger;
}

void Emit(Engine::LogType type, std::string_view message, std::string_view tag) {
    BackendLog::Logger().Log(type, ::Log::FormatMessage(message, tag));
}
} // namespace

Engine::Logger& BackendLog::Logger() noexcept {
    Engine::Logger* logger = CurrentLogger().load();
    return logger ? *logger : Engine::Debug::DefaultLogger();
}

void BackendLog::SetLogger(Engine::Logger* logger) noexcept { CurrentLogger().store(logger); }

void BackendLog::Info(std::string_view message, std::string_view tag) { Emit(Engine::LogType::Log, message, tag); }
void BackendLog::Warning(std::string_view message, std::string_view tag) { Emit(Engine::LogType::Warning, message, tag); }
void BackendLog::Error(std::string_view message, std::string_view tag) { Emit(Engine::LogType::Error, message, tag); }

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
            if (IsSecretKey(it.key()) && !it.value().is_null()) {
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
    return value;
}

std::string BackendLog::MaskedText(std::string_view text) {
    const Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) return std::string(text);
    return Masked(parsed).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Quarrowe::Common::Backend
