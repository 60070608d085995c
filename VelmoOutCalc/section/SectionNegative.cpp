// The load blocks of a plate-girder section in a negative-moment region:
// the composite section of steel girder and deck bars (the cracked deck is
// not counted), then the dead load after composition, the live and wind
// loads, creep, drying shrinkage and the temperature difference.  Every
// value is a formula over named cells; the factor K of the secondary forces
// is the one number the creep block takes from the section stress results.
#include "VelmoOutCalc/section/XLSectionCheck.h"

#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/section/SectionRows.h"

#include <VelmoCalc/stress/FemStressCalc.h>

namespace section_negative_rows
{

using namespace section_rows;

// Symbol C:D, "=" E, text F, "=" L, shown values M, "=" U, value V:Y, unit Z.
const RowLayout kNegativeLayout = {"=", "E", "F", "L", "M", "U", "V", "Y", "Z"};

const FormulaRow kCompositeRows[] = {
    {R"~(Av)~", R"~(As + Ar)~", R"~(=""&ROUND(%s,1)&" +  "&ROUND(%s,1))~", "TOTAL_AS AR", R"~(=%s+%s)~", "TOTAL_AS AR", "AV", 1, R"~(mm²)~", 0, nullptr, 0},
    {R"~(d)~", R"~(Ysu - Tu + Th + tcl + (Tc - tcu - tcl)·Aru/Ar)~", R"~(=""&ROUND(%s,1)&" - "&ROUND(%s,1)&" + "&ROUND(%s,1)&" + "&ROUND(%s,1)&" + ("&ROUND(%s,1)&" - "&ROUND(%s,1)&" - "&ROUND(%s,1)&")·"&ROUND(%s,1)&" / "&ROUND(%s,1))~", "YSU UP_FLANGE_H HUNCH LOWER_PIBOK SLAB_T1 UPPER_PIBOK LOWER_PIBOK UP_REBAR_AS AR", R"~(=%s-%s+%s+%s+IF(%s=0,0,(%s-%s-%s)*%s/%s))~", "YSU UP_FLANGE_H HUNCH LOWER_PIBOK AR SLAB_T1 UPPER_PIBOK LOWER_PIBOK UP_REBAR_AS AR", "D", 1, R"~(mm)~", kSplit, nullptr, 0},
    {R"~(dr)~", R"~(d·As / (As + Ar))~", R"~(=""&ROUND(%s,1)&" × "&ROUND(%s,1)&" / ( "&ROUND(%s,1)&" +  "&ROUND(%s,1)&" )")~", "D TOTAL_AS TOTAL_AS AR", R"~(=%s*%s/(%s+%s))~", "D TOTAL_AS TOTAL_AS AR", "DR", 1, R"~(mm)~", kSplit, nullptr, 0},
    {R"~(ds)~", R"~(d - dr)~", R"~(=""&ROUND(%s,1)&" -  "&ROUND(%s,1))~", "D DR", R"~(=%s-%s)~", "D DR", "DS", 1, R"~(mm)~", 0, nullptr, 0},
    {R"~(Yvru)~", R"~(dr + (Tc - tcu - tcl)·Arl/Ar)~", R"~(=""&ROUND(%s,1)&" +  ("&ROUND(%s,1)&" - "&ROUND(%s,1)&" - "&ROUND(%s,1)&")·"&ROUND(%s,1)&" / "&ROUND(%s,1))~", "DR SLAB_T1 UPPER_PIBOK LOWER_PIBOK DN_REBAR_AS AR", R"~(=%s+IF(%s=0,0,(%s-%s-%s)*%s/%s))~", "DR AR SLAB_T1 UPPER_PIBOK LOWER_PIBOK DN_REBAR_AS AR", "YVRU", 1, R"~(mm)~", kSplit, nullptr, 0},
    {R"~(Yvrl)~", R"~(dr - (Tc - tcu - tcl)·Aru/Ar)~", R"~(=""&ROUND(%s,1)&" -  ("&ROUND(%s,1)&" - "&ROUND(%s,1)&" - "&ROUND(%s,1)&")·"&ROUND(%s,1)&" / "&ROUND(%s,1))~", "DR SLAB_T1 UPPER_PIBOK LOWER_PIBOK UP_REBAR_AS AR", R"~(=%s-IF(%s=0,0,(%s-%s-%s)*%s/%s))~", "DR AR SLAB_T1 UPPER_PIBOK LOWER_PIBOK UP_REBAR_AS AR", "YVRL", 1, R"~(mm)~", kSplit, nullptr, 0},
    {R"~(Yvsu)~", R"~(Yvrl - tcl - Th + Tu)~", R"~(=""&ROUND(%s,1)&" - "&ROUND(%s,1)&" - "&ROUND(%s,1)&" + "&ROUND(%s,1))~", "YVRL LOWER_PIBOK HUNCH UP_FLANGE_H", R"~(=%s-%s-%s+%s)~", "YVRL LOWER_PIBOK HUNCH UP_FLANGE_H", "YVSU", 1, R"~(mm)~", 0, nullptr, 0},
    {R"~(Yvsl)~", R"~(Yvsu - ( H + Tu + Tl ))~", R"~(=""&ROUND(%s,1)&" - ( "&ROUND(%s,1)&" + "&ROUND(%s,1)&" + "&ROUND(%s,1)&" )")~", "YVSU WEB_H1 UP_FLANGE_T1 DN_FLANGE_T1", R"~(=%s-(%s+%s+%s))~", "YVSU WEB_H1 UP_FLANGE_T1 DN_FLANGE_T1", "YVSL", 1, R"~(mm)~", 0, nullptr, 0},
    // Each bar layer about the neutral axis, as the section stresses take
    // it: the layers lumped at their centroid (Ar·dr²) leave out their own
    // Aru·Arl·(Tc - tcu - tcl)²/Ar.
    {R"~(Irv)~", R"~(Is + As·ds² + Aru·Yvru² + Arl·Yvrl²)~", nullptr, nullptr, R"~(=%s + %s * %s^2 + %s * %s^2 + %s * %s^2)~", "IS TOTAL_AS DS UP_REBAR_AS YVRU DN_REBAR_AS YVRL", "IRV", 0, R"~(mm⁴)~", kSci, nullptr, 0},
    {R"~(fvru)~", R"~(Msc·Yvru / Irv)~", nullptr, nullptr, R"~(=%s*1000000 * %s/%s)~", "MSC YVRU IRV", "FVRU", 1, R"~(MPa)~", 0, nullptr, 0},
    {R"~(fvrl)~", R"~(Msc·Yvrl / Irv)~", nullptr, nullptr, R"~(=%s*1000000 * %s/%s)~", "MSC YVRL IRV", "FVRL", 1, R"~(MPa)~", 0, nullptr, 0},
    {R"~(fvsu)~", R"~(Msc·Yvsu / Irv)~", nullptr, nullptr, R"~(=%s*1000000 * %s/%s)~", "MSC YVSU IRV", "FVSU", 1, R"~(MPa)~", 0, nullptr, 0},
    {R"~(fvsl)~", R"~(Msc·Yvsl / Irv)~", nullptr, nullptr, R"~(=%s*1000000 * %s/%s)~", "MSC YVSL IRV", "FVSL", 1, R"~(MPa)~", 0, nullptr, 0},
    {R"~(K)~", R"~(K + ΣB·t³/ 3 / n)~", R"~(=""&ROUND(%s,1)&" + "&ROUND(%s,1)&" × "&ROUND(%s,1)&"³/ 3 / n")~", "PRE_K SLAB_B1 SLAB_T1", R"~(=%s+%s*%s^3/3/%s)~", "PRE_K SLAB_B1 SLAB_T1 N", "POST_K", 0, R"~(mm⁴)~", kThreeRows | kSci, nullptr, 0},
    // The even shear of the shear force and the torsion's ±Msct·Tw/K meet
    // at one web face: their magnitudes add, as in the positive chain.
    {R"~(τsv)~", R"~(Ssc / A(web) + Msct ·Tw/K)~", nullptr, nullptr, R"~(=ABS(%s)*1000/%s+ABS(%s)*1000000*%s/%s)~", "SSC WEB_AS MSCT WEB_T1 POST_K", "TAU_SV", 3, R"~(MPa)~", kGap, nullptr, 0},
};

const FormulaRow kLiveRows[] = {
    {R"~(fvru)~", R"~(Mv·Yvru / Irv)~", nullptr, nullptr, R"~(=%s*1000000*%s/%s)~", "MV YVRU IRV", "FVRU_LIVE", 1, R"~(MPa)~", 0, nullptr, 0},
    {R"~(fvrl)~", R"~(Mv·Yvrl / Irv)~", nullptr, nullptr, R"~(=%s*1000000*%s/%s)~", "MV YVRL IRV", "FVRL_LIVE", 1, R"~(MPa)~", 0, nullptr, 0},
    {R"~(fvsu)~", R"~(Mv·Yvsu / Irv)~", nullptr, nullptr, R"~(=%s*1000000*%s/%s)~", "MV YVSU IRV", "FVSU_LIVE", 1, R"~(MPa)~", 0, nullptr, 0},
    {R"~(fvsl)~", R"~(Mv·Yvsl / Irv)~", nullptr, nullptr, R"~(=%s*1000000*%s/%s)~", "MV YVSL IRV", "FVSL_LIVE", 1, R"~(MPa)~", 0, nullptr, 0},
    {R"~(υ)~", R"~(Sv / A(Web) + Mvt·Tw / K)~", nullptr, nullptr, R"~(=ABS(%s)*1000/%s + ABS(%s)*1000000*%s/%s)~", "SV WEB_AS MVT WEB_T1 POST_K", "", 1, R"~(MPa)~", kGap, nullptr, 0},
};

const FormulaRow kWindRows[] = {
    {R"~(fvru)~", R"~(Mw·Yvru / Irv)~", nullptr, nullptr, R"~(=%s*1000000*%s/%s)~", "MW YVRU IRV", "FVRU_WIND", 1, R"~(MPa)~", 0, nullptr, 0},
    {R"~(fvrl)~", R"~(Mw·Yvrl / Irv)~", nullptr, nullptr, R"~(=%s*1000000*%s/%s)~", "MW YVRL IRV", "FVRL_WIND", 1, R"~(MPa)~", 0, nullptr, 0},
    {R"~(fvsu)~", R"~(Mw·Yvsu / Irv)~", nullptr, nullptr, R"~(=%s*1000000*%s/%s)~", "MW YVSU IRV", "FVSU_WIND", 1, R"~(MPa)~", 0, nullptr, 0},
    {R"~(fvsl)~", R"~(Mw·Yvsl / Irv)~", nullptr, nullptr, R"~(=%s*1000000*%s/%s)~", "MW YVSL IRV", "FVSL_WIND", 1, R"~(MPa)~", 0, nullptr, 0},
    {R"~(υ)~", R"~(Sw / A(Web) + Mwt ·Tw / K)~", nullptr, nullptr, R"~(=ABS(%s)*1000/%s + ABS(%s)*1000000*%s/%s)~", "SW WEB_AS MWT WEB_T1 POST_K", "NU_WIND", 1, R"~(MPa)~", kGap, nullptr, 0},
};

const FormulaRow kCreepRows[] = {
    {R"~(Avc)~", R"~(As + Ac/n)~", R"~(=""&ROUND(%s,1)&" + "&ROUND(%s,1)&" / "&ROUND(%s,1))~", "TOTAL_AS RC_SLAB_AS N", R"~(=%s+%s/%s)~", "TOTAL_AS RC_SLAB_AS N", "AVC", 1, R"~(mm²)~", 0, nullptr, 0},
    {R"~(dv)~", R"~(Ysu - Tu + Th + Tc/2)~", R"~(=""&ROUND(%s,1)&" - "&ROUND(%s,1)&" + "&ROUND(%s,1)&" + "&ROUND(%s,1)&"/2")~", "YSU UP_FLANGE_H HUNCH SLAB_T1", R"~(=%s-%s+%s+%s/2)~", "YSU UP_FLANGE_H HUNCH SLAB_T1", "DV", 1, R"~(mm)~", kSplit, nullptr, 0},
    {R"~(dvc)~", R"~(dv·As / (Ac/n + As))~", nullptr, nullptr, R"~(=%s*%s/(%s/%s+%s))~", "DV TOTAL_AS RC_SLAB_AS N TOTAL_AS", "DVC", 1, R"~(mm)~", 0, nullptr, 0},
    {R"~(dvs)~", R"~(dv - dvc)~", nullptr, nullptr, R"~(=%s-%s)~", "DV DVC", "DVS", 1, R"~(mm)~", 0, nullptr, 0},
    {R"~(n1)~", R"~(n·( 1 + φ1 / 2 ))~", R"~(=""&ROUND(%s,1)&" × (1 + "&ROUND(%s/2,1)&" / 2 )")~", "N CREEP", R"~(=%s*(1+%s/2/2))~", "N CREEP", "N1", 0, nullptr, 0, nullptr, 0},
    {R"~(Av1)~", R"~(As + Ac/n1)~", R"~(=""&ROUND(%s,1)&" + "&ROUND(%s,1)&" / "&ROUND(%s,1))~", "TOTAL_AS RC_SLAB_AS N1", R"~(=%s + %s/%s)~", "TOTAL_AS RC_SLAB_AS N1", "AV1", 1, R"~(mm²)~", 0, nullptr, 0},
    {R"~(dc1)~", R"~(dv·As / (Ac/n1 + As))~", R"~(=""&ROUND(%s,1)&" × "&ROUND(%s,1)&" / ("&ROUND(%s,1)&"/"&ROUND(%s,1)&" + "&ROUND(%s,1)&")")~", "DV TOTAL_AS RC_SLAB_AS N1 TOTAL_AS", R"~(=%s*%s/(%s/%s+%s))~", "DV TOTAL_AS RC_SLAB_AS N1 TOTAL_AS", "DC1", 1, R"~(mm)~", 0, nullptr, 0},
    {R"~(ds1)~", R"~(dv - dc1)~", R"~(=""&ROUND(%s,1)&" - "&ROUND(%s,1))~", "DV DC1", R"~(=%s-%s)~", "DV DC1", "DS1", 1, R"~(mm)~", 0, nullptr, 0},
    {R"~(Icv)~", R"~(Is + Ic/n + As·dvs²+ Ac/n·dvc²)~", nullptr, nullptr, R"~(=%s+%s/%s+%s*(%s^2)+%s/%s*(%s^2))~", "IS RC_SLAB_IX N TOTAL_AS DVS RC_SLAB_AS N DVC", "ICV", 0, R"~(mm⁴)~", kSci, nullptr, 0},
    {R"~(Nc)~", R"~(Msc·dvc·Ac/(n·Icv))~", nullptr, nullptr, R"~(=%s*1000000*%s*%s/(%s*%s))~", "MSC DVC RC_SLAB_AS N ICV", "NC", 1, R"~(N)~", kSci, nullptr, 0},
    // Only a deck in compression under the sustained load creeps: a deck
    // in tension (Nc < 0) is cracked and gives no creep force.
    {R"~(Pφ)~", R"~(max(Nc, 0)·2·φ1 / (2+φ1))~", nullptr, nullptr, R"~(=MAX(%s,0)*2*%s/2/(2+%s/2))~", "NC CREEP CREEP", "P_PI", 1, R"~(N)~", kSci, nullptr, 0},
    {R"~(Mφ)~", R"~(Pφ·dc1)~", nullptr, nullptr, R"~(=%s*%s)~", "P_PI DC1", "M_PI", 0, R"~(N·mm)~", kSci, nullptr, 0},
    {R"~(Ec1)~", R"~(Ec / (1 + φ1 / 2 ))~", nullptr, nullptr, R"~(=%s/(1+%s/2/2))~", "EC CREEP", "EC1", 1, R"~(MPa)~", 0, nullptr, 0},
    // No primary creep force on bars and steel: the cracked section's own
    // dead-load stresses already put the whole Msc on them.  Of the
    // girder's K·Mφ the secondary part (K - 1)·Mφ acts here, a pure moment.
    {R"~(fvru1)~", R"~((K - 1)·Mφ·Yvru/Irv)~", nullptr, nullptr, R"~(=(%s-1)*%s*%s/%s)~", "K M_PI YVRU IRV", "FVRU1", 1, R"~(MPa)~", 0, nullptr, 0},
    {R"~(fvrl1)~", R"~((K - 1)·Mφ·Yvrl/Irv)~", nullptr, nullptr, R"~(=(%s-1)*%s*%s/%s)~", "K M_PI YVRL IRV", "FVRL1", 1, R"~(MPa)~", 0, nullptr, 0},
    {R"~(fvsu1)~", R"~((K - 1)·Mφ·Yvsu/Irv)~", nullptr, nullptr, R"~(=(%s-1)*%s*%s/%s)~", "K M_PI YVSU IRV", "FVSU1", 1, R"~(MPa)~", 0, nullptr, 0},
    {R"~(fvsl1)~", R"~((K - 1)·Mφ·Yvsl/Irv)~", nullptr, nullptr, R"~(=(%s-1)*%s*%s/%s)~", "K M_PI YVSL IRV", "FVSL1", 1, R"~(MPa)~", kGap, nullptr, 0},
};

const FormulaRow kShrinkRows[] = {
    {R"~(n2)~", R"~(n·( 1 + φ2 / 2 ))~", R"~(=""&ROUND(%s,1)&" × (1 + "&ROUND(%s,1)&" / 2 )")~", "N CREEP", R"~(=%s*(1+%s/2))~", "N CREEP", "N2", 0, nullptr, 0, nullptr, 0},
    {R"~(Av2)~", R"~(As + Ac/n2)~", R"~(=""&ROUND(%s,1)&" + "&ROUND(%s,1)&" / "&ROUND(%s,1))~", "TOTAL_AS RC_SLAB_AS N2", R"~(=%s+%s/%s)~", "TOTAL_AS RC_SLAB_AS N2", "AV2", 1, R"~(mm²)~", 0, nullptr, 0},
    {R"~(dc2)~", R"~(dv·As / (Ac/n2 + As))~", R"~(=""&ROUND(%s,1)&" × "&ROUND(%s,1)&" / ("&ROUND(%s,1)&"/"&ROUND(%s,1)&" + "&ROUND(%s,1)&")")~", "DV TOTAL_AS RC_SLAB_AS N2 TOTAL_AS", R"~(=%s*%s/(%s/%s+%s))~", "DV TOTAL_AS RC_SLAB_AS N2 TOTAL_AS", "DC2", 1, R"~(mm)~", kSplit, nullptr, 0},
    {R"~(ds2)~", R"~(dv - dc2 )~", nullptr, nullptr, R"~(=%s-%s)~", "DV DC2", "DS2", 1, R"~(mm)~", 0, nullptr, 0},
    // The deck over the support is cracked and its bars do not shrink:
    // bars and steel take no primary shrinkage stress.  P2 and Mv2 are the
    // shrinking composite spans' own; of the continuous girder's moment
    // K·Mv2 the secondary part (K - 1)·Mv2 acts here, a pure moment.
    {R"~(P2)~", R"~(Es·εs·Ac/n2)~", nullptr, nullptr, R"~(=%s*%s*%s/%s)~", "ES EPSILONS RC_SLAB_AS N2", "P2", 1, R"~(N)~", kSci, nullptr, 0},
    {R"~(Mv2)~", R"~(P2·dc2)~", nullptr, nullptr, R"~(=%s*%s)~", "P2 DC2", "MV2", 0, R"~(N·mm)~", kSci, nullptr, 0},
    {R"~(fvru2)~", R"~((K - 1)·Mv2·Yvru/Irv)~", nullptr, nullptr, R"~(=(%s-1)*%s*%s/%s)~", "K MV2 YVRU IRV", "FVRU2", 1, R"~(MPa)~", 0, nullptr, 0},
    {R"~(fvrl2)~", R"~((K - 1)·Mv2·Yvrl/Irv)~", nullptr, nullptr, R"~(=(%s-1)*%s*%s/%s)~", "K MV2 YVRL IRV", "FVRL2", 1, R"~(MPa)~", 0, nullptr, 0},
    {R"~(fvsu2)~", R"~((K - 1)·Mv2·Yvsu/Irv)~", nullptr, nullptr, R"~(=(%s-1)*%s*%s/%s)~", "K MV2 YVSU IRV", "FVSU2", 1, R"~(MPa)~", 0, nullptr, 0},
    {R"~(fvsl2)~", R"~((K - 1)·Mv2·Yvsl/Irv)~", nullptr, nullptr, R"~(=(%s-1)*%s*%s/%s)~", "K MV2 YVSL IRV", "FVSL2", 1, R"~(MPa)~", kGap, nullptr, 0},
};

const FormulaRow kTemperatureRows[] = {
    {R"~(εt)~", R"~(α·t)~", R"~(=""&ROUND(%s,6)&" × "&ROUND(%s,1))~", "ALPHA TEMPARATURE", R"~(=%s*%s)~", "ALPHA TEMPARATURE", "ET", 5, nullptr, kPlainDisplay6, nullptr, 0},
    // Two parts, as creep and shrinkage.  The composite spans, uncracked,
    // are bent by the deck's restraint force P1 at dvc (n-section of the
    // creep block); of the continuous girder's K·Mvt the secondary part
    // (K - 1)·Mvt reaches this section, a pure moment on steel and bars.
    {R"~(P1)~", R"~(Es·εt·Ac/n)~", nullptr, nullptr, R"~(=%s*%s*%s/%s)~", "ES ET RC_SLAB_AS N", "P1", 1, R"~(N)~", kSci, nullptr, 0},
    {R"~(Mvt)~", R"~(P1·dvc)~", nullptr, nullptr, R"~(=%s*%s)~", "P1 DVC", "MVT_T", 0, R"~(N·mm)~", kSci, nullptr, 0},
    // The section's own: the cracked deck takes no tension, so what the
    // girder restrains here is its bars, which take the slab's strain εt.
    // Their force acts at their centroid, dr from the centroid of bars and
    // steel, and the bars give back Es·εt: no force and no moment in sum.
    {R"~(Prt)~", R"~(Es·εt·Ar)~", nullptr, nullptr, R"~(=%s*%s*%s)~", "ES ET AR", "PRT", 1, R"~(N)~", kSci, nullptr, 0},
    {R"~(Mrt)~", R"~(Prt·dr)~", nullptr, nullptr, R"~(=%s*%s)~", "PRT DR", "MRT_T", 0, R"~(N·mm)~", kSci, nullptr, 0},
    {R"~(Ert)~", R"~(Es·εt)~", nullptr, nullptr, R"~(=%s*%s)~", "ES ET", "ERT", 1, R"~(MPa)~", 0, nullptr, 0},
    {R"~(frut)~", R"~(Prt/Av + (Mrt + (K - 1)·Mvt)·Yvru/Irv - Ert)~", nullptr, nullptr, R"~(=%s/%s + (%s+(%s-1)*%s)*%s/%s-%s)~", "PRT AV MRT_T K MVT_T YVRU IRV ERT", "FRUT", 1, R"~(MPa)~", 0, nullptr, 0},
    {R"~(frlt)~", R"~(Prt/Av + (Mrt + (K - 1)·Mvt)·Yvrl/Irv - Ert)~", nullptr, nullptr, R"~(=%s/%s + (%s+(%s-1)*%s)*%s/%s-%s)~", "PRT AV MRT_T K MVT_T YVRL IRV ERT", "FRLT", 1, R"~(MPa)~", 0, nullptr, 0},
    {R"~(fsut)~", R"~(Prt/Av + (Mrt + (K - 1)·Mvt)·Yvsu/Irv)~", nullptr, nullptr, R"~(=%s/%s + (%s+(%s-1)*%s)*%s/%s)~", "PRT AV MRT_T K MVT_T YVSU IRV", "FSUT", 1, R"~(MPa)~", 0, nullptr, 0},
    {R"~(fslt)~", R"~(Prt/Av + (Mrt + (K - 1)·Mvt)·Yvsl/Irv)~", nullptr, nullptr, R"~(=%s/%s + (%s+(%s-1)*%s)*%s/%s)~", "PRT AV MRT_T K MVT_T YVSL IRV", "FSLT", 1, R"~(MPa)~", kGap, nullptr, 0},
};

} // namespace section_negative_rows


void CXLSectionCheck::NegativePoseCompose(long nG, double dSta)
{
	(void)nG;
	(void)dSta;
	CSectionRowWriter(*this).TitledRows("(%d) 합 성 후", section_negative_rows::kNegativeLayout,
	                                    section_negative_rows::kCompositeRows);
}

void CXLSectionCheck::NegativeLiveLoad(long nG, double dSta)
{
	(void)nG;
	(void)dSta;
	CSectionRowWriter(*this).TitledRows("(%d) 활 하 중", section_negative_rows::kNegativeLayout,
	                                    section_negative_rows::kLiveRows);
}

void CXLSectionCheck::NegativeWindLoad(long nG, double dSta)
{
	(void)nG;
	(void)dSta;
	CSectionRowWriter(*this).WindRows(section_negative_rows::kNegativeLayout, section_negative_rows::kWindRows);
}

void CXLSectionCheck::NegativeCreep(long nG, double dSta)
{
	CSectionRowWriter(*this).CreepRows(nG, dSta, section_negative_rows::kNegativeLayout,
	                                   section_negative_rows::kCreepRows);
}

void CXLSectionCheck::NegativeDryShrink(long nG, double dSta)
{
	(void)nG;
	(void)dSta;
	CSectionRowWriter(*this).TitledRows("(%d) 건조수축", section_negative_rows::kNegativeLayout,
	                                    section_negative_rows::kShrinkRows);
}

void CXLSectionCheck::NegativeTemperature(long nG, double dSta)
{
	(void)nG;
	(void)dSta;
	CSectionRowWriter(*this).TitledRows("(%d) 온 도 차", section_negative_rows::kNegativeLayout,
	                                    section_negative_rows::kTemperatureRows);
}
