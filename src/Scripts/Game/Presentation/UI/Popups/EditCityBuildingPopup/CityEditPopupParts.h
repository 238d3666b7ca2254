#pragma once
// What the two city edit popups share: the buildings toggle and the cost display.
#include <cstdint>
#include <memory>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibToggleButton.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Scripts/Game/Model/ValueObjects/IReward.h"

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::UI::Popups::CityEdit {

// The presentation's bus; null without a context.
Quarrowe::Common::EventAggregator* BusOf(PresentationContext* context);

// The toggle's label names what the next tap does ("Show" while the buildings are hidden); on
// hides every building, off shows them again.
void OnBuildingsToggle(Quarrowe::Common::UxLibrary::UXLibToggleButton* toggle, bool isOn,
                       Quarrowe::Common::EventAggregator* bus);

// A whole number in the game's number format, with the cost icon.
void ShowCost(Quarrowe::Common::UxLibrary::UXLibBasicComponent* cost, std::int32_t amount);

// The price's first item: the free text without an icon when it costs nothing, else its amount
// with the item's icon. Nothing but the free text for a price without items.
void ShowPrice(PresentationContext* context, Quarrowe::Common::UxLibrary::UXLibBasicComponent* cost,
               const std::shared_ptr<const Game::Model::ValueObjects::IPrice>& price);

} // namespace Game::Presentation::UI::Popups::CityEdit
