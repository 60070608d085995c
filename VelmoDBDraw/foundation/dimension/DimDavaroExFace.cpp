// Plate face chains: the vertices of one face on a straight chain,
// runs of equal steps merged into "count@step=total".
#include "VelmoDBDraw/foundation/dimension/DimDavaroEx.h"

#include "VelmoDBDraw/foundation/dimension/DimDavaroExCommon.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateOutline.h"
#include "common/text/Rounding.h"

#include <DelvoConfig/ProgramSettingMng.h>

#include <cmath>
#include <vector>

using namespace DimDavaroExCommon;

namespace DimDavaroExFaceChain
{
// Decimals to which the steps of a face are compared.
constexpr int kFaceStepDecimals = 10;
constexpr int kFaceExtStepDecimals = 2;

bool IsHorizontalText(const CString& sDir) { return sDir == "TOP" || sDir == "BOTTOM"; }

// First vertex of the face's iteration: forward when the face runs up (or
// ends at vertex 0 for the basic chain), else backward from its start.
long StartFaceIteration(CPlatePieceObject* pObj, int64_t ptypeMask, long s, long e, bool bZeroEndForward)
{
	if (s < e || (bZeroEndForward && e == 0))
		return pObj->GetPFirst(ptypeMask, s, e);
	return pObj->GetPLast(ptypeMask, e, s);
}

CString RunText(long nCount, double dStep)
{
	CString s;
	s.Format("%d@%s=%s", static_cast<int>(nCount), CProgramSettingMng::Comma(std::fabs(dStep)).GetString(),
	         CProgramSettingMng::Comma(std::fabs(dStep * nCount)).GetString());
	return s;
}
}  // namespace DimDavaroExFaceChain

using namespace DimDavaroExFaceChain;

void CDimDavaroEx::DimPieceFace(CPlatePieceObject* pObj, long nFace, long nDan, CString sDir, int64_t ptypeMask,
                                int bTotal)
{
	SetDirection(sDir);
	const long s = pObj->GetSttFace(nFace), e = pObj->GetEndFace(nFace);
	const long first = StartFaceIteration(pObj, ptypeMask, s, e, true);
	if (first < 0)
		return;
	const bool bHor = IsHorizontalText(sDir);
	const CDPoint P0 = pObj->GetPoint(first);
	DimMoveTo(P0, nDan, 0, "", 0, 0, 0);
	// The list ends by its count: a vertex at any position is an ordinary
	// vertex, and the last entry always closes its run. Every vertex of the
	// face is kept, so a long face's runs and total reach its end.
	std::vector<CDPoint> pts;
	for (long i = pObj->GetPNext(1); i != -1 && i != first; i = pObj->GetPNext(1))
		if (i != s)
			pts.push_back(pObj->GetPoint(i));
	const auto step = [&](CDPoint from, CDPoint to)
	{ return bHor ? Round(to.x - from.x, kFaceStepDecimals) : to.y - from.y; };
	const auto draw = [&](CDPoint P, double dLen, const CString& sText)
	{
		if (bHor)
			DimLineTo(dLen, P.y, sText, "");
		else
			DimLineTo(P.x, dLen, sText, "");
	};
	CDPoint V = P0;
	long I = 1;
	double A = 0.0;
	for (size_t k = 0; k < pts.size(); ++k)
	{
		const CDPoint P = pts[k];
		const double O = step(V, P);
		if (O == 0.0)
			continue;
		const bool bLast = k + 1 == pts.size();
		if (!bLast && step(P, pts[k + 1]) == O)
			++I;
		else if (I == 1)
			draw(P, O, CProgramSettingMng::Comma(std::fabs(O)));
		else
		{
			draw(P, O * I, RunText(I, O));
			I = 1;
		}
		V = P;
		A += O;
	}
	if (bTotal)
	{
		DimMoveTo(P0, nDan + 1, 0, "", 0, 0, 0);
		draw(P0, A, CProgramSettingMng::Comma(std::fabs(A)));
	}
}

void CDimDavaroEx::DimPieceFaceExt(CPlatePieceObject* pObj, long nFace, long nDan, CString sDir, int64_t ptypeMask,
                                   int bTotal, int bGroup)
{
	SetDirection(sDir);
	const long s = pObj->GetSttFace(nFace), e = pObj->GetEndFace(nFace);
	const long first = StartFaceIteration(pObj, ptypeMask, s, e, false);
	if (first < 0)
		return;
	const bool bHor = IsHorizontalText(sDir);
	const CDPoint P0 = pObj->GetPoint(first);
	std::vector<CDPoint> Q(1, P0);  // Q[0] = P0, then Q1 ... Qm
	for (long i = pObj->GetPNext(1); i != -1 && i != s && i != first; i = pObj->GetPNext(1))
		Q.push_back(pObj->GetPoint(i));
	const long m = static_cast<long>(Q.size()) - 1;
	if (m < 1)
		return;
	const auto along = [&](CDPoint from, CDPoint to)
	{ return Round(bHor ? to.x - from.x : to.y - from.y, kFaceExtStepDecimals); };
	const auto draw = [&](CDPoint P, double dLen, const CString& sUpper, const CString& sLower)
	{
		if (bHor)
			DimLineTo(dLen, P.y, sUpper, sLower);
		else
			DimLineTo(P.x, dLen, sUpper, sLower);
	};
	DimMoveTo(bHor ? CDPoint(P0.x, Q[1].y) : CDPoint(Q[1].x, P0.y), nDan, 0, "", 0, 0, 0);
	double A = 0.0;
	if (m == 1)
	{
		// A face of one step: the step from P0 to Q1.
		const double L = along(P0, Q[1]);
		draw(Q[1], L, CProgramSettingMng::Comma(std::fabs(L)), "");
		A = L;
	}
	else
	{
		CDPoint V = P0;
		long R = 1;
		for (long k = 1; k <= m - 1; ++k)
		{
			const double L = along(V, Q[k]);
			const double B = along(Q[k], Q[k + 1]);
			if (k == 1 || L != B || !bGroup || k == m - 1)
			{
				if (R > 1 && bGroup)
				{
					const double T = std::fabs(L * R);
					const CString sAll = RunText(R, L);
					if (GetTextWidth(sAll, 0) >= T)
					{
						CString sUp, sLow;
						sUp.Format("%d@%s", static_cast<int>(R), CProgramSettingMng::Comma(std::fabs(L)).GetString());
						sLow.Format("=%s", CProgramSettingMng::Comma(T).GetString());
						draw(Q[k], L * R, sUp, sLow);
					}
					else
						draw(Q[k], L * R, sAll, "");
				}
				else if (bGroup && k > 1)
				{
					// A lone step between runs is lifted to the next row.
					DimMoveTo(GetDimCursor(), nDan + 1, 0, "", 0, 0, 0);
					draw(Q[k], L, CProgramSettingMng::Comma(std::fabs(L)), "");
					DimBasePoint(GetDimCursor(), nDan);
				}
				else
					draw(Q[k], L, CProgramSettingMng::Comma(std::fabs(L)), "");
				R = 1;
			}
			else
				++R;
			V = Q[k];
			A += L;
		}
		// The face's last step, its own chain on the row in every direction.
		const double B = along(Q[m - 1], Q[m]);
		A += B;
		DimMoveTo(GetDimCursor(), nDan, 0, "", 0, 0, 0);
		if (bHor)
			DimLineTo(B, Q[m].y, CProgramSettingMng::Comma(std::fabs(B)), "");
		else
			DimLineTo(Q[m - 1].x, B, CProgramSettingMng::Comma(std::fabs(B)), "");
	}
	if (bTotal)
	{
		DimMoveTo(P0, nDan + 1 + (bGroup ? 1 : 0), 0, "", 0, 0, 0);
		draw(P0, A, CProgramSettingMng::Comma(std::fabs(A)), "");
	}
}

void CDimDavaroEx::DimPieceObjEx(CPlatePieceObject* pObj, int64_t ptypeMask, uint64_t bxMask, CString sDir,
                                 long nDan, long nFace, int bReverse, int, int)
{
	SetDirection(sDir);
	// The reverse chain names its face by the negated number; a face given
	// by its own number is the same face, never an index before the table.
	const long nRevFace = nFace < 0 ? -nFace : nFace;
	const long s = bReverse ? pObj->GetEndFace(nRevFace) : pObj->GetSttFace(nFace);
	const long e = bReverse ? pObj->GetSttFace(nRevFace) : pObj->GetEndFace(nFace);
	std::vector<CDPoint> P;
	const long first = StartFaceIteration(pObj, ptypeMask, s, e, false);
	for (long i = first; i != -1; i = pObj->GetPNext(1))
	{
		CPlateBasicIndex* pBx = pObj->GetPointObj(i)->GetBx();
		if (bxMask == 0 || (pBx != nullptr && pBx->IsState(bxMask)))
			P.push_back(pObj->GetPoint(i));
		if (pObj->GetPFixNext() == first)
			break;  // round the whole outline once
	}
	const size_t c = P.size();
	if (c == 0)
		return;
	const bool bHor = IsHorizontalText(sDir);
	// Each step is measured where its vertices stand: a face that runs
	// toward -x (or -y) is dimensioned backwards, its texts the lengths.
	std::vector<double> step(c, 0.0), dist(c, 0.0), width(c, 0.0);
	std::vector<CString> texts(c);
	for (size_t k = 1; k < c; ++k)
	{
		step[k] = bHor ? P[k].x - P[k - 1].x : P[k].y - P[k - 1].y;
		dist[k] = GetDist(P[k - 1], P[k], sDir);
		texts[k] = CProgramSettingMng::Comma(dist[k]);
		width[k] = GetTextWidth(texts[k], 0);
	}
	// A lead-in text stands before the chain's start toward -x (-y), so only
	// a chain that runs forward takes one.
	const bool bLeadIn = c >= 2 && width[1] > dist[1] && step[1] >= 0;
	DimMoveTo(P[0], nDan, 0, bLeadIn ? texts[1] : CString(), 0, 0, 0);
	// A text beyond the last extension line goes the way the chain runs.
	const auto draw = [&](size_t k, const CString& sUpper, const CString& sLower, int bOutside)
	{
		const double dWidth = bOutside && step[k] < 0 ? -LongerTextWidth(sUpper, sLower) : 0.0;
		if (bHor)
			DimLineTo(step[k], P[k].y, sUpper, sLower, 0, bOutside, dWidth);
		else
			DimLineTo(P[k].x, step[k], sUpper, sLower, 0, bOutside, dWidth);
	};
	bool bUpperFree = true;
	for (size_t k = 1; k + 1 < c; ++k)
	{
		if (k == 1 && bLeadIn)
		{
			draw(k, "", "", 0);
			bUpperFree = false;
		}
		else if (width[k] > dist[k] && bUpperFree)
		{
			draw(k, "", texts[k], 0);
			bUpperFree = false;
		}
		else
		{
			draw(k, texts[k], "", 0);
			bUpperFree = true;
		}
	}
	if (c >= 2)
	{
		const size_t k = c - 1;
		draw(k, (c == 2 && bLeadIn) ? CString() : texts[k], "", width[k] > dist[k] ? 1 : 0);
	}
}
