/*
 * Draws the leaders of a rebar mark, ticks the points where they match the bars, and places one
 * symbol at the end of the last leader.
 */
#include <QzBaseDraw/ConcSymbol.h>
#include <QzBaseDraw/MarkDavaro.h>
#include <QzBaseConc/RebarPlacing.h>

#include <Davaro/Davaro.h>

void CMarkDavaro::MarkRebar(int, int, int)
{
	// Cleared before the early return, so a failed call leaves no old points behind.
	m_xyCount.RemoveAll();
	if (m_pDom == nullptr || m_tvLeaders.GetSize() == 0)
		return;
	CConcSymbol sym(m_pOptStd);
	CRebarPlacing place;
	for (INT_PTR i = 0; i < m_tvLeaders.GetSize(); ++i)
	{
		const CTwinVector& leader = m_tvLeaders.GetAt(i);
		m_pDom->LineTo(leader.m_v1.x, leader.m_v1.y, leader.m_v2.x, leader.m_v2.y, -1);
		CDPointArray xs;
		place.GetXyMatchTvArrAndTv(m_tvBars, leader, xs, 0);
		for (INT_PTR k = 0; k < xs.GetSize(); ++k)
		{
			sym.RebarCountMarkOne(m_pDom, xs[k], leader.GetXyDir(0));
			m_xyCount.Add(xs[k]);
		}
	}
	const CTwinVector& last = m_tvLeaders.GetAt(m_tvLeaders.GetSize() - 1);
	// A leader ending leftwards gets its symbol on the left, clear of the line.
	const BOOL bLeft = last.m_v2.x < last.m_v1.x;
	CConcSymbol::InsertMarkSymbol(m_pDom, CDPoint(last.m_v2.x, last.m_v2.y), m_sMark, m_sDia, bLeft);
}
