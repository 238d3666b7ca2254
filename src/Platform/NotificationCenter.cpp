/*
 * Hands out notification centres from one replaceable process-wide factory, guarded by a mutex,
 * and falls back to a headless centre when the factory is empty or returns null.
 */
#include "Platform/NotificationCenter.h"

#include <mutex>

namespace Platform {

namespace {
std::mutex& FactoryMutex() {
    static std::mutex mutex;
    return mutex;
}
NotificationCenterFactory::Factory& Installed() {
    static NotificationCenterFactory::Factory factory;
    return factory;
}
} // namespace

std::shared_ptr<INotificationCenter> NotificationCenterFactory::Create() {
    NotificationCenterFactory::Factory factory;
    {
        // Only the copy happens under the lock, so a factory that itself calls Install does not
        // deadlock.
        std::lock_guard lock(FactoryMutex());
        factory = Installed();
    }
    if (factory) {
        if (auto centre = factory()) return centre;
    }
    return std::make_shared<HeadlessNotificationCenter>();
}

void NotificationCenterFactory::Install(Factory factory) {
    std::lock_guard lock(FactoryMutex());
    Installed() = std::move(factory);
}

} // namespace Platform
