#include "Scripts/Game/Debug/DeveloperEndpoints.h"

#include "Scripts/CV2Application/AppConfig.h"

namespace Game::Debug {

DeveloperEndpoints DeveloperEndpoints::ForConfiguredBackend() {
    const std::string api = CV2Application::AppConfig(false).ApiUrl();
    // The CDN in force, else the one the backend reported.
    std::string cdn = CV2Application::AppConfig::CdnUrl();
    if (cdn.empty()) cdn = CV2Application::AppConfig::ReportedCdnUrl().value_or("");
    return DeveloperEndpoints{cdn, cdn, api, api, api, api, api, cdn};
}

std::string DeveloperEndpoints::Fill(const std::string& urlTemplate, const std::string& name) {
    std::string result;
    for (std::size_t i = 0; i < urlTemplate.size();) {
        if (urlTemplate.compare(i, 3, "{0}") == 0) {
            result += name;
            i += 3;
        } else {
            result += urlTemplate[i++];
        }
    }
    return result;
}

} // namespace Game::Debug
