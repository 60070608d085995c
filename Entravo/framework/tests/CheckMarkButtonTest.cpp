// The check-mark button: a press on the mark toggles and tells the owner, a
// press on the caption is an ordinary click, SetCheckState tells nobody;
// the face shows the state.
#include "Entravo/framework/tests/EntravoTestApp.h"

#include "Entravo/framework/CheckMarkButton.h"

#include <mfcwnd/Dialog.h>
#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/MsgMap.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace check_mark_button_test
{
constexpr UINT kDialog = 43501;
constexpr UINT kButton = 1201;

class COwnerDlg : public CDialog
{
public:
	COwnerDlg() : CDialog(kDialog, nullptr) {}
	void OnClicked() { m_events.emplace_back(BN_CLICKED, kButton); }
	LRESULT OnToggled(WPARAM w, LPARAM l)
	{
		m_events.emplace_back(WM_CHECKMARK_TOGGLED, (UINT)w);
		m_lParam = l;
		return 0;
	}
	std::vector<std::pair<UINT, UINT>> m_events;
	LPARAM m_lParam = -1;
	DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(COwnerDlg, CDialog)
ON_BN_CLICKED(kButton, &COwnerDlg::OnClicked)
ON_MESSAGE(WM_CHECKMARK_TOGGLED, &COwnerDlg::OnToggled)
END_MESSAGE_MAP()

QRgb Face(QWidget* w)
{
	const QImage img = w->grab().toImage();
	return img.pixel(w->width() - 6, w->height() / 2) & 0xFFFFFF;
}
}
using namespace check_mark_button_test;

TEST(CheckMarkButton, TheMarkTogglesTheCaptionClicksAndTheFaceShowsTheState)
{
	EntravoApp();
	if (AfxFindDialogTemplate(kDialog) == nullptr)
		AfxRegisterDialogTemplate({kDialog, "owner", 160, 40, "굴림", 9, WS_POPUP | WS_CAPTION,
		                           {{kButton, "PUSHBUTTON", "강선 배치", 5, 5, 110, 18, BS_OWNERDRAW}}});
	COwnerDlg dlg;
	ASSERT_TRUE(dlg.Create(kDialog));
	CCheckMarkButton button;
	button.SubclassWindow(dlg.GetDlgItem(kButton)->GetSafeHwnd());
	QWidget* w = button.GetSafeHwnd();
	dlg.GetSafeHwnd()->show();
	EXPECT_EQ(button.GetCheck(), 0);
	EXPECT_EQ(Face(w), qRgb(128, 128, 128) & 0xFFFFFF);

	// The mark: toggled, the owner told with the id, no click.
	QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(10, w->height() / 2));
	QApplication::processEvents();
	EXPECT_EQ(button.GetCheck(), 1);
	EXPECT_EQ(dlg.m_events, (std::vector<std::pair<UINT, UINT>>{{42768u, kButton}}));
	EXPECT_EQ(dlg.m_lParam, 0);
	EXPECT_EQ(Face(w), qRgb(220, 220, 220) & 0xFFFFFF);

	// The caption: an ordinary click, the state kept.
	dlg.m_events.clear();
	QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
	QApplication::processEvents();
	EXPECT_EQ(button.GetCheck(), 1);
	EXPECT_EQ(dlg.m_events, (std::vector<std::pair<UINT, UINT>>{{(UINT)BN_CLICKED, kButton}}));

	// SetCheckState repaints and tells nobody.
	dlg.m_events.clear();
	button.SetCheckState(0);
	EXPECT_EQ(button.GetCheck(), 0);
	EXPECT_TRUE(dlg.m_events.empty());
	EXPECT_EQ(Face(w), qRgb(128, 128, 128) & 0xFFFFFF);
	button.SetCheckState(1);
	EXPECT_EQ(Face(w), qRgb(220, 220, 220) & 0xFFFFFF);
	button.UnsubclassWindow();
	dlg.DestroyWindow();
}
