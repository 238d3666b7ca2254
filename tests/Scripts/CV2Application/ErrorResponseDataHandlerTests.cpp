/*
 * Checks what ErrorResponseDataHandler does with a server response: a failed one opens a popup
 * chosen by its error code, a successful one goes to the successor, and an exception from the
 * successor turns into a client error popup. The fixture gives the application a popup manager
 * that records parameters and a localization that returns the key itself in brackets, so a test
 * can see which text was picked. Tests send a response through the handler, then unpack the
 * recorded parameters by type and search the captured log.
 */
#include "Scripts/CV2Application/ErrorResponseDataHandler.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Engine/Preferences.h"
#include "Quarrowe.Common.Backend/Storage/TokenStorage.h"
#include "Scripts/Game/Presentation/Popups/AccountDeletionPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/ServerErrorPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/UpdatePopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace CV2Application {
namespace {

using Game::Presentation::AccountDeletionPopupParameters;
using Game::Presentation::PresentationContext;
using Game::Presentation::ServerErrorPopupParameters;
using Game::Presentation::UpdatePopupParameters;
using Quarrowe::Common::Backend::Json;
using Quarrowe::Common::Backend::ResponseData;
using Quarrowe::Common::Popups::PopupOptions;

// Keeps the parameters of each popup in the order of opening and shows nothing. Only
// OpenWithParameters records, so a popup opened by type would leave the list empty and fail the
// size checks. Peek, Find and IsEmpty answer as if no popup were open, even after some were
// recorded.
class RecordingPopupManager final : public Quarrowe::Common::Popups::IPopupManager {
public:
    void OpenByType(const std::type_index&, const Quarrowe::Common::Popups::PopupMetadata*, PopupOptions) override {}
    void OpenWithParameters(std::any parameters, PopupOptions) override {
        // Throws before recording, so a failed opening leaves no entry behind.
        if (fail) throw std::runtime_error("popup failed");
        opened.push_back(std::move(parameters));
    }
    Quarrowe::Common::Popups::IPopup* Peek() const override { return nullptr; }
    bool IsEmpty() const override { return true; }
    bool HandleBackButton() override { return false; }
    bool IsVisible(std::string_view, int) const override { return false; }
    Quarrowe::Common::Popups::IPopup* Find(const std::function<bool(const Quarrowe::Common::Popups::IPopup&)>&,
                                           int) const override {
        return nullptr;
    }
    std::vector<std::any> opened;
    bool fail = false;
};

// Keys translate to "<key>", with "{0}" where the key takes an argument.
class BracketLocalization final : public Quarrowe::Common::Localization::ILocalizationProvider {
public:
    std::string Translate(std::string_view key) const override {
        // The placeholder lets a test see that the code was filled in: code 7 turns Error {0} into
        // Error 7. For other keys the result names the key that was asked for.
        return key == "GUI501" ? "Error {0}" : "<" + std::string(key) + ">";
    }
};

class ThrowingSuccessor final : public Quarrowe::Common::Backend::ResponseDataHandler {
public:
    void HandleResponseData(const ResponseData&) override { throw std::runtime_error("successor broke"); }
};

class CountingSuccessor final : public Quarrowe::Common::Backend::ResponseDataHandler {
public:
    void HandleResponseData(const ResponseData&) override { ++calls; }
    int calls = 0;
};

class ErrorResponseDataHandlerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        popups = std::make_shared<RecordingPopupManager>();
        app->GetContext<PresentationContext>().SetNewPopups(popups);
        app->GetContext<PresentationContext>().SetLocalization(std::make_shared<BracketLocalization>());
        handler = std::make_unique<ErrorResponseDataHandler>(*app, session);
    }
    void TearDown() override {
        // The handler works on the application it was given, so it has to go before the
        // application is disposed and destroyed.
        handler.reset();
        app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }

    // Builds a failed response in which only the code and the request id vary. The fixed texts
    // come back in the expectations: Message and ErrorMessage are joined to "Server says: details"
    // in the generic popup, and status 504 appears in the log line of code 3001.
    static ResponseData Failed(std::int64_t code, std::optional<std::string> requestId = "0123456789abcdef") {
        ResponseData response;
        response.Success = false;
        response.Error.Code = code;
        response.Error.Message = "Server says";
        response.Error.ErrorMessage = "details";
        response.Error.StatusCode = 504;
        response.RequestId = std::move(requestId);
        return response;
    }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    std::shared_ptr<bool> session = std::make_shared<bool>(true);
    std::shared_ptr<RecordingPopupManager> popups;
    std::unique_ptr<ErrorResponseDataHandler> handler;
};

TEST_F(ErrorResponseDataHandlerTest, EachCodeOpensItsPopup) {
    struct Case {
        std::int64_t code;
        std::string title;
        std::string message;
        std::string hash;
        std::string popupCode;
        std::string logLine; // empty: no error logged
    };
    // Codes with a text of their own leave hash and popup code empty, and of these only 3001 and
    // 3002 log an error. The other rows get the generic popup, with the code in the title and the
    // first eight characters of the request id as hash, so 0123456789abcdef gives 01234567. The
    // last code is 2^32 + 2: cut to 32 bits it would become 2 and be handled as that code.
    const Case cases[] = {
        {3, "<SYS016>", "<SYS006>", "", "", ""},
        {5, "<SYS016>", "<SYS008>", "", "", ""},
        {10, "<SYS032>", "<SYS033>", "", "", ""},
        {11, "<SYS032>", "<SYS033>", "", "", ""},
        {12, "<SYS032>", "<SYS033>", "", "", ""},
        {3001, "<SYS016>", "<SYS009>", "", "", "Request timeouted! requestId=0123456789abcdef statusCode=504"},
        {3002, "<SYS016>", "<SYS010>", "", "", "Server sent wrong data! error=details"},
        {0, "Error 0", "Server says: details", "01234567", "0", "Hash:01234567  Error:details"},
        {1, "Error 1", "Server says: details", "01234567", "1", "Hash:01234567  Error:details"},
        {7, "Error 7", "Server says: details", "01234567", "7", "Hash:01234567  Error:details"},
        {14, "Error 14", "Server says: details", "01234567", "14", "Hash:01234567  Error:details"},
        {-1, "Error -1", "Server says: details", "01234567", "-1", "Hash:01234567  Error:details"},
        {4294967298, "Error 4294967298", "Server says: details", "01234567", "4294967298",
         "Hash:01234567  Error:details"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        popups->opened.clear();
        log.Clear();
        handler->HandleResponseData(Failed(c.code));
        // An assertion that ends the test, because the next line reads the first entry.
        ASSERT_EQ(popups->opened.size(), 1u);
        // The pointer form of any_cast gives null for another parameter type, so a wrong kind of
        // popup fails the assertion below instead of throwing.
        const auto* popup = std::any_cast<ServerErrorPopupParameters>(&popups->opened[0]);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Title, c.title);
        EXPECT_EQ(popup->Message, c.message);
        EXPECT_EQ(popup->Hash, c.hash);
        EXPECT_EQ(popup->Code, c.popupCode);
        EXPECT_EQ(popup->ActionName, "<SYS002>");
        EXPECT_TRUE(popup->ShowRestart);
        // Only the presence of the action is checked; it is not run.
        EXPECT_TRUE(static_cast<bool>(popup->Action));
        const auto errors = log.Conditions(Engine::LogType::Error);
        if (c.logLine.empty()) {
            EXPECT_TRUE(errors.empty());
        } else {
            ASSERT_EQ(errors.size(), 1u);
            // Compared as a part of the line, since the logged text may hold more than the row
            // states.
            EXPECT_NE(errors[0].find(c.logLine), std::string::npos) << errors[0];
        }
    }
}

TEST_F(ErrorResponseDataHandlerTest, CodeTwoForgetsTheRememberMeTokenFirst) {
    // The token has to exist beforehand, otherwise the HasKey check would pass without the handler
    // doing anything.
    Quarrowe::Common::Backend::RememberMeTokenPreferencesStorage().SaveToken("token");
    handler->HandleResponseData(Failed(2));
    EXPECT_FALSE(Engine::Preferences::HasKey("RememberMeToken"));
    ASSERT_EQ(popups->opened.size(), 1u);
    EXPECT_EQ(std::any_cast<ServerErrorPopupParameters>(popups->opened[0]).Message, "<SYS006>");
}

TEST_F(ErrorResponseDataHandlerTest, CodeFourOpensOnlyTheUpdatePopup) {
    handler->HandleResponseData(Failed(4));
    ASSERT_EQ(popups->opened.size(), 1u);
    // The update popup has its own parameter type; if another popup had been opened, this cast
    // would throw std::bad_any_cast and fail the test.
    const auto& popup = std::any_cast<const UpdatePopupParameters&>(popups->opened[0]);
    EXPECT_EQ(popup.Title, "<SYS031>");
    EXPECT_EQ(popup.BodyText, "<SYS007>");
    EXPECT_EQ(popup.ButtonText, "<SYS001>");
    EXPECT_TRUE(log.Conditions(Engine::LogType::Error).empty());
}

TEST_F(ErrorResponseDataHandlerTest, CodeThirteenPassesTheDeletionTimeOfAnObjectContext) {
    // A date is passed on only if the context is an object whose DeletionTime can be read as a
    // date. The array holds the same valid text but not under that key, and Json() is a null
    // value. The popup opens in each row, so a missing date must not stop it.
    const std::pair<Json, bool> cases[] = {
        {Json::parse(R"({"DeletionTime": "2027-01-05T10:00:00Z"})"), true},
        {Json::parse(R"({"Other": 1})"), false},
        {Json::parse(R"({"DeletionTime": "not a date"})"), false},
        {Json::parse(R"(["2027-01-05T10:00:00Z"])"), false},
        {Json(), false},
    };
    for (const auto& [context, hasDate] : cases) {
        SCOPED_TRACE(context.dump());
        popups->opened.clear();
        auto response = Failed(13);
        response.Error.Context = context;
        handler->HandleResponseData(response);
        ASSERT_EQ(popups->opened.size(), 1u);
        const auto& popup = std::any_cast<const AccountDeletionPopupParameters&>(popups->opened[0]);
        // The popup gets a pointer to the fixture's own application, so its parameters must not be
        // used after TearDown.
        EXPECT_EQ(popup.App, app.get());
        EXPECT_EQ(popup.ValidUntil.has_value(), hasDate);
    }
}

// The id is cut after eight units, a shorter one stays whole and a missing one gives an empty
// text. In the last id seven letters leave room for one unit, but the four-byte character needs
// two, so U+FFFD takes that place.
TEST_F(ErrorResponseDataHandlerTest, ShortRequestIds) {
    EXPECT_EQ(ErrorResponseDataHandler::GetShortRequestId(std::nullopt), "");
    EXPECT_EQ(ErrorResponseDataHandler::GetShortRequestId("abcde"), "abcde");
    EXPECT_EQ(ErrorResponseDataHandler::GetShortRequestId("0123456789"), "01234567");
    // Eight UTF-16 units: two-byte letters count one each, a four-byte character two.
    EXPECT_EQ(ErrorResponseDataHandler::GetShortRequestId("req-\u00e9\u00e8\u00ea-xyz"), "req-\u00e9\u00e8\u00ea-");
    // Two letters, two units for the four-byte character and the four letters cdef make eight, so
    // g and h are dropped.
    EXPECT_EQ(ErrorResponseDataHandler::GetShortRequestId("ab\U0001F682cdefgh"), "ab\U0001F682cdef");
    // A pair cut in half keeps a replacement character, never a lone byte.
    EXPECT_EQ(ErrorResponseDataHandler::GetShortRequestId("abcdefg\U0001F682"), "abcdefg\uFFFD");
    // The popup's hash goes through the same shortening, so an id of five characters arrives there
    // whole.
    handler->HandleResponseData(Failed(7, "abcde"));
    EXPECT_EQ(std::any_cast<ServerErrorPopupParameters>(popups->opened.at(0)).Hash, "abcde");
}

TEST_F(ErrorResponseDataHandlerTest, ASuccessGoesToTheSuccessorAndItsExceptionToTheClientErrorPopup) {
    auto counting = std::make_shared<CountingSuccessor>();
    handler->SetSuccessor(counting);
    ResponseData ok;
    ok.Success = true;
    ok.RequestId = "fedcba9876";
    handler->HandleResponseData(ok);
    EXPECT_EQ(counting->calls, 1);
    EXPECT_TRUE(popups->opened.empty());

    // Replaces the counting successor; the same successful response is sent again, so the popup
    // below can only come from the exception.
    handler->SetSuccessor(std::make_shared<ThrowingSuccessor>());
    handler->HandleResponseData(ok);
    ASSERT_EQ(popups->opened.size(), 1u);
    const auto& popup = std::any_cast<const ServerErrorPopupParameters&>(popups->opened[0]);
    EXPECT_EQ(popup.Title, "Error 0");
    EXPECT_EQ(popup.Message, "<SYS010>");
    // The hash still comes from the response, with fedcba9876 cut to fedcba98. The text of the
    // exception goes to the log, while the popup shows a general message.
    EXPECT_EQ(popup.Hash, "fedcba98");
    EXPECT_EQ(popup.Code, "0");
    EXPECT_TRUE(popup.ShowRestart);
    EXPECT_TRUE(log.Contains("Hash:fedcba98  Error:successor broke"));
}

TEST_F(ErrorResponseDataHandlerTest, ProcessExceptionWithoutAResponseAndAPopupThatFailsReachingTheCaller) {
    // Without a response there is no request id, so the exception's text takes the place of the
    // hash, the code stays empty and the title carries no number.
    handler->ProcessException(std::runtime_error("boom"), nullptr);
    ASSERT_EQ(popups->opened.size(), 1u);
    const auto& popup = std::any_cast<const ServerErrorPopupParameters&>(popups->opened[0]);
    EXPECT_EQ(popup.Title, "<SYS016>");
    EXPECT_EQ(popup.Hash, "boom");
    EXPECT_EQ(popup.Code, "");
    EXPECT_TRUE(log.Contains("Hash:boom  Error:boom"));

    // A popup that fails to open: its failure reaches the caller, directly and from a successor's
    // failure; nothing is logged as shown.
    popups->fail = true;
    EXPECT_THROW(handler->ProcessException(std::runtime_error("again"), nullptr), std::runtime_error);
    // The line with the hash is written only once the popup has opened; after the first call,
    // whose popup did open, Hash:boom was in the log.
    EXPECT_FALSE(log.Contains("Hash:again"));
    handler->SetSuccessor(std::make_shared<ThrowingSuccessor>());
    ResponseData ok;
    ok.Success = true;
    // The exception is caught by hand because its text matters: it has to be the popup manager's
    // "popup failed" and not the successor's "successor broke", which has the same type.
    try {
        handler->HandleResponseData(ok);
        ADD_FAILURE() << "the popup's failure was swallowed";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "popup failed");
    }
    // No popup manager at all.
    popups->fail = false;
    app->GetContext<PresentationContext>().SetNewPopups(nullptr);
    // The type of the exception is left open; what counts is that a missing manager does not pass
    // unnoticed.
    EXPECT_ANY_THROW(handler->ProcessException(std::runtime_error("no manager"), nullptr));
}

TEST_F(ErrorResponseDataHandlerTest, BeforeLocalizationTheTitleStillShowsTheCode) {
    app->GetContext<PresentationContext>().SetLocalization(nullptr);
    handler->HandleResponseData(Failed(7));
    const auto& popup = std::any_cast<const ServerErrorPopupParameters&>(popups->opened.at(0));
    // Without a localization there is no known title text to compare with, so only the digit of
    // the code is looked for.
    EXPECT_NE(popup.Title.find('7'), std::string::npos) << popup.Title;
}

} // namespace
} // namespace CV2Application
