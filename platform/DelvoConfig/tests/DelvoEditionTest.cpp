// Edition tests of the shared configuration object.

#include <DelvoConfig/DelvoOptionStd.h>

#include <gtest/gtest.h>

namespace {

TEST(DelvoOptionStdEdition, EachCodeAnswersExactlyOneTest)
{
	for (long code = 0; code <= 5; ++code)
	{
		const CDelvoOptionStd opt(code);
		EXPECT_EQ(opt.IsDelvo(), code == 0 ? TRUE : FALSE) << code;
		EXPECT_EQ(opt.IsTondar(), code == 1 ? TRUE : FALSE) << code;
		EXPECT_EQ(opt.RoVarov(), code == 2 ? TRUE : FALSE) << code;
		EXPECT_EQ(opt.IsBrenlo(), code == 3 ? TRUE : FALSE) << code;
		EXPECT_EQ(opt.IsEdition4(), code == 4 ? TRUE : FALSE) << code;
	}
}

}  // namespace
