#pragma once
// The item information tooltip: a title and image-and-text rows by the item's kind. A wagon shows
// its name, its category and its capacity; a residential building its population span and size;
// a service building its aura span, serviced area and size. Other kinds fill no row. A screen
// change hides it; its subscription ends when it hides.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Quarrowe.Common.UxLibrary/Tooltip/UXLibTooltip.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/Managers/ScreenEvents.h"

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::SharedWidgets {

class InfoTooltipType02Behaviour final
    : public Engine::Cloneable<InfoTooltipType02Behaviour, Quarrowe::Common::UxLibrary::UXLibTooltip> {
public:
    InfoTooltipType02Behaviour() = default;
    InfoTooltipType02Behaviour(const InfoTooltipType02Behaviour& other)
        : Cloneable(other), _titleText(other._titleText), _layout(other._layout),
          _imageTextComponents(other._imageTextComponents) {}

    Engine::Ref<Engine::TextComponent> _titleText;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _layout;
    std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent>> _imageTextComponents;

    void Init(PresentationContext* context, const Game::Model::ValueObjects::Item& item);
    // The item of the last Init; none before.
    const std::optional<Game::Model::ValueObjects::Item>& Item() const noexcept { return _item; }
    void DeactivateObject() override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        UXLibTooltip::RemapReferences(map);
        map(_titleText);
        map(_layout);
        map(_imageTextComponents);
    }
    std::string TypeName() const override { return "InfoTooltipType02Behaviour"; }

protected:
    void OnDestroy() override;

private:
    void FillWagon(PresentationContext& context, const Game::Model::ValueObjects::Item& item);
    void FillResidential(PresentationContext& context, const Game::Model::ValueObjects::Item& item);
    void FillService(PresentationContext& context, const Game::Model::ValueObjects::Item& item);
    // Row i shows the text with the UI sprite, tinted when asked; nothing for a missing row.
    void ShowRow(PresentationContext& context, std::size_t index, const std::string& text, const std::string& spriteId,
                 bool tinted);
    void ShowRow(PresentationContext& context, std::size_t index, const std::string& text,
                 const Game::Model::Identifiers::UISpriteId& spriteId, bool tinted);
    void ShowRow(std::size_t index, const std::string& text, bool tinted,
                 const std::function<void(Engine::Image*)>& loadSprite);
    void OnScreenChanged(const Game::Behaviour::OnScreenChangedEvent& evt);
    void Unsubscribe();

    PresentationContext* _context = nullptr;
    bool _subscribed = false;
    std::optional<Game::Model::ValueObjects::Item> _item;
};

} // namespace Game::Presentation::SharedWidgets
