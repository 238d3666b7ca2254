#pragma once
// What the host of the demographic questionnaire hands in (the reward shown, the callbacks) and
// reads back (age, gender, where the player heard of the game) when ConfirmFinishCallback runs.
#include <cstdint>
#include <functional>
#include <string>

#include "System/Enum.h"

namespace Quarrowe::Common::UxQuestionnaires::Demographic {

enum class GenderType : int { undefined = 0, female = 1, male = 2, not_listed = 3 };
SYSTEM_ENUM(GenderType, undefined, female, male, not_listed)

// The pages; a page's id is its name.
enum class DemographicQnPartName : int {
    Undefined = 0,
    ProcessingConditions = 1,
    GenderSelection = 2,
    AgeSelection = 3,
    GameSourceSelection = 4
};
SYSTEM_ENUM(DemographicQnPartName, Undefined, ProcessingConditions, GenderSelection, AgeSelection, GameSourceSelection)

class IOutputAgeGender {
public:
    virtual ~IOutputAgeGender() = default;
    virtual std::int32_t OutputSelectedAge() const = 0;
    virtual std::int32_t OutputSelectedGender() const = 0;
};

class IOutputGameSource {
public:
    virtual ~IOutputGameSource() = default;
    virtual std::int32_t OutputFrom() const = 0;
};

class DemographicQnParameters final : public IOutputAgeGender, public IOutputGameSource {
public:
    std::int32_t RewardAmount = 0;
    std::function<void()> OpenTermsOfServiceCallback;
    std::function<void()> OpenPrivacyPolicyCallback;
    // The player declined the conditions.
    std::function<void()> ClosePopupCallback;
    // The player confirmed the age, the last answer.
    std::function<void()> ConfirmFinishCallback;

    // Age 1 to 99; 0 while none is entered.
    std::int32_t OutputSelectedAge() const override { return _outputSelectedAge; }
    void SetOutputSelectedAge(std::int32_t age) { _outputSelectedAge = age; }
    // A GenderType value.
    std::int32_t OutputSelectedGender() const override { return _outputSelectedGender; }
    void SetOutputSelectedGender(std::int32_t gender) { _outputSelectedGender = gender; }
    // The chosen source's 1-based position; 0 while none is chosen.
    std::int32_t OutputFrom() const override { return _outputFrom; }
    void SetOutputFrom(std::int32_t from) { _outputFrom = from; }

private:
    std::int32_t _outputSelectedAge = 0;
    std::int32_t _outputSelectedGender = 0;
    std::int32_t _outputFrom = 0;
};

} // namespace Quarrowe::Common::UxQuestionnaires::Demographic
