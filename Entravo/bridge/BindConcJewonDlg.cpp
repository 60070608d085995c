/*
 * Edits the slab and restraint concrete dimensions of a bridge in a grid, with a drawn preview
 * beside it. The dimensions live in the bridge; only the height H' is held by the dialog, and the
 * girder heights are derived from it. SetDataSave checks the grid and passes it to StoreSection,
 * which writes the bridge and resets the girder heights; SetDataInit then refills the grid and
 * redraws. A changed cell is stored at once, so the apply and close buttons mainly bring the
 * parent step up to date.
 */
#include "Entravo/bridge/BindConcJewonDlg.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "Entravo/framework/StepText.h"
#include "Entravo/framework/ViewInPlace.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <DavaroView/DavaroView.h>

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

#include <QCoreApplication>
#include <QWheelEvent>

#include <algorithm>

namespace BindConcJewonParts
{
enum : UINT
{
	IDC_VIEW = 14354,
	IDC_BUTTON_BINDCONC_APPLY = 14363,
	IDC_BUTTON_DEFAULT = 14005
};
// A turnover girder's restraint concrete and slab (mm).
constexpr double kSlabThick = 300.0;
constexpr double kWidth = 1600.0;
constexpr double kThick = 450.0;
constexpr double kEmbed = 36.0;
constexpr double kGirderEmbed = 225.0;
constexpr double kHeightDash = 2436.0;
// The preview: the slab beside the concrete (paper units), the size of the
// break marks, how far a wide figure's frame reaches out on the left and
// the vertical reach of the cut bands (mm).
constexpr double kSlabBeside = 400.0;
constexpr double kBreakMark = 50.0;
constexpr double kFrameLeft = 100.0;
constexpr double kBandReach = 1.0e7;
// The drawing elements of the preview: outline, dimension, frame.
constexpr long kStyleOutline = 22;
constexpr long kStyleDimension = 40;
constexpr long kStyleFrame = 52;
const char* const kRowTitles[] = {"T   : 슬래브 두께", "b   : 구속콘크리트 폭", "h   : 구속콘크리트 두께",
                                  "S1 : 구속콘크리트 매입깊이", "S2 : 주형 매입깊이 (플랜지 상면~구속콘 하면)",
                                  "H   : 교량높이 (슬래브 상면 ~ 거더 하면)", "H'  : 거더높이 (H-T+S1)"};
// The wheel anywhere in the popup zooms its preview.
class CWheelToView : public QObject
{
public:
	CWheelToView(CDavaroView* pView, QObject* parent) : QObject(parent), m_pView(pView) {}
	// Returning false leaves an event to its normal handling, which includes wheel events that
	// start in the view itself. Returning true keeps a forwarded event from scrolling the grid as
	// well.
	bool eventFilter(QObject* obj, QEvent* e) override
	{
		auto* pFrom = qobject_cast<QWidget*>(obj);
		if (e->type() != QEvent::Wheel || pFrom == nullptr || pFrom == m_pView || m_pView->isAncestorOf(pFrom))
			return false;
		const auto* w = static_cast<QWheelEvent*>(e);
		// The event's own position is relative to the widget it came from, so the copy gets one in
		// the view's coordinates. It can live on the stack because sendEvent returns only after
		// delivery.
		QWheelEvent copy(m_pView->mapFromGlobal(w->globalPosition()), w->globalPosition(), w->pixelDelta(),
		                 w->angleDelta(), w->buttons(), w->modifiers(), w->phase(), w->inverted());
		QCoreApplication::sendEvent(m_pView, &copy);
		return true;
	}
	CDavaroView* m_pView;
};
}
using namespace BindConcJewonParts;

BEGIN_MESSAGE_MAP(CBindConcJewonDlg, CGridPopupDlg)
ON_BN_CLICKED(IDC_BUTTON_BINDCONC_APPLY, &CBindConcJewonDlg::OnButtonApply)
ON_BN_CLICKED(IDC_BUTTON_DEFAULT, &CBindConcJewonDlg::OnButtonDefault)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, IDC_GRID, &CBindConcJewonDlg::OnCellChangedData)
END_MESSAGE_MAP()

CBindConcJewonDlg::CBindConcJewonDlg(CGeneralBaseStd* pStd, CGeneralBaseDlg* pParentStep)
    : CGridPopupDlg(IDD, pParentStep, IDC_GRID), m_pStd(pStd), m_pParentStep(pParentStep)
{
	// The grid holds its eight rows and two columns (200 and 80 pixels)
	// without scrolling; the view beside it.
	AfxRegisterTemplateOnce(IDD, "구속콘크리트 제원", 470, 152, {{IDC_GRID, "MFCGridCtrl", "", 7, 7, 200, 122, WS_TABSTOP},
		           {IDC_VIEW, "STATIC", "", 212, 7, 251, 122, 0},
		           {IDC_BUTTON_DEFAULT, "PUSHBUTTON", "기본값", 7, 133, 50, 14, WS_TABSTOP},
		           {IDC_BUTTON_BINDCONC_APPLY, "PUSHBUTTON", "적용", 357, 133, 50, 14, WS_TABSTOP},
		           {IDOK, "DEFPUSHBUTTON", "닫기", 413, 133, 50, 14, WS_TABSTOP}});
}

// Gives a writable reference into the bridge, which StoreSection assigns through. It does not test
// for a missing bridge; callers must have done so.
double& CBindConcJewonDlg::SlabThick() const { return m_pStd->GetBridge()->m_dSlab[1]; }

BOOL CBindConcJewonDlg::OnInitDialog()
{
	CDialog::OnInitDialog();
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	// The reverse of the sum in ApplyGirderHeights, taken from the first girder at the first
	// support and used for the whole bridge: 2211 + 450 - 225 = 2436.
	if (pBridge != nullptr && pBridge->GetGirdersu() > 0)
		m_dHeightDash =
		    pBridge->GetGirder(0)->m_dHeightOnJijum[0] + pBridge->m_dHeightBindConc - pBridge->m_dDepthGirderEmbed;
	if (CWnd* pPlace = GetDlgItem(IDC_VIEW))
	{
		m_pView = CreateViewInPlace(*pPlace);
		auto* pWheel = new CWheelToView(m_pView, m_pView);
		// A Qt filter sees only the events of the object it is installed on, so the popup and the
		// grid each need it. The view is its parent and deletes it.
		m_hWnd->installEventFilter(pWheel);
		if (m_Grid.GetSafeHwnd() != nullptr)
			m_Grid.GetSafeHwnd()->installEventFilter(pWheel);
	}
	SetDataInit();
	return TRUE;
}

void CBindConcJewonDlg::SetDataDefault()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return;
	if (pBridge->IsTUGir())
	{
		// With these values the steel girder becomes 2436 - 450 + 225 = 2211 high.
		StoreSection(*pBridge, kSlabThick, kWidth, kThick, kEmbed, kGirderEmbed, kHeightDash);
	}
	else
	{
		pBridge->m_dWidthBindConc = pBridge->m_dHeightBindConc = 0;
		pBridge->m_dDepthBindConcEmbed = pBridge->m_dDepthGirderEmbed = 0;
		// A negative height marks that there is none to apply; ApplyGirderHeights then leaves the
		// girders alone.
		m_dHeightDash = -1;
	}
}

// Gives all girders one height at all supports, H' - h + S2, so heights that differed before are
// levelled. The concrete fields must already hold their new values, since h and S2 are read from
// the bridge.
void CBindConcJewonDlg::ApplyGirderHeights()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr || m_dHeightDash < 0)
		return;
	const double dHeight = m_dHeightDash - pBridge->m_dHeightBindConc + pBridge->m_dDepthGirderEmbed;
	// The clamp keeps the support index within the range for kMaxJigan spans and treats a bridge
	// without spans as having one.
	const long n = std::clamp(pBridge->m_nQtyJigan, 1L, CDararIzidur::kMaxJigan);
	// Starts at -1 because the bridge keeps a girder under that index too, and it has to follow
	// the others.
	for (long g = -1; g < pBridge->GetGirdersu(); ++g)
		for (long j = 0; j <= n; ++j)
			pBridge->GetGirder(g)->SetHeightGirderAtJijum(j, dHeight);
}

void CBindConcJewonDlg::SetDataInit()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr || m_Grid.GetSafeHwnd() == nullptr)
		return;
	CGridCtrl& g = m_Grid;
	CGeneralBaseDlg::ResetInputGrid(g, 8, 2);
	g.SetRowHeightAll(20);
	g.SetColumnWidth(0, 200);
	g.SetColumnWidth(1, 80);
	g.SetTextBkColor(RGB(225, 250, 250));
	g.SetTextMatrix(0, 0, "항 목");
	g.SetTextMatrix(0, 1, "치수 (mm)");
	for (int r = 1; r <= 7; ++r)
		g.SetTextMatrix(r, 0, kRowTitles[r - 1]);
	const double T = SlabThick(), S1 = pBridge->m_dDepthBindConcEmbed;
	// In the order of the titles, rows 1 to 7. The total height H is worked out, not stored: H' +
	// T - S1, with the defaults 2436 + 300 - 36 = 2700.
	const double values[] = {T,
	                         pBridge->m_dWidthBindConc,
	                         pBridge->m_dHeightBindConc,
	                         S1,
	                         pBridge->m_dDepthGirderEmbed,
	                         m_dHeightDash + T - S1,
	                         m_dHeightDash};
	for (int r = 1; r <= 7; ++r)
		g.SetTextMatrix(r, 1, StepNumber("%g", values[r - 1]));
	// H' follows from the rows above, and SetDataSave does not read this row.
	g.SetItemState(7, 1, GVIS_READONLY);
	g.SetRedraw(TRUE, TRUE);
	DrawPreview();
}

void CBindConcJewonDlg::DrawPreview()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	CDavaro* pDom = m_pView != nullptr ? m_pView->GetDavaro() : nullptr;
	if (pDom == nullptr || pBridge == nullptr)
		return;
	pDom->ClearEtt(TRUE);
	if (pBridge->GetGirdersu() < 1)
	{
		m_pView->update();
		return;
	}
	// From three girders on, the second one is drawn, which is an inner girder; with fewer, the
	// first.
	const CPlateGirderApp* pGir = pBridge->GetGirder(pBridge->GetGirdersu() > 2 ? 1 : 0);
	const double x = pGir->m_dGirderCenter;
	const double b = pBridge->m_dWidthBindConc, T = SlabThick();
	CVelmoDrawDanmyun draw(m_pStd->GetDataManage());
	CDavaro dom(pDom);
	// Outlines, then dimensions and break marks, then the frame, each in
	// its element's layer and style.
	CDelvoOptionStd* pOpt = m_pStd->GetDataManage() != nullptr ? m_pStd->GetDataManage()->GetOptionStd() : nullptr;
	auto style = [pOpt, &dom](long nElement) {
		if (pOpt != nullptr)
			pOpt->SetEnvType(&dom, nElement);
	};
	style(kStyleOutline);
	// The girder as wide as its restraint concrete ...
	draw.DrawHDanGirderForInput(&dom, 0, 1);
	dom.SetCalcExtRect();
	const CDRect rcGirder = dom.GetExtRect();
	const double yTop = std::max(rcGirder.top, rcGirder.bottom), yBottom = std::min(rcGirder.top, rcGirder.bottom);
	// The band reaches far above and below, so this trim cuts only at the sides. It has to come
	// before the slab is drawn, or the slab would be cut to the width b as well.
	dom.TrimByRect(CDRect(x - b / 2, yBottom - kBandReach, x + b / 2, yTop + kBandReach), FALSE);
	// ... and the slab a little wider, up to its top.
	const double w = b / 2 + dom.Always(kSlabBeside);
	draw.DrawHDanSlabForInput(&dom);
	// This cut is wider than the first and so leaves the trimmed girder as it is; it ends 10 mm
	// above the slab thickness.
	dom.TrimByRect(CDRect(x - w, yBottom - kBandReach, x + w, yTop + T + 10.0), FALSE);
	style(kStyleDimension);
	for (double xCut : {x - w, x + w})
		dom.CutLightningAnyDir(CDPoint(xCut, T - 300.0), CDPoint(xCut, -300.0), kBreakMark);
	draw.DimBindConcJewonForInput(&dom, 0);
	dom.SetCalcExtRect();
	// Measured again after the dimensions are drawn, so that the frame encloses them too.
	CDRect rc = dom.GetExtRect();
	const double dLow = std::min(rc.top, rc.bottom), dHigh = std::max(rc.top, rc.bottom);
	if (rc.Width() > dHigh - dLow)
		rc.left -= kFrameLeft;
	style(kStyleFrame);
	dom.Rectangle(rc.left, dLow, rc.right, dHigh);
	*pDom << dom;
	m_pView->ZoomAll();
}

BOOL CBindConcJewonDlg::SetDataSave()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr || m_Grid.GetSafeHwnd() == nullptr)
		return FALSE;
	UpdateData(TRUE);
	const double T = m_Grid.GetTextMatrixDouble(1, 1);
	const double b = m_Grid.GetTextMatrixDouble(2, 1);
	const double h = m_Grid.GetTextMatrixDouble(3, 1);
	const double S1 = m_Grid.GetTextMatrixDouble(4, 1);
	const double S2 = m_Grid.GetTextMatrixDouble(5, 1);
	// H is what the user enters, and H' is derived from it: 2700 - 300 + 36 = 2436.
	const double dHeightDash = m_Grid.GetTextMatrixDouble(6, 1) - T + S1;
	// A slab and a restraint concrete without thickness or width, a negative
	// embedment, or a steel girder that would be left without height, are
	// not a section: the bridge keeps what it holds.
	if (!(T > 0 && b > 0 && h > 0 && S1 >= 0 && S2 >= 0 && dHeightDash - h + S2 > 0))
	{
		MessageBox("슬래브 두께(T), 구속콘크리트 폭(b)과 두께(h)는 '0' 보다 커야 하고, 매입깊이(S1, S2)는 '0' 보다 "
		           "작을 수 없으며, 거더높이(H' - h + S2)는 '0' 보다 커야 합니다.\n다시 확인해 주십시오.",
		           "구속콘크리트 제원", MB_OK | MB_ICONWARNING);
		return FALSE;
	}
	StoreSection(*pBridge, T, b, h, S1, S2, dHeightDash);
	m_pStd->SetModifiedFlag();
	return TRUE;
}

// The one place that writes a full section. The heights come last because they are computed from
// the fields set just before.
void CBindConcJewonDlg::StoreSection(CDararIzidurApp& bridge, double T, double b, double h, double S1, double S2,
                                     double dHeightDash)
{
	SlabThick() = T;
	bridge.m_dWidthBindConc = b;
	bridge.m_dHeightBindConc = h;
	bridge.m_dDepthBindConcEmbed = S1;
	bridge.m_dDepthGirderEmbed = S2;
	m_dHeightDash = dHeightDash;
	ApplyGirderHeights();
}

void CBindConcJewonDlg::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)pNotifyStruct;
	(void)result;
	// The refill serves both outcomes: a refused entry gives way to the bridge's value, and an
	// accepted one brings H' up to date.
	SetDataSave();
	SetDataInit();
}

void CBindConcJewonDlg::OnButtonApply()
{
	if (!SetDataSave())
		SetDataInit();
	DrawPreview();
	if (m_pParentStep != nullptr)
	{
		// The step shows the same bridge data, so it has to read it again and redraw.
		m_pParentStep->SetDataInit();
		m_pParentStep->DrawInputDavaroView(TRUE);
	}
}

void CBindConcJewonDlg::OnButtonDefault()
{
	SetDataDefault();
	SetDataInit();
	DrawPreview();
}

void CBindConcJewonDlg::OnOK()
{
	// A refused value keeps the popup open with the bridge's values.
	const BOOL bSaved = SetDataSave();
	if (!bSaved)
		SetDataInit();
	DrawPreview();
	if (m_pParentStep != nullptr)
	{
		// Done even when the last input was refused, since earlier cell changes may already have
		// altered the bridge.
		m_pParentStep->SetDataInit();
		m_pParentStep->DrawInputDavaroView(TRUE);
	}
	if (bSaved)
		CDialog::OnOK();
}
