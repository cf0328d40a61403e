#include <gtest/gtest.h>

#include <string>

#include "FormatCases.h"
#include "LocaleGuard.h"
#include "format/NumberFormat.h"
#include "format/TextConversions.h"

namespace nuk::test {
namespace {

// Every conversion gives the same results under a locale whose decimal
// mark is a comma as under the C locale.
TEST(DecimalCommaLocale, ConversionsKeepThePoint) {
    LocaleGuard locale;
    if (!locale.UseDecimalComma()) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    // The locale is in effect for the C library's own conversions.
    ASSERT_NE(std::to_string(1.5).find(','), std::string::npos);
    for (const TextCase& c : Num2TextCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Num2Text(c.x), c.expected);
    }
    for (const FieldCase& c : Num2FieldCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Num2Field(c.x, c.nint, c.ndec, c.nsp, c.nplus),
                  std::string(static_cast<std::size_t>(c.blanks), ' ') + c.number);
    }
    for (const ReadCase& c : ReadNumberCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadNumber(c.text), c.expected);
    }
    for (const NumericCase& c : NumericCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsNumeric(c.text), c.expected);
    }
    EXPECT_EQ(SignedText(-12345), "-12345");
    EXPECT_EQ(PlainIntText(12345), "12345");
}

}  // namespace
}  // namespace nuk::test
