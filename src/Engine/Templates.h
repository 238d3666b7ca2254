#pragma once
// The template registry: Content/ registers a builder per key, and the first Get of a key builds
// its prototype tree once, outside every scene and inert (no hook runs on it, no query finds it).
// Instantiate copies it; its fields can be read in place without copying it.
#include <functional>
#include <string>
#include <vector>

#include "Engine/SceneObject.h"

namespace Engine {

class Templates {
public:
    // Fills the prototype root it is given (named after the key's last "/" segment; the builder may
    // rename it): children with SceneObject::Create(name, parent), components, field values.
    using TemplateBuilder = std::function<void(SceneObject& root)>;

    Templates() = delete;

    // An empty key is refused (ArgumentException). Registering a key again replaces its builder and
    // drops a prototype already built from the old one.
    static void Register(const std::string& key, TemplateBuilder builder);
    static bool Has(const std::string& key);
    // Keys in registration order.
    static std::vector<std::string> Keys();

    // The prototype root, built on first use; nullptr for a key that is not registered. A builder
    // that throws leaves nothing built (the exception propagates; the next Get tries again).
    static SceneObject* Get(const std::string& key);
    // The first T on the prototype root; nullptr when the key or the component is missing.
    template <class T>
    static T* Get(const std::string& key) {
        SceneObject* root = Get(key);
        return root != nullptr ? root->GetComponent<T>() : nullptr;
    }
    // Whether the key's prototype has been built.
    static bool IsBuilt(const std::string& key);
};

} // namespace Engine
