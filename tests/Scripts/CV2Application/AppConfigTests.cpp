/*
 * Checks how AppConfig settles its URLs, device id and forced login from the runtime data built
 * into the app, an optional XML file in the data folder and, for the content URL, a value reported
 * through SetCdnUrl. The fixture registers built-in data and writes the file; a test then
 * constructs an AppConfig, which reads them, and compares the getters. URLs taken from the file
 * are process-wide and outlive the AppConfig object, so tests that need a clean start load an
 * empty config first. Further tests cover malformed and very deep XML and the two functions that
 * write the file.
 */
#include "Scripts/CV2Application/AppConfig.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/Logger.h"
#include "Engine/Resources.h"
#include "Quarrowe.Common.EngineTools/RuntimeData.h"
#include "Quarrowe.Common.EngineTools/RuntimeDataAsset.h"
#include "Scripts/CV2Application/Configuration/CV3RuntimeData.h"
#include "Scripts/CV2Application/Configuration/ForceDeviceIdConfiguration.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace CV2Application {
namespace {

using Configuration::CV3RuntimeData;
using Configuration::ForceDeviceIdConfiguration;
using Quarrowe::Common::EngineTools::RuntimeData;
using Quarrowe::Common::EngineTools::RuntimeDataAsset;

constexpr const char* BuiltInApi = "https://discovery.example.test/api";
constexpr const char* BuiltInCdn = "https://cdn.example.test/";

class AppConfigTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Dropped so that the next AppConfig does not pick up runtime data cached by an earlier
        // test.
        RuntimeData::InvalidateCachedData();
        AppConfig::SetCdnUrl(std::nullopt);
        // The process-wide URLs of the file start empty.
        WriteConfig("<config/>");
        // Constructing the object is what loads the file. A file that is ignored leaves earlier
        // URLs in place, so a valid but empty config is loaded to clear them before the file is
        // removed.
        AppConfig reset(true);
        std::filesystem::remove(ConfigPath());
    }
    void TearDown() override {
        RuntimeData::InvalidateCachedData();
        AppConfig::SetCdnUrl(std::nullopt);
        EngineTest::TearDown();
    }

    // Registers built-in project data, with a forced device id if one is given. The asset is made
    // once per test and reused, while the project data gets a numbered name:
    // Configs/CV3RuntimeData1 on the first call, Configs/CV3RuntimeData2 on the next. The cached
    // runtime data is not dropped here, so a test that registers repeatedly invalidates it before
    // each call.
    CV3RuntimeData* Register(const std::string& forcedDeviceId = {}) {
        // One runtime-data asset per test; each call gives it new project data.
        if (asset == nullptr) {
            asset = Engine::Resources::Create<RuntimeDataAsset>(std::string(RuntimeData::ResourceName));
        }
        // Becomes the last part of the client version: with application version 1.2 the expected
        // result is 1.2.345.
        asset->BuildNumber = "345";
        auto* data =
            Engine::Resources::Create<CV3RuntimeData>("Configs/CV3RuntimeData" + std::to_string(++registrations));
        data->ApiUrl = BuiltInApi;
        data->CdnUrl = BuiltInCdn;
        data->LogUrl = "https://log.example.test/";
        // An empty id adds no configuration at all, which stands for a build that forces nothing.
        // The counter was already raised above, so CV3RuntimeData2 goes with ForceDeviceId2.
        if (!forcedDeviceId.empty()) {
            auto* forced = Engine::Resources::Create<ForceDeviceIdConfiguration>("Configs/ForceDeviceId" +
                                                                                 std::to_string(registrations));
            forced->DeviceId = forcedDeviceId;
            data->Configs.push_back(forced);
        }
        asset->CustomDataObject = data;
        return data;
    }
    std::filesystem::path ConfigPath() const { return DataFolder() / AppConfig::ConfigFileName; }
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // an AppConfig reads it. Binary mode keeps the text byte for byte, which the size and content
    // comparisons rely on.
    void WriteConfig(const std::string& xml) const { std::ofstream(ConfigPath(), std::ios::binary) << xml; }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    int registrations = 0;
    // Null until the first Register of a test. GoogleTest builds a new fixture object for each
    // test, so neither this pointer nor the counter carries over.
    RuntimeDataAsset* asset = nullptr;
};

TEST_F(AppConfigTest, WithoutAnOverrideTheBuiltInValuesAndTheDeviceIdentifier) {
    Register();
    Engine::Application::SetVersion("1.2");
    AppConfig config(true);
    EXPECT_EQ(config.ApiUrl(), BuiltInApi);
    EXPECT_EQ(AppConfig::CdnUrl(), BuiltInCdn);
    EXPECT_EQ(config.LogUrl(), "https://log.example.test/");
    // The identifier depends on the machine, so the test only requires that there is one.
    EXPECT_FALSE(config.DeviceId().empty());
    EXPECT_FALSE(config.ForceDeviceIdLogin());
    EXPECT_EQ(config.ClientVersion(), "1.2.345");
    EXPECT_EQ(config.ClientStore(), Quarrowe::Common::Backend::StoreType::google_play);
    // A missing file is a normal state and must not log anything, unlike a file that exists but
    // cannot be used.
    EXPECT_TRUE(log.Records().empty());
}

// The table pins down an order. A cdnUrl in the file wins; otherwise the reported URL counts only
// if the file names an apiUrl equal to the built-in one; in the remaining cases the built-in URL
// stands. The comparison is exact, so an apiUrl starting with HTTPS in capitals is a different
// one, and without a file the reported URL is ignored.
TEST_F(AppConfigTest, TheCdnUrlRule) {
    struct Case {
        const char* name;
        std::optional<std::string> xml; // none: no file
        std::optional<std::string> reported;
        std::string expected;
    };
    const Case cases[] = {
        {"no file", std::nullopt, std::nullopt, BuiltInCdn},
        {"no file, reported", std::nullopt, "https://reported/", BuiltInCdn},
        {"file cdn", "<config><cdnUrl>https://file-cdn/</cdnUrl></config>", std::nullopt, "https://file-cdn/"},
        {"file cdn wins over reported", "<config><cdnUrl>https://file-cdn/</cdnUrl></config>", "https://reported/",
         "https://file-cdn/"},
        {"built-in api, reported", std::string("<config><apiUrl>") + BuiltInApi + "</apiUrl></config>",
         "https://reported/", "https://reported/"},
        {"built-in api, nothing reported", std::string("<config><apiUrl>") + BuiltInApi + "</apiUrl></config>",
         std::nullopt, BuiltInCdn},
        {"other api, reported", "<config><apiUrl>https://other/api</apiUrl></config>", "https://reported/", BuiltInCdn},
        {"api differing in case", "<config><apiUrl>HTTPS://discovery.example.test/api</apiUrl></config>",
         "https://reported/", BuiltInCdn},
        {"empty file config", "<config/>", "https://reported/", BuiltInCdn},
    };
    Register();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a file-less state of the process-wide values.
        WriteConfig("<config/>");
        AppConfig reset(true);
        std::filesystem::remove(ConfigPath());
        if (c.xml) WriteConfig(*c.xml);
        AppConfig config(true);
        // Called for each case, even with no value, because the reported URL is process-wide as
        // well and would otherwise carry over from the case before.
        AppConfig::SetCdnUrl(c.reported);
        EXPECT_EQ(AppConfig::CdnUrl(), c.expected);
    }
}

TEST_F(AppConfigTest, TheFileOverridesDeviceIdAndForcedLogin) {
    struct Case {
        const char* name;
        std::string forced;
        std::string xml;
        std::string deviceId;
        bool forceLogin;
    };
    // The id and the login flag are settled separately: a deviceId in the file replaces forced-1
    // but login stays forced, while a false flag ends the forced login and leaves forced-1 in
    // place. The flag's text is matched exactly, so True does not switch it on. An empty deviceId
    // in a row means that the id is not compared.
    const Case cases[] = {
        {"forced by the build", "forced-1", "<config/>", "forced-1", true},
        {"file replaces forced id", "forced-1", "<config><deviceId>file-id</deviceId></config>", "file-id", true},
        {"True is not true", "", "<config><forceDeviceIdLogin>True</forceDeviceIdLogin></config>", "", false},
        {"true", "", "<config><forceDeviceIdLogin>true</forceDeviceIdLogin></config>", "", true},
        {"false undoes the build's", "forced-1", "<config><forceDeviceIdLogin>false</forceDeviceIdLogin></config>",
         "forced-1", false},
        {"entity in text", "", "<config><deviceId>a&amp;b</deviceId></config>", "a&b", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before Register, because each case brings new project data and a cached copy
        // of the previous case could hide its forced id.
        RuntimeData::InvalidateCachedData();
        Register(c.forced);
        WriteConfig(c.xml);
        AppConfig config(true);
        if (!c.deviceId.empty()) {
            EXPECT_EQ(config.DeviceId(), c.deviceId);
        }
        EXPECT_EQ(config.ForceDeviceIdLogin(), c.forceLogin);
    }
}

TEST_F(AppConfigTest, AMalformedOrDtdFileIsLoggedAndIgnored) {
    // In the external entity row the apiUrl is plain text and uses no entity, so ignoring it shows
    // that a document type declaration is enough to refuse the whole file. The unclosed row shows
    // that nothing is taken over from the part read before the error.
    const std::pair<const char*, std::string> cases[] = {
        {"not xml", "this is not xml <config"},
        {"unclosed", "<config><apiUrl>https://evil/</config>"},
        {"dtd",
         "<?xml version=\"1.0\"?><!DOCTYPE config [<!ENTITY e \"https://evil/\">]>"
         "<config><apiUrl>&e;</apiUrl></config>"},
        {"external entity", "<!DOCTYPE config SYSTEM \"file:///etc/passwd\"><config><apiUrl>x</apiUrl></config>"},
        {"empty", ""},
    };
    Register();
    for (const auto& [name, xml] : cases) {
        SCOPED_TRACE(name);
        log.Clear();
        WriteConfig(xml);
        AppConfig config(true);
        EXPECT_EQ(config.ApiUrl(), BuiltInApi);
        EXPECT_EQ(AppConfig::CdnUrl(), BuiltInCdn);
        // A warning is expected in each row, the zero-length file included. The log is cleared per
        // row, so an earlier warning cannot satisfy this check.
        EXPECT_FALSE(log.Conditions(Engine::LogType::Warning).empty());
    }
    // A folder where the file should be is not a crash either.
    std::filesystem::remove(ConfigPath());
    std::filesystem::create_directory(ConfigPath());
    EXPECT_NO_THROW(AppConfig(true));
}

std::string Repeated(const std::string& text, int times) {
    std::string out;
    // The final length is reserved up front, so 100000 copies do not make the string grow again
    // and again. The count must not be negative, since it is converted to an unsigned size.
    out.reserve(text.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// Code that recurses once per element could exhaust the stack at this depth, both while reading
// the tree and while freeing it. The row with deep-id also shows that text is collected through
// all levels below deviceId and that reading then goes on with the next sibling.
TEST_F(AppConfigTest, AFileNested100000DeepIsReadOrIgnoredWithoutACrash) {
    constexpr int depth = 100000;
    struct Case {
        const char* name;
        std::string xml;
        std::optional<std::string> apiUrl; // none: the file is ignored
        std::string deviceId;
    };
    // The ignored file comes first: an ignored file leaves the URLs of an earlier one in place.
    const Case cases[] = {
        {"never closed", "<config><apiUrl>https://evil/</apiUrl><deviceId>" + Repeated("<a>", depth) + "x",
         std::nullopt, ""},
        {"inside a read element",
         "<config><deviceId>" + Repeated("<a>", depth) + "deep-id" + Repeated("</a>", depth) +
             "</deviceId><apiUrl>https://after/</apiUrl></config>",
         "https://after/", "deep-id"},
        {"inside an element not read",
         "<config><other>" + Repeated("<a>", depth) + Repeated("</a>", depth) +
             "</other><deviceId>plain-id</deviceId><apiUrl>https://after/</apiUrl></config>",
         "https://after/", "plain-id"},
    };
    Register();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteConfig(c.xml);
        AppConfig config(true);
        // No apiUrl in the row means that the built-in one is expected. In the unclosed file the
        // apiUrl element is complete before the error, yet it must not be used.
        EXPECT_EQ(config.ApiUrl(), c.apiUrl.value_or(BuiltInApi));
        if (!c.deviceId.empty()) {
            EXPECT_EQ(config.DeviceId(), c.deviceId);
        }
    }
}

// Indenting by two spaces per level would add about ten billion spaces for the 100000 opening tags
// alone (2 * (1 + 2 + ... + 100000)), so nested content has to be written without it. The second
// write shows that the output of the first can be read again and does not grow with each pass.
TEST_F(AppConfigTest, ADeeplyNestedFileIsWrittenBackAtTheLengthItWasRead) {
    constexpr int depth = 100000;
    const std::string deep = Repeated("<a>", depth) + "x" + Repeated("</a>", depth);
    const std::string before = "<config>\n  <other>" + deep + "</other>\n  <deviceId>kept-id</deviceId>\n</config>";
    WriteConfig(before);
    Register();
    ASSERT_TRUE(AppConfig::WriteApiUrlOverride(DataFolder().string(), "https://backend/"));
    ASSERT_TRUE(AppConfig::WriteApiUrlOverride(DataFolder().string(), "https://backend-again/"));

    const auto written = std::filesystem::file_size(ConfigPath());
    // The 100 bytes leave room for the added element: an apiUrl line with the second URL, two
    // leading spaces and a line end takes 42.
    EXPECT_LE(written, before.size() + 100) << "no indentation that grows with the depth";
    std::ifstream file(ConfigPath(), std::ios::binary);
    const std::string after(std::istreambuf_iterator<char>(file), {});
    EXPECT_NE(after.find("<other>" + deep + "</other>"), std::string::npos) << "the element as it was read";
    AppConfig config(true);
    EXPECT_EQ(config.ApiUrl(), "https://backend-again/");
    EXPECT_EQ(config.DeviceId(), "kept-id");
}

TEST_F(AppConfigTest, WithoutRuntimeDataNothingIsForcedAndTheUrlsAreEmpty) {
    // Register is not called in this test, so there is no project data behind the getters. Callers
    // have to expect empty URLs and a null configuration in this state.
    AppConfig config(false);
    EXPECT_EQ(config.ApiUrl(), "");
    EXPECT_EQ(AppConfig::CdnUrl(), "");
    EXPECT_FALSE(config.ForceDeviceIdLogin());
    EXPECT_EQ(config.GetConfiguration<ForceDeviceIdConfiguration>(), nullptr);
}

TEST_F(AppConfigTest, WritingTheApiUrlKeepsTheFilesOtherElementsAndReplacesAnUnreadableOne) {
    struct Case {
        const char* name;
        std::optional<std::string> before;
        std::string deviceId;
    };
    const Case cases[] = {
        {"no file", std::nullopt, ""},
        {"other elements kept", "<config><deviceId>kept-id</deviceId><apiUrl>https://old/</apiUrl></config>",
         "kept-id"},
        {"malformed file replaced", "<config><deviceId>", ""},
        // The reader refuses it, so its device id must not come back to life.
        {"document type declaration replaced", "<!DOCTYPE config><config><deviceId>revived-id</deviceId></config>", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(ConfigPath());
        if (c.before) WriteConfig(*c.before);
        // The ampersand in the URL has to be escaped on writing and decoded on reading to come
        // back unchanged; written raw, it would make the file malformed.
        ASSERT_TRUE(AppConfig::WriteApiUrlOverride(DataFolder().string(), "https://127.0.0.1:4443/discovery?a=1&b=2"));
        AppConfig config(true);
        EXPECT_EQ(config.ApiUrl(), "https://127.0.0.1:4443/discovery?a=1&b=2");
        if (!c.deviceId.empty()) {
            EXPECT_EQ(config.DeviceId(), c.deviceId);
        }
        // Checked in every row, because the row with the declaration has an empty deviceId and so
        // skips the comparison above.
        EXPECT_NE(config.DeviceId(), "revived-id");
    }
    // The folder does not exist, and the writer reports that through its result and not by an
    // exception, so callers have to look at the returned value.
    EXPECT_FALSE(AppConfig::WriteApiUrlOverride((DataFolder() / "missing" / "folder").string(), "https://x/"));
}

TEST_F(AppConfigTest, TheToolsWriterSetsOrRemovesOneElementAndLeavesAMalformedFileAlone) {
    struct Case {
        const char* name;
        std::optional<std::string> before; // none: no file
        const char* element;
        std::optional<std::string> value;
        bool written;
        std::string after; // the file's text afterwards
    };
    // The expected texts fix the layout too: an XML declaration, one child per line with two
    // spaces before it and a final line end, although the input was written on a single line. A
    // replaced element keeps its place after deviceId.
    const Case cases[] = {
        {"no file", std::nullopt, "cdnUrl", "https://cdn/", true, "<?xml version=\"1.0\"?>\n<config>\n  <cdnUrl>https://cdn/</cdnUrl>\n</config>\n"},
        {"other elements kept", "<config><deviceId>d</deviceId><apiUrl>https://old/</apiUrl></config>", "apiUrl",
         "https://new/", true, "<?xml version=\"1.0\"?>\n<config>\n  <deviceId>d</deviceId>\n  <apiUrl>https://new/</apiUrl>\n</config>\n"},
        {"no value removes the element", "<config><deviceId>d</deviceId><cdnUrl>https://c/</cdnUrl></config>",
         "cdnUrl", std::nullopt, true, "<?xml version=\"1.0\"?>\n<config>\n  <deviceId>d</deviceId>\n</config>\n"},
        {"document type declaration replaced", "<!DOCTYPE config><config><deviceId>d</deviceId></config>", "cdnUrl",
         "https://cdn/", true, "<?xml version=\"1.0\"?>\n<config>\n  <cdnUrl>https://cdn/</cdnUrl>\n</config>\n"},
        {"malformed file left alone", "<config><deviceId>", "cdnUrl", "https://cdn/", false, "<config><deviceId>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(ConfigPath());
        if (c.before) WriteConfig(*c.before);
        // In this mode a file that cannot be parsed makes the call return false and stays as it
        // was, whereas WriteApiUrlOverride replaces such a file. A document type declaration does
        // not fall under this: that file is replaced here as well, and its device id is lost.
        EXPECT_EQ(AppConfig::WriteConfigXml(DataFolder().string(), c.element, c.value,
                                            AppConfig::MalformedFile::KeepAndFail),
                  c.written);
        std::ifstream file(ConfigPath(), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), c.after);
    }
    // The log is not cleared between rows, so one error in total means that the four rows that
    // wrote a file logged none.
    EXPECT_EQ(log.Conditions(Engine::LogType::Error).size(), 1u) << "the malformed file is reported";
}

} // namespace
} // namespace CV2Application
