#pragma once
// Passes the id of the link under a click on its object's rich text to the chosen action.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/TextComponent.h"
#include "System/Enum.h"
#include "System/Event.h"

namespace Engine {
class Camera;
}

namespace Quarrowe::Common::Utils {

class ProcessLinksBehaviour : public Engine::Cloneable<ProcessLinksBehaviour>, public Engine::IPointerClickHandler {
public:
    enum class ProcessLinkAction : int { Custom = -1, OpenURL = 0, CopyToClipboard = 1 };
    SYSTEM_NESTED_ENUM(ProcessLinkAction, Custom, OpenURL, CopyToClipboard)

    // Scene settings.
    ProcessLinkAction LinkAction = ProcessLinkAction::OpenURL;
    System::Action<const std::string&> CustomAction;

    void OnPointerClick(const Engine::PointerEventData& eventData) override;
    // OpenURL: the id as a URL (http and https only); CopyToClipboard: the id on the clipboard;
    // Custom: CustomAction with the id when one is set; any other value: nothing.
    void ProcessLink(const std::string& linkId);

    std::string TypeName() const override { return "ProcessLinksBehaviour"; }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Engine::TextComponent> _textComponent;
    Engine::Ref<Engine::Camera> _camera;
};

} // namespace Quarrowe::Common::Utils
