// The small popups of the bridge input: each opens on its cell's (or its
// caller's) value, shows the matching choice and hands back the chosen one.
#include "Entravo/bridge/tests/PopupTestHost.h"

#include "Entravo/bridge/GirderHeightBaseDlg.h"
#include "Entravo/bridge/GuardFenceRebarTypeDlg.h"
#include "Entravo/bridge/GuardFenceShearRebarDlg.h"
#include "Entravo/bridge/InstallAtBlockoutDlg.h"
#include "Entravo/bridge/SeismicGradeDlg.h"
#include "Entravo/bridge/SeismicZoneDlg.h"

#include <gtest/gtest.h>

namespace
{
// Presses a button through Qt's click(), which emits the same signals as a user's press and does
// nothing on a disabled button. A missing button fails the test, but ASSERT_NE returns from this
// helper alone, so the caller carries on and can still close the popup.
void Click(CWnd& dlg, UINT nID)
{
	QAbstractButton* b = PopupButton(dlg, nID);
	ASSERT_NE(b, nullptr) << nID;
	b->click();
}
}

TEST(BridgePopups, SeismicGradeAndZoneCells)
{
	EntravoApp();
	CPopupGridHost host;
	// The empty cell tells the two popups apart: the grade opens with no radio and OK leaves the
	// cell empty, while the zone opens on 13550 and OK writes its text. A cancelled click, as in
	// the fifth case, must leave the cell as it was.
	struct Case
	{
		bool bZone;
		const char* cell;
		UINT nClick; // 0: none
		UINT nEnd;
		std::vector<UINT> shown;
		const char* after;
	} cases[] = {
	    {false, "내진I 등급", 0, IDOK, {13560}, "내진I 등급"},
	    {false, "내진II등급", 0, IDOK, {13550}, "내진II등급"},
	    {false, "", 0, IDOK, {}, ""},
	    {false, "", 13550, IDOK, {}, "내진II등급"},
	    {false, "내진II등급", 13560, IDCANCEL, {13550}, "내진II등급"},
	    {true, "I 구역", 0, IDOK, {13560}, "I 구역"},
	    {true, "", 0, IDOK, {13550}, "II구역"},
	    {true, "II구역", 13560, IDOK, {13550}, "I 구역"},
	};
	for (const Case& k : cases)
	{
		CSeismicGradeDlg grade;
		CSeismicZoneDlg zone;
		// Both popups are built, but one is run; the cast gives the two branches a common base
		// type.
		CUserDialog& popup = k.bZone ? static_cast<CUserDialog&>(zone) : grade;
		std::vector<UINT> shown;
		const CString after = host.Run(popup, k.cell, [&] {
			// Read before the click, so it is the choice the popup opened with.
			shown = CheckedOf(popup, {13560, 13550});
			if (k.nClick != 0)
				Click(popup, k.nClick);
		}, k.nEnd);
		EXPECT_EQ(shown, k.shown) << k.bZone << " '" << k.cell << "'";
		EXPECT_STREQ((LPCTSTR)after, k.after) << k.bZone << " '" << k.cell << "'";
	}
}

TEST(BridgePopups, SeismicTablesAreRuledInOnePixelLines)
{
	EntravoApp();
	CSeismicGradeDlg dlg;
	int nLines = 0, nThick = 0;
	QSize size;
	QTimer::singleShot(0, [&] {
		// The exact class name is compared because QLabel and other widgets derive from QFrame
		// too; a cast would count them as lines.
		for (QWidget* w : dlg.GetSafeHwnd()->findChildren<QWidget*>())
			if (QString(w->metaObject()->className()) == "QFrame")
			{
				++nLines;
				// The smaller side is the thickness in both directions, so one test covers lines
				// across and lines down.
				if (std::min(w->width(), w->height()) != 1)
					++nThick;
			}
		size = dlg.GetSafeHwnd()->size();
		dlg.SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
	});
	dlg.DoModal();
	EXPECT_EQ(nLines, 9);
	EXPECT_EQ(nThick, 0);
	EXPECT_EQ(size, QSize(AfxDialogUnitsToPixelsX(363), AfxDialogUnitsToPixelsY(193)));
}

TEST(BridgePopups, BlockoutCells)
{
	EntravoApp();
	CPopupGridHost host;
	// An empty cell checks no radio in either popup; OK without a pick leaves it empty, and after
	// a click it takes the clicked text. 13625 stands for 설치 and 13624 for 미설치.
	struct Case
	{
		bool bDistri;
		const char* cell;
		UINT nClick;
		std::vector<UINT> shown;
		const char* after;
	} cases[] = {
	    {false, "", 0, {}, ""},
	    {false, "미설치", 0, {13624}, "미설치"},
	    {false, "설치", 13624, {13625}, "미설치"},
	    {true, "미설치", 13625, {13624}, "설치"},
	    {true, "", 13624, {}, "미설치"},
	};
	for (const Case& k : cases)
	{
		CDialogInstallMainAtBlockout main;
		CDialogInstallDistriAtBlockout distri;
		CUserDialog& popup = k.bDistri ? static_cast<CUserDialog&>(distri) : main;
		std::vector<UINT> shown;
		int nPictures = 0;
		const CString after = host.Run(popup, k.cell, [&] {
			shown = CheckedOf(popup, {13625, 13624});
			nPictures = (int)popup.GetSafeHwnd()->findChildren<QLabel*>(QRegularExpression("^picture")).size();
			if (k.nClick != 0)
				Click(popup, k.nClick);
		});
		EXPECT_EQ(shown, k.shown) << k.bDistri << " '" << k.cell << "'";
		EXPECT_STREQ((LPCTSTR)after, k.after) << k.bDistri << " '" << k.cell << "'";
		EXPECT_EQ(nPictures, 2);
	}
}

TEST(BridgePopups, ShearRebarCell)
{
	EntravoApp();
	CPopupGridHost host;
	// The IDs fall as the value rises: 13560 is 1, 13559 is 2 and 13558 is 3. A number outside 1
	// to 3, such as 5 or -2, checks none, and OK writes 0 in its place.
	struct Case
	{
		const char* cell;
		UINT nClick;
		std::vector<UINT> shown;
		const char* after;
	} cases[] = {
	    {"2", 0, {13559}, "2"},
	    {"5", 0, {}, "0"},
	    {"-2", 0, {}, "0"},
	    {"0", 13558, {}, "3"},
	    {"3", 13560, {13558}, "1"},
	};
	for (const Case& k : cases)
	{
		CGuardFenceShearRebarDlg popup;
		std::vector<UINT> shown;
		const CString after = host.Run(popup, k.cell, [&] {
			shown = CheckedOf(popup, {13560, 13559, 13558});
			if (k.nClick != 0)
				Click(popup, k.nClick);
		});
		EXPECT_EQ(shown, k.shown) << k.cell;
		EXPECT_STREQ((LPCTSTR)after, k.after) << k.cell;
	}
}

TEST(BridgePopups, BarrierRebarTypeRefusesTheTypesItCannotTake)
{
	EntravoApp();
	// Indexed by type - 1; the IDs fall with the type but jump from 13557 to 13553 between types 4
	// and 5, so a plain subtraction would not give them.
	const UINT kRadios[] = {13560, 13559, 13558, 13557, 13553, 13552, 13551};
	// Types 3 and 4 can be kept but not entered from another type or left: 3 to 3 passes, while 1
	// to 3, 3 to 1 and 3 to 4 are refused. A barrier with no type yet (0) may take 4.
	struct Case
	{
		int nFrom, nPick;
		bool bRefused;
	} cases[] = {
	    {3, 3, false}, {3, 1, true}, {3, 4, true}, {4, 4, false}, {4, 7, true},
	    {1, 3, true},  {1, 4, true}, {1, 2, false}, {5, 3, true}, {7, 6, false},
	    {0, 4, false},
	};
	for (const Case& k : cases)
	{
		CGuardFenceRebarTypeDlg dlg;
		dlg.SetRebarType(k.nFrom);
		CMessageRecorder messages;
		std::vector<UINT> shown, afterRefusal;
		bool bOpenAfterOk = false;
		int nPictures = 0;
		QTimer::singleShot(0, [&] {
			shown = CheckedOf(dlg, {13560, 13559, 13558, 13557, 13553, 13552, 13551});
			nPictures = (int)dlg.GetSafeHwnd()->findChildren<QLabel*>(QRegularExpression("^picture")).size();
			Click(dlg, kRadios[k.nPick - 1]);
			dlg.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
			// A modal result of -1 means that the loop has not been ended, so the OK was refused.
			bOpenAfterOk = dlg.GetSafeHwnd() != nullptr && dlg.GetModalResult() == -1;
			if (bOpenAfterOk)
			{
				afterRefusal = CheckedOf(dlg, {13560, 13559, 13558, 13557, 13553, 13552, 13551});
				// A refused OK leaves the loop running; DoModal would not return without this
				// cancel.
				dlg.SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
			}
		});
		const INT_PTR r = dlg.DoModal();
		EXPECT_EQ(nPictures, 7);
		// With 0 the index nFrom - 1 would be -1, before the start of the table.
		if (k.nFrom > 0)
		{
			EXPECT_EQ(shown, std::vector<UINT>{kRadios[k.nFrom - 1]}) << k.nFrom;
		}
		EXPECT_EQ(bOpenAfterOk, k.bRefused) << k.nFrom << " to " << k.nPick;
		if (k.bRefused)
		{
			EXPECT_EQ(messages.m_texts, std::vector<std::string>{"선택할수 없는 타입입니다."});
			// The refused pick is undone: the radio of the starting type is checked again.
			EXPECT_EQ(afterRefusal, std::vector<UINT>{kRadios[k.nFrom - 1]});
			EXPECT_EQ(r, IDCANCEL);
			EXPECT_EQ(dlg.GetRebarType(), k.nFrom);
		}
		else
		{
			EXPECT_TRUE(messages.m_texts.empty());
			EXPECT_EQ(r, IDOK);
			EXPECT_EQ(dlg.GetRebarType(), k.nPick);
		}
	}
}

// A barrier rebar is placed by one of the types 1 to 7: a type the
// barrier does not hold yet (0, or one out of the list) opens with no
// radio, and OK with nothing picked must not hand back type 0.
TEST(BridgePopups, BarrierRebarTypeWantsAPickedType)
{
	EntravoApp();
	// 0 and 8 lie just below and just above the valid types.
	for (int nFrom : {0, 8})
	{
		CGuardFenceRebarTypeDlg dlg;
		dlg.SetRebarType(nFrom);
		CMessageRecorder messages;
		std::vector<UINT> shown;
		bool bOpenAfterOk = false;
		QTimer::singleShot(0, [&] {
			shown = CheckedOf(dlg, {13560, 13559, 13558, 13557, 13553, 13552, 13551});
			dlg.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
			bOpenAfterOk = dlg.GetSafeHwnd() != nullptr && dlg.GetModalResult() == -1;
			if (bOpenAfterOk)
				dlg.SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
		});
		const INT_PTR r = dlg.DoModal();
		EXPECT_TRUE(shown.empty()) << nFrom;
		EXPECT_TRUE(bOpenAfterOk) << nFrom;
		EXPECT_EQ(messages.m_texts, std::vector<std::string>{"선택할수 없는 타입입니다."}) << nFrom;
		EXPECT_EQ(r, IDCANCEL) << nFrom;
		EXPECT_EQ(dlg.GetRebarType(), nFrom);
	}
}

TEST(BridgePopups, GirderHeightBaseCell)
{
	EntravoApp();
	CPopupGridHost host;
	const UINT kRadios[] = {13795, 13794, 13793, 13792};
	// Picture i belongs to radio i, and a click on it makes the choice as well: 13789 writes 상판내측,
	// 하판외측.
	const UINT kPictures[] = {13791, 13790, 13789, 13788};
	struct Case
	{
		int nTU;
		const char* cell;
		UINT nClick;
		UINT nEnd;
		std::vector<UINT> shown;
		const char* after;
	} cases[] = {
	    {0, "상판외측, 하판내측", 0, IDOK, {13792}, "상판외측, 하판내측"},
	    {0, "상판외측, 하판내측", 13789, IDOK, {13792}, "상판내측, 하판외측"},
	    {0, "상판외측, 하판내측", 13795, IDCANCEL, {13792}, "상판외측, 하판내측"},
	    {0, "", 0, IDOK, {}, ""},
	    {0, "", 13790, IDOK, {}, "상판외측, 하판외측 (소수주거더교타입)"},
	    {1, "상판내측, 하판내측 (기본타입)", 0, IDOK, {13795}, "상판내측, 하판내측 (기본타입)"},
	    {1, "상판내측, 하판내측 (기본타입)", 13794, IDOK, {13795}, "상판외측, 하판외측 (소수주거더교타입)"},
	};
	for (const Case& k : cases)
	{
		CGirderHeightBaseDlg popup;
		popup.m_nTUGir = k.nTU;
		std::vector<UINT> shown;
		std::vector<bool> enabled;
		QSize picture;
		const CString after = host.Run(popup, k.cell, [&] {
			shown = CheckedOf(popup, {13795, 13794, 13793, 13792});
			for (int i = 0; i < 4; ++i)
			{
				enabled.push_back(PopupButton(popup, kRadios[i])->isEnabled());
				enabled.push_back(PopupButton(popup, kPictures[i])->isEnabled());
			}
			picture = PopupButton(popup, 13790)->size();
			if (k.nClick != 0)
				Click(popup, k.nClick);
		}, k.nEnd);
		EXPECT_EQ(shown, k.shown) << k.cell;
		EXPECT_STREQ((LPCTSTR)after, k.after) << k.cell;
		EXPECT_EQ(picture, QSize(100, 64)) << "sized to its picture";
		// The order is radio, picture, radio, picture, as pushed above. With m_nTUGir at 1 the
		// second pair alone is enabled, yet a cell holding the first choice still opens on its
		// disabled radio and OK keeps that text.
		const std::vector<bool> tu = {false, false, true, true, false, false, false, false};
		EXPECT_EQ(enabled, k.nTU ? tu : std::vector<bool>(8, true));
	}
}
