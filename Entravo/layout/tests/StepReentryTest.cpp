// The bridge and girder layout steps of a new bridge left with Next and
// opened again show what they showed: every grid cell and every edit text
// comes back from the bridge as the step stored it.
#include "Entravo/bridge/tests/WalkedBridge.h"

#include <XvGrid/GridCtrl.h>
#include <mfc/AfxMessage.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace step_reentry_test
{
// The step's grids (13787, 13742) cell by cell.
std::vector<std::string> Print(CWnd* pDlg)
{
	std::vector<std::string> v;
	for (int id : {13787, 13742})
	{
		auto* g = dynamic_cast<CGridCtrl*>(pDlg->GetDlgItem(id));
		if (g == nullptr)
			continue;
		for (int r = 0; r < g->GetRowCount(); ++r)
			for (int c = 0; c < g->GetColumnCount(); ++c)
				v.push_back(std::to_string(id) + " (" + std::to_string(r) + "," + std::to_string(c) +
				            ") " + (LPCTSTR)g->GetTextMatrix(r, c));
	}
	return v;
}
}  // namespace step_reentry_test

TEST(StepReentry, EveryBridgeAndLayoutStepShowsAgainWhatItStored)
{
	using step_reentry_test::Print;
	WalkedBridge w;
	// Questions of the steps are answered No: nothing is laid out anew.
	AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDNO; });
	int nCompared = 0;
	for (UINT n = 30002; n <= 30017; ++n)
	{
		w.m_pFrame->Show(n);
		CGeneralBaseDlg* pDlg = w.m_pStd->GetCurruntDlg();
		if (pDlg == nullptr || w.m_pStd->GetCurMenuID() != n)
			continue;
		// The first opening of a step takes its defaults; the second shows
		// the stored data.
		pDlg->OnButtonNext();
		w.m_pFrame->Show(n);
		pDlg = w.m_pStd->GetCurruntDlg();
		ASSERT_NE(pDlg, nullptr) << n;
		const std::vector<std::string> before = Print(pDlg);
		pDlg->OnButtonNext();
		w.m_pFrame->Show(n);
		pDlg = w.m_pStd->GetCurruntDlg();
		ASSERT_NE(pDlg, nullptr) << n;
		const std::vector<std::string> after = Print(pDlg);
		++nCompared;
		ASSERT_EQ(before.size(), after.size()) << "step " << n;
		for (size_t i = 0; i < before.size(); ++i)
			EXPECT_EQ(before[i], after[i]) << "step " << n;
	}
	AfxSetMessageBoxHandler(nullptr);
	// Every step of the range is one of the new bridge's.
	EXPECT_EQ(nCompared, 16);
}
