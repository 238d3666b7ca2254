#pragma once
// Telemetry by event class: the registry from each event class to its wire name, and the sends
// that hand events to the DwhService. Its own device events are known from the start; the game
// adds its event classes with AddEventsFromAssembly<...>(). Main thread.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "Quarrowe.Common.EventTracking/DeviceEvents.h"
#include "Quarrowe.Common.EventTracking/DwhService.h"

namespace Quarrowe::Common::EventTracking {

class IDwhEventTracking {
public:
    virtual ~IDwhEventTracking() = default;
    // The event is kept as it is and serialized when its request is built.
    virtual void Send(std::shared_ptr<const DwhEventBase> event, std::string_view className) = 0;
    virtual void SendAdvertisingId() = 0;
    virtual void SendCapabilities() = 0;
    virtual void SendSystemInfo() = 0;
    virtual void SendDeviceInfo(const std::string& language, const std::string& definitionVersion) = 0;
};

class DwhEventTracking : public IDwhEventTracking {
public:
    static constexpr const char* SystemInfoEventName = "system_info";
    // The device properties left out of "system_info".
    static constexpr std::array<std::string_view, 24> systemInfoPropertiesFilter = {
        "batteryLevel",
        "batteryStatus",
        "deviceUniqueIdentifier",
        "graphicsUVStartsAtTop",
        "hasDynamicUniformArrayIndexingInFragmentShaders",
        "supportsAccelerometer",
        "supportsAsyncCompute",
        "supports3DRenderTextures",
        "supportsAudio",
        "supportsGPUFence",
        "supportsGyroscope",
        "supportsHardwareQuadTopology",
        "supportsLocationService",
        "supportsMotionVectors",
        "supportsMultisampleAutoResolve",
        "supportsRawShadowDepthSampling",
        "supportsSparseTextures",
        "supportsTextureWrapMirrorOnce",
        "supportsVibration",
        "supportsStencil",
        "supportsRenderTextures",
        "supportsVertexPrograms",
        "unsupportedIdentifier",
        "graphicsPixelFillrate",
    };

    explicit DwhEventTracking(std::shared_ptr<EventTracking::DwhService> service);
    virtual ~DwhEventTracking() = default;

    EventTracking::DwhService& DwhService() noexcept { return *_service; }
    const DwhEventRegistry& Events() const noexcept { return _eventAttributes; }

    // Registers the classes given (a module's list); one without an attribute is reported
    // and skipped.
    template <class... Ts>
    void AddEventsFromAssembly() {
        _eventAttributes.Register<Ts...>();
    }

    // The registered name; for an unregistered class false, with the warning when asked.
    bool TryGetEventName(std::type_index type, std::string_view className, bool logWarning, std::string& name) const;
    template <class T>
    bool TryGetEventName(bool logWarning, std::string& name) const {
        return TryGetEventName(typeid(T), ClassNameOf<T>(), logWarning, name);
    }

    template <std::derived_from<DwhEventBase> T>
    void Send(std::shared_ptr<T> event) {
        if (!event) return;
        Send(std::shared_ptr<const DwhEventBase>(std::move(event)), ClassNameOf<T>());
    }
    void Send(std::shared_ptr<const DwhEventBase> event, std::string_view className) override;
    // The engine-side path, which this platform lacks: it logs a warning and sends nothing.
    // The game uses the advertising-id manager.
    void SendAdvertisingId() override;
    void SendCapabilities() override;
    void SendSystemInfo() override;
    void SendDeviceInfo(const std::string& language, const std::string& definitionVersion) override;

protected:
    // Returns the event itself; subclasses may wrap it.
    virtual EventData PrepareEventData(const std::string& name, std::shared_ptr<const DwhEventBase> event);

private:
    template <class T>
    static std::string_view ClassNameOf() {
        if constexpr (Utils::NamedType<T>) {
            return Utils::SimpleNameOf<T>();
        } else {
            return typeid(T).name();
        }
    }

    std::shared_ptr<EventTracking::DwhService> _service;
    DwhEventRegistry _eventAttributes;
};

} // namespace Quarrowe::Common::EventTracking
