#pragma once
// The endpoints the environment tools write into the override file. Each is taken from the
// backend the client is configured for at the moment of the call (the override file's or the
// built-in discovery URL, and the CDN URL in force, else the one the backend reported), so the tools never point the client at a host
// it was not given. A template's "{0}" is replaced by the entered name; a template without it is
// written as it is.
#include <string>

namespace Game::Debug {

struct DeveloperEndpoints {
    std::string DevCdnUrl;
    std::string ProdCdnUrl;
    std::string DevApiUrl;
    std::string ProdApiUrl;
    std::string OptionsProdApiUrl;
    std::string OptionsDefaultDevApiUrl;
    std::string EnvironmentApiUrlTemplate;
    std::string CdnUrlTemplate;

    static DeveloperEndpoints ForConfiguredBackend();
    // The template with every "{0}" replaced by name.
    static std::string Fill(const std::string& urlTemplate, const std::string& name);
};

} // namespace Game::Debug
