// The dimensions of a plan across the bridge: the transverse chain of
// overhangs, flange widths and gaps at a Bx, the girder distances along a
// support and the centre line's coordinates at the supports.
#include "VelmoDBDraw/foundation/VelmoDrawDimPyung.h"

#include "VelmoDBDraw/foundation/dimension/DimDavaroEx.h"
#include "VelmoDBDraw/foundation/dimension/DimDavaroExCommon.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "common/text/StationText.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>

namespace VelmoDrawDimPyungHDanParts
{
constexpr long kHDanEnvDim = 40;
// Rows of the transverse chain and of its total.
constexpr long kHDanRow = 2;
constexpr long kHDanTotalRow = 3;
// Paper height of the coordinate leaders.
constexpr double kHDanXyLeaderHeight = 20.0;
// Leader directions of the coordinate texts: down-right at the first
// supports, up-left at the last one.
constexpr long kHDanXyLeaderDir = 3;
constexpr long kHDanXyLeaderDirLast = 1;
constexpr long kHDanAlignRight = 2;

// A null girder or slab line counts as offset 0.
double HDanOff(const CPlateGirderApp* pGir) { return pGir != nullptr ? pGir->m_dGirderCenter : 0.0; }

}  // namespace VelmoDrawDimPyungHDanParts
using namespace VelmoDrawDimPyungHDanParts;

// Lists the widths across the bridge from left to right. For n girders this gives 2n + 1 values:
// overhangs and gaps at even positions, flange widths at odd ones, an order DrawDimHDan uses to
// place its texts.
std::vector<double> CVelmoDrawDimPyung::GetDimHdanList(CPlateBasicIndex* pBx, long nKind)
{
	std::vector<double> v;
	if (pBx == nullptr || m_pDataManage == nullptr)
		return v;
	CDararIzidurApp* pBridge = m_pDataManage->GetBridge();
	// At least one girder is assumed, so the loops and the access to girder n - 1 hold for a
	// bridge without girders; gir then asks for index -1 instead.
	const long n = std::max(1L, pBridge->GetGirdersu());
	const double dSta = pBx->GetStation();
	auto gir = [&](long i) { return pBridge->GetGirder(pBridge->GetGirdersu() == 0 ? -1 : i); };
	auto width = [&](long i, bool bUpper) { return gir(i)->GetWidthOnStation(dSta, bUpper, TRUE); };
	// The width drawn for a girder and the half-widths that bound the gaps.
	auto drawn = [&](long i) {
		if (nKind == 1 || nKind == 2)
			return width(i, nKind == 1);
		if (i < n / 2)
			return width(i, true);
		// With an odd number of girders the middle one is half upper and half lower flange. Widths
		// of 400 and 600 give 500, which is 200 on the left plus 300 on the right, matching the
		// half-widths that the gaps on its two sides leave out.
		if (n % 2 == 1 && i == n / 2)
			return (width(i, true) + width(i, false)) / 2;
		return width(i, false);
	};
	auto gapUpper = [&](long i, bool bRight) {
		if (nKind == 1 || nKind == 2)
			return nKind == 1;
		// In the mixed view both sides of a left-half gap use the upper flange, except that with
		// an even number the girder right of the middle gap already shows its lower one. Of 4
		// girders, gap 1 has the upper width on its left and the lower on its right; of 5, gap 1
		// is upper on both sides and gap 2 lower on both.
		if (i < n / 2)
			return !(bRight && n % 2 == 0 && i == n / 2 - 1);
		return false;
	};
	v.push_back(HDanOff(gir(0)) - HDanOff(pBridge->GetSlabLeft()) - width(0, nKind != 2) / 2);
	for (long i = 0; i < n; ++i)
	{
		v.push_back(drawn(i));
		if (i + 1 < n)
		{
			const CPlateGirderApp* pNext = gir(i)->m_pRight != nullptr ? gir(i)->m_pRight : gir(i + 1);
			const double wL = width(i, gapUpper(i, false)), wR = pNext->GetWidthOnStation(dSta, gapUpper(i, true), TRUE);
			// Centre distance less both half-widths: centres 3000 apart with flanges of 400 leave
			// 2600.
			v.push_back(std::fabs(HDanOff(pNext) - HDanOff(gir(i)) - wR / 2 - wL / 2));
		}
	}
	// The right end counts as lower flange in the mixed view, while the left overhang above counts
	// as upper; this must agree with the width drawn for the outer girders.
	v.push_back(HDanOff(pBridge->GetSlabRight()) - HDanOff(gir(n - 1)) - width(n - 1, nKind == 1) / 2);
	return v;
}

void CVelmoDrawDimPyung::GetDimHdanPoint(CPlateBasicIndex* pBx, double dValues[kHDanSlots], long nKind)
{
	// With a null Bx the caller's array is left as it was; without a data root it is filled with
	// 0.0. The array must have all 60 slots, and 59 values are enough for 29 girders.
	if (pBx == nullptr)
		return;
	std::fill(dValues, dValues + kHDanSlots, 0.0);
	const std::vector<double> v = GetDimHdanList(pBx, nKind);
	// Room for 59 values and the closing 0.0.
	const size_t nCopy = std::min(v.size(), static_cast<size_t>(kHDanSlots - 1));
	std::copy(v.begin(), v.begin() + static_cast<long>(nCopy), dValues);
}

void CVelmoDrawDimPyung::DrawDimHDan(CDavaro* pDom, CPlateBasicIndex* pBx, int bLeft, int bAlternate, long nKind,
                                     int bByValues)
{
	if (pDom == nullptr || pBx == nullptr || m_pDataManage == nullptr)
		return;
	CDararIzidurApp* pBridge = m_pDataManage->GetBridge();
	const std::vector<double> v = GetDimHdanList(pBx, nKind);
	CDimDavaroEx dim(pDom);
	if (CDelvoOptionStd* pOpt = m_pDataManage->GetOptionStd())
		pOpt->SetEnvType(&dim, kHDanEnvDim, 0, -1);
	const CPlateGirderApp* pCR = pBridge->GetGirder(-1);
	const CDPoint vAng = pBx->GetAngle();
	const double s0 = pCR->GetStationBySc(pBx->GetStation(), 0, CDPoint(0, 0));
	// The slab edges lie on the Bx's cross line, which may be skew, so each edge has a station of
	// its own. The chain starts from the outer of the two, so that it clears both edges.
	const double sL = pCR->GetStationBySc(s0, HDanOff(pBridge->GetSlabLeft()), vAng);
	const double sR = pCR->GetStationBySc(s0, HDanOff(pBridge->GetSlabRight()), vAng);
	const double s = bLeft ? std::min(sL, sR) : std::max(sL, sR);
	const CDPoint P = pBridge->GetSlabLeft()->GetXyGirderDis(s, 0, vAng);
	// Lengths are drawn as -sigma times the value, so at the last girder the chain runs the other
	// way from P.
	const double sigma = pBx->GetNumberGirder() == pBridge->GetGirdersu() - 1 ? -1.0 : 1.0;
	dim.SetDirection(bLeft ? "LEFT" : "RIGHT");
	dim.DimMoveTo(P, kHDanRow, 0, CString(), 0, 0, 0);
	auto line = [&](double len, const CString& sUpper, const CString& sLower) {
		dim.DimLineTo(P.x, len, sUpper, sLower, 0, 0, 0, 0, 0);
	};
	// The total row uses the sum of the list even when the chain itself shows girder distances.
	double T = 0;
	for (double d : v)
		T += d;
	const size_t n = v.size();
	if (bByValues)
	{
		// Walked by count: a zero value (flanges that touch) draws nothing
		// but keeps its place, so the parity of the positions holds.
		long c = 1;
		for (size_t i = 0; i < n; ++i)
		{
			const double d = v[i];
			if (bAlternate)
			{
				// Overhangs and gaps have even positions and go above the line, flange widths have
				// odd ones and go below.
				if (d != 0)
					line(-sigma * d, i % 2 == 0 ? CProgramSettingMng::Comma(d) : CString(),
					     i % 2 == 0 ? CString() : CProgramSettingMng::Comma(d));
				continue;
			}
			// Holds a value back while the next one is exactly equal and then draws the group as
			// one length: 1000, 500, 500, 500, 1000 becomes 1000, 3@500=1500, 1000.
			if (i + 1 < n && d == v[i + 1])
			{
				++c;
				continue;
			}
			if (d != 0)
			{
				if (c == 1)
					line(-sigma * d, CProgramSettingMng::Comma(d), CString());
				else
				{
					CString sText;
					sText.Format("%d@%s=%s", static_cast<int>(c), (LPCTSTR)CProgramSettingMng::Comma(d),
					              (LPCTSTR)CProgramSettingMng::Comma(c * d));
					line(-sigma * c * d, sText, CString());
				}
			}
			// Reset also after a zero value that was not drawn, or the next group would start with
			// a wrong count.
			c = 1;
		}
	}
	else
	{
		const double wL = pBridge->GetWidthSlabLeft();
		line(-sigma * wL, CProgramSettingMng::Comma(wL), CString());
		for (long i = 0; i + 1 < pBridge->GetGirdersu(); ++i)
		{
			CPlateGirderApp* pGir = pBridge->GetGirder(i);
			// The distance is taken at the Bx of each girder that matches pBx by cross beam, not
			// at pBx's own station, so it follows the same cross beam line over the bridge.
			const double d = pGir->GetDisGirderToGirder(pBx->GetBxMatchByCrossBeam(pGir, 0));
			line(-sigma * d, CProgramSettingMng::Comma(d), CString());
		}
		const double wR = pBridge->GetWidthSlabRight();
		line(-sigma * wR, CProgramSettingMng::Comma(wR), CString());
	}
	// Goes back to the same point P, one row further out, so that the total spans the chain from
	// its start.
	dim.DimMoveTo(P, kHDanTotalRow, 0, CString(), 0, 0, 0);
	line(-sigma * T, CProgramSettingMng::Comma(T), CString());
	// The chain is built straight and turned about P at the end, after both rows are in it.
	dim.Rotate(DimDavaroExCommon::GirderAlignmentAngle(pBridge->GetGirder(pBx->GetNumberGirder()), pBx->GetStation()),
	           P.x, P.y);
	*pDom << dim;
}

void CVelmoDrawDimPyung::DimHDanShoeDist(CDavaro* pDom, long nJijum, long nRow)
{
	if (pDom == nullptr || m_pDataManage == nullptr)
		return;
	CDararIzidurApp* pBridge = m_pDataManage->GetBridge();
	const long nGir = pBridge->GetGirdersu();
	CPlateGirderApp* pCR = pBridge->GetGirder(-1);
	CPlateBasicIndex* pBxJ = pCR->GetBxOnJijum(nJijum);
	if (pBxJ == nullptr || nGir == 0)
		return;
	CDimDavaroEx dim(pBridge, pDom);
	// Supports count from 0, so the one numbered m_nQtyJigan is the last and its row stands beyond
	// the right end; the others get theirs on the left.
	const bool bRight = nJijum == pBridge->m_nQtyJigan;
	const double sigma = bRight ? 1.0 : -1.0;
	dim.SetDirection(bRight ? "RIGHT" : "LEFT");
	const CDPoint a = pBxJ->GetAngleSection();
	const double dOffL = HDanOff(pBridge->GetSlabLeft()), dOffR = HDanOff(pBridge->GetSlabRight());
	const double sL = pCR->GetStationBySc(pBxJ->GetStation(), dOffL - HDanOff(pCR), a);
	const double sR = pCR->GetStationBySc(pBxJ->GetStation(), dOffR - HDanOff(pCR), a);
	const double t = bRight ? std::max(sL, sR) : std::min(sL, sR);
	const double S = pDom->GetScaleDim(), L = pDom->GetDimLevelDis();
	// The distance grows with the row and the extension length: row 1, level distance 10,
	// extension 5 and scale 100 give 1500, negative on the left.
	const double h = sigma * (nRow * L + pDom->GetDimExo()) * S;
	// The slab edges are taken on the same cross line as the girder points,
	// so that the chain, which runs straight across at one station, puts its
	// ticks on the girder lines and its total is the slab width there.
	const CDPoint PL = pBridge->GetSlabLeft()->GetXyGirderDis(pBxJ->GetStation(), 0, a);
	const CDPoint PR = pBridge->GetSlabRight()->GetXyGirderDis(pBxJ->GetStation(), 0, a);
	const double yEdge = dOffR - HDanOff(pCR);
	dim.DimBaseCurvePoint(h, yEdge, 0);
	dim.DimCurveMoveTo(t, yEdge, -1, 0, CString(), 0, 0, 0, 0);
	// The chain walks from the right slab edge over the girders, last to first, to the left edge,
	// hence the negative lengths. Q is the point reached so far and T the sum, so the order of the
	// step calls matters.
	CDPoint Q = PR;
	double T = 0;
	auto step = [&](const CDPoint& Pi) {
		const double d = (Pi - Q).GetLength();
		dim.DimCurveLineTo(t, -d, CProgramSettingMng::Comma(d), CString(), -1, 0, 0, 0, 0, 0);
		T += d;
		Q = Pi;
	};
	for (long i = nGir - 1; i >= 0; --i)
		step(pBridge->GetGirder(i)->GetXyGirderDis(pBxJ->GetStation(), 0, a));
	step(PL);
	// At an abutment a second line one level further out shows the sum of the steps; other
	// supports get the single distances alone.
	if (pBxJ->IsAbut())
	{
		dim.DimBaseCurvePoint(sigma * ((nRow + 1) * L + pDom->GetDimExo()) * S, yEdge, 0);
		dim.DimCurveMoveTo(t, yEdge, -1, 0, CString(), 0, 0, 0, 0);
		dim.DimCurveLineTo(t, -T, CProgramSettingMng::Comma(T), CString(), -1, 0, 0, 0, 0, 0);
	}
	*pDom << dim;
}

void CVelmoDrawDimPyung::DimXyCenter(CDavaro* pDom)
{
	if (pDom == nullptr || m_pDataManage == nullptr || m_pDataManage->GetBridge() == nullptr)
		return;
	CDararIzidurApp* pBridge = m_pDataManage->GetBridge();
	const CPlateGirderApp* pCR = pBridge->GetGirder(-1);
	CDavaro leader(pDom);
	if (CDelvoOptionStd* pOpt = m_pDataManage->GetOptionStd())
		pOpt->SetEnvType(&leader, kHDanEnvDim, 0, -1);
	const double H = leader.GetTextHeight(1);
	const double S = leader.GetScaleDim();
	leader.SetTextAlignHorz(kHDanAlignRight);
	const long nLast = pBridge->m_nQtyJigan;
	for (long i = 0; i <= nLast; ++i)
	{
		double s = pCR->GetStationOnJijum(i);
		// The first and the last text mark the ends of the centre line, not the support stations,
		// which can lie inside them.
		if (i == 0)
			s = pCR->GetStationStt();
		else if (i == nLast)
			s = pCR->GetStationEnd();
		const CDPoint P = pCR->GetXyGirderDis(s, 0, CDPoint(0, 1));
		const CString sUpper = GetStationTextByMeter(s * 0.001, TRUE, 4);
		CString sLower;
		// X is the northing (the drawing's y), as surveyors write it.
		sLower.Format("X = %.6lf  Y = %.6lf", P.y * 0.001, P.x * 0.001);
		// The leader is as long as its lower text: the length in CP949 times the text height, so
		// 30 plain characters at height 250 give 7500.
		const double w = GetCp949Length(sLower) * H;
		// The sign of the length and the direction go together: the last support's leader extends
		// to the opposite side from the others, so both must change as a pair.
		leader.GiSiArrowExtend(P.x, P.y, kHDanXyLeaderHeight * S, i == nLast ? w : -w,
		                       i == nLast ? kHDanXyLeaderDirLast : kHDanXyLeaderDir, sUpper, sLower, 0);
		leader.Rotate(DimDavaroExCommon::GirderAlignmentAngle(pCR, s), P.x, P.y);
		*pDom << leader;
	}
}
