#pragma once
// "company_value": the player's company between its nearest invented competitors (five bars), the
// company level with the progress towards the next one, and the upgrade button that raises the
// level ("Company:LevelUp") once the value has reached the next level's minimum.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Game/Model/Company/CompanyEvents.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/UpgradeButton.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyValue/CompanyValueEntry.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyValue/CompanyValueGraphBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyValue/CompanyValuePopupParameters.h"

namespace Game::Presentation::UI::Popups {

class CompanyValuePopupBehaviour final
    : public Engine::Cloneable<CompanyValuePopupBehaviour, UI::Popup::CVPopup<CompanyValuePopupParameters>> {
    using Base = UI::Popup::CVPopup<CompanyValuePopupParameters>;

public:
    CompanyValuePopupBehaviour() = default;
    CompanyValuePopupBehaviour(const CompanyValuePopupBehaviour& other)
        : Cloneable(other), _companyLogoImage(other._companyLogoImage), _companyRank(other._companyRank),
          _companyRankNameText(other._companyRankNameText), _competitionsChallengesItems(other._competitionsChallengesItems),
          _upgradeButton(other._upgradeButton), _progressBar(other._progressBar), _backButton(other._backButton),
          _closeButton(other._closeButton), _graph(other._graph) {}

    // Set on the template.
    Engine::Ref<Engine::Image> _companyLogoImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _companyRank;
    Engine::Ref<Engine::TextComponent> _companyRankNameText;
    std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent>> _competitionsChallengesItems;
    Engine::Ref<SharedWidgets::UpgradeButton> _upgradeButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _backButton;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<CompanyValueGraphBehaviour> _graph;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(CompanyValuePopupParameters::PopupId); }

    // The twelve competitors, lowest first, of the player's name pool and era year.
    std::vector<CompanyValueEntry> GetCompetitors() const;
    // The five bars from left to right: the player between its nearest competitors (a tie places
    // the player above). The competitors are n >= 4 entries, lowest first.
    static std::vector<CompanyValueEntry> GetCompaniesToShowOnGraph(const std::vector<CompanyValueEntry>& competitors,
                                                                    const CompanyValueEntry& player);
    void RefreshCompetitorsGraph();
    void RefreshCompanyRank();
    void RefreshCompetitionsAndChallenges();
    void UpgradeButtonClick(bool isEnabled);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_companyLogoImage);
        map(_companyRank);
        map(_companyRankNameText);
        map(_competitionsChallengesItems);
        map(_upgradeButton);
        map(_progressBar);
        map(_backButton);
        map(_closeButton);
        map(_graph);
    }
    std::string TypeName() const override { return "CompanyValuePopupBehaviour"; }

protected:
    void Init() override;
    void OnOpened() override;
    void OnClosed() override;

private:
    void OnCompanyPointsChanged(const Game::Model::Company::CompanyEvents::CompanyPointsChangedEvent& evt);
    void OnCompanyChanged(const Game::Model::Company::CompanyEvents::CompanyChangedEvent& evt);
    void UnregisterHandlers();
    CompanyValueEntry PlayerEntry() const;
};

} // namespace Game::Presentation::UI::Popups
