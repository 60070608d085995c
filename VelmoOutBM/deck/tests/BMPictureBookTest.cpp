// The two pictures of the deck quantity picture book as a person sees them:
// the slab section with its haunches under the slab and over each girder,
// and the cross beam with the shaded haunch between slab and flange; each
// is found by its name and copied into a sheet.
#include "VelmoOutBM/bm/tests/OutBMTestUtil.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace bmpicturebooktest
{
// Pixels of the rectangle that are not white, and those of the haunch grey.
struct Ink
{
	long dark = 0;
	long haunch = 0;
};

Ink InkOf(const QImage& img, int x0, int y0, int x1, int y1)
{
	Ink n;
	for (int y = y0; y < y1; ++y)
		for (int x = x0; x < x1; ++x)
		{
			const QColor c = img.pixelColor(x, y);
			if (c.red() < 128)
				++n.dark;
			else if (c.red() < 240)
				++n.haunch;
		}
	return n;
}

QImage Picture(const char* szFile)
{
	return QImage(QString::fromStdString(std::string(CXLControl::GetTemplateFolder()) + "/pictures/" + szFile));
}
}  // namespace bmpicturebooktest

using namespace bmpicturebooktest;

TEST(BMPictureBook, SectionShowsTheHaunchesOverBothGirders)
{
	outbm_test::TestApp();
	const QImage img = Picture("bm-section.png");
	ASSERT_FALSE(img.isNull());
	ASSERT_EQ(img.size(), QSize(400, 200));
	// The haunch labels and widths along the top, the slab, two haunches
	// shaded between the slab's underside and the flanges.
	EXPECT_GT(InkOf(img, 0, 0, 400, 30).dark, 100) << "widths L1 to L9";
	EXPECT_GT(InkOf(img, 110, 73, 170, 84).haunch, 150) << "left haunch";
	EXPECT_GT(InkOf(img, 230, 73, 290, 84).haunch, 150) << "right haunch";
	EXPECT_EQ(InkOf(img, 180, 73, 220, 84).haunch, 0) << "no haunch between the girders";
	EXPECT_GT(InkOf(img, 130, 90, 150, 180).dark, 80) << "left web";
}

TEST(BMPictureBook, CrossBeamShowsItsHaunchAndItsDimensions)
{
	outbm_test::TestApp();
	const QImage img = Picture("bm-crossbeam.png");
	ASSERT_FALSE(img.isNull());
	ASSERT_EQ(img.size(), QSize(400, 240));
	EXPECT_GT(InkOf(img, 100, 71, 300, 100).haunch, 3000) << "haunch over the cross beam";
	EXPECT_GT(InkOf(img, 90, 110, 310, 170).dark, 300) << "3h, b, 3h and the total width";
	EXPECT_GT(InkOf(img, 330, 70, 360, 100).dark, 30) << "haunch height h";
	EXPECT_GT(InkOf(img, 100, 195, 300, 210).dark, 300) << "lower flange";
}

TEST(BMPictureBook, BothPicturesAreCopiedByName)
{
	outbm_test::TestApp();
	CXLControl book(0), sheet(0);
	ASSERT_TRUE(book.OpenXL(CXLControl::GetTemplateFolder() + "\\Picbook2.dll", ""));
	sheet.NewXL();
	sheet.SetActiveSheet("Sheet1");
	EXPECT_TRUE(sheet.CopyPicture(&book, "BM_SECTION", "B2"));
	EXPECT_TRUE(sheet.CopyPicture(&book, "BM_CROSSBEAM", "B20"));
	EXPECT_EQ(sheet.GetBook()->GetSheet(0).m_Pictures.size(), 2u);
	CXLControl::RemoveTmpFiles();
}
