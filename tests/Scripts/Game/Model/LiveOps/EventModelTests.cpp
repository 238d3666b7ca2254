/*
 * Exercises the event model from loaded backend blocks to the commands it sends and the changes it
 * raises. LoadEvents turns player, event, job and era JSON into a context, after which the tests
 * move the fixture's clock with Advance or by assigning now, or feed in backend answers through
 * ServerCommand. Outcomes are read from three places: the scheduled triggers in ConfigData, the
 * lines the network recorded, and the journal that the listeners registered in LoadEvents write
 * to. A test that needs a particular moment has to set now before LoadEvents, because triggers,
 * started runs and dropped jobs are judged against the clock at loading.
 */
#include "Scripts/Game/Model/Event/EventModel.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Game/Model/Event/EventCommands.h"
#include "Scripts/Game/Model/Event/EventModelEvents.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Job/JobModelEvents.h"
#include "Scripts/Game/Model/LiveOps/LiveOpsFixture.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"

namespace Game::Model::Event {
namespace {

using namespace Identifiers;
using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;

DateTime At(int month, int day, int hour, int minute = 0, int second = 0) {
    return DateTime(2026, month, day, hour, minute, second, DateTimeKind::Utc);
}

// spring_run_1 activates on 1 April at 12:00 for 1 h of preparation and 24 h of progression;
// spring_run_2 activates on 1 May at 12:00.
const DateTime SpringActivation = At(4, 1, 12);

// Flattens a trigger into action, run and time to the second, so a failed comparison of lists is
// readable and the order of the triggers is compared along with their contents.
std::string Trigger(const EventModel::EventConfigData& trigger) {
    return System::ToString(trigger.EventActionType) + " " + trigger.EventRunId.Id() + " " +
           trigger.TriggerAt.ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss");
}

class EventModelTest : public Testing::LiveOpsTest {
protected:
    // Noon on 31 March, a day before spring_run_1 activates. Tests that do not set now themselves
    // work from this moment, when no spring run is due yet.
    System::DateTime StartTime() const override { return SpringActivation - TimeSpan::FromDays(1); }

    // The player's events may start from availableFrom (none: not yet); entries are "event" blocks.
    void LoadEvents(std::optional<DateTime> availableFrom, const std::string& entries = "",
                    const std::string& jobs = "") {
        // With no date the key is left out of the player block altogether, which is how a player
        // without available events is loaded.
        const std::string player =
            availableFrom ? R"({"Id": "p1", "Level": 1, "EventsAvailableFrom": ")" + Iso(*availableFrom) + R"("})"
                          : R"({"Id": "p1", "Level": 1})";
        LoadWith({{"player", player},
                  {"event", R"({"Events": [)" + entries + "]}"},
                  {"job", R"({"Jobs": [)" + jobs + "]}"},
                  {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"}});
        // The listeners are attached after LoadWith, so a change raised while loading does not
        // reach the journal through them. The journal therefore starts with what the test itself
        // causes, such as an advance of the clock or a backend command.
        model = context->Get<EventModel>();
        Listen<EventModelEvents::EventChangedEvent>([](const EventModelEvents::EventChangedEvent& e) -> std::string {
            return "changed " + e.EventId.Id() + " " + e.EventRunId.Id();
        });
        Listen<Job::JobModelEvents::JobsChangedEvent>(
            [](const Job::JobModelEvents::JobsChangedEvent& e) -> std::string { return "job gone " + e.JobId.Id(); });
    }
    // One "event" entry of the run, its phases ending at the given times.
    static std::string Entry(const std::string& eventId, const std::string& runId, DateTime startedAt,
                             DateTime prepareFinishAt, DateTime progressionFinishAt, DateTime expireAt,
                             const std::string& joinedAt = "") {
        // The four phase times are DateTimes formatted here, whereas joinedAt is text that the
        // caller has already formatted with Iso. An empty joinedAt omits the key, and the entry
        // then counts as not joined.
        return R"({"EventDefinitionId": ")" + eventId + R"(", "EventRunDefinitionId": ")" + runId +
               R"(", "StartedAt": ")" + Iso(startedAt) + R"(", "PrepareFinishAt": ")" + Iso(prepareFinishAt) +
               R"(", "ProgressionFinishAt": ")" + Iso(progressionFinishAt) + R"(", "ExpireAt": ")" + Iso(expireAt) +
               R"(")" + (joinedAt.empty() ? "" : R"(, "JoinedAt": ")" + joinedAt + R"(")") + "}";
    }
    // spring_run_1 as the backend starts it at its activation time.
    static std::string SpringEntry(const std::string& joinedAt = "") {
        // The hours are offsets from activation and add up: preparation ends after 1 h (1 April
        // 13:00), progression 24 h later at 25 h (2 April 13:00), and 2 h of expiration finish at
        // 27 h (2 April 15:00). Most expected times below come from these three boundaries.
        return Entry("event_spring", "spring_run_1", SpringActivation, SpringActivation + TimeSpan::FromHours(1),
                     SpringActivation + TimeSpan::FromHours(25), SpringActivation + TimeSpan::FromHours(27), joinedAt);
    }
    std::vector<std::string> Triggers() const {
        std::vector<std::string> texts;
        for (const auto& trigger : model->ConfigData()) texts.push_back(Trigger(trigger));
        return texts;
    }
    std::vector<std::string> Sent() const { return network.Lines(); }
    std::vector<std::string> Runs() const {
        std::vector<std::string> runs;
        for (const auto& entry : model->GetData().Events) runs.push_back(entry.EventRunDefinitionId.Id());
        return runs;
    }
    std::vector<std::string> Jobs() {
        std::vector<std::string> jobs;
        for (const auto& job : context->Get<Job::JobModel>()->GetJobs()) jobs.push_back(job.DefinitionId.Id());
        return jobs;
    }

    // Belongs to the context and is fetched anew by LoadEvents. After a TearDown and SetUp inside
    // a test it must not be used until LoadEvents has run again.
    EventModel* model = nullptr;
};

TEST_F(EventModelTest, WithoutEventsAvailableNothingIsScheduledAndOnlyTheTutorialCanStart) {
    // Spring_run_1 would be an hour into its schedule here, so the empty trigger list comes from
    // the missing availability and not from the date.
    now = SpringActivation + TimeSpan::FromHours(1);
    LoadEvents(std::nullopt);

    EXPECT_TRUE(model->ConfigData().empty());
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(model->CanStartEvent(EventRunId("spring_run_1")));
    EXPECT_TRUE(model->CanStartEvent(EventRunId("event_run_1"))) << "a run of the tutorial's event";

    // Both runs are requested, but a single line goes out: the request for the spring run is
    // dropped without sending anything, in agreement with CanStartEvent.
    model->UnlockEventByKey(EventRunId("event_run_1"));
    model->UnlockEventByKey(EventRunId("spring_run_1"));
    EXPECT_EQ(Sent(), std::vector<std::string>{R"(Event:Start {"EventRunDefinitionId":"event_run_1"})"});
    EXPECT_TRUE(network.sent[0].SendImmediately);
}

TEST_F(EventModelTest, ATutorialRunWithAnEntryCannotStartAgainUntilEventsAreAvailable) {
    // Preparation and progression end at now, which leaves the tutorial run in an hour of
    // expiration. That existing entry is what blocks another start while events are unavailable.
    LoadEvents(std::nullopt, Entry("event_tutorial", "event_run_1", now, now, now, now + TimeSpan::FromHours(1)));
    EXPECT_FALSE(model->CanStartEvent(EventRunId("event_run_1")));

    // The fixture is taken down and set up by hand to load a second, independent state in one
    // test. The entry has the same shape as before, and only the availability, now one second in
    // the past, differs.
    TearDown();
    SetUp();
    LoadEvents(now - TimeSpan::FromSeconds(1),
               Entry("event_tutorial", "event_run_1", now, now, now, now + TimeSpan::FromHours(1)));
    EXPECT_TRUE(model->CanStartEvent(EventRunId("event_run_1"))) << "once events are available, any run";
}

TEST_F(EventModelTest, ARunDueSoonGetsOneStartTriggerAndIsStartedOnce) {
    now = SpringActivation - TimeSpan::FromSeconds(10);
    LoadEvents(now - TimeSpan::FromDays(1));

    EXPECT_EQ(Triggers(), (std::vector<std::string>{"PREPARATION_START spring_run_1 2026-04-01T12:00:00",
                                                    "PREPARATION_START spring_run_2 2026-05-01T12:00:00"}));
    // Nine seconds bring the clock to 11:59:59 and send nothing. The tenth reaches 12:00:00
    // exactly, which already counts as due.
    Advance(TimeSpan::FromSeconds(9));
    EXPECT_TRUE(Sent().empty());
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(Sent(), std::vector<std::string>{R"(Event:Start {"EventRunDefinitionId":"spring_run_1"})"});

    // The answer has not come yet: a refresh sends nothing more.
    model->Refresh();
    // The run still has no entry, since no answer was delivered, yet neither the refresh nor a
    // further minute repeats the request. Its trigger has also left the list, so the model must
    // remember that a start is pending; without that, the run would look unstarted and be
    // requested again.
    Advance(TimeSpan::FromMinutes(1));
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Triggers(), std::vector<std::string>{"PREPARATION_START spring_run_2 2026-05-01T12:00:00"});
}

TEST_F(EventModelTest, ARunWaitsForEventsAvailableWhenThatComesLater) {
    now = SpringActivation + TimeSpan::FromHours(1);
    // The trigger time is the later of activation and availability: activation was at 12:00 and
    // availability comes at 14:00, so 14:00 is expected although the clock already reads 13:00.
    const DateTime availableFrom = SpringActivation + TimeSpan::FromHours(2);
    LoadEvents(availableFrom);

    EXPECT_EQ(Triggers(), (std::vector<std::string>{"PREPARATION_START spring_run_1 2026-04-01T14:00:00",
                                                    "PREPARATION_START spring_run_2 2026-05-01T12:00:00"}));
    // The trigger fires at the later time; the run is started then.
    Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(Sent(), std::vector<std::string>{R"(Event:Start {"EventRunDefinitionId":"spring_run_1"})"});
}

TEST_F(EventModelTest, ARunWhoseProgressionHasPassedWithoutAnEntryIsNeverStarted) {
    // 25 h after activation is 2 April 13:00, the very moment progression ends. The boundary
    // itself counts as passed, so no trigger is made for spring_run_1 and no start is sent.
    now = SpringActivation + TimeSpan::FromHours(25);
    LoadEvents(SpringActivation - TimeSpan::FromDays(1));

    EXPECT_EQ(Triggers(), std::vector<std::string>{"PREPARATION_START spring_run_2 2026-05-01T12:00:00"});
    EXPECT_TRUE(Sent().empty());
}

TEST_F(EventModelTest, AStartedRunRaisesOneChangeAtEachPhaseBoundary) {
    now = SpringActivation + TimeSpan::FromMinutes(30);
    LoadEvents(SpringActivation - TimeSpan::FromDays(1), SpringEntry());

    // A started run has end triggers in place of a start trigger, listed from the latest phase
    // back to the earliest. The list is therefore not sorted by time, and code that reads it must
    // not take the first element for the next one due.
    EXPECT_EQ(Triggers(), (std::vector<std::string>{"EXPIRY_END spring_run_1 2026-04-02T15:00:00",
                                                    "PROGRESSION_END spring_run_1 2026-04-02T13:00:00",
                                                    "PREPARATION_END spring_run_1 2026-04-01T13:00:00",
                                                    "PREPARATION_START spring_run_2 2026-05-01T12:00:00"}));
    const EventRunId run("spring_run_1");
    EXPECT_TRUE(model->IsEventInPreparation(run));
    EXPECT_EQ(model->GetRemainingPreparationTime(run), TimeSpan::FromMinutes(30));

    // From 12:30 this reaches 12:59, still inside preparation. The next minute lands on 13:00 and
    // raises the first change.
    Advance(TimeSpan::FromMinutes(29));
    EXPECT_TRUE(journal.empty());
    Advance(TimeSpan::FromMinutes(1));
    EXPECT_EQ(journal, std::vector<std::string>{"changed event_spring spring_run_1"});
    EXPECT_TRUE(model->IsEventInProgression(run));
    EXPECT_EQ(model->GetRemainingProgressionTime(run), TimeSpan::FromHours(24));

    Advance(TimeSpan::FromHours(24));
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_FALSE(model->IsEventInProgression(run));
    // Progression ended at 13:00, but the run counts as running until it expires at 15:00. Running
    // covers progression and expiration, not preparation.
    EXPECT_TRUE(model->IsEventRunning(run)) << "in expiration";

    Advance(TimeSpan::FromHours(2));
    EXPECT_EQ(journal.size(), 3u);
    EXPECT_FALSE(model->IsEventRunning(run));
    EXPECT_EQ(Triggers(), std::vector<std::string>{"PREPARATION_START spring_run_2 2026-05-01T12:00:00"});

    // The fired triggers are gone from the list, so another day on the clock repeats none of them.
    Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(journal.size(), 3u) << "nothing more until the next run";
}

// job_spring_farm is at a location of the spring event; job_coal_1 at none.
TEST_F(EventModelTest, TheJobsOfAnEventGoWhenItExpires) {
    // At 14:00 preparation is already over, so of the three boundaries two remain. This is why the
    // journal below holds two event changes and not three.
    now = SpringActivation + TimeSpan::FromHours(2);
    LoadEvents(SpringActivation - TimeSpan::FromDays(1), SpringEntry(),
               R"({"DefinitionId": "job_spring_farm"}, {"DefinitionId": "job_coal_1"})");
    EXPECT_EQ(Jobs(), (std::vector<std::string>{"job_spring_farm", "job_coal_1"}));

    Advance(TimeSpan::FromHours(23));
    EXPECT_EQ(Jobs().size(), 2u) << "still in expiration";
    Advance(TimeSpan::FromHours(2));
    // The first line is the end of progression at 13:00 and the second the expiry at 15:00. The
    // job's removal is reported after the expiry change, so a listener to the event change hears
    // of the event before it hears of its jobs.
    EXPECT_EQ(journal, (std::vector<std::string>{"changed event_spring spring_run_1",
                                                 "changed event_spring spring_run_1", "job gone job_spring_farm"}));
    EXPECT_EQ(Jobs(), std::vector<std::string>{"job_coal_1"});
}

TEST_F(EventModelTest, JobsOfEventsThatAreNotRunningAreDroppedAtStart) {
    struct Case {
        const char* What;
        DateTime Time;
        std::vector<std::string> Jobs;
    };
    // Jobs are filtered against running events while loading. The 12:00 case drops the station job
    // because preparation does not count as running, 13:00 keeps it as progression has begun, and
    // 15:00 on the next day is the exact moment of expiry and drops it again. The job without an
    // event survives in the three cases.
    for (const Case& c : {Case{"in preparation", SpringActivation, {"job_coal_1"}},
                          Case{"in progression", At(4, 1, 13), {"job_spring_station", "job_coal_1"}},
                          Case{"ended", At(4, 2, 15), {"job_coal_1"}}}) {
        SCOPED_TRACE(c.What);
        TearDown();
        SetUp();
        now = c.Time;
        LoadEvents(SpringActivation - TimeSpan::FromDays(1), SpringEntry(),
                   R"({"DefinitionId": "job_spring_station"}, {"DefinitionId": "job_coal_1"})");
        EXPECT_EQ(Jobs(), c.Jobs);
    }
}

// The entry's phases end at 13:00, the next day at 13:00 and 15:00.
TEST_F(EventModelTest, ThePhasesOfARunFollowTheServerClockAtTheirBoundaries) {
    // The clock still stands a day before activation here. The entry is loaded once and the loop
    // below then walks the clock across its boundaries.
    LoadEvents(SpringActivation - TimeSpan::FromDays(1), SpringEntry());
    const EventRunId run("spring_run_1");
    const EventId event("event_spring");
    struct Case {
        DateTime Time;
        bool Visible, Preparation, Progression, Running;
    };
    // Boundaries are probed one second before and exactly on the time, and a phase excludes its
    // own end: at 12:59:59 the run is in preparation, at 13:00 in progression. The first row shows
    // that preparation looks just at its end, so it is true even before StartedAt, while
    // visibility also needs the start to have come.
    const Case cases[] = {
        {SpringActivation - TimeSpan::FromSeconds(1), false, true, false, false},
        {SpringActivation, true, true, false, false},
        {At(4, 1, 12, 59, 59), true, true, false, false},
        {At(4, 1, 13), true, false, true, true},
        {At(4, 2, 12, 59, 59), true, false, true, true},
        {At(4, 2, 13), true, false, false, true},
        {At(4, 2, 14, 59, 59), true, false, false, true},
        {At(4, 2, 15), false, false, false, false},
    };
    for (const Case& c : cases) {
        // The clock is assigned directly instead of advanced, so the answers must come from
        // comparing the entry's times with the current time and not from a trigger having fired.
        now = c.Time;
        SCOPED_TRACE(now.ToString());
        EXPECT_EQ(model->IsEventVisible(event), c.Visible);
        EXPECT_EQ(model->GetVisibleEvents().size(), c.Visible ? 1u : 0u);
        EXPECT_EQ(model->IsEventInPreparation(run), c.Preparation);
        EXPECT_EQ(model->IsEventInProgression(run), c.Progression);
        // Active means progression alone, so this list empties at 13:00 on 2 April, while the list
        // of active or expiring runs keeps the run until 15:00.
        EXPECT_EQ(model->GetActiveEvents().size(), c.Progression ? 1u : 0u);
        EXPECT_EQ(model->IsEventRunning(run), c.Running);
        EXPECT_EQ(model->IsEventActiveOrInExpiration(event), c.Running);
        EXPECT_EQ(model->GetActiveOrInExpirationEventRuns().size(), c.Running ? 1u : 0u);
        // Outside its phase the remaining time is zero, not negative afterwards and not a
        // countdown beforehand: at 12:00 progression still ends 25 h later, yet zero is reported.
        // Inside a phase the value depends on the moment and is left to other tests.
        if (!c.Preparation) {
            EXPECT_EQ(model->GetRemainingPreparationTime(run), TimeSpan::Zero);
        }
        if (!c.Progression) {
            EXPECT_EQ(model->GetRemainingProgressionTime(run), TimeSpan::Zero);
        }
    }
    // A run without an entry has zero time left, and a null run is simply not running, so callers
    // need no check of their own for these cases.
    EXPECT_EQ(model->GetRemainingPreparationTime(EventRunId("nothing")), TimeSpan::Zero);
    EXPECT_FALSE(model->IsEventRunning(nullptr));
}

TEST_F(EventModelTest, SeveralDueTriggersFireInListOrderInOnePass) {
    now = SpringActivation + TimeSpan::FromMinutes(30);
    LoadEvents(SpringActivation - TimeSpan::FromDays(1), SpringEntry());
    // Past every boundary at once: expiry, progression and preparation end in list order.
    Advance(TimeSpan::FromDays(2));
    // From 1 April 12:30 the jump ends on 3 April 12:30, beyond 13:00, 13:00 and 15:00. The
    // skipped boundaries are not merged: each of the three still raises its own change.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"changed event_spring spring_run_1", "changed event_spring spring_run_1",
                                        "changed event_spring spring_run_1"}));
    EXPECT_EQ(Triggers(), std::vector<std::string>{"PREPARATION_START spring_run_2 2026-05-01T12:00:00"});
}

TEST_F(EventModelTest, TheBackendsStartStoresTheRunAndReplacesAnEarlierEntryAtTheEnd) {
    now = SpringActivation;
    // Two entries are loaded so that a replacement can be told from an update in place:
    // spring_run_1 starts first and must end up last, with no second copy of it.
    LoadEvents(SpringActivation - TimeSpan::FromDays(1),
               SpringEntry() + "," +
                   Entry("event_harvest", "event_run_2", now, now, now + TimeSpan::FromHours(1),
                         now + TimeSpan::FromHours(2)));
    EXPECT_EQ(Runs(), (std::vector<std::string>{"spring_run_1", "event_run_2"}));

    ServerCommand("Event:Start", Quarrowe::Common::Backend::Json::parse(R"({"Event": )" + SpringEntry() + "}"));

    EXPECT_EQ(Runs(), (std::vector<std::string>{"event_run_2", "spring_run_1"}));
    EXPECT_EQ(journal, std::vector<std::string>{"changed event_spring spring_run_1"});
    // An ordinary run's start leaves the player's availability date as it was loaded.
    EXPECT_EQ(context->Get<Player::PlayerModel>()->GetData().EventsAvailableFrom,
              std::optional<DateTime>(SpringActivation - TimeSpan::FromDays(1)))
        << "only the tutorial's start moves it";
}

TEST_F(EventModelTest, TheTutorialsStartOpensTheEventsFromItsEnd) {
    // It is 09:00 on 1 April, and the tutorial will expire at 10:00. That expiry time becomes the
    // date from which events are available.
    now = SpringActivation - TimeSpan::FromHours(3);
    LoadEvents(std::nullopt);
    const DateTime tutorialEnd = SpringActivation - TimeSpan::FromHours(2);

    ServerCommand("Event:Start",
                  Quarrowe::Common::Backend::Json::parse(
                      R"({"Event": )" + Entry("event_tutorial", "event_run_1", now, now, now, tutorialEnd) + "}"));

    EXPECT_EQ(context->Get<Player::PlayerModel>()->GetData().EventsAvailableFrom, std::optional<DateTime>(tutorialEnd));
    EXPECT_EQ(Runs(), std::vector<std::string>{"event_run_1"});
    // The tutorial entry gets one trigger because its other phases end at 09:00, which is already
    // now. The spring runs appear since availability is set at last, and they keep their own
    // activation times because 10:00 is earlier than both.
    EXPECT_EQ(Triggers(), (std::vector<std::string>{"EXPIRY_END event_run_1 2026-04-01T10:00:00",
                                                    "PREPARATION_START spring_run_1 2026-04-01T12:00:00",
                                                    "PREPARATION_START spring_run_2 2026-05-01T12:00:00"}));
}

TEST_F(EventModelTest, JoiningGrantsTheRunsRewardAndMarksTheEntryJoined) {
    now = SpringActivation + TimeSpan::FromHours(2);
    LoadEvents(SpringActivation - TimeSpan::FromDays(1), SpringEntry());
    EXPECT_FALSE(model->HasJoinedEvent(EventRunId("spring_run_1")));
    // Taken as a baseline, so the check at the end measures the 20 gems gained and does not depend
    // on the starting stock.
    const std::int32_t gems = Stock().GetAmount(MaterialId("gem"));

    // Joining takes two steps: the player's input sends the request at once, and the joined state
    // appears when the backend returns the entry with JoinedAt filled in.
    context->CommandProcessor().Process(EventJoinInput{EventRunId("spring_run_1")});
    EXPECT_EQ(Sent(), std::vector<std::string>{R"(Event:Join {"EventRunDefinitionId":"spring_run_1"})"});
    EXPECT_TRUE(network.sent[0].SendImmediately);
    EXPECT_FALSE(model->HasJoinedEvent(EventRunId("spring_run_1"))) << "only the backend's answer joins";

    ServerCommand("Event:Join", Quarrowe::Common::Backend::Json::parse(R"({"Event": )" + SpringEntry(Iso(now)) + "}"));
    EXPECT_TRUE(model->HasJoinedEvent(EventRunId("spring_run_1")));
    EXPECT_EQ(Stock().GetAmount(MaterialId("gem")), gems + 20);
}

TEST_F(EventModelTest, AFactoryOfTwoRunsBelongsToTheRunningOneElseToTheLast) {
    now = SpringActivation + TimeSpan::FromHours(2);
    LoadEvents(SpringActivation - TimeSpan::FromDays(1));
    // Turns an empty result into the word none, so that a factory without a run can be compared
    // like the others.
    const auto byFactory = [&](const char* factory) {
        const auto run = model->GetEventRunByFactory(FactoryId(factory));
        return run ? run->IdRaw : std::string("none");
    };
    EXPECT_EQ(byFactory("shared_mill"), "spring_run_2") << "neither runs";
    EXPECT_EQ(byFactory("nothing"), "none");

    // The started run is in progression at 14:00, which moves shared_mill from the last run to
    // this one. The factory spring_bakery stays with spring_run_2, so a running run does not take
    // over factories that are not its own.
    ServerCommand("Event:Start", Quarrowe::Common::Backend::Json::parse(R"({"Event": )" + SpringEntry() + "}"));
    EXPECT_EQ(byFactory("shared_mill"), "spring_run_1");
    EXPECT_EQ(byFactory("spring_bakery"), "spring_run_2");
}

TEST_F(EventModelTest, LocationsAndMaterialsBelongToTheEventsOfTheStartedRuns) {
    now = SpringActivation + TimeSpan::FromHours(2);
    LoadEvents(SpringActivation - TimeSpan::FromDays(1), SpringEntry());
    ::Definitions::LocationDefinition farm;
    farm.IdRaw = "summer_farm";
    ::Definitions::LocationDefinition station;
    station.IdRaw = "spring_station";

    // summer_farm belongs only to spring_run_2, which the player has not started.
    EXPECT_FALSE(model->IsLocationFromActiveEvent(farm).BelongsToEvent);
    const auto membership = model->IsLocationFromActiveEvent(station);
    EXPECT_TRUE(membership.BelongsToEvent);
    EXPECT_TRUE(membership.IsActiveOrInExpiration);
    // Exactly at expiry the location stops being active. The clock stays here for the material
    // checks that follow.
    now = SpringActivation + TimeSpan::FromHours(27);
    EXPECT_FALSE(model->IsLocationFromActiveEvent(station).IsActiveOrInExpiration);

    // event_coin is the tutorial event's material, event_ore the harvest's; neither runs.
    const auto coin = model->IsJobFromActiveEvent(MaterialId("event_coin"));
    // The two flags answer separate questions, and belonging to an event does not imply that it is
    // running, so a caller has to read both.
    EXPECT_TRUE(coin.BelongsToEvent);
    EXPECT_FALSE(coin.IsActiveOrInExpiration);
    EXPECT_FALSE(model->IsJobFromActiveEvent(MaterialId("plank")).BelongsToEvent);
}

TEST_F(EventModelTest, EventLookupsGoThroughTheRunsInTableOrder) {
    LoadEvents(SpringActivation - TimeSpan::FromDays(1), SpringEntry());

    EXPECT_EQ(model->GetEventPassForEvent(EventId("event_spring")),
              std::optional<EventPassId>(EventPassId("pass_spring")));
    EXPECT_EQ(model->GetEventPassForEvent(EventId("event_nothing")), std::nullopt);
    // Two runs share this event, and the first in table order is returned without regard to the
    // clock.
    EXPECT_EQ(model->GetEventRunFromEventId(EventId("event_spring"))->IdRaw, "spring_run_1");
    EXPECT_EQ(model->GetEventBadgeSprite(EventRunId("spring_run_2")), "icon_event_spring");
    EXPECT_EQ(model->GetEventBadgeSprite(EventRunId()), "");
    EXPECT_EQ(model->GetEventMaterialId(EventPassId("pass_spring")), MaterialId("event_coin"));
    // The expected value is an icon name as text, unlike the MaterialId event_coin that the call
    // before it returns for the same pass.
    EXPECT_EQ(model->GetEventProgressMaterialId(EventPassId("pass_spring")), "icon_event_coin");
    // By event, not by run: the second run's pass finds the first run's entry.
    ASSERT_NE(model->GetEventDataFromEventPass(EventPassId("pass_spring_2")), nullptr);
    EXPECT_EQ(model->GetEventDataFromEventPass(EventPassId("pass_spring_2"))->EventRunDefinitionId,
              EventRunId("spring_run_1"));
    // The tutorial event has no entry in this load, so there is no data to find and the result is
    // null.
    EXPECT_EQ(model->GetEventDataFromEventPass(EventPassId("pass_tutorial")), nullptr);
}

} // namespace
} // namespace Game::Model::Event
