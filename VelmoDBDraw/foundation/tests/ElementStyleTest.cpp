// The element styles the drawers set, as a DXF shows them.
#include "VelmoDBDraw/foundation/tests/DimTestSupport.h"

#include "VelmoData/bridge/DataManage.h"
#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <DelvoConfig/DelvoOptionStd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

using namespace velmo_test;

// Draws each element in a drawing of its own, merges them into one, then checks the written file
// three ways: as raw text, read back, and by an outside audit.
TEST(ElementStyle, TheTwelveElementsGiveLayersTheDxfKeeps)
{
	CDataManage dm;
	CDelvoOptionStd* pOpt = dm.GetOptionStd();
	ASSERT_NE(pOpt, nullptr);
	const long kElements[] = {1, 2, 22, 23, 32, 36, 37, 40, 44, 45, 47, 52};
	CDavaro dom;
	std::set<CString> layers;
	double y = 0;
	for (long e : kElements)
	{
		CDavaro part(&dom);
		EXPECT_TRUE(pOpt->SetEnvType(&part, e, 0, -1)) << e;
		const DELVO_ELEMENT_STYLE st = pOpt->GetElementStyle(e);
		EXPECT_EQ(part.GetLayerEx(), st.m_sLayer) << e;
		// Layer "0" is the fallback checked below for 9999, so this shows that the element number
		// is known.
		EXPECT_NE(part.GetLayerEx(), "0") << e;
		ASSERT_NE(part.GetLayer(part.GetLayerEx()), nullptr) << e;
		EXPECT_FALSE(st.m_sTextStyle.IsEmpty()) << e;
		EXPECT_EQ(part.GetFontStyle(), st.m_sTextStyle) << e;
		part.LineTo(0, y, 1000, y);
		part.TextOutA(0, y, "T");
		// The set drops repeated names, so the twelve elements must give at least six different
		// layers.
		layers.insert(part.GetLayerEx());
		y += 100;
		dom << part;
	}
	EXPECT_GT(layers.size(), 5u) << "the elements do not all share one layer";
	// An unknown element gives layer "0" and FALSE.
	CDavaro none;
	EXPECT_FALSE(pOpt->SetEnvType(&none, 9999, 0, -1));
	EXPECT_EQ(none.GetLayerEx(), "0");

	const ScratchDir dir("velmo-element-style");
	const std::string dxf = dir.File("styles.dxf");
	ASSERT_TRUE(dom.DxfOut(dxf.c_str()));
	std::ifstream in(dxf);
	std::stringstream text;
	text << in.rdbuf();
	// A DXF value fills a line of its own; the newlines on both sides keep a name from matching
	// inside a longer one.
	for (const CString& s : layers)
		EXPECT_NE(text.str().find(std::string("\n") + (LPCTSTR)s + "\n"), std::string::npos) << (LPCTSTR)s;
	CDavaro back;
	ASSERT_EQ(back.DxfIn(dxf.c_str()), 1);
	for (const CString& s : layers)
		EXPECT_NE(back.GetLayer(s), nullptr) << (LPCTSTR)s;
	// The audit comes last because the skip leaves the test, and the checks above need no Python.
	const EzdxfAuditResult a = RunEzdxfAudit(dxf);
	if (!a.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not available";
	EXPECT_TRUE(a.Clean()) << a.sOutput;
}
