/*
 * Edits the tendon across the slab as a row of inflection points, each with a distance, a height,
 * a radius and a curve shape, beside a preview of the section. The bridge keeps the lengths in
 * millimetres, while the grid shows metres. Grid edits and the edge heights go through
 * SetDataSave, which tests all values before it writes the first one; after a refusal SetDataInit
 * shows the bridge's layout again. The combo boxes write their own value to the bridge directly.
 * DrawPreview draws from the bridge, not from the controls, so it has to run after the bridge has
 * been updated.
 */
#include "Entravo/bridge/TendonLayoutDlg.h"

#include "Entravo/bridge/DefaultsQuestion.h"
#include "Entravo/bridge/SlabInputBx.h"
#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <DavaroView/DavaroView.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Controls.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace TendonLayoutParts
{
enum : UINT
{
	IDC_VIEW_TENDON_LAYOUT = 13997,
	IDC_COMBO_COUNT = 14044,
	IDC_EDIT_H1 = 13984,
	IDC_EDIT_H2 = 13983,
	IDC_EDIT_FIX_EDGE = 13904,
	IDC_EDIT_FIX_DUCT = 13954,
	IDC_EDIT_TENSION_EDGE = 13903,
	IDC_COMBO_FIX_MODEL = 14063,
	IDC_COMBO_FIX_DRAW = 14062,
	IDC_EDIT_LENGTH_TENSION = 13940,
	IDC_EDIT_LENGTH_ANCHOR = 13935,
	IDC_BUTTON_DEFAULT_TENDON_LAYOUT = 16158,
	IDC_BUTTON_DXF = 20459,
	IDC_BUTTON_TENDON_APPLY = 14328,
	IDC_GROUP = 13284
};
// Defaults of a new layout (mm).
constexpr double kLengthTension = 200.0;
constexpr double kLengthAnchor = 200.0;
constexpr double kFixDuctOffset = 600.0;
constexpr double kTensionEdgeDis = 110.0;
constexpr double kHeightOverGirder = 120.0;
constexpr double kRadiusOverGirder = 10000.0;
constexpr double kRadiusBetween = 15000.0;
// The point between two girders lies this far above the slab underside
// less the haunch.
constexpr double kCoverBetween = 100.0;
// The curve-shape pictures: 20 pixels each, white transparent.
constexpr UINT kShapeBitmap = 12232;
constexpr int kShapeWidth = 20;
// The bridge's slab dimensions by their index (mm).
constexpr int kSlabLeftEdge = 0;
constexpr int kSlabStandard = 1;
constexpr int kSlabRightEdge = 2;
constexpr int kSlabHaunch = 3;

// A click into an edit that has not the focus selects its whole text, and
// the wheel anywhere in the popup also zooms the preview.
class CTendonPopupMouse : public QObject
{
public:
	CTendonPopupMouse(QWidget* pView, QObject* pParent) : QObject(pParent), m_pView(pView) {}
	bool eventFilter(QObject* pObj, QEvent* pEvent) override
	{
		// Only focus gained by a mouse click counts; focus that arrives by keyboard is left as it
		// is.
		if (pEvent->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(pEvent)->reason() == Qt::MouseFocusReason)
			if (auto* pEdit = qobject_cast<QLineEdit*>(pObj))
			{
				QPointer<QLineEdit> guard(pEdit);
				// The selection is put off until the event loop runs again. The mouse press that
				// brought the focus is still to be handled by the edit, and it would place the
				// caret and clear a selection made now.
				QTimer::singleShot(0, pEdit, [guard] {
					if (guard)
						guard->selectAll();
				});
			}
		// The view is excluded as a target, so that an event passed on to it is not passed on once
		// more.
		if (pEvent->type() == QEvent::Wheel && m_pView != nullptr && pObj != m_pView)
		{
			// Also to the view; the control under the mouse has it as well.
			QCoreApplication::sendEvent(m_pView, pEvent);
			// The view may have marked the event as accepted. The mark is cleared before the same
			// event goes on to the control under the mouse.
			pEvent->setAccepted(false);
		}
		// Nothing is swallowed; the controls still receive each event the filter has looked at.
		return false;
	}

private:
	// Becomes null when the view is destroyed, so an event that arrives while the popup is being
	// torn down does not reach a deleted view.
	QPointer<QWidget> m_pView;
};
}
using namespace TendonLayoutParts;

// Of the edits, only H1 and H2 store their value on losing the focus. The other distances have no
// entry here and are read with the next SetDataSave.
BEGIN_MESSAGE_MAP(CTendonLayoutDlg, CXTResizeDialog)
ON_CBN_SELCHANGE(IDC_COMBO_COUNT, &CTendonLayoutDlg::OnSelChangeCount)
ON_CBN_SELCHANGE(IDC_COMBO_FIX_MODEL, &CTendonLayoutDlg::OnSelChangeFixModel)
ON_CBN_SELCHANGE(IDC_COMBO_FIX_DRAW, &CTendonLayoutDlg::OnSelChangeFixDraw)
ON_EN_KILLFOCUS(IDC_EDIT_H1, &CTendonLayoutDlg::OnEditHeightsEntered)
ON_EN_KILLFOCUS(IDC_EDIT_H2, &CTendonLayoutDlg::OnEditHeightsEntered)
ON_EN_SETFOCUS(IDC_EDIT_H1, &CTendonLayoutDlg::OnEditHeightLeftFocus)
ON_EN_SETFOCUS(IDC_EDIT_H2, &CTendonLayoutDlg::OnEditHeightRightFocus)
ON_BN_CLICKED(IDC_BUTTON_TENDON_APPLY, &CTendonLayoutDlg::OnButtonApply)
ON_BN_CLICKED(IDC_BUTTON_DEFAULT_TENDON_LAYOUT, &CTendonLayoutDlg::OnButtonDefault)
ON_BN_CLICKED(IDC_BUTTON_DXF, &CTendonLayoutDlg::OnButtonDxf)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, IDC_GRID, &CTendonLayoutDlg::OnCellChangedData)
ON_NOTIFY(GVN_CELL_CLICK, IDC_GRID, &CTendonLayoutDlg::OnCellClick)
END_MESSAGE_MAP()

CTendonLayoutDlg::CTendonLayoutDlg(CGeneralBaseStd* pStd, CDararIzidurApp* pBridge, CWnd* pParent)
    : CXTResizeDialog(IDD, pParent), m_pStd(pStd), m_pBridge(pBridge)
{
	AfxRegisterTemplateOnce(IDD, "강선 배치", 420, 330, {
	    {IDC_VIEW_TENDON_LAYOUT, "STATIC", "", 7, 7, 406, 150, WS_BORDER},
	    {IDC_GROUP, "GROUPBOX", "", 7, 160, 406, 62, 0},
	    {(UINT)-1, "LTEXT", "구간개수 :", 14, 172, 50, 10, 0},
	    {IDC_COMBO_COUNT, "COMBOBOX", "", 66, 170, 60, 200, CBS_DROPDOWNLIST | WS_TABSTOP},
	    {(UINT)-1, "LTEXT", "좌측기준높이 (H1):", 14, 188, 72, 10, 0},
	    {IDC_EDIT_H1, "EDITTEXT", "", 88, 186, 40, 12, WS_TABSTOP},
	    {(UINT)-1, "LTEXT", "우측기준높이 (H2):", 14, 204, 72, 10, 0},
	    {IDC_EDIT_H2, "EDITTEXT", "", 88, 202, 40, 12, WS_TABSTOP},
	    {(UINT)-1, "LTEXT", "고정단 단부이격거리:", 136, 172, 80, 10, 0},
	    {IDC_EDIT_FIX_EDGE, "EDITTEXT", "", 218, 170, 40, 12, WS_TABSTOP},
	    {(UINT)-1, "LTEXT", "고정단 덕트옵셋거리:", 136, 188, 80, 10, 0},
	    {IDC_EDIT_FIX_DUCT, "EDITTEXT", "", 218, 186, 40, 12, WS_TABSTOP},
	    {(UINT)-1, "LTEXT", "긴장단 단부이격거리:", 136, 204, 80, 10, 0},
	    {IDC_EDIT_TENSION_EDGE, "EDITTEXT", "", 218, 202, 40, 12, WS_TABSTOP},
	    {(UINT)-1, "LTEXT", "(단위:mm)", 262, 204, 40, 10, 0},
	    {(UINT)-1, "LTEXT", "모델링 시 고정단 위치", 306, 166, 100, 10, 0},
	    {IDC_COMBO_FIX_MODEL, "COMBOBOX", "", 306, 177, 100, 100, CBS_DROPDOWNLIST | WS_TABSTOP},
	    {(UINT)-1, "LTEXT", "도면 적용 시 고정단 위치", 306, 193, 100, 10, 0},
	    {IDC_COMBO_FIX_DRAW, "COMBOBOX", "", 306, 204, 100, 100, CBS_DROPDOWNLIST | WS_TABSTOP},
	    {(UINT)-1, "LTEXT", "긴장단 길이:", 262, 166, 40, 10, WS_DISABLED},
	    {IDC_EDIT_LENGTH_TENSION, "EDITTEXT", "", 262, 176, 1, 1, 0},
	    {(UINT)-1, "LTEXT", "정착부 길이:", 262, 186, 40, 10, WS_DISABLED},
	    {IDC_EDIT_LENGTH_ANCHOR, "EDITTEXT", "", 262, 196, 1, 1, 0},
	    {IDC_GRID, "MFCGridCtrl", "", 7, 226, 406, 80, WS_TABSTOP},
	    {IDC_BUTTON_DEFAULT_TENDON_LAYOUT, "PUSHBUTTON", "기본값(&R)", 7, 311, 50, 14, WS_TABSTOP},
	    {IDC_BUTTON_DXF, "PUSHBUTTON", "DXF 저장", 61, 311, 50, 14, WS_TABSTOP},
	    {IDC_BUTTON_TENDON_APPLY, "PUSHBUTTON", "적  용(&A)", 309, 311, 50, 14, WS_TABSTOP},
	    {IDOK, "DEFPUSHBUTTON", "닫  기 (&C)", 363, 311, 50, 14, WS_TABSTOP},
	});
}

CTendonLayoutDlg::~CTendonLayoutDlg() = default;

CDavaro* CTendonLayoutDlg::GetDavaro() const { return m_pView != nullptr ? m_pView->GetDavaro() : nullptr; }

void CTendonLayoutDlg::DoDataExchange(CDataExchange* pDX)
{
	CXTResizeDialog::DoDataExchange(pDX);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
	// The combo index is also the number of points, because entry 0 stands for no tendon and entry
	// k for k sections.
	DDX_CBIndex(pDX, IDC_COMBO_COUNT, m_nCount);
	DDX_Text(pDX, IDC_EDIT_H1, m_sHeightLeft);
	DDX_Text(pDX, IDC_EDIT_H2, m_sHeightRight);
	DDX_Text(pDX, IDC_EDIT_FIX_EDGE, m_dFixEdgeDis);
	DDX_Text(pDX, IDC_EDIT_FIX_DUCT, m_dFixDuctOffset);
	DDX_Text(pDX, IDC_EDIT_TENSION_EDGE, m_dTensionEdgeDis);
	DDX_Text(pDX, IDC_EDIT_LENGTH_TENSION, m_dLengthTension);
	DDX_Text(pDX, IDC_EDIT_LENGTH_ANCHOR, m_dLengthAnchor);
	DDX_CBIndex(pDX, IDC_COMBO_FIX_MODEL, m_nFixModel);
	DDX_CBIndex(pDX, IDC_COMBO_FIX_DRAW, m_nFixDraw);
}

// The combo boxes are filled before the base class runs, because its first data exchange selects
// entries by index and needs them to exist. The grid is bound in that same exchange, so it is used
// only afterwards.
BOOL CTendonLayoutDlg::OnInitDialog()
{
	auto fill = [this](UINT nID, std::initializer_list<const char*> items) {
		auto* p = static_cast<CComboBox*>(GetDlgItem(nID));
		p->ResetContent();
		for (const char* s : items)
			p->AddString(s);
	};
	auto* pCount = static_cast<CComboBox*>(GetDlgItem(IDC_COMBO_COUNT));
	pCount->ResetContent();
	pCount->AddString("사용안함");
	for (int i = 1; i <= CDararIzidur::kMaxTendon; ++i)
	{
		CString s;
		s.Format("%d 구간", i);
		pCount->AddString(s);
	}
	fill(IDC_COMBO_FIX_MODEL, {"슬래브좌측", "슬래브우측"});
	fill(IDC_COMBO_FIX_DRAW, {"슬래브좌측", "슬래브우측", "지그재그"});
	// Both edits are hidden but still bound in DoDataExchange, so the two lengths keep travelling
	// from the bridge to the dialog and back.
	GetDlgItem(IDC_EDIT_LENGTH_TENSION)->ShowWindow(SW_HIDE);
	GetDlgItem(IDC_EDIT_LENGTH_ANCHOR)->ShowWindow(SW_HIDE);
	CXTResizeDialog::OnInitDialog();
	// The added height is shared between the view and the grid. If the window grows by 100 pixels,
	// the view gets 50, the group moves down by 50 and the grid gets the other 50.
	SetResize(IDC_VIEW_TENDON_LAYOUT, SZ_TOP_LEFT, CXTResizePoint(1, 0.5));
	SetResize(IDC_GROUP, CXTResizePoint(0, 0.5), CXTResizePoint(1, 0.5));
	SetResize(IDC_GRID, CXTResizePoint(0, 0.5), SZ_BOTTOM_RIGHT);
	m_pView = new CDavaroView(m_hWnd);
	PlaceView();
	m_pView->show();
	auto* pMouse = new CTendonPopupMouse(m_pView, m_hWnd);
	// The filter goes onto the controls that exist now; a control created later would need it
	// installed separately. The view and its own children are left out, since they get the wheel
	// directly.
	for (QWidget* w : m_hWnd->findChildren<QWidget*>())
		if (w != m_pView && !m_pView->isAncestorOf(w))
			w->installEventFilter(pMouse);
	m_ImageList.Create(kShapeBitmap, kShapeWidth, 1, RGB(255, 255, 255));
	m_Grid.SetUserImageList(&m_ImageList);
	SetDataInit();
	DrawPreview(TRUE);
	return TRUE;
}

// The static control only reserves the place, and the view is laid over it. A size message can
// arrive before the view exists, hence the test for null.
void CTendonLayoutDlg::PlaceView()
{
	CWnd* pFrame = GetDlgItem(IDC_VIEW_TENDON_LAYOUT);
	if (m_pView == nullptr || pFrame == nullptr || pFrame->GetSafeHwnd() == nullptr)
		return;
	m_pView->setGeometry(pFrame->GetSafeHwnd()->geometry());
}

void CTendonLayoutDlg::OnSize(UINT nType, int cx, int cy)
{
	CXTResizeDialog::OnSize(nType, cx, cy);
	// After the base class, which moves the reserved control first.
	PlaceView();
}

BOOL CTendonLayoutDlg::PreTranslateMessage(MSG* pMsg)
{
	// Messages the grid claims are offered to it before the dialog's own key handling, which would
	// otherwise take Enter as a press of the default button.
	if (m_Grid.GetSafeHwnd() != nullptr && m_Grid.TranslateMsg(pMsg))
		return m_Grid.PreTranslateMessage(pMsg);
	return CXTResizeDialog::PreTranslateMessage(pMsg);
}

// Builds a complete layout in the bridge and needs no window. The points alternate, beginning and
// ending over a girder: four girders give 2 * 4 - 1 = 7 points, with indices 0, 2, 4 and 6 over
// the girders.
void CTendonLayoutDlg::SetDataDefault()
{
	CDararIzidurApp* b = m_pBridge;
	if (b == nullptr)
		return;
	b->SetTendonHeightLeft(b->m_dSlab[kSlabLeftEdge] / 2);
	b->SetTendonHeightRight(b->m_dSlab[kSlabRightEdge] / 2);
	b->SetTendonLengthTension(kLengthTension);
	b->SetTendonLengthAnchor(kLengthAnchor);
	// Two points per girder gap and one over each girder; a bridge without
	// girders has none, and the record holds at most 20.
	const long g = b->GetGirdersu();
	b->SetQtyTendon(2 * g - 1);
	b->SetTendonFixModel(0);
	b->SetTendonFixDraw(0);
	b->SetTendonFixEdgeDis(b->GetLengthHDanDom(nullptr, 0));
	b->SetTendonFixDuctOffset(kFixDuctOffset);
	b->SetTendonTensionEdgeDis(kTensionEdgeDis);
	// The count is read back, because the bridge may have stored a different one than was asked
	// for; the loops below must stay within the stored count.
	const long n = b->GetQtyTendon();
	// With a slab of 300 and a haunch of 50, the point between two girders gets the height 300 -
	// 100 - 50 = 150.
	const double dBetween = b->m_dSlab[kSlabStandard] - kCoverBetween - b->m_dSlab[kSlabHaunch];
	for (long i = 0; i < n; ++i)
	{
		const bool bOverGirder = i % 2 == 0;
		b->m_Tendon[i].dHeight = bOverGirder ? kHeightOverGirder : dBetween;
		b->m_Tendon[i].dValue = bOverGirder ? kRadiusOverGirder : kRadiusBetween;
	}
	// Each distance is counted from the point before; the first one reaches from the left slab
	// edge to the first girder.
	if (n > 0)
		b->m_Tendon[0].dLength = b->GetWidthSlabLeft();
	CPlateBasicIndex* pBxStar = SlabInputTendonBx(b);
	for (long j = 0; j + 1 < g; ++j)
	{
		CPlateGirderApp* pGir = b->GetGirder(j);
		// The girder spacing is measured at the position on this girder that matches the tendon's
		// section. Where no match is found on the girder that carries the section point itself,
		// that point is used.
		CPlateBasicIndex* pBx = pBxStar != nullptr ? pBxStar->GetBxMatchByCrossBeam(pGir) : nullptr;
		if (pBx == nullptr && pBxStar != nullptr && pGir == pBxStar->GetGirder())
			pBx = pBxStar;
		const double s = pGir->GetDisGirderToGirder(pBx);
		// The gap after girder j belongs to two points, the one in its middle and the one over the
		// next girder, and each gets half. For j = 1 these are indices 3 and 4, and a spacing of
		// 2500 gives 1250 each.
		for (long k : {2 * j + 1, 2 * j + 2})
			if (k < n)
				b->m_Tendon[k].dLength = s / 2;
	}
}

// Sets the count, the edge heights, the two lengths and the modelling side to 0. The point records
// and the remaining distances keep their values.
void CTendonLayoutDlg::ClearLayout(CDararIzidurApp* pBridge)
{
	if (pBridge == nullptr)
		return;
	pBridge->SetTendonHeightLeft(0);
	pBridge->SetTendonHeightRight(0);
	pBridge->SetTendonLengthTension(0);
	pBridge->SetTendonLengthAnchor(0);
	pBridge->SetQtyTendon(0);
	pBridge->SetTendonFixModel(0);
}

void CTendonLayoutDlg::SetGridTitle()
{
	if (m_Grid.GetSafeHwnd() == nullptr || m_pBridge == nullptr)
		return;
	const long n = m_pBridge->GetQtyTendon();
	CGridCtrl& g = m_Grid;
	// Column 0 holds the labels, so point k stands in column k and in record k - 1. SetDataSave
	// later takes the number of points from this column count.
	CGeneralBaseDlg::ResetInputGrid(g, 5, (int)n + 1);
	g.SetColumnWidthAll(60);
	g.SetColumnWidth(0, 150);
	g.SetRowHeightAll(20);
	g.SetTextMatrix(0, 0, "변곡점");
	g.SetTextMatrix(1, 0, "변곡점거리(L, m)");
	g.SetTextMatrix(2, 0, "기준높이(H, m)");
	g.SetTextMatrix(3, 0, "곡선반경(R, m)");
	g.SetTextMatrix(4, 0, "곡선형태(S)");
	for (int k = 1; k <= n; ++k)
	{
		CString s;
		s.Format("변곡점%d", k);
		g.SetTextMatrix(0, k, s);
		// The shape row holds a picture and is not typed in. The flag is added to the state the
		// cell already has.
		g.SetItemState(4, k, g.GetItemState(4, k) | GVIS_READONLY);
	}
}

void CTendonLayoutDlg::SetDataInit()
{
	CDararIzidurApp* b = m_pBridge;
	if (b == nullptr)
		return;
	// A count of 0 is taken as no layout yet, so the defaults are written to the bridge before
	// anything is shown.
	if (b->GetQtyTendon() <= 0)
		SetDataDefault();
	// Has to come before the grid is filled, because the shape pictures below are chosen by the
	// arc type in each record.
	b->SetTendonArcType(SlabInputTendonBx(b));
	m_nCount = (int)b->GetQtyTendon();
	m_sHeightLeft.Format("%g", b->GetTendonHeightLeft());
	m_sHeightRight.Format("%g", b->GetTendonHeightRight());
	m_dFixEdgeDis = b->GetTendonFixEdgeDis();
	m_dFixDuctOffset = b->GetTendonFixDuctOffset();
	m_dTensionEdgeDis = b->GetTendonTensionEdgeDis();
	m_dLengthTension = b->GetTendonLengthTension();
	m_dLengthAnchor = b->GetTendonLengthAnchor();
	m_nFixModel = (int)b->GetTendonFixModel();
	m_nFixDraw = (int)b->GetTendonFixDraw();
	// Up to here only the bridge and the members are touched, so the call is also of use before
	// the popup has a window.
	if (GetSafeHwnd() == nullptr)
		return;
	UpdateData(FALSE);
	SetGridTitle();
	for (int k = 1; k <= b->GetQtyTendon(); ++k)
	{
		const CDararIzidur::CTendonSegment& t = b->m_Tendon[k - 1];
		// Three decimals of a metre show whole millimetres: a height of 120 appears as 0.120.
		m_Grid.SetTextMatrix(1, k, "%.3f", t.dLength / 1000);
		m_Grid.SetTextMatrix(2, k, "%.3f", t.dHeight / 1000);
		m_Grid.SetTextMatrix(3, k, "%.3f", t.dValue / 1000);
		m_Grid.SetUserImage(4, k, (WPARAM)t.nArc);
	}
	m_Grid.SetRedraw(TRUE, TRUE);
}

namespace
{
// The whole text, blanks around it aside, as one number.
bool ReadNumber(const CString& sText, double& dValue)
{
	const std::string s = std::string((LPCTSTR)sText);
	const size_t a = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
	if (a == std::string::npos)
		return false;
	const std::string t = s.substr(a, e - a + 1);
	char* pEnd = nullptr;
	dValue = std::strtod(t.c_str(), &pEnd);
	// The number must use up the whole text, so 120mm is refused. The test for a finite value also
	// turns away inf, nan and numbers too large for a double.
	return pEnd == t.c_str() + t.size() && std::isfinite(dValue);
}
}

// Returns FALSE with the bridge unchanged when a value is refused. Callers then use SetDataInit to
// bring the controls back in line with the bridge.
BOOL CTendonLayoutDlg::SetDataSave()
{
	CDararIzidurApp* b = m_pBridge;
	if (b == nullptr || GetSafeHwnd() == nullptr || !UpdateData(TRUE))
		return FALSE;
	// The tendon runs inside the concrete: below the slab top (H > 0) and
	// above its underside, which lies deepest at the haunch over a girder
	// (T + haunch) and at the slab edges at T1 and T2. A slab edge without
	// a thickness yet keeps the edge height it has (0). An edge height that
	// is no number is refused rather than read as 0, the slab top.
	double dH1 = 0, dH2 = 0;
	const bool bNumbers = ReadNumber(m_sHeightLeft, dH1) && ReadNumber(m_sHeightRight, dH2);
	const double dT1 = b->m_dSlab[kSlabLeftEdge], dT2 = b->m_dSlab[kSlabRightEdge];
	const double dDeepest = b->m_dSlab[kSlabStandard] + b->m_dSlab[kSlabHaunch];
	// With an edge thickness of 300, a height of 150 passes, while 0 and 300 are refused because
	// they lie on the surfaces. Without a thickness, a height of 0 or more passes.
	auto atEdge = [](double h, double t) { return t <= 0 ? h >= 0 : (h > 0 && h < t); };
	BOOL bInSlab = bNumbers && atEdge(dH1, dT1) && atEdge(dH2, dT2);
	for (int k = 1; k < m_Grid.GetColumnCount() && bInSlab; ++k)
	{
		const double L = m_Grid.GetTextMatrixDouble(1, k) * 1000, H = m_Grid.GetTextMatrixDouble(2, k) * 1000,
		             R = m_Grid.GetTextMatrixDouble(3, k) * 1000;
		// The upper limit is applied only when the slab has a thickness. With a slab of 300 and a
		// haunch of 50, a height of 0.340 m passes and 0.350 m is refused. A distance or radius of
		// 0 is allowed.
		bInSlab = L >= 0 && H > 0 && (dDeepest <= 0 || H < dDeepest) && R >= 0;
	}
	if (!bInSlab)
	{
		MessageBox("강선은 슬래브 안에 있어야 합니다: 기준높이(H, H1, H2)는 '0' 보다 크고 슬래브 두께보다 작아야 하며, "
		           "변곡점거리(L)와 곡선반경(R)은 '0' 보다 작을 수 없습니다.\n다시 확인해 주십시오.",
		           "강선 배치", MB_OK | MB_ICONWARNING);
		return FALSE;
	}
	// The count comes from the grid's columns, not from the combo box, so that it matches the
	// cells read below.
	b->SetQtyTendon(m_Grid.GetColumnCount() - 1);
	b->SetTendonHeightLeft(dH1);
	b->SetTendonHeightRight(dH2);
	b->SetTendonFixEdgeDis(m_dFixEdgeDis);
	b->SetTendonFixDuctOffset(m_dFixDuctOffset);
	b->SetTendonTensionEdgeDis(m_dTensionEdgeDis);
	b->SetTendonLengthTension(m_dLengthTension);
	b->SetTendonLengthAnchor(m_dLengthAnchor);
	b->SetTendonFixModel(m_nFixModel);
	b->SetTendonFixDraw(m_nFixDraw);
	for (int k = 1; k <= b->GetQtyTendon(); ++k)
	{
		CDararIzidur::CTendonSegment& t = b->m_Tendon[k - 1];
		t.dLength = m_Grid.GetTextMatrixDouble(1, k) * 1000;
		t.dHeight = m_Grid.GetTextMatrixDouble(2, k) * 1000;
		t.dValue = m_Grid.GetTextMatrixDouble(3, k) * 1000;
		t.nArc = (long)m_Grid.GetUserImage(4, k);
	}
	// The arc types are set again after the new distances, heights and radii are in the records.
	b->SetTendonArcType(SlabInputTendonBx(b));
	return TRUE;
}

void CTendonLayoutDlg::DrawPreview(BOOL bZoom)
{
	CDavaro* pDom = GetDavaro();
	if (pDom == nullptr || m_pStd == nullptr)
		return;
	// The last drawing is removed first; otherwise each redraw would pile up on the one before.
	pDom->ClearEtt(TRUE);
	CDavaro Dom(pDom);
	if (CDelvoOptionStd* pOpt = m_pStd->GetDataManage()->GetOptionStd())
		pOpt->SetEnvType(&Dom, 22);
	CPlateBasicIndex* pBx = SlabInputTendonBx(m_pBridge);
	CVelmoDrawDanmyun draw(m_pStd->GetDataManage());
	DrawSlabInputSection(draw, Dom, pBx, 10000.0, 75.0);
	draw.DimTensionBarOnLineInfo(&Dom, pBx, 1);
	draw.DimTensionBar(&Dom, pBx, 1);
	draw.DimTypicalSectionBottom(&Dom, pBx, 0, 0);
	draw.DimTextSlopeArrow(&Dom, pBx, nullptr, nullptr, 0);
	*pDom << Dom;
	// Edits redraw without zooming and so keep the section of the drawing the person has chosen.
	// The first drawing and a new point count fit the whole view.
	if (bZoom)
		m_pView->ZoomAll();
	m_pView->update();
}

// Writes the count to the bridge itself instead of calling SetDataSave, which would take the count
// from the grid, still laid out for the old number of points. SetDataInit then rebuilds the
// columns.
void CTendonLayoutDlg::OnSelChangeCount()
{
	UpdateData(TRUE);
	if (m_pBridge == nullptr)
		return;
	// New points keep what their records held.
	m_pBridge->SetQtyTendon(m_nCount);
	m_pBridge->SetTendonArcType(SlabInputTendonBx(m_pBridge));
	SetDataInit();
	DrawPreview(TRUE);
}

// Stores this one choice without a full save, so a height still being edited is neither tested nor
// written here.
void CTendonLayoutDlg::OnSelChangeFixModel()
{
	UpdateData(TRUE);
	if (m_pBridge != nullptr)
		m_pBridge->SetTendonFixModel(m_nFixModel);
	RedrawWithViewFocus();
}

void CTendonLayoutDlg::OnSelChangeFixDraw()
{
	UpdateData(TRUE);
	if (m_pBridge != nullptr)
		m_pBridge->SetTendonFixDraw(m_nFixDraw);
	RedrawWithViewFocus();
}

void CTendonLayoutDlg::RedrawWithViewFocus()
{
	// Takes the focus away from the combo box, so that the arrow keys no longer step through its
	// entries.
	if (m_pView != nullptr)
		m_pView->setFocus();
	DrawPreview(FALSE);
}

void CTendonLayoutDlg::OnEditHeightsEntered()
{
	UpdateData(TRUE);
	SetDataSave();
	// Needed whether or not the save succeeded: after a refusal it brings back the old heights,
	// otherwise it shows the stored ones in their usual format.
	SetDataInit();
	DrawPreview(FALSE);
}

void CTendonLayoutDlg::OnEditHeightLeftFocus()
{
	if (CDavaro* pDom = GetDavaro())
		pDom->STMakeCursor("H1");
}

void CTendonLayoutDlg::OnEditHeightRightFocus()
{
	if (CDavaro* pDom = GetDavaro())
		pDom->STMakeCursor("H2");
}

void CTendonLayoutDlg::OnButtonApply()
{
	UpdateData(TRUE);
	SetDataSave();
	SetDataInit();
	// The preview is drawn from what the bridge now holds, which after a refusal is the earlier
	// layout.
	DrawPreview(FALSE);
}

void CTendonLayoutDlg::OnButtonDefault()
{
	// Asked before anything is written, so a refusal leaves the entered layout as it is.
	if (!defaults_question::ReplaceEntered(*this, "강선배치 기본값"))
		return;
	SetDataDefault();
	SetDataInit();
	DrawPreview(FALSE);
}

void CTendonLayoutDlg::OnButtonDxf()
{
	// Exports the drawing the preview holds, as DrawPreview last made it.
	if (CDavaro* pDom = GetDavaro())
		pDom->DxfOut(CString());
}

void CTendonLayoutDlg::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)pNotifyStruct;
	(void)result;
	// A refused value: the grid shows the bridge's layout again.
	if (!SetDataSave())
		SetDataInit();
	DrawPreview(FALSE);
}

void CTendonLayoutDlg::OnCellClick(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)pNotifyStruct;
	(void)result;
	const CCellID cell = m_Grid.GetFocusCell();
	// The column test covers a grid without a focused cell. The heading of the clicked column is
	// the text that places the cursor in the preview.
	if (CDavaro* pDom = GetDavaro(); pDom != nullptr && cell.col >= 0)
		pDom->STMakeCursor(m_Grid.GetTextMatrix(0, cell.col));
}

void CTendonLayoutDlg::OnOK()
{
	// A refused value keeps the popup open with the bridge's layout.
	if (!SetDataSave())
	{
		SetDataInit();
		DrawPreview(FALSE);
		return;
	}
	if (m_pBridge != nullptr)
	{
		// Reached only after the whole layout has passed the test and been stored, so the tendon
		// is not switched on with refused values.
		m_pBridge->SetCalcJongTendon();
		m_pBridge->SetTendonOn(TRUE);
	}
	CXTResizeDialog::OnOK();
}
