/*
 * Turns typed event calls into named SDK events with parameter lists. Apart from a screen view
 * without a class, events go out through Log, which asks for the current SDK instance on each
 * call. Ad impressions pass from the network-specific method to the one with optionals and on to
 * the one with plain values, which sends. Nothing is kept between calls.
 */
#include "Scripts/Game/Firebase/Analytics.h"

#include <vector>

#include "Platform/AnalyticsSdk.h"

namespace Quarrowe::Common::Firebase {

namespace {

using Parameters = std::vector<Platform::AnalyticsParameter>;

void Log(const std::string& name, const Parameters& parameters) { Platform::AnalyticsSdk::Current()->LogEvent(name, parameters); }
void Log(const std::string& name) { Platform::AnalyticsSdk::Current()->LogEvent(name); }

// An empty string still counts as present and is added; just an absent value is skipped.
void AddText(Parameters& parameters, const char* name, const std::optional<std::string>& value) {
    if (value) parameters.push_back({name, *value});
}
// Zero stands for "not given" here, while a negative value is added like a positive one.
void AddInteger(Parameters& parameters, const char* name, std::int32_t value) {
    if (value != 0) parameters.push_back({name, static_cast<std::int64_t>(value)});
}

} // namespace

void Analytics::SendIronSourceAdImpression(const std::optional<std::string>& adNetwork,
                                           const std::optional<std::string>& adUnit,
                                           const std::optional<std::string>& instanceName,
                                           std::optional<double> revenue) {
    // Five arguments select the overload with optionals, which fills in whatever is absent.
    SendAdImpression(std::optional<std::string>("ironSource"), adNetwork, adUnit, instanceName, revenue);
}

// Absent texts become empty strings and absent revenue becomes 0.0, so the event has its full set
// of parameters. For example, platform "ironSource", network "net", no unit, instance "inst" and
// no revenue give ad_source "net", an empty ad_unit_name, ad_format "inst" and value 0.0 in USD.
void Analytics::SendAdImpression(const std::optional<std::string>& platform,
                                 const std::optional<std::string>& adNetwork, const std::optional<std::string>& adUnit,
                                 const std::optional<std::string>& instanceName, std::optional<double> revenue) {
    // The sixth argument, the currency, selects the plain overload; without it this call would not
    // leave the five-argument one.
    SendAdImpression(platform.value_or(""), adNetwork.value_or(""), adUnit.value_or(""), instanceName.value_or(""),
                     "USD", revenue.value_or(0.0));
}

void Analytics::SendAdImpression(const std::string& platform, const std::string& adSource, const std::string& adUnit,
                                 const std::string& adFormat, const std::string& currency, double value) {
    const Parameters parameters = {{"ad_platform", platform}, {"ad_source", adSource}, {"ad_unit_name", adUnit},
                                   {"ad_format", adFormat},   {"currency", currency},  {"value", value}};
    // Both events carry the same list, so adding up value across the two names counts an
    // impression twice.
    Log("ad_impression", parameters);
    Log("custom_ad_impression", parameters);
}

void Analytics::SendScreenView(const std::string& screenName, const std::optional<std::string>& screenClass) {
    // The lone screen name goes to the SDK without building a list. Returning here also keeps the
    // dereference of screenClass below valid.
    if (!screenClass) {
        Platform::AnalyticsSdk::Current()->LogEvent("screen_view", "screen_name", screenName);
        return;
    }
    Log("screen_view", {{"screen_name", screenName}, {"screen_class", *screenClass}});
}

// With no name and a value of 0 the list stays empty, and the event is still sent.
void Analytics::SendEarnVirtualCurrency(const std::optional<std::string>& virtualCurrencyName, std::int32_t value) {
    Parameters parameters;
    AddText(parameters, "virtual_currency_name", virtualCurrencyName);
    AddInteger(parameters, "value", value);
    Log("earn_virtual_currency", parameters);
}

void Analytics::SendSpendVirtualCurrency(std::int32_t value, const std::string& virtualCurrencyName,
                                         const std::optional<std::string>& itemName) {
    // The amount is put in directly and not through AddInteger, so a spending of 0 still shows its
    // value.
    Parameters parameters = {{"value", static_cast<std::int64_t>(value)}, {"virtual_currency_name", virtualCurrencyName}};
    AddText(parameters, "item_name", itemName);
    Log("spend_virtual_currency", parameters);
}

void Analytics::SendTutorialBegin() { Log("tutorial_begin"); }
void Analytics::SendTutorialComplete() { Log("tutorial_complete"); }

void Analytics::SendLevelUp(std::int32_t level, const std::optional<std::string>& character) {
    Parameters parameters;
    AddInteger(parameters, "level", level);
    AddText(parameters, "character", character);
    Log("level_up", parameters);
}

void Analytics::SendOutOfEnergy() { Log("out_of_energy"); }

void Analytics::SendQuestComplete(const std::string& questId) { Log("quest_complete", {{"quest_id", questId}}); }

// The group is written directly because group 0 must show up in the event; AddInteger would drop
// it.
void Analytics::SendAbTest(const std::string& name, std::int32_t group) {
    Log("abtest", {{"name", name}, {"group", static_cast<std::int64_t>(group)}});
}

} // namespace Quarrowe::Common::Firebase
