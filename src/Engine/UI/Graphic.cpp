#include "Engine/UI/Graphic.h"

#include <algorithm>
#include <cstdint>

#include "Engine/Logger.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/UIGeometry.h"
#include "Engine/UI/UIRect.h"
#include "System/Exception.h"

namespace Engine {

// The graphics enabled, in the order they were enabled, each with the UI geometry revision at
// which its rect's size was last compared with its last rebuild's.
struct GraphicRegistry {
    struct Entry {
        Ref<Graphic> graphic;
        std::uint64_t sizeRevision = ~std::uint64_t{0};
    };
    std::vector<Entry> enabled;
    // A pass may find work: a graphic was marked dirty since the last one, or that pass left an
    // entry unchecked. With it clear and the geometry revision the last pass started at, every
    // entry is clean and compared at that revision, and a pass would change nothing.
    bool pending = true;
    std::uint64_t passRevision = ~std::uint64_t{0};

    static std::vector<Entry>& Enabled() { return Runtime::Get().Graphics().enabled; }

    void RebuildDirty() {
        const std::uint64_t start = UIGeometryRevision();
        if (!pending && passRevision == start) return;
        // Cleared first: a rebuild that marks a graphic dirty sets it again.
        pending = false;
        passRevision = start;
        bool left = false;
        std::erase_if(enabled, [](const Entry& e) { return e.graphic.Get() == nullptr; });
        // Index loop: a rebuild may enable another graphic.
        for (std::size_t i = 0; i < enabled.size(); ++i) {
            Graphic* graphic = enabled[i].graphic.Get();
            if (graphic == nullptr) continue;
            // No rect changed its geometry since this one's size was last compared: it kept it, and
            // there is nothing to do whether it is active or not.
            const std::uint64_t revision = UIGeometryRevision();
            if (!graphic->_verticesDirty && enabled[i].sizeRevision == revision) continue;
            if (!graphic->IsActiveAndEnabled()) {
                left = true;
                continue;
            }
            enabled[i].sizeRevision = revision;
            if (!graphic->_verticesDirty && graphic->GetPixelAdjustedRect().Size() == graphic->_lastSize) continue;
            try {
                graphic->Rebuild();
            } catch (const System::Exception& e) {
                Debug::DefaultLogger().LogException(e);
            }
        }
        if (left) pending = true;
    }
};

template <>
RuntimeModule<GraphicRegistry> CreateRuntimeModule<GraphicRegistry>() {
    return {new GraphicRegistry, [](GraphicRegistry* registry) { delete registry; }};
}

void RebuildGraphics(GraphicRegistry& graphics) { graphics.RebuildDirty(); }

namespace {

Color32 ToColor32(const Color& c) {
    auto byte = [](float v) {
        const float clamped = v < 0.0F ? 0.0F : (v > 1.0F ? 1.0F : v);
        // NaN fails both comparisons above; it is taken as 0.
        return static_cast<std::uint8_t>(clamped == clamped ? clamped * 255.0F + 0.5F : 0.0F);
    };
    return Color32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

} // namespace

Graphic::Graphic(const Graphic& other)
    : Behaviour(other), _color(other._color), _material(other._material), _raycastTarget(other._raycastTarget),
      _canvasRendererAlpha(other._canvasRendererAlpha) {}

UIRect* Graphic::Rect() const { return dynamic_cast<UIRect*>(Transform()); }

Rect Graphic::GetPixelAdjustedRect() const {
    const UIRect* rect = Rect();
    return rect != nullptr ? rect->Rect() : Engine::Rect();
}

void Graphic::SetColor(const Engine::Color& color) {
    if (_color == color) return;
    _color = color;
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::string material) {
    if (_material == material) return;
    _material = std::move(material);
    SetMaterialDirty();
}

void Graphic::SetVerticesDirty() {
    _verticesDirty = true;
    if (Runtime* runtime = Runtime::Current()) runtime->Graphics().pending = true;
}

void Graphic::OnEnable() {
    auto& enabled = GraphicRegistry::Enabled();
    if (std::none_of(enabled.begin(), enabled.end(), [this](const GraphicRegistry::Entry& e) { return e.graphic.Get() == this; })) {
        enabled.push_back(GraphicRegistry::Entry{Ref<Graphic>(this)});
    }
    SetAllDirty();
}

void Graphic::OnDisable() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) return;
    std::erase_if(runtime->Graphics().enabled, [this](const GraphicRegistry::Entry& e) { return e.graphic.Get() == this; });
}

void Graphic::AddQuad(VertexHelper& vertices, const Vector2& min, const Vector2& max, Color32 color,
                      const Vector2& uvMin, const Vector2& uvMax) {
    const int start = vertices.CurrentVertCount();
    vertices.AddVert(Vector3(min.x, min.y, 0.0F), color, Vector4(uvMin.x, uvMin.y, 0.0F, 0.0F));
    vertices.AddVert(Vector3(min.x, max.y, 0.0F), color, Vector4(uvMin.x, uvMax.y, 0.0F, 0.0F));
    vertices.AddVert(Vector3(max.x, max.y, 0.0F), color, Vector4(uvMax.x, uvMax.y, 0.0F, 0.0F));
    vertices.AddVert(Vector3(max.x, min.y, 0.0F), color, Vector4(uvMax.x, uvMin.y, 0.0F, 0.0F));
    vertices.AddTriangle(start, start + 1, start + 2);
    vertices.AddTriangle(start + 2, start + 3, start);
}

void Graphic::OnPopulateMesh(VertexHelper& vertices) {
    vertices.Clear();
    const Engine::Rect r = GetPixelAdjustedRect();
    AddQuad(vertices, r.Min(), r.Max(), ToColor32(_color));
}

void Graphic::Rebuild() {
    _helper.Clear();
    OnPopulateMesh(_helper);
    if (const Engine::SceneObject* object = SceneObject()) {
        for (IMeshModifier* modifier : object->GetComponents<IMeshModifier>()) modifier->ModifyMesh(_helper);
    }
    _helper.GetUIVertexStream(_mesh);
    _verticesDirty = false;
    _lastSize = GetPixelAdjustedRect().Size();
    ++_rebuilds;
}

void Graphic::RebuildDirtyGraphics() { Runtime::Get().Graphics().RebuildDirty(); }

Graphic* BaseMeshEffect::GetGraphic() const { return GetComponent<Graphic>(); }

void BaseMeshEffect::MarkGraphicDirty() const {
    if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

} // namespace Engine
