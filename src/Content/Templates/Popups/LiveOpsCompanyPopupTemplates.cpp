// The company popups: its profile, its name, its logo editor and its value among competitors.
#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Content/Templates/Popups/LiveOpsPopupTemplates.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/InputField.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyLogo/CompanyLogoPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyName/CompanyNamePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyProfile/CompanyProfilePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyValue/CompanyValuePopupBehaviour.h"

namespace Content::Templates::Popups::LiveOps {

namespace {

namespace UX = Quarrowe::Common::UxLibrary;
namespace UP = Game::Presentation::UI::Popups;
namespace SW = Game::Presentation::SharedWidgets;
using Game::Presentation::UI::Popup::PopupIds;

// The panel's buttons in the popup's order: discard, then save.
void BuildCompanyName(Engine::SceneObject& root) {
    auto& popup = AnimatedPopupRoot<UP::CompanyNamePopupBehaviour>(root, PopupIds::CompanyName);
    TitleBar(root, &popup);
    Engine::SceneObject& panel = *Rect(root, "ModularComponent", 600.0F)->SceneObject();
    auto* modular = panel.AddComponent<SW::ModularComponent>();
    modular->Buttons.emplace_back(KitButton(panel, "DiscardButton"));
    modular->Buttons.emplace_back(KitButton(panel, "SaveButton"));
    popup._modularComponent = modular;
    Engine::SceneObject& input = *Rect(root, "InputField", 500.0F)->SceneObject();
    auto* field = input.AddComponent<Engine::InputField>();
    field->SetTextComponent(Engine::Ref<Engine::TextComponent>(Text(input, "InputText")));
    popup._inputField = field;
    Engine::UIRect* warning = Rect(root, "WarningLabelHolder", 500.0F);
    popup._warningLabelHolder = warning;
    popup._warningLabelText = Text(*warning->SceneObject(), "WarningLabelText");
    popup._notifyRT = Popups::Rect(root, "NotifyRT");
}

// The logo's three layers, each an image.
UP::CompanyLogoImagesBehaviour* LogoImages(Engine::SceneObject& parent, const std::string& name) {
    Engine::SceneObject& object = *Popups::Rect(parent, name)->SceneObject();
    auto* images = object.AddComponent<UP::CompanyLogoImagesBehaviour>();
    images->_companyBackgroundImage = Popups::Image(object, "CompanyBackgroundImage");
    images->_companyDecorationImage = Popups::Image(object, "CompanyDecorationImage");
    images->_companyLogoImage = Popups::Image(object, "CompanyLogoImage");
    return images;
}

// A sprite stepper with four colour buttons, each tinted with its colour and marked selected by
// its sub-component 0.
UP::CompanyLogoPickerBehaviour* LogoPicker(Engine::SceneObject& parent, const std::string& name) {
    Engine::SceneObject& object = *Rect(parent, name, 600.0F)->SceneObject();
    auto* picker = object.AddComponent<UP::CompanyLogoPickerBehaviour>();
    picker->_previewImage = Popups::Image(object, "PreviewImage");
    picker->_previousButton = KitButton(object, "PreviousButton");
    picker->_nextButton = KitButton(object, "NextButton");
    Engine::SceneObject& colors = *HorizontalLayout(object, "ColorMenu")->SceneObject();
    for (int i = 0; i < 4; ++i) {
        auto* button = KitButton(colors, "ColorMenuButton" + std::to_string(i));
        button->Image = button->SceneObject()->AddComponent<Engine::Image>();
        UX::UXLibSubComponent marker;
        marker.Name = "Selected";
        marker.MainHolder = Popups::Rect(*button->SceneObject(), "Selected");
        button->SubComponents.push_back(marker);
        picker->_colorMenuButtons.emplace_back(button);
    }
    return picker;
}

void BuildCompanyLogo(Engine::SceneObject& root) {
    auto& popup = AnimatedPopupRoot<UP::CompanyLogoPopupBehaviour>(root, PopupIds::CompanyLogo);
    TitleBar(root, &popup);
    popup._logoImages = LogoImages(root, "LogoImages");
    popup._randomButton = KitButton(root, "RandomButton");
    popup._saveButton = KitButton(root, "SaveButton");
    popup._logoPicker = LogoPicker(root, "LogoPicker");
    popup._decorationPicker = LogoPicker(root, "DecorationPicker");
    popup._backgroundPicker = LogoPicker(root, "BackgroundPicker");
}

// Its own close button is wired by the popup.
void BuildCompanyProfile(Engine::SceneObject& root) {
    auto& popup = AnimatedPopupRoot<UP::CompanyProfilePopupBehaviour>(root, PopupIds::CompanyProfile);
    auto* logo = KitButton(root, "EditLogoButton");
    logo->Image = Popups::Image(*logo->SceneObject(), "EditLogoIcon");
    popup._editLogoButton = logo;
    auto* name = KitButton(root, "EditCompanyNameButton");
    name->Image = Popups::Image(*name->SceneObject(), "EditCompanyNameIcon");
    popup._editCompanyNameButton = name;
    popup._companyName = KitComponent(root, "CompanyName");
    popup._companyRank = KitComponent(root, "CompanyRank");
    popup._rankNameText = Text(root, "RankNameText");
    popup._trophyHolder = HorizontalLayout(root, "TrophyHolder", 500.0F);
    // No trophy is shown yet: the holder is emptied at every open.
    Engine::SceneObject* trophy = Popups::Rect(root, "TrophyItemTemplate")->SceneObject();
    trophy->SetActive(false);
    popup._trophyItemTemplate = Engine::Ref<Engine::SceneObject>(trophy);
    popup._progressBar = Bar(root, "ProgressBar", BarParts{.ValueText = true});
    popup._backButton = KitButton(root, "BackButton");
    popup._closeButton = PlainButton(root, "CloseButton");
}

// A bar of the company value graph: 50 high at the least, 250 at the most.
UP::CompanyLevelGraphItemBehaviour* CompanyLevelGraphItem(Engine::SceneObject& parent, int index) {
    Engine::UIRect* rect = Popups::Rect(parent, "CompanyLevelGraphItem" + std::to_string(index));
    Engine::SceneObject& object = *rect->SceneObject();
    auto* bar = object.AddComponent<UP::CompanyLevelGraphItemBehaviour>();
    bar->_companyValueText = Text(object, "CompanyValueText");
    bar->_companyNameText = Text(object, "CompanyNameText");
    bar->_companyLogoImage = Popups::Image(object, "CompanyLogoImage");
    bar->_uiRect = rect;
    bar->_minHeight = 50;
    bar->_maxHeight = 250;
    bar->_stateManager = States(object, "StateManager", {"Another", "Yours"});
    bar->_anotherCompanyState = "Another";
    bar->_yourCompanyState = "Yours";
    return bar;
}

// The graph of the player among its five nearest competitors.
UP::CompanyValueGraphBehaviour* Graph(Engine::SceneObject& parent) {
    Engine::SceneObject& object = *Rect(parent, "Graph", 600.0F)->SceneObject();
    auto* graph = object.AddComponent<UP::CompanyValueGraphBehaviour>();
    graph->_companyTempFakeButton = KitButton(object, "CompanyTempFakeButton");
    UX::UXLibHorizontalLayout* bars = HorizontalLayout(object, "CompanyLevelGraphItemsHolder", 600.0F);
    graph->_companyLevelGraphItemsHolder = bars;
    for (int i = 0; i < 5; ++i) graph->_companyLevelGraphItems.emplace_back(CompanyLevelGraphItem(*bars->SceneObject(), i));
    graph->_graphStateManager = States(object, "GraphStateManager", {"Company", "Competition"});
    graph->_companyGraphState = "Company";
    graph->_competitionGraphState = "Competition";
    return graph;
}

// Two counters of competitions and challenges won; its own close button is wired by the popup.
void BuildCompanyValue(Engine::SceneObject& root) {
    auto& popup = AnimatedPopupRoot<UP::CompanyValuePopupBehaviour>(root, PopupIds::CompanyValue);
    popup._companyLogoImage = Popups::Image(root, "CompanyLogoImage");
    popup._companyRank = KitComponent(root, "CompanyRank");
    popup._companyRankNameText = Text(root, "CompanyRankNameText");
    for (int i = 0; i < 2; ++i)
        popup._competitionsChallengesItems.emplace_back(KitComponent(root, "CompetitionsChallengesItem" + std::to_string(i)));
    popup._upgradeButton = UpgradeButton(root);
    popup._progressBar = Bar(root, "ProgressBar", BarParts{.ValueText = true});
    popup._backButton = KitButton(root, "BackButton");
    popup._closeButton = PlainButton(root, "CloseButton");
    popup._graph = Graph(root);
}

} // namespace

void RegisterCompanyPopupTemplates(const std::string& folder) {
    RegisterPopups(folder, {
        {PopupIds::CompanyProfile, &BuildCompanyProfile},
        {PopupIds::CompanyName, &BuildCompanyName},
        {PopupIds::CompanyLogo, &BuildCompanyLogo},
        {PopupIds::CompanyValue, &BuildCompanyValue},
    });
}

} // namespace Content::Templates::Popups::LiveOps
