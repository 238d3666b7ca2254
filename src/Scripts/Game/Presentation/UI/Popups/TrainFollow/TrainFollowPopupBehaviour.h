#pragma once
// "train_follow" accompanies the world camera while it follows a train: it names the train, offers
// the way to the train list and, when it closes, tells the camera to stop following.
// "starting_new_line" asks the player to confirm a new automation line: two texts, the line's
// income per period, its price and the confirm button, which closes and then runs the caller's
// action (a close by any other way runs nothing).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibContainer.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Presentation/Popups/PopupBehaviours.h"
#include "Scripts/Game/Presentation/Popups/TrainFollowPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Presentation::UI::Popups {

class TrainFollowPopupBehaviour final
    : public Engine::Cloneable<TrainFollowPopupBehaviour,
                               UI::Popup::CVPopup<::Game::Presentation::Popups::TrainFollowPopupParameters>>,
      public ::Game::Presentation::Popups::TrainFollowPopupBehaviour {
    using Base = UI::Popup::CVPopup<::Game::Presentation::Popups::TrainFollowPopupParameters>;

public:
    TrainFollowPopupBehaviour() = default;
    TrainFollowPopupBehaviour(const TrainFollowPopupBehaviour& other)
        : Cloneable(other), ::Game::Presentation::Popups::TrainFollowPopupBehaviour(other),
          _trainsButton(other._trainsButton), _trainName(other._trainName) {}

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _trainsButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _trainName;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::TrainFollowPopupParameters::PopupId);
    }
    // The parameters' follow target; none before the first open.
    Engine::Ref<Engine::Transform> GetFollowedTrain() const override;
    void HideTrainButton() override;
    // Opens the train list on its in-use tab; this popup stays open.
    void OnClickTrainList(bool isEnabled);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_trainsButton);
        map(_trainName);
    }
    std::string TypeName() const override { return "TrainFollowPopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    // The name key of the train: a locomotive for a cargo train, else a passenger train, else a
    // wagon; empty when no definition has the id.
    std::string NameKey(const std::string& trainId, bool isCargoTrain) const;
};

struct StartingNewLinePopupParameters {
    static constexpr std::string_view PopupId = "starting_new_line";

    StartingNewLinePopupParameters() = default;
    StartingNewLinePopupParameters(std::function<void()> confirmCallback, std::string firstInfoTextLocaKey,
                                   std::string secondInfoTextLocaKey, std::int32_t amount,
                                   Game::Model::Identifiers::UISpriteId amountSpriteId,
                                   Game::Model::ValueObjects::ItemCollectionVO incomePerHour,
                                   std::int32_t incomeInSeconds)
        : ConfirmCallback(std::move(confirmCallback)), FirstInfoTextLocaKey(std::move(firstInfoTextLocaKey)),
          SecondInfoTextLocaKey(std::move(secondInfoTextLocaKey)), Amount(amount),
          AmountSpriteId(std::move(amountSpriteId)), IncomePerHour(std::move(incomePerHour)),
          IncomeInSeconds(incomeInSeconds) {}

    std::function<void()> ConfirmCallback;
    std::string FirstInfoTextLocaKey;
    std::string SecondInfoTextLocaKey;
    // The price.
    std::int32_t Amount = 0;
    Game::Model::Identifiers::UISpriteId AmountSpriteId;
    // Its first item is shown.
    Game::Model::ValueObjects::ItemCollectionVO IncomePerHour;
    // The length of the income period.
    std::int32_t IncomeInSeconds = 0;
};

// The texts the two automation screens pass.
struct StartingNewLineLocaKeys {
    static constexpr std::string_view StartingNewLineText1Cargo = "GUI462";
    static constexpr std::string_view StartingNewLineText2Cargo = "GUI504";
    static constexpr std::string_view StartingNewLineText1Passenger = "GUI465";
    static constexpr std::string_view StartingNewLineText2Passenger = "GUI505";
};

class StartingNewLinePopupBehaviour final
    : public Engine::Cloneable<StartingNewLinePopupBehaviour, UI::Popup::CVPopup<StartingNewLinePopupParameters>> {
    using Base = UI::Popup::CVPopup<StartingNewLinePopupParameters>;

public:
    StartingNewLinePopupBehaviour() = default;
    StartingNewLinePopupBehaviour(const StartingNewLinePopupBehaviour& other)
        : Cloneable(other), _firstInfoText(other._firstInfoText), _secondInfoText(other._secondInfoText),
          _incomePerTime(other._incomePerTime), _amount(other._amount), _confirmButton(other._confirmButton) {}

    Engine::Ref<Engine::TextComponent> _firstInfoText;
    Engine::Ref<Engine::TextComponent> _secondInfoText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibContainer> _incomePerTime;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _amount;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _confirmButton;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(StartingNewLinePopupParameters::PopupId); }
    void OnClickConfirm(bool isEnabled);
    // " / {whole hours}h" of an income period.
    static std::string PeriodText(std::int32_t incomeInSeconds);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_firstInfoText);
        map(_secondInfoText);
        map(_incomePerTime);
        map(_amount);
        map(_confirmButton);
    }
    std::string TypeName() const override { return "StartingNewLinePopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;
};

} // namespace Game::Presentation::UI::Popups
