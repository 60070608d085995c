#include "VelmoDBDraw/deckrebar/DrawDBDeck.h"

#include "VelmoData/bridge/DataManage.h"

#include <Davaro/DrawEntities.h>
#include <QzBaseConc/TwinVectorArray.h>
#include <QzBaseDraw/QzBaseDrawStd.h>

#include <algorithm>
#include <cmath>

namespace draw_db_deck
{
const char* const kBarDotBlock = "CSBSEC1";
constexpr double kBarDotScale = 25.0;
constexpr double kBarDotShift = 11.25;
constexpr double kMaxDotsInRow = 100000.0;
}  // namespace draw_db_deck

CDrawDBDeck::CDrawDBDeck(CDataManage* pDataManage)
    : m_pDataManage(pDataManage), m_bUseQzCadBlock(CQzBaseDrawStd::IsUseQzCadBlock()),
      m_pOptStd(pDataManage ? pDataManage->GetOptionStd() : nullptr)
{
}

CDrawDBDeck::~CDrawDBDeck() = default;

CObInsert* CDrawDBDeck::InsertQzCadBlock(CDavaro* pDom, const CString& sName, CDPoint pt, double dScale,
                                         double dRotation, BOOL bForceBlock)
{
	const CDavaro* pStore = CQzBaseDrawStd::HasSymbol(&m_SymbolDom, sName) ? &m_SymbolDom
	                                                                        : CQzBaseDrawStd::GetQzCadSymbolDom();
	return CQzBaseDrawStd::InsertSymbol(pStore, m_bUseQzCadBlock, m_pOptStd, pDom, sName, pt, dScale, dRotation,
	                                    bForceBlock);
}

void CDrawDBDeck::SetAttrib(CDavaro* pDom, CObInsert* pInsert, const CString& sTag, const CString& sValue)
{
	CQzBaseDrawStd::SetAttribWith(m_bUseQzCadBlock, pDom, pInsert, sTag, sValue);
}

BOOL CDrawDBDeck::IsMarkRebar(CString sMark) const
{
	return m_sMarkForMarkRebar.IsEmpty() || m_sMarkForMarkRebar == sMark;
}

CString CDrawDBDeck::GetStringEL(double dEL) const
{
	CString s;
	s.Format("EL. %.3f", dEL);
	return s;
}

BOOL CDrawDBDeck::IsDrawByLineInfo(long nKind) const
{
	return nKind == 0 || nKind == 1 || nKind == 3 || nKind == 4;
}

CDRect CDrawDBDeck::MergeRectAndRect(CDRect rect1, CDRect rect2) const
{
	return CDRect(std::min(rect1.left, rect2.left), std::min(rect1.top, rect2.top), std::max(rect1.right, rect2.right),
	              std::max(rect1.bottom, rect2.bottom));
}

void CDrawDBDeck::DrawRebarShapeArr(CDavaro* pDom, std::vector<_REBAR_SHAPE>& arrShape, int, int, long)
{
	if (pDom == nullptr)
		return;
	CDavaro child(pDom);
	for (const _REBAR_SHAPE& shape : arrShape)
	{
		if (shape.m_nValue1 == 0)
			continue;
		const CDPointArray& pts = shape.m_xyArrShape;
		for (INT_PTR i = 0; i + 1 < pts.GetSize(); ++i)
			child.LineTo(pts[i], pts[i + 1]);
	}
	*pDom << child;
}

void CDrawDBDeck::DrawPointRebar(CDavaro* pDom, CDPoint xy, long nSide, double)
{
	using namespace draw_db_deck;
	if (pDom == nullptr)
		return;
	static const double kSideShift[8][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
	if (nSide >= 0 && nSide < 8)
	{
		xy.x += kSideShift[nSide][0] * kBarDotShift;
		xy.y += kSideShift[nSide][1] * kBarDotShift;
	}
	CDavaro child(pDom);
	CQzBaseDrawStd::InsertQzCadBlock(&child, kBarDotBlock, xy, kBarDotScale, 0.0, FALSE);
	*pDom << child;
}

long CDrawDBDeck::DrawPointRebarByLine(CDavaro* pDom, CDPoint xyStt, CDPoint xyEnd, double dSpace, long nSide,
                                       double dMinDist, CDPoint& xyFirst, CDPoint& xyLast)
{
	using namespace draw_db_deck;
	if (pDom == nullptr || !(dSpace > 0.0))
		return 0;
	const CDPoint d = xyEnd - xyStt;
	const double len = d.GetLength();
	const CDPoint u = len > 0.0 ? d / len : CDPoint(0.0, 0.0);
	const double ratio = len / dSpace;
	if (!std::isfinite(ratio))
		return 0;
	// More positions than any deck holds means a spacing given in the wrong
	// unit: nothing is drawn rather than millions of dots.
	if (ratio > kMaxDotsInRow)
		return 0;
	const long nPos = static_cast<long>(std::floor(ratio + 1e-9)) + 1;
	long nDrawn = 0;
	for (long k = 0; k < nPos; ++k)
	{
		const double dist = std::min(len, k * dSpace);
		if (dist < dMinDist)
			continue;
		const CDPoint p = xyStt + u * dist;
		DrawPointRebar(pDom, p, nSide, 22.5);
		if (nDrawn == 0)
			xyFirst = p;
		xyLast = p;
		++nDrawn;
	}
	return nDrawn;
}

void CDrawDBDeck::DrawTvArray(CDavaro* pDom, CTwinVectorArray& tvArr, int n1, int n2, unsigned n3)
{
	CQzBaseDrawStd::DrawTvArray(pDom, tvArr, n1, n2, n3);
}

void CDrawDBDeck::DrawLineArray(CDavaro* pDom, CDPointArray& xyArr)
{
	if (xyArr.GetSize() < 2)
		return;
	if (xyArr.GetSize() % 2 == 1)
		xyArr.RemoveAt(xyArr.GetSize() - 1);
	if (pDom == nullptr)
		return;
	for (INT_PTR i = 0; i + 1 < xyArr.GetSize(); i += 2)
		pDom->LineTo(xyArr[i], xyArr[i + 1]);
}
