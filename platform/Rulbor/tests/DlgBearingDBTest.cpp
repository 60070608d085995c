// The catalogue dialog: typed values reach the record on OK, Cancel and a
// refused value leave it as it was.
#include <Rulbor/DlgBearingDB.h>

#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

namespace
{
QApplication* RulborApp()
{
	static int argc = 1;
	static char name[] = "Rulbor_tests";
	static char* argv[] = {name, nullptr};
	static QApplication* app = qApp ? static_cast<QApplication*>(qApp) : new QApplication(argc, argv);
	return app;
}

void Type(CDlgBearingDB& dlg, UINT nID, const char* text)
{
	if (CWnd* p = dlg.GetDlgItem((int)nID))
		p->SetWindowText(text);
}

struct BearingRun
{
	const char* force;
	const char* width;
	UINT nButton;
	INT_PTR nResult;
	double dForce, dWidth; // the record afterwards
	size_t nMessages;
};
} // namespace

TEST(DlgBearingDB, OkFillsTheRecordCancelAndRefusedValuesLeaveIt)
{
	RulborApp();
	const BearingRun runs[] = {{"350", "620", IDOK, IDOK, 350.0, 620.0, 0},
	                    {"350", "620", IDCANCEL, IDCANCEL, 1.0, 2.0, 0},
	                    {"0", "620", IDOK, IDCANCEL, 1.0, 2.0, 1},
	                    {"abc", "620", IDOK, IDCANCEL, 1.0, 2.0, 1}};
	for (const BearingRun& r : runs)
	{
		CBearingData rec;
		rec.m_nDirection = 3;
		rec.m_dForce = 1.0;
		rec.m_dWidth = 2.0;
		rec.m_dLength = 3.0;
		rec.m_dHeight = 4.0;
		rec.m_nIndex = 7;
		CDlgBearingDB dlg;
		dlg.SetItemPath("C:\\Velmo\\DXF\\");
		dlg.SetOpenFileInfo("유니슨_포트받침_양방향");
		dlg.SetBearing(&rec);
		dlg.SetStdHeightShoeSeat(0.0);
		std::vector<CString> seen;
		AfxSetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
			seen.push_back(t);
			return IDOK;
		});
		QTimer::singleShot(0, [&] {
			CString info;
			dlg.GetDlgItem(CDlgBearingDB::IDC_STATIC_INFO)->GetWindowText(info);
			EXPECT_EQ(info, CString("유니슨_포트받침_양방향"));
			Type(dlg, CDlgBearingDB::IDC_EDIT_FORCE, r.force);
			Type(dlg, CDlgBearingDB::IDC_EDIT_WIDTH, r.width);
			Type(dlg, CDlgBearingDB::IDC_EDIT_LENGTH, "700");
			Type(dlg, CDlgBearingDB::IDC_EDIT_HEIGHT, "85");
			dlg.SendMessage(WM_COMMAND, MAKELONG(r.nButton, BN_CLICKED), 0);
			// A refused OK keeps the dialog open: close it.
			if (dlg.GetSafeHwnd() != nullptr && r.nResult == IDCANCEL && r.nButton == IDOK)
				dlg.SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
		});
		EXPECT_EQ(dlg.DoModal(), r.nResult) << r.force;
		AfxSetMessageBoxHandler(nullptr);
		EXPECT_EQ(rec.m_dForce, r.dForce) << r.force;
		EXPECT_EQ(rec.m_dWidth, r.dWidth) << r.force;
		EXPECT_EQ(rec.m_nDirection, 3);
		EXPECT_EQ(seen.size(), r.nMessages) << r.force;
		if (r.nResult == IDOK)
		{
			EXPECT_EQ(rec.m_dLength, 700.0);
			EXPECT_EQ(rec.m_dHeight, 85.0);
			EXPECT_EQ(rec.m_nIndex, 0);
		}
	}
}
