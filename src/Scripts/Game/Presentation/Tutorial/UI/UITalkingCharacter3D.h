#pragma once
// The tutorial's second talking character: a 3D model instantiated from its asset key under the
// character container, and a bubble whose translated text types itself out. It answers the
// channel's TalkingCharacterEvent for its own side; the first tap while typing shows the whole
// text, the next closes the bubble and runs the event's callback once. The model stays until
// another key replaces it or the component is disabled.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Engine/Tween/Tween.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.AssetProvider/IAssetHandles.h"
#include "Scripts/Game/Presentation/Tutorial/Events/TutorialEventRecords.h"

namespace Engine {
class Button;
class RawImage;
class SceneObject;
class TextComponent;
class Transform;
}
namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::Tutorial {

class UITalkingCharacter3D final
    : public Engine::Cloneable<UITalkingCharacter3D, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    using Handle = Quarrowe::Common::AssetProvider::IAssetInstanceHandle<Engine::SceneObject>;

    UITalkingCharacter3D() = default;
    UITalkingCharacter3D(const UITalkingCharacter3D& other);

    Engine::Ref<Engine::TextComponent> Text;
    Engine::Ref<Engine::TextComponent> NameText;
    Engine::Ref<Engine::Button> ContinueButton;
    Engine::Ref<Engine::Transform> CharacterContainer;
    Engine::Ref<Engine::RawImage> CharacterRawImage;
    bool IsLeftSide = false;
    float TypingSpeed = 20.0F;

    void OnContinue();
    // A developer command: a sample bubble on its own side.
    void Test();

    bool IsTyping() const noexcept { return _textTween.IsActive(); }
    // The key of the model shown or being loaded; empty for none.
    std::string CharacterKey() const;

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "UITalkingCharacter3D"; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnTalkingCharacterEvent(const TalkingCharacterEvent& evt);
    void ShowCharacter(const std::string& key);
    void OnCharacterLoaded(Handle& handle);
    static void ReleaseHandle(std::shared_ptr<Handle>& handle);
    void ReleaseCharacters();

    std::function<void()> _callback;
    Engine::Tween _textTween;
    std::shared_ptr<Handle> _handle;
    std::shared_ptr<Handle> _handleToRelease;
    bool _subscribed = false;
};

} // namespace Game::Presentation::Tutorial
