#include "Quarrowe.Common.Backend/Login/LoginData.h"

#include "Engine/Application.h"

namespace Quarrowe::Common::Backend {

ClientInformation::ClientInformation(std::optional<std::string> store, std::optional<std::string> version,
                                     std::optional<std::string> identifier)
    : Store(std::move(store)), Version(std::move(version)), Identifier(std::move(identifier)),
      AppId(Engine::Application::Identifier()) {}

} // namespace Quarrowe::Common::Backend
