// Sheet "4.1 유효폭 계산" of the girder design chapter.
#include "VelmoOutCalc/girder/XLDesignOfMold.h"

#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Tabwerk/XLControl.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/girder/PlateGirderAppDeck.h>

#include <DavaroGeo/DPoint.h>

#include <cmath>

namespace mold_effective_width
{
// The equivalent-span factor: end spans 0.8, interior spans 0.6.
double SpanFactor(long j, long n) { return j == 0 || j == n - 1 ? 0.8 : 0.6; }

double SupportStation(CPlateGirderApp* pGir, long nJijum)
{
	CPlateBasicIndex* pBx = pGir ? pGir->GetBxOnJijum(nJijum) : nullptr;
	return pBx ? pBx->GetStation() : 0.0;
}

// Span j of the girder between its own supports (mm), as the effective
// width of the section properties takes it: past a skewed or curved support
// a girder's spans differ from the span table along the alignment.
double GirderSpan(CDararIzidurApp* pBridge, CPlateGirderApp* pGir, long j)
{
	if (pGir == nullptr)
		return pBridge->m_dLengthJigan[j];
	return pGir->GetStationOnJijum(j + 1) - pGir->GetStationOnJijum(j);
}

// Spans closer than this (mm) read the same on the sheet, which shows them
// in metres to three decimals.
constexpr double kSameSpan = 0.5;
}  // namespace mold_effective_width

void CXLDesignOfMold::WriteEffectiveWidth()
{
	if (m_pOutCalcXL == nullptr)
		return;
	m_pOutCalcXL->ClearCellNames();
	m_nRow = 13;
	WriteFlangeEffectiveWidth();
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetVelmoBridgeApp() : nullptr;
	if (pBridge && pBridge->IsHapsung())
		WriteSlabEffectiveWidth();
}

void CXLDesignOfMold::WriteFlangeEffectiveWidth()
{
	using namespace mold_effective_width;
	// The lambdas take copies of the bindings they use: clang before 16 (the
	// fuzz build) refuses to capture a structured binding.
	[[maybe_unused]] auto [pBridge, pDM, pData, pCalc, pDriver, W, pXL, r] = GetSheetTools();
	if (pBridge == nullptr || m_pOutCalcXL == nullptr)
		return;
	const long n = std::max(0L, std::min(pBridge->m_nQtyJigan, (long)(sizeof(pBridge->m_dLengthJigan) / sizeof(double))));
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	CString s;

	// The spans of girder 0, which the flange table stands for, named for the
	// blocks below and the slab's.
	for (long i = 1; i <= n; ++i)
	{
		if (i >= 3 && pXL)
			pXL->InsertCopyRowLine(m_nRow - 1, m_nRow - 1, m_nRow);
		s.Format("L%d =", (int)i);
		W->SetXLText(pXL, s, r, "C", "D", 0, 1, 9, 0, 0, "", 3);
		s.Format("Length_L%d", (int)i);
		W->SetXLNumber(pXL, GirderSpan(pBridge, pGir, i - 1) * 0.001, r, "E", "G", 1, 3, 9, 0, 6, s, 3);
	}
	if (n == 1 && pXL)
	{
		pXL->DeleteRowLine(m_nRow, m_nRow + 1);
		pXL->DeleteRowLineEnd();
	}
	m_nRow += 2;
	const long nStep = n > 0 ? 10 / n / (pBridge->IsHapsung() ? 2 : 1) : 0;

	auto lengthRef = [&, W = W](long nSpan) {
		CString sName;
		sName.Format("Length_L%d", (int)nSpan);
		return "=" + W->GetCellRef(sName);
	};
	for (long j = 0; j < n; ++j)
	{
		if (pDriver)
		{
			pDriver->SetProgress("4.1 유효폭 계산", (long)(j * nStep + 5.0));
			if (pDriver->IsAbort())
				return;
		}
		const double dStaA = SupportStation(pGir, j), dStaB = SupportStation(pGir, j + 1);
		const double dStaM = (dStaA + dStaB) / 2.0;
		const double buM = pGir ? pGir->GetWidthOnStation(dStaM, 1, 1) * 0.0005 : 0.0;
		const double blM = pGir ? pGir->GetWidthOnStation(dStaM, 0, 1) * 0.0005 : 0.0;
		const double buB = pGir ? pGir->GetWidthOnStation(dStaB, 1, 1) * 0.0005 : 0.0;
		const double blB = pGir ? pGir->GetWidthOnStation(dStaB, 0, 1) * 0.0005 : 0.0;
		const double dFactor = SpanFactor(j, n);

		if (n == 1)
		{
			m_nRow += 1;
			s.Format("%lf", buM);
			W->SetXLText(pXL, s, r, "F", "F", 5, 3, 9, 0, 6, "", 2);
			s.Format("%lf", blM);
			W->SetXLText(pXL, s, r, "F", "F", 5, 3, 9, 0, 6, "", 2);
			if (pXL)
			{
				pXL->DeleteRowLine(m_nRow, m_nRow + 11);
				pXL->DeleteRowLineEnd();
			}
			return;
		}

		// Mid-span block.
		if (j >= 1)
		{
			m_nRow += 1;
			if (pXL)
				pXL->InsertCopyRowLine(m_nRow - 24, m_nRow - 1, m_nRow);
		}
		s.Format("%d. 제 %d 지간 중앙부", (int)(2 * j + 1), (int)(j + 1));
		W->SetXLText(pXL, s, r, "C", "C", 1, 1, 9, 0, 0, "", 3);
		if (j == 0 && pXL)
		{
			pXL->InsertCopyRowLine(m_nRow - 3, m_nRow - 3, m_nRow);
			pXL->DeleteRowLine(m_nRow + 1, m_nRow + 1);
			pXL->DeleteRowLineEnd();
		}
		W->SetXLNumber(pXL, dFactor, r, "F", "F", 0, 3, 9, 0, 6, "", 1);
		W->SetXLText(pXL, lengthRef(j + 1), r, "H", "J", 1, 0, 9, 0, 6, "", 3);
		if (j == 0)
		{
			s.Format("=P%d", (int)(m_nRow - 1));
			long nRow2 = m_nRow + 5;
			W->SetXLText(pXL, s, r, "H", "J", 0, 0, 9, 0, 6, "", 3);
			W->SetXLText(pXL, s, &nRow2, "H", "J", 0, 0, 9, 0, 6, "", 3);
		}
		s.Format("%lf", buM);
		W->SetXLText(pXL, s, r, "F", "F", 5, 3, 9, 0, 6, "", 2);
		s.Format("%lf", blM);
		W->SetXLText(pXL, s, r, "F", "F", 5, 3, 9, 0, 6, "", 2);

		if (j == n - 1)
		{
			if (pXL)
			{
				pXL->DeleteRowLine(n + 13, n + 13);
				pXL->DeleteRowLine(m_nRow, m_nRow + 11);
				pXL->DeleteRowLineEnd();
			}
			m_nRow -= 1;
			return;
		}

		// Support block between span j + 1 and j + 2.
		s.Format("%d. 제 %d 지간 지점부", (int)(2 * (j + 1)), (int)(j + 1));
		W->SetXLText(pXL, s, r, "C", "C", 1, 1, 9, 0, 0, "", 3);
		if (pXL)
		{
			pXL->SetXL(m_nRow - 1, 7, lengthRef(j + 1), 0);
			pXL->SetXL(m_nRow - 1, 10, lengthRef(j + 2), 0);
		}
		m_nRow += 1;
		s.Format("%lf", buB);
		W->SetXLText(pXL, s, r, "F", "F", 5, 3, 9, 0, 6, "", 1);
		s.Format("%lf", blB);
		W->SetXLText(pXL, s, r, "F", "F", 4, 3, 9, 0, 6, "", 1);
	}
}

namespace mold_effective_width
{
// What one side calculation of the slab's effective width takes (mm, and
// the half widths b1, b2 in m).
struct SlabWidths
{
	double h = 0, b1 = 0, b2 = 0, bf = 0;
	double s = 0;  // the haunch's slope length, mm
};

SlabWidths ReadSlabWidths(CDararIzidurApp* pBridge, long k, double dSta)
{
	SlabWidths w;
	CPlateGirderApp* pGir = pBridge->GetGirder(k);
	if (pGir == nullptr)
		return w;
	const BOOL bTU = pBridge->IsTUGir();
	w.bf = bTU ? pBridge->m_dWidthBindConc : pGir->GetWidthOnStation(dSta, 1, 1);
	CPlateBasicIndex* pBx = pGir->GetBxByStation(dSta, 0);
	// Beside the flange the slab acts in full over the haunch's level foot
	// (its outline's flange edge to the foot of the slope: W1, and more where
	// this flange is narrower than the widest) and over the slope as far as
	// the 45° line from the foot, the haunch height: the frame model's
	// sections take the same core.
	CDPoint pts[30];
	double dFoot = 0.0;
	if (pBx)
	{
		pGir->GetHunchXyDom(pBx, pts, 1, 0, 0);
		dFoot = std::hypot(pts[3].x - pts[2].x, pts[3].y - pts[2].y);
	}
	w.s = bTU ? 0.0 : girder_deck::HunchHeight(pBridge);
	w.h = bTU ? pBridge->m_dSlab[7] : dFoot;
	const double s = w.s;
	// Half the clear gap to the neighbour girder: on a TU-girder deck from the
	// restraint concrete's edge, else from the haunch's toe.  Both sides of a
	// girder take the gap alike, so one gap reads the same from either girder.
	auto halfGap = [&](double dDis) {
		return bTU ? (dDis - w.bf) * 0.0005 : (dDis - w.bf - 2.0 * s - 2.0 * w.h) * 0.0005;
	};
	w.b2 = halfGap(pBx ? pGir->GetDisGirderToGirder(pBx) : 0.0);
	if (k == 0)
		w.b1 = (pBridge->GetWidthSlabLeft() - w.bf / 2.0) * 0.001;
	else
	{
		CPlateGirderApp* pLeft = pBridge->GetGirder(k - 1);
		// The neighbour's gap where a cross beam joins the two girders, else
		// square across from this station: between cross beams there is no
		// beam to match, and a gap of nothing would leave b1 negative.
		CPlateBasicIndex* pBxLeft = pBx && pLeft ? pGir->GetBxMatchByCrossBeam(pBx, pLeft) : nullptr;
		if (pBxLeft == nullptr && pBx && pLeft)
			pBxLeft = pGir->GetBxMatchByVert(pBx, pLeft, 0);
		w.b1 = halfGap(pBxLeft ? pLeft->GetDisGirderToGirder(pBxLeft) : 0.0);
	}
	return w;
}
}  // namespace mold_effective_width

// The effective width B of a block whose bf stands in row nBf (the λ rows
// follow it, nLambda rows below): the slab over the flange and its haunches
// acts in full, as the frame model's section takes it.  Beside the flange
// lie the haunch's slope s and the projection h, once on an outer girder
// (its overhang b1 starts at the flange) and on both sides of an inner one;
// a TU-girder deck rests on the restraint concrete, bf itself.
static void WriteSlabWidthSum(CVelmoOutCalcXL* W, CXLControl* pXL, long nBf, long nLambda, long k, BOOL bHaunch,
                              const mold_effective_width::SlabWidths& w)
{
	if (W == nullptr || pXL == nullptr)
		return;
	const long nL1 = nBf + nLambda, nL2 = nL1 + 1, nB = nL2 + 2, nS = nB - 1;
	CString sLabel, sFormula;
	if (!bHaunch)
	{
		sLabel = "∴ B = λ1 + bf + λ2 =";
		sFormula.Format("=P%ld+F%ld+P%ld", nL1, nBf, nL2);
	}
	else
	{
		long nRow = nS;
		W->SetXLText(pXL, "s =", &nRow, "D", "D", 0, 0, 9, 0, 0, "", 3);
		W->SetXLNumber(pXL, w.s * 0.001, &nRow, "F", "H", 0, 5, 9, 0, 6, "", 3);
		W->SetXLText(pXL, "m  (헌치 경사길이)", &nRow, "I", "I", 0, 0, 9, 0, 0, "", 3);
		const long nSides = k == 0 ? 1 : 2;
		sLabel = nSides == 1 ? "∴ B = λ1 + bf + (s + h) + λ2 =" : "∴ B = λ1 + bf + 2(s + h) + λ2 =";
		sFormula.Format("=P%ld+F%ld+%ld*(F%ld+F%ld)+P%ld", nL1, nBf, nSides, nS, nBf - 3, nL2);
	}
	long nRow = nB;
	W->SetXLText(pXL, sLabel, &nRow, "D", "D", 0, 0, 9, 0, 0, "", 3);
	nRow = nB;
	W->SetXLText(pXL, sFormula, &nRow, "K", "M", 0, 0, 9, 0, 6, "", 3);
}

void CXLDesignOfMold::WriteSlabEffectiveWidth()
{
	using namespace mold_effective_width;
	// The lambdas take copies of the bindings they use: clang before 16 (the
	// fuzz build) refuses to capture a structured binding.
	[[maybe_unused]] auto [pBridge, pDM, pData, pCalc, pDriver, W, pXL, r] = GetSheetTools();
	if (pBridge == nullptr || m_pOutCalcXL == nullptr)
		return;
	const long n = std::max(0L, std::min(pBridge->m_nQtyJigan, (long)(sizeof(pBridge->m_dLengthJigan) / sizeof(double))));
	const BOOL bTU = pBridge->IsTUGir();
	// A lone girder's sheet has no haunch terms of its own to add.
	const BOOL bHaunch = !bTU && pBridge->GetGirdersu() >= 2;
	CString s;
	// A span of the girder: the named span length of girder 0 where this
	// girder's own span reads the same, else its own length.
	CPlateGirderApp* pGir0 = pBridge->GetGirder(0);
	auto spanText = [&, W = W, pBridge = pBridge](CPlateGirderApp* pGir, long nSpan) {
		const double dOwn = GirderSpan(pBridge, pGir, nSpan - 1);
		CString sText;
		if (std::fabs(dOwn - GirderSpan(pBridge, pGir0, nSpan - 1)) > kSameSpan)
		{
			sText.Format("%lf", dOwn * 0.001);
			return sText;
		}
		sText.Format("Length_L%d", (int)nSpan);
		return "=" + W->GetCellRef(sText);
	};

	m_nRow += 3;
	long R = m_nRow;
	for (long k = 0; k < 2; ++k)
	{
		if (k == 1 && pBridge->GetGirdersu() == 2)
			break;
		if (pDriver)
			pDriver->SetProgress("4.1 유효폭 계산", 12 + 2 * k);
		if (k == 0)
		{
			W->SetXLText(pXL, "< 외측거더 >", r, "B", "B", 1, 1, 9, 0, 0, "", 3);
			W->CopyXLPicture(pXL, bTU ? "슬래브유효폭_외측_좌_TU" : "슬래브유효폭_외측", m_nRow, "C");
			SetLines(8);
			R = m_nRow;
		}
		else
		{
			W->SetXLText(pXL, "< 내측거더 >", r, "B", "B", 1, 1, 9, 0, 0, "", 3);
			W->CopyXLPicture(pXL, bTU ? "슬래브유효폭_내측_TU" : "슬래브유효폭_내측", m_nRow, "E");
			SetLines(7);
			if (pXL)
				pXL->InsertCopyRowLine(R, m_nRow - 9, m_nRow + 1);
		}
		CPlateGirderApp* pGir = pBridge->GetGirder(k);
		for (long j = 0; j < n; ++j)
		{
			const double dStaA = SupportStation(pGir, j), dStaB = SupportStation(pGir, j + 1);
			const double dFactor = SpanFactor(j, n);
			const SlabWidths mid = ReadSlabWidths(pBridge, k, (dStaA + dStaB) / 2.0);

			// Mid-span block.
			if (k == 0 && j >= 1 && pXL)
				pXL->InsertCopyRowLine(m_nRow - 30, m_nRow - 1, m_nRow);
			if (n == 1)
			{
				W->SetXLText(pXL, "'- 전경간", r, "C", "C", 1, 1, 9, 0, 0, "", 3);
				W->SetXLText(pXL, spanText(pGir, j + 1), r, "F", "H", 1, 0, 9, 0, 6, "", 3);
			}
			else
			{
				s.Format("%d. 제 %d 지간 중앙부", (int)(2 * j + 1), (int)(j + 1));
				W->SetXLText(pXL, s, r, "C", "C", 1, 1, 9, 0, 0, "", 3);
				if (k == 0 && j == 0)
				{
					if (pXL)
					{
						pXL->InsertCopyRowLine(m_nRow - 2, m_nRow - 2, m_nRow);
						pXL->DeleteRowLine(m_nRow + 1, m_nRow + 1);
						pXL->DeleteRowLineEnd();
					}
					s.Format("=P%d", (int)m_nRow);
					long nRow2 = m_nRow + 5;
					W->SetXLText(pXL, s, &nRow2, "H", "J", 0, 0, 9, 0, 6, "", 3);
				}
				W->SetXLNumber(pXL, dFactor, r, "F", "F", 0, 3, 9, 0, 6, "", 1);
				W->SetXLText(pXL, spanText(pGir, j + 1), r, "H", "J", 0, 0, 9, 0, 6, "", 3);
				m_nRow += 1;
			}
			W->SetXLNumber(pXL, mid.h * 0.001, r, "F", "H", 1, 5, 9, 0, 6, "", 3);
			W->SetXLNumber(pXL, mid.b1, r, "F", "H", 1, 5, 9, 0, 6, "", 3);
			W->SetXLNumber(pXL, mid.b2, r, "F", "H", 1, 5, 9, 0, 6, "", 3);
			const long nMidBf = m_nRow;
			W->SetXLNumber(pXL, mid.bf * 0.001, r, "F", "H", 9, 5, 9, 0, 6, "", 3);
			WriteSlabWidthSum(W, pXL, nMidBf, 1, k, bHaunch, mid);

			if (n == 1 || j == n - 1)
			{
				if (pXL)
				{
					pXL->DeleteRowLine(m_nRow, m_nRow + 14);
					pXL->DeleteRowLineEnd();
				}
				break;
			}
			// Support block between span j + 1 and j + 2.
			const SlabWidths sup = ReadSlabWidths(pBridge, k, dStaB);
			m_nRow += 1;
			s.Format("%d. 제 %d 지간 지점부", (int)(2 * (j + 1)), (int)(j + 1));
			W->SetXLText(pXL, s, r, "C", "C", 1, 1, 9, 0, 0, "", 3);
			W->SetXLNumber(pXL, sup.h * 0.001, r, "F", "H", 1, 5, 9, 0, 6, "", 3);
			W->SetXLNumber(pXL, sup.b1, r, "F", "H", 1, 5, 9, 0, 6, "", 3);
			W->SetXLNumber(pXL, sup.b2, r, "F", "H", 1, 5, 9, 0, 6, "", 3);
			const long nSupBf = m_nRow;
			W->SetXLNumber(pXL, sup.bf * 0.001, r, "F", "H", 1, 0, 9, 0, 6, "", 3);
			WriteSlabWidthSum(W, pXL, nSupBf, 2, k, bHaunch, sup);
			if (pXL)
			{
				pXL->SetXL(m_nRow - 1, 7, spanText(pGir, j + 1), 0);
				pXL->SetXL(m_nRow - 1, 10, spanText(pGir, j + 2), 0);
			}
			m_nRow += 10;
		}
		if (k == 0 && pXL)
		{
			pXL->DeleteRowLine(R - 1, R - 1);
			pXL->DeleteRowLineEnd();
		}
	}
}
