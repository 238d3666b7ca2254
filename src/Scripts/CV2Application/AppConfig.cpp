#include "Scripts/CV2Application/AppConfig.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

#include "Engine/Application.h"
#include "Platform/AndroidBridge.h"
#include "Quarrowe.Common.EngineTools/RuntimeData.h"
#include "Quarrowe.Common.Localization/XmlInnerText.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "System/IO/File.h"
#include "Scripts/CV2Application/Configuration/ForceDeviceIdConfiguration.h"

namespace CV2Application {

using Quarrowe::Common::EngineTools::RuntimeData;

std::optional<std::string> AppConfig::_cdnUrl;
std::optional<std::string> AppConfig::_configCdnUrl;
std::optional<std::string> AppConfig::_apiUrl;

namespace {

std::optional<std::string> InnerText(const pugi::xml_node& config, const char* name) {
    const pugi::xml_node element = config.child(name);
    if (!element) return std::nullopt;
    std::string text;
    Quarrowe::Common::Localization::AppendInnerText(element, text);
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

namespace {

enum class ConfigFileState { Missing, Unreadable, Refused, Read };
struct ConfigDocument {
    std::string Path;
    ConfigFileState State = ConfigFileState::Missing;
    std::string Problem; // what is wrong with the file, naming it; empty when read or missing
    pugi::xml_document Document;
};

// The override file of folder as the reader takes it.
void LoadConfigDocument(const std::string& folder, ConfigDocument& loaded) {
    loaded.Path = (std::filesystem::path(folder) / AppConfig::ConfigFileName).string();
    std::ifstream file(loaded.Path, std::ios::binary);
    // No file: nothing to override.
    if (!file) return;
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad()) {
        loaded.State = ConfigFileState::Unreadable;
        loaded.Problem = "unreadable " + loaded.Path;
        return;
    }
    const std::string text = content.str();

    // Escapes of the five predefined entities and character references only: pugixml expands no
    // other entity and loads nothing external. A document type declaration is refused outright.
    const pugi::xml_parse_result result = loaded.Document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_utf8);
    if (!result) {
        loaded.State = ConfigFileState::Unreadable;
        loaded.Problem = "malformed " + loaded.Path + ": " + result.description() + " at offset " +
                         std::to_string(result.offset);
        return;
    }
    for (const auto& node : loaded.Document.children()) {
        if (node.type() == pugi::node_doctype) {
            loaded.State = ConfigFileState::Refused;
            loaded.Problem = loaded.Path + ": a document type declaration is not accepted";
            return;
        }
    }
    loaded.State = ConfigFileState::Read;
}

// The document as the file's text: a declaration, then one line per child of the root, each
// child written as it stands, without indentation below it. An element nested however deep is
// written back at the length it was read, never with an indent per level.
std::string ConfigText(pugi::xml_document& document) {
    for (pugi::xml_node node = document.first_child(); node;) {
        const pugi::xml_node next = node.next_sibling();
        if (node.type() == pugi::node_declaration) document.remove_child(node);
        node = next;
    }
    pugi::xml_node config = document.child("config");
    if (config.first_child()) {
        for (pugi::xml_node child = config.first_child(); child; child = child.next_sibling()) {
            config.insert_child_before(pugi::node_pcdata, child).set_value("\n  ");
        }
        config.append_child(pugi::node_pcdata).set_value("\n");
    }
    std::ostringstream text;
    text << "<?xml version=\"1.0\"?>\n";
    for (const pugi::xml_node& node : document.children()) {
        node.print(text, "", pugi::format_raw, pugi::encoding_utf8);
        text << "\n";
    }
    return text.str();
}

} // namespace

void AppConfig::LoadConfigXml() {
    ConfigDocument loaded;
    LoadConfigDocument(Engine::Application::PersistentDataPath(), loaded);
    // No file: nothing to override, the process-wide values stay.
    if (loaded.State == ConfigFileState::Missing) return;
    if (loaded.State != ConfigFileState::Read) {
        Log::Warning("Ignoring " + loaded.Problem + ".", LogTag);
        return;
    }
    const pugi::xml_node config = loaded.Document.child("config");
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

bool AppConfig::WriteConfigXml(const std::string& folder, const std::string& element,
                               const std::optional<std::string>& value, MalformedFile malformed) {
    ConfigDocument loaded;
    LoadConfigDocument(folder, loaded);
    if (loaded.State == ConfigFileState::Unreadable && malformed == MalformedFile::KeepAndFail) {
        Log::Error("Cannot write \"" + element + "\": " + loaded.Problem + "; the file is left as it is.", LogTag);
        return false;
    }
    // A file the reader ignores (refused, malformed, or without a "config" root) is replaced, never
    // merged: merging would bring its other elements back into force.
    pugi::xml_document& document = loaded.Document;
    if (loaded.State != ConfigFileState::Read || !document.child("config")) {
        if (loaded.State == ConfigFileState::Refused || loaded.State == ConfigFileState::Unreadable)
            Log::Warning("Replacing " + loaded.Problem + ".", LogTag);
        document.reset();
        document.append_child("config");
    }
    pugi::xml_node config = document.child("config");
    pugi::xml_node child = config.child(element.c_str());
    if (!value) {
        if (child) config.remove_child(child);
    } else {
        if (!child) child = config.append_child(element.c_str());
        // The value replaces the element's whole content.
        while (child.first_child()) child.remove_child(child.first_child());
        child.text().set(value->c_str());
    }
    try {
        System::IO::File::WriteAllText(loaded.Path, ConfigText(document));
    } catch (const std::exception& e) {
        Log::Warning("Could not write " + loaded.Path + ": " + e.what(), LogTag);
        return false;
    }
    return true;
}

bool AppConfig::WriteApiUrlOverride(const std::string& folder, const std::string& url) {
    return WriteConfigXml(folder, "apiUrl", url, MalformedFile::Replace);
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
