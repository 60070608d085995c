// Placement of the horizontal web stiffeners on Apply: every web panel takes
// the arrangement of the grid segment holding its middle; each row gets its
// height value from the ratio table (or a fixed depth), its ends stop short
// of what stands at the panel ends, and a second pass drops rows that came
// out too short and trims the rest to the rounding unit.
#include "Entravo/detail/DetHStiffJewonDlg.h"

#include "Entravo/detail/HStiffOptions.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/JackupStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/RangePress.h"
#include "VelmoData/girder/WebHStiff.h"
#include "common/text/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace HStiffPlacementRules
{
const CDPoint kSquareAngle(0.0, 1.0);
// A girder end's stiffener stops G further where its row passes below the
// bent zone (mm above the row depth).
constexpr double kEndZoneAllowance = 30.0;
// The end width of a stiffener standing against a jack-up or support
// stiffener is 10 mm narrower than the narrower of the two.
constexpr double kEndWidthReduction = 10.0;
constexpr double kSpliceWidthAdd = 20.0;
constexpr double kUnit5 = 5.0, kUnit10 = 10.0;

// Detail record values B (clear gap), D (plain end width), S (splice gap).
struct AttachDims
{
	double B = 0.0, D = 0.0, S = 0.0;
};

AttachDims AttachOf(const CPlateGirderApp* pGir)
{
	AttachDims a;
	if (const CPlateSangSeDo* p = pGir != nullptr ? pGir->GetSangse() : nullptr)
	{
		a.B = p->m_dHStiffDetail[0];
		a.D = p->m_dHStiffDetail[1];
		a.S = p->m_dHStiffDetail[2];
	}
	return a;
}

std::vector<CPlateBasicIndex*> PanelEnds(CPlateGirderApp* pGir)
{
	std::vector<CPlateBasicIndex*> v;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* p = finder.GetBxFirst(CDetHStiffJewonDlg::kPanelEnd); p != nullptr; p = finder.GetBxNext())
		v.push_back(p);
	return v;
}

double Elevation(const CPlateGirderApp* pGir, double dSta)
{
	return pGir->GetElevationFlangeCamber(dSta, 0.0, kSquareAngle, TRUE);
}

// The girder's web height (flanges off also in spans of varying depth), the
// height every stiffener step measures the web in.
double HeightAt(const CPlateGirderApp* pGir, double dSta)
{
	return pGir->GetHeightGirderByStaAng(dSta, 0.0, kSquareAngle, TRUE, FALSE);
}
}  // namespace HStiffPlacementRules
using namespace HStiffPlacementRules;

double CDetHStiffJewonDlg::RowRatio(long nRow, long nUpper, long nLower)
{
	const bool bUpper = nRow < 3;
	const long d = bUpper ? nRow : nLower - nRow + 2;
	const long n = bUpper ? nUpper : nLower;
	if (d < 0 || d >= n || n > 3)
		return 0.0;
	static constexpr double kRatio[3][3] = {{0.20, 0.0, 0.0}, {0.14, 0.36, 0.0}, {0.14, 0.26, 0.40}};
	const double x = kRatio[n - 1][d];
	return bUpper ? x : 1.0 - x;
}

int CDetHStiffJewonDlg::ColumnOfStation(long nG, double dMid) const
{
	const int nCols = m_Grid.GetColumnCount();
	if (nCols < 3)
		return 1;
	const int r0 = kRowsPerGirder * (int)nG + 1;
	for (int c = 1; c <= nCols - 2; ++c)
		if (GetEndStation(r0, c) > dMid)
			return c;
	return nCols - 1;
}

void CDetHStiffJewonDlg::PlaceStiffeners()
{
	CDararIzidurApp* pBridge = Bridge();
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		const std::vector<CPlateBasicIndex*> ends = PanelEnds(pBridge->GetGirder(g));
		for (size_t i = 0; i + 1 < ends.size(); ++i)
		{
			CPlateBasicIndex *p = ends[i], *q = ends[i + 1];
			CWebHStiff* pRec = p->GetWebHStiff();
			if (pRec == nullptr)
				continue;
			const long nG = p->GetNumberGirder();
			const int r0 = nG < 0 ? 1 : kRowsPerGirder * (int)nG + 1;
			const int nCol = ColumnOfStation(nG < 0 ? 0 : nG, (p->GetStation() + q->GetStation()) / 2);
			const long nSide = SideOfText(m_Grid.GetTextMatrix(r0 + kRowSide, nCol));
			pRec->m_nSide = (int)nSide;
			if (nSide == 0 || nSide == 1)
				PlaceSide(p, q, pRec, nCol, r0, TRUE);
			if (nSide == 0 || nSide == 2)
				PlaceSide(p, q, pRec, nCol, r0, FALSE);
		}
	}
}

double CDetHStiffJewonDlg::EndGap(CPlateBasicIndex* pBx, CPlateBasicIndex* pOther, double h, double dSlope, BOOL bLeft,
                                  BOOL bStart, double T) const
{
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pGir = pBx->GetGirder();
	const AttachDims a = AttachOf(pGir);
	const double dOffset = hstiff_options::OffsetClearance(*pBridge);
	const double dSta = pBx->GetStation();
	const BOOL bJackupClear = m_bJackupClear;
	double gap = 0.0;
	if (pBx->IsState(BX_STT_GIRDER) || pBx->IsState(BX_END_GIRDER))
	{
		const BOOL bSttEnd = pBx->IsState(BX_STT_GIRDER);
		gap = a.B;
		if (pGir->GetHeightInOutUpper(bSttEnd, 1) - kEndZoneAllowance < h)
			gap += pBridge->GetGirderEndDim(bSttEnd ? 0 : 1, 5);
	}
	if (pBx->IsState(BX_SPLICE))
	{
		gap = a.S;
		if (const CPlateSplice* pSp = pBx->GetSplice())
		{
			const double H = HeightAt(pGir, dSta);
			double hh = h, sigma = 1.0;
			if (!(h < H / 2))
			{
				hh = H - h;
				sigma = -1.0;
			}
			double L1 = 0.0, L2 = 0.0, V = dOffset;
			if (pSp->IsSPType())
			{
				L1 = pSp->mA + pSp->mB * pSp->mC + pSp->mC1 / 2;
				L2 = pSp->sA + pSp->sB * pSp->sC + pSp->sC1 / 2;
				V = pSp->mG + pSp->mW + dOffset;
			}
			const bool bClearBoth = V <= hh - sigma * dSlope * L1 && V <= hh - sigma * dSlope * L2;
			gap += bClearBoth ? L2 : L1;
		}
	}
	if (pBx->IsState(BX_CROSSBEAM_VBRACING))
	{
		gap = 0.0;
		const CSection* pSec = pBx->GetSection();
		const long nKind = pSec != nullptr ? pSec->GetenDetType() : -1;
		double half = -1.0;
		if (nKind == CSection::SECDET_CROSSBEAM)
		{
			const CPlateCrossBeam* pCr = pSec->GetCrossBeam();
			// The beam's top lies LH below the top of the girder it leaves
			// and RH below the one it reaches: the last girder is reached by
			// the beam of the girder before it.
			BOOL bRightEnd = FALSE;
			if (pGir->GetNumberGirder() == pBridge->GetQtyGirder() - 1 && pGir->GetNumberGirder() > 0)
			{
				bRightEnd = TRUE;
				CPlateBasicIndex* pMatch = pBx->GetBxMatchByCrossBeam(pBridge->GetGirder(pGir->GetNumberGirder() - 1));
				const CSection* pS2 = pMatch != nullptr ? pMatch->GetSection() : nullptr;
				pCr = pS2 != nullptr ? pS2->GetCrossBeam() : nullptr;
			}
			if (pCr != nullptr)
			{
				half = pCr->m_T3 / 2;
				// T2 is the beam's upper flange, T1 its lower flange; a depth
				// of 0 or less is a top flush with the girder's.
				const double dTop = std::max(0.0, bRightEnd ? pCr->m_RH : pCr->m_LH);
				// A row meets a flange when the two plates, each about its
				// mid-plane, come closer than the offset clearance: half the
				// flange's thickness and half the stiffener's, as at a
				// horizontal-bracing gusset.
				const double level1 = pCr->m_T2 / 2 + dTop;
				if (std::fabs(h - level1) < (pCr->m_T2 + T) / 2 + dOffset)
					half = std::max(half, pCr->m_uM + pCr->m_uN);
				const double level2 = pCr->m_T1 / 2 + dTop + pCr->m_T2 + pCr->m_H;
				if (std::fabs(h - level2) < (pCr->m_T1 + T) / 2 + dOffset)
					half = std::max(half, pCr->m_dM + pCr->m_dN);
			}
		}
		else if (nKind == CSection::SECDET_VBRACING)
		{
			const CVStiff* pV = pSec->GetVStiff();
			half = pV != nullptr ? pV->m_dThick[bLeft ? 0 : 1] / 2 : 0.0;
		}
		if (half >= 0.0)
		{
			const double ay = pBx->GetAngle().y != 0.0 ? pBx->GetAngle().y : 1.0;
			gap = half / ay + a.B;
		}
	}
	if (pBx->IsState(BX_VSTIFF))
	{
		gap = 0.0;
		const CSection* pSec = pBx->GetSection();
		const CVStiff* pV = pSec != nullptr && pSec->GetenDetType() == CSection::SECDET_VSTIFF ? pSec->GetVStiff() : nullptr;
		if (pV != nullptr)
		{
			double half = pV->m_dThick[bLeft ? 0 : 1] / 2;
			if (const CHBracingGusset* pGu = pBx->GetHBracingGusset())
			{
				const double level = HeightAt(pGir, dSta) - pGu->m_dHeight;
				if (std::fabs(h - level) < (pGu->m_dT + T) / 2 + dOffset)
				{
					// Towards the girder end at a panel start, towards its start at a panel end.
					const double ext = bStart ? std::max(pGu->m_dis[1], pGu->m_dis[3]) : std::max(pGu->m_dis[0], pGu->m_dis[2]);
					const double grad = pGir->GetGiulFlangeUpperLower(dSta, 0.0, TRUE);
					half = std::max(half, ext / std::sqrt(1.0 + grad * grad));
				}
			}
			gap = half + a.B;
		}
	}
	if (pBx->IsState(BX_JACKUP))
	{
		// A flag without its jack-up stiffener leaves the stop of what else
		// stands at the Bx.
		const CJackupStiff* pJ = pBx->GetJackupStiff();
		if (pJ != nullptr && (pJ->m_dVL == 0.0 || HeightAt(pGir, dSta) - pJ->m_dVL < h))
		{
			// The plate on the row's own face of the web, as at a support stiffener.
			gap = pJ->GetThick(bLeft) / 2;
			if (bJackupClear && pOther->IsState(BX_VSTIFF | BX_CROSSBEAM_VBRACING | BX_JIJUMSTIFF))
				gap += a.B;
		}
	}
	if (pBx->IsState(BX_JIJUMSTIFF))
	{
		const CVStiff* pJ = pBx->GetJijumStiff();
		gap = pJ != nullptr ? pJ->m_dThick[bLeft ? 0 : 1] / 2 : 0.0;
		if (pJ != nullptr && bJackupClear && pOther->IsState(BX_VSTIFF | BX_CROSSBEAM_VBRACING | BX_JACKUP))
			gap += a.B;
	}
	return gap;
}

void CDetHStiffJewonDlg::PlaceSide(CPlateBasicIndex* p, CPlateBasicIndex* q, CWebHStiff* pRec, int nCol, int r0,
                                   BOOL bLeft)
{
	CPlateGirderApp* pGir = p->GetGirder();
	const int s = bLeft ? 0 : 1;
	const long nUp = std::atol((LPCTSTR)m_Grid.GetTextMatrix(r0 + kRowUpper, nCol));
	const long nLow = std::atol((LPCTSTR)m_Grid.GetTextMatrix(r0 + kRowLower, nCol));
	pRec->SetTotalDansu(TRUE, bLeft, nUp);
	pRec->SetTotalDansu(FALSE, bLeft, nLow);
	const double W = m_Grid.GetTextMatrixDouble(r0 + kRowW, nCol);
	const double T = m_Grid.GetTextMatrixDouble(r0 + kRowT, nCol);
	pRec->m_dWidth[s] = W;
	pRec->m_dThick[s] = T;
	const CRangePress* pRange = pGir->GetRangePress();
	const long nu = pRange == nullptr || pRange->IsCompressOnBox(TRUE, p) ? nUp : 0;
	const long nl = pRange == nullptr || pRange->IsCompressOnBox(FALSE, p) ? nLow : 0;
	const AttachDims a = AttachOf(pGir);
	const double sp = p->GetStation(), sq = q->GetStation();
	for (long i = 0; i < CWebHStiff::kRows; ++i)
	{
		double v = RowRatio(i, nu, nl);
		pRec->m_dHeight[s][i] = v;
		if (v == 0.0)
			continue;
		if (m_bFixedUpper && i < 3)
			pRec->m_dHeight[s][i] = v = std::atof((LPCTSTR)m_sFixed[i]);
		if (v == 0.0)
			continue;
		const double hp = pRec->GetHeightHStiffBySta(i, bLeft, sp);
		const double hq = pRec->GetHeightHStiffBySta(i, bLeft, sq);
		const double Lh = pGir->GetLengthDimType(sp, sq, 0.0, TRUE, 0);
		const double slope = Lh != 0.0 ? ((Elevation(pGir, sq) - hq) - (Elevation(pGir, sp) - hp)) / Lh : 0.0;
		const double P = EndGap(p, q, hp, slope, bLeft, TRUE, T);
		const double Q = EndGap(q, p, hq, -slope, bLeft, FALSE, T);
		pRec->m_dSttSta[s][i] = pGir->GetStationByActLength(sp, P, 0.0);
		pRec->m_dEndSta[s][i] = pGir->GetStationByActLength(sq, -Q, 0.0);
		// End widths.
		double wS = a.D, wE = a.D;
		if (!p->IsState(BX_JACKUP) && !q->IsState(BX_JACKUP))
		{
			const double Lmin = 2 * (W - a.D);
			const double L = pRec->GetLength(i, bLeft, 0);
			const double wSplice = RoundUp(Lmin - L + kSpliceWidthAdd, -1);
			if (L > 0.0 && L < Lmin && p->IsState(BX_SPLICE))
				wS = wSplice;
			if (L > 0.0 && L < Lmin && q->IsState(BX_SPLICE))
				wE = wSplice;
		}
		else
		{
			auto widthAt = [&](CPlateBasicIndex* b) {
				if (b->IsState(BX_JACKUP))
				{
					const CJackupStiff* pJ = b->GetJackupStiff();
					return (pJ != nullptr ? std::min(W, pJ->GetWidth(bLeft)) : W) - kEndWidthReduction;
				}
				if (b->IsState(BX_JIJUMSTIFF))
				{
					// The plate on the row's own face of the web, as for a
					// jack-up stiffener and for the gap.
					const CVStiff* pJ = b->GetJijumStiff();
					return (pJ != nullptr ? std::min(W, pJ->m_dWidth[s]) : W) - kEndWidthReduction;
				}
				return a.D;
			};
			wS = widthAt(p);
			wE = widthAt(q);
		}
		pRec->m_dSttCut[s][i] = wS;
		pRec->m_dEndCut[s][i] = wE;
	}
}

void CDetHStiffJewonDlg::TrimStiffeners()
{
	CDararIzidurApp* pBridge = Bridge();
	const double dMinLength = std::atof((LPCTSTR)m_sMinLength);
	const double dJackupMin = std::atof((LPCTSTR)m_sJackupMin);
	const double u = m_nUnit ? kUnit10 : kUnit5;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		const std::vector<CPlateBasicIndex*> ends = PanelEnds(pGir);
		for (size_t k = 0; k + 1 < ends.size(); ++k)
		{
			CPlateBasicIndex *p = ends[k], *q = ends[k + 1];
			CWebHStiff* pRec = p->GetWebHStiff();
			if (pRec == nullptr)
				continue;
			const bool bJackP = p->IsState(BX_JACKUP) != FALSE, bJackQ = q->IsState(BX_JACKUP) != FALSE;
			for (int s = 0; s < 2; ++s)
			{
				const BOOL bLeft = s == 0;
				if (pRec->m_nSide != 0 && pRec->m_nSide != (bLeft ? 1 : 2))
					continue;
				for (long i = 0; i < CWebHStiff::kRows; ++i)
				{
					if (pRec->IsEmpty(i, bLeft))
						continue;
					double& a = pRec->m_dSttSta[s][i];
					double& b = pRec->m_dEndSta[s][i];
					const double ys = Elevation(pGir, a) - pRec->GetHeightHStiffOnStt(i, bLeft, TRUE);
					const double ye = Elevation(pGir, b) - pRec->GetHeightHStiffOnStt(i, bLeft, FALSE);
					const double Lh = pGir->GetLengthDimType(a, b, 0.0, TRUE, 0);
					const double len = std::hypot(Lh, ye - ys);
					if (bJackP && bJackQ)
					{
						if (dJackupMin > len)
							pRec->m_dHeight[s][i] = 0.0;
						continue;
					}
					if (!(a < b) || dMinLength > len)
					{
						pRec->m_dHeight[s][i] = 0.0;
						continue;
					}
					if (!m_bRounding || len <= 0.0)
						continue;
					// The excess over the unit, as a horizontal length.
					const double r = std::fmod(len, u) * Lh / len;
					const double dStt = bJackP ? 0.0 : (bJackQ ? r : r / 2);
					const double dEnd = bJackQ ? 0.0 : (bJackP ? r : r / 2);
					a = pGir->GetStationByActLength(a, dStt, 0.0);
					b = pGir->GetStationByActLength(b, -dEnd, 0.0);
				}
			}
		}
	}
}
