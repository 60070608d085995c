#include "Entravo/framework/TotalViewDlg.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoData/bridge/DararIzidurApp.h"

#include <Davaro/Davaro.h>
#include <DavaroView/DavaroView.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DialogTemplate.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>

namespace TotalViewParts
{
// Turns a double click on the view into the dialog's click.
class CDoubleClickFilter : public QObject
{
public:
	CDoubleClickFilter(CTotalViewDlg* pDlg, QObject* parent) : QObject(parent), m_pDlg(pDlg) {}
	bool eventFilter(QObject* obj, QEvent* e) override
	{
		(void)obj;
		if (e->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
		{
			const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
			m_pDlg->StartClick(CPoint(p.x(), p.y()));
			return true;
		}
		return false;
	}
	CTotalViewDlg* m_pDlg;
};

// Ctrl+G and Ctrl+keypad 7 anywhere in the overview act on the current
// step; the wheel and the middle button on the overview's frame go to the
// view (over the view they reach it directly).  Qt's events are read here
// because the window messages do not tell a keypad 7 from a 7.
class CWindowKeyFilter : public QObject
{
public:
	CWindowKeyFilter(CTotalViewDlg* pDlg, QObject* parent) : QObject(parent), m_pDlg(pDlg) {}
	bool eventFilter(QObject* obj, QEvent* e) override
	{
		switch (e->type())
		{
		case QEvent::KeyPress:
		{
			const auto* k = static_cast<QKeyEvent*>(e);
			if (!(k->modifiers() & Qt::ControlModifier))
				return false;
			const bool bCtrlG = k->key() == Qt::Key_G;
			const bool bKeypad7 = k->key() == Qt::Key_7 && (k->modifiers() & Qt::KeypadModifier);
			if (!bCtrlG && !bKeypad7)
				return false;
			m_pDlg->ToggleStepWholeView();
			return true;
		}
		case QEvent::Wheel:
		case QEvent::MouseButtonPress:
		case QEvent::MouseButtonRelease:
		{
			CDavaroView* pView = m_pDlg->GetView();
			if (pView == nullptr || obj == pView)
				return false;
			if (e->type() != QEvent::Wheel && static_cast<QMouseEvent*>(e)->button() != Qt::MiddleButton)
				return false;
			auto* pFrom = qobject_cast<QWidget*>(obj);
			if (pFrom == nullptr)
				return false;
			if (e->type() == QEvent::Wheel)
			{
				const auto* w = static_cast<QWheelEvent*>(e);
				const QPointF p = pView->mapFrom(pFrom, w->position());
				QWheelEvent copy(p, w->globalPosition(), w->pixelDelta(), w->angleDelta(), w->buttons(), w->modifiers(),
				                 w->phase(), w->inverted());
				QCoreApplication::sendEvent(pView, &copy);
			}
			else
			{
				const auto* m = static_cast<QMouseEvent*>(e);
				const QPointF p = pView->mapFrom(pFrom, m->position());
				QMouseEvent copy(m->type(), p, m->globalPosition(), m->button(), m->buttons(), m->modifiers());
				QCoreApplication::sendEvent(pView, &copy);
			}
			return true;
		}
		default:
			return false;
		}
	}
	CTotalViewDlg* m_pDlg;
};
}
using namespace TotalViewParts;

BEGIN_MESSAGE_MAP(CTotalViewDlg, CDialog)
ON_WM_SIZE()
ON_WM_TIMER()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CTotalViewDlg::CTotalViewDlg() : CDialog(IDD, nullptr)
{
	AfxRegisterTemplateOnce(IDD, "전체보기 - 해당부재 더블클릭시 해당부재로 바로이동", 400, 250, {});
}

CTotalViewDlg::~CTotalViewDlg() { DestroyWindow(); }

CDavaro* CTotalViewDlg::GetDavaro() const { return m_pView != nullptr ? m_pView->GetDavaro() : nullptr; }

BOOL CTotalViewDlg::OnInitDialog()
{
	CDialog::OnInitDialog();
	m_pView = new CDavaroView(m_hWnd);
	m_pView->installEventFilter(new CDoubleClickFilter(this, m_pView));
	auto* pKeys = new CWindowKeyFilter(this, m_hWnd);
	m_hWnd->installEventFilter(pKeys);
	m_pView->installEventFilter(pKeys);
	m_pView->SetOverlayHook([this](QPainter& p) {
		if (!m_bCircleDrawn)
			return;
		p.setPen(QPen(QColor(255, 255, 0), 2));
		p.setBrush(Qt::NoBrush);
		p.drawEllipse(QPoint(m_ptClick.x, m_ptClick.y), m_nRadius, m_nRadius);
	});
	m_pView->setGeometry(1, 1, m_hWnd->width() - 2, m_hWnd->height() - 2);
	m_pView->show();
	return TRUE;
}

void CTotalViewDlg::OnDestroy()
{
	KillTimer(kClickTimer);
	m_pView = nullptr;  // a child of the window: it goes with it
	CDialog::OnDestroy();
}

void CTotalViewDlg::OnSize(UINT nType, int cx, int cy)
{
	(void)nType;
	if (m_pView == nullptr)
		return;
	m_pView->setGeometry(1, 1, cx - 2, cy - 2);
	m_pView->ZoomAll();
}

void CTotalViewDlg::ClearDavaro()
{
	if (CDavaro* pDom = GetDavaro())
		pDom->ClearEtt(TRUE, FALSE);
}

void CTotalViewDlg::ResetExtents()
{
	if (m_pView != nullptr)
		m_pView->ZoomAll();
}

void CTotalViewDlg::StartClick(const CPoint& pt)
{
	m_ptClick = pt;
	m_nRadius = 1;
	m_bCircleDrawn = FALSE;
	SetTimer(kClickTimer, 1);
}

void CTotalViewDlg::OnTimer(UINT_PTR nIDEvent)
{
	if (nIDEvent != kClickTimer)
		return;
	// Each tick takes the last circle off and draws one a pixel wider, from
	// 2 up to 20; the tick after that ends the feedback.
	if (m_nRadius < kClickRadius)
	{
		++m_nRadius;
		m_bCircleDrawn = TRUE;
		if (m_pView != nullptr)
			m_pView->update();
		return;
	}
	KillTimer(kClickTimer);
	m_bCircleDrawn = FALSE;
	if (m_pView != nullptr)
		m_pView->update();
	FinishClick();
}

void CTotalViewDlg::FinishClick()
{
	CGeneralBaseDlg* pStep = m_pStd ? m_pStd->GetCurruntDlg() : nullptr;
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pStep == nullptr || pBridge == nullptr || m_pView == nullptr)
		return;
	const CDPoint p = m_pView->ClientToExt(QPointF(m_ptClick.x, m_ptClick.y));
	// The plan of the overview is turned about the origin by minus the
	// bridge chord's angle; the point is turned back by that same chord.
	// The side-view axis of the girder ends is another chord on a curved
	// road, and a small difference of angle about an origin kilometres
	// away (national grid coordinates) would move the point by metres.
	const CDPoint d = pBridge->GetAngleBridgeCenter();
	const double c = d.x, s = d.y;
	const CDPoint q(p.x * c - p.y * s, p.x * s + p.y * c);
	if (CPlateBasicIndex* pBx = pBridge->GetBxOnNearByPoint(q, m_dwBxFilter, 0))
		pStep->SendMessage(WM_TOTALVIEW_BX, (WPARAM)pBx, 0);
}

BOOL CTotalViewDlg::ToggleStepWholeView()
{
	CGeneralBaseDlg* pStep = m_pStd ? m_pStd->GetCurruntDlg() : nullptr;
	if (pStep == nullptr || pStep->GetDlgItem(IDC_CHECK_TOTALVIEW) == nullptr)
		return FALSE;
	pStep->ToggleWholeViewBox();
	return TRUE;
}

void CTotalViewDlg::OnCancel()
{
	CGeneralBaseDlg* pStep = m_pStd ? m_pStd->GetCurruntDlg() : nullptr;
	if (pStep != nullptr && pStep->GetDlgItem(IDC_CHECK_TOTALVIEW) != nullptr)
		pStep->CheckDlgButton(IDC_CHECK_TOTALVIEW, 0);
	CDialog::OnCancel();
}
