// Member texts of the girder elevation: stress zones, horizontal stiffeners
// and web plates.

#include "VelmoDraw/sheets/VelmoDrawDetailDim.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/WebHStiff.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/DelvoOptionStd.h>

#include <Davaro/Davaro.h>

#include <algorithm>
#include <cmath>

BOOL CVelmoDrawDetailDim::CheckStation(double a, double b) const
{
	for (const auto& r : m_arrTextRange)
		if (std::max(a, r.first) <= std::min(b, r.second))
			return TRUE;
	return FALSE;
}

void CVelmoDrawDetailDim::TextOutJewonAndMat(CDavaro* pDom, const CDPoint& p, const CString& sName, const CString& sMat,
                                             BOOL bRight)
{
	double w = std::max(pDom->GetTextWidth(sName), pDom->GetTextWidth(sMat));
	if (!bRight)
		w = -w;
	const double h = pDom->GetTextHeight(TRUE);
	pDom->LineTo(p.x, p.y, p.x + w, p.y);
	const long nAlign = pDom->GetTextAlignHorz();
	pDom->SetTextAlignHorz(6);
	if (!sName.IsEmpty())
		pDom->TextOutA(p.x + w / 2, p.y + 0.25 * h, sName);
	if (!sMat.IsEmpty())
		pDom->TextOutA(p.x + w / 2, sName.IsEmpty() ? p.y + 0.25 * h : p.y - 1.25 * h, sMat);
	pDom->SetTextAlignHorz(nAlign);
}

void CVelmoDrawDetailDim::DimTextJongTotal(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                           BOOL bForceText, BOOL bForceTextLow, unsigned long nJewonFlags,
                                           BOOL bByundan)
{
	if (bForceText)
		DimTextJongForce(pDom, pBxStt, pBxEnd, bForceTextLow);
	if (nJewonFlags & (0x10 | 0x20))
		DimTextJongHStiff(pDom, pBxStt, pBxEnd, nJewonFlags);
	if (nJewonFlags & (0x4 | 0x8))
		DimTextJongWeb(pDom, pBxStt, pBxEnd, nJewonFlags);
	if (bByundan)
		DimJongByundanFactor(pDom, pBxStt, pBxEnd);
}

namespace DetailDimTexts
{
// The girder's stiffener side: 0 and 2 the left side (member mark 4), others
// the right side (mark 3).
BOOL HStiffLeft(const CPlateGirderApp* pGir) { return pGir->m_nStiffSide == 0 || pGir->m_nStiffSide == 2; }

// x of a station in the elevation: the girder's developed length from the
// stretch's start, as the elevation lays its members out (on a curved girder
// longer or shorter than the station difference).
double DevelopedX(const CPlateGirderApp* pGir, double dStt, double dSta)
{
	const double L = pGir->GetLengthDimType(dStt, dSta, 0.0, TRUE, 0);
	return dSta < dStt ? -L : L;
}

// Walks the vertical stiffeners and cross beams of the stretch as zones of
// one stress type (compression, tension, alternating): close(pZone, dEnd,
// nType) for each zone from its first Bx pZone to dEnd, the station of the
// Bx where the type changes; with bLast also the last zone, to the end of
// the stretch.  A stretch without stiffeners or cross beams has no zone.
template <class Close>
void ForEachStressZone(CPlateGirderApp* pGir, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, BOOL bLast,
                       Close close)
{
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pZone = nullptr;
	long nType = 0;
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_VSTIFF | BX_CROSSBEAM_VBRACING, pBxStt, pBxEnd); pBx;
	     pBx = finder.GetBxNext())
	{
		const long t = pBx->GetCompressTypeByComplex();
		if (pZone != nullptr && t != nType)
			close(pZone, pBx->GetStation(), nType);
		if (pZone == nullptr || t != nType)
		{
			pZone = pBx;
			nType = t;
		}
	}
	if (bLast && pZone != nullptr)
		close(pZone, pBxEnd->GetStation(), nType);
}
}  // namespace DetailDimTexts

void CVelmoDrawDetailDim::DimTextJongHStiff(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                            unsigned long nJewonFlags)
{
	if (pDom == nullptr || pBxStt == nullptr || pBxEnd == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	const BOOL bLeft = DetailDimTexts::HStiffLeft(pGir);
	CDavaro texts(pDom);
	SetEnv(&texts, 2);
	const CString sName = HStiffName(nJewonFlags);
	// The stiffener run of the panel before a station: its Bx and the middle
	// of its first row on the girder's side.
	auto runAt = [&](double dProbe, double& dSta) -> CPlateBasicIndex* {
		CPlateBasicIndex* pBx = pGir->GetBxByStationDir(
		    dProbe, -1, BX_STT_GIRDER | BX_VSTIFF | BX_CROSSBEAM_VBRACING | BX_JIJUMSTIFF | BX_JACKUP | BX_SPLICE);
		const CWebHStiff* pH = pBx != nullptr ? pBx->GetWebHStiff() : nullptr;
		if (pH == nullptr)
			return nullptr;
		const long k = bLeft ? 0 : 1;
		for (long nRow = 0; nRow < CWebHStiff::kRows; ++nRow)
			if (!pH->IsEmpty(nRow, bLeft))
			{
				dSta = (pH->m_dSttSta[k][nRow] + pH->m_dEndSta[k][nRow]) / 2.0;
				return pBx;
			}
		return nullptr;
	};
	// One text where the stress zone changes, at the stiffener run of the
	// panel before the zone's middle; where that text would stand on one
	// already written, the probe steps 1,000 mm on towards the change (and
	// the stretch's end) for a free run, else the text keeps its first place.
	const double dLast = pBxEnd->GetStation();
	auto textAt = [&](double dMid, double dChange) {
		double dSta = 0.0;
		CPlateBasicIndex* pBx = runAt(dMid, dSta);
		if (pBx == nullptr)
			return;
		const double w = std::max(texts.GetTextWidth(sName), texts.GetTextWidth(HStiffMaterial(pBx, nJewonFlags)));
		auto busy = [&](double s) {
			const double x = DetailDimTexts::DevelopedX(pGir, pBxStt->GetStation(), s);
			return CheckStation(x, x + w);
		};
		if (busy(dSta))
			for (double dProbe = dMid + kHStiffTextProbeStep; dProbe < dLast && dProbe < dChange;
			     dProbe += kHStiffTextProbeStep)
			{
				double s = 0.0;
				CPlateBasicIndex* p = runAt(dProbe, s);
				if (p != nullptr && !busy(s))
				{
					pBx = p;
					dSta = s;
					break;
				}
			}
		DimTextJongHStiffOne(&texts, pBx, pBxStt, dSta, nJewonFlags);
	};
	// Only the zones a change of stress type closes get a text.
	DetailDimTexts::ForEachStressZone(pGir, pBxStt, pBxEnd, FALSE, [&](CPlateBasicIndex* pZone, double dEnd, long) {
		textAt((pZone->GetStation() + dEnd) / 2.0, dEnd);
	});
	*pDom << texts;
}

CString CVelmoDrawDetailDim::HStiffName(unsigned long nJewonFlags) { return (nJewonFlags & 0x10) ? "수평보강재" : ""; }

CString CVelmoDrawDetailDim::HStiffMaterial(CPlateBasicIndex* pBxHStiff, unsigned long nJewonFlags) const
{
	CDararIzidurApp* pBridge = m_pStd && m_pStd->GetDataManage() ? m_pStd->GetDataManage()->GetBridge() : nullptr;
	if (!(nJewonFlags & 0x20) || pBridge == nullptr || pBxHStiff == nullptr)
		return CString();
	// The stiffener's member mark by the girder's side: 4 left, 3 right.
	return pBridge->GetMaterial(DetailDimTexts::HStiffLeft(pBxHStiff->GetGirder()) ? 4 : 3, pBxHStiff, 0, 0);
}

void CVelmoDrawDetailDim::DimTextJongHStiffOne(CDavaro* pDom, CPlateBasicIndex* pBxHStiff, CPlateBasicIndex* pBxStt,
                                               double dSta, unsigned long nJewonFlags)
{
	const CWebHStiff* pH = pBxHStiff != nullptr ? pBxHStiff->GetWebHStiff() : nullptr;
	if (pDom == nullptr || pH == nullptr || pBxStt == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	const BOOL bLeft = DetailDimTexts::HStiffLeft(pGir);
	const double r = pDom->GetArrowHeadSize() / 2 * pDom->GetScaleDim();
	const double x = DetailDimTexts::DevelopedX(pGir, pBxStt->GetStation(), dSta);
	// The dots sit on the rows as the elevation draws them: under the girder's
	// top at the station, which rises and falls with its grade and camber
	// unless the view is drawn level (its top at the stretch's start on y = 0).
	const double yTop = JongTop(pGir, pBxStt->GetStation(), dSta);
	BOOL bDot = FALSE;
	CDPoint first;
	for (long nRow = 0; nRow < CWebHStiff::kRows; ++nRow)
	{
		if (pH->IsEmpty(nRow, bLeft))
			continue;
		const CDPoint p(x, yTop - pH->GetHeightHStiffBySta(nRow, bLeft, dSta));
		pDom->Circle(p.x, p.y, r, TRUE);
		if (!bDot)
			first = p;
		bDot = TRUE;
	}
	if (!bDot)
		return;
	const CString sName = HStiffName(nJewonFlags);
	const CString sMat = HStiffMaterial(pBxHStiff, nJewonFlags);
	const double y0 = yTop - pDom->Always(13);
	pDom->LineTo(first.x, first.y, x, y0);
	AddTextRange(x, x + std::max(pDom->GetTextWidth(sName), pDom->GetTextWidth(sMat)));
	TextOutJewonAndMat(pDom, CDPoint(x, y0), sName, sMat, TRUE);
}

void CVelmoDrawDetailDim::DimTextJongForce(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                           BOOL bForceTextLow)
{
	if (pDom == nullptr || pBxStt == nullptr || pBxEnd == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	CDavaro texts(pDom);
	SetEnv(&texts, 2);
	texts.SetTextAlignHorz(6);
	const double dStt = pBxStt->GetStation();
	CString sUpper, sLower;
	auto zoneTexts = [&](long nType) {
		switch (nType)
		{
		case 1: sUpper = "- 압 축 구 간 -"; sLower = "- 인 장 구 간 -"; break;
		case 2: sUpper = "- 인 장 구 간 -"; sLower = "- 압 축 구 간 -"; break;
		case 3: sUpper = "- 교 번 구 간 -"; sLower.Empty(); break;
		default: break;  // an unknown type keeps the texts of the zone before
		}
	};
	auto write = [&](double a, double b) {
		const double mid = (a + b) / 2;
		const double x = DetailDimTexts::DevelopedX(pGir, dStt, mid);
		// Over the mean of the girder's top at the zone's two ends, as the
		// elevation draws it (on its grade and camber unless drawn level).
		const double m = (JongTop(pGir, dStt, a) + JongTop(pGir, dStt, b)) / 2;
		if (!sUpper.IsEmpty())
			texts.TextOutA(x, m + texts.Always(16), sUpper);
		// Under the girder's bottom where the text stands: on a span of
		// varying depth not the depth at its supports.
		if (bForceTextLow && !sLower.IsEmpty())
			texts.TextOutA(x, m - pGir->GetHeightGirderByStaAng(mid) - texts.Always(8), sLower);
	};
	auto closeZone = [&](CPlateBasicIndex* pZone, double dEnd, long nType) {
		zoneTexts(nType);
		write(pZone->GetStation(), dEnd);
	};
	DetailDimTexts::ForEachStressZone(pGir, pBxStt, pBxEnd, TRUE, closeZone);
	*pDom << texts;
}

void CVelmoDrawDetailDim::DimTextJongWeb(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                         unsigned long nJewonFlags)
{
	if (pDom == nullptr || pBxStt == nullptr || pBxEnd == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	CDavaro texts(pDom);
	SetEnv(&texts, 2);
	const CString sName = (nJewonFlags & 0x4) ? "측판" : "";
	const double dStt = pBxStt->GetStation();
	const double r = texts.GetArrowHeadSize() / 2 * texts.GetScaleDim();
	CString sPrev;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_WEB | BX_CROSSBEAM_VBRACING, pBxStt, pBxEnd); pBx;
	     pBx = finder.GetBxNext())
	{
		CPlateBasicIndex* pNext = finder.GetBxFixNext();
		if (pNext == nullptr)
			pNext = pBx;
		// A web piece is labelled where its plate's material changes; the
		// material line itself shows only when the options ask for it.
		const CPlateFactChain* pWeb = pBx->GetFactChain(LK_FACTCHAIN_LEFT, TRUE);
		const CString sPlate = pWeb ? pWeb->m_strMaterial : CString();
		if (sPlate == sPrev)
			continue;
		sPrev = sPlate;
		const CString sText = (nJewonFlags & 0x8) ? sPlate : CString();
		const double xm = (pBx->GetStation() + pNext->GetStation()) / 2 - dStt;
		// The web's own height at the piece's start (varying on a span of
		// varying depth).
		const double H = pBx->GetHeightGirderByBx(TRUE);
		const double y = JongTop(pGir, dStt, pBx->GetStation()) - H / 2;
		texts.Circle(xm, y, r, TRUE);
		const double yText = y - H / 2 - texts.Always(13);
		texts.LineTo(xm, y, xm, yText);
		AddTextRange(xm, xm + std::max(texts.GetTextWidth(sName), texts.GetTextWidth(sText)));
		TextOutJewonAndMat(&texts, CDPoint(xm, yText), sName, sText, TRUE);
	}
	*pDom << texts;
}
