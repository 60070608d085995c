/*
 * Edits the section shapes of a bridge's barrier and median records in a grid, one record per row,
 * with a drawn preview of the focused one. The bridge's records are the shared state, and changes
 * go straight into them. A shape button writes the focused record, then refills the grid from the
 * records and redraws, in that order. A cell edit runs the other way: the grid is checked, stored
 * into the records and then drawn. Whatever writes records must refill the grid before the next
 * store, because a store copies the grid's rows over the records.
 */
#include "Entravo/bridge/SlabUpperStructDlg.h"

#include "Entravo/bridge/SlabInputBx.h"
#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GridLook.h"
#include "Entravo/framework/GridShape.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"
#include "common/text/Rounding.h"

#include <Davaro/Davaro.h>
#include <DavaroView/DavaroView.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

#include <QCoreApplication>
#include <QWheelEvent>

#include <cmath>

namespace SlabUpperStructParts
{
enum : UINT
{
	IDC_VIEW_SLAB_UPPER_STRUCT = 13998,
	IDC_BUTTON_DEFAULT_SLAB_UPPER_STRUCT = 13123,
	IDC_BUTTON_RECTANGLE = 13740,
	IDC_BUTTON_MEDIAN = 14229,
	IDC_BUTTON_RAILBASE = 14246,
	IDC_BUTTON_MIRROR_SLAB_UPPER_STRUCT = 14194
};
// The standard median is drawn for a 610 mm segment: 125, 105, (150), 105,
// 125 across and 155, 175, 600 high; wider or narrower segments scale the
// widths.
constexpr double kMedianBase = 610.0;
constexpr double kMedianOuter = 125.0;
constexpr double kMedianInner = 105.0;
constexpr double kMedianH1 = 155.0;
constexpr double kMedianH2 = 175.0;
constexpr double kMedianH3 = 600.0;
// The rectangle: a 50 mm step at the outer side, 400 high, the wall filling
// the rest of its segment on either side.
constexpr double kRectStep = 50.0;
constexpr double kRectHeight = 400.0;
// The railing base: 350 and 300 high.
constexpr double kRailH1 = 350.0;
constexpr double kRailH3 = 300.0;
// The mirror turns the offset D1 about this value.
constexpr double kMirrorD1 = 30.0;
constexpr COLORREF kSlabUpperStructCellBk = RGB(225, 250, 250);
// Indexed by grid column. SetDataInit and SetDataSave list the record's fields in this same order
// from column 1 on, so a column added or moved here must change in both.
const char* const kTitles[] = {"구 분", "D1", "W1", "W2", "W3", "W4", "W5", "H1", "H2", "H3"};
// The wheel anywhere in the popup zooms the preview and nothing else: the
// grid does not scroll by it.
class CSlabUpperStructWheel : public QObject
{
public:
	CSlabUpperStructWheel(QWidget* pView, QObject* pParent) : QObject(pParent), m_pView(pView) {}
	bool eventFilter(QObject* pObj, QEvent* pEvent) override
	{
		auto* pFrom = qobject_cast<QWidget*>(pObj);
		// Wheel events of the view and its children pass through untouched; only those of the
		// other widgets are redirected.
		if (pEvent->type() != QEvent::Wheel || pFrom == nullptr || pFrom == m_pView || m_pView->isAncestorOf(pFrom))
			return false;
		const auto* w = static_cast<QWheelEvent*>(pEvent);
		// The local position is relative to the widget that got the event, so it is worked out
		// again for the view from the global one. The copy can live on the stack because sendEvent
		// returns only after delivery.
		QWheelEvent copy(m_pView->mapFromGlobal(w->globalPosition()), w->globalPosition(), w->pixelDelta(),
		                 w->angleDelta(), w->buttons(), w->modifiers(), w->phase(), w->inverted());
		QCoreApplication::sendEvent(m_pView, &copy);
		return true;
	}

private:
	QWidget* m_pView;
};
}
using namespace SlabUpperStructParts;

BEGIN_MESSAGE_MAP(CSlabUpperStructDlg, CGridPopupDlg)
ON_BN_CLICKED(IDC_BUTTON_DEFAULT_SLAB_UPPER_STRUCT, &CSlabUpperStructDlg::OnButtonDefault)
ON_BN_CLICKED(IDC_BUTTON_RECTANGLE, &CSlabUpperStructDlg::OnButtonRectangle)
ON_BN_CLICKED(IDC_BUTTON_MEDIAN, &CSlabUpperStructDlg::OnButtonMedian)
ON_BN_CLICKED(IDC_BUTTON_RAILBASE, &CSlabUpperStructDlg::OnButtonRailBase)
ON_BN_CLICKED(IDC_BUTTON_MIRROR_SLAB_UPPER_STRUCT, &CSlabUpperStructDlg::OnButtonMirror)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, IDC_GRID, &CSlabUpperStructDlg::OnCellChangedData)
ON_NOTIFY(GVN_ROW_CHANGED, IDC_GRID, &CSlabUpperStructDlg::OnRowChanged)
END_MESSAGE_MAP()

CSlabUpperStructDlg::CSlabUpperStructDlg() : CGridPopupDlg(IDD, nullptr, IDC_GRID)
{
	AfxRegisterTemplateOnce(IDD, "슬래브 상부 구조물", 370, 250, {
	    {IDC_VIEW_SLAB_UPPER_STRUCT, "STATIC", "", 7, 7, 356, 120, WS_BORDER},
	    {IDC_GRID, "MFCGridCtrl", "", 7, 132, 356, 90, WS_TABSTOP},
	    {IDC_BUTTON_DEFAULT_SLAB_UPPER_STRUCT, "PUSHBUTTON", "기본값", 7, 229, 44, 14, WS_TABSTOP},
	    {IDC_BUTTON_RECTANGLE, "PUSHBUTTON", "사각형 타입", 55, 229, 52, 14, WS_TABSTOP},
	    {IDC_BUTTON_MEDIAN, "PUSHBUTTON", "중분대 타입", 111, 229, 52, 14, WS_TABSTOP},
	    {IDC_BUTTON_RAILBASE, "PUSHBUTTON", "난간기초 타입", 167, 229, 58, 14, WS_TABSTOP},
	    {IDC_BUTTON_MIRROR_SLAB_UPPER_STRUCT, "PUSHBUTTON", "좌우대칭", 229, 229, 44, 14, WS_TABSTOP},
	    {IDOK, "DEFPUSHBUTTON", "확인", 313, 229, 50, 14, WS_TABSTOP},
	});
}

CSlabUpperStructDlg::~CSlabUpperStructDlg() = default;

// Null while there is no view, which DrawPreview takes as nothing to draw.
CDavaro* CSlabUpperStructDlg::GetDavaro() const { return m_pView != nullptr ? m_pView->GetDavaro() : nullptr; }

double CSlabUpperStructDlg::RoundWidth(double x)
{
	const double r = Round(x, 0);
	const long d = (long)std::fmod(r, 10.0);
	return d == 5 ? r : r - d;
}

// Null without a bridge or for an index outside the list, so the shape setters can be called with
// the focus record even when the bridge has none.
CCentSeparation* CSlabUpperStructDlg::Record(long nRecord) const
{
	if (m_pBridge == nullptr || nRecord < 0 || nRecord >= m_pBridge->GetGuardWallSu())
		return nullptr;
	return m_pBridge->GetGuardWall(nRecord);
}

// Turns a record index into the index of its deck segment, or -1 when there is no such record.
long CSlabUpperStructDlg::SegmentOf(long nRecord) const
{
	CCentSeparation* p = Record(nRecord);
	return p != nullptr ? m_pBridge->GetNumHDanByGuardFence(p) : -1;
}

// The segment's length at the same Bx that DrawPreview draws, or 0 when the record has no segment.
double CSlabUpperStructDlg::SegmentWidth(long nRecord) const
{
	const long s = SegmentOf(nRecord);
	return s >= 0 ? m_pBridge->GetLengthHDanDom(SlabInputFirstCrossBx(m_pBridge), s) : 0.0;
}

// The division drops the remainder: with a count of 7, segments 0 to 2 are left and 3 already
// counts as right. A segment of -1 counts as left. The bridge must be set.
BOOL CSlabUpperStructDlg::IsLeftHalf(long nRecord) const
{
	return SegmentOf(nRecord) < m_pBridge->GetQtyHDanNode() / 2;
}

// Gives medians (wall type 2) the scaled standard shape and leaves the others to the record's own
// defaults for their side. It changes records only, so the grid has to be refilled afterwards.
void CSlabUpperStructDlg::SetDataDefault()
{
	if (m_pBridge == nullptr)
		return;
	for (long i = 0; i < m_pBridge->GetGuardWallSu(); ++i)
	{
		const long s = SegmentOf(i);
		const long nType = s >= 0 ? m_pBridge->GetWallGuardTypeHDan(s) : 0;
		if (nType == 2)
			SetMedianShape(i);
		else
			Record(i)->SetDataDefault1(Record(i), i, IsLeftHalf(i));
	}
}

void CSlabUpperStructDlg::SetMedianShape(long nRecord)
{
	CCentSeparation* p = Record(nRecord);
	if (p == nullptr)
		return;
	const double w = SegmentWidth(nRecord);
	p->m_D1 = 0;
	p->m_W1 = RoundWidth(kMedianOuter / kMedianBase * w);
	p->m_W2 = RoundWidth(kMedianInner / kMedianBase * w);
	p->m_W4 = RoundWidth(kMedianInner / kMedianBase * w);
	p->m_W5 = RoundWidth(kMedianOuter / kMedianBase * w);
	// The middle takes what the rounded parts leave, so the five widths add up to the segment. For
	// 610 that is 125, 105, 150, 105, 125; for 450 it is 90, 70, 130, 70, 90.
	p->m_W3 = w - (p->m_W1 + p->m_W2 + p->m_W4 + p->m_W5);
	p->m_H1 = kMedianH1;
	p->m_H2 = kMedianH2;
	p->m_H3 = kMedianH3;
}

void CSlabUpperStructDlg::SetRectangleShape(long nRecord)
{
	CCentSeparation* p = Record(nRecord);
	if (p == nullptr)
		return;
	const double w = SegmentWidth(nRecord);
	p->m_D1 = p->m_W2 = p->m_W4 = 0;
	if (IsLeftHalf(nRecord))
	{
		// A 450 mm segment gets W3 = 400 and W5 = 50; on the right half the 50 goes to W1 instead.
		p->m_W1 = 0;
		p->m_W3 = w - kRectStep;
		p->m_W5 = kRectStep;
	}
	else
	{
		// The mirror of the left half: the wall fills its segment.
		p->m_W1 = kRectStep;
		p->m_W3 = w - kRectStep;
		p->m_W5 = 0;
	}
	p->m_H1 = 0;
	p->m_H2 = kRectHeight;
	p->m_H3 = 0;
}

// One block over the whole segment: W3 takes the full width and the other widths and the offset
// are cleared, so nothing of an earlier shape remains.
void CSlabUpperStructDlg::SetRailBaseShape(long nRecord)
{
	CCentSeparation* p = Record(nRecord);
	if (p == nullptr)
		return;
	p->m_D1 = p->m_W1 = p->m_W2 = p->m_W4 = p->m_W5 = 0;
	p->m_W3 = SegmentWidth(nRecord);
	p->m_H1 = kRailH1;
	p->m_H2 = 0;
	p->m_H3 = kRailH3;
}

// Overwrites the record at the far end of the list with the mirror image of this one: a right-half
// record goes to record 0, a left-half one to the last. Nothing happens when the target would be
// the record itself or the list has a single left-half record.
void CSlabUpperStructDlg::MirrorRecord(long nRecord)
{
	CCentSeparation* g = Record(nRecord);
	if (g == nullptr)
		return;
	long nTarget = -1;
	if (!IsLeftHalf(nRecord))
		nTarget = 0;
	else if (m_pBridge->GetGuardWallSu() >= 2)
		nTarget = m_pBridge->GetGuardWallSu() - 1;
	if (nTarget < 0 || nTarget == nRecord)
		return;
	CCentSeparation* t = Record(nTarget);
	// An offset of 10 becomes 20 and 0 becomes 30; mirroring that value again gives the first one
	// back.
	t->m_D1 = kMirrorD1 - g->m_D1;
	t->m_H1 = g->m_H1;
	t->m_H2 = g->m_H2;
	t->m_H3 = g->m_H3;
	// Heights are copied as they are, while the widths swap ends: W1 with W5 and W2 with W4, W3
	// staying in the middle.
	const double w[] = {g->m_W1, g->m_W2, g->m_W3, g->m_W4, g->m_W5};
	t->m_W1 = w[4];
	t->m_W2 = w[3];
	t->m_W3 = w[2];
	t->m_W4 = w[1];
	t->m_W5 = w[0];
}

BOOL CSlabUpperStructDlg::OnInitDialog()
{
	CDialog::OnInitDialog();
	m_pView = new CDavaroView(m_hWnd);
	// The static control only marks the place; the view takes over its rectangle.
	if (CWnd* pFrame = GetDlgItem(IDC_VIEW_SLAB_UPPER_STRUCT))
		m_pView->setGeometry(pFrame->GetSafeHwnd()->geometry());
	m_pView->SetOwnerMouseMode(FALSE);
	m_pView->SetCrossLength(0);
	m_pView->show();
	auto* pWheel = new CSlabUpperStructWheel(m_pView, m_pView);
	m_hWnd->installEventFilter(pWheel);
	// The filter goes on each widget that exists by now, so a child created later would not be
	// covered.
	for (QWidget* w : m_hWnd->findChildren<QWidget*>())
		if (w != m_pView && !m_pView->isAncestorOf(w))
			w->installEventFilter(pWheel);
	SetDataInit();
	DrawPreview(FALSE);
	// Row 1 exists only when the bridge has at least one record.
	if (m_Grid.GetRowCount() > 1)
		m_Grid.SetFocusCell(1, 1);
	return TRUE;
}

// Rebuilds the grid from the records, record i in row i + 1 under the titles. It also serves as
// the undo for a refused edit, since it drops whatever text the cells held.
void CSlabUpperStructDlg::SetDataInit()
{
	if (m_pBridge == nullptr || m_Grid.GetSafeHwnd() == nullptr)
		return;
	const long n = m_pBridge->GetGuardWallSu();
	CGridCtrl& g = m_Grid;
	g.ResetAttrib();
	SetPlainTableLook(g);
	g.EnableTitleTips(FALSE);
	g.SetTextBkColor(kSlabUpperStructCellBk);
	SetGridShape(g, {.nRows = (int)n + 1, .nCols = 10, .nFixedRows = 1, .nFixedCols = 1});
	g.SetColumnWidthAll(50);
	g.SetColumnWidth(0, 110);
	g.SetRowHeightAll(20);
	for (int c = 0; c < 10; ++c)
		g.SetTextMatrix(0, c, kTitles[c]);
	for (long i = 0; i < n; ++i)
	{
		const CCentSeparation* p = Record(i);
		const int r = (int)i + 1;
		g.SetTextMatrix(r, 0, p->GetSeperationType());
		const double v[] = {p->m_D1, p->m_W1, p->m_W2, p->m_W3, p->m_W4, p->m_W5, p->m_H1, p->m_H2, p->m_H3};
		// "%g" keeps six significant digits, so 1234.567 shows as 1234.57, and SetDataSave reads
		// this text.
		for (int c = 1; c <= 9; ++c)
			g.SetTextMatrix(r, c, "%g", v[c - 1]);
	}
	g.SetRedraw(TRUE, TRUE);
}

void CSlabUpperStructDlg::SetDataSave()
{
	if (m_pBridge == nullptr || m_Grid.GetSafeHwnd() == nullptr)
		return;
	// Stops at the shorter of the record list and the grid's rows, so no row is read that the grid
	// lacks.
	for (long i = 0; i < m_pBridge->GetGuardWallSu() && i + 1 < m_Grid.GetRowCount(); ++i)
	{
		CCentSeparation* p = Record(i);
		const int r = (int)i + 1;
		double* v[] = {&p->m_D1, &p->m_W1, &p->m_W2, &p->m_W3, &p->m_W4, &p->m_W5, &p->m_H1, &p->m_H2, &p->m_H3};
		for (int c = 1; c <= 9; ++c)
			*v[c - 1] = m_Grid.GetTextMatrixDouble(r, c);
	}
}

// Row 3 gives record 2. The title row and a missing focus fall back to record 0, which Record
// still checks against an empty list.
long CSlabUpperStructDlg::GetFocusRecord() const
{
	const int r = m_Grid.GetSafeHwnd() != nullptr ? m_Grid.GetFocusCell().row : -1;
	return r >= 2 ? r - 1 : 0;
}

void CSlabUpperStructDlg::DrawPreview(BOOL bZoom)
{
	CDavaro* pDom = GetDavaro();
	const long nRecord = GetFocusRecord();
	if (pDom == nullptr || Record(nRecord) == nullptr)
		return;
	// The drawing is emptied first, or the previous record's shape would stay under the new one.
	pDom->ClearEtt(TRUE);
	pDom->SetScaleDim(20);
	CPlateBasicIndex* pBx = SlabInputFirstCrossBx(m_pBridge);
	const long s = SegmentOf(nRecord);
	CVelmoDrawDanmyun draw(m_pDataManage);
	draw.DstDrawGuardFence(pDom, pBx, s, 0);
	draw.DstDimGuardFenceTop(pDom, pBx, s, 1);
	draw.DstDimGuardFenceSide(pDom, pBx, s, 1);
	// Edits and row changes fit the view to the section; the shape buttons pass FALSE and keep the
	// user's current zoom.
	if (bZoom)
	{
		m_pView->ZoomAll();
		m_pView->ZoomPlusNegaExt(1, 1, 1.1);
	}
	m_pView->update();
}

void CSlabUpperStructDlg::OnButtonDefault()
{
	SetDataDefault();
	SetDataInit();
	DrawPreview(FALSE);
}

void CSlabUpperStructDlg::OnButtonRectangle()
{
	SetRectangleShape(GetFocusRecord());
	SetDataInit();
	DrawPreview(FALSE);
}

void CSlabUpperStructDlg::OnButtonMedian()
{
	SetMedianShape(GetFocusRecord());
	SetDataInit();
	DrawPreview(FALSE);
}

void CSlabUpperStructDlg::OnButtonRailBase()
{
	SetRailBaseShape(GetFocusRecord());
	SetDataInit();
	DrawPreview(FALSE);
}

void CSlabUpperStructDlg::OnButtonMirror()
{
	MirrorRecord(GetFocusRecord());
	SetDataInit();
	DrawPreview(FALSE);
}

// The check starts at column 2, so the offset D1 may be negative. It covers all rows, as the store
// that follows writes all of them.
void CSlabUpperStructDlg::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)pNotifyStruct;
	(void)result;
	// A wall has no negative width or height: such a value goes back to the
	// record's own and nothing is stored.
	for (int r = 1; r < m_Grid.GetRowCount(); ++r)
		for (int c = 2; c <= 9; ++c)
			if (m_Grid.GetTextMatrixDouble(r, c) < 0)
			{
				MessageBox("방호벽과 중분대의 폭(W1 ~ W5)과 높이(H1 ~ H3)는 '0' 보다 작을 수 없습니다.\n다시 확인해 "
				           "주십시오.",
				           "슬래브 상부 구조물", MB_OK | MB_ICONWARNING);
				SetDataInit();
				DrawPreview(TRUE);
				return;
			}
	SetDataSave();
	DrawPreview(TRUE);
}

void CSlabUpperStructDlg::OnRowChanged(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)pNotifyStruct;
	(void)result;
	// The record comes from the grid's focus cell, not from the notification.
	DrawPreview(TRUE);
}

void CSlabUpperStructDlg::OnOK()
{
	// Reads the grid before the base call ends the dialog, as SetDataSave does nothing without the
	// grid's window.
	SetDataSave();
	CDialog::OnOK();
}
