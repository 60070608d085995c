#include "VelmoDBDraw/deckrebar/DrawGuardFenceRebar.h"

#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/GuardFenceRebar.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <QzBaseDraw/ConcSymbol.h>
#include <QzBaseDraw/QzBaseDrawStd.h>

#include <vector>

namespace guard_fence_draw
{
constexpr long kGuardElemMain = 10;
constexpr long kGuardElemShear = 11;
constexpr long kGuardElemDim = 40;
constexpr long kGuardElemGround = 42;
constexpr double kGuardGroundLTScale = 50.0;
constexpr double kGuardDistSymbolScale = 22.5;
constexpr int kGuardFormSide = 0;
constexpr int kGuardFormUpper = 1;

CDPoint GuardMidPoint(const CDPoint& a, const CDPoint& b)
{
	return CDPoint((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
}
}  // namespace guard_fence_draw

using namespace guard_fence_draw;

CDrawGuardFenceRebar::CDrawGuardFenceRebar(CDataManage* pDataManage) : m_pDataManage(pDataManage) {}

CDrawGuardFenceRebar::~CDrawGuardFenceRebar() = default;

CGuardFenceRebar* CDrawGuardFenceRebar::GetGuardRebar(long nGuard) const
{
	CDararIzidurApp* pDB = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDB == nullptr || nGuard < 0 || nGuard >= pDB->GetGuardFencesu())
		return nullptr;
	CCentSeparation* pGuard = pDB->GetGuardFence(nGuard);
	return pGuard ? pGuard->GetRebar() : nullptr;
}

void CDrawGuardFenceRebar::SetEnv(CDavaro* pDom, long nElement) const
{
	if (CDelvoOptionStd* pOpt = m_pDataManage ? m_pDataManage->GetOptionStd() : nullptr)
		pOpt->SetEnvType(pDom, nElement, 0, -1);
}

CString CDrawGuardFenceRebar::GetMarkText(CGuardFenceRebar* pRebar, long nGuard, long nBar) const
{
	CString s;
	s.Format(deck_names::kFmtGuardMark, static_cast<const char*>(pRebar->GetTextMark()), static_cast<int>(nGuard + 1),
	         static_cast<int>(nBar));
	return s;
}

void CDrawGuardFenceRebar::DrawRebar(CDavaro* pDom, long nGuard)
{
	if (pDom == nullptr || GetGuardRebar(nGuard) == nullptr)
		return;
	CDavaro child(pDom);
	DrawMainRebar(&child, nGuard);
	DrawDistRebar(&child, nGuard);
	DrawShearRebar(&child, nGuard);
	*pDom << child;
}

void CDrawGuardFenceRebar::DrawMainRebar(CDavaro* pDom, long nGuard)
{
	CGuardFenceRebar* pRebar = GetGuardRebar(nGuard);
	if (pDom == nullptr || pRebar == nullptr)
		return;
	CDavaro child(pDom);
	SetEnv(&child, kGuardElemMain);
	pRebar->DrawMainRebar(&child);
	*pDom << child;
}

void CDrawGuardFenceRebar::DrawDistRebar(CDavaro* pDom, long nGuard)
{
	CGuardFenceRebar* pRebar = GetGuardRebar(nGuard);
	if (pDom == nullptr || pRebar == nullptr)
		return;
	CDavaro child(pDom);
	SetEnv(&child, kGuardElemMain);
	CDPointArray front, back;
	switch (pRebar->GetTypePlacingRebar())
	{
	case 1: pRebar->GetPosDistRebarType1(front, back); break;
	case 2: pRebar->GetPosDistRebarType2(front, back); break;
	case 5: pRebar->GetPosDistRebarType5(front, back); break;
	case 6: pRebar->GetPosDistRebarType6(front, back); break;
	case 7: pRebar->GetPosDistRebarType7(front, back); break;
	case 4:
		for (const CDPointArray& list : pRebar->GetPosDistRebarType4())
			DrawDistRebar(&child, list);
		break;
	default: break;
	}
	if (front.GetSize() > 0)
		DrawDistRebar(&child, front);
	if (back.GetSize() > 0)
		DrawDistRebar(&child, back);
	*pDom << child;
}

void CDrawGuardFenceRebar::DrawDistRebar(CDavaro* pDom, CDPointArray arrPos)
{
	if (pDom == nullptr)
		return;
	CDavaro child(pDom);
	for (long i = 0; i < arrPos.GetSize(); ++i)
		CQzBaseDrawStd::InsertQzCadBlock(&child, "CSBSEC1", arrPos[i], kGuardDistSymbolScale, 0.0, 0);
	*pDom << child;
	arrPos.RemoveAll();
}

void CDrawGuardFenceRebar::DrawShearRebar(CDavaro* pDom, long nGuard)
{
	CGuardFenceRebar* pRebar = GetGuardRebar(nGuard);
	if (pDom == nullptr || pRebar == nullptr)
		return;
	CDavaro child(pDom);
	SetEnv(&child, kGuardElemShear);
	pRebar->DrawShearRebar(&child);
	*pDom << child;
}

void CDrawGuardFenceRebar::DimRebar(CDavaro* pDom, long nGuard)
{
	CGuardFenceRebar* pRebar = GetGuardRebar(nGuard);
	if (pDom == nullptr || pRebar == nullptr)
		return;
	CDavaro child(pDom);
	SetEnv(&child, kGuardElemDim);
	pRebar->DimConc(&child);
	*pDom << child;
}

void CDrawGuardFenceRebar::DimMainRebar(CDavaro* pDom, long nGuard)
{
	CGuardFenceRebar* pRebar = GetGuardRebar(nGuard);
	if (pDom == nullptr || pRebar == nullptr)
		return;
	CDavaro child(pDom);
	SetEnv(&child, kGuardElemDim);
	pRebar->DimMainRebar(&child);
	*pDom << child;
}

void CDrawGuardFenceRebar::DimDistRebar(CDavaro* pDom, long nGuard)
{
	CGuardFenceRebar* pRebar = GetGuardRebar(nGuard);
	if (pDom == nullptr || pRebar == nullptr)
		return;
	CDavaro child(pDom);
	SetEnv(&child, kGuardElemDim);
	pRebar->DimDistBar(&child);
	*pDom << child;
}

void CDrawGuardFenceRebar::DimShearRebar(CDavaro* pDom, long nGuard)
{
	CGuardFenceRebar* pRebar = GetGuardRebar(nGuard);
	if (pDom == nullptr || pRebar == nullptr)
		return;
	CDavaro child(pDom);
	SetEnv(&child, kGuardElemDim);
	pRebar->DimShearRebar(&child);
	*pDom << child;
}

void CDrawGuardFenceRebar::DrawGroundLine(CDavaro* pDom, long nGuard)
{
	CGuardFenceRebar* pRebar = GetGuardRebar(nGuard);
	if (pDom == nullptr || pRebar == nullptr)
		return;
	pDom->SetLTScale(kGuardGroundLTScale);
	CDavaro child(pDom);
	SetEnv(&child, kGuardElemGround);
	pRebar->DrawGoundLine(&child);
	*pDom << child;
}

void CDrawGuardFenceRebar::MarkRebar(CDavaro* pDom, long nGuard)
{
	if (pDom == nullptr || GetGuardRebar(nGuard) == nullptr)
		return;
	CDavaro child(pDom);
	MarkMainRebar(&child, nGuard);
	MarkDistRebar(&child, nGuard);
	MarkShearRebar(&child, nGuard);
	*pDom << child;
}

void CDrawGuardFenceRebar::MarkMainRebar(CDavaro* pDom, long nGuard)
{
	CGuardFenceRebar* pRebar = GetGuardRebar(nGuard);
	if (pDom == nullptr || pRebar == nullptr)
		return;
	switch (pRebar->GetTypePlacingRebar())
	{
	case 1: MarkMainRebarType1(pDom, nGuard); break;
	case 2: MarkMainRebarType2(pDom, nGuard); break;
	case 3: MarkMainRebarType3(pDom, nGuard); break;
	case 4: MarkMainRebarType4(pDom, nGuard); break;
	case 5: MarkMainRebarType5(pDom, nGuard); break;
	case 6: MarkMainRebarType6(pDom, nGuard); break;
	case 7: MarkMainRebarType7(pDom, nGuard); break;
	default: break;
	}
}

void CDrawGuardFenceRebar::MarkMainByTable(CDavaro* pDom, long nGuard, const CDPointArray& poly, const MainMark* pMarks,
                                           long nMarks)
{
	CGuardFenceRebar* pRebar = GetGuardRebar(nGuard);
	if (pDom == nullptr || pRebar == nullptr)
		return;
	CDavaro child(pDom);
	SetEnv(&child, kGuardElemDim);
	CConcSymbol sym(m_pDataManage ? m_pDataManage->GetOptionStd() : nullptr);
	const int nDir = pRebar->GetDirection();
	for (long m = 0; m < nMarks; ++m)
	{
		const MainMark& mk = pMarks[m];
		if (mk.i >= poly.GetSize() || mk.j >= poly.GetSize())
			continue;
		const CDPoint pt = GuardMidPoint(poly[mk.i], poly[mk.j]);
		const int nSide = nDir == 0 ? mk.nSide0 : mk.nSide1;
		const CString sMark = GetMarkText(pRebar, nGuard, mk.nBar);
		const CString sDia = pRebar->GetTextMainBarDia(static_cast<int>(mk.nBar - 1));
		if (mk.nForm == kGuardFormUpper)
			sym.RebarMarkLineUpper(&child, pt, sMark, sDia, nSide, 0.0, 1, 0, CString(), CDPoint(0, 1), 0);
		else
			sym.RebarMarkLineSide(&child, pt, sMark, sDia, nSide, 0.0, 1, CString(), 1, 0);
	}
	*pDom << child;
}

void CDrawGuardFenceRebar::MarkMainRebarType1(CDavaro* pDom, long nGuard)
{
	CGuardFenceRebar* pRebar = GetGuardRebar(nGuard);
	if (pRebar == nullptr)
		return;
	static const MainMark marks[] = {{1, 1, 2, kGuardFormSide, 1, 0}, {2, 4, 5, kGuardFormUpper, 1, 0}, {3, 5, 6, kGuardFormSide, 0, 1}};
	MarkMainByTable(pDom, nGuard, pRebar->GetPosMainRebarType1(), marks, 3);
}

void CDrawGuardFenceRebar::MarkMainRebarType2(CDavaro* pDom, long nGuard)
{
	CGuardFenceRebar* pRebar = GetGuardRebar(nGuard);
	if (pDom == nullptr || pRebar == nullptr)
		return;
	// One polyline per bar: bar 1 at its vertices 1 and 2, bars 2 and 3 at 0 and 1.
	const std::vector<CDPointArray> bars = pRebar->GetPosMainRebarType2();
	static const MainMark marks[] = {{1, 1, 2, kGuardFormSide, 1, 0}, {2, 0, 1, kGuardFormSide, 1, 0}, {3, 0, 1, kGuardFormSide, 0, 1}};
	CDavaro child(pDom);
	for (size_t k = 0; k < bars.size() && k < 3; ++k)
		MarkMainByTable(&child, nGuard, bars[k], &marks[k], 1);
	*pDom << child;
}

void CDrawGuardFenceRebar::MarkMainRebarType3(CDavaro* pDom, long nGuard)
{
	CGuardFenceRebar* pRebar = GetGuardRebar(nGuard);
	if (pRebar == nullptr)
		return;
	static const MainMark marks[] = {{1, 0, 1, kGuardFormSide, 0, 0}};
	MarkMainByTable(pDom, nGuard, pRebar->GetPosMainRebarType3(), marks, 1);
}

void CDrawGuardFenceRebar::MarkMainRebarType4(CDavaro* pDom, long nGuard)
{
	CGuardFenceRebar* pRebar = GetGuardRebar(nGuard);
	if (pRebar == nullptr)
		return;
	static const MainMark marks[] = {{1, 2, 3, kGuardFormSide, 0, 0}};
	MarkMainByTable(pDom, nGuard, pRebar->GetPosMainRebarType4(), marks, 1);
}

void CDrawGuardFenceRebar::MarkMainRebarType5(CDavaro* pDom, long nGuard)
{
	CGuardFenceRebar* pRebar = GetGuardRebar(nGuard);
	if (pRebar == nullptr)
		return;
	static const MainMark marks[] = {{1, 2, 3, kGuardFormSide, 1, 0},
	                                 {2, 4, 5, kGuardFormUpper, 1, 0},
	                                 {3, 5, 6, kGuardFormSide, 0, 1},
	                                 {4, 3, 8, kGuardFormSide, 1, 0}};
	MarkMainByTable(pDom, nGuard, pRebar->GetPosMainRebarType5(), marks, 4);
}

void CDrawGuardFenceRebar::MarkMainRebarType6(CDavaro* pDom, long nGuard)
{
	CGuardFenceRebar* pRebar = GetGuardRebar(nGuard);
	if (pRebar == nullptr)
		return;
	static const MainMark marks[] = {{1, 3, 4, kGuardFormSide, 1, 0}, {2, 5, 6, kGuardFormSide, 0, 1}, {3, 3, 8, kGuardFormSide, 0, 1}};
	MarkMainByTable(pDom, nGuard, pRebar->GetPosMainRebarType6(), marks, 3);
}

void CDrawGuardFenceRebar::MarkMainRebarType7(CDavaro* pDom, long nGuard)
{
	CGuardFenceRebar* pRebar = GetGuardRebar(nGuard);
	if (pRebar == nullptr)
		return;
	static const MainMark marks[] = {{1, 3, 4, kGuardFormSide, 1, 0}, {2, 5, 6, kGuardFormSide, 0, 1}, {3, 3, 8, kGuardFormSide, 0, 1}};
	MarkMainByTable(pDom, nGuard, pRebar->GetPosMainRebarType7(), marks, 3);
}

void CDrawGuardFenceRebar::MarkDistRebar(CDavaro* pDom, long nGuard)
{
	CGuardFenceRebar* pRebar = GetGuardRebar(nGuard);
	if (pDom == nullptr || pRebar == nullptr)
		return;
	const int nType = pRebar->GetTypePlacingRebar();
	CDPointArray pts;
	bool bType4 = false;
	CDPointArray front;
	switch (nType)
	{
	case 1: pRebar->GetPosDistRebarType1(front, pts); break;
	case 2: pRebar->GetPosDistRebarType2(front, pts); break;
	case 5: pRebar->GetPosDistRebarType5(front, pts); break;
	case 6: pRebar->GetPosDistRebarType6(front, pts); break;
	case 7: pRebar->GetPosDistRebarType7(front, pts); break;
	case 4:
	{
		const std::vector<CDPointArray> lists = pRebar->GetPosDistRebarType4();
		if (!lists.empty())
			pts = lists.front();
		bType4 = true;
		break;
	}
	default: return;
	}
	if (pts.GetSize() < 2)
		return;
	CDavaro child(pDom);
	SetEnv(&child, kGuardElemDim);
	CConcSymbol sym(m_pDataManage->GetOptionStd());
	const CDPoint P0 = pts[0], P1 = pts[1];
	const CDPoint M = GuardMidPoint(P0, P1);
	const double L = (P1 - P0).GetLength();
	const bool bLeft = bType4 || pRebar->GetDirection() != 0;
	const CDPoint pt(bLeft ? M.x - L / 2.0 : M.x + L / 2.0, M.y);
	const int nSide = bLeft ? 1 : 0;
	const CString sMark = GetMarkText(pRebar, nGuard, pRebar->GetCntMainRebar() + 1);
	const CString sDia = pRebar->GetTextDistBarDia();
	if (bType4)
	{
		child.LineTo(P0, pt);
		child.LineTo(P1, pt);
		sym.RebarMarkLineSide(&child, pt, sMark, sDia, nSide, 0.2 * L, 0, CString(), 1, 0);
	}
	else
	{
		sym.RebarMarkLineSide(&child, pt, sMark, sDia, nSide, 0.2 * L, 0, CString(), 1, 0);
		child.LineTo(P0, pt);
		child.LineTo(P1, pt);
	}
	*pDom << child;
}

void CDrawGuardFenceRebar::MarkShearRebar(CDavaro* pDom, long nGuard)
{
	CGuardFenceRebar* pRebar = GetGuardRebar(nGuard);
	if (pDom == nullptr || pRebar == nullptr)
		return;
	CDPointArray pts;
	switch (pRebar->GetTypePlacingRebar())
	{
	case 1: pts = pRebar->GetPosShearRebarType1(); break;
	case 2: pts = pRebar->GetPosShearRebarType2(); break;
	case 5: pts = pRebar->GetPosShearRebarType5(); break;
	case 6: pts = pRebar->GetPosShearRebarType6(); break;
	case 7: pts = pRebar->GetPosShearRebarType7(); break;
	default: return;
	}
	CDavaro child(pDom);
	SetEnv(&child, kGuardElemDim);
	CConcSymbol sym(m_pDataManage->GetOptionStd());
	const CString sDia = pRebar->GetTextShearBarDia();
	for (long i = 0; 2 * i + 1 < pts.GetSize(); ++i)
	{
		const CDPoint pt = GuardMidPoint(pts[2 * i], pts[2 * i + 1]);
		const CString sMark = GetMarkText(pRebar, nGuard, pRebar->GetCntMainRebar() + 2 + i);
		sym.RebarMarkLineLower(&child, pt, sMark, sDia, 0, child.Always(12), 1, 0, CString(), CDPoint(0, 1), 0);
	}
	*pDom << child;
}
