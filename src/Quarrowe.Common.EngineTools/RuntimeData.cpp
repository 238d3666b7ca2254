#include "Quarrowe.Common.EngineTools/RuntimeData.h"

#include "Engine/Application.h"
#include "System/Exception.h"

namespace Quarrowe::Common::EngineTools {

namespace {
Engine::Ref<RuntimeDataAsset>& Data() {
    static Engine::Ref<RuntimeDataAsset> data;
    return data;
}
} // namespace

RuntimeDataAsset* RuntimeData::CachedData(bool fail) {
    Engine::Ref<RuntimeDataAsset>& data = Data();
    if (!data) data = Engine::Resources::Load<RuntimeDataAsset>(std::string(ResourceName));
    if (!data) {
        if (fail) throw System::Exception("Resource \"" + std::string(ResourceName) + "\" is missing!");
        return nullptr;
    }
    return data.Get();
}

std::string RuntimeData::ConfigKey() {
    const RuntimeDataAsset* data = CachedData(false);
    return data != nullptr ? data->ConfigKey.value_or(std::string()) : std::string();
}

std::optional<std::string> RuntimeData::ProjectCode() { return CachedData(true)->ProjectCode; }

std::string RuntimeData::BundleVersion() { return Engine::Application::Version(); }

std::optional<std::string> RuntimeData::BuildNumber() { return CachedData(true)->BuildNumber; }

bool RuntimeData::IsDevelopment() { return CachedData(true)->IsDevelopment; }

std::optional<std::string> RuntimeData::AppleAppId() { return CachedData(true)->AppleAppId; }

void RuntimeData::InvalidateCachedData() { Data() = nullptr; }

} // namespace Quarrowe::Common::EngineTools
