// The two detail popups of a regular offer: the buy count over the offer's card, and the wagon's
// details beside its card.
#include <string>
#include <string_view>
#include <utility>

#include "Content/Templates/Icons.h"
#include "Content/Templates/Popups/BuildingsPopupParts.h"
#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Content/Templates/Popups/ShopPopupTemplates.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Scripts/Game/Presentation/UI/Popups/WagonShopBuyDetail/WagonShopDetailPopups.h"

namespace Content::Templates::Popups {

namespace {

namespace UI = Game::Presentation::UI::Popups;
namespace UX = Quarrowe::Common::UxLibrary;
using LiveOps::CardTemplate;

void BuildBuyDetail(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::WagonShopBuyDetailPopupBehaviour>(root, "wagon_shop_buy_detail");
    TitleBar(root, &popup);
    popup._shopCardContent = Rect(root, "ShopCardContent", {400.0F, 600.0F});
    popup._selectedCountText = Text(root, "SelectedCountText");
    popup._availableCountText = Text(root, "AvailableCountText");
    popup._plusButton = KitButton(root, "PlusButton");
    popup._minusButton = KitButton(root, "MinusButton");
    // Each shows its mark over the whole button.
    for (auto [button, mark] : {std::pair{popup._plusButton.Get(), Icons::Plus}, std::pair{popup._minusButton.Get(), Icons::Minus}}) {
        button->Image = Icon(*button->SceneObject(), button->SceneObject()->Name() + "Icon", mark);
        Stretch(button->Image.Get(), {.Left = 10.0F, .Right = 10.0F, .Top = 10.0F, .Bottom = 10.0F});
    }
    // The offer's card at the left of the middle, the count to buy with its buttons at the right.
    At(RectOf(*popup._shopCardContent->SceneObject()), Spot::Centre, {-260.0F, -40.0F}, {400.0F, 600.0F});
    // The count between its buttons, shrunk to fit between them.
    At(popup._minusButton.Get(), Spot::Centre, {130.0F, 0.0F}, {100.0F, 100.0F});
    At(popup._selectedCountText.Get(), Spot::Centre, {300.0F, 0.0F}, {200.0F, 80.0F});
    FitToRect(Centre(*popup._selectedCountText));
    At(popup._plusButton.Get(), Spot::Centre, {470.0F, 0.0F}, {100.0F, 100.0F});
    At(popup._availableCountText.Get(), Spot::Centre, {300.0F, -110.0F}, {420.0F, 60.0F});
    Engine::SceneObject& templates = *Rect(root, "Templates")->SceneObject();
    popup._regularOfferShopCardTemplate =
        CardTemplate<UI::RegularOfferShopCardBehaviour>(templates, LiveOps::RegularOfferShopCardKey, "RegularOfferShopCard");
    popup._shopWagonCardTemplate = CardTemplate<UI::ShopWagonCardBehaviour>(templates, LiveOps::ShopWagonCardKey, "ShopWagonCard");
}

// The wagon's details beside its card, and their rows.
constexpr Engine::Vector2 InfoSize{640.0F, 640.0F};
constexpr float InfoLineHeight = 60.0F;
constexpr float MaterialsHeight = 200.0F;
// The label of the owned count ("Your advanced wagons") and the figure's width beside it.
constexpr std::string_view OwnedWagonsKey = "GUI231";
// The captions of the wagon's capacity and of the purchases left.
constexpr std::string_view WagonCapacityKey = "wagon_detail_capacity";
constexpr std::string_view WagonAvailableKey = "GUI108";
constexpr float CaptionWidth = 240.0F;
constexpr float CountWidth = 120.0F;

void BuildStatsDetail(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::WagonShopStatsDetailPopupBehaviour>(root, "wagon_shop_stats_detail");
    TitleBar(root, &popup);
    popup._wagonCardBehaviour = LiveOps::Card<UI::ShopWagonCardBehaviour>(root, LiveOps::ShopWagonCardKey, "ShopWagonCard");
    // The wagon's card at the left, its details beside it.
    At(popup._wagonCardBehaviour.Get(), Spot::Centre, {-380.0F, -40.0F}, {340.0F, 480.0F});
    Engine::SceneObject& infoObject = *Rect(root, "WagonDetailInfo", InfoSize)->SceneObject();
    At(RectOf(infoObject), Spot::Centre, {220.0F, -40.0F}, InfoSize);
    auto* info = infoObject.AddComponent<UI::WagonDetailInfoBehaviour>();
    // The details one row below the other: name, capacity, how many can be had, the materials the
    // wagon is built from, what selling gives with its button, and the buy button at the foot.
    info->_nameText = Text(infoObject, "NameText");
    info->_capacityText = Text(infoObject, "CapacityText");
    info->_availableText = Text(infoObject, "AvailableText");
    Engine::SceneObject& sell = *Rect(infoObject, "SellHolder")->SceneObject();
    info->_sellHolder = sell.Transform();
    info->_sellInfoText = Text(sell, "SellInfoText");
    info->_sellButton = KitButton(sell, "SellButton");
    info->_buyButton = KitButton(infoObject, "BuyButton");
    Engine::UIRect* materials = Rect(infoObject, "MaterialsContent", {InfoSize.x, MaterialsHeight});
    materials->SceneObject()->AddComponent<UX::UXLibVerticalLayout>();
    info->_materialsContent = materials;
    RowsDown({{info->_nameText.Get(), InfoLineHeight},
              {info->_capacityText.Get(), InfoLineHeight},
              {info->_availableText.Get(), InfoLineHeight},
              {materials, MaterialsHeight},
              {&RectOf(sell), InfoLineHeight + 20.0F}},
             0.0F, 0.0F, 12.0F);
    for (Engine::TextComponent* line : {info->_nameText.Get(), info->_capacityText.Get(), info->_availableText.Get()})
        FitToRect(*line);
    // The capacity and what can still be bought each after what it counts: the caption at the
    // line's left, the figure the code writes at its right.
    for (const auto& [line, key] : {std::pair{info->_capacityText.Get(), WagonCapacityKey},
                                    std::pair{info->_availableText.Get(), WagonAvailableKey}}) {
        Engine::UIRect& figure = RectOf(line);
        Engine::TextComponent* caption = OwnText(infoObject, line->SceneObject()->Name() + "Caption", key);
        Engine::UIRect& captionRect = RectOf(caption);
        // The caption CaptionWidth wide from the line's left edge, the figure over the rest.
        captionRect.SetAnchorMin({0.0F, figure.AnchorMin().y});
        captionRect.SetAnchorMax({0.0F, figure.AnchorMax().y});
        captionRect.SetPivot(figure.Pivot());
        captionRect.SetOffsetMin(figure.OffsetMin());
        captionRect.SetOffsetMax({figure.OffsetMin().x + CaptionWidth, figure.OffsetMax().y});
        FitToRect(*caption);
        figure.SetOffsetMin({figure.OffsetMin().x + CaptionWidth + 12.0F, figure.OffsetMin().y});
    }
    Stretch(info->_sellInfoText.Get(), {.Right = ActionButtonSize.x + 20.0F});
    Sentence(*info->_sellInfoText);
    At(info->_sellButton.Get(), Spot::Right, {0.0F, 0.0F}, {ActionButtonSize.x, InfoLineHeight + 20.0F});
    At(info->_buyButton.Get(), Spot::Bottom, {0.0F, 0.0F}, ActionButtonSize);
    auto* row = KitComponent(infoObject, "MaterialTemplate");
    row->Image = Image(*row->SceneObject(), "MaterialTemplateIcon");
    RectOf(row).SetSizeDelta({InfoSize.x, 56.0F});
    IconFigure(row->Image.Get(), row->Text.Get(), 56.0F);
    row->SceneObject()->SetActive(false);
    info->_wagonDepotDetailInfoMaterialTemplate = row;
    popup._wagonDetailInfo = info;
    popup._countWagons = KitComponent(root, "CountWagons");
    // How many of the wagon the player holds, along the bottom: what it counts, then the figure.
    At(popup._countWagons.Get(), Spot::Bottom, {0.0F, 40.0F}, {600.0F, 60.0F});
    Engine::TextComponent* owned = OwnText(*popup._countWagons->SceneObject(), "CountWagonsLabel", OwnedWagonsKey);
    Stretch(owned, {.Right = CountWidth});
    FitToRect(*owned);
    At(popup._countWagons->Text.Get(), Spot::Right, {0.0F, 0.0F}, {CountWidth, 60.0F});
    FitToRect(*popup._countWagons->Text);
}

} // namespace

void RegisterWagonShopDetailPopupTemplates(const std::string& folder) {
    RegisterLaidOut(folder + "/wagon_shop_buy_detail", &BuildBuyDetail);
    RegisterLaidOut(folder + "/wagon_shop_stats_detail", &BuildStatsDetail);
}

} // namespace Content::Templates::Popups
