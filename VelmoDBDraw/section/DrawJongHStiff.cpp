// Horizontal web stiffeners in the girder elevation and their size labels.
#include "VelmoDBDraw/section/DrawJong.h"

#include "VelmoDBDraw/section/DrawJongCommon.h"
#include "VelmoData/girder/WebHStiff.h"
#include "common/geometry/GeoConst.h"

#include <cmath>

using namespace jong_common;

namespace jong_hstiff
{
// Bx that bound a horizontal-stiffener panel.
constexpr uint64_t kMaskHStiffPanel =
    BX_STT_GIRDER | BX_VSTIFF | BX_CROSSBEAM_VBRACING | BX_JIJUMSTIFF | BX_JACKUP | BX_SPLICE;
constexpr long kHStiffHiddenVariant = 7;
// Markers of the two faces' stiffeners in the size table.
constexpr long kMarkHStiffFace1 = 3;
constexpr long kMarkHStiffFace2 = 4;

// One level of a panel in elevation coordinates.
struct HStiffLevel
{
	double xS = 0.0, xE = 0.0, yS = 0.0, yE = 0.0, len = 0.0;
};

HStiffLevel LevelOf(const CPlateGirderApp* pGir, const CWebHStiff* pH, long i, BOOL F, double dStaBase)
{
	HStiffLevel v;
	const int k = F ? 0 : 1;
	const double sS = pH->m_dSttSta[k][i], sE = pH->m_dEndSta[k][i];
	v.yS = JongTop(pGir, sS) - pH->GetHeightHStiffOnStt(i, F, TRUE);
	v.yE = JongTop(pGir, sE) - pH->GetHeightHStiffOnStt(i, F, FALSE);
	v.len = pGir->GetLengthDimType(sS, sE, 0.0, TRUE, 0);
	v.xS = JongX(pGir, dStaBase, sS);
	v.xE = v.xS + v.len;
	return v;
}
}  // namespace jong_hstiff

void CVelmoDrawJong::DrawHStiffBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nThickMode,
                                  long nLabel, BOOL bSecondText)
{
	using namespace jong_hstiff;
	if (pDom == nullptr || JongRangeEmpty(pBxStt, pBxEnd))
		return;
	CPlateBxFinder finder(pBxStt->GetGirder());
	CPlateBasicIndex* pBx = finder.GetBxFirst(kMaskHStiffPanel, pBxStt, pBxEnd, TRUE, FALSE);
	if (pBx == nullptr || pBx->GetWebHStiff() == nullptr)
		return;
	const double dStaBase = pBxStt->GetStation();
	int nCount[6] = {0, 0, 0, 0, 0, 0};
	for (; pBx != nullptr; pBx = finder.GetBxNext(1))
	{
		const CWebHStiff* pH = pBx->GetWebHStiff();
		const long nFace = pH != nullptr && (pH->m_nSide == 0 || pH->m_nSide == 2) ? 1 : 0;
		DrawHStiffOneBx(pDom, dStaBase, pBx, finder.GetBxFixNext(), nFace, nCount, nThickMode, nLabel, bSecondText);
	}
}

void CVelmoDrawJong::DrawHStiffOneBx(CDavaro* pDom, double dStaBase, CPlateBasicIndex* pBx, CPlateBasicIndex* pBxNext,
                                     long nFace, int* pCount, long nThickMode, long nLabel, BOOL bSecondText)
{
	using namespace jong_hstiff;
	(void)pBxNext;
	(void)pCount;
	(void)bSecondText;
	const CWebHStiff* pH = pBx != nullptr ? pBx->GetWebHStiff() : nullptr;
	if (pDom == nullptr || pH == nullptr || pBx->GetGirder() == nullptr)
		return;
	const CPlateGirderApp* pGir = pBx->GetGirder();
	const BOOL F = nFace == 0;
	const double T = nThickMode == 0 ? 0.0 : pH->m_dThick[nFace == 0 ? 0 : 1];
	CDavaro child(pDom);
	for (long i = 0; i < CWebHStiff::kRows; ++i)
	{
		if (m_pDataManage != nullptr && m_pDataManage->GetOptionStd() != nullptr)
			m_pDataManage->GetOptionStd()->SetEnvType(&child, kJongEnvOutline,
			                                          pH->m_nSide == 0 || pH->m_nSide == 2 ? 0 : kHStiffHiddenVariant, -1);
		if (pH->IsEmpty(i, F))
			continue;
		const HStiffLevel v = LevelOf(pGir, pH, i, F, dStaBase);
		if (nThickMode != 1)
			JongLine(&child, CDPoint(v.xS, v.yS + T / 2), CDPoint(v.xE, v.yE + T / 2));
		if (nThickMode != -1 && T > 0.0)
			JongLine(&child, CDPoint(v.xS, v.yS - T / 2), CDPoint(v.xE, v.yE - T / 2));
		if (nThickMode == 2 && T > 0.0)
		{
			JongLine(&child, CDPoint(v.xS, v.yS + T / 2), CDPoint(v.xS, v.yS - T / 2));
			JongLine(&child, CDPoint(v.xE, v.yE + T / 2), CDPoint(v.xE, v.yE - T / 2));
		}
		if (nLabel >= 0)
		{
			JongStyle(m_pDataManage, &child, kJongEnvDimension);
			const double a = pH->GetAngleRadianHStiff(i, F);
			child.SetTextAngle(a * geo::kDegPerRad);
			// Labels 0 to 4 write no text.
			if (nLabel >= 5)
			{
				CString s;
				s.Format("T=%.0f", T);
				child.TextOut(v.xS + (v.xE - v.xS) / 2, v.yS + (v.yE - v.yS) / 2 + child.GetScaleDim() / std::cos(a), s);
			}
		}
	}
	*pDom << child;
}

void CVelmoDrawJong::DrawHStiffBxJewon(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                       BOOL bBothFaces)
{
	using namespace jong_hstiff;
	if (pDom == nullptr || JongRangeEmpty(pBxStt, pBxEnd))
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pBx = finder.GetBxFirst(kMaskHStiffPanel, pBxStt, pBxEnd, TRUE, FALSE);
	if (pBx == nullptr || pBx->GetWebHStiff() == nullptr)
		return;
	const double dStaBase = pBxStt->GetStation();
	const long nFace = pGir->m_nStiffSide == 0 || pGir->m_nStiffSide == 2 ? 1 : 0;
	int nCount[6] = {0, 0, 0, 0, 0, 0};
	for (; pBx != nullptr; pBx = finder.GetBxNext(1))
		DrawHStiffOneBxJewon(pDom, dStaBase, pBx, finder.GetBxFixPrev(), finder.GetBxFixNext(), nFace, nCount,
		                     bBothFaces);
}

void CVelmoDrawJong::DrawHStiffOneBxJewon(CDavaro* pDom, double dStaBase, CPlateBasicIndex* pBx,
                                          CPlateBasicIndex* pBxPrev, CPlateBasicIndex* pBxNext, long nFace, int* pCount,
                                          BOOL bBothFaces)
{
	using namespace jong_hstiff;
	(void)pBxNext;
	(void)pCount;
	const CWebHStiff* pH = pBx != nullptr ? pBx->GetWebHStiff() : nullptr;
	if (pDom == nullptr || pH == nullptr || pBx->GetGirder() == nullptr)
		return;
	CPlateGirderApp* pGir = pBx->GetGirder();
	const long nCountPl = pH->m_nSide == 0 ? 2 : 1;
	const long nMark = nFace == 1 ? kMarkHStiffFace2 : kMarkHStiffFace1;
	const BOOL F = nFace == 0;
	CDavaro child(pDom);
	for (long i = 0; i < CWebHStiff::kRows; ++i)
	{
		if (pH->IsEmpty(i, F))
			continue;
		const HStiffLevel v = LevelOf(pGir, pH, i, F, dStaBase);
		const double xM = v.xS + (v.xE - v.xS) / 2, yM = v.yS + (v.yE - v.yS) / 2;
		const CVector cur = pGir->GetJewonTotal(nMark, pBx, i, 0, 0, TRUE, TRUE);
		const CVector prev = pBxPrev != nullptr ? pGir->GetJewonTotal(nMark, pBxPrev, i, 0, 0, TRUE, TRUE) : CVector();
		const CString sCur = JongPlateSize(nCountPl, cur);
		CString sText = pBxPrev != pBx && JongPlateSize(nCountPl, prev) == sCur ? CString("DO") : sCur;
		if (child.GetTextWidth(sText) > v.len)
			sText = sCur;
		JongStyle(m_pDataManage, &child, kJongEnvDimension);
		const double a = pH->GetAngleRadianHStiff(i, F);
		child.SetTextAngle(a * geo::kDegPerRad);
		const double scale = child.GetScaleDim(), h = child.GetTextHeight(TRUE) + scale, c = std::cos(a);
		if (sText == "DO")
		{
			child.TextOut(xM, yM + scale / c, sText);
			continue;
		}
		const CVector s3 = pGir->GetJewonTotal(kMarkHStiffFace1, pBx, i, 0, 0, TRUE, TRUE);
		const CVector s4 = pGir->GetJewonTotal(kMarkHStiffFace2, pBx, i, 0, 0, TRUE, TRUE);
		if (v.len > child.GetTextWidth(sText))
		{
			child.TextOut(xM, yM + scale / c, "H-STIFF");
			if (bBothFaces)
			{
				child.TextOut(xM, yM - h / c, JongPlateSize(nCountPl, s3));
				child.TextOut(xM, yM - 2 * h / c, "(" + JongPlateSize(nCountPl, s4) + ")");
			}
			else
				child.TextOut(xM, yM - h / c, sText);
		}
		else
		{
			child.TextOut(xM, yM + scale / c, "PL");
			if (bBothFaces)
			{
				child.TextOut(xM, yM - h / c, JongComma(s3.z));
				child.TextOut(xM, yM - 2 * h / c, "(" + JongComma(s4.z) + ")");
			}
			else
				child.TextOut(xM, yM - h / c, JongComma(cur.z));
		}
	}
	*pDom << child;
}
