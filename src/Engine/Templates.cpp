/*
 * Keeps a builder for each key and turns it into a prototype tree when the key is first asked for.
 * Plain and UI registration share RegisterEntry and differ in a flag, which decides the kind of
 * root that Get creates. Get keeps a handle to the finished root and returns the same object until
 * it is destroyed or its key is registered again. The entries live in the runtime's template store
 * and are searched in registration order.
 */
#include "Engine/Templates.h"

#include <utility>

#include "Engine/Object.h"
#include "Engine/Resources.h"
#include "Engine/Runtime.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UITemplates.h"
#include "System/Exception.h"

namespace Engine {

namespace {

struct Entry {
    std::string key;
    Templates::TemplateBuilder builder;
    Ref<SceneObject> prototype;
    // The prototype root is a UI rect.
    bool uiRoot = false;
};

} // namespace

// The engine reset frees the prototypes themselves; the store holds handles to them.
struct TemplateStore {
    std::vector<Entry> entries;
};

template <>
RuntimeModule<TemplateStore> CreateRuntimeModule<TemplateStore>() {
    // Creation and deletion both sit here, where TemplateStore is a complete type.
    return {new TemplateStore, [](TemplateStore* store) { delete store; }};
}

namespace {

TemplateStore& GetState() { return Runtime::Get().Templates(); }

// The pointer holds only until entries grows, since push_back may move the elements.
Entry* Find(const std::string& key) {
    for (Entry& entry : GetState().entries) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}

// "Enemies/Boss" gives "Boss", and a key without a slash is returned whole.
std::string LastSegment(const std::string& key) {
    const auto slash = key.find_last_of('/');
    return slash == std::string::npos ? key : key.substr(slash + 1);
}

void RegisterEntry(const std::string& key, Templates::TemplateBuilder builder, bool uiRoot) {
    if (key.empty()) throw System::ArgumentException("A template key cannot be empty.");
    // The entry is changed in place, so the key keeps its position in Keys. The old prototype is
    // destroyed at once, and pointers to it from an earlier Get become invalid.
    if (Entry* entry = Find(key)) {
        entry->builder = std::move(builder);
        entry->uiRoot = uiRoot;
        if (SceneObject* old = entry->prototype.Get()) Object::DestroyImmediate(old);
        entry->prototype.Reset();
        return;
    }
    GetState().entries.push_back({key, std::move(builder), {}, uiRoot});
}

} // namespace

void Templates::Register(const std::string& key, TemplateBuilder builder) { RegisterEntry(key, std::move(builder), false); }

void UITemplates::Register(const std::string& key, Templates::TemplateBuilder builder) {
    RegisterEntry(key, std::move(builder), true);
}

void UITemplates::RegisterAsset(const std::string& path, Templates::TemplateBuilder builder) {
    // The path is checked before anything is registered under it.
    Resources::RegisterTemplate(path, path);
    Register(path, std::move(builder));
}

bool Templates::Has(const std::string& key) { return Find(key) != nullptr; }

std::vector<std::string> Templates::Keys() {
    std::vector<std::string> keys;
    for (const Entry& entry : GetState().entries) keys.push_back(entry.key);
    return keys;
}

SceneObject* Templates::Get(const std::string& key) {
    Entry* entry = Find(key);
    if (entry == nullptr) return nullptr;
    // A handle whose object has been destroyed tests null, so the prototype is built again.
    if (SceneObject* built = entry->prototype.Get()) return built;
    SceneObject* root = entry->uiRoot ? UIRect::CreatePrototype(LastSegment(key))->SceneObject()
                                      : SceneObject::CreatePrototype(LastSegment(key));
    try {
        if (entry->builder) {
            // The builder may register templates, moving the entries: keep our own copy of it.
            const TemplateBuilder builder = entry->builder;
            builder(*root);
        }
    } catch (...) {
        // The entry has no handle to this root yet, so it must be destroyed here before the
        // exception goes on.
        Object::DestroyImmediate(root);
        throw;
    }
    // Looked up again because the builder may have moved the entries. If the key is gone by then,
    // the root is returned without being kept.
    entry = Find(key);
    if (entry == nullptr) return root;
    entry->prototype = Ref<SceneObject>(root);
    return root;
}

bool Templates::IsBuilt(const std::string& key) {
    const Entry* entry = Find(key);
    return entry != nullptr && entry->prototype.IsAlive();
}

} // namespace Engine
