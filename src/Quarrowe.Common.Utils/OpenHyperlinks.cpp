#include "Quarrowe.Common.Utils/OpenHyperlinks.h"

#include "Engine/Application.h"
#include "Engine/Camera.h"
#include "Engine/Logger.h"
#include "Engine/UI/Canvas.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Quarrowe::Common::Utils {

namespace Detail {

Engine::Camera* CanvasCameraOf(const Engine::Component& component) {
    const auto* canvas = component.GetComponentInParent<Engine::Canvas>(true);
    if (canvas == nullptr || canvas->RenderMode() == Engine::RenderMode::ScreenSpaceOverlay) return nullptr;
    return canvas->WorldCamera();
}

void OpenLinkAsUrl(const std::string& linkId) {
    using System::String;
    if (String::StartsWith(linkId, "http://", System::StringComparison::OrdinalIgnoreCase) ||
        String::StartsWith(linkId, "https://", System::StringComparison::OrdinalIgnoreCase)) {
        Engine::Application::OpenURL(linkId);
        return;
    }
    const auto colon = linkId.find(':');
    const std::string scheme = colon == std::string::npos ? std::string("(none)") : linkId.substr(0, colon);
    Engine::Debug::DefaultLogger().Log(Engine::LogType::Warning, "Link not opened, scheme not allowed: " + scheme);
}

} // namespace Detail

void OpenHyperlinks::Awake() { _textComponent = GetComponent<Engine::TextComponent>(); }

void OpenHyperlinks::Start() {
    // The camera as the object is placed when it starts, taken once: a later move keeps it.
    _camera = Detail::CanvasCameraOf(*this);
}

void OpenHyperlinks::OnPointerClick(const Engine::PointerEventData& eventData) {
    const Engine::TextComponent* text = _textComponent.Get();
    if (text == nullptr) return;
    const int linkIndex = text->FindIntersectingLink(eventData.position, _camera.Get());
    if (linkIndex == -1) return;
    Detail::OpenLinkAsUrl(text->Links()[static_cast<std::size_t>(linkIndex)].GetLinkID());
}

std::vector<std::array<Engine::Color32, 4>> OpenHyperlinks::SetLinkToColor(
    int linkIndex, const std::function<Engine::Color32(int, int)>& colorFor) {
    Engine::TextComponent* text = _textComponent.Get();
    if (text == nullptr) throw System::NullReferenceException();
    return text->SetLinkToColor(linkIndex, colorFor);
}

} // namespace Quarrowe::Common::Utils
