#pragma once
// The built-in resource store: a registry that Content/ fills, by path, with data objects and
// templates. Nothing here touches the file system; a path is only a key, and callers never build
// one from data (map ids to paths through a fixed table).
//
// Paths are "/"-separated without a leading or trailing "/" and without "." or ".." segments
// ("Configs/Localization", "DynamicTemplates/Trains/Loco"). One path may hold several assets of
// different types; a load takes the first registered one of the requested type.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"

namespace Engine {

class AsyncOperation;
class ResourceRequest;

// A data asset: an engine object that lives in the resource store, not in a scene. Handles to it
// test false once the store lets it go (an engine reset).
class DataObject : public Object {
protected:
    DataObject() = default;
    explicit DataObject(std::string name) : Object(std::move(name)) {}
    // Once, the first time the store hands the asset out.
    virtual void OnEnable() {}

private:
    friend class Resources;
    bool _enabledOnce = false;
};

// A text resource (language files, configuration text), already decoded.
class TextAsset final : public DataObject {
public:
    explicit TextAsset(std::string text = {}) : _text(std::move(text)) {}
    const std::string& Text() const noexcept { return _text; }
    std::string TypeName() const override { return "TextAsset"; }

private:
    std::string _text;
};

// A binary resource (a packaged database, other raw files): its bytes as shipped.
class BinaryAsset final : public DataObject {
public:
    explicit BinaryAsset(std::vector<std::uint8_t> bytes = {}) : _bytes(std::move(bytes)) {}
    const std::vector<std::uint8_t>& Bytes() const noexcept { return _bytes; }
    std::string TypeName() const override { return "BinaryAsset"; }

private:
    std::vector<std::uint8_t> _bytes;
};

class Resources {
public:
    Resources() = delete;

    // Registers a data object under path (ArgumentException for a malformed path, ArgumentNullException
    // for none) and returns it. An unnamed asset takes the path's last segment as its name.
    static DataObject* Register(const std::string& path, std::unique_ptr<DataObject> asset);
    template <class T, class... Args>
    static T* Create(const std::string& path, Args&&... args) {
        static_assert(std::is_base_of_v<DataObject, T>, "the store holds data objects and templates");
        auto asset = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = asset.get();
        Register(path, std::move(asset));
        return raw;
    }
    // A template under path: the registered template key, or a builder registered as a template
    // whose key is path.
    static void RegisterTemplate(const std::string& path, const std::string& templateKey);
    static void RegisterTemplate(const std::string& path, Templates::TemplateBuilder builder);

    // The asset at path of type T, or nullptr (never throws for a missing path or type). For a
    // template, T is SceneObject (the prototype root) or a component type or interface found on
    // the prototype root; copy it with Instantiate.
    template <class T>
    static T* Load(const std::string& path) {
        for (const Found& found : Resolve(path, false)) {
            if (T* asset = As<T>(found)) return asset;
        }
        return nullptr;
    }
    // Every asset of type T at folder or below it, in registration order. An empty folder means the
    // whole store; a trailing "/" is allowed.
    template <class T>
    static std::vector<T*> LoadAll(const std::string& folder) {
        std::vector<T*> assets;
        for (const Found& found : Resolve(folder, true)) {
            if (T* asset = As<T>(found)) assets.push_back(asset);
        }
        return assets;
    }
    static bool Exists(const std::string& path);
    // The asynchronous load of the asset at path (see ResourceRequest.h); nullptr when no request
    // can be made for path, which is the case for a malformed path.
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);
    // Done on a later frame, in request order with the asynchronous loads.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

private:
    struct Found {
        DataObject* data = nullptr;
        std::string templateKey;
    };
    static std::vector<Found> Resolve(const std::string& pathOrFolder, bool folder);
    static SceneObject* Prototype(const std::string& templateKey);
    static void Enable(DataObject* asset);

    template <class T>
    static T* As(const Found& found) {
        if (found.data != nullptr) {
            if constexpr (std::is_polymorphic_v<T>) {
                if (T* asset = dynamic_cast<T*>(found.data)) {
                    Enable(found.data);
                    return asset;
                }
            }
            return nullptr;
        }
        if constexpr (std::is_base_of_v<DataObject, T>) {
            return nullptr;
        } else if constexpr (std::is_same_v<T, SceneObject> || std::is_same_v<T, Object>) {
            return Prototype(found.templateKey);
        } else if constexpr (std::is_polymorphic_v<T>) {
            SceneObject* root = Prototype(found.templateKey);
            return root != nullptr ? root->GetComponent<T>() : nullptr;
        } else {
            return nullptr;
        }
    }
};

} // namespace Engine
