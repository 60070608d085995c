/*
 * Gives the deck rebar steps one way to reach the deck, title and read their spacing grids, name
 * bars and choose where a section is drawn. The functions are static and keep no state of their
 * own: they work on the manager, grid, deck or drawing handed to them. GetDeckData comes first in
 * both schedule rules, and RemakeJewonByRule builds on one of them. For a grid, the headings and
 * line titles have to be in place before FinishSpacingGrid shows, merges and sizes them. The text
 * readers report failure by FALSE and write their result only on success.
 */
#include "Entravo/deckrebar/DeckStepCommon.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoDBDraw/deckrebar/DrawOpenRebar.h"
#include "common/text/NumberText.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <XvGrid/GridCtrlMng.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/DataExchange.h>
#include <Xtreme/XTControls.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace
{
// Dereferences pStd without a test. Both callers ask GetDeckData first, which gives null for a
// null manager, so their && chain stops before this call; keep it last there.
BOOL IsRebarJewonUsed(const CGeneralBaseStd* pStd)
{
	const CGeneralBaseDlg* pDlg = pStd->GetDlgOfMenuID(CDeckStepCommon::kRebarJewonMenuID);
	return pDlg != nullptr && pDlg->IsUsedFlag();
}
}  // namespace

CRimvoData* CDeckStepCommon::GetDeckData(const CGeneralBaseStd* pStd)
{
	if (pStd == nullptr)
		return nullptr;
	if (pStd->m_pDeckData != nullptr)
		return pStd->m_pDeckData;
	return pStd->GetDataManage() != nullptr ? pStd->GetDataManage()->GetDeckData() : nullptr;
}

CDararIzidurApp* CDeckStepCommon::GetBridge(const CGeneralBaseStd* pStd)
{
	return pStd != nullptr ? pStd->GetBridge() : nullptr;
}

void CDeckStepCommon::SetEnv(CDelvoOptionStd* pOpt, CDavaro* pDom, long nElement)
{
	if (pOpt != nullptr)
		pOpt->SetEnvType(pDom, nElement, 0, -1);
}

void CDeckStepCommon::InitBarGrid(CGridCtrlMng& g, const CRimvoData* pDeck)
{
	if (pDeck != nullptr)
		g.InitGrid(pDeck->m_dFy * 100.0);
	g.SetTextBkColor(RGB(225, 250, 250));
}

CString CDeckStepCommon::GetTabTitle(const CXTTabCtrl& tab, const CString& szNone)
{
	// GetCurSel is negative while no item is selected, so it is tested before it serves as an item
	// index.
	if (tab.GetSafeHwnd() == nullptr || tab.GetCurSel() < 0)
		return szNone;
	return tab.GetItemText(tab.GetCurSel()).Left(255);
}

long CDeckStepCommon::FindTitle(std::initializer_list<std::pair<const char*, long>> table, const CString& szTitle)
{
	for (const auto& [sz, n] : table)
		if (szTitle == sz)
			return n;
	return -1;
}

// The column counter runs on through all three groups. With three lead titles and nSegs = 2 the
// leads take columns 0 to 2, "1구간" and "2구간" take 3 and 4, and "TOTAL" takes 5; with no segments
// "TOTAL" follows the leads directly.
void CDeckStepCommon::AddSegmentHeadings(CGridCtrlMng& g, std::initializer_list<const char*> lead, int nSegs)
{
	int c = 0;
	for (const char* s : lead)
		g.AddCell(0, c++, CString(s));
	for (int j = 0; j < nSegs; ++j)
	{
		CString s;
		s.Format("%d구간", j + 1);
		g.AddCell(0, c++, s);
	}
	g.AddCell(0, c, CString("TOTAL"));
}

void CDeckStepCommon::AddLineTitles(CGridCtrlMng& g, int rCount, const CString& szSet, const CString& szLine)
{
	// Set and line stand in both rows, so the two cells of each title column hold equal text for
	// the merge in FinishSpacingGrid; only the third column tells the rows apart.
	for (int r : {rCount, rCount + 1})
	{
		g.AddCell(r, 0, szSet);
		g.AddCell(r, 1, szLine);
	}
	g.AddCell(rCount, 2, CString("개수"));
	g.AddCell(rCount + 1, 2, CString("간격"));
}

void CDeckStepCommon::FinishSpacingGrid(CGridCtrlMng& g, int nMergeLastRow, int nTotalCol, int nWide)
{
	g.UpdateData(FALSE);
	if (nMergeLastRow >= 0)
		g.MergeGrid(0, nMergeLastRow, 0, 2, TRUE, TRUE, TRUE);
	// The common width goes first because it covers the title and wide columns too; set later, it
	// would undo their own widths. With nTotalCol = 6 and nWide = 3, columns 6, 7 and 8 end up 80
	// wide.
	g.SetColumnWidthAll(55);
	if (nMergeLastRow >= 0)
	{
		g.SetColumnWidth(0, 70);
		g.SetColumnWidth(1, 90);
	}
	for (int c = nTotalCol; c < nTotalCol + nWide; ++c)
		g.SetColumnWidth(c, 80);
	g.EnableInsertRow(FALSE);
	g.EnableInsertCol(TRUE);
}

CRimvoDataTU* CDeckStepCommon::GetDeckDataTU(const CGeneralBaseStd* pStd)
{
	if (pStd == nullptr)
		return nullptr;
	if (pStd->m_pDeckDataTU != nullptr)
		return pStd->m_pDeckDataTU;
	CDataManage* pData = pStd->GetDataManage();
	return pData != nullptr ? pData->GetDeckDataTU() : nullptr;
}

long CDeckStepCommon::GetGirderCount(const CGeneralBaseStd* pStd)
{
	const CDararIzidurApp* pBridge = pStd != nullptr ? pStd->GetBridge() : nullptr;
	return pBridge != nullptr ? pBridge->GetGirdersu() : 0;
}

long CDeckStepCommon::GetSpanCount(const CGeneralBaseStd* pStd)
{
	const CDararIzidurApp* pBridge = pStd != nullptr ? pStd->GetBridge() : nullptr;
	return pBridge != nullptr ? pBridge->m_nQtyJigan : 0;
}

std::pair<CPlateBasicIndex*, CPlateBasicIndex*> CDeckStepCommon::GetBxRange(CPlateGirderApp* pGir, uint64_t nFlagStt,
	uint64_t nFlagEnd)
{
	if (pGir == nullptr)
		return {nullptr, nullptr};
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pBxStt = finder.GetBxFirst(nFlagStt);
	return {pBxStt, finder.GetBxLast(nFlagEnd)};
}

void CDeckStepCommon::DrawWaterHoleRebar(CDataManage* pData, int nType, CDavaro* pDom, BOOL bMark)
{
	CDrawOpenRebar drawer(pData);
	drawer.SetType(nType);
	drawer.DrawOpen(pDom, 0);
	drawer.DrawRebar(pDom);
	drawer.DimRebar(pDom, 1);
	if (bMark)
		drawer.MarkRebar(pDom);
}

void CDeckStepCommon::ShowNumber(CWnd& edit, const char* szFormat, double dValue)
{
	CString s;
	s.Format(szFormat, dValue);
	edit.SetWindowText(s);
}

void CDeckStepCommon::BindControls(CDataExchange* pDX, std::initializer_list<std::pair<int, CWnd*>> controls)
{
	for (const auto& [nID, pControl] : controls)
		DDX_Control(pDX, nID, *pControl);
}

BOOL CDeckStepCommon::IsRemakeJewon(const CGeneralBaseStd* pStd)
{
	const CRimvoData* pDeck = GetDeckData(pStd);
	return pDeck != nullptr && pDeck->m_bAutoRebarJewon && IsRebarJewonUsed(pStd);
}

void CDeckStepCommon::RemakeJewonByRule(CGeneralBaseStd* pStd, CRimvoData* pDeck)
{
	// IsRemakeJewon is FALSE for a null manager, so pStd can be used below without another test.
	// The option is read from the deck GetDeckData finds, while the schedule is made on the pDeck
	// passed in.
	if (pDeck == nullptr || !IsRemakeJewon(pStd))
		return;
	pDeck->MakeRebarJewon();
	const CDararIzidurApp* pBridge = pStd->GetBridge();
	if (pBridge != nullptr && pBridge->IsTUGir() && pStd->m_pDeckDataTU != nullptr)
		pStd->m_pDeckDataTU->MakeRebarJewonTU();
}

BOOL CDeckStepCommon::IsShowMark(const CGeneralBaseStd* pStd)
{
	const CRimvoData* pDeck = GetDeckData(pStd);
	return pDeck != nullptr && pDeck->m_bShowRebarMark && IsRebarJewonUsed(pStd);
}

CString CDeckStepCommon::GetRebarName(double dDia, double dFyStored)
{
	CString sz;
	// A stored 40 gives 4000 and so "H", the limit itself included; a stored 30 gives "D". The
	// size is rounded to a whole number, so 15.9 shows as 16.
	sz.Format("%s%.0f", dFyStored * 100.0 >= kFyHighStrength ? "H" : "D", dDia);
	return sz;
}

BOOL CDeckStepCommon::IsSpacingSummaryTitle(const CString& szTitle)
{
	// These texts are compared exactly, and "TOTAL" is the one AddSegmentHeadings writes. Changing
	// a title in one place only would let a column be inserted beside a summary column.
	return szTitle == "TOTAL" || szTitle == "배근범위" || szTitle == "오차";
}

void CDeckStepCommon::AllowInsertBesideFocus(CGridCtrlMng& g)
{
	if (g.GetSafeHwnd() == nullptr)
		return;
	const CCellID cell = g.GetFocusCell();
	// Without a focus cell the column is negative; the title is then not looked up and inserting
	// stays allowed.
	g.EnableInsertCol(!(cell.col >= 0 && IsSpacingSummaryTitle(g.GetTextMatrix(0, cell.col))));
}

BOOL CDeckStepCommon::ReadSpacing(const CString& szText, double& dValue)
{
	double d = 0.0;
	// A negative number parses well and is refused only by the second test, hence the local d:
	// dValue must not change before both tests pass.
	if (!ParseWholeNumber(szText, d) || d < 0.0)
		return FALSE;
	dValue = d;
	return TRUE;
}

BOOL CDeckStepCommon::AcceptSpacingCell(const CString& szText)
{
	double d = 0.0;
	// The number read is dropped here; this only judges the text, and storing it is left to the
	// caller.
	if (ReadSpacing(szText, d))
		return TRUE;
	AfxMessageBox("개수와 간격은 0 이상의 숫자로 입력하세요.");
	return FALSE;
}

BOOL CDeckStepCommon::ReadDiaFromName(const CString& szName, double& dDia)
{
	// "H22 " passes as 22: the letter is skipped, the digits are converted and the trailing space
	// is ignored. The casts to unsigned char are needed because the character tests are undefined
	// for negative values, which bytes of Korean text can have.
	const std::string& s = szName.str();
	size_t i = 0;
	while (i < s.size() && std::isspace((unsigned char)s[i]))
		++i;
	while (i < s.size() && std::isalpha((unsigned char)s[i]))
		++i;
	// strtod would itself take blanks or a sign, so this test is what refuses "D 16" and "D-16".
	if (i >= s.size() || !(std::isdigit((unsigned char)s[i]) || s[i] == '.'))
		return FALSE;
	const char* pBegin = s.c_str() + i;
	char* pEnd = nullptr;
	const double d = std::strtod(pBegin, &pEnd);
	// A lone "." gets past the test above but converts to nothing, which leaves pEnd at the start.
	if (pEnd == pBegin)
		return FALSE;
	while (*pEnd != '\0' && std::isspace((unsigned char)*pEnd))
		++pEnd;
	// Text left over, as in "D16x", is refused, and so is a number too large for a double, such as
	// "1e999", which strtod returns as infinity.
	if (*pEnd != '\0' || !std::isfinite(d) || d <= 0.0)
		return FALSE;
	dDia = d;
	return TRUE;
}

// ---- rjb

CPlateBasicIndex* CDeckStepCommon::GetSectionDrawBx(CRimvoData* pDeck, CDararIzidurApp* pBridge, long nSection)
{
	if (pDeck == nullptr || pDeck->GetBridgeLink() == nullptr)
		return nullptr;
	CPlateBasicIndex* pBx = pDeck->GetBxBySection(nSection, -1);
	// No Bx at all, one that has a section of its own and one at a slab end are all answered here;
	// only the rest are looked up on girder 0.
	if (pBx == nullptr || pBx->GetSection() != nullptr || pBx->IsState(BX_STT_SLAB | BX_END_SLAB))
		return pBx;
	CPlateGirderApp* pGir0 = pBridge != nullptr && pBridge->GetGirdersu() > 0 ? pBridge->GetGirder(0) : nullptr;
	if (pGir0 == nullptr)
		return pBx;
	if (CPlateBasicIndex* pMatch = pBx->GetBxMatchByCrossBeam(pGir0, TRUE))
		return pMatch;
	// No cross beam joins the lines here: girder 0's own Bx of the section.
	CPlateBasicIndex* pOwn = pDeck->GetBxBySection(nSection, 0);
	// The reference girder's Bx is the last resort, so once the section has a Bx the result is
	// never null.
	return pOwn != nullptr ? pOwn : pBx;
}
