// Single dimensions and marks of the girder elevation: end heights,
// section marks, jack-up marks and match lines.

#include "VelmoDraw/sheets/VelmoDrawDetailDim.h"
#include "VelmoDraw/sheets/SheetPageParts.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <Drovan/DrawPageMng.h>

#include <Davaro/Davaro.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace DetailDimMarks
{
using SheetPageParts::Env;

const CDararIzidurApp* Bridge(CVelmoDrawStd* pStd)
{
	return pStd != nullptr && pStd->GetDataManage() != nullptr ? pStd->GetDataManage()->GetBridge() : nullptr;
}

// The girder of the stretch from pBxStt to pBxEnd and the drawn bridge;
// false (nothing to draw) without a drawing, either Bx, the girder or the bridge.
bool ReadStretch(CVelmoDrawStd* pStd, CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                 CPlateGirderApp*& pGir, const CDararIzidurApp*& pBridge)
{
	if (pDom == nullptr || pBxStt == nullptr || pBxEnd == nullptr)
		return false;
	pGir = pBxStt->GetGirder();
	pBridge = Bridge(pStd);
	return pGir != nullptr && pBridge != nullptr;
}

// Bx of the girder between two Bx (both included) with any flag of the mask.
std::vector<CPlateBasicIndex*> Between(CPlateBasicIndex* pStt, CPlateBasicIndex* pEnd, unsigned long long dwMask)
{
	std::vector<CPlateBasicIndex*> out;
	CPlateBxFinder finder(pStt->GetGirder());
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(dwMask, pStt, pEnd); pBx; pBx = finder.GetBxNext())
		out.push_back(pBx);
	return out;
}

// The circled marks along a stretch: draw fills a child of pDom at the mark
// element, given the girder and the stretch's start station.
template <class F>
void Marks(CVelmoDrawStd* pStd, CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, F draw)
{
	if (pDom == nullptr || pBxStt == nullptr || pBxEnd == nullptr)
		return;
	CDavaro marks(pDom);
	Env(pStd, &marks, 45);
	draw(marks, pBxStt->GetGirder(), pBxStt->GetStation());
	*pDom << marks;
}

// The match lines "M.L n" at the ends of the stretch that are not girder
// ends, numbered from nMark: mark draws one in the child at x along the
// stretch.
template <class F>
void MatchLines(CVelmoDrawStd* pStd, CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nMark,
                BOOL bJong, F mark)
{
	if (pDom == nullptr || pBxStt == nullptr || pBxEnd == nullptr)
		return;
	CDavaro ml(pDom);
	Env(pStd, &ml, 40);
	const double dStt = pBxStt->GetStation();
	auto one = [&](CPlateBasicIndex* pBx, long n) {
		CString sText;
		sText.Format("M.L%ld", n);
		// The elevation lays the girder out at its developed length.
		const double x = bJong ? CVelmoDrawDetailDim::JongX(pBx->GetGirder(), dStt, pBx->GetStation())
		                       : pBx->GetStation() - dStt;
		mark(ml, x, pBx, sText);
	};
	if (!pBxStt->IsState(BX_STT_GIRDER))
		one(pBxStt, nMark);
	if (!pBxEnd->IsState(BX_END_GIRDER))
		one(pBxEnd, nMark + 1);
	*pDom << ml;
}
} // namespace DetailDimMarks

double CVelmoDrawDetailDim::JongX(const CPlateGirderApp* pGir, double dStt, double dSta)
{
	double L = pGir != nullptr ? pGir->GetLengthDimType(dStt, dSta, 0.0, TRUE, 0) : 0.0;
	if (L <= 0.0)
		L = std::fabs(dSta - dStt);
	return dSta < dStt ? -L : L;
}

double CVelmoDrawDetailDim::JongTop(const CPlateGirderApp* pGir, double dStt, double dSta)
{
	if (pGir == nullptr)
		return 0.0;
	return pGir->GetElevationFlangeCamber(dSta, 0.0, CDPoint(0, 1), TRUE) -
	       pGir->GetElevationFlangeCamber(dStt, 0.0, CDPoint(0, 1), TRUE);
}

double CVelmoDrawDetailDim::MarkWidthFactor(const CString& sMark, BOOL bNarrow)
{
	// Bytes as the drawing's code page counts them: a Hangul syllable is two.
	long nBytes = 0;
	const std::string s = (LPCTSTR)sMark;
	for (size_t i = 0; i < s.size();)
	{
		const unsigned char c = (unsigned char)s[i];
		const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
		nBytes += c < 0x80 ? 1 : 2;
		i += n;
	}
	if (!bNarrow || nBytes <= 2)
		return 1.0;
	return nBytes == 3 ? 0.8 : nBytes == 4 ? 0.65 : 0.55;
}

void CVelmoDrawDetailDim::DimJongSttEndSideBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                              BOOL bBothEnds)
{
	if (pDom == nullptr || pBxStt == nullptr || pBxEnd == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	const CDararIzidurApp* pBridge = DetailDimMarks::Bridge(m_pStd);
	CDavaro dim(pDom);
	DetailDimMarks::Env(m_pStd, &dim, 40);
	const double dStt = pBxStt->GetStation();
	auto heightAt = [&](BOOL bStart) {
		const unsigned long long dwEnd = bStart ? BX_STT_GIRDER : BX_END_GIRDER;
		const std::vector<CPlateBasicIndex*> list =
		    DetailDimMarks::Between(pBxStt, pBxEnd, BX_SPLICE | BX_CROSSBEAM_VBRACING | dwEnd);
		if (list.empty())
			return FALSE;
		CPlateBasicIndex* p = bStart ? list.front() : list.back();
		const double x = JongX(pGir, dStt, p->GetStation());
		const double yTop = JongTop(pGir, dStt, p->GetStation());
		// The girder's depth there, under its top as the end detail lowers
		// it; C rises from that top to the girder's line.
		const double H = pGir->GetHeightGirderByStaAng(p->GetStation(), 0.0, CDPoint(0, 1), 0, 0);
		const double C = p->IsState(dwEnd) && pBridge != nullptr ? pBridge->GetGirderEndDim(bStart ? 0 : 1, 2) : 0.0;
		dim.SetDirection(bStart ? "LEFT" : "RIGHT");
		long nTier = 2;
		if (p->IsState(dwEnd) && C != 0.0)
		{
			dim.DimMoveTo(x, yTop - H - C, nTier);
			dim.DimLineTo(H, nTier, CProgramSettingMng::Comma(H));
			dim.DimLineTo(C, nTier, CProgramSettingMng::Comma(C));
			++nTier;
		}
		dim.DimMoveTo(x, yTop - H - C, nTier);
		dim.DimLineTo(H + C, nTier, CProgramSettingMng::Comma(H + C));
		return TRUE;
	};
	const BOOL bDrawn = heightAt(TRUE);
	if (bBothEnds || !bDrawn)
		heightAt(FALSE);
	*pDom << dim;
}

void CVelmoDrawDetailDim::DimJongTaperBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd)
{
	CPlateGirderApp* pGir = nullptr;
	const CDararIzidurApp* pBridge = nullptr;
	if (!DetailDimMarks::ReadStretch(m_pStd, pDom, pBxStt, pBxEnd, pGir, pBridge))
		return;
	CPlateBasicIndex* pFirst = pGir->GetBxOnJijum(0);
	CPlateBasicIndex* pLast = pGir->GetBxOnJijum(pBridge->m_nQtyJigan);
	const double dStt = pBxStt->GetStation(), dEnd = pBxEnd->GetStation();
	auto inside = [&](CPlateBasicIndex* p) {
		return p != nullptr && p->GetStation() > dStt && p->GetStation() < dEnd;
	};
	const double C0 = pBridge->GetGirderEndDim(0, 2), C1 = pBridge->GetGirderEndDim(1, 2);
	CDavaro dim(pDom);
	DetailDimMarks::Env(m_pStd, &dim, 40);
	dim.SetDirection("TOP");
	// Above the upper flange (the view's top at 0), lifted by C and the
	// flange's thickness at the support.
	auto chain = [&](double x, double y, std::initializer_list<double> lengths) {
		dim.DimMoveTo(x, y, 0, CString());
		for (double d : lengths)
		{
			dim.DimLineTo(d, 0, CProgramSettingMng::Comma(d));
		}
	};
	if (inside(pFirst) && C0 > 0.0)
	{
		const double tf = pGir->GetThickFactByStation(pFirst->GetStation(), 0, FALSE);
		chain(JongX(pGir, dStt, pGir->GetSSS(OFF_STT_GIRDER, 0.0)), JongTop(pGir, dStt, pFirst->GetStation()) + C0 + tf,
		      {pBridge->m_dDisEnd[2], pBridge->GetGirderEndDim(0, 0), pBridge->GetGirderEndDim(0, 1)});
	}
	else if (inside(pLast) && C1 > 0.0)
	{
		const double tf = pGir->GetThickFactByStation(pLast->GetStation(), 0, FALSE);
		const double A = pBridge->GetGirderEndDim(1, 0), B = pBridge->GetGirderEndDim(1, 1);
		const double G = pBridge->m_dDisEnd[3];
		chain(JongX(pGir, dStt, pGir->GetSSS(OFF_END_GIRDER, 0.0)) - G - A - B, JongTop(pGir, dStt, pLast->GetStation()) + C1 + tf,
		      {B, A, G});
	}
	*pDom << dim;
}

void CVelmoDrawDetailDim::DimJongByundanFactor(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd)
{
	CPlateGirderApp* pGir = nullptr;
	const CDararIzidurApp* pBridge = nullptr;
	if (!DetailDimMarks::ReadStretch(m_pStd, pDom, pBxStt, pBxEnd, pGir, pBridge))
		return;
	const double dStt = pBxStt->GetStation();
	const std::vector<CPlateBasicIndex*> lowers =
	    DetailDimMarks::Between(pBxStt, pBxEnd, BX_STT_BYUN_LOWER | BX_END_BYUN_LOWER);
	for (CPlateBasicIndex* pBx : DetailDimMarks::Between(pBxStt, pBxEnd, BX_STT_BYUN_UPPER | BX_END_BYUN_UPPER))
	{
		const double sta = pBx->GetStation();
		const long nSpan = pGir->GetNumberJiganByStation(sta);
		// Only the circular zones carry their ratio.
		if (nSpan < 0 || nSpan >= CDararIzidur::kMaxJigan || pBridge->m_nJiganLong[nSpan][1] != 0)
			continue;
		const BOOL bStart = pBx->IsState(BX_STT_BYUN_UPPER);
		// The middle of the zone's sloped stretch: back to the last lower start
		// before a start point, on to the first lower end after an end point.
		double dOther = sta;
		for (CPlateBasicIndex* p : lowers)
		{
			if (bStart && p->IsState(BX_STT_BYUN_LOWER) && p->GetStation() <= sta)
				dOther = p->GetStation();
			if (!bStart && p->IsState(BX_END_BYUN_LOWER) && p->GetStation() >= sta)
			{
				dOther = p->GetStation();
				break;
			}
		}
		const double dMid = (sta + dOther) / 2.0;
		CString sText;
		sText.Format("R=%.1f", pGir->GetFactorByByunDan(sta, 0.0));
		CDavaro label(pDom);
		DetailDimMarks::Env(m_pStd, &label, 45);
		const double w = 1.1 * label.GetTextWidth(sText) * (bStart ? 1.0 : -1.0);
		// Below the lower flange of the view (top at 0).
		const double x = JongX(pGir, dStt, dMid);
		// Under the girder's bottom there, where the depth varies.
		const double y = JongTop(pGir, dStt, dMid) - pGir->GetHeightFlangeLower(dMid, 0.0, 0) -
		                 pGir->GetThickJewon(1, pGir->GetBxByStation(dMid));
		label.GiSiArrowExt(x, y, std::fabs(0.25 * w), w, bStart ? 0 : 4, sText);
		// Turned square to the flange's slope.
		const double a = std::atan(pGir->GetGiulFlangeUpperLowerCamber(dMid, 0.0, FALSE));
		label.Rotate(CDPoint(x, y), bStart ? CDPoint(std::sin(a), -std::cos(a)) : CDPoint(-std::sin(a), std::cos(a)));
		*pDom << label;
	}
}

void CVelmoDrawDetailDim::DimJongSectionMark(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                             BOOL bAddSlab, double dOffset, BOOL bNarrow)
{
	DetailDimMarks::Marks(m_pStd, pDom, pBxStt, pBxEnd, [&](CDavaro& marks, CPlateGirderApp* pGir, double dStt) {
		for (CPlateBasicIndex* pBx : DetailDimMarks::Between(pBxStt, pBxEnd, BX_VSTIFF | BX_CROSSBEAM_VBRACING))
		{
			const CString sMark = pBx->GetMarkString();
			if (sMark.IsEmpty())
				continue;
			double off = dOffset;
			if (bAddSlab)
				off += pGir->GetThickSlabPave(pBx->GetStation(), 0.0, CDPoint(0, 1));
			marks.SetTextWidthFactor(MarkWidthFactor(sMark, bNarrow));
			// Circle style 0 fits the circle to the narrowed text.
			// Over the flange where it stands: a girder drawn on its grade rises under its marks.
			marks.TextCircle(JongX(pGir, dStt, pBx->GetStation()),
			                 JongTop(pGir, dStt, pBx->GetStation()) + marks.Always(5.0) + off, sMark, bNarrow ? 0.0 : 4.0);
		}
		marks.SetTextWidthFactor(1.0);
	});
}

void CVelmoDrawDetailDim::DimJongJackUpMark(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd)
{
	CDrawPageMng* pMng = m_pStd ? m_pStd->GetPageManage() : nullptr;
	DetailDimMarks::Marks(m_pStd, pDom, pBxStt, pBxEnd, [&](CDavaro& marks, CPlateGirderApp* pGir, double dStt) {
		for (CPlateBasicIndex* pSup : DetailDimMarks::Between(pBxStt, pBxEnd, BX_JIJUM))
		{
			// The run may be stopped between supports; nothing of this part stays.
			if (pMng != nullptr && pMng->IsStop())
				throw new CException;
			for (long nSide : {-1L, 1L})
			{
				CPlateBasicIndex* pJack = nullptr;
				for (long nStep = 3; nStep >= 1 && pJack == nullptr; --nStep)
					pJack = pGir->GetJackupBxByJijumBx(pSup, nSide * nStep, nSide);
				if (pJack != nullptr)
					marks.TextCircle(JongX(pGir, dStt, pJack->GetStation()),
					                 JongTop(pGir, dStt, pJack->GetStation()) + marks.Always(20.0), "수정", 0.0);
			}
		}
	});
}

void CVelmoDrawDetailDim::DimDetailMLMarkJong(CDavaro* pDom, long nMark, long)
{
	auto mark = [&](CDavaro& ml, double x, CPlateBasicIndex* pBx, const CString& sText) {
		const double s = ml.GetScaleDim();
		const double T = ((m_nJongDanUpper - 1) * ml.GetDimLevelDis() + ml.GetDimVLen() + ml.GetDimExo()) * s;
		// From the girder's bottom at the cut, a varying depth included, up
		// past the highest top of the stretch.
		CPlateGirderApp* pGir = GetGirder();
		const double dStt = m_pBxStt->GetStation(), L = m_pBxEnd->GetStation() - dStt;
		double dTop = 0.0;
		for (int i = 0; i <= 20; ++i)
			dTop = std::max(dTop, JongTop(pGir, dStt, dStt + L * i / 20));
		const double sta = pBx->GetStation();
		ml.LineTo(x, JongTop(pGir, dStt, sta) - pGir->GetHeightFlangeLower(sta, 0.0, 0), x, dTop + T);
		ml.TextCircle(x, dTop + T + 1.1 * ml.GetTextHeight(), sText, 0.0, 2);
	};
	DetailDimMarks::MatchLines(m_pStd, pDom, m_pBxStt, m_pBxEnd, nMark, TRUE, mark);
}

void CVelmoDrawDetailDim::DimDetailMLMarkPyung(CDavaro* pDom, long nMark, BOOL bUpper, long nDan, long)
{
	const long n = nDan == -1 ? m_nPyungDanUpper - 1 : nDan;
	// In the plan turned to run along x: y is the offset across the girder.
	auto mark = [&](CDavaro& ml, double x, CPlateBasicIndex* pBx, const CString& sText) {
		const double T = (n * ml.GetDimLevelDis() + ml.GetDimVLen() + ml.GetDimExo()) * ml.GetScaleDim();
		// A turnover girder's upper plan is cut across its restraint concrete.
		const CDararIzidurApp* pBridge = DetailDimMarks::Bridge(m_pStd);
		const double W = bUpper && pBridge != nullptr && pBridge->IsTUGir()
		                     ? pBridge->m_dWidthBindConc / 2
		                     : GetGirder()->GetWidthOnStation(pBx->GetStation(), bUpper, 1) / 2;
		ml.LineTo(x, W, x, -(W + T));
		ml.TextCircle(x, -(W + T) - 1.1 * ml.GetTextHeight(), sText, 0.0, 2);
	};
	DetailDimMarks::MatchLines(m_pStd, pDom, m_pBxStt, m_pBxEnd, nMark, FALSE, mark);
}
