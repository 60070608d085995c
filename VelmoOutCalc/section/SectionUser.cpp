// The user's own check of one point of a TU girder, asked for from the
// section-outline step through the main window: the template sheet of the
// point's sign is filled in place (no copy) and the preview shows rows 1 to
// the row returned.

#include "VelmoOutCalc/section/XLSectionCheck.h"
#include "VelmoOutCalc/section/SectionCells.h"

#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Entravo/framework/GeneralBaseStd.h>
#include <Kelvo/Element.h>
#include <Kelvo/FEMManage.h>
#include <Tabwerk/XLControl.h>
#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoCalc/stress/FemStressCalc.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>

long CXLSectionCheck::SectionUserCheck(long nG, double dSta)
{
	// Only a TU bridge has these sheets; a null control or a girder the
	// bridge does not hold has nothing to check.
	CDararIzidurApp* pBridge = m_pStd != nullptr ? m_pStd->GetVelmoBridgeApp() : nullptr;
	CDataManage* pDataManage = m_pStd != nullptr ? m_pStd->GetDataManage() : nullptr;
	if (m_pXL == nullptr || pBridge == nullptr || pDataManage == nullptr || !pBridge->IsTUGir() || nG < 0 ||
	    nG >= pBridge->GetGirdersu())
		return 0;

	CVelmoCalcStd* pCalcStd = m_pStd->GetVelmoCalcStd();
	CFemStressCalc stress(pDataManage, pCalcStd);
	CFemModelingCalc modeling(pDataManage, pCalcStd);
	const int bWind = pDataManage->GetCalcData()->IsWindLoad() ? 1 : 0;
	const int bPositive = stress.IsPositive(4, nG, dSta) ? 1 : 0;
	double dRatio = 0;
	const long nElem = modeling.GetElemNoAndRatio(nG, dSta, dRatio);
	CFEMManage* pFEM = pCalcStd != nullptr ? pCalcStd->GetModelingFemData(0) : nullptr;
	CElement* pElem = nElem >= 0 && pFEM != nullptr ? pFEM->GetElement((WORD)nElem) : nullptr;

	CString strSheet = bPositive ? "단면검토(정모멘트)" : "단면검토(부모멘트)";
	if (bWind)
		strSheet += "_풍하중";
	// A book opened from another template: write nothing anywhere.
	if (!m_pXL->SetActiveSheet(strSheet))
		return 0;

	// Without the modular ratios no stress of the block can be formed: the
	// template's block goes and the sheet says what is missing and fails,
	// as the chapter's sections do, instead of a chain of divisions by 0.
	const CString strNoRatio = section_cells::TUModularRatioMissing(section_cells::SectionCalcData(*this));
	if (!strNoRatio.IsEmpty())
	{
		const int bContinuous = pBridge->IsTUContinuousSpan() ? 1 : 0;
		if (!bPositive && bContinuous)
			SetTUContinousNegativeDLL();
		m_pXL->DeleteRowLineDirect(2, section_cells::TUTemplateLastRow(bPositive, bWind, bContinuous));
	}

	m_nRow = 2;
	m_pCalcXL->SetXLText(m_pXL, "설계점검", &m_nRow, "B", "E", 0, 1, 9, 1, 0, "", 3);
	if (pElem != nullptr)
	{
		CString strJoint;
		strJoint.Format("절점 %d 부터 %.3f m", (int)pElem->m_nJStt + 1, modeling.GetElemLength(nElem, 0) * dRatio);
		m_pCalcXL->SetXLText(m_pXL, strJoint, &m_nRow, "H", "H", 0, 0, 9, 0, 0, "", 0);
	}
	m_nRow = 3;
	if (!strNoRatio.IsEmpty())
	{
		m_pCalcXL->SetXLText(m_pXL, "∴ " + strNoRatio + " : 합성단면의 응력을 계산할 수 없다.", &m_nRow, "C", "C", 0, 3, 9,
		                     0, 0, "", 3);
		m_pCalcXL->SetXLText(m_pXL, "N.G", &m_nRow, "Y", "Z", 1, 5, 9, 0, 6, "", 3);
	}
	else if (bPositive)
	{
		if (!pBridge->IsTUContinuousSpan())
			m_pXL->DeleteColSell(1, 29, 7, 37);
		PositiveSection_TUGirder(-1, nG, dSta, 0);
	}
	else
	{
		if (pBridge->IsTUContinuousSpan())
			SetTUContinousNegativeDLL();
		NegativeSection_TUGirder(-1, nG, dSta, 1);
	}
	if (CGeneralBaseStd* pInput = m_pStd->GetEntravoStd())
		pInput->m_arrTextList.Add(strSheet);
	return m_nRow;
}
