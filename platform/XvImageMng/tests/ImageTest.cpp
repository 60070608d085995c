#include <XvImageMng/Image.h>
#include <XvImageMng/Picture.h>

#include <gtest/gtest.h>

namespace
{

TEST(Image, SizesAndCopies)
{
	CImage a;
	a.m_sName = "view";
	a.m_nWidth = 640;
	a.m_nHeight = 480;
	a.m_nBytesPerRow = 1920;
	a.m_sFileName = "plan.bmp";
	a.m_dwWord3 = 9;
	EXPECT_EQ(a.GetSize().cx, 640);
	EXPECT_EQ(a.GetSize().cy, 480);
	EXPECT_EQ(a.GetDataSize(), 1920 * 480);
	EXPECT_EQ(a.GetFileName(), CString("plan.bmp"));
	const CImage b(a);
	EXPECT_EQ(b.m_sName, CString("view"));
	EXPECT_EQ(b.GetDataSize(), a.GetDataSize());
	EXPECT_EQ(b.m_dwWord3, 9u);

	CPicture p;
	p.m_dwWord[3] = 0xDEADBEEF;
	CPicture q;
	q = p;
	EXPECT_EQ(q.m_dwWord[3], 0xDEADBEEFu);
}

} // namespace
