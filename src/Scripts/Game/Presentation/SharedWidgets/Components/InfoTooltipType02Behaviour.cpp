/*
 * Fills one tooltip from an item and keeps it tied to screen changes. Init clears every row, lets
 * item.Id choose one of three fill methods, aligns the layout and then moves the screen change
 * subscription to the new context. The fill methods look up definitions and hand each row to a
 * ShowRow overload; both sprite overloads end in the one that writes the text, loads the image and
 * turns the row on. The _subscribed flag pairs each registration with one Unsubscribe, which runs
 * on a new Init, on deactivation and on destruction.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Components/InfoTooltipType02Behaviour.h"

#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/UISpriteDefinition.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/City/Definitions/BuildingDefinitions.h"
#include "Scripts/Game/Model/City/ICityModel.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Presentation/Colors.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/String.h"

namespace Game::Presentation::SharedWidgets {

namespace {

using ::Definitions::ItemCategoryEnum;
using Utils::NumberExtensions;

// Without a localization service the key itself is shown, so a title would read "GUI376".
std::string Translate(PresentationContext& context, const std::string& key) {
    const auto* localization = context.Services().Localization;
    return localization != nullptr ? localization->Translate(key) : key;
}

} // namespace

// The item is kept even when the context is null; in that case the rows stay hidden, the title
// keeps its old text and nothing is subscribed.
void InfoTooltipType02Behaviour::Init(PresentationContext* context, const Game::Model::ValueObjects::Item& item) {
    _item = item;
    // The same tooltip can be filled again for another item. ShowRow sets a tint but does not
    // clear one, so white is restored here along with hiding the row.
    for (const auto& row : _imageTextComponents) {
        auto* component = row.Get();
        if (component == nullptr) continue;
        component->SceneObject()->SetActive(false);
        if (auto* image = component->Image.Get()) image->SetColor(Engine::Color(1.0F, 1.0F, 1.0F, 1.0F));
    }
    if (context != nullptr) {
        // A kind without a case leaves all rows hidden and the title as it was.
        switch (item.Id) {
        case ItemCategoryEnum::wagon: FillWagon(*context, item); break;
        case ItemCategoryEnum::residential_building: FillResidential(*context, item); break;
        case ItemCategoryEnum::service_building: FillService(*context, item); break;
        default: break;
        }
    }
    // Aligned only after the rows have been switched on or off, so the layout works on the final
    // set.
    if (auto* layout = _layout.Get()) layout->Align();
    // This has to come before _context is replaced, because Unsubscribe needs the old context to
    // reach the aggregator that holds the handler. It also keeps a second Init without a hide in
    // between from registering twice.
    Unsubscribe();
    _context = context;
    if (_context != nullptr && _context->EventAggregator() != nullptr) {
        _context->EventAggregator()->Register<Game::Behaviour::OnScreenChangedEvent>(
            Quarrowe::Common::MakeHandler<&InfoTooltipType02Behaviour::OnScreenChanged>(this));
        // Set only when a registration was made, so that a null context or aggregator turns the
        // later Unsubscribe into a no-op.
        _subscribed = true;
    }
}

// Takes the sprite id directly; an empty one leaves the image untouched. Capturing by reference
// works because the shared overload runs the loader before it returns.
void InfoTooltipType02Behaviour::ShowRow(PresentationContext& context, std::size_t index, const std::string& text,
                                         const std::string& spriteId, bool tinted) {
    ShowRow(index, text, tinted, [&context, &spriteId](Engine::Image* image) {
        if (AssetManager* assets = context.AssetManager(); assets != nullptr && !spriteId.empty())
            assets->LoadSprite(image, spriteId);
    });
}

// Takes the id of a UI sprite definition, which is first resolved to that definition's preview
// sprite.
void InfoTooltipType02Behaviour::ShowRow(PresentationContext& context, std::size_t index, const std::string& text,
                                         const Game::Model::Identifiers::UISpriteId& spriteId, bool tinted) {
    // A UI sprite the definitions do not list leaves the image as it is.
    ShowRow(index, text, tinted, [&context, &spriteId](Engine::Image* image) {
        ::Definitions::GameDefinitions* definitions = context.Services().Definitions;
        const auto sprite =
            definitions != nullptr ? definitions->Find<::Definitions::UISpriteDefinition>(spriteId.Id()) : nullptr;
        AssetManager* assets = context.AssetManager();
        if (sprite != nullptr && assets != nullptr) assets->LoadSprite(image, sprite->PreviewSpriteId());
    });
}

// An index past the configured rows or an unset row is skipped silently. With two rows configured,
// a service building shows its aura and serviced area, and index 2, its size, is dropped.
void InfoTooltipType02Behaviour::ShowRow(std::size_t index, const std::string& text, bool tinted,
                                         const std::function<void(Engine::Image*)>& loadSprite) {
    if (index >= _imageTextComponents.size()) return;
    auto* component = _imageTextComponents[index].Get();
    if (component == nullptr) return;
    if (auto* label = component->Text.Get()) label->SetText(text);
    if (auto* image = component->Image.Get()) {
        loadSprite(image);
        if (tinted) image->SetColor(Colors::PrimaryInverted);
    }
    // Turned on last, with the content already written, and even when the label or image is
    // missing.
    component->SceneObject()->SetActive(true);
}

// An unknown wagon changes nothing, not even the title. An unknown category only leaves row 0
// hidden; the capacity keeps row 1 and does not move up.
void InfoTooltipType02Behaviour::FillWagon(PresentationContext& context, const Game::Model::ValueObjects::Item& item) {
    ::Definitions::GameDefinitions* definitions = context.Services().Definitions;
    if (definitions == nullptr) return;
    const auto wagon = definitions->Find<::Definitions::WagonDefinition>(item.Value);
    if (wagon == nullptr) return;
    const auto category = definitions->Find<::Definitions::WagonCategoryDefinition>(wagon->CategoryIdRaw);
    if (auto* title = _titleText.Get()) title->SetText(Translate(context, wagon->NameLocaKey));
    if (category != nullptr) {
        // A category without a sprite passes an empty id, so its name still appears and the image
        // is not loaded.
        const auto sprite =
            ::Definitions::UISpriteDefinitionExtension::GetWagonTypeUISpriteDef(*definitions, category->WagonCategoryType());
        ShowRow(context, 0, Translate(context, category->NameLocaKey), sprite != nullptr ? sprite->PreviewSpriteId() : "",
                false);
    }
    ShowRow(context, 1, NumberExtensions::ToCV3Format(wagon->Capacity),
            ::Definitions::UISpriteIds::AttributeWagonCargoId, true);
}

// item.Value names the building, while item.Amount is not a quantity here but the id of the stat
// category. The two lookups are independent, so either row can appear without the other.
void InfoTooltipType02Behaviour::FillResidential(PresentationContext& context,
                                                 const Game::Model::ValueObjects::Item& item) {
    ::Definitions::GameDefinitions* definitions = context.Services().Definitions;
    const auto* city = context.GameModel() != nullptr ? context.GetModel<Game::Model::City::ICityModel>() : nullptr;
    if (definitions == nullptr || city == nullptr) return;
    const auto building = definitions->Find<::Definitions::BuildingResidentialDefinition>(item.Value);
    const auto stat =
        city->GetBuildingResidentialStatDefinition(Game::Model::Identifiers::BuildingResidentialStatCategoryId(item.Amount));
    if (auto* title = _titleText.Get()) title->SetText(Translate(context, "GUI376"));
    if (stat != nullptr)
        ShowRow(context, 0,
                NumberExtensions::ToCV3Format(stat->StartPopulation) + "/" + NumberExtensions::ToCV3Format(stat->MaxPopulation),
                ::Definitions::UISpriteIds::PassengerIconId, false);
    // A building of SizeX 2 and SizeY 3 reads "2x3".
    if (building != nullptr)
        ShowRow(context, 1, System::String::Format("{0}x{1}", building->Size().SizeX, building->Size().SizeY),
                ::Definitions::UISpriteIds::BuildingIconId, true);
}

// Reads item.Value and item.Amount the same way as FillResidential. The stat feeds row 0, and the
// building feeds rows 1 and 2 together.
void InfoTooltipType02Behaviour::FillService(PresentationContext& context, const Game::Model::ValueObjects::Item& item) {
    ::Definitions::GameDefinitions* definitions = context.Services().Definitions;
    const auto* city = context.GameModel() != nullptr ? context.GetModel<Game::Model::City::ICityModel>() : nullptr;
    if (definitions == nullptr || city == nullptr) return;
    const auto building = definitions->Find<::Definitions::BuildingServiceDefinition>(item.Value);
    const auto stat =
        city->GetBuildingServiceStatDefinition(Game::Model::Identifiers::BuildingServiceStatCategoryId(item.Amount));
    if (auto* title = _titleText.Get()) title->SetText(Translate(context, "GUI377"));
    if (stat != nullptr)
        ShowRow(context, 0, NumberExtensions::ToCV3Format(stat->StartAura) + "/" + NumberExtensions::ToCV3Format(stat->MaxAura),
                ::Definitions::UISpriteIds::PassengerIconId, false);
    if (building != nullptr) {
        // Row 1 is the whole area served and row 2 the building's own size, for example "6x6"
        // above "2x2".
        const Grid::GridPoint area = ::Definitions::BuildingServiceDefinitionExtensions::GetFullAreaServiced(*building);
        ShowRow(context, 1, System::String::Format("{0}x{1}", area.x, area.y), ::Definitions::UISpriteIds::GridIconId,
                true);
        ShowRow(context, 2, System::String::Format("{0}x{1}", building->Size().SizeX, building->Size().SizeY),
                ::Definitions::UISpriteIds::BuildingIconId, true);
    }
}

void InfoTooltipType02Behaviour::OnScreenChanged(const Game::Behaviour::OnScreenChangedEvent&) { SetIsVisible(false); }

// A hidden tooltip stops listening; the next Init registers it again.
void InfoTooltipType02Behaviour::DeactivateObject() {
    UXLibTooltip::DeactivateObject();
    Unsubscribe();
}

// The flag is cleared before anything else, so repeated calls from Init, DeactivateObject and
// OnDestroy unregister at most once.
void InfoTooltipType02Behaviour::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    // A restart disposes the context before the pooled tooltips go.
    PresentationContext* context = _context != nullptr && Managers::ManagerBase<>::Context() == _context ? _context : nullptr;
    // When _context is no longer the current one, only its pointer value has been compared and it
    // is not dereferenced; dropping the flag is then all that happens.
    if (context != nullptr && context->EventAggregator() != nullptr)
        context->EventAggregator()->Unregister<Game::Behaviour::OnScreenChangedEvent>(
            Quarrowe::Common::MakeHandler<&InfoTooltipType02Behaviour::OnScreenChanged>(this));
}

// Covers destruction without a prior hide: the handler is bound to this object, so it must be gone
// before the object is.
void InfoTooltipType02Behaviour::OnDestroy() {
    Unsubscribe();
    UXLibTooltip::OnDestroy();
}

} // namespace Game::Presentation::SharedWidgets
