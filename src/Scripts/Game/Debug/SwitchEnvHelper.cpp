/*
 * Stores the dev or prod endpoint of the configured backend under the apiUrl element of the
 * override file. Both switches pass through WriteConfigXml, so the permission check and the
 * malformed-file policy apply to either one.
 */
#include "Scripts/Game/Debug/SwitchEnvHelper.h"

#include "Engine/Application.h"
#include "Scripts/CV2Application/AppConfig.h"
#include "Scripts/Game/Debug/DeveloperEndpoints.h"
#include "Scripts/Game/Debug/DeveloperTools.h"

namespace Game::Debug {

bool SwitchEnvHelper::ConnectToDev() {
    return WriteConfigXml("apiUrl", DeveloperEndpoints::ForConfiguredBackend().DevApiUrl);
}

bool SwitchEnvHelper::ConnectToProd() {
    return WriteConfigXml("apiUrl", DeveloperEndpoints::ForConfiguredBackend().ProdApiUrl);
}

bool SwitchEnvHelper::WriteConfigXml(const std::string& elementName, const std::optional<std::string>& value) {
    // Asked before the writer is called, so a refusal leaves the file as it was.
    if (!DeveloperTools::Allowed("The environment switch")) return false;
    return CV2Application::AppConfig::WriteConfigXml(Engine::Application::PersistentDataPath(), elementName, value,
                                                     CV2Application::AppConfig::MalformedFile::KeepAndFail);
}

} // namespace Game::Debug
