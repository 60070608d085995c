// The bar-shape pictures and the dimensioned detail bars of the bar detail
// lists (layout in ConcSymbol.h).
#include <QzBaseDraw/ConcSymbol.h>

#include <Davaro/Davaro.h>
#include <DavaroGeo/DRect.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <QzBaseConc/Rebar.h>

namespace
{
constexpr long kAlignLeft = 0;
constexpr long kAlignCentre = 6;

// One hook at the end (x, y) of a run going the way dir (+1 right, -1
// left): a half turn up of radius r and a short return.
void Hook(CDavaro* pDom, double x, double y, double dir, double r)
{
	pDom->Arc(x, y + r, r, dir > 0 ? -90.0 : 90.0, 180.0);
	pDom->LineTo(x, y + 2 * r, x - dir * 2 * r, y + 2 * r);
}

// The text of the legs after A that the shape counts, those not 0.
CString OtherLegsText(const CRebar& rb)
{
	const double legs[4] = {rb.m_dLengthB, rb.m_dLengthC, rb.m_dLengthD, rb.m_dLengthE};
	const char* names[4] = {"B=", "C=", "D=", "E="};
	const int nLegs = CRebar::GetShapeLegs(rb.m_nTypeRebar);
	CString s;
	for (int i = 0; i + 1 < nLegs && i < 4; ++i)
	{
		if (legs[i] == 0.0)
			continue;
		if (!s.IsEmpty())
			s += "  ";
		s += names[i] + CProgramSettingMng::Comma(legs[i]);
	}
	return s;
}
} // namespace

void CConcSymbol::RebarDetailBasic(CDavaro* pDom, long nShape, CDPoint pt, BOOL bLapped, CRebar* pRebar)
{
	(void)pRebar;
	if (pDom == nullptr)
		return;
	const CVector cur = pDom->GetCurPoint();
	const double w = pDom->Always(kShapeWidth);
	const double h = pDom->Always(kShapeHeight);
	const double r = pDom->Always(kHookRadius);
	const double x1 = pt.x - w / 2, x2 = pt.x + w / 2;
	const double y = pt.y;
	switch (nShape)
	{
	// A hook turns outside its run's end: the run stops a radius short so
	// the picture keeps its width.
	case 1:
		pDom->LineTo(x1, y, x2 - r, y);
		Hook(pDom, x2 - r, y, 1.0, r);
		break;
	case 2:
		pDom->LineTo(x1 + r, y, x2 - r, y);
		Hook(pDom, x2 - r, y, 1.0, r);
		Hook(pDom, x1 + r, y, -1.0, r);
		break;
	case 3:
		pDom->LineTo(x1, y, x2, y);
		pDom->LineTo(x2, y, x2, y + h);
		break;
	case 4:
		pDom->LineTo(x1, y + h, x1, y);
		pDom->LineTo(x1, y, x2, y);
		pDom->LineTo(x2, y, x2, y + h);
		break;
	case 5:
	{
		// A closed stirrup half as wide as the other shapes.
		const double a = pt.x - w / 4, b = pt.x + w / 4;
		pDom->Rectangle(a, y, b, y + h);
		pDom->LineTo(a, y + h, a + 2 * r, y + h - 2 * r);
		pDom->LineTo(a, y + h - r, a + 2 * r, y + h - 3 * r);
		break;
	}
	default:
		if (nShape >= 6)
		{
			// A cranked bar: low run, a rise over a quarter of the width, high run.
			const double q = w / 4;
			pDom->LineTo(x1, y, x1 + q, y);
			pDom->LineTo(x1 + q, y, x1 + 2 * q, y + h / 2);
			pDom->LineTo(x1 + 2 * q, y + h / 2, x2, y + h / 2);
		}
		else
			pDom->LineTo(x1, y, x2, y);
		break;
	}
	if (bLapped)
	{
		const double l = pDom->Always(kLapLength);
		const double d = r;
		pDom->LineTo(pt.x - l / 2, y + d, pt.x + l / 2, y + d);
		pDom->LineTo(pt.x - l / 2, y - d / 2, pt.x - l / 2, y + 1.5 * d);
		pDom->LineTo(pt.x + l / 2, y - d / 2, pt.x + l / 2, y + 1.5 * d);
	}
	pDom->MoveTo3d(cur);
}

void CConcSymbol::DrawJewonBar(CDavaro* pDom, CRebar* pRebar, CDPoint pt)
{
	if (pDom == nullptr || pRebar == nullptr)
		return;
	const CVector cur = pDom->GetCurPoint();
	const long nAlign = pDom->GetTextAlignHorz();
	const double th = pDom->GetTextHeight(TRUE);
	const double xRun1 = pt.x + pDom->Always(kJewonRunOffset);
	const double xRun2 = pt.x + pDom->Always(kJewonRunEnd);
	const double yRun = pt.y + pDom->Always(kJewonRise);
	const double leg = pDom->Always(kJewonLeg);

	pDom->SetTextAlignHorz(kAlignLeft);
	pDom->TextOutA(pt.x, pt.y, pRebar->m_sMark);
	pDom->TextOutA(pt.x + pDom->Always(kJewonDiaOffset), pt.y, pRebar->GetStringDia());

	pDom->LineTo(xRun1, yRun, xRun2, yRun);
	const int nLegs = CRebar::GetShapeLegs(pRebar->m_nTypeRebar);
	if (nLegs >= 2)
		pDom->LineTo(xRun2, yRun, xRun2, yRun + leg);
	if (nLegs >= 3)
		pDom->LineTo(xRun1, yRun, xRun1, yRun + leg);

	pDom->SetTextAlignHorz(kAlignCentre);
	const double xMid = (xRun1 + xRun2) / 2;
	pDom->TextOutA(xMid, yRun + th / 2, "A=" + CProgramSettingMng::Comma(pRebar->m_dLengthA));
	const CString sLegs = OtherLegsText(*pRebar);
	if (!sLegs.IsEmpty())
		pDom->TextOutA(xMid, yRun - th * 1.5, sLegs);
	pDom->SetTextAlignHorz(kAlignLeft);
	pDom->TextOutA(xRun2 + leg, pt.y, "L=" + CProgramSettingMng::Comma(pRebar->GetLength(0, 0)));

	pDom->SetTextAlignHorz(nAlign);
	pDom->MoveTo3d(cur);
}
