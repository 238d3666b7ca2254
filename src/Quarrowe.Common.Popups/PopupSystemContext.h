#pragma once
// The state the popup manager, the stack and the metadata handlers share: the process-wide type
// registries, the loaded templates, the pool, the event bus, the external blockers and the
// instance counter.
//
// The four type registries are built once per process (the first LoadTypeMappings) and live for
// the rest of it; ResetTypeMappings exists for tests. Everything else belongs to the one context
// object. Main thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <tsl/ordered_map.h>

#include "Engine/Ref.h"
#include "Quarrowe.Common.Popups/Popup.h"
#include "Quarrowe.Common.Popups/PopupBackgroundFader.h"
#include "Quarrowe.Common.Popups/PopupMetadataHandler.h"
#include "Quarrowe.Common.Popups/PopupModule.h"
#include "Quarrowe.Common.Popups/PopupParameters.h"
#include "Quarrowe.Common.Popups/PopupsSettings.h"

namespace Quarrowe::Common {
class EventAggregator;
namespace Utils {
class SceneObjectPool;
}
} // namespace Quarrowe::Common

namespace Quarrowe::Common::Popups {

class PopupsParent;

class PopupSystemContext {
public:
    struct DataType {
        std::type_index Type;
        std::string Name;
        // Null when the class has no parameterless construction.
        std::function<std::any()> CreateDefault;
    };
    struct TypeRegistries {
        std::unordered_map<std::type_index, std::string> MetadataToCategory;
        std::unordered_map<std::type_index, std::string> DataToPopupId;
        std::unordered_map<std::string, DataType> PopupIdToData;
        std::unordered_map<std::type_index, std::string> PopupToPopupId;
    };

    // Null until the first LoadTypeMappings.
    static const TypeRegistries* Registries() noexcept;
    // A second call, whatever modules it names, changes nothing.
    static void LoadTypeMappings(const PopupModules& modules);
    static void ResetTypeMappings() noexcept;
    // Lookups that read an unbuilt registry as empty.
    static const std::string* PopupIdOfData(const std::type_index& type);
    static const std::string* PopupIdOfPopup(const std::type_index& type);
    static const DataType* DataOfPopupId(const std::string& popupId);
    static const std::string* CategoryOfMetadata(const std::type_index& type);

    Utils::SceneObjectPool* Pool = nullptr;
    Common::EventAggregator* Events = nullptr;
    Engine::Ref<PopupsSettings> Settings;
    Engine::Ref<PopupsParent> Parent;
    std::vector<IPopupBlocker*> ExternalBlockers;
    tsl::ordered_map<std::string, Engine::Ref<PopupBackgroundFader>> Faders;
    tsl::ordered_map<std::string, Engine::Ref<Popup<>>> Popups;
    tsl::ordered_map<std::string, std::shared_ptr<PopupMetadataHandler<>>> MetadataHandlers;
    std::uint64_t InstanceCounter = 0;

    void LoadFaders();
    void LoadPopups();
    bool TryGetPopup(const std::string& popupId, Engine::Ref<Popup<>>& templ);
    // From 1; after the largest value the next is 1 again, never 0.
    std::uint64_t GetNextInstanceId() noexcept;

    void Register(IPopupBlocker* blocker);
    void Unregister(IPopupBlocker* blocker);
    std::uint32_t GetMaxBlockerPriority() const;

    // Reloaded at every call: one handler per category, the later one of a category wins.
    void LoadHandlers(const PopupModules& modules);
    void ProcessMetadata(const PopupParameters& parameters, MetadataExecution phase);
    void NotifyStackEmptied();
};

} // namespace Quarrowe::Common::Popups
