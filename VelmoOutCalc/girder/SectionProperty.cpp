// Sheets "4.4 나) 단면제원" and "4.4 다) 하중재하" of the girder design
// chapter: the frame sections with the joints or elements that carry them,
// and the load cases with the vehicle loads and the support settlements.
#include "VelmoOutCalc/girder/XLDesignOfMold.h"

#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Kelvo/Element.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/FrameSection.h>
#include <Kelvo/Joint.h>
#include <Tabwerk/XLControl.h>
#include <VelmoCalc/analysis/FemHLLInputs.h>
#include <VelmoCalc/deckdesign/DeckRecord.h>
#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/steeltable/SteelGrade.h>

#include <mfc/AfxMessage.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace mold_section_property
{
constexpr long kNumbersPerLine = 15;

// The live-load case of the template: its title and line of text, then
// eighteen rows (template rows 18 to 35, before the settlement case) that
// hold the table of the moving loads: at most ten of them are written.
constexpr long kRowVehicleTable = 18;

// The largest number of loaded lanes of the transverse model's DB cases
// ("DBL-3", "DBR-3"): the lanes the moving-load analysis loads.  0 without
// such a case.
long LoadedLanes(CFEMManage* pHLL)
{
	long nMax = 0;
	for (long k = 0; pHLL && k < pHLL->GetLoadCaseSize(); ++k)
	{
		const CString s = pHLL->GetLoadCaseName(k);
		if (s.GetLength() < 5 || s.Left(2) != "DB" || (s.GetAt(2) != 'L' && s.GetAt(2) != 'R') || s.GetAt(3) != '-')
			continue;
		bool bDigits = true;
		for (int i = 4; i < s.GetLength(); ++i)
			bDigits = bDigits && s.GetAt(i) >= '0' && s.GetAt(i) <= '9';
		if (bDigits)
			nMax = std::max(nMax, (long)std::atol((LPCTSTR)s.Mid(4)));
	}
	return nMax;
}

// The multiple-lane factor of n loaded lanes (도.설.기 2.1.3): 1.0 for one
// or two lanes, 0.9 for three, 0.75 for four or more.
double LaneFactor(long n)
{
	return n == 3 ? 0.9 : n > 3 ? 0.75 : 1.0;
}

// The moving loads of the live-load case as the frame analysis takes them:
// the DB and DL loads of the bridge class, the tank and the tank trailer
// when chosen, the lanes loaded and the impact factor of each, then the
// multiple-lane factors by the number of loaded lanes.  Rows from nRow.
void WriteVehicleTable(CVelmoOutCalcXL* W, CXLControl* pXL, CDataManage* pDM, CVelmoCalcStd* pCalc, long nRow)
{
	CCalcData* pData = pDM ? pDM->GetCalcData() : nullptr;
	CSteelGrade* pGrade = pDM ? pDM->GetSteelGrade() : nullptr;
	if (W == nullptr || pData == nullptr)
		return;
	long* r = &nRow;
	CFemModelingCalc fem(pDM, pCalc);
	auto head = [&](const CString& t, const char* c1, const char* c2) {
		W->SetXLTextSpan(pXL, t, r, c1, c2, 1, 0, 9, 0, 6, "", 0, 1, 15);
	};
	// A lane count such as "3" enters the sheet as a number: no decimals.
	auto text = [&](const CString& t, const char* c1, const char* c2, long nDecimal = 3) {
		W->SetXLTextSpan(pXL, t, r, c1, c2, 1, 0, 9, 0, 6, "", nDecimal, 1, 2);
	};
	auto number = [&](double v, const char* c1, const char* c2) {
		W->SetXLNumberSpan(pXL, v, r, c1, c2, 1, 3, 9, 0, 6, "", 3, 1, 2);
	};

	CFEMManage* pHLL = nullptr;
	if (pCalc && pCalc->GetSizeHLLFemData() > 0)
	{
		pHLL = pCalc->GetHLLFemData(hll_input::LiveLoadSection(pData));
		if (pHLL == nullptr)
			pHLL = pCalc->GetHLLFemData(0);
	}
	const long nLanes = LoadedLanes(pHLL);
	CString sLanes;
	if (nLanes > 1)
		sLanes.Format("1 ~ %d", (int)nLanes);
	else if (nLanes == 1)
		sLanes = "1";
	else
		sLanes = "횡분배 해석 전";

	head("구 분", "C", "F");
	head("하 중 제 원", "G", "S");
	head("재하 차로수", "T", "V");
	head("충격계수 i", "W", "Y");
	nRow += 1;

	// The bridge class row of the live-load table, as the analysis reads it.
	long k = pDM->GetBridge() ? std::atol(pDM->GetBridge()->m_sBridgeGrade) - 1 : 0;
	if (k < 0 || k > 2)
		k = 0;
	const char* const kClass[3] = {"24", "18", "13.5"};
	const bool bGrade = pGrade && k < pGrade->GetSize();
	const double iCar = fem.GetImpactFactor() - 1.0;
	CString s;
	s.Format("DB - %s", kClass[k]);
	text(s, "C", "F");
	if (bGrade)
		s.Format("Pf = %.1f kN, Pr = %.1f kN (총중량 %.1f kN)", pGrade->GetDBPf(k) * 0.001, pGrade->GetDBPr(k) * 0.001,
		         pGrade->GetDBPt(k) * 0.001);
	else
		s = "활하중 제원 없음";
	text(s, "G", "S");
	text(sLanes, "T", "V", 0);
	number(iCar, "W", "Y");
	nRow += 1;
	s.Format("DL - %s", kClass[k]);
	text(s, "C", "F");
	// The lane load is stored in N/mm, which is kN/m.
	if (bGrade)
		s.Format("w = %.2f kN/m, Pm = %.1f kN, Ps = %.1f kN", pGrade->GetDL(k), pGrade->GetDLPm(k) * 0.001,
		         pGrade->GetDLPs(k) * 0.001);
	else
		s = "활하중 제원 없음";
	text(s, "G", "S");
	text(sLanes, "T", "V", 0);
	number(iCar, "W", "Y");
	nRow += 1;
	// The tank and the trailer: one vehicle on each carriageway, with their
	// own impact factor (a percentage in the data).
	if (hll_input::IsTank(pData))
	{
		text("TANK", "C", "F");
		s.Format("W = %.1f kN, L1 = %.2f m", hll_input::TankWeight(pData), hll_input::TankLength(pData));
		text(s, "G", "S");
		text("횡단당 1대", "T", "V");
		number(deck_record::TankImpact(pData), "W", "Y");
		nRow += 1;
	}
	if (hll_input::IsTrailer(pData))
	{
		using namespace hll_input;
		const double P1 = TrailerLoad(pData, 0), P2 = TrailerLoad(pData, 1), P3 = TrailerLoad(pData, 2);
		text("TRAILER", "C", "F");
		s.Format("P1 = %.1f, P2 = %.1f, P3 = %.1f kN (총중량 %.1f kN)", P1, P2, P3, 2.0 * P1 + 4.0 * (P2 + P3));
		text(s, "G", "S");
		text("횡단당 1대", "T", "V");
		number(deck_record::TrailerImpact(pData), "W", "Y");
		nRow += 1;
	}

	// The multiple-lane factors of the DB and DL lanes, one row per factor.
	if (nLanes < 1)
		return;
	nRow += 1;
	head("재하 차로수", "C", "F");
	head("다차로 재하계수", "G", "J");
	nRow += 1;
	for (long n = 1; n <= nLanes;)
	{
		long nLast = n;
		while (nLast < nLanes && LaneFactor(nLast + 1) == LaneFactor(n))
			++nLast;
		if (nLast > n)
			s.Format("%d ~ %d", (int)n, (int)nLast);
		else
			s.Format("%d", (int)n);
		text(s, "C", "F", 0);
		number(LaneFactor(n), "G", "J");
		nRow += 1;
		n = nLast + 1;
	}
}

// A value range of four report columns holds about twelve digits between
// its margins.  Second moments of composite girders reach 10¹¹ mm⁴: such a
// value drops its decimal rather than show ###, and one past even the whole
// digits shows as an exponent.
constexpr double kRangeDigits = 12.5;

// The digits a number's text takes with nDecimal decimals (a point or a
// minus half a digit).
double TextDigits(double v, long nDecimal)
{
	const double a = std::fabs(v);
	const long nWhole = a < 1.0 ? 1 : (long)std::floor(std::log10(a)) + 1;
	return nWhole + (v < 0 ? 0.5 : 0.0) + (nDecimal > 0 ? nDecimal + 0.5 : 0.0);
}

long FitDecimals(double v, long nDecimal)
{
	while (nDecimal > 0 && TextDigits(v, nDecimal) > kRangeDigits)
		--nDecimal;
	return nDecimal;
}

// Writes a section value over c1:c2 of the current row (SetXLNumber or its
// outlined span form) with one decimal where it fits.
void PutValue(CVelmoOutCalcXL* W, CXLControl* pXL, long* r, double v, const char* c1, const char* c2, bool bSpan)
{
	const long nDecimal = FitDecimals(v, 1);
	if (bSpan)
		W->SetXLNumberSpan(pXL, v, r, c1, c2, 1, 3, 9, 0, 6, "", nDecimal, 1, 2);
	else
		W->SetXLNumber(pXL, v, r, c1, c2, 0, 3, 9, 0, 6, "", nDecimal);
	if (pXL && TextDigits(v, 0) > kRangeDigits)
	{
		CString a, b;
		a.Format("%s%ld", c1, *r);
		b.Format("%s%ld", c2, *r);
		pXL->SetNumberFormat(a, b, "0.000E+00");
	}
}

// The numbers of a text " 1, 2, 3" as MakeNumberLine returns it.
std::vector<long> ParseNumbers(const CString& strAll)
{
	std::vector<long> numbers;
	const char* p = strAll.GetString();
	while (p && *p)
	{
		char* pEnd = nullptr;
		const long v = std::strtol(p, &pEnd, 10);
		if (pEnd == p)
		{
			++p;
			continue;
		}
		numbers.push_back(v);
		p = pEnd;
	}
	return numbers;
}

// Lines of at most kNumbersPerLine numbers, " %d," each but the very last.
void FillNumberLines(CStringArray& lines, const std::vector<long>& numbers)
{
	lines.RemoveAll();
	CString strLine, t;
	for (size_t i = 0; i < numbers.size(); ++i)
	{
		t.Format(i + 1 == numbers.size() ? " %ld" : " %ld,", numbers[i]);
		strLine += t;
		if ((long)(i + 1) % kNumbersPerLine == 0 || i + 1 == numbers.size())
		{
			lines.Add(strLine);
			strLine.Empty();
		}
	}
}
}  // namespace mold_section_property

BOOL CXLDesignOfMold::CCrossBeamPlaces::Find(const CString& szName, long& nG, double& dSta)
{
	const CFrameSection* pSec =
	    CFemModelingCalc::GetFrameSectionByName(m_pCalc ? m_pCalc->GetModelingFemData(0) : nullptr, szName);
	if (!pSec || !m_pDM || !m_pDM->GetBridge())
		return FALSE;
	if (!m_bRead)
	{
		CFemModelingCalc calc(m_pDM, m_pCalc);
		calc.ForEachCrossBeamI33([this](long l, CPlateBasicIndex* pBx, double dI33) {
			m_Places.push_back({l, pBx->GetStation(), dI33});
			return false;
		});
		m_bRead = true;
	}
	const double dI33 = std::floor(pSec->m_dI33 * 1.0e12 + 0.5);
	for (const SPlace& p : m_Places)
		if (p.dI33 == dI33)
		{
			dSta = p.dSta;
			nG = p.nG;
			return TRUE;
		}
	return FALSE;
}

bool CXLDesignOfMold::CCrossBeamPlaces::IsCrossBeamSection(const CFrameSection* pSec, long& nG, double& dSta)
{
	if (pSec->m_nKind != 1)
		return false;
	Find(pSec->m_szName, nG, dSta);
	return true;
}

void CXLDesignOfMold::CCrossBeamPlaces::ReadCoefficients(CFemModelingCalc& calc, CDararIzidurApp* pBridge, long nG,
                                                         double dSta)
{
	CPlateGirderApp* pGir = pBridge->GetGirder(nG);
	CPlateBasicIndex* pBx = pGir ? pGir->GetBxByStation(dSta, 0x8000) : nullptr;
	if (pBx)
		calc.GetSectionCoefficientCR(pBx);
	else
		calc.m_MapSecCoCR.RemoveAll();
}

CString CXLDesignOfMold::MakeNumberLine(double dI33, long nKind)
{
	using namespace mold_section_property;
	m_arrNumberLine.RemoveAll();
	CVelmoCalcStd* pCalc = m_pStd ? m_pStd->GetVelmoCalcStd() : nullptr;
	CFEMManage* pFEM = pCalc ? pCalc->GetModelingFemData(0) : nullptr;
	if (pFEM == nullptr)
		return CString();
	dI33 *= 1000000000000.0;
	if (nKind != 0 && nKind != 1)
		return CString();

	// The second moment of every joint or cross-beam element, in model order
	// (NaN where none), from one calculation as a single pass works them out.
	std::vector<double> values;
	std::vector<double>& I33 = m_NumberLineValues.bKeep ? m_NumberLineValues.I33[nKind] : values;
	if (!m_NumberLineValues.bKeep || !m_NumberLineValues.bRead[nKind])
	{
		CFemModelingCalc calc(m_pStd->GetDataManage(), pCalc);
		const double dNone = std::numeric_limits<double>::quiet_NaN();
		I33.clear();
		if (nKind == 0)
		{
			for (long i = 0; i < pFEM->GetJointSize(); ++i)
			{
				CPlateBasicIndex* pBx = pCalc->GetBxByJoint(pFEM->GetJoint((WORD)i));
				if (pBx == nullptr)
				{
					I33.push_back(dNone);
					continue;
				}
				calc.GetSectionCoefficient(pBx, 0, 0.0, 0);
				I33.push_back(calc.GetMapValueSecCo("I33"));
			}
		}
		else
		{
			for (long e = 0; e < pFEM->GetElementSize(); ++e)
			{
				const CElement* pE = pFEM->GetElement((WORD)e);
				CPlateBasicIndex* pBx =
				    (pE->m_nFlag & 2) != 0 ? pCalc->GetBxByJoint(pFEM->GetJoint(pE->m_nJStt)) : nullptr;
				if (pBx == nullptr)
				{
					I33.push_back(dNone);
					continue;
				}
				calc.GetSectionCoefficientCR(pBx);
				I33.push_back(calc.GetMapValueSecCoCR("I33"));
			}
		}
		m_NumberLineValues.bRead[nKind] = m_NumberLineValues.bKeep;
	}

	CStringArray found;
	CString s;
	for (size_t i = 0; i < I33.size(); ++i)
	{
		if (std::isnan(I33[i]) || !CFemModelingCalc::IsSameI33(dI33, I33[i], 0.0000001))
			continue;
		s.Format("%d", (int)(i + 1));
		found.Add(s);
	}

	CString strAll, strLine;
	const long n = (long)found.GetSize();
	for (long i = 0; i < n; ++i)
	{
		CString t;
		t.Format(i == n - 1 ? " %s" : " %s,", (LPCTSTR)found[i]);
		strAll += t;
		strLine += t;
		if ((i + 1) % kNumbersPerLine == 0 || i == n - 1)
		{
			m_arrNumberLine.Add(strLine);
			strLine.Empty();
		}
	}
	return strAll;
}

void CXLDesignOfMold::WriteSectionProperty()
{
	// The lambdas take copies of the bindings they use: clang before 16 (the
	// fuzz build) refuses to capture a structured binding.
	[[maybe_unused]] auto [pBridge, pDM, pData, pCalc, pDriver, W, pXL, r] = GetSheetTools();
	if (pBridge == nullptr || m_pOutCalcXL == nullptr)
		return;
	const BOOL bTU = pBridge->IsTUGir();
	CFemModelingCalc calc(m_pStd->GetDataManage(), pCalc);
	CFEMManage* pFEM = pCalc ? pCalc->GetModelingFemData(0) : nullptr;
	// Every section looks its numbers up among the same joints and elements.
	struct SKeep
	{
		SNumberLineValues& v;
		explicit SKeep(SNumberLineValues& x) : v(x) { v = SNumberLineValues(); v.bKeep = true; }
		~SKeep() { v = SNumberLineValues(); }
	} keep(m_NumberLineValues);

	m_nRow = 4;
	if (!bTU)
	{
		W->SetXLText(pXL, "합성전", r, "D", "G", 1, 0, 9, 0, 6, "", 3);
		W->SetXLText(pXL, "합성후", r, "D", "G", 1, 0, 9, 0, 6, "", 3);
		if (pXL)
		{
			pXL->DeleteRowLine(6, 6);
			pXL->DeleteRowLineEnd();
		}
	}
	const long nLast = bTU ? 7 : 6;
	m_nRow = bTU ? 8 : 7;
	const long nSections = pFEM ? pFEM->GetFrameSectionSize() : 0;
	const double dStep = nSections > 0 ? (double)(10 / nSections) : 0.0;

	// Girder sections: a copy of the template block each.
	long L = 1, k = 1;
	for (long i = 0; i < nSections; ++i)
	{
		if (pDriver)
			pDriver->SetProgress("4.4 나) 단면제원", (long)(L * dStep + 75));
		++L;
		CFrameSection* pSec = pFEM->GetFrameSection(i);
		if (pSec->m_nKind != 0)
			continue;
		long nG = -1;
		double dSta = 0.0;
		calc.GetPositionBySectionName(pSec->m_szName, nG, dSta, 0);
		// The steel section is shared by girders whose slab widths differ (an
		// outer girder's overhang against an inner girder's spacing), so the
		// joints of one steel section are written in one block per composite
		// section they carry: each block's composite row is the one its
		// joints have in the model.
		const std::vector<long> joints = mold_section_property::ParseNumbers(MakeNumberLine(pSec->m_dI33, 0));
		struct SGroup
		{
			CPlateBasicIndex* pBx = nullptr;  // where the coefficients are read; null: at (nG, dSta)
			std::vector<double> key;
			std::vector<long> numbers;
		};
		auto compositeKey = [&, bTU]() {
			return bTU ? std::vector<double>{calc.GetMapValueSecCo("Ivc33"), calc.GetMapValueSecCo("Ivd33")}
			           : std::vector<double>{calc.GetMapValueSecCo("Iv33")};
		};
		auto sameKey = [](const std::vector<double>& a, const std::vector<double>& b) {
			for (size_t j = 0; j < a.size(); ++j)
				if (!CFemModelingCalc::IsSameI33(a[j], b[j], 0.0000001))
					return false;
			return true;
		};
		calc.GetSectionCoefficient(nG, dSta, 0, 0.0, 0);
		std::vector<SGroup> groups(1);
		groups[0].key = compositeKey();
		bool bFirstFound = false;
		for (long nJoint : joints)
		{
			CPlateBasicIndex* pBx = pCalc->GetBxByJoint(pFEM->GetJoint((WORD)(nJoint - 1)));
			if (pBx == nullptr)
				continue;
			calc.GetSectionCoefficient(pBx, 0, 0.0, 0);
			const std::vector<double> key = compositeKey();
			SGroup* pGroup = nullptr;
			for (SGroup& g : groups)
				if (sameKey(g.key, key))
				{
					pGroup = &g;
					break;
				}
			if (pGroup == nullptr)
			{
				groups.push_back({pBx, key, {}});
				pGroup = &groups.back();
			}
			bFirstFound = bFirstFound || pGroup == &groups[0];
			pGroup->numbers.push_back(nJoint);
		}
		// The place the section is found at carries none of its joints: the
		// first group of joints takes the block.
		if (!bFirstFound && groups.size() > 1)
			groups.erase(groups.begin());

		for (const SGroup& group : groups)
		{
			if (pXL)
				pXL->InsertCopyRowLine(4, nLast, m_nRow);
			mold_section_property::FillNumberLines(m_arrNumberLine, group.numbers);
			// A section that no joint carries (the plates changed after the
			// analysis) still gets its number row, saying so: a span of no
			// rows would take the composite row's cells.
			if (m_arrNumberLine.GetSize() == 0)
				m_arrNumberLine.Add("해당 절점 없음");
			const long n = (long)m_arrNumberLine.GetSize();
			if (group.pBx)
				calc.GetSectionCoefficient(group.pBx, 0, 0.0, 0);
			else
				calc.GetSectionCoefficient(nG, dSta, 0, 0.0, 0);
			auto row = [&, W = W, pXL = pXL, r = r](const char* a, const char* i33, const char* i22, const char* kk) {
				mold_section_property::PutValue(W, pXL, r, calc.GetMapValueSecCo(a), "H", "K", false);
				mold_section_property::PutValue(W, pXL, r, calc.GetMapValueSecCo(i33), "L", "O", false);
				mold_section_property::PutValue(W, pXL, r, calc.GetMapValueSecCo(i22), "P", "S", false);
				mold_section_property::PutValue(W, pXL, r, calc.GetMapValueSecCo(kk), "T", "W", false);
				W->SetXLText(pXL, "", r, "X", "AA", 1, 0, 9, 0, 6, "", 1);
			};
			row("As_SUM", "I33", "I22", "K");
			if (bTU)
			{
				row("Avc", "Ivc33", "Ivc22", "Kvc");
				row("Avd", "Ivd33", "Ivd22", "Kvd");
			}
			else
				row("Av_SUM", "Iv33", "Iv22", "Kv");
			if (n > 1 && pXL)
				pXL->InsertCopyRowLine(m_nRow, m_nRow + n - 2, m_nRow);
			W->SetXLTextSpan(pXL, "절점번호", r, "D", "G", n, 0, 9, 0, 6, "", 3, 1, 2);
			for (long j = 0; j < n; ++j)
			{
				if (j == 0)
					W->SetXLTextSpan(pXL, "", r, "H", "AA", n, 0, 9, 0, 6, "", 3, 1, 2);
				W->SetXLText(pXL, m_arrNumberLine[j], r, "H", "AA", 1, 1, 9, 0, 0, "", 0);
			}
			const long h = n + 2 + (bTU ? 1 : 0);
			m_nRow -= h;
			CString s;
			s.Format("단면 - %d", (int)k);
			W->SetXLTextSpan(pXL, s, r, "A", "C", h, 0, 9, 0, 6, "", 3, 1, 2);
			m_nRow += h;
			++k;
		}
	}

	// Cross-beam sections, written below the girder blocks.
	CCrossBeamPlaces places(m_pStd->GetDataManage(), pCalc);
	L = 0;
	k = 1;
	for (long i = 0; i < nSections; ++i)
	{
		if (pDriver)
			pDriver->SetProgress("4.4 나) 단면제원", (long)(L * dStep + 85));
		++L;
		CFrameSection* pSec = pFEM->GetFrameSection(i);
		long nG = -1;
		double dSta = 0.0;
		if (!places.IsCrossBeamSection(pSec, nG, dSta))
			continue;
		if (nG == pBridge->GetGirdersu() - 1)
		{
			AfxMessageBox("요소정렬에 문제가 발생했습니다.", MB_OK, 0);
			continue;
		}
		if (MakeNumberLine(pSec->m_dI33, 1).IsEmpty())
			continue;
		CCrossBeamPlaces::ReadCoefficients(calc, pBridge, nG, dSta);
		const long n = (long)m_arrNumberLine.GetSize();
		CString s;
		s.Format("가로보 - %d", (int)k);
		W->SetXLTextSpan(pXL, s, r, "A", "C", n + 1, 0, 9, 0, 6, "", 3, 1, 2);
		W->SetXLTextSpan(pXL, "단면제원", r, "D", "G", 1, 0, 9, 0, 6, "", 3, 1, 2);
		mold_section_property::PutValue(W, pXL, r, calc.GetMapValueSecCoCR("Sum_As"), "H", "K", true);
		mold_section_property::PutValue(W, pXL, r, calc.GetMapValueSecCoCR("I33"), "L", "O", true);
		mold_section_property::PutValue(W, pXL, r, calc.GetMapValueSecCoCR("I22"), "P", "S", true);
		mold_section_property::PutValue(W, pXL, r, calc.GetMapValueSecCoCR("K"), "T", "W", true);
		W->SetXLTextSpan(pXL, "", r, "X", "AA", 1, 0, 9, 0, 6, "", 1, 1, 2);
		W->SetXLText(pXL, "", r, "X", "AA", 1, 1, 9, 0, 0, "", 3);
		W->SetXLTextSpan(pXL, "부재번호", r, "D", "G", n, 0, 9, 0, 6, "", 3, 1, 2);
		for (long j = 0; j < n; ++j)
		{
			if (j == 0)
				W->SetXLTextSpan(pXL, "", r, "H", "AA", n, 0, 9, 0, 6, "", 3, 1, 2);
			W->SetXLText(pXL, m_arrNumberLine[j], r, "H", "AA", 1, 0, 9, 0, 0, "", 0);
		}
		++k;
	}
	if (pXL)
	{
		pXL->DeleteRowLine(4, nLast);
		pXL->DeleteRowLineEnd();
	}
}

void CXLDesignOfMold::WriteLoadCase()
{
	[[maybe_unused]] auto [pBridge, pDM, pData, pCalc, pDriver, W, pXL, r] = GetSheetTools();
	if (pBridge == nullptr || m_pOutCalcXL == nullptr)
		return;

	m_nRow = 2;
	if (pBridge->IsTUGir())
	{
		if (pXL)
			pXL->DeleteRowLine(2, 4);
		m_nRow = 37;
	}
	else
	{
		m_nRow = 5;
		if (pXL)
			pXL->DeleteRowLine(5, 11);
		m_nRow = 13;
		W->SetXLText(pXL, "2) CASE 2 : 합성후 고정하중", r, "B", "B", 3, 1, 9, 0, 0, "", 3);
		W->SetXLText(pXL, "3) CASE 3 : 활하중", r, "B", "B", 20, 1, 9, 0, 0, "", 3);
		W->SetXLText(pXL, "4) CASE 4 : 지점침하", r, "B", "B", 1, 1, 9, 0, 0, "", 3);
	}
	mold_section_property::WriteVehicleTable(W, pXL, pDM, pCalc, mold_section_property::kRowVehicleTable);
	W->SetXLNumber(pXL, pData ? hll_input::Settlement(pData) : 0.0, r, "L", "L", 2, 0, 9, 0, 6, "", 0);

	const long nJijum = std::max(0L, std::min(pBridge->m_nQtyJigan + 1, (long)CDararIzidur::kMaxJijum));
	long c = 1;
	CString s;
	for (long i = 0; i < nJijum; ++i)
	{
		s.Format("%2d : %s 지점 침하", (int)c, (LPCTSTR)pBridge->m_strJijumName[i]);
		W->SetXLText(pXL, s, r, "D", "D", 1, 1, 9, 0, 0, "", 3);
		++c;
	}
	// Then the supports that settle together, as the settlement analysis
	// adds them: its combinations that add support cases, in their order.
	// A model that adds none (settlement not analysed, or a model built
	// when the subsets were enveloped) lists no more.
	CFEMManage* pFEM = pCalc ? pCalc->GetModelingFemData(4) : nullptr;
	for (long k = 0; pFEM && k < pFEM->GetComboSize(); ++k)
	{
		const CCombo* pCombo = pFEM->GetCombo(k);
		if (!pCombo->IsAdd() || pCombo->m_Member.size() < 2)
			continue;
		CString sNames;
		for (const CCombo::Member& m : pCombo->m_Member)
		{
			const long i = m.m_nKind == COMBO_MEMBER_CASE ? pFEM->GetLoadCaseIndex(m.m_szName) : -1;
			if (i < 0 || i >= nJijum)
			{
				sNames.Empty();
				break;
			}
			if (!sNames.IsEmpty())
				sNames += ", ";
			sNames += pBridge->m_strJijumName[i];
		}
		if (sNames.IsEmpty())
			continue;
		s.Format("%2d : %s 지점 침하", (int)c, (LPCTSTR)sNames);
		W->SetXLText(pXL, s, r, "D", "D", 1, 1, 9, 0, 0, "", 3);
		++c;
	}
	if (pXL)
		pXL->DeleteRowLineEnd();
}
