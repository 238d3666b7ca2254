/*
 * Pins down name-based GUID creation and GUID text parsing against fixed values. The DNS namespace
 * constant feeds the hashing tests and is also the reference that the parsing test compares with.
 */
#include <gtest/gtest.h>

#include "Quarrowe.Common.Utils/GuidExtensions.h"
#include "System/Exception.h"

namespace {

using Quarrowe::Common::Utils::GuidExtensions;
using System::Guid;

const Guid kDnsNamespace("6ba7b810-9dad-11d1-80b4-00c04fd430c8");

TEST(GuidExtensions, NameBasedGuidsMatchTheStandardResults) {
    EXPECT_EQ(GuidExtensions::NewVersion3Guid(kDnsNamespace, "www.example.com").ToString(),
              "5df41881-3aed-3515-88a7-2f4a814cf09e");
    EXPECT_EQ(GuidExtensions::NewVersion5Guid(kDnsNamespace, "www.example.com").ToString(),
              "2ed6657d-e927-568b-95e1-2665a8aea6a2");
}

TEST(GuidExtensions, SameInputGivesSameGuidAndNamesDiffer) {
    EXPECT_EQ(GuidExtensions::NewVersion5Guid(kDnsNamespace, "a"), GuidExtensions::NewVersion5Guid(kDnsNamespace, "a"));
    EXPECT_NE(GuidExtensions::NewVersion5Guid(kDnsNamespace, "a"), GuidExtensions::NewVersion5Guid(kDnsNamespace, "b"));
    // The namespace is hashed together with the name, so the same name under another namespace
    // gives another GUID.
    EXPECT_NE(GuidExtensions::NewVersion5Guid(Guid::Empty, "a"), GuidExtensions::NewVersion5Guid(kDnsNamespace, "a"));
}

TEST(Guid, TextRoundTripsAndBadTextIsRefused) {
    EXPECT_EQ(Guid("{6BA7B810-9DAD-11D1-80B4-00C04FD430C8}"), kDnsNamespace);
    // The runtime's layout: the first field's bytes are stored little-endian.
    EXPECT_EQ(kDnsNamespace.ToByteArray()[0], 0x10);
    Guid parsed;
    // One digit short in the last group, then an x in place of the first hyphen: both must return
    // false and leave Empty in the output.
    EXPECT_FALSE(Guid::TryParse("6ba7b810-9dad-11d1-80b4-00c04fd430c", parsed));
    EXPECT_FALSE(Guid::TryParse("6ba7b810x9dad-11d1-80b4-00c04fd430c8", parsed));
    EXPECT_EQ(parsed, Guid::Empty);
    EXPECT_THROW(Guid("zz"), System::FormatException);
}

} // namespace
