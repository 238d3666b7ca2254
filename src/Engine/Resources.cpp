/*
 * Keeps the asset registry: a flat list of entries held by the current Runtime, which the register
 * calls append to and each lookup scans from front to back. An entry carries either an owned data
 * object or a template key, and the Load templates in the header turn what Resolve finds into
 * typed pointers. Registering under a malformed path throws, while a lookup with one finds
 * nothing.
 */
#include "Engine/Resources.h"

#include "Engine/Logger.h"
#include "Engine/ResourceRequest.h"
#include "Engine/Runtime.h"
#include "System/Exception.h"

namespace Engine {

namespace {

struct Entry {
    std::string path;
    std::unique_ptr<DataObject> data;
    std::string templateKey;
};

} // namespace

struct ResourceStore {
    std::vector<Entry> entries;
};

template <>
RuntimeModule<ResourceStore> CreateRuntimeModule<ResourceStore>() {
    return {new ResourceStore, [](ResourceStore* store) { delete store; }};
}

namespace {

ResourceStore& GetState() { return Runtime::Get().Resources(); }

bool IsWellFormed(const std::string& path) {
    if (path.empty() || path.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    // A leading, trailing or doubled "/" shows up as an empty segment: for "Configs/" the second
    // turn starts at 8, the string's length, where substr gives an empty string and does not
    // throw.
    for (;;) {
        const std::size_t slash = path.find('/', start);
        const std::string segment = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

void CheckPath(const std::string& path) {
    if (!IsWellFormed(path)) throw System::ArgumentException("Malformed resource path '" + path + "'.");
}

std::string LastSegment(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

DataObject* Resources::Register(const std::string& path, std::unique_ptr<DataObject> asset) {
    CheckPath(path);
    if (!asset) throw System::ArgumentNullException::ForParameter("asset");
    if (asset->Name().empty()) asset->SetName(LastSegment(path));
    DataObject* raw = asset.get();
    GetState().entries.push_back({path, std::move(asset), {}});
    return raw;
}

void Resources::RegisterTemplate(const std::string& path, const std::string& templateKey) {
    CheckPath(path);
    if (templateKey.empty()) throw System::ArgumentException("A template key cannot be empty.");
    GetState().entries.push_back({path, nullptr, templateKey});
}

void Resources::RegisterTemplate(const std::string& path, Templates::TemplateBuilder builder) {
    // Checked before the builder is registered, so a malformed path leaves no template behind
    // without a store entry.
    CheckPath(path);
    Templates::Register(path, std::move(builder));
    RegisterTemplate(path, path);
}

bool Resources::Exists(const std::string& path) { return !Resolve(path, false).empty(); }

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path) {
    if (!IsWellFormed(path)) return nullptr;
    return ResourceRequest::Create(path);
}

// The result holds pointers and copied keys, so an OnEnable that registers more assets during a
// load cannot upset the caller's loop.
std::vector<Resources::Found> Resources::Resolve(const std::string& pathOrFolder, bool folder) {
    std::string prefix = pathOrFolder;
    // With the "/" added, folder "Configs" takes "Configs/Localization" but not "ConfigsOld/A"; an
    // empty folder stays an empty prefix, which matches every entry.
    if (folder && !prefix.empty() && prefix.back() != '/') prefix.push_back('/');
    std::vector<Found> found;
    for (const Entry& entry : GetState().entries) {
        const bool match = folder ? entry.path.compare(0, prefix.size(), prefix) == 0 : entry.path == pathOrFolder;
        if (match) found.push_back({entry.data.get(), entry.templateKey});
    }
    return found;
}

SceneObject* Resources::Prototype(const std::string& templateKey) { return Templates::Get(templateKey); }

void Resources::Enable(DataObject* asset) {
    if (asset->_enabledOnce) return;
    // Set before the call, so an OnEnable that loads its own asset does not recurse and one that
    // throws is not run again; the asset is handed out either way.
    asset->_enabledOnce = true;
    try {
        asset->OnEnable();
    } catch (...) {
        Debug::DefaultLogger().LogException(std::current_exception());
    }
}

} // namespace Engine
