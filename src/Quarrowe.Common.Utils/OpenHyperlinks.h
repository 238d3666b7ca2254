#pragma once
// Opens the link under a click on its object's rich text as a URL (http and https only).
#include <array>
#include <functional>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/TextComponent.h"

namespace Engine {
class Camera;
}

namespace Quarrowe::Common::Utils {

namespace Detail {
// The canvas's camera for a component below it: nullptr for no canvas or an overlay canvas.
Engine::Camera* CanvasCameraOf(const Engine::Component& component);
// Hands a link id to the URL opener when its scheme is http or https; anything else is refused
// with a warning that names only the scheme (a link may carry a token).
void OpenLinkAsUrl(const std::string& linkId);
} // namespace Detail

class OpenHyperlinks : public Engine::Cloneable<OpenHyperlinks>, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(const Engine::PointerEventData& eventData) override;

    // See TextComponent::SetLinkToColor.
    std::vector<std::array<Engine::Color32, 4>> SetLinkToColor(
        int linkIndex, const std::function<Engine::Color32(int, int)>& colorFor);

    std::string TypeName() const override { return "OpenHyperlinks"; }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Engine::TextComponent> _textComponent;
    Engine::Ref<Engine::Camera> _camera;
};

} // namespace Quarrowe::Common::Utils
