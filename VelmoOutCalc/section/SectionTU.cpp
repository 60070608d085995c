// The TU-girder sheets of the section checks: the kind driver that copies
// the template sheet and its section block, and the two writers that put
// one section's input values into a block.  The template's own labels and
// formulas do the checking; the writers only fill value cells at fixed
// offsets from the row below the block's title.

#include "VelmoOutCalc/section/XLSectionCheck.h"
#include "VelmoOutCalc/section/SectionCells.h"
#include "VelmoData/bridge/SectionInputs.h"

#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Kelvo/Element.h>
#include <Kelvo/FEMManage.h>
#include <Tabwerk/XLControl.h>
#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <VelmoCalc/analysis/SectionCoeffKeys.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoCalc/deckdesign/CalcGeneral.h>
#include <VelmoCalc/stress/AllowStress.h>
#include <VelmoCalc/stress/FemStressCalc.h>
#include <VelmoCalc/stress/RebarAllowStress.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/girder/PlateGirderAppDeck.h>
#include <VelmoData/girder/PlateSplice.h>

#include <array>

namespace section_tu
{
const char* const kKindName[10] = {
    "단면검토(정모멘트)",          "단면검토(부모멘트)",          "단면검토(현장이음 정모멘트)",
    "단면검토(현장이음 부모멘트)", "추가단면검토(정모멘트)",      "추가단면검토(부모멘트)",
    "변단면추가단면검토(정모멘트)", "변단면추가단면검토(부모멘트)", "사용자추가단면검토(정모멘트)",
    "사용자추가단면검토(부모멘트)",
};

CString KindTitle(long nKind) { return CString("4.7 ") + kKindName[nKind]; }

// The row a block writer leaves, entered at r0 (the row below the title).
long WriterEndRow(int bPositive, int bWind, int bContinuous, long r0)
{
	if (bPositive)
		return r0 + (bWind ? 508 : 417);
	const long p = 38 - 2 * bContinuous + 3 * bWind;
	const long q = p + 10 + (bWind ? 89 : 82) - 5 * bContinuous;
	const long s = q + (bWind ? 83 : 85);
	const long u = s + 11 + (bWind ? 17 : 9);
	return r0 + u + 4 + (bWind ? 127 : 88) - 10 * bContinuous;
}

// One block's value cells, each at its offset from r0.
class CTUBlockCells
{
public:
	CTUBlockCells(CVelmoOutCalcXL* pCalcXL, CXLControl* pXL, long r0) : m_pCalcXL(pCalcXL), m_pXL(pXL), m_r0(r0) {}

	void Text(long nOffset, const char* c1, const char* c2, const CString& str, long nDecimal)
	{
		long r = m_r0 + nOffset;
		m_pCalcXL->SetXLText(m_pXL, str, &r, c1, c2, 0, 3, 9, 0, 6, "", nDecimal);
	}
	void Real(long nOffset, const char* c1, const char* c2, double d, long nDecimal)
	{
		CString str;
		str.Format("%.6f", d);
		Text(nOffset, c1, c2, str, nDecimal);
	}
	void Fixed3(long nOffset, const char* c1, const char* c2, double d, long nDecimal)
	{
		CString str;
		str.Format("%.3f", d);
		Text(nOffset, c1, c2, str, nDecimal);
	}
	void Number(long nOffset, const char* c1, const char* c2, double d, long nDecimal)
	{
		long r = m_r0 + nOffset;
		m_pCalcXL->SetXLNumber(m_pXL, d, &r, c1, c2, 0, 3, 9, 0, 6, "", nDecimal);
	}
	// A table allowable as a number, or the reason the table gives none.
	void Allowable(long nOffset, const char* c1, const char* c2, const CAllowStress& table, const CString& strGrade,
	               double dThick)
	{
		const CString strFault = table.GetAllowStressFault(strGrade, dThick);
		if (strFault.IsEmpty())
			Number(nOffset, c1, c2, table.GetAllowStress(strGrade, dThick), 1);
		else
			Text(nOffset, c1, c2, strFault, 1);
	}
	// An allowable the flange check took, or why it has none.
	void Given(long nOffset, const char* c1, const char* c2, double dAllow, const CString& strFault)
	{
		if (strFault.IsEmpty() && dAllow > 0.0)
			Number(nOffset, c1, c2, dAllow, 1);
		else
			Text(nOffset, c1, c2, strFault.IsEmpty() ? CString("허용응력 없음") : strFault, 1);
	}
	void Label(long nOffset, const char* szText)
	{
		long r = m_r0 + nOffset;
		m_pCalcXL->SetXLText(m_pXL, szText, &r, "B", "P", 0, 1, 9, 1, 0, "", 3);
	}
	// The grade of a plate of the block's section: that of the piece whose
	// thickness the block shows (the writer's section plates).
	void Grade(long nOffset, const char* cMain1, const char* cMain2, const char* cSuffix, const CXLSectionCheck& w,
	           CPlateBasicIndex* pBx, long nPlate, CString* pMain = nullptr)
	{
		CString strMain, strSuffix;
		w.GetSectionPlateGrade(pBx, nPlate, strMain, strSuffix);
		Text(nOffset, cMain1, cMain2, strMain, 3);
		Text(nOffset, cSuffix, cSuffix, strSuffix, 3);
		if (pMain != nullptr)
			*pMain = strMain;
	}

private:
	CVelmoOutCalcXL* m_pCalcXL;
	CXLControl* m_pXL;
	long m_r0;
};

// The material constants both blocks list on offsets 16 to 24.  Es is the
// steel's modulus of the design conditions, the one the section stresses,
// the frame model and the warping check take (m_dEs is the deck rebar's).
void WriteConstants(CTUBlockCells& cells, const CCalcData* pData)
{
	const double dValue[9] = {pData->GetElasticModulusSteel(),
	                          pData->m_dEcConfined,
	                          pData->m_dEc,
	                          pData->GetShrinkageStrain(),
	                          pData->GetThermalExpansion(),
	                          pData->GetCreepCoef2(),
	                          (double)pData->m_nNc,
	                          (double)pData->m_nN,
	                          pData->GetTemperatureDiff()};
	const long nDecimal[9] = {0, 0, 0, 6, 6, 0, 0, 0, 3};
	for (long i = 0; i < 9; ++i)
		cells.Real(16 + i, "T", "X", dValue[i], nDecimal[i]);
}

// The station (and side) whose plates a block shows.  The numbered
// section's own station is kept while its plates are those of the checked
// station on one of its sides; when the number leads to a stretch of other
// plates (the forces come from the checked station, the plates would come
// from another section), the checked station's own plates are taken, so
// that every stress of the block belongs to one section.
void OwnSectionStation(CFemModelingCalc& fem, long nG, double dSta, double& dStaSec, long& nSide)
{
	if (dStaSec == 0.0 || dStaSec == dSta)
		return;
	auto plates = [&fem, nG](double s, long side) {
		fem.GetSectionCoefficient(nG, s, 0, 0.0, side);
		std::array<double, 6> a{};
		const char* const kKey[6] = {sec_key::kFlangeWUp, sec_key::kFlangeTUp, sec_key::kFlangeWDn,
		                             sec_key::kFlangeTDn, sec_key::kWebH,      sec_key::kWebT};
		for (int i = 0; i < 6; ++i)
			a[(size_t)i] = fem.GetMapValueSecCo(kKey[i]);
		return a;
	};
	const auto shown = plates(dStaSec, nSide);
	for (long side : {0L, -1L, 1L})
		if (plates(dSta, side) == shown)
			return;
	dStaSec = dSta;
	nSide = 0;
}

const char* const kDimKey[11] = {"Beff", "Td", "Bc", "Tc", "Bu", "Tu", "Tw", "Hw", "Bl", "Tl", "Dist"};

// The head both blocks begin with: the grades of the upper and the lower
// flange on offsets 0 and 1, the eleven dimensions on 2 to 12 (Dist is how
// far the restraint concrete reaches into the deck, S1), on 13 how far it
// reaches below the upper flange's top (S2), and the material constants.
void WriteSectionHead(CTUBlockCells& cells, const CXLSectionCheck& w, CPlateBasicIndex* pBx, CFemStressCalc& stress,
                      const CCalcData* pData, const CDararIzidur* pBridge)
{
	cells.Grade(0, "U", "W", "X", w, pBx, 0);
	cells.Grade(1, "U", "W", "X", w, pBx, 1);
	for (long i = 0; i < 11; ++i)
		cells.Real(2 + i, "U", "W", stress.GetMapValueSecStress(kDimKey[i]), 3);
	cells.Real(13, "U", "W", girder_deck::GetTUConcrete(pBridge).S2, 3);
	WriteConstants(cells, pData);
}

// The web's grade at nOffset with its allowable shear stress on nOffset + 4
// (at the web's own thickness), and the allowable stresses of the two
// flanges, each by the flange's own grade and thickness (도.설.기 표 3.3.1:
// the allowables of a plate follow its steel and its thickness): on
// nOffset + 8 the tension allowable of the flange in tension (nTension 0
// upper, 1 lower), on nOffset + 11 the compression allowable of the other.
// The compression flange's allowable is the one the section's flange check
// judges it by (a): the allowable bending compression of 도로교설계기준 강교편
// 3.3.2, 표 3.3.2 (lateral buckling over the cross-beam panel), held to the
// local buckling of its free outstand (표 3.4.4), not the plain allowable
// compression of 표 3.3.4, which would pass a flange of wide outstand at
// the stress of a stocky one.  An allowable the tables do not give is
// written as its reason, and the block's check over it fails instead of
// comparing with 0.
void WriteWebAllowables(CTUBlockCells& cells, long nOffset, const CXLSectionCheck& w, CPlateBasicIndex* pBx,
                        CFemStressCalc& stress, long nTension, const CFemStressCalc::STUFlangeAllow& a)
{
	const char* const kThick[2] = {"Tu", "Tl"};
	CString strWeb, strFlange[2], strSuffix;
	cells.Grade(nOffset, "K", "M", "N", w, pBx, 2, &strWeb);
	for (long nPlate = 0; nPlate < 2; ++nPlate)
		w.GetSectionPlateGrade(pBx, nPlate, strFlange[nPlate], strSuffix);
	cells.Allowable(nOffset + 4, "F", "H", CAllowStress(0, 2), strWeb, stress.GetMapValueSecStress("Tw"));
	cells.Allowable(nOffset + 8, "F", "H", CAllowStress(1, nTension), strFlange[nTension],
	                stress.GetMapValueSecStress(kThick[nTension]));
	if (nTension == 1)
		cells.Given(nOffset + 11, "V", "X", a.dTopC, a.strTopC);
	else
		cells.Given(nOffset + 11, "V", "X", a.dBotC, a.strBotC);
}

// What both blocks read for girder nG at dSta; pGir is null where the
// bridge, its data or the girder is missing (the girder's Bx may be null).
struct TUBlockPlace
{
	CDararIzidurApp* pBridge;
	CDataManage* pDataManage;
	CFemModelingCalc* pFem;
	CCalcGeneral* pGeneral;
	const CCalcData* pData;
	CPlateGirderApp* pGir = nullptr;
	CPlateBasicIndex* pBx = nullptr;
};

TUBlockPlace FindBlockPlace(CVelmoOutCalcStd* pStd, long nG, double dSta)
{
	TUBlockPlace at{pStd->GetVelmoBridgeApp(), pStd->GetDataManage(), pStd->GetFemModelingCalc(),
	                pStd->GetCalcGeneral(), nullptr};
	if (at.pBridge == nullptr || at.pDataManage == nullptr || nG < 0 || nG >= at.pBridge->GetGirdersu())
		return at;
	at.pGir = at.pBridge->GetGirder(nG);
	at.pBx = at.pGir->GetBxByStation(dSta, 0);
	at.pData = at.pDataManage->GetCalcData();
	return at;
}
}  // namespace section_tu

void CXLSectionCheck::SectionCheck_TUGirder(long nKind, CStringArray& arrSheet)
{
	using namespace section_tu;
	int bPositive = 0;
	CDWordArray arrSec, arrGir;
	CDDWordArray arrSta;
	if (m_pXL == nullptr || !GetKindSections(nKind, bPositive, arrSec, arrGir, arrSta))
		return;
	m_plates = SSectionPlates();

	CDararIzidurApp* pBridge = m_pStd->GetVelmoBridgeApp();
	CVelmoOutExcel* pDriver = m_pStd->GetVelmoOutExcel();
	const int bWind = IsWindLoadApplied() ? 1 : 0;
	const int bContinuous = pBridge != nullptr && pBridge->IsTUContinuousSpan() ? 1 : 0;
	const long nP0 = pDriver != nullptr ? pDriver->GetProgress() : 0;
	m_nRow = 1;

	CString strSheet = bPositive ? "단면검토(정모멘트)" : "단면검토(부모멘트)";
	if (bWind)
		strSheet += "_풍하중";
	const CString strTitle = KindTitle(nKind);
	if (!m_pXL->SetActiveSheet(strSheet) || !m_pXL->SheetMoveCopy(0, 1, strTitle))
		return;
	arrSheet.Add(strTitle);
	m_pXL->SetActiveSheet(strTitle);
	if (bPositive && !bContinuous)
		m_pXL->DeleteColSell(1, 29, 7, 37);
	if (!bPositive && bContinuous)
		SetTUContinousNegativeDLL();
	const long nLastRow = section_cells::TUTemplateLastRow(bPositive, bWind, bContinuous);
	const bool bSplice = nKind == 2 || nKind == 3;

	// Every stress of the block divides by the modular ratios n and nc:
	// without them the template's block goes and each section says what is
	// missing and fails, instead of a chain of divisions by 0.
	const CCalcData* pData = section_cells::SectionCalcData(*this);
	const CString strNoRatio = section_cells::TUModularRatioMissing(pData);
	if (!strNoRatio.IsEmpty())
	{
		m_pXL->DeleteRowLineDirect(2, nLastRow);
		for (long i = 0; i < (long)arrSec.GetSize(); ++i)
		{
			CString strBlockTitle;
			strBlockTitle.Format("< 거더 %d 단면 - %d >", (int)arrGir.GetAt(i) + 1, (int)arrSec.GetAt(i));
			m_nRow += 1;
			m_pCalcXL->SetXLText(m_pXL, strBlockTitle, &m_nRow, "B", "G", 1, 0, 9, 1, 0, "", 0);
			m_pCalcXL->SetXLText(m_pXL, "∴ " + strNoRatio + " : 합성단면의 응력을 계산할 수 없다.", &m_nRow, "C", "C", 0,
			                     3, 9, 0, 0, "", 3);
			m_pCalcXL->SetXLText(m_pXL, "N.G", &m_nRow, "Y", "Z", 1, 5, 9, 0, 6, "", 3);
		}
		return;
	}

	for (long i = 0; i < (long)arrSec.GetSize(); ++i)
	{
		const long nSec = (long)arrSec.GetAt(i);
		const long nG = (long)arrGir.GetAt(i);
		const double dSta = arrSta.GetAt((int)i);
		m_pCalcXL->ClearCellNames();
		if (IsStopRequested())
			return;
		CString strProgress;
		strProgress.Format("%s - %d", kKindName[nKind], (int)nSec);
		if (pDriver != nullptr)
			pDriver->SetProgress(strProgress, nP0 + 2 * i);

		const SSectionPlace at = FindSectionPlace(nG, dSta, dSta);

		m_nRow += 1;
		if (i > 0)
			m_pXL->InsertCopyRowLine(2, nLastRow, m_nRow);

		m_pCalcXL->SetXLText(m_pXL, SectionBlockTitle(at.pBx, bSplice, "현장이음 - ", nG, nSec), &m_nRow, "B", "G", 0, 0,
		                     9, 1, 0, "", 0);
		if (at.pBx == nullptr || at.pElem == nullptr)
		{
			// Nothing to fill: the copied block keeps its title alone and
			// the next block goes where the writer would have left the row.
			m_nRow = WriterEndRow(bPositive, bWind, bContinuous, m_nRow + 1);
			continue;
		}
		WriteJointPlace(at);
		SetLines(1);
		if (bPositive)
			PositiveSection_TUGirder(nSec, nG, dSta, nKind);
		else
			NegativeSection_TUGirder(nSec, nG, dSta, nKind);
	}
}

void CXLSectionCheck::PositiveSection_TUGirder(long nSection, long nG, double dSta, long nKind)
{
	using namespace section_tu;
	const auto [pBridge, pDataManage, pFem, pGeneral, pData, pGir, pBx] = FindBlockPlace(m_pStd, nG, dSta);
	if (pGir == nullptr)
		return;

	long nSide = -1;
	double dStaSec = pFem != nullptr ? pFem->GetStationSecJewon(nSection, nG, dSta, nSide) : dSta;
	CFemStressCalc stress(pDataManage, m_pStd->GetVelmoCalcStd());
	{
		CFemModelingCalc own(pDataManage, m_pStd->GetVelmoCalcStd());
		OwnSectionStation(own, nG, dSta, dStaSec, nSide);
	}
	if (nKind == 2 || nKind == 3)
		stress.GetSectionStress(nG, dSta, 1, 0.0, 0);
	else
		stress.GetSectionStress(nG, dSta, 1, dStaSec, nSide);
	// The grades name and check the pieces the stresses were computed with.
	const bool bSplice = nKind == 2 || nKind == 3;
	SetSectionPlates(nG, bSplice || dStaSec == 0.0 ? dSta : dStaSec, bSplice ? 0 : nSide);
	auto key = [&stress](const char* sz) { return stress.GetMapValueSecStress(sz); };
	const int w = pData->IsWindLoad() ? 1 : 0;
	const int c = pBridge->IsTUContinuousSpan() ? 1 : 0;
	double dX = 0;
	const double dLength = pGir->GetLengthPositiveSection(dSta, dX);

	const long r0 = m_nRow;
	CTUBlockCells cells(m_pCalcXL, m_pXL, r0);
	if (c)
	{
		cells.Number(-1, "AI", "AK", dLength * 0.001, 3);
		cells.Number(0, "AI", "AK", dX * 0.001, 3);
		cells.Real(3, "AI", "AK", key("MphT") * 1e-6, 3);
		cells.Real(4, "AI", "AK", key("SphT") * 0.001, 3);
	}
	WriteSectionHead(cells, *this, pBx, stress, pData, pBridge);
	// The first three phases on every bridge: on continuous spans the steel's
	// and the restraint concrete's weights before turnover at x of the
	// segment, and the turnover load that holds the side table's MphT.  The
	// steel alone carries the first, so their sum alone (MphT) on the steel
	// with the restraint concrete would lose the steel's own-weight stress.
	cells.Real(25, "T", "X", key("Mph1") * 1e-6, 3);
	cells.Real(26, "T", "X", key("Mph2") * 1e-6, 3);
	cells.Real(27, "T", "X", key("Mph3") * 1e-6, 3);
	cells.Label(27, "Mph3  : 턴오버 하중에 의한 모멘트");
	cells.Real(28, "T", "X", key("Mph4") * 1e-6, 3);
	cells.Real(29, "T", "X", key("Mph5") * 1e-6, 3);
	cells.Real(30, "T", "X", key("Mph6") * 1e-6, 3);
	if (w)
		cells.Real(31, "T", "X", key("Mw") * 1e-6, 3);
	cells.Real(31 + w, "T", "X", key("Sph1") * 0.001, 3);
	cells.Real(32 + w, "T", "X", key("Sph2") * 0.001, 3);
	cells.Real(33 + w, "T", "X", key("Sph3") * 0.001, 3);
	cells.Label(33 + w, "Sph3  : 턴오버 하중에 의한 전단력");
	cells.Real(34 + w, "T", "X", key("Sph4") * 0.001, 3);
	cells.Real(35 + w, "T", "X", key("Sph5") * 0.001, 3);
	cells.Real(36 + w, "T", "X", key("Sph6") * 0.001, 3);
	if (w)
		cells.Real(38, "T", "X", key("Sw") * 0.001, 3);
	cells.Real(37 + 2 * w, "T", "X", key("Mst") * 1e-6, 3);
	cells.Real(38 + 2 * w, "T", "X", key("Msct") * 1e-6, 3);
	cells.Real(39 + 2 * w, "T", "X", key("Mvt") * 1e-6, 3);
	if (w)
		cells.Real(40 + 2 * w, "T", "X", key("Mwt") * 1e-6, 3);
	cells.Real(40 + 3 * w, "T", "X", pData->m_dShearModulus, 0);
	cells.Real(41 + 3 * w, "T", "X", fem_stress::CrossBeamSpacing(m_pStd != nullptr ? m_pStd->GetVelmoBridgeApp() : nullptr, nG, dSta), 0);
	const long k = 41 + 3 * w + (w ? 136 : 130);
	cells.Real(k, "M", "O", key("K"), 3);
	// The section's flange check first: the block compares each flange
	// with the allowables it takes.
	double d[8] = {};
	if (nKind == 2 || nKind == 3)
		stress.GetFlangeStress(nG, dSta, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], 0.0, 0);
	else
		stress.GetFlangeStress(nG, dSta, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], dStaSec, nSide);
	const CFemStressCalc::STUFlangeAllow& a = stress.GetTUFlangeAllow();
	const long m = k + (w ? 114 : 113);
	WriteWebAllowables(cells, m, *this, pBx, stress, 1, a);
	const long f = m + 11 + (w ? 16 : 8);
	cells.Fixed3(f, "S", "T", pData->m_dFck, 0);
	cells.Fixed3(f + 3, "S", "T", pData->m_dFckConfined, 0);
	// The stages before the deck reverse the flanges: the upper flange's own
	// tension allowable and the lower flange's own compression allowable,
	// as the section's flange check takes them (도로교설계기준 3.4.2).
	const long t = f + 6 + 7;
	cells.Given(t + 1, "T", "X", a.dTopT, a.strTopT);
	cells.Given(t + 2, "T", "X", a.dBotC, a.strBotC);
	// The creep and drying shrinkage of the restraint concrete and of the
	// deck, and the temperature difference, on each flange (compression
	// positive in the map, tension positive on the sheet).
	const long u = t + 12;
	cells.Real(u + 1, "T", "X", -(key("Fsu_cc") + key("Fsu_cs") + key("Fsu_dc") + key("Fsu_ds")), 3);
	cells.Real(u + 2, "T", "X", -(key("Fsl_cc") + key("Fsl_cs") + key("Fsl_dc") + key("Fsl_ds")), 3);
	cells.Real(u + 3, "T", "X", -key("Fsu_dt"), 3);
	cells.Real(u + 4, "T", "X", -key("Fsl_dt"), 3);
	m_nRow = f + 3 + (w ? 184 : 111) + r0;
}

void CXLSectionCheck::NegativeSection_TUGirder(long nSection, long nG, double dSta, long nKind)
{
	using namespace section_tu;
	const auto [pBridge, pDataManage, pFem, pGeneral, pData, pGir, pBx] = FindBlockPlace(m_pStd, nG, dSta);
	if (pGir == nullptr)
		return;

	long nSide = 0;
	double dStaSec = 0.0;
	if (nSection != -1 && pFem != nullptr)
		dStaSec = pFem->GetStationSecJewon(nSection, nG, dSta, nSide);
	if (nKind == 2 || nKind == 3)
	{
		dStaSec = 0.0;
		nSide = 0;
	}
	CFemModelingCalc modeling(pDataManage, m_pStd->GetVelmoCalcStd());
	CFemStressCalc stress(pDataManage, m_pStd->GetVelmoCalcStd());
	OwnSectionStation(modeling, nG, dSta, dStaSec, nSide);
	modeling.GetSectionCoefficient(nG, dSta, 0, dStaSec, nSide);
	stress.GetSectionStress(nG, dSta, 1, dStaSec, nSide);
	// The grades name and check the pieces the stresses were computed with.
	SetSectionPlates(nG, dStaSec == 0.0 ? dSta : dStaSec, nSide);
	auto key = [&stress](const char* sz) { return stress.GetMapValueSecStress(sz); };
	const int w = pData->IsWindLoad() ? 1 : 0;
	const int c = pBridge->IsTUContinuousSpan() ? 1 : 0;
	// K as the stresses took it (1 where the girder has no influence-line model).
	const double dK = key("K");

	const long r0 = m_nRow;
	CTUBlockCells cells(m_pCalcXL, m_pXL, r0);
	WriteSectionHead(cells, *this, pBx, stress, pData, pBridge);
	cells.Real(25, "T", "X", key("Mph1") * 1e-6, 3);
	if (!c)
		cells.Real(26, "T", "X", key("Mph2") * 1e-6, 3);
	cells.Real(27 - c, "T", "X", key("Mph3") * 1e-6, 3);
	cells.Real(28 - c, "T", "X", key("Mph4") * 1e-6, 3);
	cells.Real(29 - c, "T", "X", key("Mph5") * 1e-6, 3);
	if (w)
		cells.Real(30 - c, "T", "X", key("Mw") * 1e-6, 3);
	cells.Real(30 - c + w, "T", "X", key("Sph1") * 0.001, 3);
	if (!c)
		cells.Real(31 + w, "T", "X", key("Sph2") * 0.001, 3);
	cells.Real(32 - 2 * c + w, "T", "X", key("Sph3") * 0.001, 3);
	cells.Real(33 - 2 * c + w, "T", "X", key("Sph4") * 0.001, 3);
	cells.Real(34 - 2 * c + w, "T", "X", key("Sph5") * 0.001, 3);
	if (w)
		cells.Real(35 - 2 * c + w, "T", "X", key("Sw") * 0.001, 3);
	cells.Real(35 - 2 * c + 2 * w, "T", "X", key("Mst") * 1e-6, 3);
	cells.Real(36 - 2 * c + 2 * w, "T", "X", key("Msct") * 1e-6, 3);
	cells.Real(37 - 2 * c + 2 * w, "T", "X", key("Mvt") * 1e-6, 3);
	if (w)
		cells.Real(38 - 2 * c + 2 * w, "T", "X", key("Mwt") * 1e-6, 3);
	const long p = 38 - 2 * c + 3 * w;
	cells.Real(p, "T", "U", pData->GetRebarDistUpper(), 0);
	cells.Real(p, "W", "X", pData->GetRebarDistLower(), 0);
	cells.Real(p + 1, "T", "X", pData->m_dShearModulus, 0);
	cells.Real(p + 2, "T", "X", fem_stress::CrossBeamSpacing(m_pStd != nullptr ? m_pStd->GetVelmoBridgeApp() : nullptr, nG, dSta), 0);
	cells.Real(p + 9, "K", "M", key("Aru"), 0);
	cells.Real(p + 10, "K", "M", key("Arl"), 0);
	const long q = p + 10 + (w ? 89 : 82) - 5 * c;
	cells.Real(q, "M", "O", dK, 3);
	const long s = q + (w ? 83 : 85);
	double d[8] = {};
	stress.GetFlangeStress(nG, dSta, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], dStaSec, nSide);
	WriteWebAllowables(cells, s, *this, pBx, stress, 0, stress.GetTUFlangeAllow());
	const long u = s + 11 + (w ? 17 : 9);
	// The restraint concrete's allowable compression is its own, 0.4 fck of the
	// restraint concrete (the steel flange's allowable is not the concrete's).
	cells.Real(u, "F", "H", 0.4 * pData->m_dFckConfined, 3);
	// The deck bars' allowable tension by the project's bar grade, without
	// and with the temperature difference; without a grade the cells hold
	// why, and the template's checks on them fail.
	const rebar_allow::DeckBarAllowables bars = rebar_allow::ForYield(pData->m_dFy);
	if (bars.IsValid())
	{
		cells.Fixed3(u + 3, "E", "G", bars.dDeckTension, 1);
		cells.Fixed3(u + 4, "E", "G", bars.dDeckTensionTemperature, 1);
	}
	else
		for (long i : {3, 4})
			cells.Text(u + i, "E", "G", "N.G (" + bars.sFault + ")", 0);
	m_nRow = r0 + u + 4 + (w ? 127 : 88) - 10 * c;
}
