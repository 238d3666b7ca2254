#pragma once
// Reports game events to the analytics sender: level-ups, gems earned and spent, opened popups
// and screen changes. Listens from its construction until Dispose.
#include <memory>

#include "Scripts/Game/Firebase/Analytics.h"

namespace Quarrowe::Common {
class EventAggregator;
}
namespace Plugins::Quarrowe::Firebase {
class NuvoFirebase;
}

namespace Game::Firebase::Implementation {

class FirebaseAnalyticsManager {
public:
    static constexpr const char* LogTag = "Firebase Analytics";

    FirebaseAnalyticsManager(const Plugins::Quarrowe::Firebase::NuvoFirebase& firebase,
                             Quarrowe::Common::EventAggregator* eventAggregator);
    ~FirebaseAnalyticsManager();
    FirebaseAnalyticsManager(const FirebaseAnalyticsManager&) = delete;
    FirebaseAnalyticsManager& operator=(const FirebaseAnalyticsManager&) = delete;

    void Dispose();

    template <class E>
    void OnEvent(const E& event);

private:
    template <bool Register>
    void Subscribe();

    std::shared_ptr<Quarrowe::Common::Firebase::IAnalytics> _analytics;
    Quarrowe::Common::EventAggregator* _eventAggregator;
};

} // namespace Game::Firebase::Implementation
