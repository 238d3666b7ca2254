#pragma once
// Full-screen copies between textures through a material, recorded in order: nothing is drawn,
// the list says which copies ran with which material. Main thread only; an engine reset empties
// the list.
#include <string>
#include <vector>

namespace Engine {

class Material;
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
};

} // namespace Engine
