// The stress check of a plate-girder section: the steel section before
// composition (both moment regions) and, in positive-moment regions, the
// composite section and the live and wind loads.  Every value is a formula
// over the named cells of the section data and the gross section.
#include "VelmoOutCalc/section/XLSectionCheck.h"

#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/section/SectionRows.h"

#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>

namespace section_chain_rows
{

using namespace section_rows;

// Symbol C:D, "=" E, text F, "=" K, shown values L, "=" V, value W:Z, unit AA.
const RowLayout kSteelLayout = {"=", "E", "F", "K", "L", "V", "W", "Z", "AA"};
// Symbol C:D, "=" E, text F, "=" L, shown values M, "=" U, value V:Y, unit Z.
const RowLayout kChainLayout = {"=", "E", "F", "L", "M", "U", "V", "Y", "Z"};

// The steel sums shown beside Is' and δs.
const ExtraCell kSumsIs[] = {{"K", "K", "=", nullptr, 6, 3},
                             {"L", "O", "=%s", "TOTAL_ASY2", 6, 1},
                             {"P", "P", "+", nullptr, 6, 3},
                             {"Q", "T", "=%s", "TOTAL_IX", 6, 1}};
const ExtraCell kSumsDelta[] = {{"K", "K", "=", nullptr, 6, 3},
                                {"L", "N", "=%s", "TOTAL_AY", 6, 1},
                                {"O", "O", "/", nullptr, 6, 3},
                                {"P", "R", "=%s", "TOTAL_AS", 6, 1}};

const FormulaRow kSteelRows[] = {
    {"Is'", "As·Y²+ ∑Is", nullptr, nullptr, "=%s+%s", "TOTAL_ASY2 TOTAL_IX", "IS'", 1, "mm⁴", kSci, kSumsIs, 4},
    {"δs", "∑(A·Y) / As", nullptr, nullptr, "=%s/%s", "TOTAL_AY TOTAL_AS", "SIGMA_S", 1, "mm", 0, kSumsDelta, 4},
    {"Is", "Is' - As·δs²", R"~(=""&ROUND(%s,1)&" - "&ROUND(%s,1)&" · "&ROUND(%s,1)&"²")~", "IS' TOTAL_AS SIGMA_S",
     "=%s-%s*%s^2", "IS' TOTAL_AS SIGMA_S", "IS", 1, "mm⁴", kSci, nullptr, 0},
    {"Ysu", "H / 2 + Tu - δs", R"~(=""&ROUND(%s,1)&" / 2  +  "&ROUND(%s,1)&"  -  "&ROUND(%s,1))~",
     "WEB_H UP_FLANGE_H SIGMA_S", "=%s/2+%s-%s", "WEB_H UP_FLANGE_H SIGMA_S", "YSU", 1, "mm", 0, nullptr, 0},
    {"Ysl", "H / 2 + Tl + δs", R"~(=""&ROUND(%s,1)&" / 2  +  "&ROUND(%s,1)&"  +  "&ROUND(%s,1))~",
     "WEB_H DN_FLANGE_H SIGMA_S", "=-(%s/2+%s+%s)", "WEB_H DN_FLANGE_H SIGMA_S", "YSL", 1, "mm", 0, nullptr, 0},
    {"fsu", "Ms  ×  Ysu / Is", R"~(=""&ROUND(%s*1000000,1)&" × "&ROUND(%s,1)&" / "&ROUND(%s,1))~", "MS YSU IS",
     "=%s*1000000*%s/%s", "MS YSU IS", "FSU", 1, "MPa", 0, nullptr, 0},
    {"fsl", "Ms  ×  Ysl / Is", R"~(=""&ROUND(%s*1000000,1)&" × "&ROUND(%s,1)&" / "&ROUND(%s,1))~", "MS YSL IS",
     "=%s*1000000 *%s/%s", "MS YSL IS", "FSL", 1, "MPa", 0, nullptr, 0},
    {"K", "Σb·t³/ 3",
     R"~(="⅓ · ( "&ROUND(%s,1)&" × "&ROUND(%s,1)&"³ + "&ROUND(%s,1)&" × "&ROUND(%s,1)&"³+ "&ROUND(%s,1)&" × "&ROUND(%s,1)&"³)")~",
     "UP_FLANGE_W1 UP_FLANGE_T1 WEB_H1 WEB_T1 DN_FLANGE_W1 DN_FLANGE_T1", "=(%s*%s^3+%s*%s^3+%s*%s^3)/3",
     "UP_FLANGE_W1 UP_FLANGE_T1 WEB_H1 WEB_T1 DN_FLANGE_W1 DN_FLANGE_T1", "PRE_K", 1, "mm⁴", kThreeRows | kSci,
     nullptr, 0},
    // The shear of the shear force is even over the web, that of pure
    // torsion ±Mst·Tw/K at its faces: at one face they add in magnitude.
    {"τs", "Ss / A(Web) + Mst·Tw / K", nullptr, nullptr, "=ABS(%s)*1000/%s+ABS(%s)*1000000*%s/%s",
     "SS WEB_AS MST WEB_T1 PRE_K", "TAU_S", 1, "MPa", kGap, nullptr, 0},
};

const FormulaRow kCompositeRows[] = {
    {"Av", "As + Ac/n", R"~(=""&ROUND(%s,1)&" +  "&ROUND(%s,1)&" / "&ROUND(%s,1))~", "TOTAL_AS RC_SLAB_AS N", "=%s+%s/%s",
     "TOTAL_AS RC_SLAB_AS N", "AV", 1, "mm²", 0, nullptr, 0},
    {"Ic/n", nullptr, R"~(=""&ROUND(%s,1)&" / "&ROUND(%s,1))~", "RC_SLAB_IX N", "=%s/%s", "RC_SLAB_IX N", "ICN", 1,
     "mm⁴", kDisplayInLabel | kSci, nullptr, 0},
    {"dv", "Ysu - Tu + Th + Tc/2", R"~(=""&ROUND(%s,1)&" -  "&ROUND(%s,1)&" +  "&ROUND(%s,1)&" + "&ROUND(%s,1)&"/2")~",
     "YSU UP_FLANGE_T1 HUNCH SLAB_T1", "=%s-%s+%s+%s/2", "YSU UP_FLANGE_T1 HUNCH SLAB_T1", "DV", 1, "mm", 0, nullptr,
     0},
    {"dvc", "dv·As / (Ac/n + As)",
     R"~(=""&ROUND(%s,1)&" × "&ROUND(%s,1)&" / ( "&ROUND(%s,1)&"/"&ROUND(%s,1)&" + "&ROUND(%s,1)&" )")~",
     "DV TOTAL_AS RC_SLAB_AS N TOTAL_AS", "=%s*%s/%s", "DV TOTAL_AS AV", "DVC", 1, "mm", kSplit, nullptr, 0},
    {"dvs", "dv - dvc", R"~(=""&ROUND(%s,1)&" -  "&ROUND(%s,1))~", "DV DVC", "=%s-%s", "DV DVC", "DVS", 1, "mm", 0,
     nullptr, 0},
    {"Yvcu", "dvc + Tc/2", R"~(=""&ROUND(%s,1)&" +  "&ROUND(%s,1)&" / 2 ")~", "DVC SLAB_T1", "=%s+%s/2",
     "DVC SLAB_T1", "YVCU", 1, "mm", 0, nullptr, 0},
    {"Yvcl", "Yvcu - Tc", R"~(=""&ROUND(%s,1)&" - "&ROUND(%s,1))~", "YVCU SLAB_T1", "=%s-%s", "YVCU SLAB_T1", "YVCL",
     1, "mm", 0, nullptr, 0},
    {"Yvsu", "Yvcu - H2 + Tu", R"~(=""&ROUND(%s,1)&" - ("&ROUND(%s,1)&" + "&ROUND(%s,1)&") + "&ROUND(%s,1))~",
     "YVCU SLAB_T1 HUNCH UP_FLANGE_T1", "=%s-(%s+%s)+%s", "YVCU SLAB_T1 HUNCH UP_FLANGE_T1", "YVSU", 1, "mm", 0,
     nullptr, 0},
    {"Yvsl", "Yvsu - ( H + Tu + Tl )",
     R"~(=""&ROUND(%s,1)&" - ( "&ROUND(%s,1)&" + "&ROUND(%s,1)&" + "&ROUND(%s,1)&" )")~",
     "YVSU WEB_H1 UP_FLANGE_T1 DN_FLANGE_T1", "=%s-(%s+%s+%s)", "YVSU WEB_H1 UP_FLANGE_T1 DN_FLANGE_T1", "YVSL", 1,
     "mm", 0, nullptr, 0},
    {"Iv", "Is + Ic/n + As·dvs²+ Ac/n·dvc²", nullptr, nullptr, "=%s + %s + %s * %s^2 + %s / %s * %s^2",
     "IS ICN TOTAL_AS DVS RC_SLAB_AS N DVC", "IV", 0, "mm⁴", kSci, nullptr, 0},
    {"fvcu", "Msc·Yvcu/(n·Iv)", nullptr, nullptr, "=%s*1000000 * %s/(%s * %s)", "MSC YVCU N IV", "FVCU", 1, "MPa", 0,
     nullptr, 0},
    {"fvcl", "Msc·Yvcl/(n·Iv)", nullptr, nullptr, "=%s*1000000 * %s/(%s * %s)", "MSC YVCL N IV", "FVCL", 1, "MPa", 0,
     nullptr, 0},
    {"fvsu", "Msc·Yvsu / Iv", nullptr, nullptr, "=%s*1000000 * %s/%s", "MSC YVSU IV", "FVSU", 1, "MPa", 0, nullptr,
     0},
    {"fvsl", "Msc·Yvsl / Iv", nullptr, nullptr, "=%s*1000000 * %s/%s", "MSC YVSL IV", "FVSL", 1, "MPa", 0, nullptr,
     0},
    {"K", "K + ΣB·t³/ 3 / n", R"~(=""&ROUND(%s,1)&" + "&ROUND(%s,1)&" × "&ROUND(%s,1)&"³/ 3 / N")~",
     "PRE_K SLAB_B1 SLAB_T1", "=%s+%s*%s^3/3/%s", "PRE_K SLAB_B1 SLAB_T1 N", "POST_K", 0, "mm⁴", kThreeRows | kSci,
     nullptr, 0},
    // As τs before composition: the two shears meet at one web face.
    {"τsv", "Ssc / A(web) + Msct ·Tw/K", nullptr, nullptr, "=ABS(%s)*1000/%s+ABS(%s)*1000000*%s/%s",
     "SSC WEB_AS MSCT WEB_T1 POST_K", "TAU_SV", 1, "MPa", kGap, nullptr, 0},
};

const FormulaRow kLiveRows[] = {
    {"fvcu", "Mv·Yvcu/(n·Iv) ", nullptr, nullptr, "=%s*1000000*%s/(%s*%s)", "MV YVCU N IV", "FVCU_LIVE", 1, "MPa", 0,
     nullptr, 0},
    {"fvcl", "Mv·Yvcl/(n·Iv) ", nullptr, nullptr, "=%s*1000000*%s/(%s*%s)", "MV YVCL N IV", "FVCL_LIVE", 1, "MPa", 0,
     nullptr, 0},
    {"fvsu", "Mv·Yvsu / Iv ", nullptr, nullptr, "=%s*1000000*%s/%s", "MV YVSU IV", "FVSU_LIVE", 1, "MPa", 0, nullptr,
     0},
    {"fvsl", "Mv·Yvsl / Iv ", nullptr, nullptr, "=%s*1000000*%s/%s", "MV YVSL IV", "FVSL_LIVE", 1, "MPa", 0, nullptr,
     0},
    // As τsv: the shear of the shear force and that of torsion meet at one
    // web face.
    {"υ", "Sv / A(Web) + Mvt·Tw / K", nullptr, nullptr, "=ABS(%s)*1000/%s + ABS(%s)*1000000*%s/%s",
     "SV WEB_AS MVT WEB_T1 POST_K", "", 1, "MPa", kGap, nullptr, 0},
};

const FormulaRow kWindRows[] = {
    {"fvcu", "Mw·Yvcu / (n·Iv)", nullptr, nullptr, "=%s*1000000*%s/(%s*%s)", "MW YVCU N IV", "FVCU_WIND", 1, "MPa", 0,
     nullptr, 0},
    {"fvcl", "Mw·Yvcl / (n·Iv)", nullptr, nullptr, "=%s*1000000*%s/(%s*%s)", "MW YVCL N IV", "FVCL_WIND", 1, "MPa", 0,
     nullptr, 0},
    {"fvsu", "Mw·Yvsu / Iv", nullptr, nullptr, "=%s*1000000*%s/%s", "MW YVSU IV", "FVSU_WIND", 1, "MPa", 0, nullptr,
     0},
    {"fvsl", "Mw·Yvsl / Iv", nullptr, nullptr, "=%s*1000000*%s/%s", "MW YVSL IV", "FVSL_WIND", 1, "MPa", 0, nullptr,
     0},
    {"υ", "Sw / A(Web) + Mwt ·Tw / K", nullptr, nullptr, "=ABS(%s)*1000/%s + ABS(%s)*1000000*%s/%s",
     "SW WEB_AS MWT WEB_T1 POST_K", "NU_WIND", 1, "MPa", kGap, nullptr, 0},
};

} // namespace section_chain_rows


void CXLSectionCheck::WriteBlockTitle(const CString& strTitle)
{
	m_arrTitle.Add(strTitle);
	CSectionRowWriter(*this).Text(strTitle, "B", "B", 1, 1, 0);
}

CString CXLSectionCheck::NextBlockTitle(const char* szFormat) const
{
	CString s;
	s.Format(szFormat, (int)m_arrTitle.GetSize() + 1);
	return s;
}

BOOL CXLSectionCheck::IsWindLoadApplied() const
{
	CDataManage* pDM = m_pStd != nullptr ? m_pStd->GetDataManage() : nullptr;
	return pDM != nullptr && pDM->GetCalcData() != nullptr && pDM->GetCalcData()->IsWindLoad() != 0;
}

void CXLSectionCheck::PreCompose(long nG, double dSta)
{
	(void)nG;
	(void)dSta;
	CDararIzidurApp* pBridge = m_pStd != nullptr ? m_pStd->GetVelmoBridgeApp() : nullptr;
	const BOOL bComposite = pBridge == nullptr || pBridge->IsHapsung();
	// The steel section always opens the section's numbering.
	WriteBlockTitle(bComposite ? "(1) 합 성 전" : "(1) 1차 고정하중(강재자중)에 의한 응력");
	CSectionRowWriter(*this).Rows(section_chain_rows::kSteelLayout, section_chain_rows::kSteelRows);
}

void CXLSectionCheck::PositivePoseCompose(long nG, double dSta)
{
	(void)nG;
	(void)dSta;
	CSectionRowWriter(*this).TitledRows("(%d) 합 성 후", section_chain_rows::kChainLayout,
	                                    section_chain_rows::kCompositeRows);
}

void CXLSectionCheck::PositiveLiveLoad(long nG, double dSta)
{
	(void)nG;
	(void)dSta;
	CSectionRowWriter(*this).TitledRows("(%d) 활 하 중", section_chain_rows::kChainLayout,
	                                    section_chain_rows::kLiveRows);
}

void CXLSectionCheck::PositiveWindLoad(long nG, double dSta)
{
	(void)nG;
	(void)dSta;
	CSectionRowWriter(*this).WindRows(section_chain_rows::kChainLayout, section_chain_rows::kWindRows);
}
