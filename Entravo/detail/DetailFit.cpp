#include "Entravo/detail/DetailFit.h"

#include <XvGrid/GridCtrl.h>
#include <mfcwnd/Wnd.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace detail_fit
{
namespace
{
QString PlainText(QString s)
{
	return s.remove('&');
}

// The width the widget's caption needs in the widget's current font.
int CaptionWidth(const QWidget* w)
{
	if (const auto* b = qobject_cast<const QCheckBox*>(w))
		return b->sizeHint().width();
	if (const auto* b = qobject_cast<const QRadioButton*>(w))
		return b->sizeHint().width();
	if (const auto* b = qobject_cast<const QPushButton*>(w))
		return b->fontMetrics().horizontalAdvance(PlainText(b->text())) + 6;
	// A list box shows its longest choice beside its arrow.
	if (const auto* c = qobject_cast<const QComboBox*>(w))
	{
		int n = 0;
		for (int i = 0; i < c->count(); ++i)
			n = std::max(n, c->fontMetrics().horizontalAdvance(c->itemText(i)));
		return n == 0 ? 0 : n + c->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
	}
	// A text of one line (its rectangle has no room for a second) must not
	// wrap.
	if (const auto* l = qobject_cast<const QLabel*>(w))
		return l->height() >= 2 * l->fontMetrics().lineSpacing() ? 0
		                                                          : l->fontMetrics().horizontalAdvance(PlainText(l->text()));
	return 0;
}
}  // namespace

void FitCaptions(CWnd& wnd)
{
	QWidget* pTop = wnd.GetSafeHwnd();
	if (pTop == nullptr)
		return;
	for (QWidget* w : pTop->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
	{
		if (CaptionWidth(w) <= w->width())
			continue;
		QFont f = w->font();
		double pt = f.pointSizeF() > 0 ? f.pointSizeF() : 9.0;
		while (CaptionWidth(w) > w->width() && pt > 7.0)
		{
			pt -= 0.5;
			f.setPointSizeF(pt);
			w->setFont(f);
		}
	}
}

void StretchColumns(CGridCtrl& grid, int nKeep)
{
	QWidget* pWnd = grid.GetSafeHwnd();
	if (pWnd == nullptr)
		return;
	auto* pArea = qobject_cast<QAbstractScrollArea*>(pWnd);
	int avail = pArea != nullptr ? pArea->viewport()->width() : pWnd->width();
	// Without its horizontal scroll bar the grid shows its full width; the
	// vertical one stays where the rows need it.
	if (pArea != nullptr)
	{
		const QRect r = pArea->contentsRect();
		int nHeight = 0;
		for (int i = 0; i < grid.GetRowCount(); ++i)
			nHeight += grid.GetRowHeight(i);
		avail = r.width() - (nHeight > r.height() ? pArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0);
	}
	const int n = grid.GetColumnCount();
	int total = 0, kept = 0;
	for (int c = 0; c < n; ++c)
		total += grid.GetColumnWidth(c);
	// Narrowing, a kept column comes down to the width of its widest text.
	for (int c = 0; c < nKeep && c < n; ++c)
	{
		int need = 0;
		for (int r = 0; r < grid.GetRowCount(); ++r)
			need = std::max(need, pWnd->fontMetrics().horizontalAdvance(QString::fromUtf8((LPCTSTR)grid.GetTextMatrix(r, c))));
		const int w = avail < total ? std::min(grid.GetColumnWidth(c), need + 10) : grid.GetColumnWidth(c);
		total += w - grid.GetColumnWidth(c);
		grid.SetColumnWidth(c, w);
		kept += w;
	}
	if (n == 0 || total <= 0 || avail <= 0 || total == avail)
		return;
	// Narrowing: the kept columns (labels) stay while the others have room.
	const int first = avail < total && nKeep < n && avail - kept >= 30 * (n - nKeep) ? nKeep : 0;
	const int from = first > 0 ? total - kept : total, to = first > 0 ? avail - kept : avail;
	int used = first > 0 ? kept : 0;
	for (int c = first; c + 1 < n; ++c)
	{
		const int w = grid.GetColumnWidth(c) * to / from;
		grid.SetColumnWidth(c, w);
		used += w;
	}
	grid.SetColumnWidth(n - 1, avail - used);
	grid.Invalidate();
}

void SizeColumnToText(CGridCtrl& grid, int nCol, int nMinWidth)
{
	grid.AutoSizeColumn(nCol);
	if (grid.GetColumnWidth(nCol) < nMinWidth)
		grid.SetColumnWidth(nCol, nMinWidth);
}
}  // namespace detail_fit
