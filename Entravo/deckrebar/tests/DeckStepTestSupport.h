#pragma once
// What the deck rebar step tests do to a step the way a person does it:
// hand the steps a view and a drawing, type into a grid cell, end an edit,
// click a button, pick a list item, and keep the messages the steps show.
#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <Davaro/Davaro.h>
#include <DavaroView/DavaroView.h>
#include <XvGrid/GridCtrl.h>
#include <Xtreme/CommandBars.h>
#include <mfc/AfxMessage.h>
#include <mfc/Archive.h>
#include <mfc/File.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Controls.h>

#include <QImage>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace deck_step_test
{
// The project a step test works on: the data with the calculation and step
// managers over it, a drawing and a view, and the frame stand-in that shows
// the steps.
struct DeckStepHarness
{
	bool app = EntravoApp() != nullptr;
	CDataManage data;
	CVelmoCalcStd calc{&data};
	CGeneralBaseStd std{&data, &calc};
	CDavaro dom;
	CDavaroGLView view;
	CStepFrameStub frame{&std};
};

// Every deck rebar step (30055 to 30068) draws on one view and drawing.
inline void AttachDeckStepViews(CGeneralBaseStd& std, CDavaroGLView& view, CDavaro& dom, int nViewWidth,
                                int nViewHeight)
{
	dom.SetDrawArea(CDRect(0, 0, 800, 600));
	view.resize(nViewWidth, nViewHeight);
	for (UINT id = 30055; id <= 30068; ++id)
		if (CGeneralBaseDlg* p = std.GetDlgOfMenuID(id))
			p->SetView(&view, &dom);
}

// Every message a step shows is kept in order and answered with OK.
inline void RecordDeckStepMessages(std::vector<std::string>& messages)
{
	AfxSetMessageBoxHandler([&messages](const CString& text, const CString&, UINT) {
		messages.emplace_back((LPCTSTR)text);
		return IDOK;
	});
}

// The grid's notice that a cell's data changed (1130), from the grid of
// control nGridID (0 where the step does not ask which grid).
inline void NotifyDeckCellChanged(CGeneralBaseDlg* pStep, int nRow, int nCol, UINT nGridID = 0)
{
	NM_GRIDVIEW nm{};
	nm.hdr.idFrom = nGridID;
	nm.hdr.code = GVN_CELL_CHANGED_DATA;
	nm.iRow = nRow;
	nm.iColumn = nCol;
	LRESULT r = 0;
	pStep->OnCellChangedData(&nm.hdr, &r);
}

// A cell's new text, then the grid's notice, as a finished edit sends it.
inline void EditDeckCell(CGeneralBaseDlg* pStep, CGridCtrl& grid, int nRow, int nCol, const CString& szText,
                         UINT nGridID = 0)
{
	grid.SetTextMatrix(nRow, nCol, szText);
	NotifyDeckCellChanged(pStep, nRow, nCol, nGridID);
}

// Types the text into the cell as a person would and ends the edit.
inline void TypeDeckCell(CGridCtrl& grid, int nRow, int nCol, const CString& text)
{
	grid.SetFocusCell(nRow, nCol);
	grid.EditCell(nRow, nCol, text, true);
	grid.EndEdit(TRUE);
}

inline void ClickDeckButton(CWnd* pStep, UINT nID) { pStep->SendMessage(WM_COMMAND, MAKELONG(nID, BN_CLICKED), 0); }

// Types into a flat edit and leaves it (the edit's notification 2725).
inline void EnterDeckEdit(CWnd* pStep, UINT nID, const char* pszText)
{
	pStep->SetDlgItemText(nID, pszText);
	pStep->SendMessage(WM_COMMAND, MAKELONG(nID, WM_FLATEDIT_ENTERED), 0);
}

// Selects an item of a drop-down list and tells the step.
inline void PickDeckItem(CWnd* pStep, CComboBox& combo, UINT nID, int nSel)
{
	combo.SetCurSel(nSel);
	pStep->SendMessage(WM_COMMAND, MAKELONG(nID, CBN_SELCHANGE), 0);
}

inline CString DeckItemText(CWnd* pStep, UINT nID)
{
	CString t;
	pStep->GetDlgItemText(nID, t);
	return t;
}

// The text of command nID in the input menu, with the popup that holds it;
// false where no item runs the command.
inline bool FindDeckMenuText(const std::vector<XTPMenuItem>& items, UINT nID, const CString& szPopup, CString& szText,
                             CString& szInPopup)
{
	for (const XTPMenuItem& m : items)
	{
		if (m.nID == nID && !m.IsPopup())
		{
			szText = m.strText;
			szInPopup = szPopup;
			return true;
		}
		if (FindDeckMenuText(m.children, nID, m.strText, szText, szInPopup))
			return true;
	}
	return false;
}

// The step records, then the deck, as a project file keeps them: the bytes
// of a save, and a reopening of those bytes into another project.
inline std::vector<BYTE> StoreDeckSteps(CGeneralBaseStd& std, CRimvoData* pDeck)
{
	CMemFile file;
	{
		CArchive ar(&file, CArchive::store);
		std.Serialize(ar);
		pDeck->Serialize(ar);
		ar.Close();
	}
	return file.GetBufferCopy();
}

inline void LoadDeckSteps(std::vector<BYTE> bytes, CGeneralBaseStd& std, CRimvoData* pDeck)
{
	CMemFile file(bytes.data(), (UINT)bytes.size());
	CArchive ar(&file, CArchive::load);
	std.Serialize(ar);
	pDeck->Serialize(ar);
}

// The cells a person may edit, counted in the grids' editable colour.
inline int CountDeckEditablePixels(const QImage& img)
{
	int n = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			n += img.pixel(x, y) == qRgb(225, 250, 250);
	return n;
}

// The ink of a preview: every second pixel each way whose colour differs
// from the top left corner's.
inline int CountDeckSampledInk(const QImage& img)
{
	int n = 0;
	for (int y = 0; y < img.height(); y += 2)
		for (int x = 0; x < img.width(); x += 2)
			n += img.pixel(x, y) != img.pixel(0, 0);
	return n;
}

// Every listed control of the step's template exists and starts inside the
// step's window.
inline void ExpectDeckControlsInside(CWnd* pStep, std::initializer_list<UINT> ids)
{
	for (UINT id : ids)
	{
		CWnd* c = pStep->GetDlgItem(id);
		ASSERT_NE(c, nullptr) << id;
		CRect r;
		c->GetWindowRect(&r);
		pStep->ScreenToClient(&r);
		EXPECT_GE(r.left, 0) << id;
		EXPECT_GE(r.top, 0) << id;
	}
}

// The schedule rule of Apply: only with "[적용]시 철근제원재계산" on and the
// schedule step visited does Apply make the schedule anew, dropping a
// hand-made unlocked record.
struct ScheduleRuleCase
{
	BOOL bOption, bScheduleUsed, bRemade;
};
inline constexpr ScheduleRuleCase kScheduleRuleCases[] = {{TRUE, TRUE, TRUE}, {TRUE, FALSE, FALSE}, {FALSE, TRUE, FALSE}};

// A hand-made record "HAND1" of the group, added to a schedule list.
template <class TList>
void AddHandMadeRebar(TList& list, long nGroup)
{
	auto* pRB = new CRebar;
	pRB->m_sMark = "HAND1";
	pRB->m_nGroup = nGroup;
	list.Add(pRB);
}
template <class TList>
bool HasHandMadeRebar(const TList& list)
{
	for (INT_PTR i = 0; i < list.GetSize(); ++i)
		if (list[i]->m_sMark == "HAND1")
			return true;
	return false;
}
}  // namespace deck_step_test
