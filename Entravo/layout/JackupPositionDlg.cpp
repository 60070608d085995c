#include "Entravo/layout/JackupPositionDlg.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/GridLook.h"
#include "Entravo/framework/StepTemplate.h"
#include "Entravo/framework/StepText.h"
#include "Entravo/layout/JackupSolePlateDlg.h"
#include "Entravo/layout/SupportOffset.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/JackupStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include <Davaro/Davaro.h>
#include <DavaroView/DavaroView.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace JackupPositionParts
{
// The field splice step: the detail tab is offered once it was visited.
constexpr UINT kSpliceStepIDD = 12011;
// A new jack-up point lies this far from its support (mm).
constexpr double kDefaultOffset = 600.0;
// Plate sizes of a new jack-up stiffener and the proposal where girder 0
// has none (mm).
constexpr double kNewWidth = 200.0;
constexpr double kProposedWidth = 180.0;
constexpr double kNewThick = 20.0;
constexpr double kNewVG = 10.0;
// The detail drawing's scale.
constexpr double kDetailScale = 20.0;

long JackupPositionSpans(const CDararIzidurApp* p) { return std::clamp(p->m_nQtyJigan, 1L, CDararIzidur::kMaxJigan); }

// The second character of a name (UTF-8), whole.
CString SecondChar(const CString& s)
{
	const unsigned char* p = reinterpret_cast<const unsigned char*>((LPCTSTR)s);
	const int n = s.GetLength();
	auto len = [](unsigned char c) { return c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1; };
	if (n == 0)
		return CString();
	const int a = len(p[0]);
	if (a >= n)
		return CString();
	return s.Mid(a, std::min(len(p[a]), n - a));
}
}
using namespace JackupPositionParts;

BEGIN_MESSAGE_MAP(CJackupPositionDlg, CGeneralBaseDlg)
ON_BN_CLICKED(IDC_BUTTON_SAME_ABUT, &CJackupPositionDlg::OnButtonSameAbut)
ON_BN_CLICKED(IDC_BUTTON_SAME_PIER, &CJackupPositionDlg::OnButtonSamePier)
ON_BN_CLICKED(IDC_BUTTON_SOLEPLATE, &CJackupPositionDlg::OnButtonSolePlate)
END_MESSAGE_MAP()

CJackupPositionDlg::CJackupPositionDlg(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	AfxRegisterStepTemplate(IDD, "잭업보강재 위치", 470, 150,
	                        {
	                            {IDC_GRID, "MFCGridCtrl", "", 7, 7, 456, 118, WS_TABSTOP},
	                            {IDC_BUTTON_SAME_ABUT, "PUSHBUTTON", "모든 교대 동일적용", 7, 130, 80, 14, WS_TABSTOP},
	                            {IDC_BUTTON_SAME_PIER, "PUSHBUTTON", "모든 교각 동일적용", 90, 130, 80, 14, WS_TABSTOP},
	                            {IDC_BUTTON_SOLEPLATE, "PUSHBUTTON", "잭업솔플레이트 위치", 173, 130, 85, 14, WS_TABSTOP},
	                        });
}

void CJackupPositionDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
}

BOOL CJackupPositionDlg::OnInitDialog()
{
	CGeneralBaseDlg::OnInitDialog();
	EnableCopyButtons(m_Grid.GetFocusCell().row);
	for (UINT nID : {IDC_BUTTON_SAME_ABUT, IDC_BUTTON_SAME_PIER, IDC_BUTTON_SOLEPLATE})
		SetResize((int)nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
	SetResize(IDC_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
	return TRUE;
}

long CJackupPositionDlg::GetTabCount()
{
	CGeneralBaseDlg* pSplice = m_pStd ? m_pStd->GetDlgOfIDD(kSpliceStepIDD) : nullptr;
	return pSplice != nullptr && pSplice->IsUsedFlag() ? 2 : 1;
}

CString CJackupPositionDlg::GetTabTitle(long nTab) { return nTab == 0 ? "평면도" : "상세도"; }

double CJackupPositionDlg::HalfHeightAtSupport(long nJijum) const
{
	CPlateGirderApp* pG0 = m_pStd->GetBridge()->GetGirder(0);
	return pG0 ? pG0->GetHeightGirderByStaAng(pG0->GetStationOnJijum(nJijum)) / 2.0 : 0.0;
}

void CJackupPositionDlg::SetGridTitle()
{
	CDararIzidurApp* pBridge = m_pStd->GetBridge();
	support_offset::TitleSupportGrid(m_Grid, *pBridge, JackupPositionSpans(pBridge), kCols, 1, kMaxJackup, "잭업 %d");
	const char* const kTitle[] = {"WL", "TL", "WR", "TR", "VL", "VG"};
	for (int c = kColWL; c < kCols; ++c)
		m_Grid.SetTextMatrix(0, c, kTitle[c - kColWL]);
}

void CJackupPositionDlg::SetDataDefault()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return;
	SetGridTitle();
	const long n = JackupPositionSpans(pBridge);
	for (long j = 0; j <= n; ++j)
	{
		const int r = (int)j + 1;
		for (int k = 1; k <= kMaxJackup; ++k)
			m_Grid.SetTextMatrix(r, k, "0");
		if (j == 0)
			m_Grid.SetTextMatrix(r, 1, StepNumber("%.lf", kDefaultOffset));
		else if (j == n)
			m_Grid.SetTextMatrix(r, 1, StepNumber("%.lf", -kDefaultOffset));
		else
		{
			m_Grid.SetTextMatrix(r, 1, StepNumber("%.lf", -kDefaultOffset));
			m_Grid.SetTextMatrix(r, 2, StepNumber("%.lf", kDefaultOffset));
		}
		const double v[] = {kNewWidth, kNewThick, kNewWidth, kNewThick, HalfHeightAtSupport(j), kNewVG};
		for (int c = kColWL; c < kCols; ++c)
			m_Grid.SetTextMatrix(r, c, StepNumber("%.lf", v[c - kColWL]));
	}
	SetDataSave();
}

void CJackupPositionDlg::SetDataInit()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return;
	SetGridTitle();
	CPlateGirderApp* pG0 = pBridge->GetGirder(0);
	for (long j = 0; j <= JackupPositionSpans(pBridge); ++j)
	{
		const int r = (int)j + 1;
		for (int k = 0; k < kMaxJackup; ++k)
			m_Grid.SetTextMatrix(r, k + 1, StepNumber("%.lf", pBridge->m_dJijumRowB[j][k]));
		CJackupStiff* p = pG0 ? pG0->GetJackupByJijum(j, 0) : nullptr;
		const double v[] = {p ? p->m_vJewon[0].x : kProposedWidth, p ? p->m_vJewon[0].y : kNewThick,
		                    p ? p->m_vJewon[1].x : kProposedWidth, p ? p->m_vJewon[1].y : kNewThick,
		                    p ? p->m_dVL : HalfHeightAtSupport(j),  p ? p->m_dVG : kNewVG};
		for (int c = kColWL; c < kCols; ++c)
			m_Grid.SetTextMatrix(r, c, StepNumber("%.lf", v[c - kColWL]));
	}
	m_Grid.SetRedraw(TRUE, TRUE);
}

void CJackupPositionDlg::SetDataSave()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr || m_Grid.GetRowCount() != JackupPositionSpans(pBridge) + 2)
		return;
	for (long j = 0; j <= JackupPositionSpans(pBridge); ++j)
		for (int k = 1; k <= kMaxJackup; ++k)
			pBridge->m_dJijumRowB[j][k - 1] = std::atof(m_Grid.GetTextMatrix((int)j + 1, k));
	m_pStd->SetModifiedFlag();
	SetDataBx();
}

void CJackupPositionDlg::SetDataBx()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr || m_Grid.GetRowCount() != JackupPositionSpans(pBridge) + 2)
		return;
	for (long nG = -1; nG < pBridge->GetGirdersu(); ++nG)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(nG);
		if (pGir == nullptr)
			continue;
		CDWordArray keep;
		keep.Add(LK_JACKUP);
		support_offset::PressOffsetBx(*pGir, JackupPositionSpans(pBridge), BX_JACKUP, [&](long j) {
			std::vector<double> offsets;
			for (long k = 0; k < kMaxJackup; ++k)
				if (pBridge->m_dJijumRowB[j][k] != 0.0)
					offsets.push_back(pBridge->m_dJijumRowB[j][k]);
			return offsets;
		}, keep);
		// One stiffener per jack-up Bx: offsets that meet at one station
		// make one Bx.
		CPlateBxFinder count(pGir);
		pGir->MakeJackupStiff(count.GetBxFirst(BX_JACKUP) ? count.GetCountBx() : 0);
		pGir->SetLKPOS(LK_JACKUP);
		pGir->SetBxPosLeftRight(BX_JACKUP);
		CPlateBxFinder finder(pGir);
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_JACKUP); pBx != nullptr; pBx = finder.GetBxNext())
		{
			CJackupStiff* pSt = pBx->GetJackupStiff();
			if (pSt == nullptr)
				continue;
			const int r = (int)pGir->GetNumberJijumByBx(pBx) + 1;
			const double h = pGir->GetHeightGirderByStaAng(pBx->GetStation());
			auto cell = [&](int c) { return std::atof(m_Grid.GetTextMatrix(r, c)); };
			pSt->m_vJewon[0] = CVector(cell(kColWL), cell(kColWL + 1), h);
			pSt->m_vJewon[1] = CVector(cell(kColWL + 2), cell(kColWL + 3), h);
			pSt->m_dVL = cell(kColWL + 4);
			pSt->m_dVG = cell(kColWL + 5);
		}
	}
}

BOOL CJackupPositionDlg::IsCellAcceptable(int nRow, int nCol) const
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr || nRow < 1 || nRow > JackupPositionSpans(pBridge) + 1)
		return TRUE;
	const double v = std::atof(m_Grid.GetTextMatrix(nRow, nCol));
	// The stiffener plates: a width and a thickness.
	if (nCol >= kColWL && nCol < kColWL + 4)
		return v > 0.0;
	// A jack-up stiffener stands on every girder, between its ends.
	if (nCol >= 1 && nCol <= kMaxJackup && v != 0.0)
		return support_offset::OnEveryGirder(*pBridge, nRow - 1, v) ? TRUE : FALSE;
	return TRUE;
}

void CJackupPositionDlg::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	const CCellID cell = NotifiedCell(pNotifyStruct, m_Grid);
	if (!IsCellAcceptable(cell.row, cell.col))
	{
		MessageBox("잭업보강재의 폭(WL, WR)과 두께(TL, TR)는 '0' 보다 커야 하고, 잭업보강재 위치는 거더의 시점과 "
		           "종점 사이에 있어야 합니다.\n다시 확인해 주십시오.",
		           "잭업보강재 위치", MB_OK | MB_ICONWARNING);
		SetDataInit();
		return;
	}
	CGeneralBaseDlg::OnCellChangedData(pNotifyStruct, result);
}

void CJackupPositionDlg::EnableCopyButtons(int nRow)
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr || GetSafeHwnd() == nullptr || nRow < 1)
		return;
	// The support's kind, not the first letter of its name: a renamed
	// support stays what it is.
	const BOOL bAbut = pBridge->IsAbutOnJiJum(nRow - 1);
	GetDlgItem(IDC_BUTTON_SAME_ABUT)->EnableWindow(bAbut);
	GetDlgItem(IDC_BUTTON_SAME_PIER)->EnableWindow(!bAbut);
}

void CJackupPositionDlg::CopyToSameKind(BOOL bAbut)
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	const int f = m_Grid.GetFocusCell().row;
	if (pBridge == nullptr || f < 1 || f >= m_Grid.GetRowCount())
		return;
	CString sAsk;
	sAsk.Format(bAbut ? "  %s번 교대 기준으로 잭업 보강재를 배치합니다. \n    계속하시겠습니까?"
	                  : "  %s번 교각 기준으로 잭업 보강재를 배치합니다. \n    계속하시겠습니까?",
	            (LPCTSTR)SecondChar(pBridge->m_strJijumName[f - 1]));
	if (MessageBox(sAsk, bAbut ? "모든 교대 동일적용" : "모든 교각 동일적용", MB_OKCANCEL | MB_ICONQUESTION) ==
	    IDCANCEL)
		return;
	for (int r = 1; r < m_Grid.GetRowCount(); ++r)
	{
		if (r == f || pBridge->IsAbutOnJiJum(r - 1) != bAbut)
			continue;
		for (int c = 1; c < kColWL + 4; ++c)
		{
			double v = m_Grid.GetTextMatrixDouble(f, c);
			// The other abutment faces the other way.
			if (bAbut && c <= kMaxJackup && v != 0.0)
				v = -v;
			CString s;
			s.Format("%g", v);
			m_Grid.SetTextMatrix(r, c, s);
		}
	}
	m_Grid.SetRedraw(TRUE, TRUE);
	SetGridTitle();
	SetDataSave();
	DrawInputDavaroView(FALSE);
}

void CJackupPositionDlg::OnButtonSolePlate()
{
	CJackupSolePlateDlg dlg(m_pStd ? m_pStd->GetBridge() : nullptr, this);
	dlg.DoModal();
	DrawInputDavaroView(FALSE);
}

void CJackupPositionDlg::OnCursorChange(long nRow, long nCol)
{
	CGeneralBaseDlg::OnCursorChange(nRow, nCol);
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr || nRow < 1)
		return;
	EnableCopyButtons((int)nRow);
	if (m_nCurTab == 1)
	{
		DrawInputDavaroView(FALSE);
		return;
	}
	CDavaro* pDom = GetDavaro();
	if (pDom == nullptr)
		return;
	pDom->ClearEtt(FALSE, FALSE);
	pDom->FixEtt(TRUE);
	const double x = m_Grid.GetTextMatrixDouble((int)nRow, (int)nCol);
	if (nCol >= 1 && nCol <= kMaxJackup && x != 0.0)
	{
		CVelmoDrawPyung draw(m_pStd->GetDataManage());
		for (long p = 0; p < pBridge->GetGirdersu(); ++p)
		{
			CPlateGirderApp* pGir = pBridge->GetGirder(p);
			// The mark ends where the stiffener stands: the offset from this
			// girder's own crossing of the support line, as the jack-up Bx
			// are placed. The start support's distance plus the spans would
			// miss it on a pier skewed unlike the start line.
			const double from = pGir->GetStationOnJijum(nRow - 1);
			const double to = pGir->GetStationOffset(from, pGir->GetAngleOnJijum(nRow - 1), x);
			draw.SetCursorPosition(p, from, to, pDom, TRUE, 100.0, -1, 2);
		}
	}
	pDom->FixEtt(FALSE);
}

void CJackupPositionDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	CDavaro* pDom = GetDavaro();
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr)
		return;
	pDom->ClearEtt(TRUE, FALSE);
	CDavaro Dom(pDom);
	if (m_nCurTab == 0)
		CVelmoDrawPyung(m_pStd->GetDataManage()).DrawPyung(&Dom, 2, TRUE);
	else if (CPlateGirderApp* pG0 = pBridge->GetGirder(0))
	{
		Dom.SetScaleDim(kDetailScale);
		CPlateBasicIndex* pBx = pG0->GetBxOnJijum(std::max(0, m_Grid.GetFocusCell().row - 1));
		CVelmoDrawDanmyun draw(m_pStd->GetDataManage());
		draw.DrawGirderOnBx(&Dom, pBx, 0, 0);
		draw.DrawJackUpStiffOnBx(&Dom, pBx);
		draw.DimJackUpStiffOnBx(&Dom, pBx);
	}
	*pDom << Dom;
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}
