#pragma once
// The item information tooltip (wagons and city buildings). Its content by the item's kind is not
// built yet: it keeps the item it was filled with.
#include <optional>
#include <string>

#include "Engine/Component.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::SharedWidgets {

class InfoTooltipType02Behaviour final : public Engine::Cloneable<InfoTooltipType02Behaviour> {
public:
    void Init(PresentationContext* context, const Game::Model::ValueObjects::Item& item) {
        (void)context;
        _item = item;
    }
    // The item of the last Init; none before.
    const std::optional<Game::Model::ValueObjects::Item>& Item() const noexcept { return _item; }

    std::string TypeName() const override { return "InfoTooltipType02Behaviour"; }

private:
    std::optional<Game::Model::ValueObjects::Item> _item;
};

} // namespace Game::Presentation::SharedWidgets
