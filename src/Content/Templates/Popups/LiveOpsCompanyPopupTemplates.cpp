// The company popups: its profile, its name, its logo editor and its value among competitors.
#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Content/Templates/Popups/LiveOpsPopupTemplates.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/UpgradeButton.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/ModularComponent.h"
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
    Engine::Transform* at = root.Transform();
    auto* popup = root.AddComponent<UP::CompanyNamePopupBehaviour>();
    Engine::UIRect* panel = Rect(at, "ModularComponent", 600.0F);
    auto* modular = panel->SceneObject()->AddComponent<SW::ModularComponent>();
    modular->TitleText = Text(panel, "TitleText");
    modular->Buttons.emplace_back(KitButton(panel, "DiscardButton"));
    modular->Buttons.emplace_back(KitButton(panel, "SaveButton"));
    popup->_modularComponent = modular;
    Engine::UIRect* input = Rect(at, "InputField", 500.0F);
    auto* field = input->SceneObject()->AddComponent<Engine::InputField>();
    field->SetTextComponent(Engine::Ref<Engine::TextComponent>(Text(input, "InputText")));
    popup->_inputField = field;
    Engine::UIRect* warning = Rect(at, "WarningLabelHolder", 500.0F);
    popup->_warningLabelHolder = warning;
    popup->_warningLabelText = Text(warning, "WarningLabelText");
    popup->_notifyRT = Rect(at, "NotifyRT");
}

// The logo's three layers, each an image; the custom logo draws the player's own.
UP::CompanyLogoImagesBehaviour* LogoImages(Engine::Transform* parent, const std::string& name, bool custom) {
    Engine::UIRect* rect = Rect(parent, name);
    auto* images = rect->SceneObject()->AddComponent<UP::CompanyLogoImagesBehaviour>();
    images->_companyBackgroundImage = ImageChild(rect, "CompanyBackgroundImage");
    images->_companyDecorationImage = ImageChild(rect, "CompanyDecorationImage");
    images->_companyLogoImage = ImageChild(rect, "CompanyLogoImage");
    images->_useCustomLogo = custom;
    return images;
}

// A sprite stepper with four colour buttons, each marked by its sub-component 0.
UP::CompanyLogoPickerBehaviour* LogoPicker(Engine::Transform* parent, const std::string& name) {
    Engine::UIRect* rect = Rect(parent, name, 600.0F);
    auto* picker = rect->SceneObject()->AddComponent<UP::CompanyLogoPickerBehaviour>();
    picker->_previewImage = ImageChild(rect, "PreviewImage");
    picker->_previousButton = KitButton(rect, "PreviousButton");
    picker->_nextButton = KitButton(rect, "NextButton");
    UX::UXLibHorizontalLayout* colors = HorizontalLayout(rect, "ColorMenu", 400.0F);
    for (int i = 0; i < 4; ++i) {
        const std::string colorName = "ColorMenuButton" + std::to_string(i);
        auto* button = KitButton(colors->Transform(), colorName);
        button->Image = button->SceneObject()->AddComponent<Engine::Image>();
        Engine::UIRect* marker = Rect(button->Transform(), "Selected");
        UX::UXLibSubComponent part;
        part.Name = "Selected";
        part.MainHolder = marker;
        button->SubComponents.push_back(part);
        picker->_colorMenuButtons.emplace_back(button);
    }
    return picker;
}

void BuildCompanyLogo(Engine::SceneObject& root) {
    Engine::Transform* at = root.Transform();
    auto* popup = root.AddComponent<UP::CompanyLogoPopupBehaviour>();
    popup->_logoImages = LogoImages(at, "LogoImages", false);
    popup->_randomButton = KitButton(at, "RandomButton");
    popup->_saveButton = KitButton(at, "SaveButton");
    popup->_logoPicker = LogoPicker(at, "LogoPicker");
    popup->_decorationPicker = LogoPicker(at, "DecorationPicker");
    popup->_backgroundPicker = LogoPicker(at, "BackgroundPicker");
}

// A labelled kit component: its text on a child.
UX::UXLibBasicComponent* Labelled(Engine::Transform* parent, const std::string& name) { return Component(parent, name); }

void BuildCompanyProfile(Engine::SceneObject& root) {
    Engine::Transform* at = root.Transform();
    auto* popup = root.AddComponent<UP::CompanyProfilePopupBehaviour>();
    auto* logo = KitButton(at, "EditLogoButton");
    logo->Image = ImageChild(logo->Transform(), "EditLogoIcon");
    popup->_editLogoButton = logo;
    auto* name = KitButton(at, "EditCompanyNameButton");
    name->Image = ImageChild(name->Transform(), "EditCompanyNameIcon");
    popup->_editCompanyNameButton = name;
    popup->_companyName = Labelled(at, "CompanyName");
    popup->_companyRank = Labelled(at, "CompanyRank");
    popup->_rankNameText = Text(at, "RankNameText");
    popup->_trophyHolder = HorizontalLayout(at, "TrophyHolder", 500.0F);
    // No trophy is shown yet: the holder is emptied at every open.
    Engine::UIRect* trophy = Rect(at, "TrophyItemTemplate");
    trophy->SceneObject()->SetActive(false);
    popup->_trophyItemTemplate = Engine::Ref<Engine::SceneObject>(trophy->SceneObject());
    popup->_progressBar = Bar(at, "ProgressBar");
    popup->_backButton = KitButton(at, "BackButton");
    popup->_closeButton = Rect(at, "CloseButton")->SceneObject()->AddComponent<Engine::Button>();
}

SW::UpgradeButton* ValueUpgradeButton(Engine::Transform* parent) {
    Engine::UIRect* rect = Rect(parent, "UpgradeButton");
    auto* button = rect->SceneObject()->AddComponent<SW::UpgradeButton>();
    button->Button = rect->SceneObject()->AddComponent<Engine::Button>();
    button->Text = Text(rect, "UpgradeButtonText");
    for (const char* face : {"UpgradeFace", "InProgressFace", "MaxLevelFace", "ClaimFace"}) {
        Engine::UIRect* holder = Rect(rect, face);
        UX::UXLibSubComponent part;
        part.Name = face;
        part.MainHolder = holder;
        part.Text = Text(holder, std::string(face) + "Text");
        button->SubComponents.push_back(part);
    }
    button->_maxLevelImageText = Component(button->SubComponents[2].MainHolder.Get(), "MaxLevelImageText");
    return button;
}

// A bar of the company value graph: 50 high at the least, 250 at the most.
UP::CompanyLevelGraphItemBehaviour* CompanyLevelGraphItem(Engine::Transform* parent, int index) {
    Engine::UIRect* rect = Rect(parent, "CompanyLevelGraphItem" + std::to_string(index));
    Engine::Transform* at = rect;
    auto* bar = rect->SceneObject()->AddComponent<UP::CompanyLevelGraphItemBehaviour>();
    bar->_companyValueText = Text(at, "CompanyValueText");
    bar->_companyNameText = Text(at, "CompanyNameText");
    bar->_companyLogoImage = ImageChild(at, "CompanyLogoImage");
    bar->_uiRect = rect;
    bar->_minHeight = 50;
    bar->_maxHeight = 250;
    bar->_stateManager = States(at, "StateManager", {"Another", "Yours"});
    bar->_anotherCompanyState = "Another";
    bar->_yourCompanyState = "Yours";
    return bar;
}

// The graph of the player among its five nearest competitors.
UP::CompanyValueGraphBehaviour* Graph(Engine::Transform* parent) {
    Engine::UIRect* rect = Rect(parent, "Graph", 600.0F);
    auto* graph = rect->SceneObject()->AddComponent<UP::CompanyValueGraphBehaviour>();
    graph->_companyTempFakeButton = KitButton(rect, "CompanyTempFakeButton");
    UX::UXLibHorizontalLayout* bars = HorizontalLayout(rect, "CompanyLevelGraphItemsHolder", 600.0F);
    graph->_companyLevelGraphItemsHolder = bars;
    for (int i = 0; i < 5; ++i) graph->_companyLevelGraphItems.emplace_back(CompanyLevelGraphItem(bars->Transform(), i));
    graph->_graphStateManager = States(rect, "GraphStateManager", {"Company", "Competition"});
    graph->_companyGraphState = "Company";
    graph->_competitionGraphState = "Competition";
    return graph;
}

// Two counters of competitions and challenges won.
void BuildCompanyValue(Engine::SceneObject& root) {
    Engine::Transform* at = root.Transform();
    auto* popup = root.AddComponent<UP::CompanyValuePopupBehaviour>();
    popup->_companyLogoImage = ImageChild(at, "CompanyLogoImage");
    popup->_companyRank = Labelled(at, "CompanyRank");
    popup->_companyRankNameText = Text(at, "CompanyRankNameText");
    for (int i = 0; i < 2; ++i)
        popup->_competitionsChallengesItems.emplace_back(Labelled(at, "CompetitionsChallengesItem" + std::to_string(i)));
    popup->_upgradeButton = ValueUpgradeButton(at);
    popup->_progressBar = Bar(at, "ProgressBar");
    popup->_backButton = KitButton(at, "BackButton");
    popup->_closeButton = Rect(at, "CloseButton")->SceneObject()->AddComponent<Engine::Button>();
    popup->_graph = Graph(at);
}

} // namespace

void RegisterCompanyPopupTemplates(const std::string& folder) {
    const auto add = [&folder](std::string_view id, void (*build)(Engine::SceneObject&)) {
        Engine::Resources::RegisterTemplate(folder + "/" + std::string(id), build);
    };
    add(PopupIds::CompanyProfile, &BuildCompanyProfile);
    add(PopupIds::CompanyName, &BuildCompanyName);
    add(PopupIds::CompanyLogo, &BuildCompanyLogo);
    add(PopupIds::CompanyValue, &BuildCompanyValue);
}

} // namespace Content::Templates::Popups::LiveOps
