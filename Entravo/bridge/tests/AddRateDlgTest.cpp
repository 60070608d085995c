// The surcharge-rate popup shows the record's mode, its rates in per cent
// beside their "%" labels, and hands back its edits as factors.
#include "Entravo/framework/tests/EntravoTestApp.h"

#include "Entravo/bridge/AddRateDlg.h"

#include <mfcwnd/Controls.h>

#include <QTimer>

#include <gtest/gtest.h>

namespace
{
// Holds copies taken while the popup is open, because its controls can't be read once DoModal has
// returned.
struct AddRateShown
{
	CString sCombo, sFirst, sSecond, sLabel1, sLabel2;
	BOOL bComboVisible = FALSE;
};

AddRateShown ReadAddRate(CAddRateDlg& dlg)
{
	AddRateShown s;
	auto* pCombo = static_cast<CComboBox*>(dlg.GetDlgItem(14072));
	if (pCombo->GetCurSel() >= 0)
		pCombo->GetLBText(pCombo->GetCurSel(), s.sCombo);
	s.bComboVisible = pCombo->IsWindowVisible();
	dlg.GetDlgItemText(13914, s.sFirst);
	dlg.GetDlgItemText(13913, s.sSecond);
	dlg.GetDlgItemText(13227, s.sLabel1);
	dlg.GetDlgItemText(13226, s.sLabel2);
	return s;
}
}

TEST(AddRateDlg, OpensOnTheThresholdAndStoresTheEdits)
{
	EntravoApp();
	// The first two cases differ in m_dFyBase, which turns the bar prefix from D at 3000 to H at
	// 4000; the third covers the other mode, where the combo is hidden and OK stores a threshold
	// of 0.
	struct Case
	{
		int nType;
		double dSigmaY;
		const char* combo;
		const char* label1;
		const char* label2;
		double dThresholdAfter;
	} cases[] = {
	    {0, 3000.0, "D19", "이하철근이면", "초과철근이면", 19.0},
	    {0, 4000.0, "H19", "이하철근이면", "초과철근이면", 19.0},
	    {1, 3000.0, "", "주철근이면", "기타철근이면", 0.0},
	};
	for (const Case& k : cases)
	{
		CAddRate rate;
		rate.m_nType = k.nType;
		rate.m_dFyBase = k.dSigmaY;
		rate.m_dDiaBase = 19;
		// Four different rates, so that a value shown or stored in the wrong field makes a check
		// fail.
		rate.m_dRateUnderDia = 1.01;
		rate.m_dRateOverDia = 1.02;
		rate.m_dRateMainBar = 1.04;
		rate.m_dRateEtcBar = 1.05;
		CAddRateDlg dlg;
		dlg.SetAddRate(rate);
		AddRateShown shown;
		// Queued before DoModal, which blocks: the callback runs from the modal loop, reads the
		// opening state first and then edits and closes the popup.
		QTimer::singleShot(0, [&] {
			shown = ReadAddRate(dlg);
			// Per cent beside the "%" labels: 10 % and 20 %.
			dlg.SetDlgItemText(13914, "10");
			dlg.SetDlgItemText(13913, "20");
			dlg.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
		});
		ASSERT_EQ(dlg.DoModal(), IDOK);
		const CAddRate out = dlg.GetAddRate();
		EXPECT_EQ(shown.bComboVisible, k.nType == 0) << k.nType;
		if (k.nType == 0)
		{
			EXPECT_STREQ((LPCTSTR)shown.sCombo, k.combo);
		}
		EXPECT_STREQ((LPCTSTR)shown.sLabel1, k.label1);
		EXPECT_STREQ((LPCTSTR)shown.sLabel2, k.label2);
		EXPECT_STREQ((LPCTSTR)shown.sFirst, k.nType == 1 ? "4" : "1") << "a factor of 1.04 shows as 4 %";
		EXPECT_STREQ((LPCTSTR)shown.sSecond, k.nType == 1 ? "5" : "2");
		EXPECT_DOUBLE_EQ(out.m_dDiaBase, k.dThresholdAfter);
		// The typed 10 and 20 come back as 1 + 10/100 = 1.1 and 1 + 20/100 = 1.2, in the pair of
		// rates that the mode uses.
		EXPECT_DOUBLE_EQ(k.nType == 1 ? out.m_dRateMainBar : out.m_dRateUnderDia, 1.1);
		EXPECT_DOUBLE_EQ(k.nType == 1 ? out.m_dRateEtcBar : out.m_dRateOverDia, 1.2);
		// The other mode's rates are not touched.
		EXPECT_DOUBLE_EQ(k.nType == 1 ? out.m_dRateUnderDia : out.m_dRateMainBar, k.nType == 1 ? 1.01 : 1.04);
	}
}

TEST(AddRateDlg, DefaultsFollowTheMode)
{
	EntravoApp();
	for (int nType : {0, 1})
	{
		CAddRate rate;
		rate.m_nType = nType;
		rate.m_dDiaBase = 25;
		// Starts from a threshold of 25 and rates of 50 %, so that none of the expected defaults
		// is there already.
		rate.m_dRateUnderDia = rate.m_dRateOverDia = rate.m_dRateMainBar = rate.m_dRateEtcBar = 1.5;
		CAddRateDlg dlg;
		dlg.SetAddRate(rate);
		AddRateShown before, after;
		QTimer::singleShot(0, [&] {
			before = ReadAddRate(dlg);
			dlg.OnButtonDefault();
			after = ReadAddRate(dlg);
			// Cancel ends the loop; the defaults are checked in the controls, not in the record.
			dlg.SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
		});
		EXPECT_EQ(dlg.DoModal(), IDCANCEL);
		EXPECT_STREQ((LPCTSTR)after.sFirst, nType == 0 ? "3" : "6");
		EXPECT_STREQ((LPCTSTR)after.sSecond, nType == 0 ? "6" : "3");
		if (nType == 0)
		{
			EXPECT_STREQ((LPCTSTR)before.sCombo, "D25");
			EXPECT_STREQ((LPCTSTR)after.sCombo, "D19");
		}
	}
	// A threshold that is no bar size opens on the first one.
	CAddRate odd;
	// 20 matches no entry, so the combo falls to D10, and OK then replaces the stored 20 by 10
	// although nothing was edited.
	odd.m_dDiaBase = 20;
	CAddRateDlg dlg;
	dlg.SetAddRate(odd);
	AddRateShown shown;
	QTimer::singleShot(0, [&] {
		shown = ReadAddRate(dlg);
		dlg.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
	});
	dlg.DoModal();
	EXPECT_STREQ((LPCTSTR)shown.sCombo, "D10");
	EXPECT_DOUBLE_EQ(dlg.GetAddRate().m_dDiaBase, 10.0);
}

TEST(AddRateDlg, ANegativeSurchargeIsRefusedAndTheRecordKeepsItsRates)
{
	EntravoApp();
	CAddRate rate;
	rate.SetDataDefault();
	CAddRateDlg dlg;
	dlg.SetAddRate(rate);
	size_t nMessages = 0;
	BOOL bOpen = FALSE;
	QTimer::singleShot(0, [&] {
		// Messages recorded earlier would otherwise count towards the one expected.
		AfxClearRecordedMessages();
		dlg.SetDlgItemText(13914, "-3");
		dlg.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
		nMessages = AfxGetRecordedMessages().size();
		// Both results are taken before the second OK, which succeeds and closes the popup;
		// without that valid entry DoModal would not return.
		bOpen = dlg.IsWindowVisible();
		dlg.SetDlgItemText(13914, "0");
		dlg.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
	});
	ASSERT_EQ(dlg.DoModal(), IDOK);
	EXPECT_EQ(nMessages, 1u);
	EXPECT_TRUE(bOpen);
	EXPECT_DOUBLE_EQ(dlg.GetAddRate().m_dRateUnderDia, 1.0) << "0 % leaves the quantity as it is";
	// The second edit was left alone, so its default of 6 % comes back as 1.06.
	EXPECT_DOUBLE_EQ(dlg.GetAddRate().m_dRateOverDia, 1.06);
}
