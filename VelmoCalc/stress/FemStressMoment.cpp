// Moment data of the check points: the governing positive and negative
// moment on either side of every point, scaled by the section's stress
// ratio (left unscaled, with the reason, where a section has none), and
// which side's section governs.

#include "VelmoCalc/stress/FemStressCalc.h"

#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/RangePress.h"
#include "common/text/Rounding.h"

#include <cmath>

namespace fem_stress_moment
{
constexpr int kMoment = 4;
// A stretch that starts or ends at a bending point of the upper flange
// looks for its positive moment from the point itself.
constexpr uint64_t kBending = BX_STT_BENDING_UPPER | BX_END_BENDING_UPPER;
// Tolerance of the interpolation (stations in mm).
constexpr double kSame = 0.001;

double Station(const CPlateBasicIndex* pBx) { return pBx ? pBx->GetStation() : 0.0; }

// The Bx of a side's section, the point's own Bx when the section has none
// (a variable-depth point, or the side beyond the girder's end support).
const CPlateBasicIndex* SideBx(const CDanMyunProp& r, bool bRight)
{
	const CPlateBasicIndex* p = bRight ? r.m_JewonRight.m_pBx : r.m_JewonLeft.m_pBx;
	return p ? p : r.m_pBx;
}

void MarkWeaker(CDanMyunProp& q, CDanMyunProp& s)
{
	if (q.m_JewonRight.m_dI33 < s.m_JewonLeft.m_dI33)
		q.m_JewonRight.m_bUsed = 1;
	else
		s.m_JewonLeft.m_bUsed = 1;
}
}  // namespace fem_stress_moment

void CFemStressCalc::MakeDanmyunMomentData(long nG)
{
	if (!m_pCalcStd || nG < 0 || nG >= (long)m_pCalcStd->m_vByundanInfo.size())
		return;
	std::vector<CDanMyunProp>& L = m_pCalcStd->m_vByundanInfo[(size_t)nG];
	const size_t n = L.size();
	for (size_t i = 0; i < n; ++i)
	{
		CDanMyunProp* pPrev = i > 0 ? &L[i - 1] : nullptr;
		CDanMyunProp* pNext = i + 1 < n ? &L[i + 1] : nullptr;
		int nMode = 0;
		if (L[i].IsByunDanMyun())
			nMode = 0;
		else if (!pPrev)
			nMode = pNext && !pNext->IsByunDanMyun() ? 2 : 0;
		else if (!pNext)
			nMode = !pPrev->IsByunDanMyun() ? 1 : 0;
		else if (pPrev->IsByunDanMyun() && !pNext->IsByunDanMyun())
			nMode = 2;
		else if (!pPrev->IsByunDanMyun() && pNext->IsByunDanMyun())
			nMode = 1;
		else if (pPrev->IsByunDanMyun() && pNext->IsByunDanMyun())
			nMode = 0;
		else
			nMode = 3;
		SetDanmyunMoment(pPrev, &L[i], pNext, nMode);
	}
	DeleteOnNotUsedExtSection((int)nG);
}

void CFemStressCalc::SetDanmyunMoment(CDanMyunProp* pPrev, CDanMyunProp* pCur, CDanMyunProp* pNext, int nMode,
                                      double)
{
	using namespace fem_stress_moment;
	if (!pCur || !pCur->m_pBx || (nMode == 1 && !pPrev) || (nMode == 2 && !pNext) ||
	    (nMode == 3 && (!pPrev || !pNext)))
		return;
	long nG = pCur->m_pBx->GetNumberGirder();
	pCur->m_strMomentFault.Empty();
	// The stress-ratio factor of the section at a station.  Where it cannot
	// be formed (no allowable stress on the flanges: grades missing) the
	// moment keeps its envelope value, so that the governing sections are
	// still chosen on the real moments, and the record names the missing
	// grades instead of carrying a value that is not a number.
	auto ratio = [&](double dSta) {
		double su = 0.0, sl = 0.0, ru = 0.0, rl = 0.0, tu = 0.0;
		const double f = GetMaxStressRatio(nG, dSta, su, sl, ru, rl, tu, 0.0, 0);
		if (std::isfinite(f))
			return f;
		if (pCur->m_strMomentFault.IsEmpty())
			pCur->m_strMomentFault = GetStressRatioFault();
		return 1.0;
	};
	// The stretch from a to b: (positive, negative) moment.
	auto stretch = [&](const CDanMyunProp& a, const CDanMyunProp& b, double& dPos, double& dNeg) {
		const double dStt = Station(SideBx(a, true));
		double dEnd = Station(SideBx(b, false));
		if (b.m_pBx && b.m_pBx->IsState(kBending))
			dEnd = b.m_pBx->GetStation();
		double s1 = a.m_pBx && a.m_pBx->IsState(kBending) ? a.m_pBx->GetStation() : dStt;
		dPos = GetElementForceTerm(kMoment, FORCE_TOTAL_MAX, nG, s1, dEnd, 1);
		dPos *= ratio(s1);
		double s2 = dStt;
		dNeg = GetElementForceTerm(kMoment, FORCE_TOTAL_MIN, nG, s2, dEnd, 2);
		dNeg *= ratio(s2);
	};
	double dPosL = 0.0, dNegL = 0.0, dPosR = 0.0, dNegR = 0.0;
	switch (nMode)
	{
	case 1: stretch(*pPrev, *pCur, dPosL, dNegL); dPosR = dPosL; dNegR = dNegL; break;
	case 2: stretch(*pCur, *pNext, dPosL, dNegL); dPosR = dPosL; dNegR = dNegL; break;
	case 3:
		stretch(*pPrev, *pCur, dPosL, dNegL);
		stretch(*pCur, *pNext, dPosR, dNegR);
		break;
	default:
	{
		double dSta = pCur->m_pBx->GetStation();
		const double f = ratio(dSta);
		dNegL = GetElementForce(kMoment, FORCE_TOTAL_MIN, nG, dSta, 0) * f;
		dPosL = GetElementForce(kMoment, FORCE_TOTAL_MAX, nG, dSta, 0) * f;
		dPosR = dPosL;
		dNegR = dNegL;
		break;
	}
	}
	pCur->m_dMomentPosLeft = dPosL;
	pCur->m_dMomentNegLeft = dNegL;
	pCur->m_dMomentPosRight = dPosR;
	pCur->m_dMomentNegRight = dNegR;
}

void CFemStressCalc::DeleteOnNotUsedExtSection(int nG)
{
	using namespace fem_stress_moment;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (!pBridge || !m_pCalcStd || m_pCalcStd->m_vByundanInfo.empty() || nG < 0 ||
	    nG >= (int)m_pCalcStd->m_vByundanInfo.size())
		return;
	std::vector<CDanMyunProp>& L = m_pCalcStd->m_vByundanInfo[(size_t)nG];
	CPlateGirderApp* pGir = pBridge->GetGirder(nG);
	for (size_t i = 0; i + 1 < L.size(); ++i)
	{
		CDanMyunProp& q = L[i];
		CDanMyunProp& s = L[i + 1];
		if (!q.m_pBx || !s.m_pBx)
			continue;
		if (q.m_pBx->IsPier() || s.m_pBx->IsPier())
		{
			(q.m_pBx->IsPier() ? q : s).m_JewonLeft.m_bUsed = 1;
			continue;
		}
		double dStaQ = q.m_pBx->GetStation(), dStaS = s.m_pBx->GetStation();
		const double Mq = GetElementForceTerm(kMoment, FORCE_TOTAL_MAX, nG, dStaQ, dStaQ, 0);
		const double Ms = GetElementForceTerm(kMoment, FORCE_TOTAL_MAX, nG, dStaS, dStaS, 0);
		const bool bVarQ = q.IsByunDanMyun() != 0, bVarS = s.IsByunDanMyun() != 0;
		if (Mq > 0.0 || Ms > 0.0)
		{
			if (!bVarQ && !bVarS)
				MarkWeaker(q, s);
			if (bVarQ && q.m_dMomentPosLeft > 0.0)
				q.m_JewonRight.m_bUsed = 1;
			if (bVarS && s.m_dMomentPosLeft > 0.0)
				s.m_JewonRight.m_bUsed = 1;
			if (q.m_dMomentPosRight < 0.0 && s.m_dMomentPosLeft > 0.0)
				q.m_JewonLeft.m_bUsed = 1;
			else if (s.m_dMomentPosLeft < 0.0 && q.m_dMomentPosRight > 0.0)
				s.m_JewonLeft.m_bUsed = 1;
		}
		// The negative region as well: a stretch with a positive maximum may
		// still carry a negative minimum, whose section must be checked too.
		const bool bFirstSupport = q.m_pBx->IsJijum() && pGir->GetNumberJijumByBx(q.m_pBx) == 0;
		const bool bLastSupport = s.m_pBx->IsJijum() && pGir->GetNumberJijumByBx(s.m_pBx) == pBridge->m_nQtyJigan;
		if ((bFirstSupport && Ms > Mq) || (bLastSupport && Ms < Mq) ||
		    (q.m_dMomentNegRight >= 0.0 && s.m_dMomentNegLeft >= 0.0))
			continue;
		if (!bVarQ && !bVarS)
			MarkWeaker(q, s);
		if (bVarQ && q.m_dMomentNegLeft < 0.0)
			q.m_JewonRight.m_bUsed = 1;
		if (bVarS && s.m_dMomentNegLeft < 0.0)
			s.m_JewonRight.m_bUsed = 1;
	}
}

int CFemStressCalc::IsJijumByStation(double dSta) const
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CPlateGirderApp* pGir = pBridge ? pBridge->GetGirder(-1) : nullptr;
	if (!pGir)
		return 0;
	for (long j = 0; j <= pBridge->m_nQtyJigan; ++j)
	{
		const CPlateBasicIndex* pBx = pGir->GetBxOnJijum(j);
		if (pBx && pBx->GetStation() == dSta)
			return 1;
	}
	return 0;
}

int CFemStressCalc::InsertMomentPos(long nG) const
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CPlateGirderApp* pGir = pBridge ? pBridge->GetGirder(nG) : nullptr;
	if (!pGir)
		return 0;
	for (long nKind = 0; nKind < 3; ++nKind)
	{
		const CPlateFactChain* pFirst = pGir->GetFactChain(nKind, 0);
		for (long i = 1; pFirst && i < pGir->GetSizeFactChain(nKind); ++i)
		{
			const CPlateFactChain* p = pGir->GetFactChain(nKind, i);
			if (p && p->m_dThick != pFirst->m_dThick)
				return 0;
		}
	}
	return 1;
}

int CFemStressCalc::IsMomentPos(long nG, double dSta) const
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CPlateGirderApp* pGir = pBridge ? pBridge->GetGirder(nG) : nullptr;
	const CRangePress* pRange = pGir ? pGir->GetRangePress() : nullptr;
	if (!pRange)
		return 0;
	const double dTarget = Round(dSta, 3);
	// The ranges run end to end from the girder start (as the compression
	// test of a Bx and the range input lay them), not from the slab start.
	CPlateBxFinder finder(pGir);
	const CPlateBasicIndex* pStt = finder.GetBxFirst(BX_STT_GIRDER);
	const double dStt = pStt ? pStt->GetStation() : pGir->GetSSS(OFF_STT_GIRDER, 0.0);
	for (BOOL bUpper : {TRUE, FALSE})
	{
		double dRun = dStt;
		for (long i = 0; i < pRange->GetSize(bUpper); ++i)
		{
			const CRangePressData* p = pRange->GetRange(bUpper, i);
			dRun += p ? p->m_dLength : 0.0;
			if (Round(dRun, 3) == dTarget)
				return 1;
		}
	}
	return 0;
}

double CFemStressCalc::Bogan(double x1, double x2, double y1, double y2, double x)
{
	using fem_stress_moment::kSame;
	if (std::fabs(x1 - x2) < kSame)
		return (y1 + y2) / 2.0;
	if (std::fabs(x2 - x) < kSame)
		return y2;
	return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}
