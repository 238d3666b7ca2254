#pragma once
// A font asset of the resource store. Headless, nothing is rendered: a font is known by its name.
#include <string>
#include <utility>

#include "Engine/Resources.h"

namespace Engine {

class Font final : public DataObject {
public:
    Font() = default;
    explicit Font(std::string name) : DataObject(std::move(name)) {}
    std::string TypeName() const override { return "Font"; }
};

} // namespace Engine
