// The vertical bracing's detail views (the plan detail at the right girder,
// the gusset seen edge-on and the five joint details) and the dimension
// sets of the joint details.
#include "VelmoDBDraw/crossmember/DrawCross.h"

#include "VelmoDBDraw/crossmember/DrawCrossFrame.h"
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateOutline.h"
#include "VelmoData/steeltable/SteelMaterialData.h"

#include "common/text/Rounding.h"

#include <Davaro/DimChainFit.h>
#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace draw_cross_vbdetail
{
using draw_cross::Child;
using draw_cross::kEnvDim;
using draw_cross::kEnvOutline;

constexpr double kDetailRadius = 400.0;
constexpr double kWeldLeg = 6.0;

CDPoint Azimuth(const CPlateGirderApp* pGir, double dSta)
{
	const CLineInfo* pLine = pGir != nullptr ? pGir->GetLine() : nullptr;
	return pLine != nullptr ? pLine->GetAngleAzimuth(dSta) : CDPoint(0.0, 0.0);
}

using draw_cross::AngleOf;

// The point on V at horizontal distance F, (0, 0) when V has no horizontal
// component.
CDPoint OnVector(const CDPoint& V, double F)
{
	return V.x != 0.0 ? V * (F / std::fabs(V.x)) : CDPoint(0.0, 0.0);
}

// A length over |V.x|, 0 when V has no horizontal component.
double OverX(double d, const CDPoint& V)
{
	return V.x != 0.0 ? d / std::fabs(V.x) : 0.0;
}

using draw_cross::Num;

// The girder of a bridge index; the reference girder outside 0 .. n - 1.
CPlateGirderApp* GirderOf(CDararIzidurApp* pBridge, long n)
{
	return pBridge->GetGirder(n >= 0 && n < pBridge->GetGirdersu() ? n : -1);
}

// What a dimension set reads of the joint's girder and of the bracing.
struct Joint
{
	CVBracing* pVb = nullptr;       // the bracing of the bay
	CPlateBasicIndex* pBxVb = nullptr;
	CPlateGirderApp* pGir = nullptr;  // the girder at the joint
	CPlateBasicIndex* pBx = nullptr;
	double tw = 0, tf = 0, h = 0, wU = 0, wL = 0, Ls = 0;
	double wsL = 0, wsR = 0, tsL = 0, tsR = 0;
	double x1 = 0, y1 = 0, x2 = 0, y2 = 0, xm = 0, ym = 0, x7 = 0, y7 = 0;
	double hb = 0, a = 0, e = 0;
	long nType = 0;
	CDPoint P[5], V[4], S[5];
	double off[8] = {};
};

bool ReadJoint(CPlateBasicIndex* pBxVb, CPlateBasicIndex* pBxJoint, long nChord, Joint& j)
{
	j.pVb = draw_cross::VBracingOf(pBxVb);
	j.pBxVb = pBxVb;
	j.pBx = pBxJoint;
	j.pGir = pBxJoint != nullptr ? pBxJoint->GetGirder() : nullptr;
	CPlateGirderApp* pGirVb = pBxVb != nullptr ? pBxVb->GetGirder() : nullptr;
	if (j.pVb == nullptr || j.pGir == nullptr || pGirVb == nullptr)
		return false;
	const double s = pBxJoint->GetStation();
	j.tw = j.pGir->GetThickFactByStation(s, 2);
	j.tf = j.pGir->GetThickFactByStation(s, 1);
	// The web height: the chains start at the web's lower end, on the lower
	// flange, as the girder front draws it.
	j.h = j.pGir->GetHeightGirderByStaAng(s, 0.0, CDPoint(0.0, 1.0), 1, 0);
	j.wU = j.pGir->GetWidthOnStation(s, 1, 1);
	j.wL = j.pGir->GetWidthOnStation(s, 0, 1);
	j.Ls = j.pGir->GetLengthSharpOnBx(pBxJoint, 1);
	const CSection* pSecJ = pBxJoint->GetSection();
	const CVStiff* pVs = pSecJ != nullptr ? pSecJ->GetVStiff() : nullptr;
	if (pVs != nullptr)
	{
		j.wsL = pVs->m_dWidth[0], j.wsR = pVs->m_dWidth[1];
		j.tsL = pVs->m_dThick[0], j.tsR = pVs->m_dThick[1];
	}
	CDPoint A[draw_cross::kHunchPoints];
	pGirVb->GetHunchXyDom(pBxVb, A, 1, 0, 0);
	j.x1 = A[1].x, j.y1 = A[1].y, j.x2 = A[2].x, j.y2 = A[2].y;
	j.xm = (A[1].x + A[2].x) / 2.0, j.ym = (A[1].y + A[2].y) / 2.0;
	j.x7 = A[7].x, j.y7 = A[7].y;
	const CSection* pSec = pBxVb->GetSection();
	j.hb = pSec->GetBeamBaseHeight(nChord, 1, 1);
	const CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(pGirVb);
	j.a = pOpt != nullptr && pOpt->GetInstallBeamAtCenter() ? pSec->GetBeamJewon(nChord, 7) : j.hb / 2.0;
	j.e = j.hb - j.a;
	j.nType = j.pVb->GetType();
	for (long k = 0; k < 5; ++k)
	{
		j.P[k] = j.pVb->GetPointFrame(k);
		j.S[k] = j.pVb->GetCenterSplice(k);
	}
	for (long k = 0; k < 4; ++k)
		j.V[k] = j.pVb->GetVectorFrame(k);
	for (long k = 0; k < 8; ++k)
		j.off[k] = j.pVb->m_dEndOffset[k];
	return true;
}

// A chain of the joint details keeping its running total T.  Its
// segments are drawn together by Draw: the edge distances, the stiffener
// and web thicknesses and the bolt gaps are short for their values at the
// detail scale, and a value that does not fit its span moves into the room
// its neighbours leave or to the other side of the line.  None moves past
// the chain's ends: the sheet lays its details out by their extents, and a
// detail grown by a value would take the whole sheet to a smaller scale.
struct Chain
{
	CDavaro* d;
	long nLevel = 0;
	double T = 0.0;
	std::vector<Davaro::DimChainSegment> v{};
	// A segment of length dLen counted in the total as dCount.  A span of
	// no length (a splice plate reaching just to the stiffener's edge) has
	// nothing to dimension: a "0" between two extension lines that coincide.
	void Add(double dLen, const CString& sUpper, const CString& sLower, double dCount)
	{
		T += dCount;
		if (dLen == 0.0)
			return;
		Davaro::DimChainSegment g;
		g.dLen = dLen;
		g.sUpper = sUpper;
		g.sLower = sLower;
		v.push_back(g);
	}
	void Add(double dLen, const CString& sUpper, const CString& sLower) { Add(dLen, sUpper, sLower, dLen); }
	void Seg(double dLen, bool bRound = false) { Add(dLen, Num(dLen), CString(), bRound ? Round(dLen, 0) : dLen); }
	void Below(double dLen) { Add(dLen, CString(), Num(dLen)); }
	// Draws the segments from the chain's cursor and starts a new row;
	// dRoomAfter: the free length past its last segment.
	void Draw(double dRoomAfter = 0.0)
	{
		Davaro::DimChainFitted(*d, v, nLevel, dRoomAfter, 0.0);
		v.clear();
	}
};

// The bolt group of splice k on the chain, n spaces of pitch p, E the edge
// segment before it; returns the closing edge segment.
double BoltGroup(Chain& c, CPlatePieceObject& plate, long n, long p, double E)
{
	const CPlatePieceObject* pHoles = plate.GetChildCount() > 0 ? plate.GetChild(0) : nullptr;
	const long nHoles = pHoles != nullptr ? pHoles->GetObjSize() : 0;
	if (nHoles == n + 1)
	{
		CString s;
		s.Format("%d@%d=%d", static_cast<int>(n), static_cast<int>(p), static_cast<int>(n * p));
		c.Add(static_cast<double>(n * p), CString(), s);
		return E;
	}
	const long m = plate.GetObjSize();
	double sum = 0.0;
	if (m >= 8)
	{
		std::vector<double> ys;
		for (long i = 0; i < nHoles; ++i)
			ys.push_back(pHoles->GetPoint(i).y);
		ys.push_back(plate.GetPoint(m - 1).y);
		ys.push_back(plate.GetPoint(m - 8).y);
		// Repeated neighbour swaps until a pass swaps nothing.
		for (bool bSwapped = true; bSwapped;)
		{
			bSwapped = false;
			for (size_t i = 0; i + 1 < ys.size(); ++i)
				if (ys[i] > ys[i + 1])
				{
					std::swap(ys[i], ys[i + 1]);
					bSwapped = true;
				}
		}
		for (size_t i = 0; i + 1 < ys.size(); ++i)
		{
			const double g = ys[i + 1] - ys[i];
			sum += g;
			if (i % 2 == 0)
				c.Below(g);
			else
				c.Seg(g);
		}
	}
	return static_cast<double>(n * p) - sum + E;
}

void Weld(CDavaro* d, const CDPoint& p, long a, long b, long c)
{
	d->WeldByValue(p.x, p.y, kWeldLeg, a, b, c, kWeldLeg, 0.0, 1, 0, CString(), 0, 1);
}

// A chain along a diagonal: drawn along x from its start, then turned to
// the diagonal's direction about the start, alone.
void DiagonalChain(Child& c, const CDPoint& start, double len, const CDPoint& dir)
{
	c.Merge();
	c->SetDirection("TOP");
	c->DimMoveTo(start, 0, CString(), 0, 1);
	c->DimLineTo(len, 0, Num(len), 1);
	if (dir.GetLength() > 0.0)
		c->Rotate(start, dir.Unit());
	c.Merge();
}

// The size text of the girder's vertical stiffener at the Bx.
CString StiffText(CPlateGirderApp* pGir, CPlateBasicIndex* pBx, long nSide)
{
	const CVector v = pGir->GetJewonTotal(5, pBx, 0, nSide, 0, 1, 1);
	return CDelvoOptionStd::GetPlateJewonString(1, v.x, v.y, v.z, "PL", 0);
}

// The gusset of the horizontal bracing standing at the joint's Bx.
CHBracingGusset* GussetAt(CPlateBasicIndex* pBx)
{
	if (pBx->IsState(BX_HBRACINGGUSSET))
		return pBx->GetHBracingGusset();
	CPlateBasicIndex* p = pBx->GetGirder()->GetBxByStation(pBx->GetStation(), BX_HBRACINGGUSSET);
	return p != nullptr && std::fabs(p->GetStation() - pBx->GetStation()) <= 1.0 ? p->GetHBracingGusset() : nullptr;
}

// The reference to the horizontal bracing beside a lower joint: its plate
// extent and thickness with the note above them.
void HBracingReference(Child& c, CPlateBasicIndex* pBx, const CDPoint& start, bool bRight)
{
	CHBracingGusset* pGu = GussetAt(pBx);
	if (pGu == nullptr || !pGu->IsReal())
		return;
	const double ext = pGu->m_dPlateLength[bRight ? 1 : 0];
	const double t = pGu->m_dT;
	c->SetDirection(bRight ? "RIGHT" : "LEFT");
	c->DimMoveTo(start, 0, CString(), 1, 1);
	Chain ch{c.Dom(), 0};
	ch.Seg(ext);
	ch.Seg(t);
	// The gusset's thickness may stand past the plate's edge: the girder's
	// flange there reaches farther.
	ch.Draw(1e300);
	const CString s = "수평브레이싱 참조";
	c->CircleArrow(start.x, start.y + ext + t / 2.0, c->Always(20.0), c->GetTextWidth(s, 0), 1, s, CString());
	c.Merge();
}

// Where chord direction V passes the outer edge of the joint's stiffener:
// its bay side is the right one at the left girder, the left one at the right.
CDPoint StiffEdgePoint(const Joint& j, const CDPoint& V, bool bLeftGirder)
{
	return OnVector(V, j.tw / 2.0 + (bLeftGirder ? j.wsR : j.wsL));
}

// A joint's main vertical chain, in the dimension style on side pSide from
// start.
Chain OpenChain(Child& c, const char* pSide, const CDPoint& start)
{
	c.Env(kEnvDim);
	c->SetDirection(pSide);
	Chain ch{c.Dom(), 0};
	c->DimMoveTo(start, 0, CString(), 1, 1);
	return ch;
}

// A chord splice's joint: the joint, the splice plate built with its holes
// (building it records the splice's bolt end point in the bracing), the
// chord's direction Vc and the point Pc where it passes the stiffener's
// outer edge.
struct SpliceJoint : Joint
{
	std::optional<CPlatePieceObject> plate;
	CDPoint Vc, Pc;
};

// Reads the joint of chord nChord and builds its splice nSplice; false
// when there is no joint.  The joint at the bracing's own Bx is the one at
// the left girder.
bool ReadSplice(CPlateBasicIndex* pBxVb, CPlateBasicIndex* pBxJoint, long nChord, long nSplice, SpliceJoint& j)
{
	if (!ReadJoint(pBxVb, pBxJoint, nChord, j))
		return false;
	j.plate.emplace(pBxVb->GetGirder(), -1);
	j.pVb->CreatePieceObj(&*j.plate, TRUE, TRUE, nSplice);
	j.Vc = j.V[nChord];
	j.Pc = StiffEdgePoint(j, j.Vc, pBxVb == pBxJoint);
	return true;
}

// The lower chord's height chain from start on side pSide: the girder up to
// the splice, the bolt group with its edges (L1, L2 the splice's halves) and
// the total.
void LowerSpliceHeights(Child& c, const char* pSide, const CDPoint& start, double Hc, double B, SpliceJoint& j,
                        long nB, long nC, double L1, double L2)
{
	Chain ch = OpenChain(c, pSide, start);
	ch.Seg(Hc - start.y);
	ch.Seg(B, true);
	const double B1 = BoltGroup(ch, *j.plate, nB, nC, B);
	ch.Seg(B1, true);
	ch.Draw();
	c->DimMoveTo(start, 1, CString(), 1, 1);
	c->DimLineTo(Hc + L1 + L2 - start.y, 1, Num(ch.T), 1);
}

// The bottom chain across a joint at the left girder: the flange beyond the
// stiffener, the stiffener, the web, then the splice (L3 its width to the
// stiffener's edge, E its edge distance, L4 the chord end).
void LeftJointWidths(Child& c, const Joint& j, const CDPoint& start, double L3, double E, double L4)
{
	c->SetDirection("BOTTOM");
	Chain bt{c.Dom(), 0};
	c->DimMoveTo(start, 0, CString(), 1, 1);
	bt.Seg(j.Ls - j.wsL);
	if (j.tsL > 0.0)
		bt.Seg(j.wsL);
	bt.Below(j.tw);
	bt.Seg(j.wsR - L3);
	bt.Seg(E);
	bt.Seg(L3 - E);
	bt.Seg(L4);
	bt.Draw();
}

// The same chain at the right girder, drawn from the chord end R4 over the
// splice to the web and the flange beyond it.
void RightJointWidths(Child& c, const Joint& j, const CDPoint& start, double R3, double E, double R4)
{
	c->SetDirection("BOTTOM");
	Chain bt{c.Dom(), 0};
	c->DimMoveTo(start, 0, CString(), 1, 1);
	bt.Seg(R4);
	bt.Seg(R3 - E);
	bt.Seg(E);
	bt.Seg(j.wsL - R3);
	bt.Below(j.tw);
	if (j.tsR > 0.0)
	{
		bt.Seg(j.wsR);
		bt.Seg(j.Ls - j.wsR);
	}
	else
		bt.Seg(j.wL / 2.0);
	bt.Draw();
}

// The chain along a chord end from start: the first length, the chord's
// length over the splice (its value below the line), the last length.
void ChordEndChain(Child& c, const char* pDir, const CDPoint& start, double first, double over, double last)
{
	c->SetDirection(pDir);
	Chain tp{c.Dom(), 0};
	c->DimMoveTo(start, 0, CString(), 0, 1);
	tp.Seg(first);
	tp.Below(over);
	tp.Seg(last);
	tp.Draw();
	c.Merge();
}
}  // namespace draw_cross_vbdetail

using namespace draw_cross_vbdetail;

// ---- views

void CVelmoDrawCross::DrawVBracingDetailAA(CDavaro* pDom, CPlateBasicIndex* pBx, int bLabels)
{
	CVBracing* pVb = draw_cross::VBracingOf(pBx);
	CDararIzidurApp* pBridge = m_pDataManage != nullptr ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pVb == nullptr || pBridge == nullptr)
		return;
	const long n = pBx->GetNumberGirder();
	CPlateGirderApp* pR = n + 1 < pBridge->GetGirdersu() ? pBridge->GetGirder(n + 1) : nullptr;
	CPlateBasicIndex* pBxR = pR != nullptr ? pBx->GetBxMatchByCrossBeam(pR, TRUE) : nullptr;
	if (pBxR == nullptr)
		return;
	const double s = pBxR->GetStation();
	const CDPoint C = pR->GetXyGirderDis(s, 0.0, CDPoint(0.0, 1.0));
	const CDPoint g = Azimuth(pBx->GetGirder(), pBx->GetStation());
	const CDPoint v = pBx->GetAngleSectionCrossVBracing();
	const CVStiff* pVs = pBx->GetSection()->GetVStiff();
	const double wR = pVs != nullptr ? pVs->m_dWidth[1] : 0.0;
	const double tR = pVs != nullptr ? pVs->m_dThick[1] : 0.0;
	const double b = pBx->GetSection()->GetBeamJewon(1, 0);

	Child c(m_pDataManage, pDom);
	CVelmoDrawPyung pyung(m_pDataManage);
	pyung.DrawVBracingFlangeOnBx(c.Dom(), pBx, 0, 1);
	pyung.DrawVBracingFlangeOnBx(c.Dom(), pBxR, 0, 1);
	pyung.DrawVStiffOnBx(c.Dom(), pBxR, 0, 0);
	pyung.DrawVStiffSpliceOnBx(c.Dom(), pBx, 0, 0);
	pyung.DrawVStiffSpliceOnBx(c.Dom(), pBxR, 1, 0);
	pyung.DrawGirderWithenStationByLine(c.Dom(), pBxR, s - kDetailRadius, s + kDetailRadius, 0, 0);
	c.Env(kEnvOutline);
	if (pBxR->IsJijum())
		pyung.DrawJiJumStiffOnBx(c.Dom(), pBxR, 1, 0);
	c.Env(kEnvDim);
	c->Circle(C.x, C.y, kDetailRadius, FALSE, 0);
	c.Env(kEnvOutline);
	c->TrimByCircle(C, kDetailRadius, 1);
	const double a = AngleOf(g);
	c->Rotate(-a, C.x, C.y);
	c->Rotate(M_PI / 2.0, C.x, C.y);
	c.Merge();
	if (!bLabels)
		return;
	c.Env(kEnvDim);
	c->SetDirection("TOP");
	const double th = M_PI / 2.0 - a;
	auto turn = [&](const CDPoint& p) {
		const CDPoint d = p - C;
		return C + CDPoint(d.x * std::cos(th) - d.y * std::sin(th), d.x * std::sin(th) + d.y * std::cos(th));
	};
	struct Callout
	{
		CString sText;
		CDPoint p;
		double d1;
		double d2;
		long nDir;
		bool bWidth;
	};
	const Callout calls[4] = {
	    {"주형", C + g * 200.0, 0.0, 200.0, 0, false},
	    {"수직보강재", C - v * 20.0, 200.0, -200.0, 2, false},
	    {"GUSSET PLATE", C + v * wR + g * tR, 200.0, 0.0, 2, true},
	    {"하현재", C + v * (wR + pVb->m_uL4 / 2.0) - g * (b / 2.0), 200.0, 0.0, 2, true},
	};
	for (const Callout& k : calls)
	{
		const CDPoint q = turn(k.p);
		c->CircleArrow(q.x, q.y, k.d1, k.bWidth ? c->GetTextWidth(k.sText, 0) : k.d2, k.nDir, k.sText, CString(), 0);
	}
	c.Merge();
}

void CVelmoDrawCross::DrawVBracingDetailBB(CDavaro* pDom, CPlateBasicIndex* pBx, int bLabels)
{
	CVBracing* pVb = draw_cross::VBracingOf(pBx);
	if (pDom == nullptr || pVb == nullptr)
		return;
	const CSection* pSec = pBx->GetSection();
	const double T = pVb->GetJewonSplice(1, 2);
	const double L = pVb->GetJewonSplice(1, 0);
	const double d1 = pVb->m_dL1;
	const double hb = pSec->GetBeamBaseHeight(1, 1, 1);
	const double t = pSec->GetBeamJewon(1, 2);
	const CSteelMaterialData* pUpper = pVb->GetSteelMaterialData(0);

	draw_cross::Child c(m_pDataManage, pDom);
	c->LineTo(0.0, 0.0, 0.0, -L);
	c->LineTo(0.0, -L, T, -L);
	c->LineTo(T, -L, T, 0.0);
	c->LineTo(0.0, 0.0, T, 0.0);
	if (pUpper != nullptr && pUpper->m_nType == 0)
	{
		const CDPoint pts[7] = {{T, -d1},          {T, -d1 - hb},     {T + hb, -d1 - hb}, {T + hb, -d1 - hb + t},
		                        {T + t, -d1 - hb + t}, {T + t, -d1}, {T, -d1}};
		for (int i = 0; i + 1 < 7; ++i)
			c->LineTo(pts[i], pts[i + 1]);
	}
	if (bLabels)
	{
		c.Env(draw_cross::kEnvDim);
		const CString sG = "GUSSET PLATE", sL = "하현재";
		c->CircleArrow(T / 2.0, -0.3 * L, 0.0, c->GetTextWidth(sG, 0), 0, sG, CString(), 0);
		c->CircleArrow(T + t / 2.0, -d1 - hb, L / 2.0, c->GetTextWidth(sL, 0), 6, sL, CString(), 0);
	}
	c.Merge();
}

void CVelmoDrawCross::DrawVBracingDetail(CDavaro* pDom, CPlateBasicIndex* pBx, long nDetail)
{
	CDararIzidurApp* pBridge = m_pDataManage != nullptr ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBx == nullptr || pBridge == nullptr || draw_cross::VBracingOf(pBx) == nullptr)
		return;
	const long n = pBridge->GetGirdersu();
	CPlateBasicIndex* pBx0 = pBx->GetBxOnCrossLine(GirderOf(pBridge, 0));
	CPlateBasicIndex* pBxl = pBx->GetBxOnCrossLine(GirderOf(pBridge, n - 1));
	// The last pair's bracing needs both its girders on the line.
	CPlateBasicIndex* pBxp = pBxl != nullptr ? pBx->GetBxOnCrossLine(GirderOf(pBridge, n - 2)) : nullptr;
	Child c(m_pDataManage, pDom);
	auto joint = [&](CPlateBasicIndex* pG, long nPart, CPlateBasicIndex* pV, bool bHGusset) {
		if (pG != nullptr)
		{
			DrawGirderFront(c.Dom(), pG, nPart);
			DrawHStiffFront(c.Dom(), pG, 1);
			DrawHStiffFront(c.Dom(), pG, 0);
		}
		DrawVBracingSpliceSangseOnCRBx(c.Dom(), pV, 0, nDetail);
		DrawVBracingBeamSangSeOnCRBx(c.Dom(), pV, nDetail);
		if (bHGusset && pG != nullptr)
			DrawFrontHGussetSplice(c.Dom(), pG, 0);
	};
	switch (nDetail)
	{
	case 1: joint(pBx0, 0, pBx0, false); break;
	case 2: joint(pBx0, 1, pBx0, true); break;
	case 3: joint(pBxl, 0, pBxp, false); break;
	case 4: joint(pBxl, 1, pBxp, true); break;
	case 5: joint(nullptr, 0, pBx0, false); break;
	default: break;
	}
	c.Merge();
}

// ---- dimensions of the joint details

void CVelmoDrawCross::DimVBracingDetail(CDavaro* pDom, CPlateBasicIndex* pBx, long nDetail)
{
	CDararIzidurApp* pBridge = m_pDataManage != nullptr ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr || draw_cross::VBracingOf(pBx) == nullptr ||
	    pBridge->GetGirdersu() < 2 || nDetail < 1 || nDetail > 5)
		return;
	draw_cross::Child c(m_pDataManage, pDom, false);
	switch (nDetail)
	{
	case 1: DimVBracingDetailOne(c.Dom(), pBx); break;
	case 2: DimVBracingDetailTwo(c.Dom(), pBx); break;
	case 3: DimVBracingDetailThree(c.Dom(), pBx); break;
	case 4: DimVBracingDetailFour(c.Dom(), pBx); break;
	default: DimVBracingDetailFive(c.Dom(), pBx); break;
	}
	c.Merge();
}

void CVelmoDrawCross::DimVBracingDetailOne(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	SpliceJoint j;
	if (pDom == nullptr || !ReadSplice(pBx, pBx, 0, CVBracing::SPLICE_LT, j))
		return;
	CVBracing& b = *j.pVb;
	// The upper-left splice first: it records its bolt end point.
	const double yb = b.m_xyScratch[0].y;
	const double B = (b.m_uL1 + b.m_uL2 - b.m_uB * b.m_uC) / 2.0;
	const double Hc = j.Pc.y + j.ym - b.m_LH1 + b.m_uL1 - OverX(j.e, j.Vc);

	Child c(m_pDataManage, pDom, false);
	const CDPoint start(j.x1, yb - B);
	Chain ch = OpenChain(c, "LEFT", start);
	ch.Seg(B, true);
	const double B1 = BoltGroup(ch, *j.plate, b.m_uB, b.m_uC, B);
	ch.Seg(B1, true);
	ch.Seg(j.y2 - Hc, true);
	ch.Draw();
	// The overall height spans its parts: it starts where they start, also
	// when the gaps of the bolt group leave a closing edge other than B.
	c->DimMoveTo(start, 1, CString(), 1, 1);
	c->DimLineTo(j.y2 - Hc + b.m_uL1 + b.m_uL2, 1, Num(ch.T), 1);

	LeftJointWidths(c, j, CDPoint(j.x1, j.y1 - (b.m_LH1 + b.m_uL1 + b.m_uL2)), b.m_uL3, b.m_uE, b.m_uL4);

	c->CircleArrow((j.x1 + j.x2 + j.wsR + j.tw) / 2.0, j.ym - j.wsR / 2.0, j.wsR, -2.0 * j.wsR, 3, "수직보강재",
	               StiffText(j.pGir, pBx, 1), 0);
	Weld(c.Dom(), j.S[0] + j.Vc * (0.8 * b.m_uL4), 0, 1, 1);
	const CDPoint V2 = j.V[2];
	const CDPoint n2(-V2.y, V2.x);
	if (j.nType == 0)
		Weld(c.Dom(), j.P[0] + V2 * (b.m_c1LG / 2.0 + j.off[2]) + n2 * j.a, 0, 1, 0);
	c.Merge();

	const double B2 = b.m_uL4 - j.Vc.x * b.m_uLG;
	const double U = j.off[0] - B2;
	const CDPoint Q = j.Vc.x != 0.0 ? j.P[0] + CDPoint(U, U * j.Vc.y / j.Vc.x) : j.P[0];
	ChordEndChain(c, "TOP", CDPoint(Q.x - b.m_uL3, Q.y + j.e), b.m_uL3, B2, b.m_uLG);
	if (j.nType == 0)
		DiagonalChain(c, j.P[0] + V2 * j.off[2] + n2 * j.a, b.m_c1LG, V2);
}

void CVelmoDrawCross::DimVBracingDetailTwo(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	SpliceJoint j;
	if (pDom == nullptr || !ReadSplice(pBx, pBx, 1, CVBracing::SPLICE_LD, j))
		return;
	CVBracing& b = *j.pVb;
	const double B = (b.m_dL1 + b.m_dL2 - b.m_dB * b.m_dC) / 2.0;
	// The gusset's lower edge under the bolts the splice was just built
	// with (it records its lowest bolt): the chain stands on the drawn bolts.
	const double Hc = b.m_xyScratch[0].y - B;
	const double yg = j.ym - j.h;

	Child c(m_pDataManage, pDom, false);
	LowerSpliceHeights(c, "LEFT", CDPoint(j.xm - j.wL / 2.0, yg), Hc, B, j, b.m_dB, b.m_dC, b.m_dL1, b.m_dL2);

	LeftJointWidths(c, j, CDPoint(j.xm - j.wL / 2.0, yg - j.tf), b.m_dL3, b.m_dE, b.m_dL4);
	Weld(c.Dom(), j.S[1] + j.Vc * (0.8 * b.m_dL4), 0, 0, 1);
	c.Merge();

	const CDPoint V2 = j.V[2];
	const CDPoint n2(-V2.y, V2.x);
	if (j.nType == 1)
	{
		Weld(c.Dom(), j.P[1] + V2 * (0.8 * b.m_c1LG + j.off[2]) + n2 * j.a, 0, 0, 0);
		c.Merge();
	}
	const double B2 = b.m_dL4 - j.Vc.x * b.m_dLG;
	const double U = j.off[6] - B2;
	const CDPoint Q = j.Vc.x != 0.0 ? j.P[1] + CDPoint(U, U * j.Vc.y / j.Vc.x) : j.P[1];
	ChordEndChain(c, "BOTTOM", CDPoint(Q.x - b.m_dL3, Q.y + j.e - b.m_dL2), b.m_dL3, B2, b.m_dLG);
	if (j.nType == 1)
		DiagonalChain(c, j.P[1] + V2 * j.off[2] + n2 * j.a, b.m_c1LG, V2);
	HBracingReference(c, pBx, CDPoint(j.xm + j.tw / 2.0 + (GussetAt(pBx) ? GussetAt(pBx)->m_dPlateLength[1] : 0.0),
	                                  j.ym - j.h),
	                  true);
}

namespace draw_cross_vbdetail
{
// The splice of chord nChord at the last girder of the Bx's line, read with
// the bracing of the last bay (at the second-last girder's Bx).
bool ReadLastBaySplice(CDataManage* pDM, CPlateBasicIndex* pBx, long nChord, long nSplice, SpliceJoint& j)
{
	CDararIzidurApp* pBridge = pDM != nullptr ? pDM->GetBridge() : nullptr;
	if (draw_cross::VBracingOf(pBx) == nullptr || pBridge == nullptr || pBridge->GetGirdersu() < 2)
		return false;
	const long n = pBridge->GetGirdersu();
	CPlateBasicIndex* pBxl = pBx->GetBxOnCrossLine(GirderOf(pBridge, n - 1));
	CPlateBasicIndex* pBxp = pBx->GetBxOnCrossLine(GirderOf(pBridge, n - 2));
	return pBxl != nullptr && draw_cross::VBracingOf(pBxp) != nullptr && ReadSplice(pBxp, pBxl, nChord, nSplice, j);
}
}  // namespace draw_cross_vbdetail

void CVelmoDrawCross::DimVBracingDetailThree(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	SpliceJoint j;
	if (pDom == nullptr || !ReadLastBaySplice(m_pDataManage, pBx, 0, CVBracing::SPLICE_RT, j))
		return;
	CVBracing& b = *j.pVb;
	const double Hc = j.y7 - b.m_RH1 - j.Pc.y + b.m_uR1 - OverX(j.e, j.Vc);
	const double B = (b.m_uR1 + b.m_uR2 - b.m_uB * b.m_uC) / 2.0;

	Child c(m_pDataManage, pDom, false);
	const CDPoint start(j.x7 + j.wU, j.y7 - (j.hb + b.m_RH1 + b.m_uR2 - j.a));
	Chain ch = OpenChain(c, "RIGHT", start);
	ch.Seg(B, true);
	const double B1 = BoltGroup(ch, *j.plate, b.m_uB, b.m_uC, B);
	ch.Seg(B1, true);
	ch.Seg(j.y7 - Hc);
	ch.Draw();
	c->DimMoveTo(start, 1, CString(), 1, 1);
	c->DimLineTo(j.y7 + b.m_uR1 + b.m_uR2 - Hc, 1, Num(ch.T), 1);

	RightJointWidths(c, j,
	                 CDPoint(j.x7 + j.wU / 2.0 - j.tw / 2.0 - j.wsL - b.m_uR4, j.y7 - (b.m_RH1 + b.m_uR1 + b.m_uR2)),
	                 b.m_uR3, b.m_uE, b.m_uR4);

	c->CircleArrow(j.x7 + j.wsL / 2.0, j.y7 - j.wsL / 2.0, j.wsL, 2.0 * j.wsL, 1, "수직보강재",
	               StiffText(j.pGir, j.pBx, 0), 0);
	Weld(c.Dom(), j.S[2] - j.Vc * (0.5 * b.m_uR4), 0, 1, 1);
	const CDPoint V3 = j.V[3];
	if (j.nType == 0)
		Weld(c.Dom(), j.P[2] + V3 * (b.m_c2RG / 2.0 + j.off[4]) + CDPoint(V3.y, -V3.x) * j.a, 0, 1, 1);
	c.Merge();

	const double B2 = b.m_uR4 - j.Vc.x * b.m_uRG;
	const double Z = j.off[1] + b.m_uRG;
	const CDPoint Q = j.Vc.x != 0.0 ? j.P[2] - CDPoint(Z, Z * j.Vc.y / j.Vc.x) : j.P[2];
	ChordEndChain(c, "TOP", CDPoint(Q.x, Q.y + j.hb / 2.0), b.m_uRG, B2, b.m_uR3);
	if (j.nType == 0)
		DiagonalChain(c, j.P[2] + V3 * j.off[4] + CDPoint(-V3.y, V3.x) * j.e, b.m_c2RG, V3);
}

void CVelmoDrawCross::DimVBracingDetailFour(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	SpliceJoint j;
	if (pDom == nullptr || !ReadLastBaySplice(m_pDataManage, pBx, 1, CVBracing::SPLICE_RD, j))
		return;
	CVBracing& b = *j.pVb;
	const double yg = j.y7 - j.h;
	const double B = (b.m_dR1 + b.m_dR2 - b.m_dB * b.m_dC) / 2.0;
	// As at the lower-left joint: from the lowest bolt the splice recorded.
	const double Hc = b.m_xyScratch[0].y - B;

	Child c(m_pDataManage, pDom, false);
	LowerSpliceHeights(c, "RIGHT", CDPoint(j.x7 + j.wU, yg), Hc, B, j, b.m_dB, b.m_dC, b.m_dR1, b.m_dR2);

	RightJointWidths(c, j, CDPoint(j.x7 + j.wU / 2.0 - j.tw / 2.0 - j.wsL - b.m_dR4, yg - j.tf), b.m_dR3, b.m_dE,
	                 b.m_dR4);
	Weld(c.Dom(), j.S[3] - j.Vc * (0.8 * b.m_dR4), 0, 1, 1);
	c.Merge();

	const CDPoint V3 = j.V[3];
	if (j.nType == 1)
	{
		Weld(c.Dom(), j.P[3] + V3 * (0.8 * b.m_c2RG + j.off[4]) + CDPoint(V3.y, -V3.x) * j.a, 0, 1, 0);
		c.Merge();
	}
	// The right chord end's own offset: the lower-left one (6) would lay the
	// chain over the left splice's layout, off this plate unless both match.
	const double B2 = b.m_dR4 - j.Vc.x * b.m_dRG;
	const double Z = j.off[7] + b.m_dRG;
	const double zy = j.Vc.x != 0.0 ? Z * j.Vc.y / j.Vc.x : 0.0;
	ChordEndChain(c, "BOTTOM", CDPoint(j.P[3].x - Z, j.P[3].y - zy - j.a), b.m_dRG, B2, b.m_dR3);
	if (j.nType == 1)
		DiagonalChain(c, j.P[3] + V3 * (j.off[4] + b.m_c2RG) + CDPoint(V3.y, -V3.x) * j.e, b.m_c2RG, -V3);
	CHBracingGusset* pGu = GussetAt(j.pBx);
	HBracingReference(c, j.pBx, CDPoint(j.x7 + j.wU - (pGu ? pGu->m_dPlateLength[0] : 0.0), j.y7 - j.h), false);
}

void CVelmoDrawCross::DimVBracingDetailFive(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	Joint j;
	if (pDom == nullptr || !ReadJoint(pBx, pBx, 1, j))
		return;
	CVBracing& b = *j.pVb;
	// The centre gusset built from the current values first: it records
	// where the diagonals' welds end (offset 3), as the corner splices do
	// for the other joints.
	{
		CPlatePieceObject centre(pBx->GetGirder(), -1);
		b.CreatePieceObj(&centre, TRUE, TRUE, CVBracing::SPLICE_CEN);
		j.off[3] = b.m_dEndOffset[3];
	}
	const double cx = j.V[1].x;
	const double ac = cx != 0.0 ? j.a / cx : 0.0;
	const CDPoint P4 = j.P[4];
	const bool bInv = j.nType == 1;

	Child c(m_pDataManage, pDom, false);
	c.Env(kEnvDim);
	c->SetDirection(bInv ? "TOP" : "BOTTOM");
	c->DimMoveTo(CDPoint(P4.x - b.m_C3, bInv ? P4.y + ac : P4.y - ac), 0, CString(), 1, 1);
	Chain across{c.Dom(), 0};
	across.Seg(b.m_C3);
	across.Seg(b.m_C4);
	across.Draw();
	c->SetDirection("RIGHT");
	c->DimMoveTo(CDPoint(P4.x + b.m_C4, bInv ? P4.y - (j.e + b.m_C2) : P4.y + j.e - b.m_C2), 0, CString(), 1, 1);
	Chain up{c.Dom(), 0};
	up.Seg(b.m_C2);
	up.Seg(b.m_C1);
	up.Draw();
	c.Merge();

	Weld(c.Dom(), bInv ? j.S[4] + CDPoint(0.0, b.m_C1) : j.S[4] - CDPoint(0.0, b.m_C2), 0, 1, 1);
	const CDPoint V2 = j.V[2];
	const CDPoint n2(-V2.y, V2.x);
	Weld(c.Dom(), P4 - V2 * (b.m_c1RG / 2.0 + j.off[3]) + n2 * j.a, 0, 1, 1);
	c.Merge();
	DiagonalChain(c, P4 - V2 * (j.off[3] + b.m_c1RG) + n2 * j.e, b.m_c1RG, V2);
}
