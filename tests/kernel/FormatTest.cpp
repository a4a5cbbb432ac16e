/*
 * Checks how texts are built from a format and its arguments, and how enum values turn into names
 * and back. Two sample types outside the Kesto namespace supply their own names and text, which
 * shows that the formatter finds enumNames and toString without being told of them. Number
 * patterns run through one table, while the other tests cover argument kinds, bad formats and the
 * two directions of the enum names.
 */
#include "kernel/Format.h"

#include "engine/Math.h"
#include "kernel/KestoException.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace Sample {

enum class Fruit { none, apple, pear = 7, plum };
constexpr auto enumNames(Fruit)
{
    // An entry without a value takes the one after its predecessor, so "Plum" stands for 8, after
    // pear = 7. The second text of Apple is used by toCustomString alone; nameOf still gives
    // "Apple".
    return Kesto::nameTable({"None", {"Apple", "A Red One"}, {Fruit::pear, "Pear"}, "Plum"});
}

struct Basket {
    enum class Size { small, large };
    // A friend defined inside the class is found by argument-dependent lookup, so a nested enum
    // can keep its names beside it.
    friend constexpr auto enumNames(Size) { return Kesto::nameTable({"Small", "Large"}); }

    std::string toString() const { return "<basket>"; }
};

} // namespace Sample

namespace Kesto {

using Sample::Basket;
using Sample::Fruit;

TEST(Format, WritesNumbersByTheirPattern)
{
    // Halves round away from zero: 2.5 gives 3 and -0.5 gives -1. A negative value that rounds to
    // zero loses its sign, as -0.001 does. A # writes no digit for a leading or trailing zero, so
    // 0 under #,# is empty while #,##0 gives "0".
    const struct {
        const char* text;
        double value;
        const char* expected;
    } cases[] = {
        {"{0}", 2.5, "2.5"},
        {"{0}", -3, "-3"},
        {"{0:0.00}", 2500, "2500.00"},
        {"{0:0.00}", 0.005, "0.01"},
        {"{0:0.00}", -0.001, "0.00"},
        {"{0:0.00}", 99.999, "100.00"},
        {"{0:0.##}", 1.5, "1.5"},
        {"{0:0.##}", 10, "10"},
        {"{0:0}", 2.5, "3"},
        {"{0:0}", -0.5, "-1"},
        {"{0:00}", 7, "07"},
        {"{0:00}", 123, "123"},
        {"{0:#,#}", 1234567, "1,234,567"},
        {"{0:#,#}", 999.5, "1,000"},
        {"{0:#,#}", 0, ""},
        {"{0:#,##0}", 0, "0"},
        {"{0:###}", 12, "12"},
        {"[{0,6}]", 42, "[    42]"},
        {"[{0,-5:0.0}]", 1, "[1.0  ]"},
        {"{0:0.00}", std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const auto& [text, value, expected] : cases)
        EXPECT_EQ(format(text, value), expected) << text << " of " << value;

    // The magnitude of this value does not fit in a signed 64-bit integer, so simply negating it
    // would overflow.
    EXPECT_EQ(format("{0:#,#}", std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808");
    EXPECT_EQ(format("{0}", 0.35f), "0.35");
    // The smallest double is written without an exponent: "0." and 324 decimals, the last of them
    // a 5, make 326 characters.
    EXPECT_EQ(format("{0}", std::numeric_limits<double>::denorm_min()).size(), 326u);
}

TEST(Format, WritesEveryKindOfArgument)
{
    const Basket basket;
    const Basket* noBasket = nullptr;
    EXPECT_EQ(format("{1} {0} {1} {{{2}}}", true, 'x', std::string("s")), "x True x {s}");
    EXPECT_EQ(format("{0} {1} [{2}] {3} [{4}]", basket, &basket, noBasket, std::optional(3), std::optional<int>()),
        "<basket> <basket> [] 3 []");
    // Fruit(3) has no entry in the table, so its number is written instead.
    EXPECT_EQ(format("{0} {1} {2}", Fruit::plum, Basket::Size::large, Fruit(3)), "Plum Large 3");
    EXPECT_EQ(format("{0} {1}", std::filesystem::path("a/b"), Vec3(1, 2.25f, -3)), "a/b (1.0, 2.3, -3.0)");
    EXPECT_EQ(format("{0} {1}", typeid(Basket), typeName(typeid(Basket))), "Sample.Basket Basket");
}

TEST(Format, NeverReadsAnArgumentAsAFormat)
{
    // The braces inside the argument come out unchanged, because inserted text is not scanned
    // again.
    EXPECT_STREQ(KestoException("Bad title: {0}", "{1} }{").what(), "Bad title: {1} }{");
}

TEST(Format, RejectsAFormatThatDoesNotFit)
{
    // There is one argument, so {1} is already out of range; the last text has a well-formed but
    // excessive width.
    for (const char* text : {"{1}", "{", "}", "{0", "{}", "{x}", "{-1}", "{0,x}", "{0:N2}", "{0,99999999}"})
        EXPECT_THROW(format(text, 1), FormatError) << text;
    // The format is checked even when no arguments follow, so making the exception already throws
    // and the outer throw never happens.
    EXPECT_THROW(throw KestoException("{0}"), FormatError);
}

TEST(EnumNames, GoBothWaysAndFallBackOnTheName)
{
    EXPECT_EQ(nameOf(Fruit::apple), "Apple");
    EXPECT_EQ(toCustomString(Fruit::apple), "A Red One");
    EXPECT_EQ(toCustomString(Fruit::pear), "Pear");
    // format falls back on the number for an unknown value, but toCustomString treats it as an
    // error.
    EXPECT_THROW(toCustomString(Fruit(3)), KestoException);
    EXPECT_EQ(parseEnum<Fruit>("Plum"), Fruit::plum);
    EXPECT_EQ(parseEnum<Fruit>("plum"), std::nullopt);
}

} // namespace Kesto
