#pragma once
#include "System/Exception.h"

namespace CV2Application::Networking {

// The backend refused to start the game; its answer already went to the error popups.
class StartGameException : public System::Exception {
public:
    explicit StartGameException(std::string message) : System::Exception(std::move(message)) {}
};

} // namespace CV2Application::Networking
