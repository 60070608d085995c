#include "VelmoDBDraw/foundation/VelmoDrawDimJong.h"

#include "VelmoDBDraw/foundation/VelmoDrawDimPyung.h"
#include "VelmoDBDraw/foundation/dimension/DimDavaroEx.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateGirderAppDeck.h"
#include "VelmoData/girder/PlateSplice.h"

#include <DavaroGeo/DPointArray.h>
#include <DavaroGeo/DoubleArray.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <QzBaseDraw/ConcSymbol.h>
#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace VelmoDrawDimJongParts
{
const char* const kJongLabelWidthText = "TOTAL LENGTH";
constexpr long kJongLabelWidthMode = 8;
// Texts of a spacing group: one text from this run on.
constexpr double kJongOneTextRun = 3500.0;
// Extension-line gap of the section-change figure (paper).
constexpr double kJongByunDanExo = 30.0;
// Paper distance of the figure's length chain below the lower girder end.
constexpr double kJongByunDanBelow = 3.0;
// Rule 6 of the check stations: the step off a member and off a Bx.
constexpr double kJongCheckStep = 200.0;
constexpr double kJongCheckOffBx = 100.0;
constexpr double kJongCheckBack = 300.0;
constexpr double kJongCheckSame = 1e-10;
// Length of a section mark beyond the girder and the slab.
constexpr double kJongCheckMarkOver = 200.0;

CString JongComma(double d) { return CProgramSettingMng::Comma(d); }

CPlateBasicIndex* JongFirstBx(CPlateGirderApp* pGir, uint64_t dwMask, CPlateBasicIndex* pFrom, CPlateBasicIndex* pTo)
{
	CPlateBxFinder finder(pGir);
	return finder.GetBxFirst(dwMask, pFrom, pTo, TRUE, TRUE);
}
}  // namespace VelmoDrawDimJongParts
using namespace VelmoDrawDimJongParts;

long CVelmoDrawDimJong::DimJongTotal(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                     int64_t nFlags, int nUnused1, int nUnused2, long nRow)
{
	(void)nUnused1;
	(void)nUnused2;
	CVelmoDrawDimPyung pyung(m_pDataManage);
	for (const CVelmoDrawDimPyung::DIM_ROW& row : CVelmoDrawDimPyung::GetRowTable())
	{
		if ((nFlags & row.nFlag) == 0 || row.nFlag == DIM_TENDON)
			continue;
		if (row.nFlag == DIM_VSTIFF)
		{
			CDPointArray arr;
			pyung.GetDimArrayVStiff(pBxStt, pBxEnd, arr, nFlags);
			DimBaseJongEx(pDom, pBxStt, pBxEnd, arr, row.pszLabel, 1, nRow);
		}
		else
		{
			CDoubleArray arr;
			pyung.GetDimArray(pBxStt, pBxEnd, arr, row.nFlag, 0, 0);
			DimBaseJong(pDom, pBxStt, pBxEnd, arr, row.pszLabel, 1, nRow);
		}
		++nRow;
	}
	return nRow;
}

double CVelmoDrawDimJong::RowElevation(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, int bAbove,
                                       double dSta) const
{
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	if (!bAbove)
		return pGir->GetElevationFlange(pBxEnd->GetStation(), 0, CDPoint(0, 1), 0);
	if (pGir->GetEleLevel() || pGir->GetLine() == nullptr)
		return 0.0;
	return pGir->GetLine()->GetElevationPlanEl(dSta);
}

void CVelmoDrawDimJong::DimBaseJong(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                    CDoubleArray& arr, CString sLabel, int bAbove, long nRow)
{
	if (pDom == nullptr || pBxStt == nullptr || pBxEnd == nullptr || arr.GetSize() < 2 || m_pDataManage == nullptr)
		return;
	const double p0 = std::max(arr[0], pBxStt->GetStation());
	std::vector<JongLength> lengths;
	double p = p0;
	const INT_PTR n = arr.GetSize();
	for (INT_PTR i = 1; i + 1 < n; ++i)
	{
		lengths.push_back({arr[i], JongComma(arr[i] - p), CString(), true});
		p = arr[i];
	}
	const double e = std::min(arr[n - 1], pBxEnd->GetStation());
	lengths.push_back({e, JongComma(e - p), CString(), false});
	DimJongRow(pDom, pBxStt, pBxEnd, p0, lengths, sLabel, bAbove, nRow);
}

void CVelmoDrawDimJong::DimBaseJongEx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                      CDPointArray& arr, CString sLabel, int bAbove, long nRow)
{
	// One entry is a whole row: stiffeners at one spacing all along the
	// stretch ("n@d=t"), as the plan row draws it.
	if (pDom == nullptr || pBxStt == nullptr || pBxEnd == nullptr || arr.GetSize() < 1 || m_pDataManage == nullptr)
		return;
	const double p0 = pBxStt->GetStation();
	std::vector<JongLength> lengths;
	double p = p0;
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
	{
		const double d = arr[i].x, n = arr[i].y, t = n * d;
		JongLength l{p + t, CString(), CString(), true};
		if (n <= 1)
			l.sUpper = JongComma(d);
		else if (t < kJongOneTextRun)
		{
			l.sUpper.Format("%s@%s", (LPCTSTR)JongComma(n), (LPCTSTR)JongComma(d));
			l.sLower.Format("=%s", (LPCTSTR)JongComma(t));
		}
		else
			l.sUpper.Format("%s@%s=%s", (LPCTSTR)JongComma(n), (LPCTSTR)JongComma(d), (LPCTSTR)JongComma(t));
		lengths.push_back(l);
		p = l.sta;
	}
	DimJongRow(pDom, pBxStt, pBxEnd, p0, lengths, sLabel, bAbove, nRow);
}

void CVelmoDrawDimJong::DimJongRow(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, double p,
                                   const std::vector<JongLength>& lengths, const CString& sLabel, int bAbove,
                                   long nRow)
{
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	CDimDavaroEx dim(m_pDataManage->GetBridge(), pDom);
	const double W = dim.GetTextWidth(kJongLabelWidthText, kJongLabelWidthMode);
	dim.SetDirection(bAbove ? "TOP" : "BOTTOM");
	const bool bFollow = bAbove && !pGir->GetEleLevel();
	double y = RowElevation(pBxStt, pBxEnd, bAbove, pBxStt->GetStation());
	dim.DimMoveTo(CDPoint(p, y), nRow, 0, sLabel, W, 0, 0);
	for (const JongLength& l : lengths)
	{
		if (bFollow && l.bFollows)
			y = RowElevation(pBxStt, pBxEnd, bAbove, l.sta);
		dim.DimLineTo(pGir->GetLengthDimType(p, l.sta, 0, 1, 0), y, l.sUpper, l.sLower, 0, 0, 0, 0, 0);
		p = l.sta;
	}
	*pDom << dim;
}

void CVelmoDrawDimJong::GetDanmyunCheckStation(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CDoubleArray& arr)
{
	if (pBxStt == nullptr || pBxEnd == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	std::vector<double> sta;
	for (uint64_t dwMask : {BX_JIJUM, BX_JACKUP, BX_VSTIFF})
		if (CPlateBasicIndex* pBx = JongFirstBx(pGir, dwMask, pBxStt, pBxEnd))
			sta.push_back(pBx->GetStation());
	CPlateBxFinder crossFinder(pGir);
	CPlateBasicIndex* pCross = crossFinder.GetBxFirst(BX_CROSSBEAM_VBRACING, pBxStt, pBxEnd, TRUE, TRUE);
	if (pCross != nullptr)
	{
		CPlateBasicIndex* pMark = pCross->IsJijum() ? crossFinder.GetBxNext(1) : pCross;
		if (pMark != nullptr)
			sta.push_back(pMark->GetStation());
	}
	if (CPlateBasicIndex* pBx = JongFirstBx(pGir, BX_SPLICE, pBxStt, pBxEnd))
		sta.push_back(pBx->GetStation());
	// A free station between the first cross beam and the first stiffener.
	const CPlateBasicIndex* pStiff = JongFirstBx(pGir, BX_VSTIFF, pBxStt, pBxEnd);
	const double c = pCross ? pCross->GetStation() : 0.0, s = pStiff ? pStiff->GetStation() : 0.0;
	const double s0 = pBxStt->GetStation(), s1 = pBxEnd->GetStation();
	double x = 0;
	if (c != 0 && s != 0)
		x = (c + s) / 2;
	else if (c == 0 && s == 0)
		x = (s0 + s1) / 2;
	else
	{
		const double m = c != 0 ? c : s;
		x = m + kJongCheckStep <= s1 ? m + kJongCheckStep : m - kJongCheckStep;
	}
	if (CPlateBasicIndex* pAt = pGir->GetBxByStation(x, 0))
	{
		const double h = pAt->GetStation();
		if (pAt->IsState(BX_SPLICE))
		{
			const CPlateSplice* pSp = pAt->GetSplice();
			const double L = pSp ? pSp->GetdW() : 0.0;
			x = (h < s1 && x >= h) ? h + L : h - L;
		}
		if (h == x)
			x -= kJongCheckOffBx;
	}
	if (x < s0)
		x += kJongCheckBack;
	sta.push_back(x);
	std::sort(sta.begin(), sta.end());
	std::vector<double> kept;
	for (double v : sta)
		if (kept.empty() || std::fabs(v - kept.back()) > kJongCheckSame)
			kept.push_back(v);
	for (double v : kept)
		arr.Add(v);
}

void CVelmoDrawDimJong::DimDanmyunCheckMark(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd)
{
	if (pDom == nullptr || pBxStt == nullptr || pBxEnd == nullptr || m_pDataManage == nullptr)
		return;
	CDararIzidurApp* pBridge = m_pDataManage->GetBridge();
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	CDavaro marks(pDom);
	CConcSymbol sym(m_pDataManage->GetOptionStd());
	CDoubleArray arr;
	GetDanmyunCheckStation(pBxStt, pBxEnd, arr);
	// The slab over the girder (not at the slab end) and, on a turnover
	// girder, the restraint concrete's embedment into it: the mark runs
	// from the slab top down past the girder's underside.
	const double T = girder_deck::SlabThick(pBridge);
	const double S1 = girder_deck::GetTUConcrete(pBridge).S1;
	const double dLength = pGir->GetHeightGirderByJijum(0, 1) + (T - S1) + kJongCheckMarkOver;
	const double s0 = pBxStt->GetStation();
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
	{
		const double s = arr[i];
		CString sLetter;
		sLetter.Format("%c", static_cast<char>('A' + i));
		const double x = pGir->GetLengthDimType(s0, s, 0, 1, 0) + s0;
		const double top = pGir->GetElevationFlangeCamber(s, 0, CDPoint(0, 1), 1) + T;
		sym.ArrowSection(&marks, sLetter, CDPoint(x, top), dLength, CDPoint(1, 0), 0);
	}
	*pDom << marks;
}

void CVelmoDrawDimJong::DimByunDanmyunJong(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                           long nRecord, long nShape)
{
	if (pDom == nullptr || m_pDataManage == nullptr || m_pDataManage->GetBridge() == nullptr)
		return;
	if (pBxStt == nullptr || pBxEnd == nullptr || pBxEnd->GetStation() <= pBxStt->GetStation())
		return;
	if (nRecord < 0 || nRecord >= CDararIzidur::kMaxJigan)
		return;
	CDararIzidurApp* pBridge = m_pDataManage->GetBridge();
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	pDom->SetDimExo(kJongByunDanExo);
	const double dGirderStt = pBridge->m_dDisEnd[2], dGirderEnd = pBridge->m_dDisEnd[3];
	const long nJijum = pBxStt->GetNumberJijum();
	const double d1 = nJijum == -1 ? dGirderStt : 0.0;
	const double d2 = (nJijum == pBridge->m_nQtyJigan - 1 || pBridge->m_nQtyJigan == 1) ? dGirderEnd : 0.0;
	const double x0 = pBxStt->GetStation() + d1, x1 = pBxEnd->GetStation() - d2;
	const double Lt = std::fabs(x1 - x0);
	const double h0 = pBxStt->GetHeightGirderByBx(0), h1 = pBxEnd->GetHeightGirderByBx(0);
	const double dh = std::fabs(h0 - h1);
	const double e0 = pGir->GetElevationFlange(x0, 0, CDPoint(0, 1), 0);
	const double e1 = pGir->GetElevationFlange(x1, 0, CDPoint(0, 1), 0);
	const double* A = pBridge->m_dJiganValue[nRecord];
	struct Piece
	{
		double dLen;
		const char* pszText;
	};
	std::vector<Piece> pieces;
	long nRest = -1;  // the piece holding the remainder
	switch (nShape)
	{
	case 1: pieces = {{A[1], "L1"}, {A[2], "L2"}, {Lt - (A[1] + A[2] + A[3] + A[4]), "L3"}, {A[3], "L4"}, {A[4], "L5"}}; nRest = 2; break;
	case 2: pieces = {{Lt - (A[3] + A[4]), "L1"}, {A[3], "L2"}, {A[4], "L3"}}; nRest = 0; break;
	case 3: pieces = {{A[1], "L1"}, {A[2], "L2"}, {Lt - (A[1] + A[2]), "L3"}}; nRest = 2; break;
	case 4: pieces = {{A[1], "L1"}, {Lt - (A[1] + A[4]), "L2"}, {A[4], "L3"}}; nRest = 1; break;
	default: pieces = {{Lt, "L1"}}; break;
	}
	const bool bH2 = nShape == 1 || nShape == 4;
	auto len = [&](double a, double b) { return pGir->GetLengthDimType(a, b, 0, 1, 0); };
	// The container's own chain, in a child so that the drawing's direction
	// and dimension cursor stay as they were.
	CDavaro fig(pDom);
	fig.SetDirection("BOTTOM");
	fig.DimMoveTo(x0, e0 - dh - kJongByunDanBelow * pDom->GetScaleDim(), 0, CString(), 0, 1);
	double a = x0, m = x0;
	for (size_t i = 0; i < pieces.size(); ++i)
	{
		const double b = a + pieces[i].dLen;
		if (static_cast<long>(i) == nRest)
			m = (a + b) / 2;
		fig.DimLineTo(len(a, b), 0, pieces[i].pszText, 1);
		a = b;
	}
	fig.SetDirection("LEFT");
	fig.DimMoveTo(x0 - dGirderStt, e0, 0, CString(), 0, 1);
	fig.DimLineTo(h0, 0, "H1", 1);
	if (bH2)
	{
		const double s0 = pBxStt->GetStation();
		fig.DimMoveTo(s0 + len(s0, m), pGir->GetElevationFlange(m, 0, CDPoint(0, 1), 0), 0, CString(), 0, 1);
		fig.DimLineTo(A[0], 0, "H2", 1);
	}
	fig.SetDirection("RIGHT");
	fig.DimMoveTo(x1 + dGirderEnd, e1, 0, CString(), 0, 1);
	fig.DimLineTo(h1, 0, "H3", 1);
	*pDom << fig;
}
