// The design check buttons of the cross-beam and the vertical-bracing
// steps: with analysis results set, each writes the check of the member at
// its current position to "Result.Out" and opens it.
#include "Entravo/detail/tests/CrossBeamStepFixture.h"
#include "Entravo/detail/tests/VBracingStepFixture.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DataManage.h"
#include "testsupport/ScratchDir.h"

#include <Tabwerk/XvRichEdit.h>
#include <mfcwnd/UserFolder.h>

#include <QFile>
#include <QStringDecoder>
#include <QStringList>

#include <gtest/gtest.h>

namespace member_check_test
{
// The lines of "Result.Out" in the folder, decoded from code page 949.
QStringList ResultLines(const velmo_test::ScratchDir& dir)
{
	QFile file(QString::fromStdString(dir.File("Result.Out")));
	if (!file.open(QIODevice::ReadOnly))
		return {};
	QStringDecoder dec("EUC-KR");
	if (!dec.isValid())
		return {};
	const QString text = dec.decode(file.readAll());
	return text.split("\r\n");
}
}  // namespace member_check_test

TEST(CrossMemberDesignCheck, TheCrossBeamStepWritesTheCheckOfItsCurrentBeam)
{
	crossbeam_step_test::CrossBeamStep f;
	f.w.m_pData->GetCalcData()->SetFrameResultFlag(0, 1);
	CPlateGirderApp* pGir = f.Bridge()->GetGirder(0);
	long nBeam = -1;
	for (long i = 0; i < pGir->GetQtyCrossBeamOnly() && nBeam < 0; ++i)
		if (!pGir->GetBxCrossBeamOnly(i)->IsJijum())
			nBeam = i;
	ASSERT_GE(nBeam, 0);
	f.pStep->m_nGirder = 0;
	f.pStep->m_nCrossBeam = nBeam;
	velmo_test::ScratchDir dir("crossbeam-check");
	AfxSetUserDataFolder(dir.Path().string().c_str());
	f.Click(CDetCrossBeamTypeDlg::IDC_BUTTON_DESIGN_CHECK);
	AfxSetUserDataFolder("");
	const QStringList rows = member_check_test::ResultLines(dir);
	ASSERT_GT(rows.size(), 50);
	CString sHead;
	sHead.Format("    < 중간 가로보 - 거더 : 1    STA : %.0f >", pGir->GetBxCrossBeamOnly(nBeam)->GetStation());
	EXPECT_EQ(rows[0], QString());
	EXPECT_EQ(rows[1], QString::fromUtf8((LPCTSTR)sHead));
	ASSERT_NE(CResultTextWnd::GetMyselfWindow(), nullptr);
	EXPECT_NE(CResultTextWnd::GetMyselfWindow()->GetText().Find("    가. FRAME 해석결과집계"), -1);
	CResultTextWnd::CloseAll();
}

TEST(CrossMemberDesignCheck, TheBracingStepWritesTheCheckOfItsCurrentBracing)
{
	vbracing_step_test::VBracingStep f;
	f.w.m_pData->GetCalcData()->SetFrameResultFlag(0, 1);
	int nIndex = -1;
	for (int i = 0; i < f.Bridge()->GetGirder(0)->GetQtyVBracingOnly() && nIndex < 0; ++i)
		if (CPlateBasicIndex* pBx = f.pStep->GetBxOf(0, i); pBx && !pBx->IsJijum())
			nIndex = i;
	ASSERT_GE(nIndex, 0);
	f.pStep->m_nGirder = 0;
	f.pStep->m_nVBracing = nIndex;
	velmo_test::ScratchDir dir("vbracing-check");
	AfxSetUserDataFolder(dir.Path().string().c_str());
	f.Click(CDetVBracingTypeDlg::IDC_BUTTON_DESIGN_CHECK);
	AfxSetUserDataFolder("");
	const QStringList rows = member_check_test::ResultLines(dir);
	ASSERT_GT(rows.size(), 150);
	EXPECT_TRUE(rows[1].startsWith(QString::fromUtf8("    < 중간 수직브레이싱(V형) - 거더 : 1    STA : ")));
	EXPECT_TRUE(rows.contains(QString::fromUtf8("      1) 상현재/사재 연결 (A,B)")));
	CResultTextWnd::CloseAll();
}
