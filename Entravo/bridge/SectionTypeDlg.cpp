/*
 * Edits the type of each cross member (cross beam or bracing) of the girders in a grid with one
 * row per girder gap and one column per member. CrossBx lists a girder's members, and its order
 * ties column i + 1 to member i when loading, saving and drawing. SetDataInit turns sections into
 * short texts and SetDataSave turns the texts back, through the pair GetSectionText and
 * SetSectionByText. SetDataDefault bypasses the grid and writes the sections directly. The two
 * buttons change the grid's texts first, then save and redraw.
 */
#include "Entravo/bridge/SectionTypeDlg.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDBDraw/plan/DrawPyung.h"

#include <Davaro/Davaro.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <algorithm>

namespace SectionTypeParts
{
constexpr COLORREF kEditCell = RGB(225, 250, 250);
const char* const kQuestion = "  %d번 거더 기준으로 제원을 배치합니다. \n    계속하시겠습니까?";
const char* const kQuestionTitle = "모든 거더 동일적용";
}  // namespace SectionTypeParts
using namespace SectionTypeParts;

BEGIN_MESSAGE_MAP(CSectionTypeDlg, CGeneralBaseDlg)
ON_BN_CLICKED(CSectionTypeDlg::IDC_BUTTON_SAMEALL, &CSectionTypeDlg::OnButtonSameAll)
ON_BN_CLICKED(CSectionTypeDlg::IDC_BUTTON_ALLC, &CSectionTypeDlg::OnButtonAllC)
END_MESSAGE_MAP()

CSectionTypeDlg::CSectionTypeDlg(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	AfxRegisterStepTemplate(IDD, "단면타입 설정", 400, 150,
	                        {
	                            {IDC_GRID, "MFCGridCtrl", "", 7, 5, 386, 118, WS_TABSTOP},
	                            {IDC_BUTTON_ALLC, "PUSHBUTTON", "모든 거더 C타입 적용", 7, 128, 90, 16, WS_TABSTOP},
	                            {IDC_BUTTON_SAMEALL, "PUSHBUTTON", "모든 거더 동일적용", 303, 128, 90, 16, WS_TABSTOP},
	                        });
}

// Null without a document, so callers test the result before using the grid or the model.
CDararIzidurApp* CSectionTypeDlg::Bridge() const { return m_pStd != nullptr ? m_pStd->GetBridge() : nullptr; }

void CSectionTypeDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
}

CString CSectionTypeDlg::GetTabTitle(long nTab) { return nTab == 0 ? "평면도" : "종단면도"; }

// An absent girder gives an empty list, so its row simply has no members to fill or save.
std::vector<CPlateBasicIndex*> CSectionTypeDlg::CrossBx(CPlateGirderApp* pGir)
{
	std::vector<CPlateBasicIndex*> v;
	if (pGir == nullptr)
		return v;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx != nullptr; pBx = finder.GetBxNext())
		v.push_back(pBx);
	return v;
}

// The skip makes the row read the same from both ends: k = 4 skips 2 letters and gives CBBC, k = 5
// skips none and gives BBCBB, k = 1 gives C.
CString CSectionTypeDlg::GetRhythm(long k)
{
	// B, B, C repeated, shortened at its front by (k + 1) mod 3 letters:
	// symmetric between the two supports.
	CString s;
	const long nSkip = (k + 1) % 3;
	for (long j = 0; j < k; ++j)
		s += (j + nSkip) % 3 == 2 ? 'C' : 'B';
	return s;
}

// For a support the detail type tells bracing (-B) from cross beam (-C). A section of another type
// yields empty text, which SetSectionByText ignores, so loading and saving leave it unchanged.
CString CSectionTypeDlg::GetSectionText(const CSection* pSec)
{
	if (pSec == nullptr)
		return CString();
	switch (pSec->GetenType())
	{
	case kTypeAbut: return pSec->GetenDetType() != 0 ? "A-B" : "A-C";
	case kTypePier: return pSec->GetenDetType() != 0 ? "P-B" : "P-C";
	case kTypeBracing: return "B";
	case kTypeCross: return "C";
	default: return CString();
	}
}

// Reverse of GetSectionText. Besides the type it sets the type of the section's bracing for the B
// variants, and it resets the type number to 0.
void CSectionTypeDlg::SetSectionByText(CSection* pSec, const CString& sText)
{
	if (pSec == nullptr || sText.IsEmpty())
		return;
	// -1 leaves the bracing alone, as for the C variants; "A-B" asks for bracing type 1, "P-B" and
	// "B" for type 0.
	long nBracing = -1;
	if (sText[0] == 'A')
	{
		pSec->SetenType(kTypeAbut);
		pSec->SetenDetType(sText == "A-B" ? 1 : 0);
		if (sText == "A-B")
			nBracing = 1;
	}
	else if (sText[0] == 'P')
	{
		pSec->SetenType(kTypePier);
		pSec->SetenDetType(sText == "P-B" ? 1 : 0);
		if (sText == "P-B")
			nBracing = 0;
	}
	else if (sText == "B")
	{
		pSec->SetenType(kTypeBracing);
		pSec->SetenDetType(1);
		nBracing = 0;
	}
	else if (sText == "C")
	{
		pSec->SetenType(kTypeCross);
		pSec->SetenDetType(0);
	}
	if (nBracing >= 0)
		if (CVBracing* pVB = pSec->GetVBracing())
			pVB->SetType(nBracing);
	pSec->SetenTypeNum(0);
}

// ---- the grid --------------------------------------------------------------------------------

void CSectionTypeDlg::OnPreInitDialog()
{
	SetResize(IDC_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
	SetResize(IDC_BUTTON_SAMEALL, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
	SetResize(IDC_BUTTON_ALLC, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
	SetGridTitle();
}

// Row r stands for girder r - 2: row 1 is girder -1, labelled CR, and each later row is the gap
// between two neighbouring girders. Five girders so give six rows, the title row included.
void CSectionTypeDlg::SetGridTitle()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr || m_Grid.GetSafeHwnd() == nullptr)
		return;
	const long n = pBridge->GetGirdersu();
	const long nStart = pBridge->GetNumberStartGirder();
	size_t nCols = 0;
	// The widest row sets the number of columns. The last girder is not looked at, as it has no
	// row.
	for (long g = -1; g < n - 1; ++g)
		nCols = std::max(nCols, CrossBx(pBridge->GetGirder(g)).size());
	CGridCtrl& g = m_Grid;
	g.DeleteAllItems();
	ResetInputGrid(g, (int)std::max(2L, n + 1), (int)nCols + 1);
	g.SetTextBkColor(kEditCell);
	g.SetRowHeightAll(20);
	g.SetColumnWidthAll(pBridge->IsPlateGir() ? 50 : 35);
	g.SetColumnWidth(0, 90);
	g.SetTextMatrix(0, 0, "구 분");
	for (int c = 1; c <= (int)nCols; ++c)
		g.SetTextMatrix(0, c, "%.0f", (double)c);
	g.SetTextMatrix(1, 0, "타입(CR)");
	for (long k = 2; k <= n; ++k)
	{
		CString s;
		s.Format("타입(G%ld~G%ld)", k - 1 + nStart, k + nStart);
		g.SetTextMatrix((int)k, 0, s);
	}
	if (CWnd* p = GetDlgItem(IDC_BUTTON_SAMEALL))
		p->EnableWindow(pBridge->IsPlateGir());
}

// ---- data ------------------------------------------------------------------------------------

void CSectionTypeDlg::SetDataInit()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr || m_Grid.GetSafeHwnd() == nullptr)
		return;
	// Rebuilds the grid first, since the numbers of girders and members may have changed since it
	// was last filled.
	SetGridTitle();
	const BOOL bPlate = pBridge->IsPlateGir();
	for (int r = 1; r < m_Grid.GetRowCount(); ++r)
	{
		const std::vector<CPlateBasicIndex*> bx = CrossBx(pBridge->GetGirder(r - 2));
		for (size_t i = 0; i < bx.size() && (int)i + 1 < m_Grid.GetColumnCount(); ++i)
		{
			const CSection* pSec = bx[i]->GetSection();
			if (pSec == nullptr)
				continue;
			const int c = (int)i + 1;
			// Only plate girder bridges let the user choose the type in the cell; for the others
			// the text is there to read.
			if (bPlate)
			{
				m_Grid.SetCellType(r, c, GVET_LIST);
				m_Grid.SetItemState(r, c, m_Grid.GetItemState(r, c) & ~GVIS_READONLY);
			}
			else
				m_Grid.SetItemState(r, c, m_Grid.GetItemState(r, c) | GVIS_READONLY);
			m_Grid.SetTextMatrix(r, c, GetSectionText(pSec));
		}
	}
	m_Grid.SetRedraw(TRUE, TRUE);
}

// Needs a bridge: SetDataSave tests for it before calling. The row and the girder are passed
// separately because the last girder is saved from a row that is not its own.
void CSectionTypeDlg::SaveRowToGirder(int nRow, long nGir)
{
	CDararIzidurApp* pBridge = Bridge();
	const std::vector<CPlateBasicIndex*> bx = CrossBx(pBridge->GetGirder(nGir));
	// A girder may have more members than the grid has columns; those beyond the last column keep
	// their sections.
	for (size_t i = 0; i < bx.size() && (int)i + 1 < m_Grid.GetColumnCount(); ++i)
		SetSectionByText(bx[i]->GetSection(), m_Grid.GetTextMatrix(nRow, (int)i + 1));
}

void CSectionTypeDlg::SetDataSave()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr || m_Grid.GetSafeHwnd() == nullptr)
		return;
	const long n = pBridge->GetGirdersu();
	// With five girders, rows 1 to 5 go to girders -1 to 3, and row 5 then goes to girder 4 as
	// well.
	for (int r = 1; r <= n && r < m_Grid.GetRowCount(); ++r)
		SaveRowToGirder(r, r - 2);
	// The last girder has no gap of its own: it follows the last gap's row.
	if (n >= 1 && n < m_Grid.GetRowCount())
		SaveRowToGirder((int)n, n - 1);
	m_pStd->SetModifiedFlag();
}

// Sets the sections of every girder from -1 to the last, so the last one needs no copy here.
// Support members become abutment or pier types, and the members between two supports are typed
// once the second support is reached.
void CSectionTypeDlg::SetDataDefault()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	const BOOL bPlate = pBridge->IsPlateGir();
	const long nSpans = pBridge->m_nQtyJigan;
	auto setType = [](CSection* pSec, long nType, long nDet) {
		pSec->SetenType(nType);
		pSec->SetenDetType(nDet);
	};
	for (long g = -1; g < pBridge->GetGirdersu(); ++g)
	{
		std::vector<CSection*> secs;
		std::vector<BOOL> support;
		for (CPlateBasicIndex* pBx : CrossBx(pBridge->GetGirder(g)))
			if (CSection* pSec = pBx->GetSection())
			{
				secs.push_back(pSec);
				// A match column below -9 marks a member that stands on a support.
				support.push_back(pBx->GetMatchCol() < -9);
			}
		long nSupport = 0;
		long nPrev = -1;  // the index of the last support member
		for (long i = 0; i < (long)secs.size(); ++i)
		{
			CSection* pSec = secs[i];
			// A first value for members off the supports. It stays for those before the first
			// support or after the last one, which the loop below does not reach.
			if (!support[i])
			{
				setType(pSec, kTypeBracing, bPlate ? 1 : 0);
				pSec->SetenTypeNum(0);
				continue;
			}
			// nSupport counts the supports already passed, so it is 0 at the first and nSpans at
			// the last. With three spans only supports 0 and 3 can become abutments; 1 and 2 are
			// piers.
			const BOOL bAbut = (nSupport == 0 && pBridge->IsAbutOnJiJum(0)) || (nSupport == nSpans && pBridge->IsAbutOnJiJum(nSpans));
			setType(pSec, bAbut ? kTypeAbut : kTypePier, 0);
			pSec->SetenTypeNum(0);
			if (nPrev >= 0)
			{
				// Supports at indices 0 and 5 have four members between them, so indices 1 to 4
				// get C, B, B, C. Neighbouring supports give an empty rhythm and the loop does not
				// run.
				const CString sRhythm = GetRhythm(i - nPrev - 1);
				for (long j = nPrev + 1; j < i; ++j)
				{
					// Without plate girders the rhythm is not used: all members between supports
					// become cross beams.
					if (sRhythm[static_cast<int>(j - nPrev - 1)] == 'C' || !bPlate)
						setType(secs[j], kTypeCross, 0);
					else
						setType(secs[j], kTypeBracing, 1);
				}
			}
			nPrev = i;
			++nSupport;
		}
	}
}

// ---- buttons and grid messages -------------------------------------------------------------

int CSectionTypeDlg::ConfirmBaseRow()
{
	const int r = std::max(1, m_Grid.GetFocusCell().row);
	CString s;
	s.Format(kQuestion, r - 1);
	return MessageBox(s, kQuestionTitle, MB_OKCANCEL | MB_ICONQUESTION) == IDCANCEL ? 0 : r;
}

void CSectionTypeDlg::OnButtonSameAll()
{
	const int r = ConfirmBaseRow();
	if (r == 0)
		return;
	for (int k = 1; k < m_Grid.GetRowCount(); ++k)
	{
		if (k == r)
			continue;
		// Copies column by column and skips a column that is blank in either row, so members are
		// neither cleared nor given a text where the row has none.
		for (int c = 1; c < m_Grid.GetColumnCount(); ++c)
			if (!m_Grid.GetTextMatrix(k, c).IsEmpty() && !m_Grid.GetTextMatrix(r, c).IsEmpty())
				m_Grid.SetTextMatrix(k, c, m_Grid.GetTextMatrix(r, c));
	}
	SetDataSave();
	DrawInputDavaroView(FALSE);
}

// The base row does not matter here; the question only serves as a confirmation.
void CSectionTypeDlg::OnButtonAllC()
{
	if (ConfirmBaseRow() == 0)
		return;
	for (int k = 1; k < m_Grid.GetRowCount(); ++k)
		for (int c = 1; c < m_Grid.GetColumnCount(); ++c)
		{
			// The first letter is kept, so an abutment stays an abutment and a pier a pier: "A-B"
			// becomes "A-C" and "P-B" becomes "P-C".
			const CString t = m_Grid.GetTextMatrix(k, c);
			m_Grid.SetTextMatrix(k, c, !t.IsEmpty() && t[0] == 'A' ? "A-C" : !t.IsEmpty() && t[0] == 'P' ? "P-C" : "C");
		}
	SetDataSave();
	DrawInputDavaroView(FALSE);
}

// Sets the choices of the cell list before the base class handles the mouse message. They depend
// on the first letter of the focused cell's text, so a support member is offered support types
// only.
BOOL CSectionTypeDlg::PreTranslateMessage(MSG* pMsg)
{
	if (m_Grid.GetSafeHwnd() != nullptr && (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONDBLCLK))
	{
		const CCellID cell = m_Grid.GetFocusCell();
		const CString t = cell.IsValid() ? m_Grid.GetTextMatrix(cell.row, cell.col) : CString();
		if (!t.IsEmpty())
		{
			CStringArray arr;
			if (t[0] == 'A')
				arr.Add("A-B"), arr.Add("A-C");
			else if (t[0] == 'P')
				arr.Add("P-B"), arr.Add("P-C");
			else
				arr.Add("B"), arr.Add("C");
			m_Grid.SetComboString(arr);
		}
	}
	return CGeneralBaseDlg::PreTranslateMessage(pMsg);
}

// Passes the station of the focused member to the plan drawing, so the cursor there follows the
// grid.
void CSectionTypeDlg::OnCellChanged(NMHDR* pNotifyStruct, LRESULT* result)
{
	CGeneralBaseDlg::OnCellChanged(pNotifyStruct, result);
	CDavaro* pDom = GetDavaro();
	CDararIzidurApp* pBridge = Bridge();
	const CCellID cell = m_Grid.GetFocusCell();
	if (pDom == nullptr || pBridge == nullptr || cell.row < 1 || cell.col < 1)
		return;
	const std::vector<CPlateBasicIndex*> bx = CrossBx(pBridge->GetGirder(cell.row - 2));
	if (bx.empty())
		return;
	// A row can have fewer members than the grid has columns. A cell past its end falls back to
	// the last member: column 10 in a row of 7 uses index 6.
	const double dSta = bx[std::min((size_t)cell.col, bx.size()) - 1]->GetStation();
	pDom->ClearEtt(FALSE, FALSE);
	pDom->FixEtt(TRUE);
	CVelmoDrawPyung(m_pStd->GetDataManage()).SetCursorPosition(cell.row - 2, -1, dSta, pDom, 1, 40, 2, 0);
	pDom->FixEtt(FALSE);
}

void CSectionTypeDlg::DrawInputDavaroView(BOOL bZoomAll) { DrawPlanOrElevation(bZoomAll, 5); }
