#include <Davaro/Davaro.h>

#include <gtest/gtest.h>

#include "testsupport/ScratchDir.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace davaro_picture
{
namespace
{
const velmo_test::ScratchDir& Scratch()
{
	static const velmo_test::ScratchDir dir("davaro-picture");
	return dir;
}

// The signature and IHDR chunk of a PNG of the given size; enough for the
// size reader, which looks no further.
std::string PngHead(unsigned w, unsigned h)
{
	std::string s("\x89PNG\r\n\x1A\n", 8);
	s += std::string("\0\0\0\x0D", 4) + "IHDR";
	for (unsigned v : {w, h})
		for (int sh = 24; sh >= 0; sh -= 8)
			s += static_cast<char>((v >> sh) & 0xFF);
	s += std::string("\x08\x02\0\0\0", 5);
	return s;
}

std::string WriteFile(const char* name, const std::string& bytes)
{
	const std::string path = Scratch().File(name);
	std::ofstream(path, std::ios::binary) << bytes;
	return path;
}
}  // namespace

TEST(DavaroPicture, PlacesThePngAtItsPixelSize)
{
	const std::string file = WriteFile("sketch.png", PngHead(320, 180));
	CDavaro d;
	CObPicture* p = d.DrawPicture(CDPoint(10.0, 20.0), file.c_str());
	ASSERT_NE(p, nullptr);
	EXPECT_EQ(p->GetEttKind(), ETT_PICTURE);
	EXPECT_EQ(std::string(static_cast<LPCTSTR>(p->m_sFile)), file);
	EXPECT_DOUBLE_EQ(p->m_dWidth, 320.0);
	EXPECT_DOUBLE_EQ(p->m_dHeight, 180.0);
	EXPECT_DOUBLE_EQ(p->m_Pos.x, 10.0);
	EXPECT_DOUBLE_EQ(p->m_Pos.y, 20.0);
	// Zoom to all must see the whole rectangle, not just its corner.
	d.SetCalcExtRect();
	const CDRect r = d.GetExtRect();
	EXPECT_DOUBLE_EQ(r.left, 10.0);
	EXPECT_DOUBLE_EQ(r.top, 20.0);
	EXPECT_DOUBLE_EQ(r.right, 330.0);
	EXPECT_DOUBLE_EQ(r.bottom, 200.0);
}

TEST(DavaroPicture, UnreadableFilesAddNothing)
{
	struct Case
	{
		const char* name;
		std::string bytes;
	};
	const Case cases[] = {
	    {"text.png", "not a picture at all, just some words"},
	    {"short.png", PngHead(10, 10).substr(0, 20)},
	    {"zero.png", PngHead(0, 50)},
	    {"huge.png", PngHead(0x80000000u, 5)},
	};
	for (const Case& c : cases)
	{
		CDavaro d;
		EXPECT_EQ(d.DrawPicture(CDPoint(0, 0), WriteFile(c.name, c.bytes).c_str()), nullptr) << c.name;
		EXPECT_EQ(d.GetEttCount(), 0) << c.name;
	}
	CDavaro d;
	EXPECT_EQ(d.DrawPicture(CDPoint(0, 0), Scratch().File("missing.png").c_str()), nullptr);
	EXPECT_EQ(d.DrawPicture(CDPoint(0, 0), ""), nullptr);
}

TEST(DavaroPicture, MovesAndScalesAsItsBox)
{
	const std::string file = WriteFile("box.png", PngHead(100, 50));
	CDavaro d;
	CObPicture* p = d.DrawPicture(CDPoint(0, 0), file.c_str());
	ASSERT_NE(p, nullptr);
	// Mirrored about x = 0 and doubled, the box keeps a positive size with
	// its lower left corner on the far side.
	p->Transform(CDavaroXform::Scale(-2.0, 2.0));
	EXPECT_DOUBLE_EQ(p->m_Pos.x, -200.0);
	EXPECT_DOUBLE_EQ(p->m_Pos.y, 0.0);
	EXPECT_DOUBLE_EQ(p->m_dWidth, 200.0);
	EXPECT_DOUBLE_EQ(p->m_dHeight, 100.0);
}
}  // namespace davaro_picture
