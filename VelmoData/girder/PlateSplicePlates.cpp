// Flange splice plates of a field splice and their bolt holes and lines.
#include "VelmoData/girder/PlateSplice.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/BoltChildren.h"
#include "VelmoData/girder/MemberMark.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateOutline.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
constexpr long kMarkWebPlan = 1000;
constexpr long kMarkWebPlanFiller = 1001;
// Web type of one plate combining the moment and shear plates.
constexpr long kWebTypeCombined = 2;
constexpr long kHalfStoredWidth = 99;
// Drawing element of bolt pieces.
constexpr long kElementBolt = 22;
// Pen-up line vertex on the half-width outer plates.
constexpr int64_t kTypeMoveLine = P_TYPE_MOVE | P_TYPE_LINE;

struct Rect5
{
	double x1, x2, top, bottom;
	int64_t t0 = P_TYPE_LINE, t2 = P_TYPE_LINE;
};

// Five vertices (the fifth repeats the fourth) and five faces.
void AddPlate(CPlatePieceObject* p, double xs, double xe, double top, double bottom, CPlateBasicIndex* pBx,
              int64_t t0 = P_TYPE_LINE, int64_t t2 = P_TYPE_LINE)
{
	const long base = p->GetObjSize();
	p->AddElement(CDPoint(xs, top), t0, -1, pBx);
	p->AddElement(CDPoint(xs, bottom), P_TYPE_LINE);
	p->AddElement(CDPoint(xe, bottom), t2);
	p->AddElement(CDPoint(xe, top), P_TYPE_LINE);
	p->AddElement(CDPoint(xe, top), P_TYPE_LINE);
	for (long f = 0; f < 5; ++f)
		p->SetFaceRange(base + f, f == 4 ? base : base + f + 1);
}

// The outline from x = L down to -L cut at the joint for nHalf -1 and 1.
void AddCutPlate(CPlatePieceObject* p, double L, double top, double bottom, long nHalf, CPlateBasicIndex* pBx,
                 int64_t t0 = P_TYPE_LINE, int64_t t2 = P_TYPE_LINE)
{
	if (nHalf == -1)
		AddPlate(p, 0.0, -L, top, bottom, nullptr);
	else if (nHalf == 1)
		AddPlate(p, L, 0.0, top, bottom, pBx);
	else
		AddPlate(p, L, -L, top, bottom, pBx, t0, t2);
}
} // namespace

double CPlateSplice::GetSpliceFlangeWidth(BOOL bUpper) const
{
	CPlateBasicIndex* pBx = GetBx();
	CPlateGirderApp* pGir = GetGirder();
	// A splice not yet placed on a girder uses its stored flange width.
	if (!pBx || !pGir)
		return bUpper ? uWidth : dWidth;
	const double sta = pBx->GetStation();
	return std::min(pGir->GetWidthOnStation(sta, bUpper, FALSE), pGir->GetWidthOnStation(sta, bUpper, TRUE));
}

void CPlateSplice::CreatePlatePieceObj(CPlatePieceObject* pPiece, int bHole, int bLine, long nSide, int nWebOpt, long nHalf)
{
	if (!pPiece)
		return;
	switch (pPiece->m_nMarkBuje)
	{
	case member_mark::kSpliceUpperOuter:
		CreatePlatePieceObjUpperUpperSplice(pPiece, nSide, nHalf);
		if (nSide == 0)
		{
			CreatePlatePieceBoltObjUpperUpperSplice(pPiece, bHole, bLine, -1, nHalf);
			if (nHalf != kHalfStoredWidth)
				CreatePlatePieceBoltObjUpperUpperSplice(pPiece, bHole, bLine, 1, nHalf);
		}
		else
			CreatePlatePieceBoltObjUpperUpperSplice(pPiece, bHole, bLine, nSide, nHalf);
		break;
	case member_mark::kSpliceUpperInner:
		CreatePlatePieceObjUpperLowerSplice(pPiece, nSide, nHalf);
		CreatePlatePieceBoltObjUpperLowerSplice(pPiece, bHole, bLine, nSide, nHalf);
		break;
	case member_mark::kSpliceLowerOuter:
		CreatePlatePieceObjLowerLowerSplice(pPiece, nSide, nHalf);
		if (nSide == 0)
		{
			CreatePlatePieceBoltObjLowerLowerSplice(pPiece, bHole, bLine, -1, nHalf);
			CreatePlatePieceBoltObjLowerLowerSplice(pPiece, bHole, bLine, 1, nHalf);
		}
		else
			CreatePlatePieceBoltObjLowerLowerSplice(pPiece, bHole, bLine, nSide, nHalf);
		break;
	case member_mark::kSpliceLowerInner:
		CreatePlatePieceObjLowerUpperSplice(pPiece, nSide, nHalf);
		CreatePlatePieceBoltObjLowerUpperSplice(pPiece, bHole, bLine, nSide, nHalf);
		break;
	case member_mark::kSpliceWebMoment:
		CreatePlatePieceObjWebMOSP(pPiece, nWebOpt, nHalf);
		CreatePlatePieceBoltObjWebMOSP(pPiece, bHole, bLine, nWebOpt, nHalf);
		break;
	case member_mark::kSpliceWebShear:
		if (GetWebType() == kWebTypeCombined)
		{
			CreatePlatePieceObjWebMOSHSP(pPiece, nWebOpt, nHalf);
			CreatePlatePieceBoltObjWebMOSHSP(pPiece, bHole, bLine, nWebOpt, nHalf);
		}
		else
		{
			CreatePlatePieceObjWebSHSP(pPiece, nWebOpt, nHalf);
			CreatePlatePieceBoltObjWebSHSP(pPiece, bHole, bLine, nWebOpt, nHalf);
		}
		break;
	case kMarkWebPlan:
		CreatePlatePieceObjWebPlan(pPiece, nSide, nHalf);
		break;
	case kMarkWebPlanFiller:
		CreatePlatePieceObjWebPlanFiller(pPiece, nSide, nHalf);
		break;
	default:
		break;
	}
}

namespace
{
void OuterPlate(CPlatePieceObject* p, double L, double W, double Wstored, long nSide, long nHalf, CPlateBasicIndex* pBx)
{
	if (nSide == 0)
	{
		const double w = nHalf == kHalfStoredWidth ? Wstored : W;
		// Only the whole outer plate names the splice's Bx; its halves do not.
		AddCutPlate(p, L, 0.0, -w, nHalf == kHalfStoredWidth ? 0 : nHalf, nHalf == 1 ? nullptr : pBx);
		return;
	}
	if (nHalf == kHalfStoredWidth)
		return;
	const double top = nSide == -1 ? 0.0 : -W / 2.0;
	const double bottom = nSide == -1 ? -W / 2.0 : -W;
	if (nHalf == -1 || nHalf == 1)
		AddCutPlate(p, L, top, bottom, nHalf, nullptr);
	else
		AddPlate(p, L, -L, top, bottom, pBx, kTypeMoveLine, kTypeMoveLine);
}

void InnerPlate(CPlatePieceObject* p, double L, double W, double w, long nSide, long nHalf, CPlateBasicIndex* pBx)
{
	if (nSide == 0)
		return;
	const double top = nSide == -1 ? 0.0 : -(W - w);
	const double bottom = nSide == -1 ? -w : -W;
	AddCutPlate(p, L, top, bottom, nHalf == kHalfStoredWidth ? 0 : nHalf, pBx);
}
} // namespace

void CPlateSplice::CreatePlatePieceObjUpperUpperSplice(CPlatePieceObject* p, long nSide, long nHalf)
{
	const double L = uA + uB * uC + uC1 / 2.0;
	OuterPlate(p, L, GetSpliceFlangeWidth(TRUE), uW, nSide, nHalf, GetBx());
}

void CPlateSplice::CreatePlatePieceObjUpperLowerSplice(CPlatePieceObject* p, long nSide, long nHalf)
{
	if (nHalf == kHalfStoredWidth)
		return;
	const double L = uA + uB * uC + uC1 / 2.0;
	InnerPlate(p, L, GetSpliceFlangeWidth(TRUE), uW, nSide, nHalf, GetBx());
}

void CPlateSplice::CreatePlatePieceObjLowerLowerSplice(CPlatePieceObject* p, long nSide, long)
{
	const double L = dA + dB * dC + dC1 / 2.0;
	OuterPlate(p, L, GetSpliceFlangeWidth(FALSE), dW, nSide, 0, GetBx());
}

void CPlateSplice::CreatePlatePieceObjLowerUpperSplice(CPlatePieceObject* p, long nSide, long nHalf)
{
	const double L = dA + dB * dC + dC1 / 2.0;
	const double W = GetSpliceFlangeWidth(FALSE);
	if (nSide == 0)
	{
		p->AddElement(CDPoint(-L, -W / 2.0), P_TYPE_LINE);
		return;
	}
	InnerPlate(p, L, W, dW, nSide, nHalf == kHalfStoredWidth ? 0 : nHalf, GetBx());
}

namespace
{
struct BoltRowData
{
	long B;
	double C, C1;
	long E;
	double F;
};

void AddBolts(CPlatePieceObject* pPiece, CPlateGirderApp* pGir, long nMark, double r, double W, double y0, double y1,
              const BoltRowData& d, int bHole, int bLine, long nSide, long nHalf)
{
	auto hole = std::make_unique<CPlatePieceObject>(pGir, nMark);
	auto line = std::make_unique<CPlatePieceObject>(pGir, nMark);
	CPlatePieceObject edge(pGir, nMark);
	hole->SetLayer(kElementBolt);
	line->SetLayer(kElementBolt);
	const double first = y0 - (std::fabs(y1) - std::fabs(y0)) / 2.0 + d.E * d.F / 2.0;
	const long nPos = 2 * d.B + 2;
	for (long row = 0; row <= d.E; ++row)
	{
		const double y = first - row * d.F;
		if ((nSide == 1) ? !(y <= -W / 2.0) : !(y >= -W / 2.0))
			continue;
		double x = -(d.B * d.C + d.C1 / 2.0);
		line->AddElement(CDPoint(x, y), P_TYPE_LINE);
		for (long k = 0; k < nPos; ++k)
		{
			const BOOL bWanted = nHalf == 0 || nHalf == kHalfStoredWidth || (nHalf == -1 && x < 0.0) || (nHalf == 1 && x > 0.0);
			if (bWanted)
			{
				hole->AddCircle(CDPoint(x, y), r);
				if (row == 0 || row == d.E)
					edge.AddCircle(CDPoint(x, y), r);
			}
			if (k + 1 < nPos)
				x += (k == d.B) ? d.C1 : d.C;
		}
		line->AddElement(CDPoint(x, y), P_TYPE_LINE);
		line->SetEnd();
	}
	if (nHalf != 1)
	{
		const long half = edge.GetObjSize() / 2;
		for (long i = 0; i < half; ++i)
		{
			line->AddElement(edge.GetPoint(i), P_TYPE_LINE);
			line->AddElement(edge.GetPoint(i + half), P_TYPE_LINE);
			line->SetEnd();
		}
	}
	HandOverBoltChildren(pPiece, hole, line, bHole, bLine);
}
} // namespace

// The bolts of every flange splice plate are laid out on the inner plate of
// their flange (its y range), with the given plate mark: the upper plates on
// the inner plate without halving, the lower ones with the caller's nHalf.
void CPlateSplice::AddFlangeSpliceBolts(CPlatePieceObject* p, BOOL bUpper, long nMark, int bHole, int bLine, long nSide, long nHalf)
{
	CPlatePieceObject ref(GetGirder(), bUpper ? member_mark::kSpliceUpperInner : member_mark::kSpliceLowerInner);
	if (bUpper)
		CreatePlatePieceObjUpperLowerSplice(&ref, nSide == 1 ? 1 : -1, 0);
	else
		CreatePlatePieceObjLowerUpperSplice(&ref, nSide == 1 ? 1 : -1, nHalf);
	if (ref.GetObjSize() < 2)
		return;
	const BoltRowData d = bUpper ? BoltRowData{uB, uC, uC1, uE, uF} : BoltRowData{dB, dC, dC1, dE, dF};
	AddBolts(p, GetGirder(), nMark, GetBoltSize(), GetSpliceFlangeWidth(bUpper), ref.GetPoint(0).y, ref.GetPoint(1).y, d,
	         bHole, bLine, nSide, nHalf);
}

void CPlateSplice::CreatePlatePieceBoltObjUpperUpperSplice(CPlatePieceObject* p, int bHole, int bLine, long nSide, long nHalf)
{
	AddFlangeSpliceBolts(p, TRUE, member_mark::kSpliceUpperOuter, bHole, bLine, nSide, nHalf);
}

void CPlateSplice::CreatePlatePieceBoltObjUpperLowerSplice(CPlatePieceObject* p, int bHole, int bLine, long nSide, long nHalf)
{
	AddFlangeSpliceBolts(p, TRUE, member_mark::kSpliceUpperInner, bHole, bLine, nSide, nHalf);
}

void CPlateSplice::CreatePlatePieceBoltObjLowerUpperSplice(CPlatePieceObject* p, int bHole, int bLine, long nSide, long nHalf)
{
	AddFlangeSpliceBolts(p, FALSE, member_mark::kSpliceLowerInner, bHole, bLine, nSide, nHalf);
}

void CPlateSplice::CreatePlatePieceBoltObjLowerLowerSplice(CPlatePieceObject* p, int bHole, int bLine, long nSide, long nHalf)
{
	AddFlangeSpliceBolts(p, FALSE, member_mark::kSpliceLowerInner, bHole, bLine, nSide, nHalf);
}
