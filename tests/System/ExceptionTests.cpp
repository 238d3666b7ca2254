/*
 * Checks the text form of exceptions: full type name, message, then any inner exception and the
 * stack traces. Log output or tools that match this layout depend on its exact separators and line
 * breaks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "System/Exception.h"

namespace System {
namespace {

TEST(ExceptionTests, ToStringHasTheRuntimesLayout) {
    auto inner = std::make_shared<ArgumentException>("bad value");
    inner->SetStackTrace("  at Inner.Frame()");
    // The inner exception is shared with outer, and its trace is already set, so the nested text
    // can include it.
    InvalidOperationException outer("could not load", inner);
    outer.SetStackTrace("  at Outer.Frame()");

    // The texts are produced while this table is built, so outer needs its trace before this
    // point. The empty-message case drops the colon as well as the message.
    const struct {
        const char* name;
        std::string text;
        std::string expected;
    } cases[] = {
        {"message only", FormatException("Input string was not in a correct format.").ToString(),
         "System.FormatException: Input string was not in a correct format."},
        {"empty message", NotSupportedException("").ToString(), "System.NotSupportedException"},
        {"null argument", ArgumentNullException::ForParameter("clock").ToString(),
         "System.ArgumentNullException: Value cannot be null. (Parameter 'clock')"},
        {"inner and stack traces", outer.ToString(),
         "System.InvalidOperationException: could not load ---> System.ArgumentException: bad value\n"
         "  at Inner.Frame()\n"
         "   --- End of inner exception stack trace ---\n"
         "  at Outer.Frame()"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(ExceptionTests, KindsOutsideTheSystemNamespaceCarryTheirFullNames) {
    // Names are compared in full because these kinds sit in nested namespaces rather than directly
    // under System.
    EXPECT_STREQ(KeyNotFoundException().TypeName(), "System.Collections.Generic.KeyNotFoundException");
    EXPECT_STREQ(IOException().TypeName(), "System.IO.IOException");
    EXPECT_STREQ(FileNotFoundException().TypeName(), "System.IO.FileNotFoundException");
    EXPECT_STREQ(ArgumentNullException().TypeName(), "System.ArgumentNullException");
}

} // namespace
} // namespace System
