#pragma once
// The base of the UI graphics, and the mesh-modifier hook.
//
// A graphic builds its mesh from its rect and settings (OnPopulateMesh), then hands the vertex
// data to every mesh modifier on its object, in the order they were added (each decides itself
// whether it is active), and keeps the result as a triangle list with 8-bit colours. The mesh is
// rebuilt in the Layout phase after the layout, when the vertices were marked dirty (a setting or
// a modifier changed, the graphic was enabled) or the rect's size changed; Rebuild does it now.
// The material is recorded by name; nothing is drawn.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/UI/VertexHelper.h"

namespace Engine {

class UIRect;

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vertices) = 0;
};

class Graphic : public Behaviour {
public:
    Engine::Color Color() const noexcept { return _color; }
    void SetColor(const Engine::Color& color);
    // The material's name; empty for the default UI material.
    const std::string& Material() const noexcept { return _material; }
    void SetMaterial(std::string material);
    bool RaycastTarget() const noexcept { return _raycastTarget; }
    void SetRaycastTarget(bool value) noexcept { _raycastTarget = value; }
    // The alpha its canvas renderer draws it with, over its colour's (a toggle's check mark is at
    // 0 while off); it hides nothing from raycasts.
    float CanvasRendererAlpha() const noexcept { return _canvasRendererAlpha; }
    void SetCanvasRendererAlpha(float alpha) noexcept { _canvasRendererAlpha = alpha; }

    void SetVerticesDirty();
    void SetMaterialDirty() { ++_materialDirtyCount; }
    void SetAllDirty() {
        SetVerticesDirty();
        SetMaterialDirty();
    }
    bool VerticesDirty() const noexcept { return _verticesDirty; }

    // Builds the mesh now (also when inactive, as a forced update would).
    void Rebuild();
    // The mesh of the last rebuild, as a triangle list.
    const std::vector<UIVertex>& Vertices() const noexcept { return _mesh; }
    int RebuildCount() const noexcept { return _rebuilds; }
    int MaterialDirtyCount() const noexcept { return _materialDirtyCount; }

    UIRect* Rect() const;
    // The rect's local rect; zero when the object is not a UI object.
    Engine::Rect GetPixelAdjustedRect() const;

    // What the Layout phase runs after the layout: rebuilds each enabled graphic that needs it.
    static void RebuildDirtyGraphics();

protected:
    Graphic() = default;
    Graphic(const Graphic& other);

    // The mesh before the modifiers; the default is one quad over the rect in the colour.
    virtual void OnPopulateMesh(VertexHelper& vertices);
    void OnEnable() override;
    void OnDisable() override;

    static void AddQuad(VertexHelper& vertices, const Vector2& min, const Vector2& max, Color32 color,
                        const Vector2& uvMin = Vector2(0.0F, 0.0F), const Vector2& uvMax = Vector2(1.0F, 1.0F));

private:
    friend struct GraphicRegistry;

    Engine::Color _color{1.0F, 1.0F, 1.0F, 1.0F};
    std::string _material;
    bool _raycastTarget = true;
    float _canvasRendererAlpha = 1.0F;
    bool _verticesDirty = true;
    int _rebuilds = 0;
    int _materialDirtyCount = 0;
    Vector2 _lastSize;
    VertexHelper _helper;
    std::vector<UIVertex> _mesh;
};

// A mesh modifier component; marks its graphic dirty when it is enabled or disabled.
class BaseMeshEffect : public Behaviour, public IMeshModifier {
public:
    // The graphic on this object, or nullptr.
    Graphic* GetGraphic() const;

protected:
    BaseMeshEffect() = default;
    BaseMeshEffect(const BaseMeshEffect&) = default;

    void OnEnable() override { MarkGraphicDirty(); }
    void OnDisable() override { MarkGraphicDirty(); }
    void MarkGraphicDirty() const;
};

} // namespace Engine
