// Cross members in plan: the centre lines from girder to girder, and the
// cross-beam webs, flanges and bracket webs at one flange level.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/plan/DrawPyungCommon.h"

#include "VelmoDBDraw/crossmember/BoltPattern.h"
#include "VelmoDBDraw/crossmember/DrawSteel.h"

#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateOutline.h"
#include "VelmoData/steeltable/SteelMaterialData.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DavaroGeo/LineIntersect.h>
#include <Trasso/LineInfo.h>
#include <Trasso/LineInfoApp.h>

#include <cmath>
#include <vector>

namespace DrawPyungCrossBeamHelpers
{
constexpr long kCenterElement = 36;
constexpr long kRectElement = 40;
// Half the width along the alignment of a general cross member drawn as a
// rectangle (mm).
constexpr double kRectHalf = 50.0;
}  // namespace DrawPyungCrossBeamHelpers

// Each bay is handled from its left girder, so a member is drawn once, from its left end. With 4
// girders i runs from 0 to 2. A bridge with a single girder has no bay, and only an empty child
// joins pDom.
void CVelmoDrawPyung::DrawCRBeamCLTotalGirder(CDavaro* pDom)
{
	using namespace DrawPyungCrossBeamHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr)
		return;
	// The entities gather in a child and reach pDom through the << at the end, so the early return
	// above leaves pDom as it was.
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kCenterElement, 0, -1);
	for (long i = 0; i + 1 < pBridge->GetGirdersu(); ++i)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(i);
		CPlateGirderApp* pRight = pBridge->GetGirder(i + 1);
		CPlateBxFinder finder(pGir);
		for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, nullptr, nullptr, TRUE, TRUE); p;
		     p = finder.GetBxNext(1))
		{
			// A member needs a Bx of the right girder on its cross line, otherwise it has no right
			// end. The bridge can still refuse it by column; the first argument runs 3, 5, 7 for
			// bays 0, 1, 2.
			CPlateBasicIndex* pMatch = p->GetBxOnCrossLine(pRight);
			if (pMatch == nullptr || !pBridge->IsSafeDiapByCrossBeam(2 * i + 3, p->GetMatchCol(), TRUE))
				continue;
			// Each end is taken at offset 0 from its own girder and at its own station. The skew
			// of a member comes from the difference between the two stations, not from an angle.
			const CDPoint p1 = pGir->GetXyGirderDis(p->GetStation(), 0.0, draw_pyung::Square());
			const CDPoint p2 = pRight->GetXyGirderDis(pMatch->GetStation(), 0.0, draw_pyung::Square());
			CSection* pSec = p->GetSection();
			if (pSec != nullptr && pSec->GetenType() == 3)
			{
				draw_pyung::SetEnv(m_pDataManage, &dom, kRectElement, 0, -1);
				// The left girder's direction serves both ends, so the outline is a parallelogram
				// whose short sides run parallel. With the line along +x and a member from (0, 0)
				// to (0, 3000), u is (50, 0) and the corners are (-50, 0), (50, 0), (50, 3000) and
				// (-50, 3000).
				const CDPoint u = (pGir->GetLine() != nullptr ? pGir->GetLine()->GetAngleAzimuth(p->GetStation())
				                                              : CDPoint(1.0, 0.0)) *
				                  kRectHalf;
				dom.LineTo(p1 - u, p1 + u);
				dom.LineTo(p1 + u, p2 + u);
				dom.LineTo(p2 + u, p2 - u);
				dom.LineTo(p2 - u, p1 - u);
				// Put the centre-line style back, or the members that follow in the loop would be
				// drawn in the rectangle's style.
				draw_pyung::SetEnv(m_pDataManage, &dom, kCenterElement, 0, -1);
			}
			else
				dom.LineTo(p1, p2);
		}
	}
	*pDom << dom;
}

// Covers just the bay to the right of pBxStt's girder, so a range on the last girder yields no
// lines. Unlike DrawCRBeamCLTotalGirder it does not ask the bridge about the member, and it draws
// a plain line whatever the section type.
void CVelmoDrawPyung::DrawCRBeamCLWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd)
{
	using namespace DrawPyungCrossBeamHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBxStt == nullptr || pBxStt->GetGirder() == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	const long nG = pGir->GetNumberGirder();
	// The test nG >= 0 matters because a girder number of -1 would otherwise make girder 0 the
	// right-hand neighbour (-1 + 1 = 0).
	CPlateGirderApp* pRight = nG >= 0 && nG + 1 < pBridge->GetGirdersu() ? pBridge->GetGirder(nG + 1) : nullptr;
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kCenterElement, 0, -1);
	if (pRight != nullptr)
	{
		CPlateBxFinder finder(pGir);
		for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, pBxStt, pBxEnd, TRUE, TRUE); p;
		     p = finder.GetBxNext(1))
		{
			CPlateBasicIndex* pMatch = p->GetBxMatchByCrossBeam(pRight, 1);
			if (pMatch == nullptr)
				continue;
			dom.LineTo(pGir->GetXyGirderDis(p->GetStation(), 0.0, draw_pyung::Square()),
			           pRight->GetXyGirderDis(pMatch->GetStation(), 0.0, draw_pyung::Square()));
		}
	}
	*pDom << dom;
}

// ---- cross-beam webs, flanges and bracket webs at one flange level

namespace DrawPyungCrossBeamHelpers
{
constexpr long kOutlineElement = 22;
constexpr long kHiddenElement = 23;
constexpr long kHiddenLType = 1;
// A one-sided filler thinner than this does not shift the web (mm).
constexpr double kFillerShiftMin = 2.0;
// Plate pieces of the bracket flanges.
constexpr long kBracketUpperPiece = 32;
constexpr long kBracketLowerPiece = 33;

// The plan frame of the cross beam at a Bx: the web-face points on the two
// girders, the beam's direction and its right normal, the alignment
// direction and the sine between beam and alignment.
struct BeamFrame
{
	CPlateCrossBeam* pCr = nullptr;
	// pMatch and pRight can be null in a frame that MakeFrame reported as good: at the last girder
	// there is no pRight, and elsewhere the right girder may lack a member on the line. Test them
	// before use.
	CPlateBasicIndex* pMatch = nullptr;
	CPlateGirderApp* pRight = nullptr;
	CDPoint BL, BR, v, n, u;
	// With unit vectors k is 1 for a beam square to the line and 0 for one parallel to it. At 30
	// degrees k is 0.5, so Along turns 300 square to the girder into 600 along the beam. For k = 0
	// it hands the distance back unchanged instead of dividing by zero.
	double k = 0.0;
	// Distances square to the girder turned into distances along the beam.
	double Along(double d) const { return k > 0.0 ? d / k : d; }
};

// Returns false before anything is written to f when the Bx is null, has no girder or does not
// carry a cross beam. Callers may therefore pass pBx unchecked and use it freely once this has
// returned true. True says nothing about the right-hand end of the beam.
bool MakeFrame(CDararIzidurApp* pBridge, CPlateBasicIndex* pBx, BeamFrame& f)
{
	CSection* pSec = pBx != nullptr ? pBx->GetSection() : nullptr;
	if (pSec == nullptr || pSec->GetenDetType() != CSection::SECDET_CROSSBEAM || pSec->GetCrossBeam() == nullptr ||
	    pBx->GetGirder() == nullptr || pBridge == nullptr)
		return false;
	f.pCr = pSec->GetCrossBeam();
	const long g = pBx->GetGirder()->GetNumberGirder();
	f.pRight = g >= 0 && g + 1 < pBridge->GetGirdersu() ? pBridge->GetGirder(g + 1) : nullptr;
	// The beam's right end: the right girder's Bx on the line, none where
	// that girder has no member on it (never its end support's).
	f.pMatch = f.pRight != nullptr ? pBx->GetBxOnCrossLine(f.pRight) : nullptr;
	f.pCr->GetXyBaseLR(f.BL, f.BR);
	f.v = f.pCr->GetVectorPlan();
	// The right normal of v: for v = (1, 0) it is (0, -1). The sideways offsets of webs, flanges
	// and brackets count along n, so a change of sign here would mirror them all about the beam's
	// axis.
	f.n = CDPoint(f.v.y, -f.v.x);
	CLineInfo* pLine = pBx->GetGirder()->GetLine();
	f.u = pLine != nullptr ? pLine->GetAngleAzimuth(pBx->GetStation()) : CDPoint(1.0, 0.0);
	// The size of the cross product of the two directions. Taking the absolute value makes k the
	// same whichever way the beam crosses the line.
	f.k = std::fabs(f.v.x * f.u.y - f.v.y * f.u.x);
	return true;
}

// Thickness and width of the stiffener face at a Bx (0 without one).
void StiffFace(CPlateBasicIndex* pBx, int nFace, double& t, double& w)
{
	// Zeroed first, so a null Bx, a missing section and a section without a stiffener all give 0.
	// The callers rely on this, as they pass a match that may be null. They ask for face 1 at the
	// left girder and face 0 at the right one, the faces that look into the bay.
	t = w = 0.0;
	CSection* pSec = pBx != nullptr ? pBx->GetSection() : nullptr;
	if (CVStiff* p = pSec != nullptr ? pSec->GetVStiff() : nullptr)
	{
		t = p->m_dThick[nFace];
		w = p->m_dWidth[nFace];
	}
}
}  // namespace DrawPyungCrossBeamHelpers

void CVelmoDrawPyung::DrawCRBeamWebOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper, int bLeftHalf,
                                        int bRightHalf, long nWeb, long nFlange)
{
	using namespace DrawPyungCrossBeamHelpers;
	// The flange ends S and E and the web ends S1 and E1 are placed separately, then joined in
	// halves. nFlange 0 draws no flange, 1 the edge on the +p side, 2 both edges and the end
	// lines. nWeb 0 draws one line on the web's axis, 1 the face on the +n side, 2 both faces.
	BeamFrame f;
	if (pDom == nullptr || !MakeFrame(draw_pyung::BridgeOf(m_pDataManage), pBx, f))
		return;
	const CPlateCrossBeam* c = f.pCr;
	const bool bLeft = c->m_bBracketLeft != 0, bRight = c->m_bBracketRight != 0;
	double tL = 0.0, wL = 0.0, tR = 0.0, wR = 0.0;
	StiffFace(pBx, 1, tL, wL);
	StiffFace(f.pMatch, 0, tR, wR);
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kOutlineElement, 0, -1);
	// Flange ends and edges.
	const double w = bUpper ? c->m_uM : c->m_dM;
	// With a bracket the beam starts at the joint, m_P from the girder web. Without one it starts
	// past the stiffener: a width of 150 and an m_bL4 of 10 give 160 square to the girder, which
	// Along makes 320 at k = 0.5.
	const double sF = bLeft ? c->m_P : wL + (bUpper ? c->m_bL4 : c->m_bL3);
	const double eF = bRight ? c->m_P : wR + (bUpper ? c->m_bR4 : c->m_bR3);
	CDPoint S = f.BL + f.v * f.Along(sF);
	CDPoint E = f.BR - f.v * f.Along(eF);
	if (!bLeft)
		S = S + f.n * (tL - c->m_T3 / 2.0);
	if (!bRight)
		E = E + f.n * (tR - c->m_T3 / 2.0);
	if (nFlange != 0)
	{
		const double LH = bUpper ? c->m_LH : c->m_LHB;
		const double RH = bUpper ? c->m_RH : c->m_RHB;
		// An end without a bracket whose height at this flange is 0 has the flange cut along the
		// alignment; otherwise the cut is square to the beam. One p serves both halves, so their
		// edges meet at M without a step even if the two ends differ.
		const CDPoint p = ((!bLeft && LH == 0.0) || (!bRight && RH == 0.0)) ? f.u : f.n;
		const CDPoint M = (S + E) / 2.0;
		// Draws from one end to the middle M, so the two calls together give the whole flange and
		// a single call gives half a beam.
		const auto half = [&](const CDPoint& X) {
			dom.LineTo(X + p * w, M + p * w);
			if (nFlange >= 2)
			{
				dom.LineTo(X - p * w, M - p * w);
				dom.LineTo(X + p * w, X - p * w);
			}
		};
		if (bLeftHalf)
			half(S);
		if (bRightHalf)
			half(E);
	}
	// Web ends and faces.
	const double sW = bLeft ? c->m_P : c->GetLengthGirWebToCrWeb(TRUE);
	const double eW = bRight ? c->m_P : c->GetLengthGirWebToCrWeb(FALSE);
	// The web gets end points of its own, because at an end without a bracket its distance from
	// the girder web comes from the cross beam and not from the flange figures above.
	CDPoint S1 = f.BL + f.v * f.Along(sW);
	CDPoint E1 = f.BR - f.v * f.Along(eW);
	// Half the stiffener plus half the web brings the two plates face to face when the stiffener
	// is centred on the axis: with tL = 12 and m_T3 = 10 the web's middle moves 11 along n. At a
	// bracketed end the web stays on the axis.
	if (!bLeft)
		S1 = S1 + f.n * ((tL + c->m_T3) / 2.0);
	if (!bRight)
		E1 = E1 + f.n * ((tR + c->m_T3) / 2.0);
	// With nWeb 0 the half thickness is 0, so A falls on B and C on D, and the faces shrink to a
	// single line.
	const double h = nWeb == 0 ? 0.0 : c->m_T3 / 2.0;
	CDPoint A = S1 - f.n * h, B = S1 + f.n * h, C = E1 - f.n * h, D = E1 + f.n * h;
	if ((bLeft || bRight) && c->m_nFillerType == 1 && c->GetVStiff() != nullptr)
	{
		// The excess of the stiffener over the web decides the shift. A stiffener of 16 on a web
		// of 10 gives 6 and moves all four corners 3 against n; one of 12 gives 2, which is not
		// above the limit, and the web stays.
		const double fill = c->GetVStiff()->m_dThick[1] - c->m_T3;
		if (fill > kFillerShiftMin)
		{
			const CDPoint shift = f.n * (fill / 2.0);
			A = A - shift;
			B = B - shift;
			C = C - shift;
			D = D - shift;
		}
	}
	if (bUpper || bLeftHalf)
		dom.LineTo(A, B);
	if (!bUpper || bRightHalf)
		dom.LineTo(C, D);
	// Set after the flange and the web's end lines, so that at the upper level the line type
	// applies to the web faces drawn below and the earlier lines keep the outline style.
	if (bUpper)
		draw_pyung::SetLType(m_pDataManage, &dom, kHiddenLType);
	// Both ends run to the same midpoints, (A + C) / 2 and (B + D) / 2, so left and right halves
	// join into one straight face even where the two ends are shifted by different amounts.
	const auto faces = [&](const CDPoint& X, const CDPoint& Y) {
		// X on the A/C face, Y on the B/D face of this end.
		if (nWeb == 1)
			dom.LineTo(Y, (B + D) / 2.0);
		else
		{
			dom.LineTo(X, (A + C) / 2.0);
			if (nWeb >= 1)
				dom.LineTo(Y, (B + D) / 2.0);
		}
	};
	if (bLeftHalf)
		faces(A, B);
	if (bRightHalf)
		faces(C, D);
	*pDom << dom;
}

void CVelmoDrawPyung::DrawCRBeamGassetWebOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper, int bLeft, long nFace)
{
	using namespace DrawPyungCrossBeamHelpers;
	// Draws the web of one bracket from the girder to the end at m_P. nFace 0 gives one line on
	// the axis, 1 the face on the -n side, 2 both faces.
	BeamFrame f;
	if (pDom == nullptr || !MakeFrame(draw_pyung::BridgeOf(m_pDataManage), pBx, f))
		return;
	CPlateGirderApp* pGir = pBx->GetGirder();
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, bUpper ? kHiddenElement : kOutlineElement, 0, -1);
	// The alignment direction at the flange edge of the girder that carries
	// the bracket, the edge taken on the section line through the girder.
	CDPoint ua = f.u;
	// Starts from the left girder's direction and keeps it when the right girder, its Bx or its
	// line is missing.
	CDPoint ub = f.u;
	const double sta = pBx->GetStation();
	// The edges that face the bay are used: the right edge of the left girder and the left edge of
	// the right one. With flanges 400 wide the offsets are therefore +200 here and -200 below.
	const double wa = pGir->GetWidthOnStation(sta, bUpper, TRUE);
	if (CLineInfo* pLine = pGir->GetLine())
		ua = pLine->GetAngleAzimuth(draw_pyung::StationOffGirder(pGir, sta, wa / 2.0, pBx->GetAngleSection()));
	if (f.pRight != nullptr && f.pMatch != nullptr && f.pRight->GetLine() != nullptr)
	{
		const double staM = f.pMatch->GetStation();
		const double wb = f.pRight->GetWidthOnStation(staM, bUpper, TRUE);
		ub = f.pRight->GetLine()->GetAngleAzimuth(
		    draw_pyung::StationOffGirder(f.pRight, staM, -wb / 2.0, f.pMatch->GetAngleSection()));
	}
	const CDPoint B = bLeft ? f.BL : f.BR;
	const CDPoint along = bLeft ? ua : ub;
	// The bracket is a stub of the cross beam: its web faces stand where the
	// cross-beam web's do, T3 / 2 off the axis.
	const double d = nFace != 0 ? f.pCr->m_T3 / 2.0 : 0.0;
	const auto face = [&](double dd) {
		// The face begins where it meets the alignment direction through B, so on a skew its two
		// lines start at different distances along the beam. With B at the origin, v = (1, 0),
		// along at 45 degrees and dd = 5, the face lies on y = -5 and starts at (-5, -5). The
		// preset gives start a value before the intersection is sought.
		CDPoint start = B + f.n * dd;
		GetXyLineIntersect(B + f.n * dd, f.v, B, along, &start);
		const CDPoint end = (bLeft ? B + f.v * f.pCr->m_P : B - f.v * f.pCr->m_P) + f.n * dd;
		dom.LineTo(start, end);
	};
	if (nFace == 0 || nFace == 2)
		face(d);
	if (nFace == 1 || nFace == 2)
		face(-d);
	*pDom << dom;
}

void CVelmoDrawPyung::DrawCRBeamGassetFlangeOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper, int bLeft,
                                                 int bBoltHoles, int bBoltLines, int bSubPiece, int nOutline)
{
	using namespace DrawPyungCrossBeamHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	BeamFrame f;
	// A bridge with one girder has no cross beam to carry a bracket, so nothing is added to pDom
	// at all.
	if (pDom == nullptr || pBridge == nullptr || pBridge->GetGirdersu() == 1 || !MakeFrame(pBridge, pBx, f))
		return;
	CDelvoOptionStd* pOpt = m_pDataManage->GetOptionStd();
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kOutlineElement, 0, -1);
	// At the lower flange a horizontal-bracing gusset takes the bracket's
	// place; its pieces are built in plan already.
	if (!bUpper)
	{
		// The gusset belongs to the Bx at its own end: pBx on the left, the matching Bx on the
		// right. If that Bx is missing or holds no gusset, the code falls through to the bracket
		// piece.
		CPlateBasicIndex* pGuBx = nullptr;
		if (bLeft && f.pCr->IsLeftHBGu())
			pGuBx = pBx;
		else if (!bLeft && f.pCr->IsRightHBGu())
			pGuBx = f.pMatch;
		CHBracingGusset* pGu = pGuBx != nullptr ? pGuBx->GetHBracingGusset() : nullptr;
		if (pGu != nullptr)
		{
			CPlateGirderApp* pGir = pGuBx->GetGirder();
			// CreatePieceObj fills both pieces in one call, so both have to exist; IsReal then
			// decides for each whether it is drawn.
			CPlatePieceObject left(pGir, -1, nullptr, 0, 0, 1), right(pGir, -1, nullptr, 0, 0, 1);
			pGu->CreatePieceObj(&left, &right, FALSE);
			if (pGu->IsReal(0))
				left.DrawPieceOutline(&dom, pOpt, nOutline);
			if (pGu->IsReal(1))
				right.DrawPieceOutline(&dom, pOpt, nOutline);
			*pDom << dom;
			// Leave here, or the bracket flange would be drawn over the gusset that replaces it.
			return;
		}
	}
	const bool bExists = bLeft ? f.pCr->m_bBracketLeft != 0 : f.pCr->m_bBracketRight != 0;
	if (bExists)
	{
		CPlatePieceObject piece(pBx->GetGirder(), -1, nullptr, 0, bLeft ? 0 : 1, 1);
		piece.m_nMarkBuje = bUpper ? kBracketUpperPiece : kBracketLowerPiece;
		f.pCr->CreatePieceObjPlateGassetFlange(&piece, 1, bBoltHoles, bBoltLines, bSubPiece, 0);
		piece.DrawPieceOutline(&dom, pOpt, nOutline);
		CDPoint at;
		if (bLeft)
			at = pBx->GetGirder()->GetXyGirderDis(pBx->GetStation(), 0.0, draw_pyung::Square());
		else if (f.pRight != nullptr && f.pMatch != nullptr)
			at = f.pRight->GetXyGirderDis(f.pMatch->GetStation(), 0.0, draw_pyung::Square());
		// The piece is built about the origin, so it is turned first and moved afterwards. The
		// other way round the turn would swing it about the origin and away from its girder.
		dom.Rotate(CDPoint(0.0, 0.0), CDPoint(0.0, -1.0));
		dom.Move(at.x, at.y, 0.0);
	}
	*pDom << dom;
}

void CVelmoDrawPyung::DrawCRBeamVBracingFlangeOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper, int bLowerPlates)
{
	using namespace DrawPyungCrossBeamHelpers;
	if (pDom == nullptr || pBx == nullptr)
		return;
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kCenterElement, 0, -1);
	CSection* pSec = pBx->GetSection();
	CPlateCrossBeam* pCr = pSec != nullptr ? pSec->GetCrossBeam() : nullptr;
	if (pSec != nullptr && pSec->GetenDetType() == CSection::SECDET_CROSSBEAM && pCr != nullptr)
	{
		// bLowerPlates forces the bracket flanges to the lower level while the beam and the
		// bracket webs stay at bUpper. With both flags 1 the webs are drawn for level 1 and the
		// bracket flanges for level 0.
		const int g = bLowerPlates ? 0 : bUpper;
		DrawCRBeamWebOnBx(&dom, pBx, bUpper, 1, 1, 2, 2);
		if (pCr->m_bBracketLeft)
		{
			DrawCRBeamGassetFlangeOnBx(&dom, pBx, g, 1, 0, 0, 0, 1);
			DrawCRBeamGassetWebOnBx(&dom, pBx, bUpper, 1, 2);
		}
		if (pCr->m_bBracketRight)
		{
			DrawCRBeamGassetFlangeOnBx(&dom, pBx, g, 0, 0, 0, 0, 1);
			DrawCRBeamGassetWebOnBx(&dom, pBx, bUpper, 0, 2);
		}
	}
	// A vertical bracing shows its upper chord whatever the level.
	else if (pSec != nullptr && pSec->GetenDetType() == CSection::SECDET_VBRACING)
		DrawVBracingFlangeOnBx(&dom, pBx, 0, 1);
	*pDom << dom;
}

// ---- bracket flanges at one girder: the left bracket of the cross beam
// that starts there and the right bracket of the one arriving from the
// left-hand girder

namespace DrawPyungCrossBeamHelpers
{
struct BracketAt
{
	// For a right bracket this is not the Bx of the girder where the bracket sits but the one on
	// the girder to its left, where the beam starts.
	CPlateBasicIndex* pOwner = nullptr;  // the Bx whose cross beam owns the bracket
	bool bLeft = true;
};

// The brackets at girder Bx pBx by the girder's place and nSide.
std::vector<BracketAt> BracketsAt(CDararIzidurApp* pBridge, CPlateBasicIndex* pBx, long nSide)
{
	// A negative nSide asks for the bracket of the beam that starts here, a positive one for that
	// of the arriving beam, 0 for both. With 4 girders, girder 0 can give only a left bracket,
	// girder 3 only a right one, girders 1 and 2 both. These are candidates: the callers still
	// test whether a cross beam is there and has the bracket. pBx must have a girder.
	std::vector<BracketAt> v;
	const long g = pBx->GetGirder()->GetNumberGirder();
	const long nLast = pBridge->GetGirdersu() - 1;
	if (g < nLast && nSide <= 0)
		v.push_back({pBx, true});
	if (g > 0 && nSide >= 0)
		if (CPlateBasicIndex* m = pBx->GetBxOnCrossLine(pBridge->GetGirder(g - 1)))
			v.push_back({m, false});
	return v;
}

CPlateCrossBeam* CrossBeamOf(CPlateBasicIndex* pBx)
{
	// One null result covers a null Bx, a missing section and any section that is not a cross
	// beam. The range functions need this, since their search mask also brings in vertical
	// bracings.
	CSection* pSec = pBx != nullptr ? pBx->GetSection() : nullptr;
	return pSec != nullptr && pSec->GetenDetType() == CSection::SECDET_CROSSBEAM ? pSec->GetCrossBeam() : nullptr;
}
}  // namespace DrawPyungCrossBeamHelpers

// nTurn: 0 the turns of the single Bx form (by the alignment), 1 those of
// the range form ((0, -1) and (0, 1)).
static void DrawBracketsAtGirder(CDataManage* pDM, CDavaro& dom, CPlateBasicIndex* pBx, int bUpper, int bBoltHoles,
                                 int bBoltLines, int bSubPiece, long nSide, int nTurn, long nCut, int bOnlyFree,
                                 int bPlanPiece)
{
	using namespace DrawPyungCrossBeamHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(pDM);
	if (pBridge == nullptr || pBx == nullptr || pBx->GetGirder() == nullptr)
		return;
	CPlateGirderApp* pGir = pBx->GetGirder();
	const double sta = pBx->GetStation();
	// The reference point is on this girder for both kinds of bracket, even for the arriving one,
	// whose beam belongs to the neighbour.
	const CDPoint at = pGir->GetXyGirderDis(sta, 0.0, draw_pyung::Square());
	CDPoint u(1.0, 0.0);
	if (pGir->GetLine() != nullptr)
		u = pGir->GetLine()->GetAngleAzimuth(draw_pyung::StationOffGirder(pGir, sta, 0.0, pBx->GetAngleSection()));
	// The turns are u rotated a quarter to the right and to the left. For an alignment along +x
	// they are (0, -1) and (0, 1), the same as the fixed pair, so the two modes differ only where
	// the line has another bearing.
	const CDPoint turnLeft = nTurn == 0 ? CDPoint(u.y, -u.x) : CDPoint(0.0, -1.0);
	const CDPoint turnRight = nTurn == 0 ? CDPoint(-u.y, u.x) : CDPoint(0.0, 1.0);
	CDelvoOptionStd* pOpt = pDM->GetOptionStd();
	for (const BracketAt& b : BracketsAt(pBridge, pBx, nSide))
	{
		CPlateCrossBeam* pCr = CrossBeamOf(b.pOwner);
		if (pCr == nullptr || (b.bLeft ? !pCr->m_bBracketLeft : !pCr->m_bBracketRight))
			continue;
		if (bOnlyFree)
		{
			// The height is read at the bracket's own end and at the flange level being drawn.
			// Exactly 0 counts as free; brackets with any other value are left out.
			const double H = b.bLeft ? (bUpper ? pCr->m_LH : pCr->m_LHB) : (bUpper ? pCr->m_RH : pCr->m_RHB);
			if (H != 0.0)
				continue;
		}
		CPlatePieceObject piece(pGir, -1, nullptr, 0, b.bLeft ? 0 : 1, 1);
		piece.m_nMarkBuje = bUpper ? kBracketUpperPiece : kBracketLowerPiece;
		pCr->CreatePieceObjPlateGassetFlange(&piece, bPlanPiece ? 0 : 1, bBoltHoles, bBoltLines, bSubPiece, nCut);
		// Each bracket has its own child, because Rotate and Move act on the whole drawing and
		// would otherwise drag along the brackets already in dom.
		CDavaro one(&dom);
		draw_pyung::SetEnv(pDM, &one, kOutlineElement, 0, -1);
		piece.DrawPieceOutline(&one, pOpt, 1);
		if (!bPlanPiece)
		{
			CDPoint turn = b.bLeft ? turnLeft : turnRight;
			if (!b.bLeft)
			{
				// The arriving bracket must lie towards the left-hand
				// neighbour, at the last girder as at a middle one: take the
				// turn that puts it there.
				const CDPoint toLeft = pBridge->GetGirder(pGir->GetNumberGirder() - 1)
				                           ->GetXyGirderDis(b.pOwner->GetStation(), 0.0, draw_pyung::Square()) -
				                       at;
				// The turn is tried on a copy, so the piece itself is still unturned when the
				// chosen turn is applied below.
				CDavaro probe(one);
				probe.Rotate(CDPoint(0.0, 0.0), turn);
				CDPoint c(0.0, 0.0);
				long n = 0;
				// Adds up the end points of lines and the points of polylines; other entities do
				// not count. The sum need not be divided by n, because only the sign of its
				// product with toLeft matters.
				for (const auto& e : probe.GetEttList())
					if (e->GetEttKind() == ETT_LINE)
					{
						const CObLine* l = static_cast<const CObLine*>(e.get());
						c = c + CDPoint(l->m_SttPoint.x + l->m_EndPoint.x, l->m_SttPoint.y + l->m_EndPoint.y);
						n += 2;
					}
					else if (e->GetEttKind() == ETT_POLYLINE)
						for (const CVector& q : static_cast<const CObPolyLine*>(e.get())->m_Points)
						{
							c = c + CDPoint(q.x, q.y);
							++n;
						}
				// A negative product means that the piece points away from the neighbour, so the
				// turn is reversed. With toLeft = (0, 3000) and a sum of (0, -800), a turn of (0,
				// 1) becomes (0, -1). With no points counted the first turn stands.
				if (n > 0 && (c.x * toLeft.x + c.y * toLeft.y) < 0.0)
					turn = CDPoint(-turn.x, -turn.y);
			}
			one.Rotate(CDPoint(0.0, 0.0), turn);
		}
		one.Move(at.x, at.y, 0.0);
		dom << one;
	}
}

void CVelmoDrawPyung::DrawCRBeamBothGussetOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper, int bBoltHoles,
                                               int bBoltLines, int bSubPiece, long nSide)
{
	if (pDom == nullptr || pBx == nullptr)
		return;
	CDavaro dom(pDom);
	// Draws the brackets that meet at this girder, from the beams on either side of it.
	// DrawCRBeamGussetOnBx takes instead the two brackets of a single beam, which sit on two
	// girders.
	DrawBracketsAtGirder(m_pDataManage, dom, pBx, bUpper, bBoltHoles, bBoltLines, bSubPiece, nSide, 0, 0, 0, 0);
	*pDom << dom;
}

void CVelmoDrawPyung::DrawCRBeamBothGussetWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                                   int bUpper, int bBoltHoles, int bBoltLines, int bSubPiece,
                                                   long nSide, int bCutEnds, int bOnlyFree, int bPlanPiece)
{
	using namespace DrawPyungCrossBeamHelpers;
	if (pDom == nullptr || pBxStt == nullptr || pBxStt->GetGirder() == nullptr)
		return;
	CDavaro dom(pDom);
	CPlateBxFinder finder(pBxStt->GetGirder());
	for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, pBxStt, pBxEnd, TRUE, TRUE); p;
	     p = finder.GetBxNext())
	{
		// The test is on the girder's own Bx, so where no cross beam starts, the bracket of an
		// arriving beam is passed over as well.
		if (CrossBeamOf(p) == nullptr)
			continue;
		// The cut is 1 at the first Bx of the range and 2 at the last, and it is found by
		// comparing pointers. Where start and end are the same Bx the start wins and the cut is 1.
		const long nCut = !bCutEnds ? 0 : p == pBxStt ? 1 : p == pBxEnd ? 2 : 0;
		DrawBracketsAtGirder(m_pDataManage, dom, p, bUpper, bBoltHoles, bBoltLines, bSubPiece, nSide, 1, nCut,
		                     bOnlyFree, bPlanPiece);
	}
	*pDom << dom;
}

void CVelmoDrawPyung::DrawCRBeamBothGassetWebOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, long nSide)
{
	using namespace DrawPyungCrossBeamHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBx == nullptr || pBx->GetGirder() == nullptr)
		return;
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kCenterElement, 0, -1);
	for (const BracketAt& b : BracketsAt(pBridge, pBx, nSide))
	{
		CPlateCrossBeam* pCr = CrossBeamOf(b.pOwner);
		if (pCr == nullptr || (b.bLeft ? !pCr->m_bBracketLeft : !pCr->m_bBracketRight))
			continue;
		CDavaro web(&dom);
		// The owner's Bx is passed on, not pBx, because DrawCRBeamGassetWebOnBx builds its frame
		// from the Bx where the beam starts. For the arriving bracket pBx would lead to the beam
		// of the next bay.
		DrawCRBeamGassetWebOnBx(&web, b.pOwner, 1, b.bLeft ? 1 : 0, 2);
		dom << web;
	}
	*pDom << dom;
}

void CVelmoDrawPyung::DrawCRBeamBothGassetWebWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxStt,
                                                      CPlateBasicIndex* pBxEnd, long nSide, int bOnlyFree)
{
	using namespace DrawPyungCrossBeamHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBxStt == nullptr || pBxStt->GetGirder() == nullptr)
		return;
	// As in the single form, the webs are drawn at the upper level, which is why the free test
	// below reads the upper heights m_LH and m_RH.
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kCenterElement, 0, -1);
	CPlateBxFinder finder(pBxStt->GetGirder());
	for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, pBxStt, pBxEnd, TRUE, TRUE); p;
	     p = finder.GetBxNext())
	{
		CPlateCrossBeam* pHere = CrossBeamOf(p);
		if (pHere == nullptr)
			continue;
		for (const BracketAt& b : BracketsAt(pBridge, p, nSide))
		{
			CPlateCrossBeam* pCr = CrossBeamOf(b.pOwner);
			if (pCr == nullptr || (b.bLeft ? !pCr->m_bBracketLeft : !pCr->m_bBracketRight))
				continue;
			// A bracket is free where the beam that carries it is flush with
			// this girder's top: the own beam's left end, the arriving beam's
			// right end.
			if (bOnlyFree && (b.bLeft ? pCr->m_LH : pCr->m_RH) != 0.0)
				continue;
			CDavaro web(&dom);
			DrawCRBeamGassetWebOnBx(&web, b.pOwner, 1, b.bLeft ? 1 : 0, 2);
			dom << web;
		}
	}
	*pDom << dom;
}

// ---- bracket flanges of one cross beam: its left bracket at its own girder
// and its right bracket at the right-hand girder

static void DrawOwnBrackets(CDataManage* pDM, CDavaro& dom, CPlateBasicIndex* pBx, int bUpper, int bBoltHoles,
                            int bBoltLines, int bSubPiece, long nSide)
{
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(pDM);
	// pBx must have a girder here. The last girder is turned away because no beam starts there
	// that could own brackets.
	const long g = pBx->GetGirder()->GetNumberGirder();
	if (g < 0 || g + 1 >= pBridge->GetGirdersu())
		return;
	// The fixed side of -1 keeps out the bracket that arrives at this girder from the left, which
	// belongs to another beam. The call at the right-hand girder passes 1 for the same reason.
	if (nSide <= 0)
		DrawBracketsAtGirder(pDM, dom, pBx, bUpper, bBoltHoles, bBoltLines, bSubPiece, -1, 0, 0, 0, 0);
	// DrawBracketsAtGirder looks up the arriving beam again from pMatch. The way back must
	// therefore lead to pBx, or the bracket of some other beam would be drawn in place of this
	// one's.
	if (nSide >= 0)
		if (CPlateBasicIndex* pMatch = pBx->GetBxOnCrossLine(pBridge->GetGirder(g + 1)))
			if (pMatch->GetBxOnCrossLine(pBridge->GetGirder(g)) == pBx)
				DrawBracketsAtGirder(pDM, dom, pMatch, bUpper, bBoltHoles, bBoltLines, bSubPiece, 1, 0, 0,
				                     0, 0);
}

void CVelmoDrawPyung::DrawCRBeamGussetOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper, int bBoltHoles,
                                           int bBoltLines, int bSubPiece, long nSide)
{
	using namespace DrawPyungCrossBeamHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBx == nullptr || pBx->GetGirder() == nullptr ||
	    CrossBeamOf(pBx) == nullptr)
		return;
	CDavaro dom(pDom);
	DrawOwnBrackets(m_pDataManage, dom, pBx, bUpper, bBoltHoles, bBoltLines, bSubPiece, nSide);
	*pDom << dom;
}

void CVelmoDrawPyung::DrawCRBeamGussetWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                               int bUpper, int bBoltHoles, int bBoltLines, int bSubPiece, long nSide)
{
	using namespace DrawPyungCrossBeamHelpers;
	if (pDom == nullptr || pBxStt == nullptr || pBxStt->GetGirder() == nullptr)
		return;
	CDavaro dom(pDom);
	CPlateBxFinder finder(pBxStt->GetGirder());
	for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, pBxStt, pBxEnd, TRUE, TRUE); p;
	     p = finder.GetBxNext())
		if (CrossBeamOf(p) != nullptr)
			DrawOwnBrackets(m_pDataManage, dom, p, bUpper, bBoltHoles, bBoltLines, bSubPiece, nSide);
	*pDom << dom;
}

// ---- splice plates, bolt patterns and fillers at the bracket ends

namespace DrawPyungCrossBeamHelpers
{
constexpr long kBoltElement = 28;
// Support cross beams use the first group of plate kinds, the others the
// second group 19 further on.
constexpr long kSpliceUpperOuter = 38;
constexpr long kSpliceUpperInner = 39;
constexpr long kSpliceLower = 40;
constexpr long kSpliceLowerInner = 41;
constexpr long kGeneralKindShift = 19;
// A bolt size of 0 means M22.
constexpr double kDefaultBolt = 22.0;
// Fillers thicker than this reach one more end distance each side.
constexpr long kLongFillerFrom = 8;

// The joint at a bracket's end: P from the girder's web face along the
// beam (P is measured square to the girder, hence the division by k).
CDPoint SpliceOrigin(const BeamFrame& f, int bLeft)
{
	// With m_P = 400 and k = 0.8 the joint lies 500 along the beam. For a beam parallel to the
	// line the distance becomes 0 and the joint falls on the web-face point, whereas Along would
	// keep the distance.
	const double P = f.k > 0.0 ? f.pCr->m_P / f.k : 0.0;
	return bLeft ? f.BL + f.v * P : f.BR - f.v * P;
}
}  // namespace DrawPyungCrossBeamHelpers

void CVelmoDrawPyung::DrawCRBeamSplicePlateOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper, int bLeft,
                                                int nUnused)
{
	using namespace DrawPyungCrossBeamHelpers;
	(void)nUnused;
	BeamFrame f;
	if (pDom == nullptr || !MakeFrame(draw_pyung::BridgeOf(m_pDataManage), pBx, f))
		return;
	CPlateCrossBeam* pCr = f.pCr;
	const CDPoint O = SpliceOrigin(f, bLeft);
	CDavaro dom(pDom);
	const bool bExists = bLeft ? pCr->m_bBracketLeft != 0 : pCr->m_bBracketRight != 0;
	if (bExists)
	{
		// A support Bx keeps the plate kinds 38 to 41, and any other Bx gets 57 to 60.
		const long nShift = pBx->IsJijum() ? 0 : kGeneralKindShift;
		CDelvoOptionStd* pOpt = m_pDataManage->GetOptionStd();
		// The plates are collected in the joint's own frame with the joint at the origin. They
		// must all be in dom before the Rotate and Move below, which carry them to the drawing
		// together.
		const auto plate = [&](long nElement, long nKind, int nPair) {
			draw_pyung::SetEnv(m_pDataManage, &dom, nElement, 0, -1);
			CPlatePieceObject obj(pBx->GetGirder(), nKind + nShift, nullptr, 0, bLeft ? 0 : 1, nPair);
			pCr->CreatePieceObjPlate(&obj, 1, 1, 0);
			obj.DrawPieceOutline(&dom, pOpt, 1);
		};
		if (bUpper)
		{
			plate(kOutlineElement, kSpliceUpperOuter, 1);
			plate(kHiddenElement, kSpliceUpperInner, 1);
			plate(kHiddenElement, kSpliceUpperInner, 0);
		}
		else
		{
			plate(kOutlineElement, kSpliceLower, 1);
			plate(kOutlineElement, kSpliceLower, 0);
			if (pCr->m_bMomentSplice)
			{
				plate(kOutlineElement, kSpliceLower, 1);
				plate(kOutlineElement, kSpliceLower, 0);
			}
			else
				plate(kHiddenElement, kSpliceLowerInner, 1);
			if (pCr->m_bConnectionPlateOuter == 1)
				plate(kHiddenElement, kSpliceLowerInner, 0);
		}
		// Turned about the origin before the move, as the joint is still at the origin at this
		// point.
		dom.Rotate(CDPoint(0.0, 0.0), f.v);
		dom.Move(O.x, O.y, 0.0);
	}
	*pDom << dom;
}

void CVelmoDrawPyung::DrawCRBeamSpliceBoltOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper, int bLeft,
                                               int bOneGroup)
{
	using namespace DrawPyungCrossBeamHelpers;
	BeamFrame f;
	if (pDom == nullptr || !MakeFrame(draw_pyung::BridgeOf(m_pDataManage), pBx, f))
		return;
	CPlateCrossBeam* c = f.pCr;
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kBoltElement, 0, -1);
	// The bolts stand on the joint of the splice plates: P from the web
	// face, not from the girder's centre line (half a web away).
	const CDPoint O = SpliceOrigin(f, bLeft);
	const double M = bUpper ? c->m_uM : c->m_dM;
	// A right splice needs the right-hand girder's Bx to stand on: without
	// one nothing is placed (the last girder has no bay to its right).
	const bool bPlaced = bLeft || (f.pRight != nullptr && f.pMatch != nullptr);
	const bool bExists = bPlaced && (bLeft ? c->m_bBracketLeft != 0 : c->m_bBracketRight != 0);
	if (bExists)
	{
		const double dBolt = c->GetdBoltSize() != 0.0 ? c->GetdBoltSize() : kDefaultBolt;
		const long nCol = bUpper ? c->GetuB() : c->GetdB();
		const double dPitch = bUpper ? c->GetuC() : c->GetdC();
		const double dGap = bUpper ? c->GetuC1() : c->GetdC1();
		const double dEdge = bUpper ? c->GetuD() : c->GetdD();
		const long nRow = bUpper ? c->GetuE() : c->GetdE();
		const double dRowPitch = bUpper ? c->GetuF() : c->GetdF();
		// The room left between the two groups of rows across the flange: the full width less the
		// rows and the edge distance on both sides. With M = 150, one row, a pitch of 75 and an
		// edge of 40 it is 2 * (150 - 115) = 70.
		const double dRowGap = 2.0 * (M - (nRow * dRowPitch + dEdge));
		const int bRight = bOneGroup ? 0 : 1;
		DstDrawBoltHole(&dom, 0.0, nCol, dPitch, dGap, dEdge, nRow, dRowPitch, dBolt, 0.0, 0.0, dRowGap, 0.0, 1, bRight,
		                0, CDPoint(0.0, 0.0));
		// Gets the same figures as the holes above, so that the bolt lines pass through them; a
		// change to one call has to be made to both.
		DstDrawBoltLine(&dom, 0.0, nCol, dPitch, dGap, dEdge, nRow, dRowPitch, dBolt, 0.0, 0.0, dRowGap, 0.0, 1, bRight,
		                0, CDPoint(0.0, 0.0));
		// The bolts are shifted by half the flange width before the plate lines are added. Those
		// are laid out about y = 0 already, and a later shift would move them too.
		dom.Move(0.0, M, 0.0);
	}
	// The inner splice plates under the upper flange exist only where the
	// splice does.
	if (bUpper && bExists)
	{
		draw_pyung::SetEnv(m_pDataManage, &dom, kHiddenElement, 0, -1);
		// Half the length of the plate from the joint: 3 pitches of 75, half a gap of 80 and an
		// end distance of 40 give 305, so the lines run from -305 to 305. The two lines stand m_uM
		// less the plate width off the axis, for example 150 - 60 = 90.
		const double d = c->GetuB() * c->GetuC() + c->GetuC1() / 2.0 + c->GetuA();
		const double y = c->m_uM - c->GetuW();
		dom.LineTo(-d, y, d, y);
		dom.LineTo(-d, -y, d, -y);
	}
	// Here the move comes first, so the turn has to be about O. The result is the same as turning
	// about the origin and then moving, the order used for the splice plates.
	dom.Move(O.x, O.y, 0.0);
	dom.Rotate(O, f.v);
	*pDom << dom;
}

// The fillers beside the web at a bracket's web splice.  Both store the
// filler thickness, cut to a whole number, in the cross beam first.
static void DrawCRBeamFillerOnBx(CDataManage* pDM, CDavaro* pDom, CPlateBasicIndex* pBx, int bLeft, int bBothFaces)
{
	using namespace DrawPyungCrossBeamHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(pDM);
	if (pDom == nullptr || pBridge == nullptr || pBx == nullptr || pBx->GetGirder() == nullptr)
		return;
	CPlateGirderApp* pGir = pBx->GetGirder();
	const long g = pGir->GetNumberGirder();
	CPlateBasicIndex* pOwner = pBx;
	// On the right side pBx is the end of the beam and not its start, so the beam is fetched from
	// the girder to the left. Girder 0 has none there, and the null owner ends the call below.
	if (!bLeft)
		pOwner = g > 0 && g < pBridge->GetGirdersu() ? pBx->GetBxOnCrossLine(pBridge->GetGirder(g - 1)) : nullptr;
	CPlateCrossBeam* c = CrossBeamOf(pOwner);
	if (c == nullptr)
		return;
	const CDPoint v = c->GetVectorPlan();
	const CDPoint n(v.y, -v.x);
	const double sta = pBx->GetStation();
	const CDPoint u = draw_pyung::Azimuth(pGir, sta);
	const double cross = u.x * v.y - u.y * v.x;
	const double k = std::fabs(cross);
	// Stored whatever the beam's direction: quantities read it.
	const long t = c->StoreFillerThick();
	CDavaro dom(pDom);
	draw_pyung::SetEnv(pDM, &dom, kHiddenElement, 0, -1);
	// A filler of 1 or less is not drawn. The test on k also keeps the division by k below from
	// meeting a beam parallel to the girder.
	if (t > 1 && k > 0.0)
	{
		// Length of the filler from the joint. Two pitches of 75, half a gap of 80 and an end
		// distance of 40 give 230. A filler of 8 keeps that length, one of 9 gets 2 * 40 more and
		// reaches 310.
		double X = c->GetsB() * c->GetsC() + c->GetsC1() / 2.0 + c->GetsA();
		if (t > kLongFillerFrom)
			X += 2.0 * c->GetsA();
		// Left brackets point along v from their girder and right ones against it; s carries that
		// sign through the web face, the joint and the filler's length.
		const double s = bLeft ? 1.0 : -1.0;
		const double tw = pGir->GetThickFactByStation(sta, 2, FALSE);
		// The last argument is the beam's direction relative to the girder line, as cosine and
		// sine, so that the half web is stepped off along the skew. For a beam square to the line
		// it comes to (0, 1) or (0, -1).
		const CDPoint F = pGir->GetXyGirderDis(sta, s * tw / 2.0, CDPoint(u.x * v.x + u.y * v.y, cross));
		const CDPoint C = F + v * (s * c->m_P / k);
		const CDPoint L = v * (s * X);
		if (!bBothFaces)
		{
			// The filler is one band of thickness t, measured inwards from m_vTG / 2 on the +n
			// side. The last stroke runs along the joint to the face of the web.
			const double h = c->m_vTG / 2.0;
			dom.MoveTo(C + n * h);
			dom.LineTo(C + L + n * h);
			dom.LineTo(C + L + n * (h - t));
			dom.LineTo(C + n * (h - t));
			dom.LineTo(C + n * (c->m_T3 / 2.0));
		}
		else
			for (double side : {-1.0, 1.0})
			{
				// The band on each side fills the space between the web face and m_vTG / 2. With
				// m_T3 = 10 and m_vTG = 22 it lies from 5 to 11 off the axis. The edge at the
				// joint is left open.
				dom.MoveTo(C + n * (side * c->m_T3 / 2.0));
				dom.LineTo(C + L + n * (side * c->m_T3 / 2.0));
				dom.LineTo(C + L + n * (side * c->m_vTG / 2.0));
				dom.LineTo(C + n * (side * c->m_vTG / 2.0));
			}
	}
	*pDom << dom;
}

void CVelmoDrawPyung::DrawCRBeamFillerBothOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bLeft)
{
	DrawCRBeamFillerOnBx(m_pDataManage, pDom, pBx, bLeft, TRUE);
}

void CVelmoDrawPyung::DrawCRBeamFillerOneOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bLeft)
{
	DrawCRBeamFillerOnBx(m_pDataManage, pDom, pBx, bLeft, FALSE);
}

// ---- vertical-bracing chords and the member entry over a range

void CVelmoDrawPyung::DrawVBracingFlangeOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int nBeamMode, int bUpper)
{
	using namespace DrawPyungCrossBeamHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBx == nullptr || pBx->GetGirder() == nullptr)
		return;
	// Draws one chord of a vertical bracing: the axis is taken between the two girder centres,
	// shortened at each end, moved sideways and handed to CVelmoDrawSteel. A Bx without a partner
	// on the right girder, or with another kind of section, adds nothing.
	CPlateGirderApp* pGir = pBx->GetGirder();
	const long g = pGir->GetNumberGirder();
	CPlateGirderApp* pRight = g >= 0 && g + 1 < pBridge->GetGirdersu() ? pBridge->GetGirder(g + 1) : nullptr;
	CPlateBasicIndex* pMatch = pRight != nullptr ? pBx->GetBxMatchByCrossBeam(pRight, 1) : nullptr;
	CSection* pSec = pBx->GetSection();
	CVBracing* pVb = pSec != nullptr ? pSec->GetVBracing() : nullptr;
	if (pMatch == nullptr || pSec == nullptr || pSec->GetenDetType() != CSection::SECDET_VBRACING || pVb == nullptr)
		return;
	// The stiffener faces towards the bay at both ends.
	double t = 0.0, wL = 0.0, tR = 0.0, wR = 0.0;
	StiffFace(pBx, 1, t, wL);
	StiffFace(pMatch, 0, tR, wR);
	const double sta = pBx->GetStation();
	const double tw = pGir->GetThickFactByStation(sta, 2, FALSE);
	const long c = bUpper ? 0 : 1;
	const CSteelMaterialData* pSteel = pVb->GetSteelMaterialData(c);
	const long nKind = pSteel != nullptr ? pSteel->m_nType : 0;
	const double j3 = pSec->GetBeamJewon(c, 3);
	double j8 = pSec->GetBeamJewon(c, 8);
	const CGlobarOption* pOpt = draw_pyung::GlobalOptionOf(m_pDataManage);
	// Without beams installed at their centre, half the base height replaces the section's own
	// value as the distance to the chord's axis.
	if (pOpt != nullptr && !pOpt->GetInstallBeamAtCenter())
		j8 = pSec->GetBeamBaseHeight(c, TRUE, FALSE) / 2.0;
	const CDPoint C = pBx->GetAngleSectionCrossVBracing();
	// This is the left normal, (0, 1) for C = (1, 0), the opposite side from the n of a BeamFrame.
	// Offsets cannot be carried over between the two without changing their sign.
	const CDPoint n(-C.y, C.x);
	// Half the web thickness measured along the chord.
	const CDPoint a = draw_pyung::Azimuth(pGir, sta);
	// The chord's ends start from the girder centres, so half a web has to be passed first. A web
	// of 12 takes 6 along a square chord and 12 where the sine is 0.5.
	const double sine = std::fabs(a.x * C.y - a.y * C.x);
	const double s = sine > 0.0 ? (tw / 2.0) / sine : 0.0;
	const double dEndL = bUpper ? pVb->m_uL4 : pVb->m_dL4, dAllowL = bUpper ? pVb->m_uLG : pVb->m_dLG;
	const double dEndR = bUpper ? pVb->m_uR4 : pVb->m_dR4, dAllowR = bUpper ? pVb->m_uRG : pVb->m_dRG;
	// An end figure of 20, a stiffener 150 wide, half a web of 6 and an allowance of 5 put the
	// chord's end 171 from the girder centre.
	const double eL = dEndL + wL + s - dAllowL;
	const double eR = dEndR + wR + s - dAllowR;
	// A CT section is placed by its web: with t = 12 and j3 = 10 it moves 1 along n. Any other
	// section goes to the opposite side, so that j8 = 45 gives an offset of -39.
	const CDPoint off = nKind == CSteelMaterialData::STEELTYPE_CT ? n * (t / 2.0 - j3 / 2.0) : n * (-(j8 - t / 2.0));
	const CDPoint P1 = pGir->GetXyGirderDis(sta, 0.0, draw_pyung::Square());
	const CDPoint P2 = pRight->GetXyGirderDis(pMatch->GetStation(), 0.0, draw_pyung::Square());
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kOutlineElement, 0, -1);
	CVelmoDrawSteel steel(m_pDataManage);
	const long nOrient[4] = {0, 0, 0, 0};
	steel.DrawBeam(&dom, pBx, nKind, nOrient, 1, P1 + C * eL + off, P2 - C * eR + off, 0, 0, nBeamMode, 0, c, 0);
	*pDom << dom;
}

void CVelmoDrawPyung::DrawCRBeamVBracingFlangeWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxStt,
                                                       CPlateBasicIndex* pBxEnd, int bUpper, int bTrim, long nBeamMode)
{
	using namespace DrawPyungCrossBeamHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr)
		return;
	// Given bounds belong to one girder: the sheets call this bay by bay, so
	// a range is its girder's bay alone, drawn once; without bounds every
	// bay of the bridge.
	CPlateBasicIndex* pAny = pBxStt != nullptr ? pBxStt : pBxEnd;
	CPlateGirderApp* pOnly = pAny != nullptr ? pAny->GetGirder() : nullptr;
	if (pAny != nullptr && pOnly == nullptr)
		return;
	// m_pDataManage cannot be null here, because BridgeOf would have returned null for it above.
	CLineInfoApp* pLine = m_pDataManage->GetLineInfoApp();
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kCenterElement, 0, -1);
	// The last girder is not visited, since it has no bay to its right; a range given on it draws
	// nothing.
	for (long i = 0; i + 1 < pBridge->GetGirdersu(); ++i)
	{
		if (pOnly != nullptr && pBridge->GetGirder(i) != pOnly)
			continue;
		CPlateBxFinder finder(pBridge->GetGirder(i));
		for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, pBxStt, pBxEnd, TRUE, TRUE); p;
		     p = finder.GetBxNext())
		{
			CSection* pSec = p->GetSection();
			if (pSec == nullptr)
				continue;
			// A child for each member, because the trim below cuts everything in the drawing it is
			// called on and its line would reach into other members.
			CDavaro one(&dom);
			if (pSec->GetenDetType() == CSection::SECDET_CROSSBEAM && pSec->GetCrossBeam() != nullptr)
			{
				CPlateCrossBeam* pCr = pSec->GetCrossBeam();
				// Without a partner on the right girder the member is dropped here, before its
				// child can join dom.
				if (p->GetBxMatchByCrossBeam(pBridge->GetGirder(i + 1), 1) == nullptr)
					continue;
				DrawCRBeamWebOnBx(&one, p, bUpper, 1, 1, 2, 2);
				if (pCr->m_bBracketLeft)
				{
					DrawCRBeamGassetFlangeOnBx(&one, p, bUpper, 1, 0, 0, 0, 1);
					DrawCRBeamGassetWebOnBx(&one, p, bUpper, 1, 2);
					DrawCRBeamSplicePlateOnBx(&one, p, bUpper, 1, 1);
				}
				if (pCr->m_bBracketRight)
				{
					DrawCRBeamGassetFlangeOnBx(&one, p, bUpper, 0, 0, 0, 0, 1);
					DrawCRBeamGassetWebOnBx(&one, p, bUpper, 0, 2);
					DrawCRBeamSplicePlateOnBx(&one, p, bUpper, 0, 0);
				}
			}
			else if (pSec->GetenDetType() == CSection::SECDET_VBRACING)
				DrawVBracingFlangeOnBx(&one, p, nBeamMode, 1);
			if (bTrim && pLine != nullptr && pBridge->GetSlabLeft() != nullptr && pBridge->GetSlabRight() != nullptr)
			{
				// The upper level keeps the half left of the slab centre line,
				// the lower level the other half.
				const double sta = p->GetStation();
				// The middle between the two slab edges at this member's station. Edges at -5000
				// and 7000 from the line put the cut 1000 to the positive side, not on the line
				// itself.
				const CDPoint c = (pLine->GetXyLineDis(sta, pBridge->GetSlabLeft()->m_dGirderCenter) +
				                   pLine->GetXyLineDis(sta, pBridge->GetSlabRight()->m_dGirderCenter)) /
				                  2.0;
				const CDPoint u = pLine->GetAngleAzimuth(sta);
				// The cut line is the tangent at the member's own station, 10000 long to each
				// side, so on a curve each member is cut by a line of its own.
				one.TrimByLineOnSide(c - u * 10000.0, c + u * 10000.0, bUpper ? 1 : -1, 1);
			}
			dom << one;
		}
	}
	*pDom << dom;
}
