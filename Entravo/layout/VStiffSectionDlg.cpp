/*
 * Lets the user edit the six stiffener sizes in a small grid and shows the two resulting cross
 * sections in a view beside it. The values are copied from the bridge into m_dValue when the
 * dialog opens, and grid, checks and drawing then work on that copy. An edit is read from the
 * grid, checked value by value, written back to the grid and redrawn. The bridge receives the copy
 * only in OnOK, so any other way out leaves it as it was. Girder dimensions are read afresh for
 * each drawing and are never edited here.
 */
#include "Entravo/layout/VStiffSectionDlg.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "Entravo/framework/StepText.h"
#include "Entravo/framework/ViewInPlace.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <DavaroView/DavaroView.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

#include <algorithm>

namespace VStiffSectionParts
{
// Drawing elements of the configuration: outlines, dimensions, frame.
constexpr long kElementOutline = 22;
constexpr long kElementDim = 40;
constexpr long kElementFrame = 52;
constexpr double kDimScale = 10.0;
constexpr double kTextHeight = 5.0;
// The negative-moment section stands this far (paper) to the right.
constexpr double kSectionGap = 100.0;
// The drawn web: this share of the girder height.
constexpr double kWebShare = 0.45;
// A new section: A is this many web thicknesses; B; C and T of a plate
// girder and of a turnover girder.
constexpr double kGapPerWeb = 5.0;
constexpr double kDefaultB = 20.0;
// Index 0 is the plate girder and index 1 the turnover girder, here and in the thickness below;
// SetDataDefault picks the index from IsTUGir.
constexpr double kDefaultC[2] = {150.0, 250.0};
constexpr double kDefaultT[2] = {12.0, 22.0};
constexpr int kMarkUpperFlange = 0;
constexpr int kMarkWeb = 2;
}
using namespace VStiffSectionParts;

BEGIN_MESSAGE_MAP(CVStiffSectionDlg, CGridPopupDlg)
ON_BN_CLICKED(IDC_BUTTON_DEFAULT, &CVStiffSectionDlg::OnButtonDefault)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, 13787, &CVStiffSectionDlg::OnCellChangedData)
END_MESSAGE_MAP()

CVStiffSectionDlg::CVStiffSectionDlg(CGeneralBaseStd* pStd, long nG, CWnd* pParent)
    : CGridPopupDlg(IDD, pParent, 13787), m_pStd(pStd), m_nG(nG)
{
	// The grid's control number 13787 must agree in three places: this template, the base class
	// constructor and the ON_NOTIFY entry. If they differ, edits no longer reach
	// OnCellChangedData.
	AfxRegisterTemplateOnce(IDD, "수직보강재 대표단면", 300, 230, {{13787, "MFCGridCtrl", "", 7, 7, 286, 50, WS_TABSTOP},
		           {IDC_VIEW, "STATIC", "", 7, 62, 286, 140, WS_BORDER},
		           {IDC_BUTTON_DEFAULT, "PUSHBUTTON", "기본값", 7, 209, 50, 14, WS_TABSTOP},
		           {IDOK, "DEFPUSHBUTTON", "확 인", 183, 209, 50, 14, WS_TABSTOP},
		           {IDCANCEL, "PUSHBUTTON", "취 소", 243, 209, 50, 14, WS_TABSTOP}});
}

// On FALSE the array is left untouched, so a caller has to initialise it first; m_dValue starts as
// zeros for that reason.
BOOL CVStiffSectionDlg::GetBridgeValues(CGeneralBaseStd* pStd, double v[kValues])
{
	const CDararIzidurApp* pBridge = pStd ? pStd->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return FALSE;
	for (int i = 0; i < kValues; ++i)
		v[i] = pBridge->GetVStiffSectionValue(i);
	return TRUE;
}

BOOL CVStiffSectionDlg::SetBridgeValues(CGeneralBaseStd* pStd, const double v[kValues])
{
	CDararIzidurApp* pBridge = pStd ? pStd->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return FALSE;
	for (int i = 0; i < kValues; ++i)
		pBridge->SetVStiffSectionValue(i, v[i]);
	return TRUE;
}

BOOL CVStiffSectionDlg::HasNegativePart() const
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	// Two spans are the least that give an interior support; a single-span bridge has no
	// negative-moment part.
	return pBridge != nullptr && pBridge->m_nQtyJigan > 1;
}

BOOL CVStiffSectionDlg::OnInitDialog()
{
	CDialog::OnInitDialog();
	GetBridgeValues(m_pStd, m_dValue);
	if (CWnd* pPlace = GetDlgItem(IDC_VIEW))
		m_pView = CreateViewInPlace(*pPlace);
	SetDataInit();
	DrawPreview();
	return TRUE;
}

// Changes only the dialog's copy; the caller refreshes grid and drawing. The gap A follows the
// web: a 12 mm web gives 5 x 12 = 60. Without a first girder or its support point the web reads 0,
// and so does A.
void CVStiffSectionDlg::SetDataDefault()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return;
	const int k = pBridge->IsTUGir() ? 1 : 0;
	m_dValue[0] = kGapPerWeb * GirderGeometry().tw;
	m_dValue[1] = kDefaultB;
	m_dValue[2] = m_dValue[4] = kDefaultC[k];
	m_dValue[3] = m_dValue[5] = kDefaultT[k];
}

// Rebuilds the whole grid from m_dValue, so it must run after every change to the values,
// including a refused edit, or the cells would show something else than the dialog holds.
void CVStiffSectionDlg::SetDataInit()
{
	CGridCtrl& g = m_Grid;
	// The grid keeps the cell looks it has.
	CGeneralBaseDlg::ResetInputGrid(g, 4, 5, 1, 1, FALSE);
	g.SetRowHeightAll(20);
	g.SetColumnWidthAll(82);
	const char* const kRow0[5] = {"일반부", "A", "B", "C", "T"};
	const char* const kRow2[5] = {"부모멘트부", "", "", "C", "T"};
	for (int c = 0; c < 5; ++c)
	{
		g.SetTextMatrix(0, c, kRow0[c]);
		g.SetTextMatrix(2, c, kRow2[c]);
		g.SetCellFixType(2, c, GVFT_SUBHEADER);
	}
	g.SetMergeRow(0, 1, 0);
	g.SetMergeRow(2, 3, 0);
	for (int c = 1; c < 5; ++c)
		g.SetTextMatrix(1, c, StepNumber("%.0lf", m_dValue[c - 1]));
	// The negative-moment part exists over interior supports only.
	const BOOL bNegative = HasNegativePart();
	for (int c = 1; c < 5; ++c)
	{
		// Columns 3 and 4 of this row hold values 4 and 5, hence c + 1, while the general row
		// above uses c - 1.
		g.SetTextMatrix(3, c, bNegative && c >= 3 ? StepNumber("%.0lf", m_dValue[c + 1]) : CString());
		g.SetItemState(3, c, bNegative && c >= 3 ? 0x20u : UINT(GVIS_READONLY));
	}
	g.ExpandToFit();
	g.SetRedraw(TRUE, TRUE);
}

void CVStiffSectionDlg::ReadGrid()
{
	for (int c = 1; c < 5; ++c)
		m_dValue[c - 1] = m_Grid.GetTextMatrixDouble(1, c);
	// Without a negative-moment part those cells are blank and would read as no size, so values 4
	// and 5 keep what they held and OnOK hands them back to the bridge.
	if (HasNegativePart())
	{
		m_dValue[4] = m_Grid.GetTextMatrixDouble(3, 3);
		m_dValue[5] = m_Grid.GetTextMatrixDouble(3, 4);
	}
}

void CVStiffSectionDlg::OnButtonDefault()
{
	SetDataDefault();
	SetDataInit();
	DrawPreview();
}

// Judges one value against the current state of the others, so the result depends on what is
// already in v.
BOOL CVStiffSectionDlg::IsAcceptable(int i, const double v[kValues])
{
	// A stiffener has a width and a thickness; its top gap A and its square
	// edge B are never negative, and B lies within the width C.
	switch (i)
	{
	case 0:
		return v[0] >= 0.0;
	case 1:
		// While C is not above 0 it sets no limit for B, so B is then judged on its sign alone.
		return v[1] >= 0.0 && (v[2] <= 0.0 || v[1] <= v[2]);
	case 2:
		return v[2] > 0.0 && v[2] >= v[1];
	default:
		return v[i] > 0.0;
	}
}

void CVStiffSectionDlg::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)pNotifyStruct;
	(void)result;
	double old[kValues];
	std::copy(m_dValue, m_dValue + kValues, old);
	ReadGrid();
	// A value the section cannot have goes back to what it was; the other
	// values of the edit stay.
	BOOL bRefused = FALSE;
	// Only changed values are tested, which puts the blame on the cell that was edited. With B 20
	// and C 150, typing 200 for B restores 20; typing 10 for C restores 150 and leaves B alone.
	// Restoring happens in place, so later values are tested against the restored ones.
	for (int i = 0; i < kValues; ++i)
		if (m_dValue[i] != old[i] && !IsAcceptable(i, m_dValue))
		{
			m_dValue[i] = old[i];
			bRefused = TRUE;
		}
	if (bRefused)
		MessageBox("수직보강재의 폭(C)과 두께(T)는 '0' 보다 커야 하고, A와 B는 '0' 보다 작을 수 없으며, B는 C보다 "
		           "클 수 없습니다.\n다시 확인해 주십시오.",
		           "수직보강재 대표단면", MB_OK | MB_ICONWARNING);
	SetDataInit();
	DrawPreview();
}

void CVStiffSectionDlg::OnOK()
{
	SetBridgeValues(m_pStd, m_dValue);
	if (m_pStd != nullptr)
		m_pStd->SetModifiedFlag();
	CDialog::OnOK();
}

// Returns all zeros when there is no bridge, girder or support point, so callers need no separate
// failure check.
CVStiffSectionDlg::Geometry CVStiffSectionDlg::GirderGeometry() const
{
	Geometry g{0.0, 0.0, 0.0, 0.0};
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	CPlateGirderApp* pGir = pBridge && pBridge->GetGirdersu() > 0 ? pBridge->GetGirder(0) : nullptr;
	CPlateBasicIndex* pBx = pGir ? pGir->GetBxOnJijum(0) : nullptr;
	if (pBx == nullptr)
		return g;
	g.W = pGir->GetWidthFlangeUpper(pBx);
	g.tf = pGir->GetThickJewon(kMarkUpperFlange, pBx);
	g.tw = pGir->GetThickJewon(kMarkWeb, pBx);
	// A girder 2000 mm high is drawn with 900 mm of web.
	g.H = kWebShare * pGir->GetHeightGirderByStaAng(pBx->GetStation());
	return g;
}

// The upper flange lies from 0 to tf and the web hangs below it down to tf + H. The same lines are
// drawn on both sides of the web by the sign s.
void CVStiffSectionDlg::DrawSection(CDavaro* pDom, const Geometry& g, BOOL bGeneral)
{
	CDelvoOptionStd* pOpt = m_pStd && m_pStd->GetDataManage() ? m_pStd->GetDataManage()->GetOptionStd() : nullptr;
	const double A = m_dValue[0], B = m_dValue[1];
	const double C = bGeneral ? m_dValue[2] : m_dValue[4];
	const double tw2 = g.tw / 2, tf = g.tf, H = g.H;
	if (pOpt != nullptr)
		pOpt->SetEnvType(pDom, kElementOutline);
	pDom->Rectangle(-g.W / 2, 0.0, g.W / 2, tf);
	pDom->Rectangle(-tw2, tf, tw2, tf + H);
	for (double s : {-1.0, 1.0})
	{
		if (bGeneral)
		{
			// The edge runs level for B at a depth A below the flange, then slopes at 45 degrees
			// out to C. With A 60, B 20 and C 150 the slope drops 130, so the outer edge starts
			// 190 below the flange.
			pDom->LineTo(CDPoint(s * tw2, tf + A), CDPoint(s * (tw2 + B), tf + A));
			pDom->LineTo(CDPoint(s * (tw2 + B), tf + A), CDPoint(s * (tw2 + C), tf + A + (C - B)));
			pDom->LineTo(CDPoint(s * (tw2 + C), tf + A + (C - B)), CDPoint(s * (tw2 + C), tf + H));
		}
		else
			pDom->LineTo(CDPoint(s * (tw2 + C), tf), CDPoint(s * (tw2 + C), tf + H));
	}
	// The break line across the section at the drawn depth.
	pDom->CutLightning(-g.W / 2 - 0.2 * g.W, tf + H, g.W / 2 + 0.2 * g.W, tf + H);

	if (pOpt != nullptr)
		pOpt->SetEnvType(pDom, kElementDim);
	pDom->SetTextHeight(kTextHeight);
	if (bGeneral)
	{
		pDom->SetDirection("LEFT");
		pDom->DimMoveTo(-tw2 - C, tf, 0);
		pDom->DimLineToExtend(A, 0, "A", CProgramSettingMng::Comma(A));
		pDom->SetDirection("TOP");
		pDom->DimMoveTo(-tw2 - B, tf + A, 0);
		pDom->DimLineToExtend(B, 0, "B", CProgramSettingMng::Comma(B));
	}
	pDom->SetDirection("BOTTOM");
	pDom->DimMoveTo(tw2, tf + 0.6 * H, 0);
	pDom->DimLineToExtend(C, 0, "C", CProgramSettingMng::Comma(C));
	pDom->GiSiArrow(tw2 + C / 2, tf + H / 4, 0.0, pDom->Always(20.0), 6, CString());
	pDom->TextOut(tw2 + C / 2 + 12.0, tf + H / 4, "V-STIFF");
	// The T label stands left of the flange tip in the general section, but left of the
	// stiffener's outer edge in the other.
	const double xT = (bGeneral ? -g.W / 2 : -(tw2 + C)) - 5.0;
	pDom->TextOut(xT, tf + H / 2, "T");
	pDom->TextOut(0.0, tf + H + 5.0, bGeneral ? "일반부" : "부모멘트부");
}

// Draws into a drawing of its own first, so that the frame is measured on these sections alone,
// and then adds the result to pDom.
void CVStiffSectionDlg::DrawSections(CDavaro* pDom, const Geometry& g)
{
	CDavaro dom(pDom);
	dom.SetScaleDim(kDimScale);
	DrawSection(&dom, g, TRUE);
	if (HasNegativePart())
	{
		dom.Move(-dom.Always(kSectionGap), 0.0);
		DrawSection(&dom, g, FALSE);
		// Cancels the shift made before the second section.
		dom.Move(dom.Always(kSectionGap), 0.0);
	}
	// The extent has to be taken after both sections are drawn and before the frame is added.
	dom.SetCalcExtRect();
	const CDRect rc = dom.GetExtRect();
	// Top and bottom are sorted so the margin d, 5 percent of the height, widens the frame
	// whichever of them is larger.
	const double lo = std::min(rc.top, rc.bottom), hi = std::max(rc.top, rc.bottom);
	const double d = 0.05 * (hi - lo);
	CDelvoOptionStd* pOpt = m_pStd && m_pStd->GetDataManage() ? m_pStd->GetDataManage()->GetOptionStd() : nullptr;
	if (pOpt != nullptr)
		pOpt->SetEnvType(&dom, kElementFrame);
	dom.Rectangle(rc.left, lo - d, rc.right, hi + d);
	*pDom << dom;
}

void CVStiffSectionDlg::DrawPreview()
{
	CDavaro* pDom = m_pView ? m_pView->GetDavaro() : nullptr;
	if (pDom == nullptr)
		return;
	// The old drawing is cleared first, otherwise each edit would add another pair of sections
	// over the last.
	pDom->ClearEtt(TRUE);
	DrawSections(pDom, GirderGeometry());
	m_pView->ZoomAll();
}
