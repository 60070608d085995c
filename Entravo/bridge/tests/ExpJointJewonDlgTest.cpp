// The expansion-joint catalogue: the rows as written, the preset model and
// the values handed back on OK.
#include "Entravo/framework/tests/EntravoTestApp.h"

#include "Entravo/bridge/ExpJointJewonDlg.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace
{
// Opens the dialog modally and presses OK (or Cancel) once it stands.
INT_PTR RunAndClose(CExpJointJewonDlg& dlg, bool bOk, CString* pFirstModel = nullptr)
{
	QTimer::singleShot(0, [&dlg, bOk, pFirstModel] {
		if (pFirstModel != nullptr)
			*pFirstModel = dlg.GetGrid().GetTextMatrix(2, 0);
		dlg.SendMessage(WM_COMMAND, MAKELONG(bOk ? IDOK : IDCANCEL, BN_CLICKED), 0);
	});
	return dlg.DoModal();
}
}

TEST(ExpJointJewonDlgTest, APresetModelIsChosenAndOkReturnsItsRow)
{
	EntravoApp();
	EXPECT_STREQ(CExpJointJewonDlg::kCatalogue[1][6], "102.5");
	EXPECT_STREQ(CExpJointJewonDlg::kCatalogue[24][2], "332.5");
	EXPECT_STREQ(CExpJointJewonDlg::kCatalogue[25][0], "MC-80");

	CExpJointJewonDlg dlg;
	dlg.m_strModel = "UCF-150S";
	CString sFirst;
	ASSERT_EQ(RunAndClose(dlg, true, &sFirst), IDOK);
	EXPECT_STREQ((LPCTSTR)sFirst, "UCF-50S");
	EXPECT_EQ(dlg.m_nRow, 5);
	EXPECT_STREQ((LPCTSTR)dlg.m_strModel, "UCF-150S");
	EXPECT_EQ(dlg.m_dMoveAllow, 150);
	EXPECT_EQ(dlg.m_dBlockOutWidth, 350);
	EXPECT_EQ(dlg.m_dBlockOutHeight, 250);
	EXPECT_EQ(dlg.m_dGapMin, 30);
	EXPECT_EQ(dlg.m_dGapMax, 180);

	CExpJointJewonDlg other;
	other.m_strModel = "없는 모델";
	ASSERT_EQ(RunAndClose(other, true), IDOK);
	EXPECT_STREQ((LPCTSTR)other.m_strModel, "UCF-50S");
}

// A click on a title row keeps the chosen model; a click on a data row
// chooses that model, and OK hands back its row.
TEST(ExpJointJewonDlgTest, ATitleRowClickKeepsTheChoiceAndADataRowClickTakesItsModel)
{
	EntravoApp();
	CExpJointJewonDlg dlg;
	dlg.m_strModel = "UCF-150S";
	long nAfterTitle = -1;
	QTimer::singleShot(0, [&dlg, &nAfterTitle] {
		auto click = [&dlg](int nRow) {
			NM_GRIDVIEW nm{};
			nm.hdr.idFrom = 13787;
			nm.hdr.code = 1129;
			nm.iRow = nRow;
			nm.iColumn = 1;
			dlg.SendMessage(WM_NOTIFY, 13787, (LPARAM)&nm);
		};
		for (int r : {0, 1})
			click(r);
		nAfterTitle = dlg.m_nRow;
		click(2 + 20);  // "URJ 100"
		dlg.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
	});
	ASSERT_EQ(dlg.DoModal(), IDOK);
	EXPECT_EQ(nAfterTitle, 5);
	EXPECT_EQ(dlg.m_nRow, 20);
	EXPECT_STREQ((LPCTSTR)dlg.m_strModel, "URJ 100");
	EXPECT_EQ(dlg.m_dMoveAllow, 95);
	EXPECT_EQ(dlg.m_dBlockOutWidth, 250);
	EXPECT_EQ(dlg.m_dBlockOutHeight, 220);
	EXPECT_EQ(dlg.m_dGapMin, 50);
	EXPECT_EQ(dlg.m_dGapMean, 95);
	EXPECT_EQ(dlg.m_dGapMax, 150);
}
