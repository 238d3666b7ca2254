#pragma once
// A font asset of the resource store. Headless, nothing is rendered: a font is known by its name.
// Its fallback list (the fonts that serve the characters it lacks) is a shared list object: a font
// given a list holds that very list, so a later change of the list is seen by every font that
// holds it.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Resources.h"

namespace Engine {

class Font final : public DataObject {
public:
    using FontList = std::vector<Ref<Font>>;

    Font() = default;
    explicit Font(std::string name) : DataObject(std::move(name)) {}

    // None by default.
    const std::shared_ptr<FontList>& FallbackFontTable() const noexcept { return _fallbackFontTable; }
    void SetFallbackFontTable(std::shared_ptr<FontList> list) noexcept { _fallbackFontTable = std::move(list); }

    std::string TypeName() const override { return "Font"; }

private:
    std::shared_ptr<FontList> _fallbackFontTable;
};

} // namespace Engine
