#pragma once
// Textures as recorders: a size and a sampling mode, no pixels. A texture is an engine object
// shared by whoever uses it (materials, cameras) through std::shared_ptr; handles to it test false
// once the last owner has let it go.
#include <string>

#include "Engine/Object.h"

namespace Engine {

enum class FilterMode : int {
    Point = 0,
    Bilinear = 1,
    Trilinear = 2,
};

class Texture : public Object {
public:
    int Width() const noexcept { return _width; }
    int Height() const noexcept { return _height; }

    // Default Bilinear.
    Engine::FilterMode FilterMode() const noexcept { return _filterMode; }
    void SetFilterMode(Engine::FilterMode mode) noexcept { _filterMode = mode; }

    std::string TypeName() const override { return "Texture"; }

protected:
    Texture(int width, int height) : _width(width), _height(height) {}
    Texture(const Texture&) = default;

    void SetSize(int width, int height) noexcept {
        _width = width;
        _height = height;
    }

private:
    int _width;
    int _height;
    Engine::FilterMode _filterMode = Engine::FilterMode::Bilinear;
};

} // namespace Engine
