#pragma once
// The variables component of an animated UI object: values by name that its graph reads. Setting
// a name adds it or replaces its value.
#include <any>
#include <string>
#include <unordered_map>
#include <utility>

#include "Engine/Component.h"
#include "System/Exception.h"

namespace Engine::UIGraph {

class GraphVariables : public Cloneable<GraphVariables> {
public:
    template <class T>
    void Set(const std::string& name, T value) {
        _values[name] = std::any(std::move(value));
    }
    bool Has(const std::string& name) const { return _values.find(name) != _values.end(); }
    // KeyNotFoundException when missing, InvalidCastException when of another type.
    template <class T>
    const T& Get(const std::string& name) const {
        auto it = _values.find(name);
        if (it == _values.end()) throw System::KeyNotFoundException("The variable '" + name + "' is not present.");
        const T* value = std::any_cast<T>(&it->second);
        if (value == nullptr) throw System::InvalidCastException("The variable '" + name + "' has another type.");
        return *value;
    }

    std::string TypeName() const override { return "GraphVariables"; }

private:
    std::unordered_map<std::string, std::any> _values;
};

} // namespace Engine::UIGraph
