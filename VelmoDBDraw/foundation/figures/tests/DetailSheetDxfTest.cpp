// The sample detail sheet written as DXF: the independent reader audits
// it and reads the figures' texts back.
#include "VelmoDBDraw/foundation/tests/DetailSheet.h"

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/ShellQuote.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

using namespace velmo_test;

TEST_F(CGirderFixture, DetailSheetAsDxfPassesTheAuditAndReadsBack)
{
	CutLineGuard cut(0);
	CDavaro sheet;
	const DetailSheetLayout layout = DrawDetailSheet(*DM(), sheet);
	// The figures stand side by side without overlapping.
	EXPECT_LT(layout.solePlate.right, layout.weld.left);
	EXPECT_LT(layout.weld.right, layout.guardWall.left);
	EXPECT_LT(layout.guardWall.right, layout.plate.left);

	ScratchDir dir("detail-sheet");
	const std::string path = dir.File("details.dxf");
	ASSERT_TRUE(sheet.DxfOut(path.c_str())) << static_cast<LPCTSTR>(sheet.GetLastError());
	const EzdxfAuditResult audit = RunEzdxfAudit(path);
	// The skip comes after DxfOut, so a machine without ezdxf still checks the layout and the
	// writing.
	if (!audit.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not installed";
	EXPECT_TRUE(audit.Clean()) << audit.sOutput;
	EXPECT_GT(audit.Count("HATCH"), 0);

	const std::string script = dir.File("texts.py");
	{
		// The inner block closes the stream, so the script is complete on disk before Python opens
		// it.
		std::ofstream s(script);
		// Texts inside block definitions are read as well as those of the model space, and they go
		// out as UTF-8 bytes so that the Korean text does not depend on the console's encoding.
		s << "import sys, ezdxf\n"
		     "doc = ezdxf.readfile(sys.argv[1])\n"
		     "spaces = [doc.modelspace()] + list(doc.blocks)\n"
		     "for sp in spaces:\n"
		     "    for e in sp:\n"
		     "        if e.dxftype() == 'TEXT':\n"
		     "            sys.stdout.buffer.write(e.dxf.text.encode('utf-8') + b'\\n')\n";
	}
	std::set<std::string> texts;
	// The reader's errors join the same pipe; after a traceback the expected texts are missing and
	// the checks at the end fail.
	FILE* p = popen(("/usr/bin/python3 " + velmo_test::ShellQuote(script) + " " + velmo_test::ShellQuote(path) + " 2>&1").c_str(), "r");
	ASSERT_NE(p, nullptr);
	char buf[1024];
	while (fgets(buf, sizeof buf, p))
	{
		std::string l(buf);
		while (!l.empty() && (l.back() == '\n' || l.back() == '\r'))
			l.pop_back();
		texts.insert(l);
	}
	pclose(p);
	// The reader returns the raw DXF string, so the degree sign is still its code %%d.
	for (const char* s : {"교축방향", "60%%d", "1 : 5", "L1", "H1", "900"})
		EXPECT_TRUE(texts.count(s)) << s;
}
