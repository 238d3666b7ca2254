#pragma once
// Facts about the running application and the device it runs on.
#include <string>

#include "System/Event.h"

namespace Engine {

enum class LogType : int;

class Application {
public:
    // Raised for every log record that passes the default logger's filter, on the thread that
    // logged it: (condition, stack trace, type).
    using LogCallback = System::Event<const std::string&, const std::string&, LogType>;
    static LogCallback& LogMessageReceivedThreaded();

    // The folder for files that survive a restart; no trailing separator.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
};

} // namespace Engine
