#pragma once
// A render container: a scene object far from the playing field whose own camera draws into the
// container's render texture, shown by the UI image it is bound to. The texture is made (of
// Resolution, with a 24-bit depth buffer) when the component is created and released when it is
// destroyed.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/Component.h"
#include "Engine/Light.h"
#include "Engine/Ref.h"
#include "Engine/RenderTexture.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Rendering {

class BaseRenderContainer : public Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext> {
public:
    struct TextureSize {
        int Width = 512;
        int Height = 512;
    };

    // Set in the scene.
    Engine::Ref<Engine::Camera> Camera;
    TextureSize Resolution;

    // Shows the texture in the image, tinted opaque white, and remembers the image.
    void SetTargetRawImage(Engine::RawImage* rawImage);
    // Takes the texture off the remembered image and tints it fully transparent, its stand-in face
    // hidden; the image stays remembered.
    virtual void Release();
    // The remembered image's stand-in face names what the texture shows: the key's translation.
    void NameStandIn(const std::string& nameKey);
    // Activates the probe of that name and deactivates those before it; without a match every
    // probe is off and the first is used (an error is logged, as it is without probes).
    void SetReflectionProbe(const std::string& probeName);
    const std::vector<Engine::Ref<Engine::ReflectionProbe>>& ReflectionProbes() const noexcept {
        return _reflectionProbes;
    }

    const std::shared_ptr<Engine::RenderTexture>& RenderTexture() const noexcept { return _renderTexture; }
    Engine::RawImage* RawImage() const noexcept { return _rawImage.Get(); }

    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    BaseRenderContainer() = default;
    BaseRenderContainer(const BaseRenderContainer& other);

    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Engine::RenderTexture> _renderTexture;
    Engine::Ref<Engine::RawImage> _rawImage;
    // Every probe among the children, inactive ones too, in hierarchy order; taken when created.
    std::vector<Engine::Ref<Engine::ReflectionProbe>> _reflectionProbes;
};

} // namespace Game::Presentation::Rendering
