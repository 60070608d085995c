// The weld review in the rich-text window of the weld check step: the
// fillet welds between the flanges and the web of one girder section, or
// the welds of the support stiffeners at the abutment and the pier.
// Headings go out black, every O.K verdict blue and every N.G red.
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/stressout/ListingLines.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "Entravo/stressout/StressOutDesigns.h"
#include "VelmoCalc/design/PlateDesigCalc.h"
#include "VelmoData/bridge/DararIzidurApp.h"

#include <Tabwerk/XvRichEdit.h>

namespace stressout_weld
{
// The line formats of the section review, in the order they are written.
const char* const kSectionHead = "[플랜지와 복부판의 용접부 검토]\n\n";
const char* const kSectionData[] = {
    "    - 상판 두께(mm)                : %.0f\n",   // Tfu
    "    - 하판 두께(mm)                : %.0f\n",   // Tfl
    "    - 복부판 두께(mm)             : %.0f\n",    // Tw
    "    - 상부 Yvsu(mm)               : %.1f\n",    // Yvsu
    "    - 하부 Yvsl(mm)                : %.1f\n",   // Yvsl
    "    - 단면2차 모멘트 Iv (mm⁴) : %.3f\n",        // Iv
    "    - 상부 용접 목두께 (mm)     : %.0f\n",      // Su
    "    - 하부 용접 목두께 (mm)     : %.0f\n",      // Sl
    "    - 상부 전단응력 υ (MPa)     : %.1f\n",      // Tu
    "    - 하부 전단응력 υ (MPa)     : %.1f\n",      // Tl
};
const char* const kSectionDataKeys[] = {"Tfu", "Tfl", "Tw", "Yvsu", "Yvsl", "Iv", "Su", "Sl", "Tu", "Tl"};
const char* const kSectionTitle = "  * 단면번호 : 단면 - %d              전단력 S(kN) : %.3f\n";
const char* const kSectionSizes = "  * 단면제원\n";
const char* const kSizeHead = "  ① 필렛용접 치수검토\n";
const char* const kStressHead = "  ② 용접부의 응력검토\n";
// The flange a line speaks of: [0 upper, 1 lower].
const char* const kSide[] = {"상부", "하부"};
// Below the least size, above the largest, between.
const char* const kSizeBelow = "    >> %s :  Suse (%g mm)  <  Smin (%.1f mm)  ";
const char* const kSizeAbove = "    >> %s :  Suse (%g mm)  >  Smax (%.1f mm)  ";
const char* const kSizeWithin = "    >> %s :  Smin (%.1f mm)  ≤  Suse (%g mm)  ≤  Smax (%.1f mm)  ";
const char* const kStressOver = "    >> %s :  전단응력 υ (%.1f MPa )  >  허용 전단응력 υa (%g MPa)  ";
const char* const kStressUnder = "    >> %s :  전단응력 υ (%.1f MPa )  <  허용 전단응력 υa (%g MPa)  ";
// A weld size or an allowable stress of 0 is one the design did not give.
const char* const kSizeMissing = "    >> %s :  용접 치수 없음 (Suse %g mm, Smax %.1f mm)  ";
const char* const kAllowMissing = "    >> %s :  허용 전단응력 υa 없음  ";
// Without a weld or a second moment the stress was never had.
const char* const kStressMissing = "    >> %s :  전단응력 υ 없음 (Suse %g mm, Iv %g mm⁴)  ";
const char* const kSectionOK = "\t\t...O.K\n";
const char* const kSectionNG = "\t\t...N.G\n";

// The support review.
const char* const kSupportHead = "[지점보강재 용접부 검토]\n\n";
const char* const kSupportPlate = "%d - PL %g x %g x %g";
const char* const kAbutment = "  %d) 교대부\n";
const char* const kPier = "  %d) 교각부\n";
const char* const kSupportData[] = {"    - 반력 R(kN) : %.3f\n", "    - 사용보강재 : %s\n", "    - 전단응력 υ (MPa) : %.3f\n"};
const char* const kSupportPass = "    >> 전단응력 (υ)  <  허용 전단응력 (υa)";
const char* const kSupportFail = "    >> 전단응력 (υ)  >  허용 전단응력 (υa)";
const char* const kSupportMissing = "    >> 허용 전단응력 (υa) 없음";
// The weld the reaction goes through: fillets of leg s on both faces of
// every stiffener, or a full-penetration weld through its thickness.
const char* const kSupportFillet = "    - 필렛용접 치수 s (mm) : %g,  Σa = 2 × s / √2 = %.1f mm\n";
const char* const kSupportFull = "    - 완전용입 용접 : Σa = ts = %g mm\n";
const char* const kSupportNoWeld = "    >> 용접 치수 없음";
const char* const kSupportOK = "\t\t\t...O.K\n";
const char* const kSupportNG = "\t\t\t...N.G\n";

// A key the map lacks reads 0.
double Get(const CPlateDesigCalc::CValueMap& map, const char* szKey)
{
	double d = 0.0;
	return map.Lookup(szKey, d) ? d : 0.0;
}

template <class... Args>
void Text(CXvRichEdit& ctl, const char* szFormat, const Args&... args)
{
	ctl.AddText(stressout_lines::Fmt(szFormat, args...), 0, 0);
}

void Verdict(CXvRichEdit& ctl, bool bOK, const char* szOK, const char* szNG)
{
	ctl.AddMsg(bOK ? szOK : szNG, bOK ? CPlateStressOut::kColorBlue : CPlateStressOut::kColorRed, 0, 1);
}

void SectionReview(CXvRichEdit& ctl, long nSection, const CPlateDesigCalc::CValueMap& map)
{
	ctl.AddMsg(kSectionHead, CPlateStressOut::kColorBlack, 0, 1);
	Text(ctl, kSectionTitle, nSection + 1, Get(map, "Smax") / 1000.0);
	Text(ctl, kSectionSizes);
	for (int i = 0; i < 10; ++i)
		Text(ctl, kSectionData[i], Get(map, kSectionDataKeys[i]));
	Text(ctl, "\n");
	Text(ctl, kSizeHead);
	const char* const szSize[] = {"Su", "Sl"}, *szMin[] = {"Sumin", "Slmin"}, *szMax[] = {"Sumax", "Slmax"};
	for (int k = 0; k < 2; ++k)
	{
		const double s = Get(map, szSize[k]), dMin = Get(map, szMin[k]), dMax = Get(map, szMax[k]);
		const bool bGiven = s > 0.0 && dMax > 0.0;
		if (!bGiven)
			Text(ctl, kSizeMissing, kSide[k], s, dMax);
		else if (s < dMin)
			Text(ctl, kSizeBelow, kSide[k], s, dMin);
		else if (s > dMax)
			Text(ctl, kSizeAbove, kSide[k], s, dMax);
		else
			Text(ctl, kSizeWithin, kSide[k], dMin, s, dMax);
		Verdict(ctl, bGiven && s >= dMin && s <= dMax, kSectionOK, kSectionNG);
	}
	Text(ctl, "\n");
	Text(ctl, kStressHead);
	const char* const szTau[] = {"Tu", "Tl"}, *szAllow[] = {"Tau", "Tal"};
	for (int k = 0; k < 2; ++k)
	{
		const double tau = Get(map, szTau[k]), dAllow = Get(map, szAllow[k]);
		const double s = Get(map, szSize[k]), dIv = Get(map, "Iv");
		const bool bGiven = dAllow > 0.0 && s > 0.0 && dIv > 0.0;
		if (!(dAllow > 0.0))
			Text(ctl, kAllowMissing, kSide[k]);
		else if (!bGiven)
			Text(ctl, kStressMissing, kSide[k], s, dIv);
		else
			Text(ctl, tau > dAllow ? kStressOver : kStressUnder, kSide[k], tau, dAllow);
		Verdict(ctl, bGiven && !(tau > dAllow), kSectionOK, kSectionNG);
	}
}
}  // namespace stressout_weld

void CPlateStressOut::Output_WeldReview(long nSection, CXvRichEdit& ctlReport, int bSupport)
{
	using namespace stressout_weld;
	CPlateDesigCalc calc(m_pStd ? m_pStd->GetDataManage() : nullptr, m_pStd ? m_pStd->GetCalcStd() : nullptr);
	const CStressOutDesigns& designs = GetDesigns();
	if (!bSupport)
	{
		CPlateDesigCalc::CValueMap map(10);
		designs.WeldReview(calc, nSection, map);
		SectionReview(ctlReport, nSection, map);
		map.RemoveAll();
		return;
	}
	ctlReport.AddMsg(kSupportHead, kColorBlack, 0, 1);
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	const int nSupports = pBridge && pBridge->m_nQtyJigan == 1 ? 1 : 2;
	int k = 1;
	for (int i = 0; i < nSupports; ++i)
	{
		CPlateDesigCalc::CValueMap map(10);
		if (!designs.WeldSupport(calc, map, i != 0))
			continue;
		CString sPlate;
		sPlate.Format(kSupportPlate, (int)Get(map, "Nstiff"), Get(map, "Ws"), Get(map, "Ts"), Get(map, "Ls"));
		if (i == 0)
			Text(ctlReport, kAbutment, k++);
		else
		{
			Text(ctlReport, "\n");
			Text(ctlReport, kPier, k);
		}
		Text(ctlReport, kSupportData[0], Get(map, "dRectionMax"));
		Text(ctlReport, kSupportData[1], sPlate);
		const bool bWeld = Get(map, "Aw") > 0.0;
		if (Get(map, "Sw") > 0.0 || !bWeld)
			Text(ctlReport, kSupportFillet, Get(map, "Sw"), Get(map, "Aw"));
		else
			Text(ctlReport, kSupportFull, Get(map, "Aw"));
		if (bWeld)
			Text(ctlReport, kSupportData[2], Get(map, "Tau"));
		Text(ctlReport, "\n");
		const bool bGiven = Get(map, "Ta") > 0.0;
		const bool bOK = bWeld && bGiven && Get(map, "Tau") <= Get(map, "Ta");
		Text(ctlReport, !bWeld ? kSupportNoWeld : !bGiven ? kSupportMissing : bOK ? kSupportPass : kSupportFail);
		Verdict(ctlReport, bOK, kSupportOK, kSupportNG);
		map.RemoveAll();
	}
}
