// The connectors on the upper flange with their dimension chain, the web
// factory joints, the horizontal-bracing gussets and the bracket flanges of
// the cross beams in the girder elevation.
#include "VelmoDBDraw/section/DrawJong.h"

#include "VelmoDBDraw/section/DrawJongCommon.h"
#include "VelmoDBDraw/foundation/symbols/SymbolDom.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateSangSeDo.h"

#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>

using namespace jong_common;

namespace jong_stud
{
constexpr double kStudDimScale = 50.0;
constexpr double kStudChainAbove = 100.0;
// A text fits its dimension when 1.1 times its width does.
constexpr double kStudTextRoom = 1.1;
}  // namespace jong_stud

void CVelmoDrawJong::DimJongStud(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd)
{
	using namespace jong_stud;
	if (pDom == nullptr || JongRangeEmpty(pBxStt, pBxEnd))
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	const CPlateSangSeDo* pSang = pGir->GetSangse();
	CPlateBasicIndex* pLast = pBxEnd;
	if (pLast == nullptr)
		pLast = CPlateBxFinder(pGir).GetBxLast(BX_END_GIRDER);
	if (pSang == nullptr || pLast == nullptr || pGir->GetLine() == nullptr)
		return;
	const CGlobarOption* pOpt = JongOption(m_pDataManage);
	const double s1 = pBxStt->GetStation(), s2 = pLast->GetStation(), e = pGir->m_dGirderCenter;
	auto X = [&](double s) { return s1 + pGir->GetLine()->GetLengthByDis(s1, s, e); };
	const double XE = X(s2);
	JongStyle(m_pDataManage, pDom, kJongEnvDimension);
	CDavaro child(pDom);
	child.SetScaleDim(kStudDimScale);
	child.SetDirection("TOP");
	child.DimMoveTo(s1, JongTop(pGir, s1) + kStudChainAbove, 0, CString());
	auto repeat = [&](long n, double d) {
		CString s;
		s.Format("%s", pOpt != nullptr ? (LPCTSTR)pOpt->GetStrRepeat(n, d, FALSE) : "");
		return s;
	};
	// Spacing shown: with the table in actual girder lengths the group's
	// drawn length over its count, with alignment lengths the stored one.
	const CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	const bool bGirderLengths = pBridge == nullptr || pBridge->GetStudLengthType() == 0;
	bool bFirstPlace = false;
	double S = 0.0, O = s1;
	for (int i = 0; i < CPlateSangSeDo::kTable; ++i)
	{
		const long c = pSang->m_nTableC[i];
		const double sp = pSang->m_dTableD[i];
		if (c == 0 && sp == 0.0)
			break;
		// A group starting at or beyond the range end ends the chain.
		if (O >= XE)
			break;
		S += c * sp;
		double Ek = X(s1 + S);
		if (Ek >= XE)
			Ek = XE;
		const double d = Ek - O;
		const CString T = repeat(c, bGirderLengths && c != 0 ? d / c : sp);
		const double W = child.GetTextWidth(T);
		bool bSecond = false;
		if (W * kStudTextRoom <= d || i == 0)
			bFirstPlace = true;
		else
		{
			const long cp = pSang->m_nTableC[i - 1];
			const double spp = pSang->m_dTableD[i - 1];
			const bool bPrevCrowded = child.GetTextWidth(repeat(cp, spp)) * kStudTextRoom > cp * spp;
			if (bPrevCrowded && bFirstPlace)
			{
				bSecond = true;
				bFirstPlace = false;
			}
			else
				bFirstPlace = true;
		}
		child.DimLineToExtend(d, 0, bSecond ? CString() : T, bSecond ? T : CString(), 1, 0);
		O = Ek;
	}
	*pDom << child;
}

// ---- connectors, web factory joints, gussets and bracket flanges ----------

namespace jong_attach
{
// Connector kinds of the girder's detail setting.
constexpr BYTE kConnectorAnchor = 0;
constexpr BYTE kConnectorStud = 1;
constexpr BYTE kConnectorBlock = 2;
// The stud head overhangs its shank by this much on each side (mm).
constexpr double kStudHeadOverhang = 5.0;
constexpr double kWebMarkBelow = 12.0;
constexpr double kCutMarkAbove = 20.0;
constexpr double kCutMarkRadius = 2.5;

// The connectors' base line: the flange reference line, raised by the
// upper plate when the upper height base is not 0.
double StudBase(CDataManage* pDM, CPlateGirderApp* pGir, double s)
{
	double t = 0.0;
	const CGlobarOption* pOpt = JongOption(pDM);
	if (pOpt != nullptr && pOpt->GetDesignHeigtBaseUpper())
		if (const CPlateBasicIndex* pBx = pGir->GetBxByStation(s))
			t = JongPlateThick(pBx, 0, s >= pBx->GetStation());
	return JongTop(pGir, s) + t;
}

void DrawStud(CDavaro* pDom, const CPlateSangSeDo* pSang, double x, double y0)
{
	const double D = pSang->m_dStud[0], H = pSang->m_dStud[1], E = pSang->m_dStud[2];
	JongLine(pDom, CDPoint(x - D / 2, y0), CDPoint(x - D / 2, y0 + H));
	JongLine(pDom, CDPoint(x + D / 2, y0), CDPoint(x + D / 2, y0 + H));
	pDom->Rectangle(x - D / 2 - kStudHeadOverhang, y0 + H, x + D / 2 + kStudHeadOverhang, y0 + H + E);
}

void DrawConnector(CDavaro* pDom, const CPlateSangSeDo* pSang, double x, double y0)
{
	switch (pSang->m_bStudKind)
	{
	case kConnectorAnchor:
		// The anchor bar's own sizes (the anchor input's A, B, C and
		// diameter), not the stud's.
		pDom->AnchorBarFront(x, y0, pSang->m_dSlabAnchor[3], 0.0, pSang->m_dSlabAnchor[0], pSang->m_dSlabAnchor[1]);
		break;
	case kConnectorStud: DrawStud(pDom, pSang, x, y0); break;
	case kConnectorBlock:
	{
		const double W = pSang->m_dSquareStud[1], Hb = pSang->m_dSquareStud[0];
		pDom->Rectangle(x - W / 2, y0 + Hb, x + W / 2, y0);
		break;
	}
	default: break;
	}
}

// A rectangle as four lines from the top-left corner round.
void BoxLines(CDavaro* pDom, double xc, double yc, double a, double t)
{
	const double top = yc + t / 2, bottom = yc - t / 2;
	JongLine(pDom, CDPoint(xc - a, top), CDPoint(xc + a, top));
	JongLine(pDom, CDPoint(xc + a, top), CDPoint(xc + a, bottom));
	JongLine(pDom, CDPoint(xc + a, bottom), CDPoint(xc - a, bottom));
	JongLine(pDom, CDPoint(xc - a, bottom), CDPoint(xc - a, top));
}

const CPlateCrossBeam* BeamOf(const CPlateBasicIndex* pBx)
{
	const CSection* pSec = pBx != nullptr ? pBx->GetSection() : nullptr;
	return pSec != nullptr && pSec->GetenDetType() == CSection::SECDET_CROSSBEAM ? pSec->GetCrossBeam() : nullptr;
}
}  // namespace jong_attach

void CVelmoDrawJong::DrawStudBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nOption)
{
	using namespace jong_attach;
	(void)nOption;
	if (pDom == nullptr || pBxStt == nullptr || pBxStt->GetGirder() == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	const CPlateSangSeDo* pSang = pGir->GetSangse();
	CPlateBasicIndex* pLast = pBxEnd != nullptr ? pBxEnd : CPlateBxFinder(pGir).GetBxLast(BX_END_GIRDER);
	if (pSang == nullptr || pLast == nullptr)
		return;
	const double s0 = pBxStt->GetStation(), s1 = pLast->GetStation();
	double s = pGir->GetSSS(OFF_STT_GIRDER);
	CDavaro child(pDom);
	for (int k = 0; k < CPlateSangSeDo::kTable; ++k)
	{
		const double L = pSang->m_nTableC[k] * pSang->m_dTableD[k];
		if (L < 1.0)
			break;
		s += L;
		if (s < s0 || s > s1)
			continue;
		if (k + 1 >= CPlateSangSeDo::kTable || pSang->m_nTableC[k + 1] == 0)
			break;
		if (pGir->GetBxByStation(s, 0) == nullptr)
			break;
		DrawConnector(&child, pSang, JongX(pGir, s0, s), StudBase(m_pDataManage, pGir, s));
	}
	*pDom << child;
	if (pSang->m_bStudOption[2])
	{
		JongWalk(pBxStt, pBxEnd, BX_SPLICE, [&](CPlateBasicIndex* pBx) {
			const double sp = pBx->GetStation();
			const CGlobarOption* pOpt = JongOption(m_pDataManage);
			const double t = pOpt != nullptr && pOpt->GetDesignHeigtBaseUpper()
			                     ? pGir->GetThickJewon(0, pBx, 0, 0, 0, TRUE, TRUE)
			                     : 0.0;
			DrawStud(&child, pSang, JongX(pGir, s0, sp), JongTop(pGir, sp) + t);
			return true;
		});
		*pDom << child;
	}
}

void CVelmoDrawJong::DrawFactJongBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, BOOL bMark,
                                    BOOL bCut, BOOL bCutMark)
{
	using namespace jong_attach;
	if (pDom == nullptr || pBxStt == nullptr || pBxStt->GetGirder() == nullptr || m_pDataManage == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	const double s0 = pBxStt->GetStation();
	CDavaro child(pDom);
	JongWalk(pBxStt, pBxEnd, BX_WEB, [&](CPlateBasicIndex* pBx) {
		if (pBx->IsState(BX_SPLICE))
			return true;
		const double s = pBx->GetStation(), x = JongX(pGir, s0, s);
		const double yU = pGir->GetElevationFlangeCamber(s, 0.0, pBx->GetAngle(), TRUE);
		const double yL = pGir->GetElevationFlangeCamber(s, 0.0, pBx->GetAngle(), FALSE);
		JongStyle(m_pDataManage, &child, kJongEnvOutline);
		child.MoveTo(x, yU);
		child.LineTo(x, yL);
		const double scale = child.GetScaleDim();
		if (bMark)
		{
			CSymbolDom sym(pDom, m_pDataManage->GetOptionStd(), nullptr);
			JongStyle(m_pDataManage, &sym, kJongEnvShoeName);
			sym.TextCircle(x, yL - kWebMarkBelow * scale, "WF", 0, TRUE, TRUE, 0.0);
			*pDom << sym;
		}
		if (bCut)
		{
			CSymbolDom sym(pDom, m_pDataManage->GetOptionStd(), nullptr);
			if (bCutMark)
				sym.DrawSymbolCuttingMark(CDPoint(x, yU + child.Always(kCutMarkAbove)), kCutMarkRadius * scale, 0.0);
			else
				sym.DrawSymbolCuttingS(x, (yU + yL) / 2, 0.0);
			*pDom << sym;
		}
		return true;
	});
	*pDom << child;
}

void CVelmoDrawJong::DrawHGuessetBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd)
{
	if (pDom == nullptr || pBxStt == nullptr || pBxStt->GetGirder() == nullptr || m_pDataManage == nullptr ||
	    m_pDataManage->GetBridge() == nullptr || !m_pDataManage->GetBridge()->IsPlateGir())
		return;
	const double s0 = pBxStt->GetStation();
	CDavaro child(pDom);
	JongWalk(pBxStt, pBxEnd, BX_HBRACINGGUSSET, [&](CPlateBasicIndex* pBx) {
		DrawHGuessetOnBx(&child, pBx, s0);
		return true;
	});
	*pDom << child;
}

void CVelmoDrawJong::DrawHGuessetOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, double dStaRef)
{
	const CHBracingGusset* g = pBx != nullptr ? pBx->GetHBracingGusset() : nullptr;
	if (pDom == nullptr || g == nullptr || !g->IsReal() || pBx->GetGirder() == nullptr)
		return;
	CPlateGirderApp* pGir = pBx->GetGirder();
	const double s = pBx->GetStation(), x = JongX(pGir, dStaRef, s);
	const double y0 = JongBottom(pGir, s) + g->m_dHeight;
	// Along the lower flange's slope at the Bx.
	const double m = pGir->GetGiulFlangeUpperLower(s, 0.0, FALSE);
	const CDPoint u = CDPoint(1.0, m) * (1.0 / std::sqrt(1.0 + m * m));
	const CDPoint n(u.y, -u.x);
	const double t = g->m_dT;
	const double W1 = g->m_W[0], W2 = g->m_W[1], W3 = g->m_W[2], W4 = g->m_W[3];
	auto side = [&](double Lp, double dir) {
		CDavaro child(pDom);
		const CDPoint P0(x, y0), P1 = P0 + u * (dir * Lp), P2 = P1 + n * t, P3(x, y0 - t / std::fabs(u.x));
		JongLine(&child, P0, P1);
		JongLine(&child, P1, P2);
		JongLine(&child, P2, P3);
		*pDom << child;
	};
	if (W1 > 0.0 || W3 != 0.0)
		side(std::max(W1, W3), -1.0);
	if (W2 > 0.0 || W4 > 0.0)
		side(std::max(W2, W4), 1.0);
}

void CVelmoDrawJong::DrawCrossBeamBrkFlangeBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd)
{
	if (pDom == nullptr || pBxStt == nullptr || pBxStt->GetGirder() == nullptr)
		return;
	const double s0 = pBxStt->GetStation();
	CDavaro child(pDom);
	JongWalk(pBxStt, pBxEnd, BX_CROSSBEAM_VBRACING, [&](CPlateBasicIndex* pBx) {
		const CSection* pSec = pBx->GetSection();
		if (pSec != nullptr && pSec->GetenDetType() == CSection::SECDET_CROSSBEAM)
			DrawCrossBeamBrkFlangeOnBx(&child, pBx, s0);
		return true;
	});
	*pDom << child;
}

void CVelmoDrawJong::DrawCrossBeamBrkFlangeOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, double dStaRef)
{
	using namespace jong_attach;
	if (pDom == nullptr || pBx == nullptr || pBx->GetGirder() == nullptr || m_pDataManage == nullptr ||
	    m_pDataManage->GetBridge() == nullptr)
		return;
	CDararIzidurApp* pBridge = m_pDataManage->GetBridge();
	CPlateGirderApp* pGir = pBx->GetGirder();
	const CPlateCrossBeam* cb = BeamOf(pBx);
	const CHBracingGusset* g = pBx->GetHBracingGusset();
	const long i = pBx->GetNumberGirder(), nGir = pBridge->GetGirdersu();
	const double s = pBx->GetStation();
	const double G = pGir->GetHeightGirderByStaAng(s, 0.0, JongSquare(), TRUE, FALSE);
	const CPlateCrossBeam* cbL = nullptr;
	if (i > 0)
		cbL = BeamOf(pBx->GetBxMatchByCrossBeam(pBridge->GetGirder(i - 1), 0));
	const CPlateCrossBeam* B = nullptr;
	double D = 0.0;
	if (i == 0)
	{
		if (cb != nullptr && cb->m_bBracketLeft && (g == nullptr || !g->IsReal(1)))
			B = cb, D = cb->m_LH;
	}
	else if (i == nGir - 1)
	{
		if (cbL != nullptr && cbL->m_bBracketRight && (g == nullptr || !g->IsReal(0)))
			B = cbL, D = cbL->m_RH;
	}
	else if ((g == nullptr || !g->IsReal()) && cbL != nullptr)
	{
		if (cb != nullptr && cb->m_bBracketLeft == 1 && (cbL->m_bBracketRight == 0 || cbL->m_bBracketRight == 1))
			B = cb, D = cb->m_LH;
		else if (cbL->m_bBracketRight == 1 && (cb == nullptr || cb->m_bBracketLeft == 0))
			B = cbL, D = cbL->m_RH;
	}
	if (B == nullptr)
		return;
	CDavaro child(pDom);
	JongStyle(m_pDataManage, &child, kJongEnvOutline);
	const double x = JongX(pGir, dStaRef, s), yU = JongTop(pGir, s);
	const double a = B->m_uM + B->m_uN;
	if (D > 0.0)
		BoxLines(&child, x, yU - D - B->m_T2 / 2, a, B->m_T2);
	if (B->m_H < G)
		BoxLines(&child, x, yU - D - B->m_T2 - B->m_H - B->m_T1 / 2, a, B->m_T1);
	*pDom << child;
}
