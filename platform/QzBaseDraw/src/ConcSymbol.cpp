/*
 * Draws a section mark: a line from xy down by dLength, with an arrow and the letter at both ends,
 * pointing along vDir. The drawing's current point and horizontal text alignment are put back
 * afterwards.
 */
#include <QzBaseDraw/ConcSymbol.h>

#include <Davaro/Davaro.h>

namespace
{
// Horizontal alignment code that centres a text.
constexpr long kConcAlignCentre = 6;
}

void CConcSymbol::ArrowSection(CDavaro* pDom, const CString& sLetter, CDPoint xy, double dLength, CDPoint vDir,
                               long nFlag)
{
	(void)nFlag;
	if (pDom == nullptr)
		return;
	const double len = vDir.GetLength();
	// A zero direction falls back to +x instead of dividing by zero.
	const CDPoint u = len > 0 ? vDir / len : CDPoint(1.0, 0.0);
	const double run = pDom->Always(kArrowRun);
	const double gap = pDom->Always(kLetterGap);
	const CVector cur = pDom->GetCurPoint();
	const long nAlign = pDom->GetTextAlignHorz();
	const CDPoint ends[2] = {xy, CDPoint(xy.x, xy.y - dLength)};
	pDom->LineTo(ends[0], ends[1]);
	pDom->SetTextAlignHorz(kConcAlignCentre);
	for (const CDPoint& e : ends)
	{
		const CDPoint tip = e + u * run;
		pDom->LineTo(e, tip);
		pDom->Arrow(tip, u.GetAngleRadian());
		// Half the text width is added because the text is centred on this point.
		const CDPoint at = tip + u * (gap + pDom->GetTextWidth(sLetter, 0) / 2);
		pDom->TextOutA(at.x, at.y - pDom->GetTextHeight(1) / 2, sLetter);
	}
	pDom->SetTextAlignHorz(nAlign);
	pDom->MoveTo3d(cur);
}
