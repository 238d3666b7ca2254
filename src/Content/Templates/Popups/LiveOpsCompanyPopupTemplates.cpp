// The company popups: its profile, its name, its logo editor and its value among competitors.
#include "Content/Templates/Icons.h"
#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Content/Templates/Popups/LiveOpsPopupTemplates.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/InputField.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UIGraph/GraphController.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibToggleButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyLogo/CompanyLogoPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyName/CompanyNamePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyProfile/CompanyProfilePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyValue/CompanyValuePopupBehaviour.h"
#include "Scripts/Utils/OpenPopupButtonBehaviour.h"
#include "Quarrowe.Common.Localization/LocalizationBehaviour.h"

namespace Content::Templates::Popups::LiveOps {

namespace {

namespace UX = Quarrowe::Common::UxLibrary;
namespace UP = Game::Presentation::UI::Popups;
namespace SW = Game::Presentation::SharedWidgets;
using Game::Presentation::UI::Popup::PopupIds;

// The company profile's button to the company value, the template's own text.
constexpr std::string_view CompanyValueButtonKey = "GUI063";
// The edit buttons' labels: keep and leave, or throw the edit away.
constexpr std::string_view SaveKey = "company_save";
constexpr std::string_view DiscardKey = "company_discard";

// The kit button's own label over the whole of it, the key's translation.
void Label(Quarrowe::Common::UxLibrary::UXLibButton* button, std::string_view key) {
    Stretch(Localized(button->Text.Get(), key));
}

// The panel's buttons in the popup's order: discard, then save.
void BuildCompanyName(Engine::SceneObject& root) {
    auto& popup = AnimatedPopupRoot<UP::CompanyNamePopupBehaviour>(root, PopupIds::CompanyName);
    TitleBar(root, &popup, "company_name_title");
    Engine::SceneObject& panel = *Rect(root, "ModularComponent", 600.0F)->SceneObject();
    auto* modular = panel.AddComponent<SW::ModularComponent>();
    // The name's field in the middle, the warning below it, discard and save at the bottom.
    At(RectOf(panel), Spot::Bottom, {0.0F, BodyBottom + 40.0F}, {2.0F * ActionButtonSize.x + 40.0F, ActionButtonSize.y});
    modular->Buttons.emplace_back(KitButton(panel, "DiscardButton"));
    At(modular->Buttons.back(), Spot::Left, {0.0F, 0.0F}, ActionButtonSize);
    Label(modular->Buttons.back().Get(), DiscardKey);
    modular->Buttons.emplace_back(KitButton(panel, "SaveButton"));
    At(modular->Buttons.back(), Spot::Right, {0.0F, 0.0F}, ActionButtonSize);
    Label(modular->Buttons.back().Get(), SaveKey);
    popup._modularComponent = modular;
    Engine::SceneObject& input = *Rect(root, "InputField", 500.0F)->SceneObject();
    At(RectOf(input), Spot::Centre, {0.0F, 60.0F}, {900.0F, 110.0F});
    auto* field = input.AddComponent<Engine::InputField>();
    Engine::TextComponent* inputText = Text(input, "InputText");
    Stretch(inputText, {.Left = 20.0F, .Right = 20.0F});
    field->SetTextComponent(Engine::Ref<Engine::TextComponent>(inputText));
    popup._inputField = field;
    Engine::UIRect* warning = Rect(root, "WarningLabelHolder", 500.0F);
    At(*warning, Spot::Centre, {0.0F, -60.0F}, {900.0F, 60.0F});
    popup._warningLabelHolder = warning;
    popup._warningLabelText = Text(*warning->SceneObject(), "WarningLabelText");
    Stretch(popup._warningLabelText);
    popup._notifyRT = Popups::Rect(root, "NotifyRT");
}

// A picker's row: the stepper at the left (previous, the sprite, next), the colours at the right.
constexpr Engine::Vector2 PickerSize{1100.0F, 200.0F};
constexpr Engine::Vector2 StepButtonSize{140.0F, 120.0F};
constexpr float PreviewSide = 160.0F;
constexpr float StepGap = 20.0F;
// One swatch per colour of the logo's colour table, in two rows from the top left.
constexpr float SwatchSide = 92.0F;
constexpr float SwatchStep = 104.0F;
constexpr int SwatchCount = 9;
constexpr int SwatchColumns = 5;

// A sprite stepper with a colour button for each colour, each a swatch tinted with its colour and
// marked selected by its sub-component 0.
UP::CompanyLogoPickerBehaviour* LogoPicker(Engine::SceneObject& parent, const std::string& name) {
    Engine::SceneObject& object = *Rect(parent, name, PickerSize.x)->SceneObject();
    auto* picker = object.AddComponent<UP::CompanyLogoPickerBehaviour>();
    picker->_previousButton = KitButton(object, "PreviousButton");
    At(picker->_previousButton, Spot::Left, {0.0F, 0.0F}, StepButtonSize);
    Label(picker->_previousButton.Get(), "button_previous");
    picker->_previewImage = Popups::Image(object, "PreviewImage");
    At(picker->_previewImage, Spot::Left, {StepButtonSize.x + StepGap, 0.0F}, {PreviewSide, PreviewSide});
    picker->_nextButton = KitButton(object, "NextButton");
    At(picker->_nextButton, Spot::Left, {StepButtonSize.x + PreviewSide + 2.0F * StepGap, 0.0F}, StepButtonSize);
    Label(picker->_nextButton.Get(), "button_next");
    Engine::SceneObject& colors = *Popups::Rect(object, "ColorMenu")->SceneObject();
    constexpr int rows = (SwatchCount + SwatchColumns - 1) / SwatchColumns;
    At(RectOf(colors), Spot::Right, {0.0F, 0.0F},
       {static_cast<float>(SwatchColumns) * SwatchStep - (SwatchStep - SwatchSide), static_cast<float>(rows) * SwatchStep - (SwatchStep - SwatchSide)});
    for (int i = 0; i < SwatchCount; ++i) {
        auto* button = KitButton(colors, "ColorMenuButton" + std::to_string(i));
        // A white picture, so that the picker's tint shows the colour itself.
        button->Image = &ShowSprite(*button->SceneObject()->AddComponent<Engine::Image>(), Icons::PlainFrame);
        At(button, Spot::TopLeft, {static_cast<float>(i % SwatchColumns) * SwatchStep, -static_cast<float>(i / SwatchColumns) * SwatchStep},
           {SwatchSide, SwatchSide});
        UX::UXLibSubComponent marker;
        marker.Name = "Selected";
        marker.MainHolder = Popups::Rect(*button->SceneObject(), "Selected");
        Stretch(*marker.MainHolder);
        button->SubComponents.push_back(marker);
        picker->_colorMenuButtons.emplace_back(button);
    }
    return picker;
}

void BuildCompanyLogo(Engine::SceneObject& root) {
    auto& popup = AnimatedPopupRoot<UP::CompanyLogoPopupBehaviour>(root, PopupIds::CompanyLogo);
    TitleBar(root, &popup, "company_logo_title");
    // The logo at the left with the random and save buttons below it, its three pickers at the right.
    popup._logoImages = LogoImages(root, "LogoImages");
    At(popup._logoImages, Spot::Left, {SideInset + 60.0F, 60.0F}, {400.0F, 400.0F});
    popup._randomButton = KitButton(root, "RandomButton");
    At(popup._randomButton, Spot::BottomLeft, {SideInset, BodyBottom + 20.0F}, {260.0F, ActionButtonSize.y});
    Label(popup._randomButton.Get(), "company_logo_random");
    popup._saveButton = KitButton(root, "SaveButton");
    At(popup._saveButton, Spot::BottomLeft, {SideInset + 290.0F, BodyBottom + 20.0F}, {260.0F, ActionButtonSize.y});
    Label(popup._saveButton.Get(), SaveKey);
    popup._logoPicker = LogoPicker(root, "LogoPicker");
    popup._decorationPicker = LogoPicker(root, "DecorationPicker");
    popup._backgroundPicker = LogoPicker(root, "BackgroundPicker");
    Column({popup._logoPicker.Get(), popup._decorationPicker.Get(), popup._backgroundPicker.Get()}, Spot::TopRight,
           {-SideInset, -BodyTop - 20.0F}, PickerSize, 240.0F);
}

// The profile's logo button: the logo, and its label band below it.
constexpr Engine::Vector2 EditLogoSize{260.0F, 260.0F};
constexpr float EditLabelHeight = 60.0F;
constexpr float EditMarkSide = 64.0F;

// Its own close button is wired by the popup.
void BuildCompanyProfile(Engine::SceneObject& root) {
    auto& popup = AnimatedPopupRoot<UP::CompanyProfilePopupBehaviour>(root, PopupIds::CompanyProfile);
    TopTitle(root, "company_profile_title");
    // The logo at the left, a button that edits it (the company's logo, the edit mark in its
    // corner, its label or countdown under it), the name (with its edit button), the rank and its
    // name beside it; the trophies and the bar below; back and close in the top corners.
    auto* logo = KitButton(root, "EditLogoButton");
    At(logo, Spot::Left, {SideInset + 200.0F, 120.0F}, {EditLogoSize.x, EditLogoSize.y + EditLabelHeight});
    Band(logo->Text.Get(), {.Height = EditLabelHeight, .AtBottom = true});
    Engine::UIRect& shown = RectOf(LogoImages(*logo->SceneObject(), "LogoImages"));
    At(shown, Spot::Top, {0.0F, 0.0F}, EditLogoSize);
    logo->Image = Popups::Icon(*logo->SceneObject(), "EditLogoIcon", Icons::Edit);
    At(logo->Image, Spot::TopRight, {-8.0F, -8.0F}, {EditMarkSide, EditMarkSide});
    popup._editLogoButton = logo;
    // Its mark while the name can be changed, its countdown while it cannot (never both).
    auto* name = KitButton(root, "EditCompanyNameButton");
    name->Image = Popups::Icon(*name->SceneObject(), "EditCompanyNameIcon", Icons::Edit);
    At(name, Spot::Centre, {420.0F, 200.0F}, {100.0F, 100.0F});
    Stretch(name->Image);
    Stretch(name->Text.Get());
    popup._editCompanyNameButton = name;
    popup._companyName = KitComponent(root, "CompanyName");
    At(popup._companyName, Spot::Centre, {60.0F, 200.0F}, {580.0F, 90.0F});
    popup._companyRank = KitComponent(root, "CompanyRank");
    At(popup._companyRank, Spot::Centre, {60.0F, 90.0F}, {580.0F, 90.0F});
    popup._rankNameText = Text(root, "RankNameText");
    At(popup._rankNameText, Spot::Centre, {60.0F, 10.0F}, {580.0F, 60.0F});
    popup._trophyHolder = HorizontalLayout(root, "TrophyHolder", 500.0F);
    At(popup._trophyHolder, Spot::Centre, {0.0F, -140.0F}, {1000.0F, 140.0F});
    // No trophy is shown yet: the holder is emptied at every open.
    Engine::SceneObject* trophy = Popups::Rect(root, "TrophyItemTemplate")->SceneObject();
    trophy->SetActive(false);
    popup._trophyItemTemplate = Engine::Ref<Engine::SceneObject>(trophy);
    popup._progressBar = Bar(root, "ProgressBar", BarParts{.ValueText = true});
    At(popup._progressBar, Spot::Centre, {0.0F, -280.0F}, {900.0F, 50.0F});
    BarFace(*popup._progressBar);
    popup._backButton = KitButton(root, "BackButton");
    At(popup._backButton, Spot::TopLeft, {SideInset, -30.0F}, {110.0F, 100.0F});
    popup._closeButton = PlainButton(root, "CloseButton");
    At(popup._closeButton, Spot::TopRight, {-SideInset, -30.0F}, {110.0F, 100.0F});
    // Below the bar, the button to the company's value among its competitors.
    auto* value = KitButton(root, "CompanyValueButton");
    value->Text->SceneObject()->AddComponent<Quarrowe::Common::Localization::AutoLocalizatorBehaviour>()->TranslationId =
        CompanyValueButtonKey;
    Stretch(value->Text.Get());
    At(value, Spot::Centre, {0.0F, -390.0F}, {420.0F, ActionButtonSize.y});
    value->SceneObject()->AddComponent<Utils::OpenPopupButtonBehaviour>()->Popup =
        Quarrowe::Common::Utils::Referencable::ReferencablePopup::Of<UP::CompanyValuePopupParameters>();
}

// The graph's columns and what stands over and under them.
constexpr float GraphStep = 200.0F;
constexpr float GraphColumnWidth = 180.0F;
constexpr float GraphLabelHeight = 40.0F;
constexpr float GraphLogoSide = 80.0F;
constexpr Engine::Color GraphColumnColour{0.36F, 0.55F, 0.80F, 1.0F};
// The room under the graph's floor for a column's logo and name.
constexpr float GraphFootHeight = GraphLogoSide + GraphLabelHeight + 30.0F;

// A bar of the company value graph: 50 high at the least, 250 at the most.
UP::CompanyLevelGraphItemBehaviour* CompanyLevelGraphItem(Engine::SceneObject& parent, int index) {
    Engine::UIRect* rect = Popups::Rect(parent, "CompanyLevelGraphItem" + std::to_string(index));
    Engine::SceneObject& object = *rect->SceneObject();
    auto* bar = object.AddComponent<UP::CompanyLevelGraphItemBehaviour>();
    // A column standing on the graph's floor: its value over its top, and under the floor the
    // company's logo with its name below it, so that nothing of a low column covers another.
    At(*rect, Spot::BottomLeft, {static_cast<float>(index) * GraphStep, 0.0F}, {GraphColumnWidth, 250.0F});
    auto* column = object.AddComponent<Engine::Image>();
    column->SetColor(GraphColumnColour);
    column->SetRaycastTarget(false);
    bar->_companyValueText = &Centre(*Text(object, "CompanyValueText"));
    At(bar->_companyValueText, Spot::Top, {0.0F, GraphLabelHeight + 4.0F}, {GraphColumnWidth, GraphLabelHeight});
    bar->_companyLogoImage = Popups::Image(object, "CompanyLogoImage");
    At(bar->_companyLogoImage, Spot::Bottom, {0.0F, -GraphLogoSide - 10.0F}, {GraphLogoSide, GraphLogoSide});
    bar->_companyNameText = &Centre(*Text(object, "CompanyNameText"));
    At(bar->_companyNameText, Spot::Bottom, {0.0F, -GraphLogoSide - GraphLabelHeight - 20.0F}, {GraphColumnWidth, GraphLabelHeight});
    bar->_uiRect = rect;
    bar->_minHeight = 50;
    bar->_maxHeight = 250;
    bar->_stateManager = States(object, "StateManager", {"Another", "Yours"});
    bar->_anotherCompanyState = "Another";
    bar->_yourCompanyState = "Yours";
    return bar;
}

// A place of the competition graph: its text and its look by place (the first three their own).
UP::CompetitionGraphItemBehaviour* CompetitionGraphItem(Engine::SceneObject& parent, int index) {
    Engine::UIRect* rect = Popups::Rect(parent, "CompetitionGraphItem" + std::to_string(index));
    At(*rect, Spot::BottomLeft, {static_cast<float>(index) * GraphStep, 0.0F},
       {GraphColumnWidth, 250.0F - 40.0F * static_cast<float>(index)});
    auto* place = rect->SceneObject()->AddComponent<UP::CompetitionGraphItemBehaviour>();
    place->_placeText = Text(*rect->SceneObject(), "PlaceText");
    At(place->_placeText, Spot::Top, {0.0F, GraphLabelHeight + 4.0F}, {GraphColumnWidth, GraphLabelHeight});
    place->_firstState = "First";
    place->_secondState = "Second";
    place->_thirdState = "Third";
    place->_defaultState = "Default";
    place->_stateManager = States(*rect->SceneObject(), "StateManager", {"First", "Second", "Third", "Default"});
    return place;
}

// The columns of a graph stand on its floor, apart, also as they grow: the kit row lines them up,
// the engine row keeps them so at each layout pass.
void GraphFloor(UX::UXLibHorizontalLayout& columns) {
    columns.SetChildAlignment(UX::TextAnchor::LowerCenter);
    columns.SetSpacing(GraphStep - GraphColumnWidth);
    Line(*columns.SceneObject(), false, GraphStep - GraphColumnWidth)->SetChildAlignment(Engine::TextAnchor::LowerCenter);
}

// The graph's animations: the company graph's show sets each column "CompanyLevelGraphItem<i>"
// to the height its attribute "item<i+1>" holds (a column without one keeps its height); every
// other event is answered at once. The columns are found by name under the controller's object,
// so that each copy of the template grows its own.
Engine::UIGraph::GraphController* GraphAnimations(Engine::SceneObject& object) {
    auto* controller = object.AddComponent<Engine::UIGraph::GraphController>();
    auto graph = std::make_unique<Engine::UIGraph::Graph>();
    graph->On(UP::CompanyValueGraphBehaviour::ShowCompanyValueGraphEvent, [](Engine::UIGraph::Execution& execution) {
        const Engine::Transform* holder = execution.Controller().SceneObject()->Transform()->Find("CompanyLevelGraphItemsHolder");
        const Engine::UIGraph::GraphData* data = execution.Data().get();
        for (int i = 0; holder != nullptr && data != nullptr && i < holder->ChildCount(); ++i) {
            auto* column = dynamic_cast<Engine::UIRect*>(holder->GetChild(i));
            float height = 0.0F;
            if (column != nullptr && data->TryGetAttribute("item" + std::to_string(i + 1), height))
                column->SetSizeDelta({column->SizeDelta().x, height});
        }
        execution.End();
    });
    controller->SetGraph(std::move(graph));
    return controller;
}

// The graph of the player among its five nearest competitors.
UP::CompanyValueGraphBehaviour* Graph(Engine::SceneObject& parent) {
    Engine::SceneObject& object = *Rect(parent, "Graph", 600.0F)->SceneObject();
    auto* graph = object.AddComponent<UP::CompanyValueGraphBehaviour>();
    graph->_animations.GraphController = GraphAnimations(object);
    graph->_companyTempFakeButton = KitButton(object, "CompanyTempFakeButton");
    At(graph->_companyTempFakeButton, Spot::Top, {0.0F, 0.0F}, {320.0F, 80.0F});
    Stretch(Localized(graph->_companyTempFakeButton->Text.Get(), "company_value_competitions"));
    // The switch between the company graph (off) and the competition graph (on).
    graph->_switchButtons = KitSwitch<UX::UXLibToggleButton>(object, "SwitchButtons");
    At(graph->_switchButtons, Spot::TopRight, {0.0F, 0.0F}, {220.0F, 80.0F});
    Stretch(Localized(graph->_switchButtons->Text.Get(), "company_value_ranking"));
    UX::UXLibHorizontalLayout* bars = HorizontalLayout(object, "CompanyLevelGraphItemsHolder", 600.0F);
    At(bars, Spot::Bottom, {0.0F, GraphFootHeight}, {1000.0F, 500.0F});
    GraphFloor(*bars);
    graph->_companyLevelGraphItemsHolder = bars;
    for (int i = 0; i < 5; ++i) graph->_companyLevelGraphItems.emplace_back(CompanyLevelGraphItem(*bars->SceneObject(), i));
    UX::UXLibHorizontalLayout* places = HorizontalLayout(object, "CompetitionGraphItemsHolder", 600.0F);
    At(places, Spot::Bottom, {0.0F, GraphFootHeight}, {1000.0F, 500.0F});
    GraphFloor(*places);
    graph->_competitionGraphItemsHolder = places;
    for (int i = 0; i < 5; ++i) graph->_competitionGraphItems.emplace_back(CompetitionGraphItem(*places->SceneObject(), i));
    // The popup opens on the company graph.
    places->SceneObject()->SetActive(false);
    graph->_graphStateManager = ShowingStates(object, "GraphStateManager",
                                              {{"Company", {&RectOf(bars)}}, {"Competition", {&RectOf(places)}}});
    graph->_companyGraphState = "Company";
    graph->_competitionGraphState = "Competition";
    return graph;
}

// Two counters of competitions and challenges won; its own close button is wired by the popup.
void BuildCompanyValue(Engine::SceneObject& root) {
    auto& popup = AnimatedPopupRoot<UP::CompanyValuePopupBehaviour>(root, PopupIds::CompanyValue);
    // Named as the headquarters' tab that leads here.
    TopTitle(root, "GUI063");
    // The company at the left (logo, rank, bar, the two counters, the upgrade), its graph at the right.
    // The player's logo, its widget following the player's changes; the popup's own image is its
    // background layer.
    UP::CompanyLogoImagesBehaviour* logo = LogoImages(root, "CompanyLogoImage");
    At(RectOf(logo), Spot::TopLeft, {SideInset, -BodyTop}, {200.0F, 200.0F});
    popup._companyLogoImage = logo->_companyBackgroundImage;
    popup._companyRank = KitComponent(root, "CompanyRank");
    At(popup._companyRank, Spot::TopLeft, {SideInset + 220.0F, -BodyTop}, {460.0F, 80.0F});
    popup._companyRankNameText = Text(root, "CompanyRankNameText");
    At(popup._companyRankNameText, Spot::TopLeft, {SideInset + 220.0F, -BodyTop - 90.0F}, {460.0F, 50.0F});
    // The counters of competitions and challenges won: each its mark, its name and its count.
    const struct {
        std::string_view Sprite;
        std::string_view Key;
    } counters[] = {{Definitions::UISpriteIds::HQMarkerCompetition.Id(), "GUI067"},
                    {Definitions::UISpriteIds::HQMarkerChallange.Id(), "GUI066"}};
    for (int i = 0; i < 2; ++i) {
        const std::string name = "CompetitionsChallengesItem" + std::to_string(i);
        auto* item = KitComponent(root, name);
        At(item, Spot::TopLeft, {SideInset, -BodyTop - 260.0F - static_cast<float>(i) * 110.0F}, {680.0F, 90.0F});
        item->Image = Popups::Icon(*item->SceneObject(), name + "Icon", counters[i].Sprite);
        At(item->Image, Spot::Left, {10.0F, 0.0F}, {70.0F, 70.0F});
        At(OwnText(*item->SceneObject(), name + "Label", counters[i].Key), Spot::Left, {100.0F, 0.0F}, {400.0F, 70.0F});
        At(item->Text, Spot::Right, {-20.0F, 0.0F}, {140.0F, 70.0F});
        popup._competitionsChallengesItems.emplace_back(item);
    }
    popup._upgradeButton = UpgradeButton(root);
    At(popup._upgradeButton, Spot::BottomLeft, {SideInset, BodyBottom}, {300.0F, 100.0F});
    popup._progressBar = Bar(root, "ProgressBar", BarParts{.ValueText = true});
    At(popup._progressBar, Spot::TopLeft, {SideInset + 220.0F, -BodyTop - 160.0F}, {460.0F, 40.0F});
    BarFace(*popup._progressBar);
    popup._backButton = KitButton(root, "BackButton");
    At(popup._backButton, Spot::TopLeft, {SideInset, -30.0F}, {110.0F, 100.0F});
    popup._closeButton = PlainButton(root, "CloseButton");
    At(popup._closeButton, Spot::TopRight, {-SideInset, -30.0F}, {110.0F, 100.0F});
    popup._graph = Graph(root);
    At(popup._graph, Spot::Right, {-SideInset, -40.0F}, {1000.0F, 720.0F});
}

} // namespace

void RegisterCompanyPopupTemplates(const std::string& folder) {
    RegisterPopups(folder, {
        {PopupIds::CompanyProfile, Laid(&BuildCompanyProfile)},
        {PopupIds::CompanyName, Laid(&BuildCompanyName)},
        {PopupIds::CompanyLogo, Laid(&BuildCompanyLogo)},
        {PopupIds::CompanyValue, Laid(&BuildCompanyValue)},
    });
}

} // namespace Content::Templates::Popups::LiveOps
