/*
 * Finds the link under a click and acts on its id as LinkAction says. Awake fetches the text
 * component and Start the canvas camera, and OnPointerClick needs both for its hit test before it
 * hands the id to ProcessLink.
 */
#include "Quarrowe.Common.Utils/ProcessLinksBehaviour.h"

#include "Engine/Camera.h"
#include "Engine/Clipboard.h"
#include "Quarrowe.Common.Utils/OpenHyperlinks.h"

namespace Quarrowe::Common::Utils {

void ProcessLinksBehaviour::Awake() { _textComponent = GetComponent<Engine::TextComponent>(); }

void ProcessLinksBehaviour::Start() { _camera = Detail::CanvasCameraOf(*this); }

void ProcessLinksBehaviour::OnPointerClick(const Engine::PointerEventData& eventData) {
    const Engine::TextComponent* text = _textComponent.Get();
    if (text == nullptr) return;
    const int linkIndex = text->FindIntersectingLink(eventData.position, _camera.Get());
    // -1 means that no link was hit. It has to be caught before the cast below, which would turn
    // it into a huge index.
    if (linkIndex == -1) return;
    ProcessLink(text->Links()[static_cast<std::size_t>(linkIndex)].GetLinkID());
}

void ProcessLinksBehaviour::ProcessLink(const std::string& linkId) {
    switch (LinkAction) {
    case ProcessLinkAction::OpenURL: Detail::OpenLinkAsUrl(linkId); break;
    case ProcessLinkAction::CopyToClipboard: Engine::Clipboard::SetSystemCopyBuffer(linkId); break;
    case ProcessLinkAction::Custom:
        if (!CustomAction.Empty()) CustomAction(linkId);
        break;
    default: break;
    }
}

} // namespace Quarrowe::Common::Utils
