/*
 * Fills and reads the lookups the popup library shares. LoadTypeMappings turns module descriptions
 * into type registries in one process-wide slot, and the static lookups answer from it with a
 * pointer, or null on a miss. Faders, templates and metadata handlers belong to a context object
 * and are found by category or id. LoadHandlers has to run before ProcessMetadata, or the records
 * due in a phase are logged as having no handler.
 */
#include "Quarrowe.Common.Popups/PopupSystemContext.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "Engine/Resources.h"
#include "Quarrowe.Common.Logger/Log.h"

namespace Quarrowe::Common::Popups {

namespace {

constexpr std::string_view Tag = PopupUtils::LogTag;

// Built on the first call, so static initialisers elsewhere can reach it in any order. An empty
// optional means not loaded, which differs from loaded with no entries.
std::optional<PopupSystemContext::TypeRegistries>& RegistrySlot() noexcept {
    static std::optional<PopupSystemContext::TypeRegistries> registries;
    return registries;
}

// The pointer leads into the map itself; for the registries it holds until ResetTypeMappings.
template <class Map, class Key>
auto Lookup(const Map& map, const Key& key) -> const typename Map::mapped_type* {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

const PopupSystemContext::TypeRegistries* PopupSystemContext::Registries() noexcept {
    const auto& slot = RegistrySlot();
    return slot ? &*slot : nullptr;
}

void PopupSystemContext::ResetTypeMappings() noexcept { RegistrySlot().reset(); }

void PopupSystemContext::LoadTypeMappings(const PopupModules& modules) {
    auto& slot = RegistrySlot();
    if (slot) return;
    TypeRegistries& registries = slot.emplace();
    for (const PopupModule& module : modules) {
        for (const PopupModule::PopupClass& popup : module.Popups) {
            // Both the parameters type and the id are checked before anything is stored, so a
            // rejected popup leaves no entry behind.
            if (!popup.ParametersType) {
                Log::Error("Failed to match popup id to popup for '" + popup.Name + "'.", Tag);
                continue;
            }
            if (!popup.PopupId) {
                Log::Error("No PopupDataAttribute found for '" + popup.Name + "' on data '" + popup.ParametersName +
                               "'. Skipping..",
                           Tag);
                continue;
            }
            // Later entries overwrite earlier ones, map by map. If popups A and B both carry id
            // "x", PopupToPopupId keeps both types, while PopupIdToData keeps only the parameters
            // type of B.
            registries.PopupToPopupId.insert_or_assign(popup.Type, *popup.PopupId);
            registries.DataToPopupId.insert_or_assign(*popup.ParametersType, *popup.PopupId);
            registries.PopupIdToData.insert_or_assign(
                *popup.PopupId, DataType{*popup.ParametersType, popup.ParametersName, popup.CreateDefault});
        }
        for (const PopupModule::MetadataClass& metadata : module.Metadata) {
            if (!metadata.Category) {
                Log::Error("Metadata type '" + metadata.Name + "' is missing PopupMetadataAttribute.", Tag);
                continue;
            }
            registries.MetadataToCategory.insert_or_assign(metadata.Type, *metadata.Category);
        }
    }
}

const std::string* PopupSystemContext::PopupIdOfData(const std::type_index& type) {
    const TypeRegistries* registries = Registries();
    return registries == nullptr ? nullptr : Lookup(registries->DataToPopupId, type);
}

const std::string* PopupSystemContext::PopupIdOfPopup(const std::type_index& type) {
    const TypeRegistries* registries = Registries();
    return registries == nullptr ? nullptr : Lookup(registries->PopupToPopupId, type);
}

const PopupSystemContext::DataType* PopupSystemContext::DataOfPopupId(const std::string& popupId) {
    const TypeRegistries* registries = Registries();
    return registries == nullptr ? nullptr : Lookup(registries->PopupIdToData, popupId);
}

const std::string* PopupSystemContext::CategoryOfMetadata(const std::type_index& type) {
    const TypeRegistries* registries = Registries();
    return registries == nullptr ? nullptr : Lookup(registries->MetadataToCategory, type);
}

void PopupSystemContext::LoadFaders() {
    // Cleared before the settings test, so a context without settings ends up with no faders
    // instead of stale ones.
    Faders.clear();
    if (!Settings) return;
    for (PopupBackgroundFader* fader : Engine::Resources::LoadAll<PopupBackgroundFader>(Settings->FadersFolder)) {
        // The first fader of a category stays, unlike the handlers, where the last one wins.
        if (Faders.find(fader->Category()) != Faders.end()) {
            Log::Warning("Duplicate popup background faders with id '" + fader->Category() + "'. Skipping..", Tag);
            continue;
        }
        Faders.emplace(fader->Category(), Engine::Ref<PopupBackgroundFader>(fader));
    }
}

void PopupSystemContext::LoadPopups() {
    // Returns before the clear: with lazy loading Popups is the cache that TryGetPopup fills, and
    // a repeated call must not empty it.
    if (!Settings || Settings->UseLazyLoading()) return;
    Popups.clear();
    for (Popup<>* popup : Engine::Resources::LoadAll<Popup<>>(Settings->PopupsFolder)) {
        if (popup == nullptr) continue;
        const std::string id = popup->PopupId();
        if (Popups.find(id) != Popups.end()) {
            Log::Warning("Duplicate popup prefab with id '" + id + "'. Skipping..", Tag);
            continue;
        }
        Popups.emplace(id, Engine::Ref<Popup<>>(popup));
    }
}

bool PopupSystemContext::TryGetPopup(const std::string& popupId, Engine::Ref<Popup<>>& templ) {
    const auto found = Popups.find(popupId);
    // An entry whose reference tests false counts as a miss. The template is then loaded by path,
    // and insert_or_assign replaces the dead entry, which emplace would keep.
    if (found != Popups.end() && found->second) {
        templ = found->second;
        return true;
    }
    std::string path;
    if (Settings && Settings->TryGetPathFor(popupId, path)) {
        if (Popup<>* loaded = Engine::Resources::Load<Popup<>>(path)) {
            templ = Engine::Ref<Popup<>>(loaded);
            Popups.insert_or_assign(popupId, templ);
            return true;
        }
    }
    Log::Warning("No popup with id '" + popupId + "' found.", Tag);
    // Emptied so that the caller does not go on with whatever reference it passed in.
    templ = {};
    return false;
}

std::uint64_t PopupSystemContext::GetNextInstanceId() noexcept {
    InstanceCounter = InstanceCounter == std::numeric_limits<std::uint64_t>::max() ? 1 : InstanceCounter + 1;
    return InstanceCounter;
}

// The list does not own the blockers: GetMaxBlockerPriority calls through these pointers, so a
// blocker has to be unregistered before it is destroyed. Registering one twice adds nothing, so a
// single Unregister removes it.
void PopupSystemContext::Register(IPopupBlocker* blocker) {
    if (blocker == nullptr) return;
    if (std::find(ExternalBlockers.begin(), ExternalBlockers.end(), blocker) == ExternalBlockers.end()) {
        ExternalBlockers.push_back(blocker);
    }
}

void PopupSystemContext::Unregister(IPopupBlocker* blocker) { std::erase(ExternalBlockers, blocker); }

std::uint32_t PopupSystemContext::GetMaxBlockerPriority() const {
    std::uint32_t highest = 0;
    for (const IPopupBlocker* blocker : ExternalBlockers) highest = std::max(highest, blocker->Priority());
    return highest;
}

void PopupSystemContext::LoadHandlers(const PopupModules& modules) {
    MetadataHandlers.clear();
    for (const PopupModule& module : modules) {
        for (const PopupModule::HandlerClass& handler : module.Handlers) {
            if (!handler.HasMetadataBase) {
                Log::Error("Failed to match metadata category to handler for '" + handler.Name + "'.", Tag);
                continue;
            }
            if (!handler.Category) {
                Log::Error("No PopupMetadataAttribute found for '" + handler.Name + "' on data '" +
                               handler.MetadataName + "'. Skipping..",
                           Tag);
                continue;
            }
            MetadataHandlers.insert_or_assign(*handler.Category,
                                              std::shared_ptr<PopupMetadataHandler<>>(handler.Create()));
        }
    }
}

void PopupSystemContext::ProcessMetadata(const PopupParameters& parameters, MetadataExecution phase) {
    // A handler may attach further records meanwhile: the phase runs over those it started with.
    const std::vector<PopupMetadata> records = parameters.Metadata;
    for (const PopupMetadata& record : records) {
        // Execution is a set of phase bits. A record for BeforeOpen and AfterClose holds 1 + 8 =
        // 9: in phase AfterClose 9 & 8 is 8 and it runs, in phase AfterOpen 9 & 2 is 0 and it is
        // skipped.
        if ((static_cast<int>(record.Execution) & static_cast<int>(phase)) == 0) continue;
        const auto found = MetadataHandlers.find(record.Category);
        if (found == MetadataHandlers.end() || found->second == nullptr) {
            Log::Error("Metadata handler for category '" + record.Category + "' missing.", Tag);
            continue;
        }
        // The copied pointer keeps the handler alive through Process, even if that call leads to
        // LoadHandlers clearing the map.
        const std::shared_ptr<PopupMetadataHandler<>> handler = found->second;
        handler->Process(record.Parameters);
    }
}

void PopupSystemContext::NotifyStackEmptied() {
    // Copied first, because a handler that causes a reload would otherwise change the map during
    // the walk.
    std::vector<std::shared_ptr<PopupMetadataHandler<>>> handlers;
    handlers.reserve(MetadataHandlers.size());
    for (const auto& [category, handler] : MetadataHandlers) handlers.push_back(handler);
    for (const auto& handler : handlers) {
        if (handler != nullptr) handler->ProcessStackEmptied();
    }
}

} // namespace Quarrowe::Common::Popups
