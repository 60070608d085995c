#include "VelmoDBDraw/crossmember/DrawCross.h"

#include "VelmoDBDraw/crossmember/DrawCrossFrame.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateOutline.h"
#include "VelmoData/girder/PlateSangSeDo.h"

#include <DavaroGeo/Vector.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>

#include <cmath>

namespace draw_cross
{
void BuildBoltRecords(CPlateBasicIndex* pBx, CPlateCrossBeam* pCr)
{
	for (long nSide = 0; nSide < 2; ++nSide)
	{
		CPlatePieceObject web(pBx->GetGirder(), -1, nullptr, 0, nSide);
		pCr->CreatePieceObjPlateMainPlate(&web);
		pCr->CreatePieceObjPlateMainPlateBolt(&web, TRUE, TRUE);
		CPlatePieceObject plate(pBx->GetGirder(), -1, nullptr, 0, nSide);
		pCr->CreatePieceObjPlateGassetPlateByBolt(&plate, TRUE, TRUE);
	}
}
}  // namespace draw_cross

namespace draw_cross_end
{
constexpr double kStiffNoteRate = 0.3;
constexpr double kNoteLeg = 20.0;
constexpr double kRadiusLeg = 8.0;
constexpr double kWeldSize = 6.0;
constexpr double kNextBeamClear = 100.0;
constexpr double kRootHalf = 0.7071067811865476;
const char* const kStiffNote = "수직보강재";
const char* const kHBracingNote = "수평브레이싱 참조";
// Leader directions of the horizontal-bracing note: down and to the right at
// the left end, up and to the right at the right end.
constexpr long kLeaderLeftEnd = 7;
constexpr long kLeaderRightEnd = 1;

using draw_cross::Num;

// One girder at its Bx.
struct GirderAt
{
	double Gh = 0, tUf = 0, tLf = 0, tW = 0, Wu = 0, Wl = 0;
	CVector size;
};

GirderAt ReadGirderAt(CPlateGirderApp* pGir, CPlateBasicIndex* pBx, long nFace)
{
	GirderAt g;
	const double s = pBx->GetStation();
	g.Gh = pGir->GetHeightGirderByStaAng(s, 0.0, CDPoint(0.0, 1.0), 1, 0);
	g.tUf = pGir->GetThickFactByStation(s, 0, 0);
	g.tLf = pGir->GetThickFactByStation(s, 1, 0);
	g.tW = pGir->GetThickFactByStation(s, 2, 0);
	g.Wu = pGir->GetWidthOnStation(s, 1, 1);
	g.Wl = pGir->GetWidthOnStation(s, 0, 1);
	g.size = pGir->GetJewonTotal(5, pBx, 0, nFace, 0, 1, 1);
	return g;
}

// The girder's corner radius for a flange of thickness t: the first for
// flanges up to 16 mm, the second for thicker ones.
double CornerRadius(const CPlateGirderApp* pGir, double t)
{
	const CPlateSangSeDo* p = pGir ? pGir->GetSangse() : nullptr;
	if (p == nullptr)
		return 0.0;
	return p->GetScallopRadius(t > CPlateSangSeDo::kScallopThickLimit ? 1 : 0);
}

CString RadiusText(double r)
{
	CString s;
	s.Format("R=%d", static_cast<int>(r));
	return s;
}


// The web bolts of an end without splice, with the stiffening plate's
// bolts when there is one; pOut the direction away from the web bolts'
// far side, pIn the other.
void WebBoltChains(CDavaro* d, const CPlateCrossBeam& c, CDPoint Pw, const char* pOut, const char* pIn, bool bPlate,
                   CDPoint Pt, double tH, long tE, long tF, double G11)
{
	const CString e;
	const double n = static_cast<double>(c.m_wE * c.m_wF);
	const double g = (c.m_H - n) / 2.0;
	d->SetDirection(pOut);
	d->DimMoveTo(Pw.x, Pw.y - g, 0, e, 0, 1);
	d->DimLineTo(g, 0, Num(g), 1);
	CString s1, s2;
	if (c.m_wE > 1)
	{
		s1.Format("%ld@%ld", c.m_wE, c.m_wF);
		s2 = "=" + Num(n);
	}
	else
		s1 = Num(static_cast<double>(c.m_wF));
	d->DimLineToExtend(n, 0, s1, s2, 1, 0);
	d->DimLineTo(g, 0, Num(g), 1);
	d->SetDirection(pIn);
	d->DimMoveTo(Pw.x, Pw.y + g + n - c.m_wH, 0, e, 0, 1);
	d->DimLineTo(c.m_wH, 0, Num(c.m_wH), 1);
	d->SetDirection(pOut);
	d->DimMoveTo(Pw.x, Pw.y - g, 1, e, 0, 1);
	d->DimLineTo(c.m_H, 1, Num(c.m_H), 1);
	if (!bPlate)
		return;
	const double m = static_cast<double>(tE * tF);
	const double g2 = (tH - m) / 2.0;
	d->DimMoveTo(Pt.x, Pt.y - g2, 0, e, 1, 1);
	d->DimLineTo(g2, 0, Num(g2), 1);
	d->DimLineTo(m, 0, Num(m), 1);
	d->DimLineTo(g2, 0, Num(g2), 1);
	d->DimLineToExtend(G11, 0, e, Num(G11), 1, 0);
	d->DimMoveTo(Pt.x, Pt.y - g2, 1, e, 1, 1);
	d->DimLineTo(G11 + tH, 1, Num(G11 + tH), 1);
}

// The girder-side heights from the girder bottom: B, T1, H and, under a
// gap, T2 and the gap itself.
void HeightChain(CDavaro* d, const char* pDir, double x, double y, const GirderAt& g, const CPlateCrossBeam& c,
                 double dGap)
{
	const double B = g.Gh - (dGap + c.m_T1 + c.m_H + (dGap > 0.0 ? c.m_T2 : 0.0));
	d->SetDirection(pDir);
	d->DimMoveTo(x, y, 0, CString(), 0, 1);
	d->DimLineTo(B, 0, Num(B), 1);
	d->DimLineTo(c.m_T1, 0, Num(c.m_T1), 1);
	d->DimLineTo(c.m_H, 0, Num(c.m_H), 1);
	if (dGap > 0.0)
	{
		d->DimLineTo(c.m_T2, 0, Num(c.m_T2), 1);
		d->DimLineTo(dGap, 0, Num(dGap), 1);
	}
}

void Seg(CDavaro* d, double v)
{
	d->DimLineTo(v, 0, Num(v), 1);
}

// The horizontal-bracing gusset on the bay's side of the girder at pBx (the
// next-girder side at the left end, bNext; the previous-girder side at the
// right end), seen edge-on: at the plate's far end, the height of its lower
// face above the girder's bottom y0 and its thickness, and the note that
// sends the reader to the bracing's own sheet, pointing at the plate's edge.  The plate's extent runs along
// the beam and is no height: the chain measures the plate as drawn.
void GussetChain(CDavaro* d, CDataManage* pDM, CPlateBasicIndex* pBx, bool bNext, double y0)
{
	const CHBracingGusset* pGu = pBx ? pBx->GetHBracingGusset() : nullptr;
	draw_cross::HGussetEdge edge;
	if (pGu == nullptr || !pGu->IsReal() || !draw_cross::HGussetEdgeFront(pDM, pBx, bNext, edge))
		return;
	const CString e;
	const CDPoint low = edge.end - CDPoint(0.0, edge.dT);
	d->SetDirection(bNext ? "RIGHT" : "LEFT");
	d->DimMoveTo(low.x, y0, 0, e, 1, 1);
	// A sloped beam sets the plate's end off the whole millimetre its
	// position is given in.
	const double h = low.y - y0;
	d->DimLineTo(h, 0, Num(CDelvoOptionStd::CutLength(h)), 1);
	Seg(d, edge.dT);
	d->SetDirection("TOP");
	d->CircleArrow(low.x, low.y + edge.dT / 2.0, d->Always(kNoteLeg), d->GetTextWidth(kHBracingNote, 0),
	               bNext ? kLeaderLeftEnd : kLeaderRightEnd, kHBracingNote, e, 0);
}

// The girder's hunch points at the Bx, zero where the girder gives none.
void ReadHunch(CPlateGirderApp* pGir, CPlateBasicIndex* pBx, CDPoint (&A)[draw_cross::kHunchPoints])
{
	for (CDPoint& p : A)
		p = CDPoint(0.0, 0.0);
	pGir->GetHunchXyDom(pBx, A, 1, 0, 0);
}

// What both end sets read of the cross beam at the Bx: its bracket flags,
// the gusset sizes and its outline points, its bolt records built first.
struct BeamEnds
{
	bool bL = false, bR = false;
	double G = 0.0, G11 = 0.0;
	CDPoint q[10];
};

BeamEnds ReadBeamEnds(CDararIzidurApp* pBridge, CPlateBasicIndex* pBx, CPlateCrossBeam* pCr)
{
	BeamEnds b;
	b.bL = pCr->m_bBracketLeft != 0, b.bR = pCr->m_bBracketRight != 0;
	b.G = pBridge->GetGussetPlateJewon(pBx, !b.bL && !b.bR ? 1 : 0, 1);
	b.G11 = pBridge->GetGussetPlateJewon(pBx, 1, 11);
	draw_cross::BuildBoltRecords(pBx, pCr);
	pCr->GetCrossXyDom(b.q);
	return b;
}
}  // namespace draw_cross_end

void CVelmoDrawCross::DimCRBeamSangseOne(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	using namespace draw_cross_end;
	CPlateCrossBeam* pCr = draw_cross::CrossBeamOf(pBx);
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pCr == nullptr || pBridge == nullptr || pBx->GetGirder() == nullptr)
		return;
	CPlateGirderApp* pGir = pBx->GetGirder();
	CPlateCrossBeam& c = *pCr;
	const GirderAt g = ReadGirderAt(pGir, pBx, 1);
	CDPoint A[draw_cross::kHunchPoints];
	ReadHunch(pGir, pBx, A);
	const CDPoint mid = (A[1] + A[2]) * 0.5;
	const CVStiff* pVs = c.GetVStiff();
	const double w0 = pVs ? pVs->m_dWidth[0] : 0.0, w1 = pVs ? pVs->m_dWidth[1] : 0.0;
	const BeamEnds b = ReadBeamEnds(pBridge, pBx, pCr);
	const bool bL = b.bL;
	const double G = b.G, G11 = b.G11;
	const CDPoint* q = b.q;
	const CString e;
	draw_cross::Child child(m_pDataManage, pDom);
	child.Env(draw_cross::kEnvDim);
	CDavaro* d = child.Dom();
	if (w1 > 0.0 && g.size.z > 0.0)
		d->CircleArrow(mid.x + kStiffNoteRate * w1, A[1].y - g.Gh + w1 / 2.0, w1, -2.0 * w1, 3, kStiffNote,
		               CDelvoOptionStd::GetPlateJewonString(1, g.size.x, g.size.y, g.size.z, "PL", 0), 0);
	HeightChain(d, "LEFT", A[1].x, A[1].y - g.Gh, g, c, c.m_LH);
	DimCRBeamSpliceTotal(d, pBx, q[2].x, q[2].y, 0, 2);
	if (!bL)
		WebBoltChains(d, c, c.m_xyScratch[0], "RIGHT", "LEFT", c.m_bBracketBoard != 0, c.m_xyScratch[1], c.m_tlH,
		              c.m_tlE, c.m_tlF, G11);
	d->SetDirection("BOTTOM");
	d->DimMoveTo(mid.x - g.Wl / 2.0, mid.y - g.Gh - g.tLf, 0, e, 1, 1);
	if (w0 > 0.0)
	{
		Seg(d, g.Wl / 2.0 - w0 - g.tW / 2.0);
		Seg(d, w0);
	}
	else
		Seg(d, g.Wl / 2.0 - g.tW / 2.0);
	d->DimLineToExtend(g.tW, 0, e, Num(g.tW), 1, 0);
	if (w1 > 0.0)
	{
		if (bL)
		{
			Seg(d, g.Wl / 2.0 - g.tW / 2.0 - G);
			Seg(d, G);
		}
		else
		{
			const double Ll = c.GetLengthGirWebToCrWeb(TRUE);
			Seg(d, Ll);
			Seg(d, c.m_bL2);
			Seg(d, w1 - Ll - c.m_bL2);
			Seg(d, g.Wl / 2.0 - w1 - g.tW / 2.0);
		}
	}
	else
		Seg(d, g.Wl / 2.0 - g.tW / 2.0);
	GussetChain(d, m_pDataManage, pBx, true, mid.y - g.Gh);
	if (!bL)
	{
		const double L = w1 + c.m_bL4 - pGir->GetLengthSharpOnBx(pBx, 1);
		d->SetDirection("TOP");
		d->DimMoveTo(A[2].x, A[2].y, 0, Num(L), 0, 1);
		d->DimLineTo(L, 0, e, 1);
	}
	d->WeldByValue(mid.x - g.tW / 2.0, mid.y - g.Gh, kWeldSize, 0, 1, 1, kWeldSize, 0.0, 1, 0, e, 0, 1);
	const double R1 = CornerRadius(pGir, g.tUf), R2 = CornerRadius(pGir, g.tLf);
	d->GiSiArrowExt(mid.x + g.tW / 2.0 + R1 * kRootHalf, mid.y - R1 * kRootHalf, d->Always(kRadiusLeg),
	                d->Always(kRadiusLeg), 7, RadiusText(R1), e, 0);
	d->GiSiArrowExt(mid.x + g.tW / 2.0 + R2 * kRootHalf, mid.y - g.Gh + R2 * kRootHalf, d->Always(kRadiusLeg),
	                d->Always(kRadiusLeg), 1, RadiusText(R2), e, 0);
	child.Merge();
}

void CVelmoDrawCross::DimCRBeamSangseTwo(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	using namespace draw_cross_end;
	CPlateCrossBeam* pCr = draw_cross::CrossBeamOf(pBx);
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pCr == nullptr || pBridge == nullptr || pBx->GetGirder() == nullptr ||
	    pBridge->GetGirdersu() < 2)
		return;
	CPlateGirderApp* pGir = pBx->GetGirder();
	// The right end meets the right girder of the Bx's own bay: taking the
	// bridge's second girder would dimension a beam of another bay against
	// its own girder (the second girder's Bx is its own on that line).
	CPlateGirderApp* pGirR = pGir->m_pRight;
	if (pGirR == nullptr)
		return;
	CPlateBasicIndex* pBxR = pBx->GetBxMatchByCrossBeam(pGirR, TRUE);
	if (pBxR == nullptr)
		return;
	CPlateCrossBeam& c = *pCr;
	const GirderAt g = ReadGirderAt(pGirR, pBxR, 0);
	CDPoint A[draw_cross::kHunchPoints];
	ReadHunch(pGir, pBx, A);
	const CDPoint mid = (A[7] + A[8]) * 0.5;
	// The stiffener of the next bay's cross beam, if any: the last girder
	// starts no bay.
	const CPlateCrossBeam* pNext = pGirR->m_pRight != nullptr ? draw_cross::CrossBeamOf(pBxR) : nullptr;
	const CVStiff* pVs = pNext ? pNext->GetVStiff() : nullptr;
	const double w0 = pVs ? pVs->m_dWidth[0] : 0.0, w1 = pVs ? pVs->m_dWidth[1] : 0.0;
	const BeamEnds b = ReadBeamEnds(pBridge, pBx, pCr);
	const bool bR = b.bR;
	const double G = b.G, G11 = b.G11;
	const CDPoint* q = b.q;
	double dAllow = 0.0;
	if (pNext != nullptr && pNext->m_bBracketLeft != 0)
		dAllow = pNext->sB * pNext->sC + pNext->sA + pNext->sC1 + pNext->m_P + g.tW / 2.0 + kNextBeamClear;
	else if (pNext != nullptr && pNext->m_bBracketBoard != 0)
		dAllow = g.tW / 2.0 + pNext->m_P + kNextBeamClear;
	const CString e;
	draw_cross::Child child(m_pDataManage, pDom);
	child.Env(draw_cross::kEnvDim);
	CDavaro* d = child.Dom();
	if (w0 > 0.0 && g.size.z > 0.0)
		d->CircleArrow(mid.x - kStiffNoteRate * w0, A[7].y - g.Gh + w0 / 2.0, w0, 2.0 * w0, 1, kStiffNote,
		               CDelvoOptionStd::GetPlateJewonString(1, g.size.x, g.size.y, g.size.z, "PL", 0), 0);
	HeightChain(d, "RIGHT", mid.x + dAllow, A[7].y - g.Gh, g, c, c.m_RH);
	DimCRBeamSpliceTotal(d, pBx, q[5].x, q[5].y, 0, 2);
	if (!bR)
		WebBoltChains(d, c, c.m_xyScratch[2], "LEFT", "RIGHT", c.m_bBracketBoard != 0, c.m_xyScratch[3], c.m_trH,
		              c.m_trE, c.m_trF, G11);
	d->SetDirection("BOTTOM");
	d->DimMoveTo(A[7].x + g.Wu / 2.0 - g.Wl / 2.0, A[7].y - g.Gh - g.tLf, 0, e, 1, 1);
	if (w0 > 0.0)
	{
		if (bR)
		{
			Seg(d, G);
			Seg(d, g.Wl / 2.0 - g.tW / 2.0 - G);
		}
		else
		{
			const double Lr = c.GetLengthGirWebToCrWeb(FALSE);
			Seg(d, g.Wl / 2.0 - w0 - g.tW / 2.0);
			Seg(d, w0 - Lr - c.m_bR2);
			Seg(d, c.m_bR2);
			Seg(d, Lr);
		}
		d->DimLineToExtend(g.tW, 0, e, Num(g.tW), 1, 0);
	}
	else
	{
		Seg(d, g.Wl / 2.0 - g.tW / 2.0);
		Seg(d, g.tW);
	}
	if (w1 > 0.0)
	{
		Seg(d, w1);
		Seg(d, g.Wl / 2.0 - g.tW / 2.0 - w1);
	}
	else
		Seg(d, g.Wl / 2.0 - g.tW / 2.0);
	GussetChain(d, m_pDataManage, pBxR, false, mid.y - g.Gh);
	if (!bR)
	{
		const double L = w0 + c.m_bR4 - pGirR->GetLengthSharpOnBx(pBxR, 1);
		d->SetDirection("TOP");
		d->DimMoveTo(A[7].x - L, A[7].y, 0, Num(L), 0, 1);
		d->DimLineTo(L, 0, e, 1);
	}
	d->WeldByValue(mid.x + g.tW / 2.0, mid.y - g.Gh, kWeldSize, 0, 0, 1, kWeldSize, 0.0, 1, 0, e, 0, 1);
	// The leaders point at the right girder's flange corners: its flange
	// thicknesses pick the radii of the girder detail data.
	const double R1 = CornerRadius(pGir, g.tUf), R2 = CornerRadius(pGir, g.tLf);
	const double S = pGir->GetLengthSharpOnBx(pBx, 1);
	d->GiSiArrowExt(A[7].x + S - R1 * kRootHalf, A[7].y - R1 * kRootHalf, -d->Always(kRadiusLeg),
	                d->Always(kRadiusLeg), 5, RadiusText(R1), e, 0);
	d->GiSiArrowExt(mid.x - g.tW / 2.0 - R2 * kRootHalf, mid.y - g.Gh + R2 * kRootHalf, -d->Always(kRadiusLeg),
	                d->Always(kRadiusLeg), 3, RadiusText(R2), e, 0);
	child.Merge();
}
