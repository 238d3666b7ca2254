/*
 * Pins down how the typed ids compare, hash, print and travel through JSON, and how the composite
 * payment and train references are taken apart. Id kinds must not convert into one another, which
 * is checked at compile time; the rest runs as plain value tests with no shared state. The JSON
 * tests depend on absence being a state of its own: null reads as a default-made id, and an absent
 * text id writes null again.
 */
#include <type_traits>
#include <unordered_set>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace {

using namespace Game::Model::Identifiers;
using Json = Quarrowe::Common::Backend::Json;

static_assert(!std::is_convertible_v<MaterialId, JobId>, "one kind of id never passes for another");
// Stricter than the check above, as it also rules out an explicit JobId(materialId).
static_assert(!std::is_constructible_v<JobId, MaterialId>);
static_assert(!std::is_convertible_v<std::string, MaterialId>, "ids are made explicitly from their raw value");

TEST(StronglyTypedId, ComparesByRawValueCaseSensitively) {
    EXPECT_EQ(MaterialId("gem"), MaterialId("gem"));
    EXPECT_NE(MaterialId("gem"), MaterialId("Gem"));
    EXPECT_EQ(MaterialId(), MaterialId());
    // An id holding empty text is present and so differs from an absent one.
    EXPECT_NE(MaterialId(), MaterialId(""));
    EXPECT_FALSE(MaterialId("gem").Equals(MaterialId()));
    EXPECT_EQ(WarehouseLevelId(3), WarehouseLevelId(3));
    // Number ids order as numbers: as text, "10" would come before "2".
    EXPECT_LT(WarehouseLevelId(2), WarehouseLevelId(10));
    EXPECT_LT(MaterialId("a"), MaterialId("b"));
}

TEST(StronglyTypedId, HashesByRawValueAndZeroWhenAbsent) {
    EXPECT_EQ(MaterialId().GetHashCode(), 0);
    EXPECT_EQ(WarehouseLevelId(42).GetHashCode(), 42);
    // The repeated "gem" collapses, leaving two entries from three, which needs hash and equality
    // to agree.
    std::unordered_set<MaterialId> ids{MaterialId("gem"), MaterialId("gem"), MaterialId("money")};
    EXPECT_EQ(ids.size(), 2U);
    EXPECT_TRUE(ids.contains(MaterialId("money")));
}

TEST(StronglyTypedId, ReadingAnAbsentIdIsAnError) {
    EXPECT_THROW(MaterialId().Id(), System::NullReferenceException);
    EXPECT_THROW(MaterialId().ToString(), System::NullReferenceException);
    EXPECT_EQ(WarehouseLevelId(-7).ToString(), "-7");
}

TEST(StronglyTypedIdJson, WritesTheBareRawValue) {
    EXPECT_EQ(Json(WarehouseLevelId(5)).dump(), "5");
    // The quotes keep a text id "5" apart from the number id 5 written above.
    EXPECT_EQ(Json(MaterialId("5")).dump(), "\"5\"");
    EXPECT_EQ(Json(MaterialId()).dump(), "null");
}

TEST(StronglyTypedIdJson, ReadsRawValuesAndNullAsAbsent) {
    EXPECT_EQ(Json::parse("\"gem\"").get<MaterialId>(), MaterialId("gem"));
    EXPECT_EQ(Json::parse("null").get<MaterialId>(), MaterialId());
    EXPECT_EQ(Json::parse("null").get<WarehouseLevelId>(), WarehouseLevelId());
    EXPECT_EQ(Json::parse("12").get<WarehouseLevelId>(), WarehouseLevelId(12));
    // Either token form is accepted when the value fits: quoted digits become a number id, and the
    // bare 16 below becomes the text "16".
    EXPECT_EQ(Json::parse("\"12\"").get<WarehouseLevelId>(), WarehouseLevelId(12));
    EXPECT_EQ(Json::parse("16").get<MaterialId>(), MaterialId("16"));
}

TEST(StronglyTypedIdJson, RejectsTokensOfTheWrongType) {
    for (const char* text : {"{}", "[1]", "true", "1.5"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Json::parse(text).get<MaterialId>(), System::FormatException);
        EXPECT_THROW(Json::parse(text).get<WarehouseLevelId>(), System::FormatException);
    }
    EXPECT_THROW(Json::parse("\"twelve\"").get<WarehouseLevelId>(), System::FormatException);
    // A whole number of the right type but above 2147483647, so the error is overflow and not
    // format.
    EXPECT_THROW(Json::parse("3000000000").get<WarehouseLevelId>(), System::OverflowException);
}

TEST(PaymentReferenceId, EncodesAndDecodesTheFourParts) {
    const PaymentReferenceId reference("offer_special", "summer", 2, 17);
    EXPECT_EQ(reference.Id(), "v1|offer_special|summer|2|17");
    EXPECT_EQ(reference.TableName(), "offer_special");
    EXPECT_EQ(reference.OfferId(), "summer");
    EXPECT_EQ(reference.PackId(), 2);
    EXPECT_EQ(reference.InAppPurchaseId(), 17);
    EXPECT_EQ(PaymentReferenceId("v1|t|o|-3|4").PackId(), -3);
}

TEST(PaymentReferenceId, AcceptsAnyVersionWordAndWritesV1) {
    const PaymentReferenceId reference("v2|t||3|4");
    EXPECT_EQ(reference.OfferId(), "");
    // ToString builds the text anew from the parts with v1 in front, while Id keeps the text as it
    // was given, v2 included.
    EXPECT_EQ(reference.ToString(), "v1|t||3|4");
    EXPECT_EQ(reference.Id(), "v2|t||3|4");
    EXPECT_EQ(PaymentReferenceId("v1||offer|1|2").TableName(), "");
}

TEST(PaymentReferenceId, InvalidTextThrowsFromTheConstructorAndIsAbsentFromToReferenceId) {
    // In turn: a part short, a last part that is no number, a part too many, empty text, and an
    // empty pack number. Empty table and offer parts are accepted, as the test above shows.
    for (const char* text : {"v1|t|o|3", "v1|t|o|3|x", "v1|t|o|3|4|5", "", "v1|t|o||4"}) {
        SCOPED_TRACE(text);
        // Caught by hand so that the message can be compared too. ADD_FAILURE does not leave the
        // loop, so the remaining texts are still tried.
        try {
            // The braces matter: with round brackets this line would declare a function and
            // construct nothing.
            PaymentReferenceId reference{std::string(text)};
            ADD_FAILURE() << "no exception";
        } catch (const System::ArgumentException& error) {
            EXPECT_STREQ(error.what(), "referenceId is not valid!");
        }
        EXPECT_FALSE(PaymentReferenceId::ToReferenceId(text).HasValue());
    }
    EXPECT_TRUE(PaymentReferenceId::ToReferenceId("v1|t|o|3|4").HasValue());
}

TEST(TrainReference, NamesTheTrainOfItsKind) {
    const TrainReference passenger("ref-1", TrainTypeEnum::Passenger);
    EXPECT_EQ(passenger.Type(), "Passenger");
    EXPECT_EQ(passenger.PassengerTrainReferenceId(), PassengerTrainReferenceId("ref-1"));
    EXPECT_FALSE(passenger.LocomotiveReferenceId().HasValue());
    EXPECT_EQ(passenger.Id(), "ref-1");

    const TrainReference cargo("ref-2", TrainTypeEnum::Cargo);
    EXPECT_EQ(cargo.Type(), "Cargo");
    EXPECT_EQ(cargo.LocomotiveReferenceId(), LocomotiveReferenceId("ref-2"));
    EXPECT_FALSE(cargo.PassengerTrainReferenceId().HasValue());

    // A value outside the two kinds tested above still constructs, but yields neither a locomotive
    // nor a passenger id.
    const TrainReference other("ref-3", static_cast<TrainTypeEnum>(7));
    EXPECT_FALSE(other.LocomotiveReferenceId().HasValue());
    EXPECT_FALSE(other.PassengerTrainReferenceId().HasValue());
}

TEST(Identifiers, FixedInstancesAndValidity) {
    // The raw text need not follow the constant's name: ID_HOME holds "train_yard".
    EXPECT_EQ(EraGoalCategoryId::ID_CHALLANGE.Id(), "challenge");
    EXPECT_EQ(EraGoalCategoryId::ID_HOME.Id(), "train_yard");
    EXPECT_FALSE(InAppPurchaseId(0).IsValid());
    EXPECT_TRUE(InAppPurchaseId(3).IsValid());
}

} // namespace
