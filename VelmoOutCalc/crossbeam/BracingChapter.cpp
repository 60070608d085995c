// The bracing chapter's drivers, its cell writers and the girder values
// both sections share.
#include "VelmoOutCalc/crossbeam/XLDesignBracing.h"

#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include "VelmoOutCalc/crossbeam/CrossBeamSheets.h"

#include <VelmoCalc/design/BracingMemberCheck.h>
#include <VelmoCalc/stress/AllowStress.h>
#include <VelmoCalc/stress/FemStressCalc.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/crossmember/VBracing.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/steeltable/SteelMaterialData.h>
#include <common/geometry/VectorArray.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace bracing_chapter
{
// The positions of a list, copied: the list is the calculation data's and
// the blocks must not see it change under them.
std::vector<std::pair<long, double>> Positions(const CVectorArray& list)
{
	std::vector<std::pair<long, double>> out;
	for (INT_PTR i = 0; i < list.GetSize(); ++i)
	{
		const CVector v = list.GetAt(i);
		out.emplace_back((long)v.x, v.y);
	}
	return out;
}
}  // namespace bracing_chapter

void CXLDesignBracing::Text(const CString& s, const char* c1, const char* c2, long nAdd, short nColor, long nAlign,
                            const char* szName, long nDec, long bBold, short nSize)
{
	m_pCalcXL->SetXLText(m_pXL, s, &m_nRow, c1, c2, nAdd, nColor, nSize, bBold, nAlign, szName, nDec);
}

void CXLDesignBracing::Number(double v, const char* c1, const char* c2, long nAdd, short nColor, long nAlign,
                              const char* szName, long nDec)
{
	m_pCalcXL->SetXLNumber(m_pXL, v, &m_nRow, c1, c2, nAdd, nColor, 9, 0, nAlign, szName, nDec);
}

namespace
{
// The format with every {key} replaced by its number ("%g").
CString WithNumbers(const char* szFormat, std::initializer_list<std::pair<const char*, double>> values)
{
	CString s = szFormat;
	for (const auto& kv : values)
	{
		CString v;
		v.Format("%g", kv.second);
		s.Replace(kv.first, v);
	}
	return s;
}
}  // namespace

CXLDesignBracing::ColumnCurve CXLDesignBracing::ColumnCurveOf(const CString& sGrade, double dThick)
{
	CAllowStress a9(9, 0);
	ColumnCurve c;
	if (!crossbeam_sheet::HasGrade(a9, sGrade))
	{
		c.bKnown = false;
		return c;
	}
	if (const _ALLOWSTRESS* p = crossbeam_sheet::TableRow(a9, sGrade, dThick))
		c = {p->m_dCoef1, p->m_dCoef2, p->m_dCoef3, p->m_dCoef4, p->m_dCoef5};
	return c;
}

CString CXLDesignBracing::ColumnCurveFormula(const ColumnCurve& c)
{
	const CString s = WithNumbers("=IF(%s<={L1},{S0},IF(%s<={L2},{S0}-{K}*(%s-{L1}),1200000/({C}+%s^2)))",
	                              {{"{L1}", c.dLambda1}, {"{L2}", c.dLambda2}, {"{S0}", c.dSigma}, {"{K}", c.dSlope},
	                               {"{C}", c.dC}});
	return Formula(s, {"L_DIVIDE_Y", "L_DIVIDE_Y", "L_DIVIDE_Y", "L_DIVIDE_Y"});
}

CString CXLDesignBracing::ColumnCurveText(const ColumnCurve& c, const char* szTail)
{
	CString s = WithNumbers(
	    "=IF(%s<={L1},\"σca = {S0} (ℓ/γ ≤ {L1}){T}\",IF(%s<={L2},\"σca = {S0} - {K}(ℓ/γ - {L1}) = {S0} - {K} * (\"&ROUND(%s, 1)& "
	    "\" - {L1} ){T}\",\"σca = 1,200,000 / ({C} + (ℓ/γ)²) = 1,200,000 / ({C} + \"&ROUND(%s, 1)&\"²){T}\"))",
	    {{"{L1}", c.dLambda1}, {"{L2}", c.dLambda2}, {"{S0}", c.dSigma}, {"{K}", c.dSlope}, {"{C}", c.dC}});
	s.Replace("{T}", szTail);
	return Formula(s, {"L_DIVIDE_Y", "L_DIVIDE_Y", "L_DIVIDE_Y", "L_DIVIDE_Y"});
}

void CXLDesignBracing::WriteSlendernessRange(const ColumnCurve& c)
{
	CString s;
	s.Format("(%g", c.dLambda1);
	Text(s, "M", "M");
	Text(Formula(WithNumbers("=IF({L1}<%s,\"<\", \">\")", {{"{L1}", c.dLambda1}}), {"L_DIVIDE_Y"}), "N", "N");
	Text("ℓ/γ", "O", "P");
	Text(Formula(WithNumbers("=IF(%s<{L2},\"<\", \">\")", {{"{L2}", c.dLambda2}}), {"L_DIVIDE_Y"}), "Q", "Q");
	s.Format("%g)", c.dLambda2);
	Text(s, "R", "R", 1);
}

CString CXLDesignBracing::Formula(const char* szFormat, std::initializer_list<const char*> names)
{
	CString out;
	const char* p = szFormat;
	auto it = names.begin();
	while (*p)
	{
		if (p[0] == '%' && p[1] == 's')
		{
			if (it != names.end())
				out += m_pCalcXL->GetCellRef(*it++);
			p += 2;
			continue;
		}
		out += *p++;
	}
	return out;
}

double CXLDesignBracing::WeldSize(const CVBracing* pVBr)
{
	if (pVBr == nullptr)
		return 6.0;
	// The welds join the diagonal to the gusset plate, not to the girder:
	// the least leg follows the thicker of those two (도로교설계기준
	// 3.5.2.4), as the bracing's member design sizes the same weld.
	const CSteelMaterialData* pDiagonal = pVBr->GetSteelMaterialData(2);
	return CBracingMemberCheck::GetWeldLeg(std::max(pDiagonal ? pDiagonal->m_dT1 : 0.0, pVBr->m_T));
}

double CXLDesignBracing::GirderSpacing(const CPlateGirderApp* pGir)
{
	if (pGir == nullptr)
		return 0.0;
	const CPlateGirderApp* pOther = pGir->m_pRight ? pGir->m_pRight : pGir->m_pLeft;
	return pOther ? std::fabs(pOther->m_dGirderCenter - pGir->m_dGirderCenter) : 0.0;
}

void CXLDesignBracing::DesignVBracing()
{
	SetLines(0);
	Text("8. 브레이싱의 설계", "A", "A", 2, 0, 0, "", 3, 0, 11);
	Text("8.1 수직브레이싱", "B", "B", 1, 0, 0);
	CVelmoOutExcel* pDriver = m_pStd ? m_pStd->GetVelmoOutExcel() : nullptr;
	if (pDriver)
		pDriver->SetProgress("8. 브레이싱의 설계", pDriver->GetProgress() + 1);

	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	CDararIzidurApp* pBridge = pDM ? pDM->GetBridge() : nullptr;
	CCalcData* pCalc = pDM ? pDM->GetCalcData() : nullptr;
	if (!pBridge || !pCalc)
		return;
	if (CFemStressCalc* pStress = m_pStd->GetFemStressCalc())
		pStress->SetSectionVBracingPos();
	const auto positions = bracing_chapter::Positions(pCalc->GetSectionVBracingList());
	for (size_t i = 0; i < positions.size(); ++i)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(positions[i].first);
		CPlateBasicIndex* pBx = pGir ? pGir->GetBxByStation(positions[i].second, BX_CROSSBEAM_VBRACING) : nullptr;
		// A position with no cross-frame Bx on its girder has nothing to design.
		if (pBx)
			DesignVBracing(pBx, (long)i);
	}
}

void CXLDesignBracing::DesignHBracing()
{
	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	CFemStressCalc stress(pDM, m_pStd ? m_pStd->GetVelmoCalcStd() : nullptr);
	SetLines(0);
	m_pCalcXL->ClearCellNames();
	m_pCalcXL->SetColumnWidth(m_pXL, 0, 100, 2);
	Text("8.2 수평브레이싱", "B", "B", 1, 0, 0);
	CVelmoOutExcel* pDriver = m_pStd ? m_pStd->GetVelmoOutExcel() : nullptr;
	if (pDriver)
		pDriver->SetProgress("8. 브레이싱의 설계", pDriver->GetProgress() + 1);

	CDararIzidurApp* pBridge = pDM ? pDM->GetBridge() : nullptr;
	CCalcData* pCalc = pDM ? pDM->GetCalcData() : nullptr;
	if (!pBridge || !pCalc)
		return;
	stress.SetSectionHBracingPos();
	const auto positions = bracing_chapter::Positions(pCalc->GetSectionHBracingList());
	for (size_t i = 0; i < positions.size(); ++i)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(positions[i].first);
		CPlateBasicIndex* pBx = pGir ? pGir->GetBxByStation(positions[i].second, BX_CROSSBEAM_VBRACING) : nullptr;
		if (pBx)
			DesignHBracing(pBx, (long)i);
	}
}
