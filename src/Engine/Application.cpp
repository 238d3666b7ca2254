#include "Engine/Application.h"

#include <mutex>

namespace Engine {

namespace {
struct ApplicationState {
    std::mutex mutex;
    std::string persistentDataPath = ".";
};
ApplicationState& State() {
    static ApplicationState state;
    return state;
}
} // namespace

Application::LogCallback& Application::LogMessageReceivedThreaded() {
    static LogCallback callback;
    return callback;
}

const std::string& Application::PersistentDataPath() {
    return State().persistentDataPath;
}

void Application::SetPersistentDataPath(std::string path) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    State().persistentDataPath = std::move(path);
}

} // namespace Engine
