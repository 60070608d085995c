// The sample plan written as DXF, audited by an independent reader and
// read back.
#include "VelmoDBDraw/foundation/tests/SampleGirderPlan.h"

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <set>

using namespace velmo_test;

namespace
{
class SampleGirderPlan : public CGirderFixture
{
};
}  // namespace

TEST_F(SampleGirderPlan, WritesACleanDxfThatReadsBack)
{
	CutLineGuard cut(0);
	CDavaro sheet;
	DrawSampleGirderPlan(*DM(), sheet);
	// Every insert names a block of the sheet, and the splice chain's text
	// blocks carry their own texts.
	std::set<CString> texts;
	for (CDrawObject* p : sheet.GetObjectList(ETT_INSERT))
	{
		const CString& name = static_cast<CObInsert*>(p)->m_sBlockName;
		const CDavaroBase* pBlock = sheet.GetBlock(name);
		ASSERT_NE(pBlock, nullptr) << (LPCTSTR)name;
		for (CObText* t : ObjectsOf<CObText>(*pBlock, ETT_TEXT))
			texts.insert(t->m_sText);
	}
	EXPECT_TRUE(texts.count("현장이음") && texts.count(CProgramSettingMng::Comma(24200)) &&
	            texts.count(CProgramSettingMng::Comma(36000)));

	const ScratchDir dir("velmo-dim-sample");
	const auto dxf = dir.File("plan.dxf");
	ASSERT_TRUE(sheet.DxfOut(dxf.c_str())) << (LPCTSTR)sheet.GetLastError();
	CDavaro back;
	CStringArray names;
	ASSERT_EQ(back.DxfIn(dxf.c_str(), &names), 1) << (LPCTSTR)back.GetLastError();
	std::set<CString> unique;
	for (INT_PTR i = 0; i < names.GetSize(); ++i)
		EXPECT_TRUE(unique.insert(names[i]).second) << (LPCTSTR)names[i];
	for (const char* s : {"경간길이", "총길이", "가로보", "수직보강재"})
		EXPECT_NE(FindText(back, s), nullptr) << s;
	const EzdxfAuditResult a = RunEzdxfAudit(dxf);
	if (!a.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not available";
	EXPECT_TRUE(a.Clean()) << a.sOutput;
	EXPECT_GT(a.Count("INSERT"), 0);
}
