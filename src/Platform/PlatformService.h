#pragma once
// The process-wide slot of one platform SDK: the headless implementation until a test (or a
// platform build) installs another. Installing null puts a fresh headless one back.
#include <memory>
#include <mutex>
#include <utility>

namespace Platform {

template <class TInterface, class THeadless>
class PlatformService {
public:
    PlatformService() = delete;

    static std::shared_ptr<TInterface> Current() {
        std::lock_guard lock(Mutex());
        return Slot();
    }
    // Returns the one it replaced.
    static std::shared_ptr<TInterface> Install(std::shared_ptr<TInterface> service) {
        if (!service) service = std::make_shared<THeadless>();
        std::lock_guard lock(Mutex());
        std::swap(Slot(), service);
        return service;
    }

private:
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static std::shared_ptr<TInterface>& Slot() {
        static std::shared_ptr<TInterface> slot = std::make_shared<THeadless>();
        return slot;
    }
};

} // namespace Platform
