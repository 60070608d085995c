// The deck slab sheet of a transversely prestressed deck: the values come
// from the deck design's result maps and from the joint displacements of
// the deck cantilever model, and the writer judges each line itself.

#include "VelmoOutCalc/checklist/FloorCells.h"
#include "VelmoOutCalc/checklist/XLCheckListFloor.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/SheetCellText.h"

#include "VelmoCalc/analysis/FemHLLInputs.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/DeckMapSource.h"
#include "VelmoCalc/deckdesign/DeckPrestressModel.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"

#include <Kelvo/Element.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/Joint.h>
#include <Kelvo/ResultForce.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/CentSeparation.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/bridge/PlateBxFinder.h>
#include <VelmoData/crossmember/PlateFactChain.h>
#include <VelmoData/girder/PlateGirderApp.h>

#include <algorithm>
#include <cmath>
#include <vector>

using floor_cells::FloorCells;
using floor_cells::kPartTitle;
using DeckMap = CCalcFloor::DeckMap;

namespace
{
// Mid-points and element ends are compared within this (m).
constexpr double kSameX = 1e-9;

using sheet_text::Fmt;

const char* Verdict(bool bOk) { return bOk ? "O.K" : "N.G"; }

// The allowable deflection's cell: an allowable is never 0, so a part
// without a span (one girder leaves no slab between girders; an overhang
// that ends inside the barrier leaves no cantilever) names the missing span.
CString AllowDeflectionText(double dAllow, long nPart)
{
	if (dAllow > 0.0)
		return Fmt("%.3f mm", dAllow);
	return nPart == 2 ? "거더 간격(지간) 없음 : 허용 처짐량 없음" : "캔틸레버 지간 없음 : 허용 처짐량 없음";
}

// One line of the tables: the check's label (none where a taller block of
// an earlier line covers it), the requirement, the design and the verdict;
// the row advances one line.
void WriteLineVerdict(const FloorCells& c, const char* szLabel, const char* c1, const char* c2, const CString& strNeed,
                      const CString& strUse, const CString& strVerdict, const char* szNeed1 = "L")
{
	if (szLabel != nullptr)
		c.B(c1, c2, szLabel);
	c.B(szNeed1, "X", strNeed);
	c.B("Y", "AK", strUse);
	c.B("AL", "AP", strVerdict);
	++*c.pRow;
}

void WriteLine(const FloorCells& c, const char* szLabel, const char* c1, const char* c2, const CString& strNeed,
               const CString& strUse, bool bOk, const char* szNeed1 = "L")
{
	WriteLineVerdict(c, szLabel, c1, c2, strNeed, strUse, Verdict(bOk), szNeed1);
}

// A deflection line: the allowance against the deflection of one load case
// of the deck cantilever model.  A vehicle the design does not apply has
// nothing to check ("-"); a load case the model lacks (no analysis run, or
// run before the vehicle was chosen) is named and fails, instead of a
// deflection of 0 that passes.
void WriteDeflectionLine(const FloorCells& c, const char* szLabel, const char* c1, const char* c2,
                         const CString& strAllow, double dAllow, const SDeflectionCase& dc)
{
	if (!dc.bApplied)
	{
		c.B(c1, c2, szLabel);
		c.B("L", "X", strAllow);
		c.B("Y", "AK", "하중 미적용");
		c.B("AL", "AP", "-");
		++*c.pRow;
		return;
	}
	if (!dc.bFound)
	{
		CString strMissing;
		strMissing.Format("해석결과 없음 (%s)", dc.szCase);
		WriteLine(c, szLabel, c1, c2, strAllow, strMissing, false);
		return;
	}
	WriteLine(c, szLabel, c1, c2, strAllow, Fmt("%.3f mm", dc.dDeflection), dAllow > 0.0 && dAllow > dc.dDeflection);
}

void WriteHeading(const FloorCells& c, const char* szLast, const char* szNeed1)
{
	c.B("B", szLast, "구 분");
	c.B(szNeed1, "X", "최 소 필 요 조 건");
	c.B("Y", "AK", "설 계 적 용");
	c.B("AL", "AP", "비 고");
	++*c.pRow;
}

// A resistance or a provision meets its demand when it reaches it (φMn ≥
// Mu, As ≥ As,req), as the deck design judges it; one of 0 (a design that
// gave nothing) never passes.
bool Reaches(double dProvided, double dDemand) { return dProvided > 0.0 && dProvided >= dDemand; }

void WriteUltimateLines(const FloorCells& c, DeckMap& m)
{
	const double dMu = m["Mu"], dMn1 = m["Mn1"], dMn2 = m["Mn2"];
	const double dMnMin = std::min(dMn1, dMn2);
	c.B("B", "D", "극한\n하중\n단면\n검토", 4);
	// Both strengths are of the one design section of the part and face its
	// one factored moment: φMn₁ of the section as laid, tendons and tension
	// bars, and φMn₂ of the same section with the bars ignored (도로교설계기준,
	// PS 부재의 설계휨강도: the rectangular section and the section whose
	// tension bars are not counted).  The section carries Mu when its
	// strength as laid reaches it; the tendons alone falling short of it
	// only means the bars are needed, and they are laid and counted.
	const bool bLaid = Reaches(dMn1, dMu);
	WriteLine(c, "극한강도 검토", "E", "K", Fmt("Mu = %.3f kN.m", dMu), Fmt("φMn = %.3f kN.m", dMn1), bLaid);
	const CString strAlone = Reaches(dMn2, dMu) ? "O.K" : bLaid ? "철근포함 O.K" : "N.G";
	WriteLineVerdict(c, "설계휨강도 검토", "E", "K", Fmt("Mu = %.3f kN.m", dMu),
	                 Fmt("φMn = %.3f kN.m (긴장재)", dMn2), strAlone);
	// qp ≤ 0.36β₁; without β₁ there is no limit.
	const double dBeta = 0.36 * m["Beta"], dQp = m["Qp"];
	WriteLine(c, "최대 강재비 검토", "E", "K", Fmt("0.36β₁ = %.3f", dBeta), Fmt("qp = %.3f", dQp), Reaches(dBeta, dQp));
	const double dMcr = 1.2 * m["Mcr"];
	WriteLine(c, "최소 강재량 검토", "E", "K", Fmt("1.2Mcr = %.3f kN.m", dMcr), Fmt("φMn = %.3f kN.m", dMnMin),
	          Reaches(dMnMin, dMcr));

	const double dReq1 = m["Sup_Req1"], dReq2 = m["Sup_Req2"], dReq4 = m["Sup_Req4"];
	const double dMin = m["Sup_Min"], dArea1 = m["Sup_Area1"], dArea2 = m["Sup_Area2"];
	// The distribution bars provided against each requirement: the share of
	// the transverse (main) bars, 120/√L at most 67 % of them, and the least
	// area 0.002·b·h.  Neither the main bars against
	// their own share (which cannot fail) nor one requirement against the
	// other (which fails whenever the share governs) judges the bars laid.
	c.B("B", "K", "배력철근 철근량 검토", 3);
	WriteLine(c, nullptr, "B", "K", Fmt("횡방향철근 = %.3f mm²", dReq1), Fmt("%.3f mm²", dArea1),
	          Reaches(dArea1, dReq1));
	WriteLine(c, nullptr, "B", "K", Fmt("최소철근량 = %.3f mm²", dMin), Fmt("%.3f mm²", dArea1), Reaches(dArea1, dMin));
	WriteLine(c, nullptr, "B", "K", Fmt("사용철근량 = %.3f mm²", dReq2), Fmt("%.3f mm²", dArea1),
	          Reaches(dArea1, dReq2));
	WriteLine(c, "단부 배력철근 철근량 검토", "B", "K", Fmt("%.3f mm²", dReq4), Fmt("%.3f mm²", dArea2),
	          Reaches(dArea2, dReq4));
}

// The concrete stresses of a part, judged by the deck design (a tension
// by its size against the tension allowable, shown with its sign); the
// slab between the girders at its midpoint and over the girders.  A check
// without its inputs names them and says N.G.
void WritePrestressLines(const FloorCells& c, DeckMap& m, long nPart)
{
	struct Stage
	{
		const char* szLabel;
		const char* szWhen;
	};
	const Stage kStages[2] = {{"프리스트레싱 도입 \n직후의 응력 검토", "Before"}, {"설계하중 작용시의 \n응력 검토", "After"}};
	const CString sMissing = deck_ps_model::MissingInputText((long)m["Missing_Input"]);
	auto allow = [&](const CString& sKey, double dForce) {
		const double a = m[sKey];
		return dForce < 0.0 ? -a : a;
	};
	const int nAt = nPart == 2 ? 2 : 1;
	for (int k = 0; k < nAt; ++k)
	{
		const CString sAt = k == 0 ? CString() : CString("_Girder");
		for (const Stage& st : kStages)
		{
			const CString strWhen = CString(st.szWhen) + sAt;
			const double dForceTop = m["Force_Top_" + strWhen], dForceBot = m["Force_Bot_" + strWhen];
			const bool bOkTop = m["OK_Top_" + strWhen] != 0.0, bOkBot = m["OK_Bot_" + strWhen] != 0.0;
			CString sLabel = st.szLabel;
			if (nPart == 2)
				sLabel += k == 0 ? "\n(지간 중앙부)" : "\n(거더 위)";
			c.B("B", "K", sLabel, 2);
			auto need = [&](const char* szFibre, const CString& sKey, double dForce) -> CString {
				if (!sMissing.IsEmpty())
					return sMissing;
				const double a = allow(sKey, dForce);
				// A rule that admits no tension has no allowable to show.
				if (a == 0.0)
					return CString(szFibre) + (dForce < 0.0 ? " : 인장응력 불허" : " : 허용응력 없음");
				return CString(szFibre) + Fmt(" = %.3f MPa", a);
			};
			const CString sNeedTop = need("상연응력", "Allow_Top_" + strWhen, dForceTop);
			const CString sNeedBot = need("하연응력", "Allow_Bot_" + strWhen, dForceBot);
			WriteLine(c, nullptr, "B", "K", sNeedTop, Fmt("%.3f MPa", dForceTop), bOkTop);
			WriteLine(c, nullptr, "B", "K", sNeedBot, Fmt("%.3f MPa", dForceBot), bOkBot);
		}
	}
}

// The least thickness of the part against the thickness laid, as the deck
// chapter checks it for a prestressed slab too: the span formula's value
// times 0.9 for the prestress, not under 200 mm (도로교설계기준 4.7.4.1,
// 4.7.4.2), or 140 mm under a walkway, as the deck design stored it; the
// slab of exactly that thickness passes.  A part the design has not laid
// out has no required thickness and says so.
void WriteMinThicknessLine(const FloorCells& c, double dNeed, double dUse)
{
	const bool bNeed = dNeed > 0.0, bUse = dUse > 0.0;
	WriteLine(c, "바닥판 최소두께 검토", "B", "K",
	          bNeed ? Fmt("필요두께 = %.1f mm", dNeed) : CString("필요두께 : 바닥판 설계 결과 없음"),
	          bUse ? Fmt("사용두께 = %.1f mm", dUse) : CString("사용두께 : 바닥판 두께 입력 없음"),
	          bNeed && bUse && dUse >= dNeed);
}

// Support joints of the deck cantilever model: those at the first level
// above 0, ascending across the deck.
std::vector<double> SupportJointX(CFEMManage* pFEM)
{
	std::vector<double> vX;
	bool bHaveLevel = false;
	double dLevel = 0.0;
	for (long j = 0; j < pFEM->GetJointSize(); ++j)
	{
		const CJoint* pJ = pFEM->GetJoint((WORD)j);
		if (pJ == nullptr)
			continue;
		if (!bHaveLevel && pJ->m_vPoint.z != 0.0)
		{
			bHaveLevel = true;
			dLevel = pJ->m_vPoint.z;
		}
		if (bHaveLevel && pJ->m_vPoint.z == dLevel)
			vX.push_back(pJ->m_vPoint.x);
	}
	std::sort(vX.begin(), vX.end());
	return vX;
}

const CJoint* StartJoint(CFEMManage* pFEM, const CElement* pE) { return pFEM->GetJoint(pE->m_nJStt); }
const CJoint* EndJoint(CFEMManage* pFEM, const CElement* pE) { return pFEM->GetJoint(pE->m_nJEnd); }
}  // namespace

void CXLCheckListFloor::WriteFloorPrestress()
{
	CDataManage* pDM = m_pStd->GetDataManage();
	CVelmoCalcStd* pCalcStd = m_pStd->GetVelmoCalcStd();
	const FloorCells c{{m_pStd->GetVelmoOutCalcXL(), m_pXL, &m_nRow}};
	CCalcFloor floor(pDM);
	const CDeckMapSource& maps = GetDeckMaps();

	for (long p = 0; p < 3; ++p)
	{
		c.Text("A", "A", kPartTitle[p], 1, checklist_cells::kAuto, 1, "", 3, 9, 0);
		DeckMap mapUlt;
		maps.UltimateLoadCheck(floor, pCalcStd, mapUlt, p);
		WriteHeading(c, "K", "L");
		CDararIzidurApp* pBridge = pDM->GetBridge();
		const double dSlab = deck_record::SlabThick(pBridge);
		WriteMinThicknessLine(c, deck_record::ThickMin(pDM->GetCalcData(), p),
		                      p < 2 ? dSlab : dSlab - deck_record::SlabHaunch(pBridge));
		WriteUltimateLines(c, mapUlt);

		// Deflections from the deck cantilever model against the allowance.
		// Without a span there is no allowable: the lines are N.G.
		const double dAllow = GetAllowDeflection(p);
		const CString strAllow = AllowDeflectionText(dAllow, p);
		if (p < 2)
		{
			WriteDeflectionLine(c, "처짐검토", "B", "K", strAllow, dAllow, GetDeflectionCase(p == 0 ? 0 : 2, "DB MIN"));
		}
		else
		{
			c.B("B", "D", "처짐\n검토", 3);
			const char* const kLoad[3] = {"활 하 중", "탱크 하중", "트레일러 하중"};
			const char* const kCase[3] = {"DB MIN", "TK MIN", "TR MIN"};
			for (int i = 0; i < 3; ++i)
				WriteDeflectionLine(c, kLoad[i], "E", "K", strAllow, dAllow, GetDeflectionCase(1, kCase[i]));
		}

		DeckMap mapPs;
		maps.PreStressCheck(floor, pCalcStd, mapPs, p);
		WritePrestressLines(c, mapPs, p);
		SetLines(1);
	}

	DeckMap mapInner;
	maps.InnerPositionCheck(floor, mapInner);
	c.Text("A", "A", "내부 지점부 교축방향 철근 검토", 1, checklist_cells::kBlack, 1, "", 3, 9, 0);
	WriteHeading(c, "G", "H");
	const double dReq = mapInner["Req_As"], dBar = mapInner["Bar_Area"], dUr = mapInner["Ur"];
	// At least 2 % of the concrete passes, 2 % itself too, as the deck
	// report judges it; without a slab thickness nothing is required, and
	// the line names it and fails.
	const bool bReq = dReq > 0.0;
	WriteLine(c, "철근량 검토", "B", "G",
	          bReq ? Fmt("콘크리트 단면적의 2%% ⇒ %.3f mm²", dReq) : CString("콘크리트 단면적의 2% ⇒ 바닥판 두께 없음"),
	          Fmt("사용철근량 %.3f mm²", dBar), bReq && Reaches(dBar, dReq), "H");
	// At 0.0045 itself the ratio passes, as the deck input step and the deck
	// report judge it; the ratio is judged as printed, to 4 decimals.
	WriteLine(c, "주장률 검토", "B", "G", Fmt("최소 주장률 %.4f mm/mm²", deck_record::kMinPerimeterRatio),
	          Fmt("사용주장률 %.4f mm/mm²", dUr), deck_record::PerimeterRatioPasses(dUr), "H");
}

void CXLCheckListFloor::GetCantileverElements(CFEMManage* pFEM, long nSide, CPtrArray& arrElement)
{
	if (pFEM == nullptr)
		return;
	const std::vector<double> vX = SupportJointX(pFEM);
	if (vX.empty())
		return;
	auto add = [&](long e) { arrElement.Add(new long(e)); };
	const long nElements = pFEM->GetElementSize();
	for (long e = 0; e < nElements; ++e)
	{
		const CElement* pE = pFEM->GetElement((WORD)e);
		const CJoint* pS = pE ? StartJoint(pFEM, pE) : nullptr;
		const CJoint* pT = pE ? EndJoint(pFEM, pE) : nullptr;
		if (pS == nullptr || pT == nullptr)
			continue;
		if (nSide == 0)
		{
			// The left cantilever: the elements before the first support.
			if (pS->m_vPoint.x > vX.front())
				break;
			add(e);
			continue;
		}
		// The slab elements come first; the girder members below them end the walk.
		if (pS->m_vPoint.z < 0.0)
			break;
		if (nSide == 2)
		{
			if (pT->m_vPoint.x >= vX.back())
				add(e);
			continue;
		}
		// The centre: the mid-points between neighbouring girders, three
		// support joints to a girder.
		for (size_t i = 2; i + 1 < vX.size(); i += 3)
		{
			const double dMid = (vX[i] + vX[i + 1]) / 2.0;
			if (std::fabs(pS->m_vPoint.x - dMid) <= kSameX || std::fabs(pT->m_vPoint.x - dMid) <= kSameX)
				add(e);
		}
	}
}

double CXLCheckListFloor::GetCantileverDeflection(long nSide, CString strLoadCase)
{
	CVelmoCalcStd* pCalcStd = m_pStd->GetVelmoCalcStd();
	CFEMManage* pFEM = pCalcStd ? pCalcStd->GetCantileverFemData(0) : nullptr;
	if (pFEM == nullptr)
		return 0.0;
	const long nCase = pFEM->GetLoadCaseIndex(strLoadCase);
	if (nCase < 0)
		return 0.0;
	CPtrArray arrElement;
	GetCantileverElements(pFEM, nSide, arrElement);
	double dMax = 0.0;
	for (INT_PTR i = 0; i < arrElement.GetSize(); ++i)
	{
		long* pIndex = static_cast<long*>(arrElement.GetAt(i));
		const CElement* pE = pFEM->GetElement((WORD)*pIndex);
		delete pIndex;
		const CJoint* pS = StartJoint(pFEM, pE);
		const CJoint* pT = EndJoint(pFEM, pE);
		const CResultForce* pRS = pS ? pS->GetResultForce(nCase) : nullptr;
		const CResultForce* pRT = pT ? pT->GetResultForce(nCase) : nullptr;
		if (pRS == nullptr || pRT == nullptr)
			continue;
		if (std::fabs(pRS->m_vDisp.z) > std::fabs(dMax))
			dMax = pRS->m_vDisp.z;
		if (std::fabs(pRT->m_vDisp.z) > std::fabs(dMax))
			dMax = pRT->m_vDisp.z;
	}
	return dMax * 1000.0;  // m to mm
}

SDeflectionCase CXLCheckListFloor::GetDeflectionCase(long nSide, const char* szCase)
{
	SDeflectionCase dc;
	dc.szCase = szCase;
	CCalcData* pCalc = m_pStd->GetDataManage()->GetCalcData();
	const CString strCase = szCase;
	// The tank and trailer cases exist only for the vehicles the design applies.
	if (pCalc && ((strCase == "TK MIN" && !hll_input::IsTank(pCalc)) ||
	              (strCase == "TR MIN" && !hll_input::IsTrailer(pCalc))))
	{
		dc.bApplied = false;
		return dc;
	}
	CVelmoCalcStd* pCalcStd = m_pStd->GetVelmoCalcStd();
	CFEMManage* pFEM = pCalcStd ? pCalcStd->GetCantileverFemData(0) : nullptr;
	dc.bFound = pFEM != nullptr && pFEM->GetLoadCaseIndex(strCase) >= 0;
	if (dc.bFound)
		dc.dDeflection = std::fabs(GetCantileverDeflection(nSide, strCase));
	return dc;
}

void CXLCheckListFloor::GetMaxUpperFlangeWidth(double& dWidth, double& dThick)
{
	dWidth = 0.0;
	dThick = 0.0;
	CDararIzidurApp* pBridge = m_pStd->GetDataManage()->GetBridge();
	CPlateBxFinder finder(pBridge->GetGirder(0));
	// Every flagged Bx but the last.
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_STT_GIRDER | BX_END_GIRDER | BX_UPPERFLANGE);
	     pBx != nullptr && finder.GetBxFixNext() != nullptr; pBx = finder.GetBxNext())
	{
		const CPlateFactChain* pFlange = pBx->GetFactChain(0, TRUE);
		const double w = pFlange ? pFlange->m_dWidth : 0.0;
		if (w <= dWidth)
			continue;
		dWidth = w;
		const CPlateFactChain* pWeb = pBx->GetFactChain(2, TRUE);
		dThick = std::max(dThick, pWeb ? pWeb->m_dThick : 0.0);
	}
}

double CXLCheckListFloor::GetAllowDeflection(long nPart)
{
	CDararIzidurApp* pBridge = m_pStd->GetDataManage()->GetBridge();
	const long nG = pBridge->GetGirdersu();
	if (nG < 1 || nPart < 0 || nPart > 2)
		return 0.0;
	// Widths across the deck: the left overhang, the girder spacings, the
	// right overhang.
	std::vector<double> vWidth;
	vWidth.push_back(pBridge->GetWidthSlabLeft());
	for (long g = 0; g + 1 < nG; ++g)
		vWidth.push_back(std::fabs(pBridge->GetGirder(g + 1)->m_dGirderCenter - pBridge->GetGirder(g)->m_dGirderCenter));
	vWidth.push_back(pBridge->GetWidthSlabRight());

	double bf = 0.0, tw = 0.0;
	GetMaxUpperFlangeWidth(bf, tw);
	// The design span of a cantilever ends 300 mm beyond the barrier and
	// ends a quarter of the flange outstand outside the web face; the quarter
	// shortens both cantilevers, as the deck design's span of the same
	// cantilevers does.
	const double dQuarter = bf / 4.0 - tw / 4.0;
	auto barrier = [](const CCentSeparation* pGuard) { return pGuard ? pGuard->GetWidth() + pGuard->m_D1 : 0.0; };
	if (nPart == 0)
		return (vWidth.front() - barrier(pBridge->GetGuardFencLeft()) - 300.0 - tw / 2.0 - dQuarter) / 300.0;
	if (nPart == 1)
		return (vWidth.back() - barrier(pBridge->GetGuardFencRight()) - 300.0 - tw / 2.0 - dQuarter) / 300.0;
	// One girder spans nothing between girders: no allowable (the sheet
	// names the missing span).
	if (nG < 2)
		return 0.0;
	// Over three girders and more the span is the effective span of a slab
	// on steel girders, as the deck design spans the same slab: the spacing
	// less the web and the two half outstands (bf − tw) / 2, which ends the
	// span inside the web faces and never beyond the girder spacing.
	double S = *std::max_element(vWidth.begin() + 1, vWidth.end() - 1);
	if (nG != 2)
		S = S - tw - (bf - tw) / 2.0;
	return S * 0.00125;  // S / 800
}
