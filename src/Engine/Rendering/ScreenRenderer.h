#pragma once
// Draws one frame of what the device shows, at the screen's size, into an RGBA32 texture.
//
// Beneath: the world as the main camera sees it. Each active, enabled renderer is the box of its
// world bounds (a mesh renderer's are its mesh's, carried through its transform), each face turned
// towards the eye cut at the near plane, projected by the camera and filled in the material's colour ("_BaseColor", else
// "_Color", whichever is set; a neutral grey for a material with neither, or none): the top face in
// that colour, the faces along z at 0.82 of it, those along x at 0.7, the bottom at 0.5, so that a
// box reads as one. A depth test at each pixel keeps the nearest face, so a box shows in front of
// what stands behind it and above the ground it stands on, whatever their sizes. Bounds flat along
// two axes or more draw nothing. No lighting, no textures. Without a main camera the world is the
// clear colour.
//
// Above: the UI. Every canvas (a root one or one nested in another) is a layer; layers draw in
// sorting order, camera and world canvases before overlay ones, equal orders in hierarchy order.
// In a layer each object active in the hierarchy draws, depth first in child order: its graphic's
// mesh when the graphic is enabled (an image's sprite sampled from its texture and tinted by the
// vertex colours, a sprite without a texture as the colour alone; a raw image's texture), its text
// component's characters with the font at the positions of the text layout (each character
// fills its layout cell: a glyph wider than its cell is drawn smaller), in their vertex colours
// (the basic text's lines from the rect's top-left corner). A rect mask clips what its object
// holds to its rect shrunk by its padding (the screen box around it); enabled canvas groups
// multiply their alpha into everything below them. Overlay canvases are in screen pixels; camera
// and world canvases go through their camera (the main camera when a world canvas has none).
//
// Meshes are those of the last rebuild: Render first runs the rebuild pass of dirty graphics, as
// a device does before it draws. A font that cannot be loaded draws every text as its rect's
// outline in the text colour and logs one warning, when the renderer is made.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/Rendering/GlyphRasterizer.h"
#include "Engine/Rendering/ScreenRaster.h"

namespace Engine {

class SceneObject;
class Texture2D;

class ScreenRenderer {
public:
    // What the screen shows where nothing is drawn.
    static constexpr Color ClearColor{0.16F, 0.18F, 0.2F, 1.0F};
    // A renderer whose material names no colour.
    static constexpr Color DefaultWorldColor{0.6F, 0.6F, 0.6F, 1.0F};

    explicit ScreenRenderer(const std::string& fontPath = GlyphRasterizer::MonospaceFontPath);

    bool FontLoaded() const noexcept { return _glyphs.Loaded(); }

    // What the UI of a frame draws, in the order it draws it (the world beneath is left out): each
    // enabled graphic's mesh and each text's visible characters (their layout cells; the basic
    // text's rect), as the screen box around them in screen pixels (y up) and the part of it
    // inside the screen and the rect masks above it (empty when none). Shows is whether any of it
    // is seen: a part inside, with some colour alpha left after the canvas groups above it.
    struct Drawn {
        const SceneObject* object = nullptr;
        bool text = false;
        Rect box;
        Rect shown;
        bool shows = false;
    };
    static std::vector<Drawn> DrawList();

    // The frame as pixels.
    ScreenRaster Draw();
    // The frame into target, which takes the screen's size.
    void Render(Texture2D& target);
    std::shared_ptr<Texture2D> Render();

private:
    GlyphRasterizer _glyphs;
};

} // namespace Engine
