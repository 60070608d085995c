#include "VelmoCalc/design/CrossBeamStiffCheck.h"

#include "VelmoCalc/stress/AllowStress.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/CrossBeamSymbols.h"
#include "VelmoData/crossmember/Section.h"

#include <cmath>

namespace member_design
{
CPlateCrossBeam* CrossBeamAt(CPlateBasicIndex* pBx)
{
	CSection* pSec = pBx ? pBx->GetSection() : nullptr;
	return pSec ? pSec->GetCrossBeam() : nullptr;
}

double WebPanelValue(long nRows, double dAB, double r, double dBeta, double dSigma, double dTau)
{
	auto value = [&](double dSigmaBase, double dTauBase) {
		const double s = dSigma / dSigmaBase, t = dTau / dTauBase;
		return r * (s * s + t * t);
	};
	// Three rows or more are checked as two, the code's last case.
	if (nRows <= 0)
		return dAB > 1.0 ? value(365.0, 81.0 + 61.0 * dBeta) : value(365.0, 61.0 + 81.0 * dBeta);
	if (nRows == 1)
		return dAB > 0.8 ? value(950.0, 127.0 + 61.0 * dBeta) : value(950.0, 95.0 + 81.0 * dBeta);
	return dAB > 0.64 ? value(3150.0, 197.0 + 61.0 * dBeta) : value(3150.0, 148.0 + 81.0 * dBeta);
}
}  // namespace member_design

CCrossBeamVerStiff::CCrossBeamVerStiff(CPlateBasicIndex* pBx)
    : m_bRequired(0), m_dMaxDepthNoStiff(0.0), m_dDepthCoeff(0.0), m_dSpacing(0.0), m_dShearRatio(0.0),
      m_dShearFactor(0.0), m_dStiffWidth(0.0), m_dStiffThick(0.0), m_dTaua(0.0), m_dTau(0.0), m_dWebHeight(0.0),
      m_dWebThick(0.0), m_dSigma(0.0), m_dWidthMin(0.0), m_dThickMin(0.0), m_dAB(0.0), m_dPanelCheck(0.0),
      m_nHStiffRows(0), m_dGamma(0.0), m_dIReq(0.0), m_dIUse(0.0), m_nSides(0), m_pBx(pBx)
{
}

double CCrossBeamVerStiff::GetDepthCoefficient() const
{
	constexpr long kMarkVStiffAtSupport = 36;
	CAllowStress allow(10, kMarkVStiffAtSupport);
	return allow.GetAllowStress(m_strWebMaterial, 0.0);
}

void CCrossBeamVerStiff::SetCrossBeamVerStiff()
{
	using namespace cross_symbol;
	m_dDepthCoeff = GetDepthCoefficient();
	m_dShearRatio = std::sqrt(m_dTaua / m_dTau);
	m_dShearFactor = m_dShearRatio > 1.2 ? 1.2 : m_dShearRatio;
	m_dMaxDepthNoStiff = m_dDepthCoeff * m_dWebThick;
	CPlateCrossBeam* pCr = member_design::CrossBeamAt(m_pBx);
	const long nSpaces = pCr ? VStiffCount(pCr) : 0;
	// a is the largest panel of the web: the a/b limit and the panel
	// buckling value grow with a, so the widest panel governs (도로교설계기준
	// 3.8.5: a ≤ 1.5b and the web-panel check, each for every panel); the
	// report and the check list print this same a.
	m_dSpacing = 0.0;
	for (long i = 0; i < nSpaces; ++i)
		if (VStiffDis(pCr, i) > m_dSpacing)
			m_dSpacing = VStiffDis(pCr, i);
	const double b = m_dWebHeight, t = m_dWebThick, a = m_dSpacing;
	// A web deeper than the coefficient times its thickness needs vertical
	// stiffeners whether or not the input gives any (도로교설계기준 3.8.5:
	// the limit depth without vertical stiffeners); a beam that has none
	// then only knows the least stiffener width.
	m_bRequired = b <= m_dMaxDepthNoStiff ? 0 : 1;
	if (nSpaces == 0)
	{
		m_dWidthMin = m_bRequired ? b / 30.0 + 50.0 : 0.0;
		return;
	}
	m_dAB = a / b;
	m_dStiffWidth = vW(pCr);
	m_dStiffThick = vT(pCr);
	m_dWidthMin = b / 30.0 + 50.0;
	m_dThickMin = m_dStiffWidth / 13.0;
	const double q = b / (100.0 * t);
	const double r = q * q * q * q;
	const double dBeta = (b / a) * (b / a);
	m_dPanelCheck = member_design::WebPanelValue(m_nHStiffRows, m_dAB, r, dBeta, m_dSigma, m_dTau);
	m_nSides = IsStiffBothSides(pCr) ? 2 : 1;
	m_dGamma = 8.0 * dBeta;
	m_dIReq = t * t * t * b * m_dGamma / 10.92;
	m_dIUse = m_dStiffWidth * m_dStiffWidth * m_dStiffWidth * m_dStiffThick / 3.0 * m_nSides;
}

CCrossBeamHorStiff::CCrossBeamHorStiff(CPlateBasicIndex* pBx)
    : m_dWebHeight(0.0), m_dWebThick(0.0), m_dSpacing(0.0), m_dWidth(0.0), m_dThick(0.0), m_dThickMin(0.0),
      m_dGamma(0.0), m_dIReq(0.0), m_dIUse(0.0), m_nSides(0), m_pBx(pBx)
{
}

void CCrossBeamHorStiff::SetCrossBeamHorStiff()
{
	using namespace cross_symbol;
	CPlateCrossBeam* pCr = member_design::CrossBeamAt(m_pBx);
	if (!pCr)
		return;
	m_nSides = IsStiffBothSides(pCr) ? 2 : 1;
	m_dWidth = hW(pCr);
	m_dThick = hT(pCr);
	const double b = m_dWebHeight, t = m_dWebThick;
	m_dThickMin = m_dWidth / 16.0;
	m_dGamma = 30.0 * m_dSpacing / b;
	m_dIReq = t * t * t * b * m_dGamma / 10.92;
	m_dIUse = m_dWidth * m_dWidth * m_dWidth * m_dThick / 3.0 * m_nSides;
}

#include "VelmoCalc/design/DesignRecords.h"

namespace member_design
{
long FillCrossBeamPlates(CVelmoCalcStd* pCalcStd, CPlateBasicIndex* pBx, CCrossBeamJewon* pUp, CCrossBeamJewon* pLo,
                         CCrossBeamJewon* pWeb)
{
	using namespace cross_symbol;
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	if (!pCr)
		return 0;
	for (CCrossBeamJewon* p : {pUp, pLo, pWeb})
		p->m_strMaterial = GetGrade(pCalcStd, pBx, p->m_nMaterialKind);
	const double hw = H(pCr);
	pUp->SetProperties(2.0 * uM(pCr), T2(pCr), (T2(pCr) + hw) / 2.0);
	pLo->SetProperties(2.0 * dM(pCr), T1(pCr), -(T1(pCr) + hw) / 2.0);
	pWeb->SetProperties(T3(pCr), hw, 0.0);
	return HStiffRows(pCr);
}

double PlateSum(const CCrossBeamJewon* pUp, const CCrossBeamJewon* pLo, const CCrossBeamJewon* pWeb,
                double CCrossBeamJewon::*pValue)
{
	return pUp->*pValue + pLo->*pValue + pWeb->*pValue;
}

double FlangeThickMin(const CCrossBeamJewon* pFlange, const CCrossBeamJewon* pWeb)
{
	return ((pFlange->m_dWidth - pWeb->m_dWidth) / 2.0) / 16.0;
}

CrossBeamSection GetCrossBeamSection(const CCrossBeamJewon* pUp, const CCrossBeamJewon* pLo,
                                     const CCrossBeamJewon* pWeb)
{
	CrossBeamSection s;
	const double A = PlateSum(pUp, pLo, pWeb, &CCrossBeamJewon::m_dArea);
	const double AY = PlateSum(pUp, pLo, pWeb, &CCrossBeamJewon::m_dAY);
	const double AY2 = PlateSum(pUp, pLo, pWeb, &CCrossBeamJewon::m_dAY2);
	const double Io = PlateSum(pUp, pLo, pWeb, &CCrossBeamJewon::m_dIo);
	s.dYo = AY / A;
	s.dI = Io + AY2 - A * s.dYo * s.dYo;
	s.dYu = pWeb->m_dHeight / 2.0 + pUp->m_dHeight - s.dYo;
	s.dYl = pWeb->m_dHeight / 2.0 + pLo->m_dHeight + s.dYo;
	return s;
}

CrossBeamAllow GetCrossBeamAllow(long nMarkUpper, const CCrossBeamJewon* pUp, const CCrossBeamJewon* pLo,
                                 const CCrossBeamJewon* pWeb, double dUnbraced)
{
	CrossBeamAllow r;
	const CString& sGrade = pUp->m_strMaterial;
	const double tuf = pUp->m_dHeight, buf = pUp->m_dWidth;
	CAllowStress local(4, nMarkUpper);
	local.SetAllowBuckling(tuf, (buf - pWeb->m_dWidth) / 2.0);
	CAllowStress bending(8, nMarkUpper);
	bending.SetAllowBendingStress(pWeb->m_dArea, pUp->m_dArea, dUnbraced, buf);
	// The tension fibre is the lower flange and the shear is the web's: each
	// allowable is that of its own plate's grade and thickness range
	// (도로교설계기준 3.3.2, 표 3.3.1 and 3.3.6 by grade and plate thickness).
	CAllowStress tension(1, pLo->m_nMaterialKind);
	CAllowStress shear(0, pWeb->m_nMaterialKind);
	r.dFcaLocal = local.GetAllowStress(sGrade, tuf);
	const double dBending = bending.GetAllowStress(sGrade, tuf);
	r.dFca = r.dFcaLocal < dBending ? r.dFcaLocal : dBending;
	r.dFta = tension.GetAllowStress(pLo->m_strMaterial, pLo->m_dHeight);
	r.dTaua = shear.GetAllowStress(pWeb->m_strMaterial, pWeb->m_dWidth);
	if (!(r.dFca > 0.0))
	{
		if (!(buf > 0.0) || !(tuf > 0.0))
			r.strFcaFault = "입력 없음: 상부플랜지";
		else if (!(dUnbraced > 0.0))
			r.strFcaFault = "입력 없음: 거더 간격";
		else if (!(r.dFcaLocal > 0.0))
			r.strFcaFault = local.GetAllowStressFault(sGrade, tuf);
		else
			r.strFcaFault = bending.GetAllowStressFault(sGrade, tuf);
	}
	return r;
}

double WebBaseAllow(const CCrossBeamJewon* pWeb)
{
	return CAllowStress(1, pWeb->m_nMaterialKind).GetAllowStress(pWeb->m_strMaterial, pWeb->m_dWidth);
}

double GetMinWebThick(const CCrossBeamJewon* pWeb, long nRows, double dFta, double dFu)
{
	CAllowStress ratio(11, pWeb->m_nMaterialKind);
	const double k = ratio.GetAllowStress(pWeb->m_strMaterial, (double)nRows);
	double f = 1.2;
	if (dFu > 0.0)
	{
		f = std::sqrt(dFta / dFu);
		if (f > 1.2)
			f = 1.2;
	}
	return pWeb->m_dHeight / (k * f);
}

double WebEdgeCompression(double dFu, double dM, double dThickUpper, double dI)
{
	if (!(dI > 0.0))
		return 0.0;
	const double s = dFu - dM * dThickUpper / dI;
	return s > 0.0 ? s : 0.0;
}

void RunCrossBeamStiffChecks(CVelmoCalcStd* pCalcStd, CPlateBasicIndex* pBx, CCrossBeamVerStiff* pVer,
                             CCrossBeamHorStiff* pHor, long nMarkVer, long nMarkHor, const CCrossBeamJewon* pWeb,
                             double dTaua, double dTau, double dSigma, long nRows)
{
	pVer->m_strMaterial = GetGrade(pCalcStd, pBx, nMarkVer);
	pVer->m_strWebMaterial = pWeb->m_strMaterial;
	pVer->m_dWebHeight = pWeb->m_dHeight;
	pVer->m_dWebThick = pWeb->m_dWidth;
	pVer->m_dTaua = dTaua;
	pVer->m_dTau = dTau;
	pVer->m_dSigma = dSigma;
	pVer->m_nHStiffRows = nRows;
	pVer->SetCrossBeamVerStiff();
	pHor->m_strMaterial = GetGrade(pCalcStd, pBx, nMarkHor);
	pHor->m_dSpacing = pVer->m_dSpacing;
	pHor->m_dWebHeight = pWeb->m_dHeight;
	pHor->m_dWebThick = pWeb->m_dWidth;
	pHor->SetCrossBeamHorStiff();
}
}  // namespace member_design
