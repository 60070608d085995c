// Member texts of the girder elevation: stress zones and web plates.

#include "VelmoDraw/sheets/VelmoDrawDetailDim.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"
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
                                           BOOL bForceText, BOOL bForceTextLow, unsigned long nJewonFlags)
{
	if (bForceText)
		DimTextJongForce(pDom, pBxStt, pBxEnd, bForceTextLow);
	if (nJewonFlags & (0x4 | 0x8))
		DimTextJongWeb(pDom, pBxStt, pBxEnd, nJewonFlags);
}

void CVelmoDrawDetailDim::DimTextJongForce(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                           BOOL bForceTextLow)
{
	if (pDom == nullptr || pBxStt == nullptr || pBxEnd == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	CDavaro texts(pDom);
	if (m_pStd && m_pStd->m_pDelvoOptionStd)
		m_pStd->m_pDelvoOptionStd->SetEnvType(&texts, 2);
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
		// The elevation is drawn level with its top at 0.
		if (!sUpper.IsEmpty())
			texts.TextOutA(mid - dStt, texts.Always(16), sUpper);
		if (bForceTextLow && !sLower.IsEmpty())
			texts.TextOutA(mid - dStt, -pGir->GetHeightGirderBySta(mid) - texts.Always(8), sLower);
		AddTextRange(mid - dStt, mid - dStt + texts.GetTextWidth(sUpper));
	};
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pZone = nullptr;
	long nType = 0;
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_VSTIFF | BX_CROSSBEAM_VBRACING, pBxStt, pBxEnd); pBx;
	     pBx = finder.GetBxNext())
	{
		const long t = pBx->GetCompressTypeByComplex();
		if (pZone == nullptr)
		{
			pZone = pBx;
			nType = t;
			continue;
		}
		if (t != nType)
		{
			zoneTexts(nType);
			write(pZone->GetStation(), pBx->GetStation());
			pZone = pBx;
			nType = t;
		}
	}
	// A range without stiffeners or cross beams has no zone and no texts.
	if (pZone != nullptr)
	{
		zoneTexts(nType);
		write(pZone->GetStation(), pBxEnd->GetStation());
	}
	*pDom << texts;
}

void CVelmoDrawDetailDim::DimTextJongWeb(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                         unsigned long nJewonFlags)
{
	if (pDom == nullptr || pBxStt == nullptr || pBxEnd == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	CDavaro texts(pDom);
	if (m_pStd && m_pStd->m_pDelvoOptionStd)
		m_pStd->m_pDelvoOptionStd->SetEnvType(&texts, 2);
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
		const CPlateFactChain* pWeb = pBx->GetFactChain(LK_FACTCHAIN_LEFT, TRUE);
		const CString sText = ((nJewonFlags & 0x8) && pWeb) ? pWeb->m_strMaterial : CString();
		if (sText == sPrev)
			continue;
		sPrev = sText;
		const double xm = (pBx->GetStation() + pNext->GetStation()) / 2 - dStt;
		const double H = pGir->GetHeightGirderBySta(pBx->GetStation());
		const double y = -H / 2;
		texts.Circle(xm, y, r, TRUE);
		const double yText = y - H / 2 - texts.Always(13);
		texts.LineTo(xm, y, xm, yText);
		AddTextRange(xm, xm + std::max(texts.GetTextWidth(sName), texts.GetTextWidth(sText)));
		TextOutJewonAndMat(&texts, CDPoint(xm, yText), sName, sText, TRUE);
	}
	*pDom << texts;
}
