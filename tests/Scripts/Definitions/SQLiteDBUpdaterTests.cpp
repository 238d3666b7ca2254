/*
 * Places a database file in the persistent data folder from bytes, from a binary asset or from a
 * packaged file, and follows when an existing file is kept or replaced. The work is done in the
 * constructor of SQLiteDBUpdater, so the tests build one and then read the file back, with
 * Updated() telling whether it was written. Short texts stand in for database content, since the
 * updater copies bytes without opening them. The last test goes through the behaviour component,
 * which does the same work when its object starts.
 */
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/Object.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Scripts/Definitions/SQLiteDBUpdater.h"
#include "Scripts/Definitions/SQLiteDBUpdaterBehaviour.h"
#include "System/Exception.h"
#include "System/IO/File.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TemporaryFolder.h"

namespace {

using namespace Definitions;
using System::IO::File;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class SQLiteDBUpdaterTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first, then the data path is pointed at this test's own folder.
        // Packaged and streaming assets are looked up from that path, so without this line the
        // copies would read elsewhere.
        EngineTest::SetUp();
        Engine::Application::SetDataPath(_appFolder.Path().string());
    }
    std::string Target(const std::string& name = "aux.sqlite") const { return (DataFolder() / name).string(); }
    std::string Read(const std::string& name = "aux.sqlite") const {
        const auto bytes = File::ReadAllBytes(Target(name));
        return {bytes.begin(), bytes.end()};
    }
    // Lists whatever is in the folder, not just the expected name, so a leftover temporary file
    // shows up.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    TestSupport::TemporaryFolder _appFolder;
};

TEST_F(SQLiteDBUpdaterTest, TheTargetIsTheFileNameInThePersistentFolder) {
    const SQLiteDBUpdater updater("aux.sqlite", Bytes("new"));
    EXPECT_EQ(updater.DatabasePath(), Engine::Application::PersistentDataPath() + "/aux.sqlite");
    EXPECT_EQ(Read(), "new");
}

TEST_F(SQLiteDBUpdaterTest, AnAssetIsWrittenOnlyWhenTheFileIsMissingOrForced) {
    auto* asset = Engine::Resources::Create<Engine::BinaryAsset>("Databases/Aux", Bytes("first"));
    EXPECT_TRUE(SQLiteDBUpdater("aux.sqlite", asset, false).Updated());
    EXPECT_EQ(Read(), "first");

    auto* newer = Engine::Resources::Create<Engine::BinaryAsset>("Databases/Newer", Bytes("second"));
    // The file exists, so it stays even though the asset's bytes differ. Content is not compared;
    // replacing it takes the force flag.
    EXPECT_FALSE(SQLiteDBUpdater("aux.sqlite", newer, false).Updated());
    EXPECT_EQ(Read(), "first");
    EXPECT_TRUE(SQLiteDBUpdater("aux.sqlite", newer, true).Updated());
    EXPECT_EQ(Read(), "second");
    // Written through a temporary file that does not stay behind.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"aux.sqlite"});
}

TEST_F(SQLiteDBUpdaterTest, AMissingAssetFailsOnlyWhenItWouldBeWritten) {
    File::WriteAllBytes(Target(), Bytes("kept"));
    // The asset is needed at the moment of writing. With a file present and no force, a null asset
    // goes unnoticed; with force it throws, and it does so before the old file is touched.
    EXPECT_NO_THROW(SQLiteDBUpdater("aux.sqlite", nullptr, false));
    EXPECT_THROW(SQLiteDBUpdater("aux.sqlite", nullptr, true), System::ArgumentNullException);
    EXPECT_EQ(Read(), "kept");
}

TEST_F(SQLiteDBUpdaterTest, FileNamesThatWouldLeaveTheFolderAreRefused) {
    // A name must be a plain file name. "sub/aux.sqlite" would stay inside the folder and is
    // refused all the same, as are the empty name and names that start with a dot.
    for (const char* name : {"../escape.sqlite", "/tmp/escape.sqlite", "sub/aux.sqlite", "..", "", ".hidden"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(SQLiteDBUpdater(name, Bytes("x")), System::ArgumentException);
        EXPECT_THROW(SQLiteDBUpdater(name, false), System::ArgumentException);
        // The method needs an existing updater, so one is built with a valid name first. The name
        // passed to the copy is checked again on its own.
        SQLiteDBUpdater updater("aux.sqlite", Bytes("x"));
        EXPECT_THROW(updater.CopyDBFromStreamingAssets(name, "/StreamingAssets/"), System::ArgumentException);
    }
    EXPECT_FALSE(File::Exists((DataFolder().parent_path() / "escape.sqlite").string()));
}

TEST_F(SQLiteDBUpdaterTest, AFailedPackagedReadEndsTheWaitAndKeepsTheFile) {
    // The URL is built from the data path. No archive exists at the temporary folder's path, so
    // the reads below fail.
    EXPECT_EQ(SQLiteDBUpdater::PackagedAssetUrl("aux.sqlite"),
              "jar:file://" + _appFolder.Path().string() + "!/assets/aux.sqlite");
    TestSupport::LogCapture log;
    File::WriteAllBytes(Target(), Bytes("kept"));
    // The constructor returns in spite of the failed read and reports no update. Force does not
    // remove the old file beforehand, so its content survives.
    EXPECT_FALSE(SQLiteDBUpdater("aux.sqlite", true).Updated());
    EXPECT_EQ(Read(), "kept");
    EXPECT_TRUE(log.Contains("[SQLite]")) << "the failed read is logged";

    EXPECT_FALSE(SQLiteDBUpdater("other.sqlite", false).Updated());
    // A failed read leaves no file behind, not even an empty one that a later run would take for
    // an existing database.
    EXPECT_FALSE(File::Exists(Target("other.sqlite")));
}

TEST_F(SQLiteDBUpdaterTest, CopyFromStreamingAssetsOverwritesThePersistentFile) {
    std::filesystem::create_directories(_appFolder.Path() / "StreamingAssets");
    File::WriteAllBytes((_appFolder.Path() / "StreamingAssets" / "aux.sqlite").string(), Bytes("shipped"));
    SQLiteDBUpdater updater("aux.sqlite", Bytes("old"));
    // The middle part is added between the data path and the file name. No force flag is involved:
    // the copy replaces "old" at once.
    updater.CopyDBFromStreamingAssets("aux.sqlite", "/StreamingAssets/");
    EXPECT_EQ(Read(), "shipped");

    // The source is missing, and the next line shows that the target was not emptied before this
    // was found out.
    EXPECT_THROW(updater.CopyDBFromStreamingAssets("aux.sqlite", "/Missing/"), System::FileNotFoundException);
    EXPECT_EQ(Read(), "shipped");
}

TEST_F(SQLiteDBUpdaterTest, TheBehaviourSeedsItsFileWhenItStarts) {
    auto* asset = Engine::Resources::Create<Engine::BinaryAsset>("Databases/Aux", Bytes("seeded"));
    auto* object = Engine::SceneObject::Create("Updater");
    // The object is inactive while its fields are filled in, so the component cannot start with an
    // unset source or file name.
    object->SetActive(false);
    auto* behaviour = object->AddComponent<SQLiteDBUpdaterBehaviour>();
    behaviour->SourceDatabase = asset;
    behaviour->TargetDatabaseFileName = "aux.sqlite";
    behaviour->ForceUpdate = false;
    object->SetActive(true);
    // Activating the object writes nothing yet. The file appears when the frame runs, so code that
    // needs it has to wait until then.
    EXPECT_FALSE(File::Exists(Target()));
    RunFrame();
    EXPECT_EQ(Read(), "seeded");
}

} // namespace
