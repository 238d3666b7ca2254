#pragma once
// A notification badge with an optional text: shown with its graph's notification animation,
// hidden at once.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibGameNotification : public Engine::Cloneable<UXLibGameNotification> {
public:
    UXLibGameNotification() = default;
    UXLibGameNotification(const UXLibGameNotification&) = default;

    Engine::Ref<Engine::UIRect> MainHolder;
    // Optional.
    Engine::Ref<Engine::TextComponent> Text;
    UXLibAnimations Animations;

    // Plays "OnPlayNotificationAnimation" (stopping what runs) when the graph is usable, then
    // shows the badge.
    virtual void Show();
    // With a text label: the text is set and the label shown first.
    virtual void Show(const std::string& text);
    virtual void Hide();
    virtual void ActivateObject();
    virtual void DeactivateObject();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "UXLibGameNotification"; }

private:
    void InternalInitialize();

    bool _isInternalInitialize = false;
    bool _isTextComponent = false;
};

} // namespace Quarrowe::Common::UxLibrary
