// The field splice preview of the current splice written as DXF: the
// independent reader audits it and reads back the texts named by the grid
// symbols; rendered to PNG, the focused cell's text is marked.
#include "Entravo/detail/tests/SpliceStepFixture.h"

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <Davaro/Davaro.h>
#include <DavaroRender/DavaroRenderer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace splice_step_test;

TEST(SplicePreviewDrawing, ThePreviewAuditsCleanCarriesTheSymbolsAndMarksTheFocusedText)
{
	SpliceProject p;
	CDavaro dom;
	ASSERT_TRUE(p.pStep->DrawPreview(&dom));
	ASSERT_GT(dom.GetEttCount(), 20);
	velmo_test::ScratchDir dir("splice-preview");
	const std::string path = dir.File("splice.dxf");
	ASSERT_TRUE(dom.DxfOut(path.c_str()));
	const EzdxfAuditResult audit = RunEzdxfAudit(path);
	if (!audit.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not installed";
	EXPECT_TRUE(audit.Clean()) << audit.sOutput;
	const std::vector<std::string> texts = ReadEzdxfTexts(path);
	for (const char* s : {"sE@sF", "sA", "uB@uC"})
		EXPECT_NE(std::find(texts.begin(), texts.end(), s), texts.end()) << s;

	// The mark of the focused cell's text shows in the picture.
	const QImage plain = CDavaroRenderer::RenderImage(dom, 800, 600);
	p.Grid().SetFocusCell(5, 5);
	p.pStep->MarkFocusedText(&dom);
	EXPECT_EQ(p.pStep->GetMarkedText(), "sE@sF");
	const QImage marked = CDavaroRenderer::RenderImage(dom, 800, 600);
	ASSERT_EQ(plain.size(), marked.size());
	long nChanged = 0;
	for (int y = 0; y < plain.height(); ++y)
		for (int x = 0; x < plain.width(); ++x)
			nChanged += plain.pixel(x, y) != marked.pixel(x, y);
	EXPECT_GT(nChanged, 10);
}
