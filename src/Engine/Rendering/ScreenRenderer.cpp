/*
 * Draws a frame on the CPU: first the bounds of the world's renderers as the main camera sees
 * them, then the canvases over them. ScreenRenderer rebuilds the dirty graphics and hands the walk
 * to a FrameDrawer made for that one pass. The canvas walk serves two ends: with a raster it fills
 * pixels, and with a Drawn list it records the boxes it would have filled. Projector, clip box and
 * alpha travel down the walk as arguments, so what one object changes reaches its children but not
 * its siblings.
 */
#include "Engine/Rendering/ScreenRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/Logger.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Object.h"
#include "Engine/Renderer.h"
#include "Engine/SceneObject.h"
#include "Engine/Screen.h"
#include "Engine/Texture2D.h"
#include "Engine/Transform.h"
#include "Engine/UI/BasicText.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "System/String.h"

namespace Engine {

namespace {

constexpr const char* LogTag = "ScreenRenderer";

// A screen coordinate as a whole pixel, kept far inside int's range (NaN is 0).
int ToPixel(float coordinate) {
    constexpr float Limit = 1.0e8F;
    if (std::isnan(coordinate)) return 0;
    return static_cast<int>(std::lround(std::clamp(coordinate, -Limit, Limit)));
}

// MaterialColor reads an all-zero colour as one that is not set.
bool IsZero(const Color& c) { return c.r == 0.0F && c.g == 0.0F && c.b == 0.0F && c.a == 0.0F; }

Color WithAlpha(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

// World or canvas points to screen pixels: through the camera, or as they are for an overlay.
struct Projector {
    const Camera* camera = nullptr;

    bool ToScreen(const Vector3& world, Vector2& out) const {
        // An overlay's world units are already screen pixels, so z is just dropped.
        if (camera == nullptr) {
            out = Vector2(world.x, world.y);
            return true;
        }
        const Vector3 screen = camera->WorldToScreenPoint(world);
        // A point level with the camera or behind it has no usable place on the screen. out is
        // left untouched then, and callers leave out whatever needed the point.
        if (!(screen.z > 0.0F)) return false;
        out = Vector2(screen.x, screen.y);
        return true;
    }
};

// The part of a polygon on the side of the plane where distance() >= 0.
template <class Distance>
std::vector<Vector3> ClipPolygon(const std::vector<Vector3>& polygon, Distance distance) {
    // Goes round the edges in order, keeping each start point on the inner side and adding a point
    // where an edge crosses the plane. The order is kept, so a convex polygon stays convex; a quad
    // that loses one corner comes back with five points, and one wholly outside comes back empty.
    std::vector<Vector3> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector3& a = polygon[i];
        const Vector3& b = polygon[(i + 1) % polygon.size()];
        const float da = distance(a);
        const float db = distance(b);
        if (da >= 0.0F) out.push_back(a);
        // With da = 3 and db = -1 the crossing lies 3 / (3 + 1) = 0.75 of the way from a to b. The
        // signs differ here, so the divisor is not 0.
        if ((da >= 0.0F) != (db >= 0.0F)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}

// The plane through the polygon's points (screen x, y and nearness as z), from its first point and
// the two others that span the largest area; none for a polygon seen edge-on.
std::optional<Nearness> NearnessOf(const std::vector<Vector3>& points) {
    if (points.size() < 3) return std::nullopt;
    const Vector3& o = points.front();
    float best = 0.0F;
    Vector3 normal;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            const Vector3 n = Vector3::Cross(points[i] - o, points[j] - o);
            // n.z is twice the triangle's area on the screen, in pixels. It becomes the divisor
            // below, and the largest one loses the least to rounding; after clipping, some points
            // can lie almost in a line.
            if (std::abs(n.z) > best) {
                best = std::abs(n.z);
                normal = n;
            }
        }
    }
    // Less than a hundredth of a pixel square: nothing to fill.
    if (!(best > 0.01F)) return std::nullopt;
    // normal . (p - o) = 0, solved for p.z.
    Nearness plane;
    // For points (0, 0, 1), (10, 0, 2) and (0, 10, 1) the normal is (-10, 0, 100), so a = 0.1, b =
    // 0, c = 1, and At(10, 0) gives 2 again.
    plane.a = -normal.x / normal.z;
    plane.b = -normal.y / normal.z;
    plane.c = o.z - plane.a * o.x - plane.b * o.y;
    return plane;
}

// A box's face in its colour as the sky lights it from above: the top in the colour itself, the
// sides facing along z and x darker, the bottom darkest.
Color Shaded(const Color& color, int axis, bool positive) {
    constexpr float AlongX = 0.7F;
    constexpr float AlongZ = 0.82F;
    constexpr float Bottom = 0.5F;
    // Only y tells its two sides apart; both x faces get 0.7 and both z faces 0.82. Alpha is left
    // as it is.
    const float light = axis == 1 ? (positive ? 1.0F : Bottom) : (axis == 0 ? AlongX : AlongZ);
    return Color(color.r * light, color.g * light, color.b * light, color.a);
}

Color MaterialColor(const Renderer& renderer) {
    const auto& material = renderer.SharedMaterial();
    if (!material) return ScreenRenderer::DefaultWorldColor;
    // The first name with a colour other than (0, 0, 0, 0) wins, so a material set to exactly that
    // colour also ends at the default.
    for (const char* name : {"_BaseColor", "_Color"}) {
        const Color color = material->GetColor(name);
        if (!IsZero(color)) return color;
    }
    return ScreenRenderer::DefaultWorldColor;
}

// Either _raster and _glyphs or _drawn is set, depending on the constructor, and the drawing
// methods branch on that. The pointers are borrowed, so their targets must outlive the drawer.
// DrawWorld has no recording branch and may only be called on a drawer made with a raster.
class FrameDrawer {
public:
    FrameDrawer(ScreenRaster& raster, GlyphRasterizer& glyphs) : _raster(&raster), _glyphs(&glyphs), _screen(raster.Bounds()) {}
    // Draws nothing: records what it would draw into drawn.
    explicit FrameDrawer(std::vector<ScreenRenderer::Drawn>& drawn)
        : _screen{0, 0, Screen::Width(), Screen::Height()}, _drawn(&drawn) {}

    // Draws each active renderer as the box of its bounds, not as its mesh. FillConvexNearer
    // settles overlaps pixel by pixel, so the renderers need no sorting by depth.
    void DrawWorld() {
        const Camera* camera = Camera::Main();
        if (camera == nullptr) return;
        const Transform* eye = camera->Transform();
        const Vector3 origin = eye->Position();
        const Vector3 forward = eye->Forward();
        const float nearPlane = camera->NearClipPlane();
        const bool orthographic = camera->Orthographic();
        // Distance beyond the near plane along the view direction. Faces are cut with it in world
        // space, before projection, because a point behind the eye would land at a meaningless
        // place on the screen.
        auto inFront = [&](const Vector3& p) { return Vector3::Dot(p - origin, forward) - nearPlane; };
        // Keeps the world inside the camera's own part of the screen.
        const PixelBox view = PixelBox::Covering(camera->PixelRect());

        for (Renderer* renderer : Object::FindObjectsOfType<Renderer>()) {
            if (!renderer->IsActiveAndEnabled()) continue;
            const Bounds bounds = renderer->Bounds();
            const Vector3 extents = bounds.Extents();
            // Counts the axes along which the bounds have some size. A box flat along one axis is
            // still a visible rectangle; flat along two it is a line with no area to fill.
            const int spans = (extents.x > 0.0F) + (extents.y > 0.0F) + (extents.z > 0.0F);
            if (spans < 2) continue;
            const Color color = MaterialColor(*renderer);
            const Vector3 low = bounds.Min();
            const Vector3 high = bounds.Max();
            // Each bit picks the high end of one axis: 1 for x, 2 for y, 4 for z. corner(5) is
            // (high.x, low.y, high.z).
            auto corner = [&](int bits) {
                return Vector3((bits & 1) != 0 ? high.x : low.x, (bits & 2) != 0 ? high.y : low.y,
                               (bits & 4) != 0 ? high.z : low.z);
            };
            // Each face of the box, cut at the near plane, with its nearness across the screen: a
            // box hidden behind another, or standing on the ground, shows only where it is nearer.
            for (int axis = 0; axis < 3; ++axis) {
                // u and v are the bits of the two axes the face spans. For the top face, axis is 1
                // and base is 2, u is 4 and v is 1, so the corners are 2, 6, 7 and 3, in order
                // round the edge as ClipPolygon and the fill need them.
                const int u = 1 << ((axis + 1) % 3);
                const int v = 1 << ((axis + 2) % 3);
                for (int side = 0; side < 2; ++side) {
                    const int base = side != 0 ? 1 << axis : 0;
                    // A face turned away from the eye is hidden by the box's others (and a flat
                    // box's two faces lie in one plane: the one towards the eye shows).
                    Vector3 outward;
                    outward[axis] = side != 0 ? 1.0F : -1.0F;
                    // Any corner of the face will do in perspective, since outward reads only the
                    // face's own axis, on which its corners agree. An orthographic camera looks
                    // along one direction everywhere, so its position plays no part.
                    const Vector3 toEye = orthographic ? -forward : origin - corner(base);
                    if (!(Vector3::Dot(outward, toEye) > 0.0F)) continue;
                    const std::vector<Vector3> face{corner(base), corner(base | u), corner(base | u | v),
                                                    corner(base | v)};
                    std::vector<Vector3> screen;
                    for (const Vector3& p : ClipPolygon(face, inFront)) {
                        const Vector3 at = camera->WorldToScreenPoint(p);
                        // With a near plane at 0 the cut can leave points of no depth, for which 1
                        // / z has no value.
                        if (!orthographic && !(at.z > 0.0F)) continue;
                        // Larger must mean nearer in both cases: depths 2 and 4 become 0.5 and
                        // 0.25 in perspective, -2 and -4 in orthographic view.
                        screen.push_back(Vector3(at.x, at.y, orthographic ? -at.z : 1.0F / at.z));
                    }
                    std::optional<Nearness> nearness = NearnessOf(screen);
                    // A face that is edge-on or was cut away entirely ends here.
                    if (!nearness) continue;
                    std::vector<Vector2> outline;
                    outline.reserve(screen.size());
                    for (const Vector3& p : screen) outline.emplace_back(p.x, p.y);
                    _raster->FillConvexNearer(outline, *nearness, Shaded(color, axis, side != 0), view);
                }
            }
        }
    }

    // Collects the active canvases as separate layers and draws them from back to front. There is
    // no depth test among them: a later layer simply covers an earlier one.
    void DrawCanvases() {
        struct Layer {
            Canvas* canvas;
            bool overlay;
            int order;
        };
        std::vector<Layer> layers;
        for (Canvas* canvas : Object::FindObjectsOfType<Canvas>()) {
            if (!canvas->IsActiveAndEnabled()) continue;
            // A canvas without an event camera is an overlay, in screen pixels. The sort keys are
            // read once here, so the comparison works on plain values.
            layers.push_back(Layer{canvas, canvas->EventCamera() == nullptr, canvas->SortingOrder()});
        }
        // Camera canvases come before overlays whatever their sorting order; within each kind the
        // lower order is drawn first. Being stable, the sort leaves canvases of equal order as
        // they were found.
        std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
            return a.overlay != b.overlay ? !a.overlay : a.order < b.order;
        });
        for (const Layer& layer : layers) {
            SceneObject* object = layer.canvas->SceneObject();
            // A nested canvas hidden by a disabled canvas above it draws nothing.
            bool hidden = false;
            PixelBox clip = _screen;
            const Projector projector{layer.canvas->EventCamera()};
            // DrawObject stops at a nested canvas, so nothing handed down from its parents reaches
            // it. The masks above it and any disabled canvas above it are therefore looked up
            // here, starting at the parent; a mask on the canvas object itself is handled by
            // DrawObject.
            for (const Transform* t = object->Transform()->Parent(); t != nullptr; t = t->Parent()) {
                if (const Canvas* above = t->SceneObject()->GetComponent<Canvas>(); above != nullptr && !above->IsActiveAndEnabled())
                    hidden = true;
                if (const RectMask2D* mask = t->SceneObject()->GetComponent<RectMask2D>())
                    clip = clip.Intersect(MaskBox(*mask, projector));
            }
            if (hidden) continue;
            // The alpha passed in is already that of the canvas's groups, and true keeps
            // DrawObject from multiplying them in again or returning at the object's own Canvas.
            DrawObject(*object, projector, clip, CanvasGroup::GetGroupAlpha(*layer.canvas), true);
        }
    }

private:
    // The screen box around an enabled mask's rect less its padding; everything for a disabled one.
    PixelBox MaskBox(const RectMask2D& mask, const Projector& projector) const {
        const auto* rect = dynamic_cast<const UIRect*>(mask.Transform());
        // The whole screen is the neutral answer: intersecting a clip with it cuts off nothing
        // more.
        if (!mask.IsActiveAndEnabled() || rect == nullptr) return _screen;
        const Rect local = rect->Rect();
        const Vector4& pad = mask.Padding();
        // Padding is x left, y bottom, z right, w top. A rect from 0 to 100 with x = 10 and z = 20
        // leaves 10 to 80.
        const Rect inner = Rect::MinMaxRect(local.XMin() + pad.x, local.YMin() + pad.y, local.XMax() - pad.z,
                                            local.YMax() - pad.w);
        return ScreenBox(*rect, inner, projector);
    }

    // The pixels covered by the screen box around a local rect of a UI rect.
    static PixelBox ScreenBox(const UIRect& rect, const Rect& local, const Projector& projector) {
        // Padding that uses up the rect gives an empty box, which hides everything under the mask.
        if (!(local.width > 0.0F) || !(local.height > 0.0F)) return PixelBox{};
        const Matrix4x4 toWorld = rect.LocalToWorldMatrix();
        // All four corners are needed because under rotation any of them can be an extreme. The
        // result is an upright box around the rect, larger than the rect itself when it is
        // rotated.
        const std::array<Vector2, 4> corners{local.Min(), Vector2(local.XMin(), local.YMax()), local.Max(),
                                             Vector2(local.XMax(), local.YMin())};
        bool any = false;
        Vector2 low;
        Vector2 high;
        for (const Vector2& c : corners) {
            Vector2 at;
            // One corner that cannot be projected makes the whole box empty.
            if (!projector.ToScreen(toWorld.MultiplyPoint3x4(Vector3(c.x, c.y, 0.0F)), at)) return PixelBox{};
            low = any ? Vector2::Min(low, at) : at;
            high = any ? Vector2::Max(high, at) : at;
            any = true;
        }
        return PixelBox::Covering(Rect::MinMaxRect(low.x, low.y, high.x, high.y));
    }

    // Draws an object's own graphics, then its texts, then its children in order, so children lie
    // over their parent. clip and alpha are copies: changing them affects only this object and
    // what is below it. An inactive object ends the walk for its whole subtree.
    void DrawObject(const SceneObject& object, const Projector& projector, PixelBox clip, float alpha, bool layerRoot) {
        if (!object.ActiveSelf()) return;
        if (!layerRoot) {
            // Another canvas is a layer of its own.
            if (object.GetComponent<Canvas>() != nullptr) return;
            for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
                if (!group->IsActiveAndEnabled()) continue;
                // An inherited alpha of 0.5 and a group of 0.4 give 0.2; with IgnoreParentGroups
                // the group's 0.4 stands alone.
                alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
            }
        }
        // Only the object's own drawing is skipped. The walk still goes on to the children, since
        // one with a group that ignores its parents can be visible under an alpha of 0.
        if (alpha > 0.0F && !clip.IsEmpty()) {
            for (const Graphic* graphic : object.GetComponents<Graphic>()) {
                // The graphic's own renderer alpha applies to that graphic alone; texts and
                // children go on with the group alpha.
                if (graphic->IsActiveAndEnabled()) DrawGraphic(*graphic, projector, clip, alpha * graphic->CanvasRendererAlpha());
            }
            if (const TextComponent* text = object.GetComponent<TextComponent>(); text && text->IsActiveAndEnabled())
                DrawText(*text, projector, clip, alpha);
            if (const BasicText* text = object.GetComponent<BasicText>(); text && text->IsActiveAndEnabled())
                DrawBasicText(*text, projector, clip, alpha);
        }
        // Done after the object's own drawing, so a mask cuts its children but not the graphic it
        // sits on.
        if (const RectMask2D* mask = object.GetComponent<RectMask2D>()) clip = clip.Intersect(MaskBox(*mask, projector));
        const Transform* transform = object.Transform();
        for (int i = 0; i < transform->ChildCount(); ++i)
            DrawObject(*transform->GetChild(i)->SceneObject(), projector, clip, alpha, false);
    }

    void DrawGraphic(const Graphic& graphic, const Projector& projector, const PixelBox& clip, float alpha) {
        const UIRect* rect = graphic.Rect();
        if (rect == nullptr) return;
        // Without a texture the sampler stays neutral and the mesh is filled in its vertex
        // colours; that is the case for an image without a sprite and for a raw image whose
        // texture is not a Texture2D.
        TextureSampler sampler;
        if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
            if (const auto& sprite = image->Sprite(); sprite && sprite->texture) {
                sampler.texture = sprite->texture.get();
                // Limits sampling to the sprite's part of a texture that several sprites may
                // share.
                sampler.texels = sprite->rect;
                sampler.bilinear = sprite->texture->FilterMode() != FilterMode::Point;
            }
        } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
            if (const auto* texture = dynamic_cast<const Texture2D*>(raw->TextureObject().get())) {
                sampler.texture = texture;
                sampler.texels = Rect(0.0F, 0.0F, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
                sampler.bilinear = texture->FilterMode() != FilterMode::Point;
            }
        }
        const Matrix4x4 toWorld = rect->LocalToWorldMatrix();
        const std::vector<UIVertex>& mesh = graphic.Vertices();
        Extent extent;
        // The mesh is a plain list of triangles, three vertices each; one or two left over at the
        // end are ignored.
        for (std::size_t i = 0; i + 2 < mesh.size(); i += 3) {
            std::array<RasterVertex, 3> corners;
            bool seen = true;
            for (std::size_t k = 0; k < 3; ++k) {
                const UIVertex& v = mesh[i + k];
                // Triangles are not cut at the camera: one vertex that cannot be projected drops
                // all of the triangle, and once seen is false the remaining vertices are not
                // projected.
                seen = seen && projector.ToScreen(toWorld.MultiplyPoint3x4(v.position), corners[k].position);
                corners[k].uv = Vector2(v.uv0.x, v.uv0.y);
                corners[k].color = Color(v.color);
            }
            if (!seen) continue;
            if (_raster != nullptr) {
                _raster->FillTriangle(corners[0], corners[1], corners[2], &sampler, alpha, clip);
                continue;
            }
            // When recording, the triangles of a graphic are gathered into one box, marked visible
            // as soon as one vertex has some alpha.
            for (const RasterVertex& corner : corners) extent.Add(corner.position, corner.color.a * alpha > 0.0F);
        }
        if (_drawn != nullptr) Record(graphic.SceneObject(), false, extent, clip);
    }

    // The screen box around points, and whether any of them has some alpha.
    struct Extent {
        bool any = false;
        bool opaque = false;
        Vector2 low;
        Vector2 high;

        void Add(const Vector2& point, bool seen) {
            // The first point sets both corners; starting from (0, 0) would stretch the box to the
            // screen's corner.
            low = any ? Vector2::Min(low, point) : point;
            high = any ? Vector2::Max(high, point) : point;
            any = true;
            opaque = opaque || seen;
        }
    };

    void Record(const SceneObject* object, bool text, const Extent& extent, const PixelBox& clip) {
        // Nothing is recorded for an empty mesh, or where no point could be projected.
        if (!extent.any) return;
        // The part inside the clip box: an extent from x = 50 to 150 with clip.xMax = 100 leaves
        // 50 to 100. If the two do not meet, width or height is not above 0 and inside is false.
        const Rect box = Rect::MinMaxRect(std::max(extent.low.x, static_cast<float>(clip.xMin)),
                                          std::max(extent.low.y, static_cast<float>(clip.yMin)),
                                          std::min(extent.high.x, static_cast<float>(clip.xMax)),
                                          std::min(extent.high.y, static_cast<float>(clip.yMax)));
        const bool inside = box.width > 0.0F && box.height > 0.0F;
        // Both the whole box and the cut one are kept. Something cut away entirely is still
        // listed, with an empty cut box and a false last value; an object whose clip is empty or
        // whose group alpha is 0 is not, because DrawObject skips it.
        _drawn->push_back(ScreenRenderer::Drawn{object, text, Rect::MinMaxRect(extent.low.x, extent.low.y, extent.high.x, extent.high.y),
                                                inside ? box : Rect{}, inside && extent.opaque});
    }

    // Draws a glyph with its pen at the screen point (nothing when the font has no bitmap for it).
    void DrawGlyph(char32_t character, int pixelSize, const Vector2& pen, const Color& color, const PixelBox& clip) {
        const GlyphRasterizer::Glyph* glyph = _glyphs->GetGlyph(character, pixelSize);
        // A glyph without coverage, such as a space, has nothing to blend.
        if (glyph == nullptr || glyph->coverage.empty()) return;
        // The pen is rounded to a whole pixel before the glyph's offsets are added, so the bitmap
        // is copied pixel for pixel and not resampled.
        const int x = ToPixel(pen.x) + glyph->left;
        const int top = ToPixel(pen.y) + glyph->top;
        // The width is passed a second time as the pitch: the coverage rows follow each other
        // without padding.
        _raster->BlendCoverage(x, top, glyph->width, glyph->rows, glyph->width, glyph->coverage.data(), color, clip);
    }

    // The em size that the character's cell is tall, made smaller where its advance would be wider
    // than the cell (the next character starts at the cell's end).
    int FittedPixelSize(char32_t character, float height, float width) {
        int size = ToPixel(height);
        const GlyphRasterizer::Glyph* glyph = _glyphs->GetGlyph(character, size);
        // At size 20 with an advance of 12 and a cell 9 wide, the size becomes 20 * 9 / 12 = 15.
        // The cast rounds down, so the advance does not outgrow the cell again, and max keeps at
        // least one pixel.
        if (glyph != nullptr && glyph->advance > width && glyph->advance > 0.0F)
            size = std::max(1, static_cast<int>(static_cast<float>(size) * width / glyph->advance));
        return size;
    }

    // Shows where a text lies when there is no font to draw it with.
    void OutlineRect(const Component& text, const Projector& projector, const Color& color, const PixelBox& clip) {
        const auto* rect = dynamic_cast<const UIRect*>(text.Transform());
        if (rect != nullptr) _raster->Outline(ScreenBox(*rect, rect->Rect(), projector), color, clip);
    }

    void DrawText(const TextComponent& text, const Projector& projector, const PixelBox& clip, float alpha) {
        if (_drawn != nullptr) {
            RecordText(text, projector, clip, alpha);
            return;
        }
        if (!_glyphs->Loaded()) {
            OutlineRect(text, projector, WithAlpha(Color(text.Color()), alpha), clip);
            return;
        }
        const Matrix4x4 toWorld = text.Transform()->LocalToWorldMatrix();
        const auto& characters = text.Characters();
        const auto& colors = text.VertexColors();
        const int shown = text.MaxVisibleCharacters();
        for (std::size_t i = 0; i < characters.size(); ++i) {
            // A negative limit means no limit. The index counts invisible characters too: with a
            // limit of 3, "a b c" shows a and b if the spaces are not visible.
            if (shown >= 0 && i >= static_cast<std::size_t>(shown)) break;
            const TextComponent::CharacterInfo& character = characters[i];
            if (!character.IsVisible) continue;
            // The quad's bottom is the baseline; its height is the character's size.
            Vector2 baseline;
            Vector2 top;
            // Three projected corners measure the cell in pixels: lower left to upper left is its
            // height, lower left to lower right its width. This takes in the canvas scale and
            // perspective. Only the lengths are used, so glyphs stay upright in a rotated text.
            if (!projector.ToScreen(toWorld.MultiplyPoint3x4(Vector3(character.Quad.XMin(), character.Quad.YMin(), 0.0F)), baseline) ||
                !projector.ToScreen(toWorld.MultiplyPoint3x4(Vector3(character.Quad.XMin(), character.Quad.YMax(), 0.0F)), top))
                continue;
            Vector2 right;
            if (!projector.ToScreen(toWorld.MultiplyPoint3x4(Vector3(character.Quad.XMax(), character.Quad.YMin(), 0.0F)), right))
                continue;
            const int size = FittedPixelSize(character.Character, (top - baseline).Magnitude(), (right - baseline).Magnitude());
            // A negative index becomes a huge unsigned one, fails the test below and so takes the
            // text's own colour.
            const auto vertex = static_cast<std::size_t>(character.VertexIndex);
            const Color color = vertex < colors.size() ? Color(colors[vertex]) : Color(text.Color());
            DrawGlyph(character.Character, size, baseline, WithAlpha(color, alpha), clip);
        }
    }

    // The cells of the characters DrawText draws.
    void RecordText(const TextComponent& text, const Projector& projector, const PixelBox& clip, float alpha) {
        const Matrix4x4 toWorld = text.Transform()->LocalToWorldMatrix();
        const auto& characters = text.Characters();
        const auto& colors = text.VertexColors();
        const int shown = text.MaxVisibleCharacters();
        Extent extent;
        // The limit, the visibility test and the choice of colour are those of DrawText. A change
        // to one belongs in the other as well, or the list and the picture would disagree. No
        // glyphs are asked for, so this works without a font.
        for (std::size_t i = 0; i < characters.size(); ++i) {
            if (shown >= 0 && i >= static_cast<std::size_t>(shown)) break;
            const TextComponent::CharacterInfo& character = characters[i];
            if (!character.IsVisible) continue;
            const auto vertex = static_cast<std::size_t>(character.VertexIndex);
            const Color color = vertex < colors.size() ? Color(colors[vertex]) : Color(text.Color());
            for (const Vector2& corner : {character.Quad.Min(), character.Quad.Max()}) {
                Vector2 at;
                if (projector.ToScreen(toWorld.MultiplyPoint3x4(Vector3(corner.x, corner.y, 0.0F)), at))
                    extent.Add(at, color.a * alpha > 0.0F);
            }
        }
        Record(text.SceneObject(), true, extent, clip);
    }

    // Lines from the rect's top-left corner, advancing by the font's own advances.
    void DrawBasicText(const BasicText& text, const Projector& projector, const PixelBox& clip, float alpha) {
        const Color color = WithAlpha(Color(text.Color()), alpha);
        if (_drawn != nullptr) {
            const auto* rect = dynamic_cast<const UIRect*>(text.Transform());
            if (rect == nullptr) return;
            const PixelBox box = ScreenBox(*rect, rect->Rect(), projector);
            Extent extent;
            // When recording, the whole rect counts as the text's box, not the run of its glyphs.
            // Its two corners go through an Extent so that Record can cut it to the clip.
            extent.Add(Vector2(static_cast<float>(box.xMin), static_cast<float>(box.yMin)), color.a > 0.0F);
            extent.Add(Vector2(static_cast<float>(box.xMax), static_cast<float>(box.yMax)), color.a > 0.0F);
            if (!box.IsEmpty() && !text.Text().empty()) Record(text.SceneObject(), true, extent, clip);
            return;
        }
        if (!_glyphs->Loaded()) {
            OutlineRect(text, projector, color, clip);
            return;
        }
        const auto* rect = dynamic_cast<const UIRect*>(text.Transform());
        if (rect == nullptr) return;
        const Matrix4x4 toWorld = rect->LocalToWorldMatrix();
        const Rect local = rect->Rect();
        const auto size = static_cast<float>(text.FontSize());
        Vector2 origin;
        Vector2 above;
        // origin is the baseline of the first line, one font size below the rect's top edge; above
        // lies straight over it on that edge.
        if (!projector.ToScreen(toWorld.MultiplyPoint3x4(Vector3(local.XMin(), local.YMax() - size, 0.0F)), origin) ||
            !projector.ToScreen(toWorld.MultiplyPoint3x4(Vector3(local.XMin(), local.YMax(), 0.0F)), above))
            return;
        // The font size in screen pixels: size 20 under a scale of 2 gives 40.
        const float pixels = (above - origin).Magnitude();
        const int pixelSize = ToPixel(pixels);
        Vector2 pen = origin;
        // Lines break only at '\n'. A line wider than the rect runs on until the clip box cuts it.
        for (const char32_t c : System::String::ToCodePoints(text.Text())) {
            if (c == U'\n') {
                // Each line is placed from the start of the one before, with the unrounded height,
                // so rounding glyph sizes to whole pixels does not shift lower lines. Resetting
                // pen also brings it back to the left edge.
                origin.y -= pixels * TextComponent::LineHeightFactor;
                pen = origin;
                continue;
            }
            DrawGlyph(c, pixelSize, pen, color, clip);
            // A space has no bitmap but still moves the pen; a character the font gives no glyph
            // for moves it by nothing.
            if (const GlyphRasterizer::Glyph* glyph = _glyphs->GetGlyph(c, pixelSize)) pen.x += glyph->advance;
        }
    }

    ScreenRaster* _raster = nullptr;
    GlyphRasterizer* _glyphs = nullptr;
    // The clip box each layer starts from.
    PixelBox _screen;
    std::vector<ScreenRenderer::Drawn>* _drawn = nullptr;
};

} // namespace

ScreenRenderer::ScreenRenderer(const std::string& fontPath) : _glyphs(fontPath) {
    // A font that does not load is no failure: the renderer goes on working and warns once, here.
    if (!_glyphs.Loaded())
        Debug::DefaultLogger().LogWarning(LogTag, _glyphs.Error() + ": texts are drawn as their rects' outlines");
}

// Runs the canvas walk in recording mode, without raster or world. Entries come in drawing order,
// so a later one lies over an earlier one.
std::vector<ScreenRenderer::Drawn> ScreenRenderer::DrawList() {
    // Vertices() is read during the walk, so the meshes must be up to date first.
    Graphic::RebuildDirtyGraphics();
    std::vector<Drawn> drawn;
    FrameDrawer(drawn).DrawCanvases();
    return drawn;
}

ScreenRaster ScreenRenderer::Draw() {
    // What a device does before it draws: the meshes of dirty graphics are rebuilt.
    Graphic::RebuildDirtyGraphics();
    // Throws ArgumentOutOfRangeException when a side of the screen is below 1 or above
    // Texture2D::MaxSize.
    ScreenRaster raster(Screen::Width(), Screen::Height());
    raster.Clear(ClearColor);
    FrameDrawer drawer(raster, _glyphs);
    drawer.DrawWorld();
    drawer.DrawCanvases();
    return raster;
}

void ScreenRenderer::Render(Texture2D& target) {
    ScreenRaster raster = Draw();
    const int width = raster.Width();
    const int height = raster.Height();
    // The bytes are already in the texture's layout and are handed over without conversion. The
    // target takes the screen's size whatever size it had before.
    target.Reinitialize(width, height, raster.TakeBytes());
}

std::shared_ptr<Texture2D> ScreenRenderer::Render() {
    auto texture = std::make_shared<Texture2D>(Screen::Width(), Screen::Height());
    Render(*texture);
    return texture;
}

} // namespace Engine
