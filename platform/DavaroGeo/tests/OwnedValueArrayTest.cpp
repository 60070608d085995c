#include <DavaroGeo/DoubleArray.h>
#include <DavaroGeo/DPointArray.h>

#include <gtest/gtest.h>

#include <memory>

// Copy and Append give the target its own values: changing or destroying
// one array never reaches the other (the pointer array's forms would share
// the elements and free them twice).
TEST(OwnedValueArrayTest, CopyAndAppendTakeValuesNotElements)
{
	auto src = std::make_unique<CDoubleArray>();
	src->Add(1.5);
	src->Add(2.5);
	CDoubleArray copy;
	copy.Add(9.0);
	copy.Copy(*src);
	CDoubleArray appended;
	appended.Add(7.0);
	EXPECT_EQ(appended.Append(*src), 1);
	src->SetAt(0, -1.0);
	src.reset();
	ASSERT_EQ(copy.GetSize(), 2);
	EXPECT_DOUBLE_EQ(copy[0], 1.5);
	EXPECT_DOUBLE_EQ(copy[1], 2.5);
	ASSERT_EQ(appended.GetSize(), 3);
	EXPECT_DOUBLE_EQ(appended[0], 7.0);
	EXPECT_DOUBLE_EQ(appended[1], 1.5);

	// Onto itself: Copy keeps the list, Append doubles it.
	copy.Copy(copy);
	EXPECT_EQ(copy.GetSize(), 2);
	CDPointArray pts;
	pts.Add(CDPoint(1, 2));
	pts.Append(pts);
	ASSERT_EQ(pts.GetSize(), 2);
	pts[0].x = 5;
	EXPECT_DOUBLE_EQ(pts[1].x, 1);
}
