// The numbers of the solver exchange files: written as printf's "%.17g"
// writes them, byte for byte, so that the files stay as they were.
#include "platform/Kelvo/src/TextFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

std::string TextNumberPrintf17(double d)
{
	char buf[64];
	std::snprintf(buf, sizeof buf, "%.17g", d);
	return buf;
}

TEST(TextNumber, WritesThePrintfDigitsOfEveryKindOfDouble)
{
	const double inf = std::numeric_limits<double>::infinity();
	const double nan = std::numeric_limits<double>::quiet_NaN();
	const double table[] = {0.0,     -0.0,    1.0,     -1.0,   0.1,          0.772,       1e16,     1e17,
	                        1e21,    1e22,    1e-5,    1e-4,   1.5,          -2.5e-7,     1e300,    -1e-300,
	                        5e-324,  2.2250738585072014e-308,  1.7976931348623157e308,  123456789012345678.0,
	                        inf,     -inf,    nan,     -nan};
	for (double d : table)
		EXPECT_EQ(KelvoText::Num(d), TextNumberPrintf17(d)) << TextNumberPrintf17(d);
	// Any bit pattern (subnormals, not-a-numbers of both signs included),
	// and values of the size the models hold.
	std::mt19937_64 gen(105);
	std::uniform_real_distribution<double> size(-1000.0, 1000.0);
	int differ = 0;
	for (int i = 0; i < 200000 && differ < 5; ++i)
	{
		const std::uint64_t bits = gen();
		double d;
		std::memcpy(&d, &bits, sizeof d);
		const double m = std::ldexp(size(gen), (int)(gen() % 80) - 40);
		for (double v : {d, m, std::round(m * 1000.0) / 1000.0})
			if (KelvoText::Num(v) != TextNumberPrintf17(v))
			{
				ADD_FAILURE() << TextNumberPrintf17(v) << " written as " << KelvoText::Num(v);
				++differ;
			}
	}
	std::string out = "x";
	KelvoText::AppendNum(out, -0.25);
	KelvoText::AppendNum(out, 3.0);
	EXPECT_EQ(out, "x-0.253");
}

// Every number the files write reads back as itself, the smallest ones
// too; a text that is no number, or a number beyond the largest double, is
// refused.
TEST(TextNumber, ReadsBackEveryWrittenNumberAndRefusesWhatIsNone)
{
	const double table[] = {0.0, -0.0, 1.5, -2.5e-7, 2.2250738585072014e-308, 1e-310, -4.9406564584124654e-324,
	                        1.7976931348623157e308, std::numeric_limits<double>::infinity()};
	for (double v : table)
	{
		double d = 7.0;
		EXPECT_TRUE(KelvoText::ToDouble(KelvoText::Num(v), d)) << KelvoText::Num(v);
		EXPECT_EQ(std::memcmp(&d, &v, sizeof d), 0) << KelvoText::Num(v);
	}
	double d = 0.0;
	EXPECT_TRUE(KelvoText::ToDouble("1e-400", d));
	EXPECT_EQ(d, 0.0);
	for (const char* sz : {"", "1.5x", "x", "1e400", "-1e400"})
		EXPECT_FALSE(KelvoText::ToDouble(sz, d)) << sz;
}

}  // namespace
