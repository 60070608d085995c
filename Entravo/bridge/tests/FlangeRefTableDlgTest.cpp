// The reference-table window shows the tables as the person reads them.
#include "Entravo/framework/tests/EntravoTestApp.h"

#include "Entravo/bridge/FlangeRefTableDlg.h"

#include <QTimer>

#include <gtest/gtest.h>

TEST(FlangeRefTableDlgTest, EachModeShowsItsTable)
{
	EntravoApp();
	struct Case
	{
		int nMode;
		int nTab;
		int r, c;
		const char* text;
	} cases[] = {
	    {0, 0, 2, 5, "0.313"},     // SM520C, 30m+40m+30m, C4
	    {1, 1, 7, 2, "50"},        // SM570 lower flange, first set, C1
	    {1, 2, 3, 2, "24"},        // SM520C web, second set
	    {2, 0, 11, 3, "730"},      // SM520C (second block) C of the last set
	};
	for (const Case& k : cases)
	{
		CFlangeRefTableDlg dlg(k.nMode);
		CString shown;
		QTimer::singleShot(0, [&] {
			dlg.GetTab().SetCurSel(k.nTab);
			dlg.FillGrid();
			shown = dlg.GetGrid().GetTextMatrix(k.r, k.c);
			dlg.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
		});
		dlg.DoModal();
		EXPECT_STREQ((LPCTSTR)shown, k.text) << k.nMode << " " << k.nTab;
	}
}
