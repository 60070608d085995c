// The plan view's chains on the cross-beam detail pages: the three chains
// along the beam, the bolts of a bracket flange splice and the flange
// width at that splice.
#include "VelmoDraw/steel/CrossBeamDetailPage.h"
#include "VelmoDraw/steel/CrossBeamChains.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDBDraw/foundation/dimension/DimDavaroEx.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>

namespace cross_beam_dim_plan
{
using namespace cross_beam_chains;

struct PlanFrame
{
	CPlateCrossBeam* c = nullptr;
	CPlateGirderApp* G = nullptr;
	CPlateGirderApp* GR = nullptr;
	CPlateBasicIndex* pBxR = nullptr;
	double tw = 0, tw2 = 0, Wp = 0;
};

bool Make(CCrossBeamDetailPage& page, CPlateBasicIndex* pBx, PlanFrame& f)
{
	f.c = CCrossBeamDetailPage::CrossBeamOf(pBx);
	CDararIzidurApp* pBridge = page.GetBridge();
	if (f.c == nullptr || pBridge == nullptr || pBx->GetGirder() == nullptr)
		return false;
	f.G = pBx->GetGirder();
	const long nG = pBx->GetNumberGirder();
	if (nG + 1 >= pBridge->GetGirdersu())
		return false;
	f.GR = pBridge->GetGirder(nG + 1);
	f.pBxR = f.G->GetBxMatchByCrossBeam(pBx, f.GR);
	if (f.pBxR == nullptr)
		return false;
	f.tw = f.G->GetThickFactByStation(pBx->GetStation(), 2);
	f.tw2 = f.GR->GetThickFactByStation(f.pBxR->GetStation(), 2);
	f.Wp = f.G->GetDisPlanPlateWebToWeb(pBx);
	return true;
}

// The bracket flange splice that the plan dimensions, with the values of its
// own face.  The plan shows its left half from above and its right half from
// below: the start bracket's splice is the upper flange's (u values, half
// width uM), the end bracket's the lower flange's (d values, half width dM).
struct FaceSplice
{
	double A = 0, C = 0, C1 = 0, D = 0, F = 0, M = 0;
	long B = 0, E = 0;
	double HalfLength() const { return A + B * C + C1 / 2; }
};

// Where along the beam the dimensioned bracket splice stands.  It lies P
// from the girder web along the girder line: along the cross beam that is P
// over the skew factor sin θ, θ the angle of the Bx's section to the girder
// (1 on a square crossing, whatever way the alignment runs in plan; a
// vanishing factor counts as square).  The bolt chains and the flange width
// at the splice stand on the same place.
double SpliceAlongBeam(CPlateBasicIndex* pBx, const CPlateCrossBeam& c, double Wp)
{
	const CDPoint vSec = pBx->GetAngleSection();
	const double sk = std::fabs(std::sin(std::atan2(vSec.y, vSec.x)));
	const double cm = sk > 1e-3 ? sk : 1.0;
	return c.m_bBracketLeft ? std::fabs(c.m_P / cm) : Wp - std::fabs(c.m_P / cm);
}

FaceSplice SpliceOf(const CPlateCrossBeam& c)
{
	if (c.m_bBracketLeft)
		return FaceSplice{c.uA, c.uC, c.uC1, c.uD, c.uF, c.m_uM, c.uB, c.uE};
	return FaceSplice{c.dA, c.dC, c.dC1, c.dD, c.dF, c.m_dM, c.dB, c.dE};
}

} // namespace cross_beam_dim_plan

void CCrossBeamDetailPage::DimPlanChains(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	using namespace cross_beam_dim_plan;
	PlanFrame f;
	if (pDom == nullptr || !Make(*this, pBx, f))
		return;
	const CPlateCrossBeam& c = *f.c;
	const double W = f.G->GetDisFrontPlateWebToWeb(pBx);
	const double Lsp = 2 * (c.sB * c.sC + c.sA) + c.sC1;
	const double S = c.m_bBracketLeft ? c.m_P + Lsp / 2 : c.GetLengthGirWebToCrWeb(1);
	const double E = c.m_bBracketRight ? c.m_P + Lsp / 2 : c.GetLengthGirWebToCrWeb(0);
	const double k1 = f.G->GetLengthSharpOnBx(pBx, 1), k2 = f.GR->GetLengthSharpOnBx(f.pBxR, 0);
	auto spacings = [](const double* p, long n, long nMax) {
		std::vector<double> v;
		for (long i = 0; i < std::min(n, nMax); ++i)
			v.push_back(p[i]);
		return v;
	};
	CDimDavaroEx d(pDom);
	d.SetScaleDim(pDom->GetScaleDim());
	Env(GetStd()->GetDataManage(), &d, 40);
	const CDPoint base(-f.tw / 2, c.m_uM);
	d.DimBasePoint(base, 1);
	DrawChain(d, "TOP", base, 1, 0, Fmt("ANCHOR BAR %0.lf", f.tw),
	          EndToEndChain(f.tw, S, spacings(c.m_dAnchorDis, c.m_nAnchorsu, CPlateCrossBeam::kMaxAnchor), W, E,
	                        f.tw2));
	DrawChain(d, "TOP", base, 2, 0, Fmt("V-STIFFNER %0.lf", f.tw),
	          EndToEndChain(f.tw, S, spacings(c.m_dVStiffDis, c.m_nVStiffsu, CPlateCrossBeam::kMaxVStiff), W, E,
	                        f.tw2));
	DrawChain(d, "TOP", base, 3, 0, Num(f.tw),
	          PlanWidthChain(f.tw, k1, f.Wp, c.m_P, c.m_bBracketLeft != 0, c.m_bBracketRight != 0, k2, f.tw2));
	*pDom << d;
}

void CCrossBeamDetailPage::DimPlanBracketBolts(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	using namespace cross_beam_dim_plan;
	PlanFrame f;
	if (pDom == nullptr || !Make(*this, pBx, f))
		return;
	const CPlateCrossBeam& c = *f.c;
	if (!c.m_bBracketLeft && !c.m_bBracketRight)
		return;
	const double xs = SpliceAlongBeam(pBx, c, f.Wp);
	const FaceSplice sp = SpliceOf(c);
	CDimDavaroEx d(pDom);
	d.SetScaleDim(pDom->GetScaleDim());
	Env(GetStd()->GetDataManage(), &d, 40);
	const CDPoint p0(xs - sp.HalfLength(), -sp.M);
	Chain along{Bare(sp.A)};
	if (sp.C != sp.C1)
	{
		along.push_back(Pitch(sp.B, sp.C));
		along.push_back(Len(sp.C1));
		along.push_back(Pitch(sp.B, sp.C));
	}
	else
		along.push_back(Pitch(2 * sp.B + 1, sp.C));
	along.push_back(Closing(sp.A));
	DrawChain(d, "BOTTOM", p0, 1, 0, Num(sp.A), along);
	DrawChain(d, "BOTTOM", p0, 2, 0, CString(), Chain{Len(2 * sp.HalfLength())});
	Chain across{Bare(sp.D)};
	if (sp.E == 0)
		across.push_back(Len(2 * sp.M - 2 * sp.D));
	else if (sp.E == 1)
	{
		across.push_back(Len(sp.F));
		across.push_back(Len(2 * sp.M - 2 * sp.D - 2 * sp.F));
		across.push_back(Len(sp.F));
	}
	else
	{
		across.push_back(Pitch(sp.E, sp.F));
		across.push_back(Len(2 * sp.M - 2 * sp.D - 2 * sp.E * sp.F));
		across.push_back(Pitch(sp.E, sp.F));
	}
	across.push_back(Len(sp.D));
	DrawChain(d, "RIGHT", CDPoint(xs + sp.HalfLength(), -sp.M), 1, 0, Num(sp.D), across);
	*pDom << d;
}

void CCrossBeamDetailPage::DimPlanFlangeGauge(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	using namespace cross_beam_dim_plan;
	PlanFrame f;
	if (pDom == nullptr || !Make(*this, pBx, f))
		return;
	const CPlateCrossBeam& c = *f.c;
	const double x0 = SpliceAlongBeam(pBx, c, f.Wp);
	// The flange is measured on the face whose splice the bolt chains show.
	const FaceSplice sp = SpliceOf(c);
	CDimDavaroEx d(pDom);
	d.SetScaleDim(pDom->GetScaleDim());
	Env(GetStd()->GetDataManage(), &d, 40);
	const double a = sp.M - c.m_T3 / 2;
	// Level 0 stands on the engine's base line: put it on the splice's edge,
	// or the chain is drawn on the start girder's centre line.
	const CDPoint p0(x0 - sp.HalfLength(), -sp.M);
	d.DimBasePoint(p0, 0);
	DrawChain(d, "LEFT", p0, 0, 0, CString(),
	          Chain{Len(a), Seg{c.m_T3, CString(), Num(c.m_T3), 0}, Len(a)});
	*pDom << d;
}
