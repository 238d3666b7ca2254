/*
 * Pins the presentation layer's colour table, shared constants and two event records to literal
 * expected values, so changing one of those values fails a test until the expectation here is
 * changed with it. The colours run through one parameterised test, fed row by row from a table
 * that pairs each colour with its expected bytes. The constants and the event records use plain
 * tests, and no test depends on another having run first.
 */
#include <string>

#include <gtest/gtest.h>

#include "Engine/Math/Color32.h"
#include "Scripts/Game/Presentation/Colors.h"
#include "Scripts/Game/Presentation/Events/AutomationEvents.h"
#include "Scripts/Game/Presentation/Events/FpsQualityEvents.h"
#include "Scripts/Game/Presentation/GlobalConstants.h"

namespace Game::Presentation {
namespace {

struct NamedColor {
    // Becomes the last part of the generated test name, so GoogleTest needs it to be unique in the
    // table and made only of ASCII letters, digits and underscores.
    const char* Name;
    Engine::Color Value;
    Engine::Color32 Bytes;
};

class ColorsTest : public ::testing::TestWithParam<NamedColor> {};

TEST_P(ColorsTest, EachColourIsItsHexBytesOver255AndOpaque) {
    const NamedColor& color = GetParam();
    // Green and blue are checked only through this conversion to bytes, since the float checks
    // below read just red and alpha.
    EXPECT_EQ(Engine::Color32(color.Value), color.Bytes);
    // Catches a float that is slightly off yet still converts to the right byte. For Primary, red
    // is 0xEF, so 239 / 255 gives about 0.93725.
    EXPECT_FLOAT_EQ(color.Value.r, static_cast<float>(color.Bytes.r) / 255.0F);
    EXPECT_FLOAT_EQ(color.Value.a, 1.0F);
}

// Rows may repeat a value, as Done and CityGreen do, because the name tells them apart. A new
// colour is tested only once it has a row here.
INSTANTIATE_TEST_SUITE_P(Table, ColorsTest,
                         ::testing::Values(NamedColor{"Primary", Colors::Primary, {0xEF, 0xFA, 0xFF, 255}},
                                           NamedColor{"Secondary", Colors::Secondary, {0xBE, 0xD0, 0xEB, 255}},
                                           NamedColor{"Warning", Colors::Warning, {0xFE, 0x62, 0x00, 255}},
                                           NamedColor{"Error", Colors::Error, {0xFF, 0x33, 0x33, 255}},
                                           NamedColor{"Vip", Colors::Vip, {0xEB, 0xE8, 0x61, 255}},
                                           NamedColor{"Done", Colors::Done, {0x00, 0xE1, 0x73, 255}},
                                           NamedColor{"Premium", Colors::Premium, {0x80, 0x3F, 0xD1, 255}},
                                           NamedColor{
                                               "PrimaryInverted", Colors::PrimaryInverted, {0x22, 0x2B, 0x37, 255}},
                                           NamedColor{"Era1930", Colors::Era1930, {0xB3, 0x69, 0x2D, 255}},
                                           NamedColor{"Era1940", Colors::Era1940, {0xB1, 0x36, 0x3D, 255}},
                                           NamedColor{"Era1950", Colors::Era1950, {0xB2, 0x37, 0xAA, 255}},
                                           NamedColor{"Era1960", Colors::Era1960, {0x50, 0x34, 0xB6, 255}},
                                           NamedColor{"Era1970", Colors::Era1970, {0x34, 0x64, 0xB7, 255}},
                                           NamedColor{"Era1980", Colors::Era1980, {0x35, 0x8D, 0xA3, 255}},
                                           NamedColor{"Era1990", Colors::Era1990, {0x33, 0xA2, 0x33, 255}},
                                           NamedColor{"Era2000", Colors::Era2000, {0x8E, 0xA4, 0x1D, 255}},
                                           NamedColor{"Era2010", Colors::Era2010, {0x43, 0x45, 0x45, 255}},
                                           NamedColor{"Era2020", Colors::Era2020, {0x43, 0x45, 0x45, 255}},
                                           NamedColor{"CityGreen", Colors::CityGreen, {0x00, 0xE1, 0x73, 255}},
                                           NamedColor{"CityBlue", Colors::CityBlue, {0x00, 0x73, 0xE1, 255}},
                                           NamedColor{"CityRed", Colors::CityRed, {0xE1, 0x00, 0x00, 255}},
                                           NamedColor{"CityWhite", Colors::CityWhite, {0xFF, 0xFF, 0xFF, 255}},
                                           NamedColor{"InfoHighlight", Colors::InfoHighlight, {0x17, 0xFF, 0x2F, 255}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(GlobalConstantsTest, HoldTheSharedValues) {
    EXPECT_EQ(GlobalConstants::IMPERSONATE_EDITOR_KEY, "impersonate_editor");
    // The trailing slash is part of the expected value.
    EXPECT_EQ(GlobalConstants::FallbacksFolder, "Fallbacks/");
    EXPECT_EQ(GlobalConstants::WorldPlane.Normal(), Engine::Vector3(0.0F, 1.0F, 0.0F));
    // With a zero distance the plane passes through the origin, so together with the normal above
    // it is the horizontal plane y = 0.
    EXPECT_FLOAT_EQ(GlobalConstants::WorldPlane.Distance(), 0.0F);
    EXPECT_EQ(GlobalConstants::EpochTime, System::DateTime(1970, 1, 1));
    EXPECT_EQ(GlobalConstants::MaxEpochTime, System::DateTime(2999, 12, 31));
    EXPECT_EQ(GlobalConstants::CameraTrainAngle, -30);
    EXPECT_EQ(GlobalConstants::CameraCargoTrainOffset, Engine::Vector3(-13.0F, 0.0F, -13.0F));
    EXPECT_FLOAT_EQ(GlobalConstants::CameraPassTrainOffsetX, -10.0F);
    EXPECT_FALSE(GlobalConstants::DEBUG_TUTORIAL_DISABLED);
    // Six hours in seconds, 21600.
    EXPECT_EQ(GlobalConstants::EXPIRE_SOON_TIME_SECONDS, 6 * 60 * 60);
}

TEST(PresentationEventRecordsTest, CarryTheirFields) {
    const AutomationEvents::PassengerAutomationSetupConfirmedEvent confirmed{
        Game::Model::Identifiers::PassengerAutomationLineId("line_2")};
    // Compares with a second identifier built separately from the same text, so this relies on
    // equality by content.
    EXPECT_EQ(confirmed.LineId, Game::Model::Identifiers::PassengerAutomationLineId("line_2"));
    // The designated initialiser compiles only while the record stays an aggregate with a member
    // of this name.
    const FpsQualityEvents::AverageFpsEvent fps{.AverageFps = 42.5F};
    EXPECT_FLOAT_EQ(fps.AverageFps, 42.5F);
}

} // namespace
} // namespace Game::Presentation
