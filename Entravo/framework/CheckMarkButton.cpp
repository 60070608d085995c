#include "Entravo/framework/CheckMarkButton.h"

#include <mfcwnd/DC.h>
#include <mfcwnd/MsgMap.h>

BEGIN_MESSAGE_MAP(CCheckMarkButton, CButton)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CCheckMarkButton::CCheckMarkButton() : m_pBitmapCheck(new CBitmap), m_pBitmapCross(new CBitmap)
{
	m_pBitmapCheck->LoadBitmap(kBitmapCheck);
	m_pBitmapCross->LoadBitmap(kBitmapCross);
}

CCheckMarkButton::~CCheckMarkButton()
{
	delete m_pBitmapCheck;
	delete m_pBitmapCross;
}

void CCheckMarkButton::SetCheckState(int nCheck)
{
	m_nCheck = nCheck;
	if (GetSafeHwnd() == nullptr)
		return;
	Invalidate();
	RedrawWindow();
}

void CCheckMarkButton::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
	CDC* pDC = CDC::FromHandle(lpDIS->hDC);
	if (pDC == nullptr)
		return;
	const bool bPushed = (lpDIS->itemState & ODS_SELECTED) != 0;
	CRect rc(lpDIS->rcItem);
	pDC->DrawFrameControl(&rc, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_FLAT | (bPushed ? UINT(DFCS_PUSHED) : 0u));
	rc.DeflateRect(GetSystemMetrics(SM_CXEDGE), GetSystemMetrics(SM_CYEDGE));
	pDC->FillSolidRect(&rc, m_nCheck ? kFaceOn : kFaceOff);
	CString sCaption;
	GetWindowText(sCaption);
	if (sCaption.IsEmpty())
		return;
	const int nOldMode = pDC->SetBkMode(TRANSPARENT);
	if (lpDIS->itemState & ODS_DISABLED)
	{
		const CSize size = pDC->GetTextExtent(sCaption);
		CPoint pt(rc.left + (rc.Width() - size.cx) / 2, rc.top + (rc.Height() - size.cy) / 2);
		if (bPushed)
		{
			++pt.x;
			++pt.y;
		}
		pDC->DrawState(pt, size, sCaption, DSS_DISABLED | DST_PREFIXTEXT, TRUE);
	}
	else
	{
		CDC mem;
		mem.CreateCompatibleDC(pDC);
		CBitmap* pOld = mem.SelectObject(m_nCheck ? m_pBitmapCheck : m_pBitmapCross);
		pDC->BitBlt(7, (rc.Height() - 10) / 2, 16, 13, &mem, 0, 0, SRCCOPY);
		mem.SelectObject(pOld);
		CRect rcText(rc);
		rcText.left += 25;
		pDC->DrawText(sCaption, &rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
	}
	pDC->SetBkMode(nOldMode);
}

void CCheckMarkButton::OnLButtonDown(UINT nFlags, CPoint point)
{
	if (point.x > kMarkWidth)
	{
		if (!m_bCaptured)
		{
			SetCapture();
			m_bCaptured = 1;
		}
		RedrawWindow();
		CButton::OnLButtonDown(nFlags, point);
		return;
	}
	m_nCheck = m_nCheck ? 0 : 1;
	CWnd* pOwner = GetOwner();
	if (pOwner != nullptr && pOwner->IsWindow())
		pOwner->SendMessage(WM_CHECKMARK_TOGGLED, (WPARAM)GetDlgCtrlID(), 0);
	RedrawWindow();
}

void CCheckMarkButton::OnLButtonUp(UINT nFlags, CPoint point)
{
	RedrawWindow();
	CButton::OnLButtonUp(nFlags, point);
	if (m_bCaptured)
	{
		ReleaseCapture();
		m_bCaptured = 0;
	}
}
