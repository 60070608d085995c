#include <Xtreme/ResizeDialog.h>

#include <mfcwnd/DialogTemplate.h>

#include <gtest/gtest.h>

#include "TestApp.h"

#include <QApplication>
#include <QWidget>

// The option page with three grids: the left one stretches down and across
// by half, the right ones keep their column and share the height.
TEST(ResizeDialogTest, AnchorsMoveAndStretchByTheirFractions)
{
	App();
	CDlgTemplate t;
	t.nIDD = 3522;
	t.cx = 352;
	t.cy = 300;
	t.items = {{3800, "MFCGridCtrl", "", 0, 2, 175, 297, 0},
	           {3801, "MFCGridCtrl", "", 176, 2, 175, 147, 0},
	           {3802, "MFCGridCtrl", "", 176, 152, 175, 147, 0}};
	AfxRegisterDialogTemplate(t);
	CXTResizeDialog dlg(3522);
	ASSERT_TRUE(dlg.Create(3522));
	ASSERT_TRUE(dlg.SetResize(3800, CXTResizePoint(0, 0), CXTResizePoint(0.5, 1)));
	ASSERT_TRUE(dlg.SetResize(3801, CXTResizePoint(0.5, 0), CXTResizePoint(1, 0.5)));
	ASSERT_TRUE(dlg.SetResize(3802, CXTResizePoint(0.5, 0.5), CXTResizePoint(1, 1)));
	EXPECT_FALSE(dlg.SetResize(9999, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT));
	const QRect g0 = dlg.GetDlgItem(3800)->GetSafeHwnd()->geometry();
	const QRect g1 = dlg.GetDlgItem(3801)->GetSafeHwnd()->geometry();
	const QRect g2 = dlg.GetDlgItem(3802)->GetSafeHwnd()->geometry();
	dlg.GetSafeHwnd()->resize(dlg.GetSafeHwnd()->width() + 100, dlg.GetSafeHwnd()->height() + 60);
	QCoreApplication::processEvents();
	dlg.UpdateLayout();
	EXPECT_EQ(dlg.GetDlgItem(3800)->GetSafeHwnd()->geometry(), g0.adjusted(0, 0, 50, 60));
	EXPECT_EQ(dlg.GetDlgItem(3801)->GetSafeHwnd()->geometry(), g1.adjusted(50, 0, 100, 30));
	EXPECT_EQ(dlg.GetDlgItem(3802)->GetSafeHwnd()->geometry(), g2.adjusted(50, 30, 100, 60));

	dlg.RemoveAllControls();
	EXPECT_EQ(dlg.GetResizeCount(), 0);
	dlg.DestroyWindow();
	EXPECT_EQ(CResizingDialog::m_bPressPin, 0);
}
