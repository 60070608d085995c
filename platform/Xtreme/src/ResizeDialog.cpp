#include <Xtreme/ResizeDialog.h>

#include <QWidget>

#include <cmath>

const CXTResizePoint SZ_TOP_LEFT(0, 0);
const CXTResizePoint SZ_TOP_RIGHT(1, 0);
const CXTResizePoint SZ_BOTTOM_LEFT(0, 1);
const CXTResizePoint SZ_BOTTOM_RIGHT(1, 1);
const CXTResizePoint SZ_TOP_CENTER(0.5, 0);
const CXTResizePoint SZ_BOTTOM_CENTER(0.5, 1);

int CResizingDialog::m_bPressPin = 0;

CXTAuxData& XTAuxData()
{
	static CXTAuxData data;
	return data;
}

CXTResizeDialog::CXTResizeDialog(UINT nIDTemplate, CWnd* pParentWnd, DWORD dwFlags) : CDialog(nIDTemplate, pParentWnd)
{
	(void)dwFlags;
}

BOOL CXTResizeDialog::OnInitDialog()
{
	m_items.clear();
	m_bHaveInitial = false;
	if (m_hWnd != nullptr)
	{
		m_initialSize = CSize(m_hWnd->width(), m_hWnd->height());
		m_bHaveInitial = true;
	}
	return CDialog::OnInitDialog();
}

void CXTResizeDialog::OnDestroy()
{
	RemoveAllControls();
	CDialog::OnDestroy();
}

BOOL CXTResizeDialog::SetResize(int nID, const CXTResizePoint& topLeft, const CXTResizePoint& bottomRight)
{
	CWnd* p = GetDlgItem(nID);
	if (p == nullptr || p->GetSafeHwnd() == nullptr)
		return FALSE;
	if (!m_bHaveInitial && m_hWnd != nullptr)
	{
		m_initialSize = CSize(m_hWnd->width(), m_hWnd->height());
		m_bHaveInitial = true;
	}
	const QRect g = p->GetSafeHwnd()->geometry();
	// The control's place at the dialog's first size.
	const int dx = m_hWnd->width() - m_initialSize.cx;
	const int dy = m_hWnd->height() - m_initialSize.cy;
	CRect initial(g.left() - static_cast<int>(std::lround(topLeft.x * dx)),
	              g.top() - static_cast<int>(std::lround(topLeft.y * dy)),
	              g.left() + g.width() - static_cast<int>(std::lround(bottomRight.x * dx)),
	              g.top() + g.height() - static_cast<int>(std::lround(bottomRight.y * dy)));
	RemoveResize(nID);
	m_items.push_back(Item{nID, topLeft, bottomRight, initial});
	return TRUE;
}

BOOL CXTResizeDialog::RemoveResize(int nID)
{
	for (auto it = m_items.begin(); it != m_items.end(); ++it)
		if (it->nID == nID)
		{
			m_items.erase(it);
			return TRUE;
		}
	return FALSE;
}

void CXTResizeDialog::RemoveAllControls() { m_items.clear(); }

void CXTResizeDialog::UpdateLayout()
{
	if (m_hWnd == nullptr || !m_bHaveInitial || !m_bResizeActive)
		return;
	const double dx = m_hWnd->width() - m_initialSize.cx;
	const double dy = m_hWnd->height() - m_initialSize.cy;
	for (const Item& item : m_items)
	{
		CWnd* p = GetDlgItem(item.nID);
		if (p == nullptr)
			continue;
		const int l = item.initial.left + static_cast<int>(std::lround(item.tl.x * dx));
		const int t = item.initial.top + static_cast<int>(std::lround(item.tl.y * dy));
		const int r = item.initial.right + static_cast<int>(std::lround(item.br.x * dx));
		const int b = item.initial.bottom + static_cast<int>(std::lround(item.br.y * dy));
		p->MoveWindow(l, t, r - l, b - t);
	}
}

void CXTResizeDialog::OnSize(UINT nType, int cx, int cy)
{
	CDialog::OnSize(nType, cx, cy);
	UpdateLayout();
}
