// The field splice check: sections A to C of one splice, the gathering of
// its values, and the check of every splice number.
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/stressout/SpliceCheckData.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/design/JointDesignStress.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/SpliceFlangeSide.h"
#include "VelmoData/girder/SpliceWebPlateSet.h"
#include "VelmoData/steeltable/Steel.h"
#include "VelmoData/steeltable/SteelBolt.h"

#include <algorithm>
#include <cassert>
#include <vector>
#include <cmath>
#include <cstdlib>

namespace splice_check
{
long ChooseSpliceGirder(const std::vector<double>& moments)
{
	long nChosen = -1;
	double dMax = 0.0;
	for (size_t k = 0; k < moments.size(); ++k)
	{
		if (moments[k] < 0.0)
			continue;
		if (nChosen < 0)
			nChosen = (long)k;
		if (moments[k] > dMax)
		{
			dMax = moments[k];
			nChosen = (long)k;
		}
	}
	return nChosen;
}

SpliceAt FindSplice(CDararIzidurApp* pBridge, long nG, long nSp)
{
	SpliceAt at;
	at.pGir = pBridge != nullptr && nG >= 0 && nG < pBridge->GetGirdersu() ? pBridge->GetGirder(nG) : nullptr;
	at.pBx = at.pGir != nullptr && nSp >= 0 && nSp < at.pGir->GetQtySplice(0) ? at.pGir->GetBxBySpliceNoSPType(nSp)
	                                                                            : nullptr;
	at.pSp = at.pBx != nullptr ? at.pBx->GetSplice() : nullptr;
	return at;
}

CString DesignedFlangeGrade(CDararIzidurApp* pBridge, const SpliceAt& at, long nRow)
{
	if (pBridge == nullptr || at.pBx == nullptr)
		return CString();
	if (at.pGir != nullptr && splice_flange::SmallerFlange(*at.pGir, at.pBx->GetStation(), nRow).bBefore)
		if (const CPlateFactChain* pBefore = at.pBx->GetFactChain(nRow, FALSE))
			return pBefore->m_strMaterial;
	return pBridge->GetMaterial(nRow, at.pBx, 0, 0);
}

double Read(const Results& map, const char* pszKey)
{
	auto it = map.find(pszKey);
	return it != map.end() ? it->second : 0.0;
}

BOOL WriteHead(CStringArray& arrLines, Head& h, Results& map)
{
	map["ISPLUS_MOMENT"] = h.bPositive ? 1.0 : 0.0;
	map["Ms"] = h.Ms;
	map["Mv"] = h.Mv;
	if (!h.bComposite)
	{
		h.Ms += h.Mv;
		h.Mv = 0.0;
		h.Ss += h.Sv;
		h.Sv = 0.0;
	}
	arrLines.Add("");
	// The region is the moment's, as the flange headings below: the upper
	// flange's stress alone does not tell it where the composite axis lies
	// above the steel (a TU girder's upper flange is in tension under a
	// sagging moment).
	arrLines.Add(Fmt(h.bPositive ? " A. 검토단면 : 정 모멘트 구간 (G%d, SP%d)" : " A. 검토단면 : 부 모멘트 구간 (G%d, SP%d)",
	                 (int)h.nG + 1, (int)h.nSp + 1));
	arrLines.Add("");
	arrLines.Add(" B. 작용력 및 단면력");
	if (!h.bComposite)
	{
		arrLines.Add(Fmt("    - 작용 총 휨모멘트        : Ms  = %8.2f kN.m", h.Ms / 1.0e6));
		arrLines.Add(Fmt("    - 작용 총 전단력          : Ss  = %8.2f kN", h.Ss / 1000.0));
	}
	else
	{
		arrLines.Add(Fmt("    - 합성전 휨모멘트         : Ms  = %8.2f kN.m", h.Ms / 1.0e6));
		arrLines.Add(Fmt("    - 합성후 휨모멘트         : Mv  = %8.2f kN.m", h.Mv / 1.0e6));
		arrLines.Add(Fmt("    - 합성전 전단력           : Ss  = %8.2f kN", h.Ss / 1000.0));
		arrLines.Add(Fmt("    - 합성후 전단력           : Sv  = %8.2f kN", h.Sv / 1000.0));
	}
	arrLines.Add(Fmt("    - 비틀림 모멘트           : Mt  = %8.2f kN.m", h.Mt / 1.0e6));
	arrLines.Add(Fmt("    - 상부 FLANGE의 최대 응력 : fu  = %8.2f MPa", h.fu));
	arrLines.Add(Fmt("    - 하부 FLANGE의 최대 응력 : fl  = %8.2f MPa", h.fl));
	if (h.bHybrid)
		arrLines.Add(Fmt("    - 합성후 하이브리드 계수  : R   = %7.3f", h.R));
	map["HyR"] = h.R;
	map["Su"] = h.fu;
	map["Sl"] = h.fl;
	arrLines.Add("");
	arrLines.Add(" C. 이음의 특성");
	arrLines.Add("    1) 강 종");
	auto grade = [&arrLines](const char* szPlate, const CString& sGrade, double fa) {
		if (fa > 0.0)
			arrLines.Add(Fmt("       %s :%10s   f =%6g MPa", szPlate, (LPCTSTR)sGrade, fa));
		else
			arrLines.Add(Fmt("       %s :%10s   f =     - MPa  (강재표에 없는 강종)", szPlate, (LPCTSTR)sGrade));
	};
	grade("상  판", h.sGradeU, h.faU);
	grade("하  판", h.sGradeL, h.faL);
	grade("복부판", h.sGradeW, h.faW);
	map["Safu"] = h.faU * h.R;
	map["Safl"] = h.faL * h.R;
	map["Saw"] = h.faW * h.R;
	if (!h.bBolt)
	{
		// Without a bolt record nothing further can be checked; a zero bolt
		// allowable stops the automatic sizing.
		map["BOLT_ALLOW_STRESS"] = 0.0;
		arrLines.Add(Fmt("    볼트 제원이 없습니다 (%s %s)", (LPCTSTR)h.sBoltSize, (LPCTSTR)h.sBoltGrade));
		return FALSE;
	}
	// Two friction surfaces; the hybrid factor reduces the flanges' bending
	// allowables, not the slip resistance of a bolt (the flange and web
	// checks judge the bolts by 2 ρa too).
	map["BOLT_ALLOW_STRESS"] = 2.0 * h.rhoA;
	arrLines.Add(Fmt("    2) BOLT  : H.T.B %s (%s) ρa  =  %g x 2면 마찰 = %g N", (LPCTSTR)h.sBoltSize,
	                 (LPCTSTR)h.sBoltGrade, h.rhoA, 2.0 * h.rhoA));
	return TRUE;
}
}


void CPlateStressOut::SpliceCheckOutput(CStringArray& arrLines, long nG, long nSp, Results& mapValues)
{
	SpliceCheckRun(arrLines, nG, nSp, mapValues, false);
}

void CPlateStressOut::SpliceLeastForceCheck(CStringArray& arrLines, long nG, long nSp, Results& mapValues)
{
	SpliceCheckRun(arrLines, nG, nSp, mapValues, true);
}

CPlateStressOut::SpliceVerdicts CPlateStressOut::ReadSpliceVerdicts(const CStringArray& arrLines)
{
	// The sections of the listing (D upper flange, E lower flange, F web)
	// and their numbered parts: a flange's 1) bolts needed and 3) bolt
	// forces, 2) its plates, 4) its base metal; the web's 1) bolt forces and
	// 2) its plates.
	SpliceVerdicts v;
	char cSection = 0;
	int nPart = 0;
	bool bSeen[3] = {false, false, false};
	for (INT_PTR i = 0; i < arrLines.GetSize(); ++i)
	{
		const CString& s = arrLines[i];
		if (s.Find(" D. ") == 0 || s.Find(" E. ") == 0 || s.Find(" F. ") == 0)
		{
			cSection = s[1];
			nPart = 0;
			bSeen[cSection - 'D'] = true;
			continue;
		}
		if (cSection == 0)
			continue;
		if (s.GetLength() > 5 && s.Left(4) == "    " && s[4] >= '1' && s[4] <= '9' && s[5] == ')')
			nPart = s[4] - '0';
		if (s.Find("N.G") < 0)
			continue;
		const bool bBolts = nPart == 1 || (cSection != 'F' && nPart == 3);
		const bool bPlates = nPart == 2;
		if (!bBolts && !bPlates)
			continue;
		bool& bOk = cSection == 'D'   ? (bBolts ? v.bUpperBolts : v.bUpperPlates)
		            : cSection == 'E' ? (bBolts ? v.bLowerBolts : v.bLowerPlates)
		                              : (bBolts ? v.bWebBolts : v.bWebPlates);
		bOk = false;
	}
	v.bComplete = bSeen[0] && bSeen[1] && bSeen[2];
	return v;
}

void CPlateStressOut::SpliceCheckRun(CStringArray& arrLines, long nG, long nSp, Results& mapValues, bool bLeast)
{
	CDataManage* pData = m_pStd != nullptr ? m_pStd->GetDataManage() : nullptr;
	CDararIzidurApp* pBridge = m_pStd != nullptr ? m_pStd->GetBridge() : nullptr;
	const splice_check::SpliceAt at = splice_check::FindSplice(pBridge, nG, nSp);
	const auto [pGir, pBx, pSp] = at;
	// Callers pass an existing girder and splice.
	assert(pSp != nullptr);
	if (pSp == nullptr || pData == nullptr)
		return;
	const double dSta = pBx->GetStation();
	CFemModelingCalc modeling(pData, m_pStd->GetCalcStd());
	CFemStressCalc stress(pData, m_pStd->GetCalcStd());
	modeling.GetSectionCoefficient(pBx, 1, 0.0, 0);
	stress.GetSectionStress(nG, dSta, 1, 0.0, 0);

	splice_check::Head h;
	h.nG = nG;
	h.nSp = nSp;
	h.bHybrid = pBx->IsHybrid();
	h.R = stress.GetMapValueSecStress("HyR_Pos");
	h.bPositive = stress.IsPositive(4, nG, dSta) ? TRUE : FALSE;
	h.bComposite = pBridge->IsHapsung();
	h.Ms = stress.GetMapValueSecStress("MomentPreDead");
	h.Mv = stress.GetMapValueSecStress("MomentPostDead") + stress.GetMapValueSecStress("MomentLive") +
	       stress.GetMapValueSecStress("MomentWind");
	h.Ss = std::fabs(stress.GetMapValueSecStress("ShearPreDead"));
	h.Sv = std::fabs(stress.GetMapValueSecStress("ShearPostDead") + stress.GetMapValueSecStress("ShearLive") +
	                 stress.GetMapValueSecStress("ShearWind"));
	h.Mt = std::fabs(stress.GetMapValueSecStress("TorsionSum"));
	double aU = 0, aL = 0, tU = 0, tL = 0, taU = 0, taL = 0;
	stress.GetFlangeStress(nG, dSta, h.fu, h.fl, aU, aL, tU, tL, taU, taL, 0.0, 0);

	CSteel* pSteel = pData->GetSteel();
	// Each flange's grade is that of the plate the splice is designed for:
	// at a change of plate and grade at the joint, the splice plates and the
	// 75 % design stress are that plate's, as the report's splice chapter
	// takes them.
	h.sGradeU = splice_check::DesignedFlangeGrade(pBridge, at, 0);
	h.sGradeL = splice_check::DesignedFlangeGrade(pBridge, at, 1);
	h.sGradeW = pBridge->GetMaterial(2, pBx, 0, 0);
	// A grade the steel table lacks has no allowable (0): its line says so
	// and every check against it fails.
	auto allow = [pSteel](const CString& sGrade, double dThick) {
		const long nIdx = pSteel != nullptr ? pSteel->GetIndex(sGrade) : -1;
		return nIdx >= 0 ? pSteel->GetStretchStressAllow(nIdx, dThick) : 0.0;
	};
	h.faU = allow(h.sGradeU, pSp->uT);
	h.faL = allow(h.sGradeL, pSp->dT);
	// The web splice plates carry the web's stress: its allowable is the one
	// of the thicker of the joint's plates (moment plates only where its
	// type has them), not of a flange plate.
	const CSpliceWebPlateSet web(*pSp);
	h.faW = allow(h.sGradeW, std::max(web.MomentThick(), web.Shear().dThick));
	h.sBoltGrade = pBridge->GetMaterial(18, pBx, 0, 0);
	h.sBoltSize = pSp->GetZzsBoltSize();
	CSteelBolt* pBolts = pData->GetSteelBolt();
	const CSteelBoltData* pBolt = pBolts != nullptr ? pBolts->GetBolt(h.sBoltGrade, h.sBoltSize) : nullptr;
	h.bBolt = pBolt != nullptr;
	if (pBolt != nullptr)
	{
		// The hole is the splice's own bolt's.  Where the grade has no row of
		// that size the table lends its M22 row, whose allowable force errs on
		// the safe side, but an M27 bolt still needs an M27's hole (d + 3 below
		// 27 mm, d + 4 from 27 on): the M22's would leave the net sections of
		// the plates and flanges too large.
		const double dDia = std::atof(h.sBoltSize.GetLength() > 1 ? (LPCTSTR)h.sBoltSize.Mid(1) : "");
		const bool bOwnRow = !(dDia > 0.0) || std::fabs(pBolt->GetBoltSize() - dDia) < 1e-9;
		h.dHole = bOwnRow ? pBolt->GetBoltSize() + pBolt->m_dHoleMargin : dDia + (dDia < 27.0 ? 3.0 : 4.0);
		h.rhoA = pBolt->m_dForceAllow;
	}
	if (bLeast)
	{
		// The least design forces: no acting stress (the flanges and the web
		// are designed at 75 % of their allowables), no moment beyond the
		// web's least one, the web's shear at 75 % of its allowable shear
		// over its area, no torsion.  A hybrid factor that no section
		// stresses gave counts as none.
		const double tw = pGir->GetThickFactByStation(dSta, 2, 0);
		const double H = pBx->GetHeightGirderByBx(1);
		const long nWebGrade = pSteel != nullptr ? pSteel->GetIndex(h.sGradeW) : -1;
		const double tauA = nWebGrade >= 0 ? pSteel->GetShearStressAllow(nWebGrade, tw) : 0.0;
		h.fu = h.fl = 0.0;
		h.Ms = h.Mv = 0.0;
		h.Ss = joint_design::kLeastShare * tauA * H * tw;
		h.Sv = 0.0;
		h.Mt = 0.0;
		if (!(h.R > 0.0))
			h.R = 1.0;
	}
	if (!splice_check::WriteHead(arrLines, h, mapValues))
		return;
	const bool bWasLeast = m_bLeastForces;
	m_bLeastForces = bLeast;
	struct Restore
	{
		bool& b;
		bool v;
		~Restore() { b = v; }
	} restore{m_bLeastForces, bWasLeast};

	const double dRho2 = 2.0 * h.rhoA;
	arrLines.Add("");
	arrLines.Add(h.bPositive ? " D. 압축부 FLANGE의 계산   (상부 플랜지의 이음)" : " D. 인장부 FLANGE의 계산   (상부 플랜지의 이음)");
	SpliceFlangeCheckUp(arrLines, nG, nSp, h.Ss, h.Sv, h.fu, h.faU, dRho2, h.dHole, mapValues);
	arrLines.Add("");
	arrLines.Add(h.bPositive ? " E. 인장부 FLANGE의 계산   (하부 플랜지의 이음)" : " E. 압축부 FLANGE의 계산   (하부 플랜지의 이음)");
	SpliceFlangeCheckLo(arrLines, nG, nSp, h.Ss, h.Sv, h.fl, h.faL, dRho2, h.dHole, mapValues);
	arrLines.Add("");
	arrLines.Add(" F. WEB 연결부의 계산");
	SpliceWebCheck(arrLines, nG, nSp, h.Ss, h.Sv, h.Ms, h.Mv, h.Mt, h.fu, h.fl, h.faW, dRho2, mapValues);
}

void CPlateStressOut::SpliceCheckOutput(CStringArray& arrLines, Results& mapValues)
{
	mapValues.clear();
	CDataManage* pData = m_pStd != nullptr ? m_pStd->GetDataManage() : nullptr;
	CDararIzidurApp* pBridge = m_pStd != nullptr ? m_pStd->GetBridge() : nullptr;
	if (pData == nullptr || pBridge == nullptr)
		return;
	const long nGirders = pBridge->GetGirdersu();
	long nMax = 0;
	for (long k = 0; k < nGirders; ++k)
		nMax = std::max(nMax, pBridge->GetGirder(k)->GetQtySplice(0));
	CFemStressCalc stress(pData, m_pStd->GetCalcStd());
	for (long j = 0; j < nMax; ++j)
	{
		std::vector<double> moments;
		for (long k = 0; k < nGirders; ++k)
		{
			CPlateGirderApp* pGir = pBridge->GetGirder(k);
			if (pGir->GetQtySplice(0) <= j)
			{
				moments.push_back(-1.0);
				continue;
			}
			long nG = k;
			double dSta = pGir->GetBxBySpliceNoSPType(j)->GetStation();
			moments.push_back(std::fabs(stress.GetElementForce(4, 0, nG, dSta, 4)));
		}
		const long nChosen = splice_check::ChooseSpliceGirder(moments);
		SpliceCheckOutput(arrLines, nChosen, j, mapValues);
		arrLines.Add("");
	}
}
