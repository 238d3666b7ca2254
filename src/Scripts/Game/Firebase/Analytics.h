/*
 * Separates the callers of analytics events from what happens to them. Callers hold an IAnalytics,
 * behind which stands either the sender, Analytics, or the silent DummyAnalytics. Neither class
 * has fields, so the calls depend on no earlier call and need no set order as far as these types
 * go. Absent values travel as std::optional down to the sender, which decides between leaving a
 * parameter out and sending a substitute.
 */
#pragma once
// The game's standard analytics events, each mapped to one or two events of the analytics SDK
// with their parameter names. DummyAnalytics sends nothing.
#include <cstdint>
#include <optional>
#include <string>

namespace Quarrowe::Common::Firebase {

// A new event has to be added here and in both classes below: a pure virtual method without an
// override leaves a class abstract, and creating it no longer compiles.
class IAnalytics {
public:
    // Lets an implementation be destroyed correctly through a pointer to the interface.
    virtual ~IAnalytics() = default;
    // The ad platform is implied by the method and is not an argument. The other values follow the
    // rules of the overload with optionals.
    virtual void SendIronSourceAdImpression(const std::optional<std::string>& adNetwork,
                                            const std::optional<std::string>& adUnit,
                                            const std::optional<std::string>& instanceName,
                                            std::optional<double> revenue) = 0;
    // Unlike in the other events, an absent value is not left out here but replaced, by an empty
    // text or by 0.0. The currency is no argument either; the sender fills it in.
    virtual void SendAdImpression(const std::optional<std::string>& platform, const std::optional<std::string>& adNetwork,
                                  const std::optional<std::string>& adUnit,
                                  const std::optional<std::string>& instanceName, std::optional<double> revenue) = 0;
    // The two overloads differ in their number of arguments, five against six, which keeps a call
    // with plain strings from being ambiguous. Here the caller names the currency that value is
    // counted in.
    virtual void SendAdImpression(const std::string& platform, const std::string& adSource, const std::string& adUnit,
                                  const std::string& adFormat, const std::string& currency, double value) = 0;
    // An absent screenClass drops that parameter from the event, while an empty string is sent as
    // it is.
    virtual void SendScreenView(const std::string& screenName, const std::optional<std::string>& screenClass) = 0;
    // Both arguments can be missing from the sent event: the name when absent, the value when it
    // is 0.
    virtual void SendEarnVirtualCurrency(const std::optional<std::string>& virtualCurrencyName, std::int32_t value) = 0;
    // Amount and currency name are sent in any case, also an amount of 0; just itemName may be
    // left out. Pass the amount as a positive number, as FirebaseAnalyticsManager does, since the
    // event name already says that it was spent.
    virtual void SendSpendVirtualCurrency(std::int32_t value, const std::string& virtualCurrencyName,
                                          const std::optional<std::string>& itemName) = 0;
    virtual void SendTutorialBegin() = 0;
    virtual void SendTutorialComplete() = 0;
    // Level 0 is treated as not given and left out, so a level count passed here should start at
    // 1.
    virtual void SendLevelUp(std::int32_t level, const std::optional<std::string>& character) = 0;
    virtual void SendUnlockAchievement(const std::string& achievementId) = 0;
    virtual void SendOutOfEnergy() = 0;
    virtual void SendQuestComplete(const std::string& questId) = 0;
    // The group is sent for any number, 0 included.
    virtual void SendAbTest(const std::string& name, std::int32_t group) = 0;
};

// An optional parameter is left out when its argument is absent, or 0 for integers.
class Analytics final : public IAnalytics {
public:
    // The overrides keep the parameter order of the interface. Several neighbouring parameters
    // share one type, so swapping two of them would still compile and put values under the wrong
    // names.
    void SendIronSourceAdImpression(const std::optional<std::string>& adNetwork,
                                    const std::optional<std::string>& adUnit,
                                    const std::optional<std::string>& instanceName,
                                    std::optional<double> revenue) override;
    void SendAdImpression(const std::optional<std::string>& platform, const std::optional<std::string>& adNetwork,
                          const std::optional<std::string>& adUnit, const std::optional<std::string>& instanceName,
                          std::optional<double> revenue) override;
    void SendAdImpression(const std::string& platform, const std::string& adSource, const std::string& adUnit,
                          const std::string& adFormat, const std::string& currency, double value) override;
    void SendScreenView(const std::string& screenName, const std::optional<std::string>& screenClass) override;
    void SendEarnVirtualCurrency(const std::optional<std::string>& virtualCurrencyName, std::int32_t value) override;
    void SendSpendVirtualCurrency(std::int32_t value, const std::string& virtualCurrencyName,
                                  const std::optional<std::string>& itemName) override;
    void SendTutorialBegin() override;
    void SendTutorialComplete() override;
    void SendLevelUp(std::int32_t level, const std::optional<std::string>& character) override;
    // Sends nothing.
    void SendUnlockAchievement(const std::string&) override {}
    void SendOutOfEnergy() override;
    void SendQuestComplete(const std::string& questId) override;
    void SendAbTest(const std::string& name, std::int32_t group) override;
};

// Stands in wherever an IAnalytics is expected but no event may leave the game. Callers then need
// no null check and no condition around their calls.
class DummyAnalytics final : public IAnalytics {
public:
    void SendIronSourceAdImpression(const std::optional<std::string>&, const std::optional<std::string>&,
                                    const std::optional<std::string>&, std::optional<double>) override {}
    void SendAdImpression(const std::optional<std::string>&, const std::optional<std::string>&,
                          const std::optional<std::string>&, const std::optional<std::string>&,
                          std::optional<double>) override {}
    void SendAdImpression(const std::string&, const std::string&, const std::string&, const std::string&,
                          const std::string&, double) override {}
    void SendScreenView(const std::string&, const std::optional<std::string>&) override {}
    void SendEarnVirtualCurrency(const std::optional<std::string>&, std::int32_t) override {}
    void SendSpendVirtualCurrency(std::int32_t, const std::string&, const std::optional<std::string>&) override {}
    void SendTutorialBegin() override {}
    void SendTutorialComplete() override {}
    void SendLevelUp(std::int32_t, const std::optional<std::string>&) override {}
    void SendUnlockAchievement(const std::string&) override {}
    void SendOutOfEnergy() override {}
    void SendQuestComplete(const std::string&) override {}
    void SendAbTest(const std::string&, std::int32_t) override {}
};

} // namespace Quarrowe::Common::Firebase
