#include "Scripts/CV2Application/AppConfig.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

#include "Engine/Application.h"
#include "Platform/AndroidBridge.h"
#include "Quarrowe.Common.EngineTools/RuntimeData.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/CV2Application/Configuration/ForceDeviceIdConfiguration.h"

namespace CV2Application {

using Quarrowe::Common::EngineTools::RuntimeData;

std::optional<std::string> AppConfig::_cdnUrl;
std::optional<std::string> AppConfig::_configCdnUrl;
std::optional<std::string> AppConfig::_apiUrl;

namespace {

// Every text and CDATA below the node, in document order. A walk along the tree's links, not a
// recursion: the file's nesting is the user's, and may be deeper than the stack.
void AppendInnerText(const pugi::xml_node& node, std::string& out) {
    pugi::xml_node current = node.first_child();
    while (current) {
        if (current.type() == pugi::node_pcdata || current.type() == pugi::node_cdata) {
            out += current.value();
        } else if (current.type() == pugi::node_element && current.first_child()) {
            current = current.first_child();
            continue;
        }
        while (current != node && !current.next_sibling()) current = current.parent();
        if (current == node) return;
        current = current.next_sibling();
    }
}

std::optional<std::string> InnerText(const pugi::xml_node& config, const char* name) {
    const pugi::xml_node element = config.child(name);
    if (!element) return std::nullopt;
    std::string text;
    AppendInnerText(element, text);
    return text;
}

} // namespace

AppConfig::AppConfig(bool loadConfigXml) {
    if (const auto* data = GameRuntimeData()) {
        if (const auto* forced = data->GetConfiguration<Configuration::ForceDeviceIdConfiguration>();
            forced != nullptr && !forced->DeviceId.empty()) {
            _deviceId = forced->DeviceId;
            _forceDeviceIdLogin = true;
        }
    }
    if (loadConfigXml) LoadConfigXml();
}

const Configuration::CV3RuntimeData* AppConfig::GameRuntimeData() {
    try {
        return RuntimeData::GetRuntimeDataObject<Configuration::CV3RuntimeData>();
    } catch (const std::exception&) {
        // A build without the runtime-data asset forces nothing and has no built-in URLs.
        return nullptr;
    }
}

void AppConfig::LoadConfigXml() {
    const std::filesystem::path path =
        std::filesystem::path(Engine::Application::PersistentDataPath()) / ConfigFileName;
    std::ifstream file(path, std::ios::binary);
    // No file: nothing to override, the process-wide values stay.
    if (!file) return;
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad()) {
        Log::Warning("Could not read " + path.string() + "; it is ignored.", LogTag);
        return;
    }
    const std::string text = content.str();

    // Escapes of the five predefined entities and character references only: pugixml expands no
    // other entity and loads nothing external. A document type declaration is refused outright.
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_utf8);
    if (!result) {
        Log::Warning("Ignoring malformed " + path.string() + ": " + result.description() + " at offset " +
                         std::to_string(result.offset),
                     LogTag);
        return;
    }
    for (const auto& node : document.children()) {
        if (node.type() == pugi::node_doctype) {
            Log::Warning("Ignoring " + path.string() + ": a document type declaration is not accepted.", LogTag);
            return;
        }
    }
    const pugi::xml_node config = document.child("config");
    _apiUrl = InnerText(config, "apiUrl");
    if (auto deviceId = InnerText(config, "deviceId")) _deviceId = std::move(*deviceId);
    if (const auto force = InnerText(config, "forceDeviceIdLogin")) _forceDeviceIdLogin = *force == "true";
    _configCdnUrl = InnerText(config, "cdnUrl");
}

std::string AppConfig::CdnUrl() {
    if (_configCdnUrl) return *_configCdnUrl;
    const auto* data = GameRuntimeData();
    if (data != nullptr && _apiUrl && *_apiUrl == data->ApiUrl && _cdnUrl) return *_cdnUrl;
    return data == nullptr ? std::string() : data->CdnUrl;
}

void AppConfig::SetCdnUrl(std::optional<std::string> url) { _cdnUrl = std::move(url); }

bool AppConfig::WriteApiUrlOverride(const std::string& folder, const std::string& url) {
    const std::filesystem::path path = std::filesystem::path(folder) / ConfigFileName;
    pugi::xml_document document;
    // A malformed or doctype-carrying file is replaced: the reader would ignore it anyway.
    if (!document.load_file(path.c_str(), pugi::parse_default, pugi::encoding_utf8) || !document.child("config")) {
        document.reset();
        document.append_child("config");
    }
    pugi::xml_node config = document.child("config");
    pugi::xml_node apiUrl = config.child("apiUrl");
    if (!apiUrl) apiUrl = config.append_child("apiUrl");
    apiUrl.text().set(url.c_str());
    if (!document.save_file(path.c_str(), "  ", pugi::format_default, pugi::encoding_utf8)) {
        Log::Warning("Could not write " + path.string() + ".", LogTag);
        return false;
    }
    return true;
}

// A build without the runtime-data asset has no build number, is no development build and has no
// store application id.
std::string AppConfig::ClientVersion() const {
    std::string build;
    if (HasRuntimeData()) build = RuntimeData::BuildNumber().value_or("");
    return Engine::Application::Version() + "." + build;
}

bool AppConfig::IsDevelopment() const { return HasRuntimeData() && RuntimeData::IsDevelopment(); }

std::string AppConfig::AppleAppId() const {
    return HasRuntimeData() ? RuntimeData::AppleAppId().value_or("") : std::string();
}

bool AppConfig::HasRuntimeData() {
    try {
        RuntimeData::BuildNumber();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string AppConfig::ApiUrl() const {
    if (_apiUrl) return *_apiUrl;
    const auto* data = GameRuntimeData();
    return data == nullptr ? std::string() : data->ApiUrl;
}

std::string AppConfig::LogUrl() const {
    const auto* data = GameRuntimeData();
    return data == nullptr ? std::string() : data->LogUrl;
}

std::string AppConfig::DeviceId() const {
    if (_deviceId) return *_deviceId;
    return Platform::AndroidBridge::Current()->DeviceUniqueIdentifier();
}

} // namespace CV2Application
