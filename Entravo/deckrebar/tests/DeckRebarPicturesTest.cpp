// The rebar information pictures shipped in BlockDavaro: every name the
// rebar information step can ask for is there as a readable PNG, and the
// red (named) bars sit where the name says.
#include "Entravo/framework/tests/EntravoTestApp.h"

#include <Davaro/Davaro.h>
#include <mfcwnd/UserFolder.h>

#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace deck_rebar_pictures
{
namespace
{
// Main bars in the general and end zones, distribution bars also over the
// intermediate supports; three positions and two faces each.
std::vector<std::string> AllPictureNames()
{
	std::vector<std::string> names;
	const std::vector<std::pair<std::string, std::vector<std::string>>> bars = {
	    {"Main", {"Gen", "End"}}, {"Distri", {"Gen", "End", "Mid"}}};
	for (const auto& [bar, zones] : bars)
		for (const std::string& zone : zones)
			for (const char* pos : {"LeftCant", "RightCant", "SlabCen"})
				for (const char* face : {"Upper", "Lower"})
					names.push_back(bar + zone + pos + face);
	return names;
}

std::string PicturePath(const std::string& name)
{
	return std::string(static_cast<LPCTSTR>(AfxGetShippedDataFolder())) + "/BlockDavaro/" + name + ".png";
}

// Mean position of the strongly red pixels, in fractions of the size.
struct RedCentre
{
	double x = 0.0, y = 0.0;
	long n = 0;
};
RedCentre FindRed(const QImage& img)
{
	RedCentre c;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
		{
			const QColor q = img.pixelColor(x, y);
			if (q.red() > 180 && q.green() < 90 && q.blue() < 90)
			{
				c.x += x;
				c.y += y;
				++c.n;
			}
		}
	if (c.n > 0)
	{
		c.x /= c.n * static_cast<double>(img.width());
		c.y /= c.n * static_cast<double>(img.height());
	}
	return c;
}
}  // namespace

TEST(DeckRebarPictures, EveryNameIsAReadablePng)
{
	EntravoApp();
	const std::vector<std::string> names = AllPictureNames();
	ASSERT_EQ(names.size(), 30u);
	for (const std::string& name : names)
	{
		const std::string path = PicturePath(name);
		ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(path))) << path;
		const QImage img(QString::fromStdString(path));
		ASSERT_FALSE(img.isNull()) << path;
		long w = 0, h = 0;
		EXPECT_TRUE(CDavaro::ReadPngSize(path.c_str(), w, h)) << path;
		EXPECT_EQ(w, img.width()) << path;
		EXPECT_EQ(h, img.height()) << path;
	}
}

// The elevation strip's red is the same on the left and right for every
// zone, so the red centre moves only with the named bars.
TEST(DeckRebarPictures, RedBarsFollowPositionAndFace)
{
	EntravoApp();
	for (const char* group : {"MainGen", "MainEnd", "DistriGen", "DistriEnd", "DistriMid"})
	{
		RedCentre at[3][2];
		const char* pos[] = {"LeftCant", "RightCant", "SlabCen"};
		const char* face[] = {"Upper", "Lower"};
		for (int p = 0; p < 3; ++p)
			for (int f = 0; f < 2; ++f)
			{
				const std::string name = std::string(group) + pos[p] + face[f];
				at[p][f] = FindRed(QImage(QString::fromStdString(PicturePath(name))));
				ASSERT_GT(at[p][f].n, 0) << name;
			}
		for (int f = 0; f < 2; ++f)
		{
			EXPECT_LT(at[0][f].x, 0.45) << group << face[f];
			EXPECT_GT(at[1][f].x, 0.55) << group << face[f];
			EXPECT_NEAR(at[2][f].x, 0.5, 0.03) << group << face[f];
		}
		for (int p = 0; p < 3; ++p)
			EXPECT_LT(at[p][0].y, at[p][1].y) << group << pos[p] << " upper face above the lower";
	}
}
}  // namespace deck_rebar_pictures
