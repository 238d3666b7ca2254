/*
 * Imitates an ads SDK in memory: it records requests and fires events only when told to. LoadAd
 * and ShowAd just append to the call list, so a caller drives an ad's life through the Raise
 * methods, for instance RaiseLoaded, RaiseDisplayed and then RaiseHidden. Where an event changes
 * readiness, the change is made before the listeners run, so one that asks IsAdReady sees the new
 * state. Listeners are called directly, so they have all returned by the time a Raise method does.
 */
#include "Platform/AdsMediationSdk.h"

namespace Platform {

int FakeAdsMediationSdk::SubscribeInitialized(InitializedListener listener) {
    // Both kinds of listener draw from one counter, so a token handed out here is not reused for
    // an ad listener. Subscribing after initialization does not call the listener; only
    // CompleteInitialization does.
    const int token = _nextToken++;
    _initializedListeners.emplace(token, std::move(listener));
    return token;
}

int FakeAdsMediationSdk::SubscribeAdEvents(MediationAdFormat format, MediationAdListener listener) {
    const int token = _nextToken++;
    // The format is stored beside the listener, and ForEachListener uses it to pick who hears an
    // event.
    _adListeners.emplace(token, std::make_pair(format, std::move(listener)));
    return token;
}

std::string FakeAdsMediationSdk::FormatName(MediationAdFormat format) {
    // These words become part of the recorded call names, such as "load rewarded", which Loads
    // compares against.
    return format == MediationAdFormat::Rewarded ? "rewarded" : "interstitial";
}

void FakeAdsMediationSdk::LoadAd(MediationAdFormat format, const std::string& unit) {
    // Only recorded: the unit does not become ready until RaiseLoaded or SetReady says so.
    _calls.push_back({"load " + FormatName(format), unit, {}});
}

bool FakeAdsMediationSdk::IsAdReady(MediationAdFormat format, const std::string& unit) const {
    return _ready.contains({format, unit});
}

void FakeAdsMediationSdk::ShowAd(MediationAdFormat format, const std::string& unit, const std::string& placement) {
    // Recorded whether or not the unit is ready, and its readiness is left as it was.
    _calls.push_back({"show " + FormatName(format), unit, placement});
}

std::vector<std::string> FakeAdsMediationSdk::Loads(MediationAdFormat format) const {
    std::vector<std::string> units;
    const std::string name = "load " + FormatName(format);
    for (const auto& call : _calls) {
        // Units come back in call order with repeats kept: loading A, showing A, then loading B
        // and A gives A, B, A.
        if (call.Name == name) units.push_back(call.Unit);
    }
    return units;
}

void FakeAdsMediationSdk::CompleteInitialization(const std::string& countryCode) {
    // The state and country are set first, so listeners run against a finished initialization.
    _initialized = true;
    _configuration.CountryCode = countryCode;
    // A listener may unsubscribe itself while it runs: walk a copy.
    const auto listeners = _initializedListeners;
    for (const auto& [token, listener] : listeners) {
        // The lookup in the live map skips a listener that an earlier one has just unsubscribed.
        // One subscribed during the walk is not in the copy and waits for the next call. An empty
        // std::function would throw if called, hence the second test.
        if (_initializedListeners.contains(token) && listener) listener(_configuration);
    }
}

template <class F>
void FakeAdsMediationSdk::ForEachListener(MediationAdFormat format, F&& call) {
    // The callbacks run from this copy, so a listener that unsubscribes itself does not destroy
    // the function it is running in.
    const auto listeners = _adListeners;
    for (const auto& [token, entry] : listeners) {
        if (entry.first == format && _adListeners.contains(token)) call(entry.second);
    }
}

void FakeAdsMediationSdk::SetReady(MediationAdFormat format, const std::string& unit, bool ready) {
    if (ready) {
        // Format and unit together form the key, so a unit ready as rewarded is not thereby ready
        // as interstitial.
        _ready.insert({format, unit});
    } else {
        _ready.erase({format, unit});
    }
}

void FakeAdsMediationSdk::RaiseLoaded(MediationAdFormat format, const std::string& unit, MediationAdInfo info) {
    SetReady(format, unit, true);
    // Fills in the unit only when the caller left it out; info is taken by value so that it can be
    // changed here.
    if (info.AdUnitIdentifier.empty()) info.AdUnitIdentifier = unit;
    ForEachListener(format, [&](const MediationAdListener& l) {
        // Each callback of a listener is optional, and those left empty are skipped.
        if (l.Loaded) l.Loaded(unit, info);
    });
}

void FakeAdsMediationSdk::RaiseLoadFailed(MediationAdFormat format, const std::string& unit, MediationErrorInfo error) {
    // A failed load also withdraws the readiness left by an earlier successful one.
    SetReady(format, unit, false);
    ForEachListener(format, [&](const MediationAdListener& l) {
        if (l.LoadFailed) l.LoadFailed(unit, error);
    });
}

void FakeAdsMediationSdk::RaiseDisplayed(MediationAdFormat format, const std::string& unit, MediationAdInfo info) {
    // Being displayed does not end readiness; RaiseHidden and RaiseDisplayFailed do.
    ForEachListener(format, [&](const MediationAdListener& l) {
        if (l.Displayed) l.Displayed(unit, info);
    });
}

void FakeAdsMediationSdk::RaiseClicked(MediationAdFormat format, const std::string& unit, MediationAdInfo info) {
    ForEachListener(format, [&](const MediationAdListener& l) {
        if (l.Clicked) l.Clicked(unit, info);
    });
}

void FakeAdsMediationSdk::RaiseReceivedReward(const std::string& unit, MediationAdInfo info) {
    // There is no format parameter: only rewarded listeners can hear of a reward, and they get a
    // default one.
    ForEachListener(MediationAdFormat::Rewarded, [&](const MediationAdListener& l) {
        if (l.ReceivedReward) l.ReceivedReward(unit, MediationReward{}, info);
    });
}

void FakeAdsMediationSdk::RaiseRevenuePaid(MediationAdFormat format, const std::string& unit, MediationAdInfo info) {
    ForEachListener(format, [&](const MediationAdListener& l) {
        if (l.RevenuePaid) l.RevenuePaid(unit, info);
    });
}

void FakeAdsMediationSdk::RaiseHidden(MediationAdFormat format, const std::string& unit, MediationAdInfo info) {
    // A hidden ad is used up, so a listener that checks readiness from its Hidden callback finds
    // that it must load again.
    SetReady(format, unit, false);
    ForEachListener(format, [&](const MediationAdListener& l) {
        if (l.Hidden) l.Hidden(unit, info);
    });
}

void FakeAdsMediationSdk::RaiseDisplayFailed(MediationAdFormat format, const std::string& unit,
                                             MediationErrorInfo error, MediationAdInfo info) {
    // An ad that could not be displayed counts as used up too, just like a hidden one.
    SetReady(format, unit, false);
    ForEachListener(format, [&](const MediationAdListener& l) {
        if (l.DisplayFailed) l.DisplayFailed(unit, error, info);
    });
}

} // namespace Platform
