#pragma once
// Full-screen copies between textures through a material, recorded in order: nothing is drawn,
// the list says which copies ran with which material. Main thread only; an engine reset empties
// the list.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Matrix4x4.h"

namespace Engine {

class Material;
class MaterialPropertyBlock;
class Mesh;
class RenderTexture;
class Texture;

class Graphics {
public:
    struct BlitRecord {
        // The objects' instance ids (0 for a missing material), and the material's name.
        int Source = 0;
        int Destination = 0;
        int Material = 0;
        std::string MaterialName;
    };

    Graphics() = delete;

    // Copies source into destination through material (null: a plain copy).
    static void Blit(const Texture& source, RenderTexture& destination, const Engine::Material* material = nullptr);
    static const std::vector<BlitRecord>& Blits();
    static void ClearBlits();

    // One instanced draw: the mesh's name, the submesh, the material's instance id and name (0 and
    // empty for none) and how many instances were drawn.
    struct InstancedDrawRecord {
        std::string MeshName;
        int Submesh = 0;
        int Material = 0;
        std::string MaterialName;
        std::size_t InstanceCount = 0;
        // A copy of the per-instance values the draw was given; null for none.
        std::shared_ptr<const MaterialPropertyBlock> Properties;
    };
    // Draws the mesh once per matrix, recorded like the copies; the list holds the draws of the
    // current frame only (those of an earlier frame are dropped).
    static void DrawMeshInstanced(const Mesh& mesh, int submesh, const Engine::Material* material,
                                  const std::vector<Matrix4x4>& matrices);
    // The same with per-instance values (arrays indexed by instance) from the block.
    static void DrawMeshInstanced(const Mesh& mesh, int submesh, const Engine::Material* material,
                                  const std::vector<Matrix4x4>& matrices, const MaterialPropertyBlock& properties);
    static const std::vector<InstancedDrawRecord>& InstancedDraws();
    static void ClearInstancedDraws();
};

} // namespace Engine
