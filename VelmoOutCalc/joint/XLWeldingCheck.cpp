// The weld chapter: the fixed rule text, the fillet size table and the
// shear stress table of the flange-to-web welds of every girder section of
// the frame model.

#include "VelmoOutCalc/joint/XLWeldingCheck.h"
#include "VelmoOutCalc/joint/FilletSizeHead.h"

#include "VelmoOutCalc/report/NumberFit.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Kelvo/FEMManage.h>
#include <Kelvo/FrameSection.h>
#include <Tabwerk/XLControl.h>
#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoCalc/deckdesign/CalcGeneral.h>
#include <VelmoCalc/design/PlateDesigCalc.h>
#include <VelmoCalc/design/WeldDeckMoment.h>
#include <VelmoCalc/stress/AllowStress.h>
#include <VelmoCalc/stress/FemStressCalc.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/crossmember/PlateFactChain.h>
#include <VelmoData/girder/PlateGirderApp.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <iterator>

namespace weld_chapter
{
// The flange key of the stress table and of its cell names.
const char* const kFlangeKey[2] = {"UPPER", "LOWER"};

// The place that governs a girder section of the frame model: the girder
// and station of its largest shear and the Bx where its plates are taken.
struct SectionPlace
{
	long nSec = 0;
	long nG = 0;
	double dSta = 0.0;
	double dStaSec = 0.0;
	// The side of dStaSec whose plates are the section's: at a change point
	// the plates of the point itself are those of the next stretch.
	long nSide = 0;
	CPlateGirderApp* pGir = nullptr;
	CPlateBasicIndex* pBx = nullptr;
};

bool FindSectionPlace(CFemModelingCalc& fem, CDataManage* pDM, const CFrameSection* pSec, SectionPlace& place)
{
	// Cross beams, slab and variable sections have no flange-to-web welds here.
	if (!pSec || pSec->m_nKind != 0)
		return false;
	place.nSec = std::atol(pSec->m_szName);
	place.nG = -1;
	place.dSta = 0.0;
	fem.GetMaxForcePositionOfSection(place.nSec, place.nG, place.dSta, 0, 2, 1);
	if (place.nG < 0)
		place.nG = 0;
	place.nSide = 0;
	place.dStaSec = fem.GetStationSecJewon(place.nSec, place.nG, place.dSta, place.nSide);
	CDararIzidurApp* pBridge = pDM ? pDM->GetBridge() : nullptr;
	place.pGir = pBridge ? pBridge->GetGirder(place.nG) : nullptr;
	place.pBx = CXLWeldingCheck::GetSectionBx(place.pGir, place.dStaSec, place.nSide);
	return place.pBx != nullptr;
}

double Thick(CPlateBasicIndex* pBx, long nKind)
{
	CPlateFactChain* p = pBx ? pBx->GetFactChain(nKind, TRUE) : nullptr;
	return p ? p->m_dThick : 0.0;
}

// Fills the "%s" places of a format with the addresses of the named cells.
CString Formula(CVelmoOutCalcXL* pCell, const char* szFormat, std::initializer_list<CString> names)
{
	CString str = szFormat;
	for (const CString& name : names)
	{
		const int n = str.Find("%s");
		if (n < 0)
			break;
		str = str.Left(n) + pCell->GetCellRef(name) + str.Mid(n + 2);
	}
	return str;
}
}  // namespace weld_chapter

double CXLWeldingCheck::GetUseFilletSize(CPlateBasicIndex* pBx, long nFlange)
{
	// The weld the drawings and the weld quantities show, not one made up
	// from the plates here: then the bounds below check a designed size.
	CPlateGirderApp* pGir = pBx ? pBx->GetGirder() : nullptr;
	return pGir ? pGir->GetSizeWeldFillet(pBx, nFlange, 2, 0) : 0.0;
}

CPlateBasicIndex* CXLWeldingCheck::GetSectionBx(CPlateGirderApp* pGir, double dStaSec, long nSide)
{
	// The weld review of the design steps takes the same Bx.
	return plate_weld::SectionPlateBx(pGir, dStaSec, nSide);
}

void CXLWeldingCheck::WriteWeld()
{
	SetLines(0);
	m_pCalcXL->ClearCellNames();
	struct Line
	{
		const char* szText;
		const char* szCol;
		long nAdv;
	};
	static const Line lines[] = {
	    {"5.2 용접부의 검토", "B", 1},
	    {"·주요부재의 응력을 전달하는 필렛용접의 치수는 다음의 제한내에 있는 것을 표준으로 한다.", "B", 1},
	    {"  다만 최소 모재의 두께가 8mm이상인 경우는 필렛용접 치수를 6mm이상으로 한다.", "B", 0},
	    {"(☞ 도.설.기 3.5.2.4)", "U", 1},
	    {"t₁:  얇은쪽 모재의 두께 (mm)", "L", 1},
	    {"t₁＞ S  ≥ √2·t₂", "B", 0},
	    {"t₂:  두꺼운쪽 모재의 두께 (mm)", "L", 1},
	    {"S  :  필렛용접 치수 (mm)", "L", 1},
	    {"가) 플랜지와 복부판의 용접부 검토", "B", 1},
	};
	for (const Line& l : lines)
		m_pCalcXL->SetXLText(m_pXL, l.szText, &m_nRow, l.szCol, l.szCol, l.nAdv, 1, 9, 0, 0, "", 3);

	WriteFilletSize();
	WriteWeldStress();

	m_pCalcXL->ClearCellNames();
	WriteJijumStiffWeld(0);
	m_pCalcXL->ClearCellNames();
	WriteJijumStiffWeld(1);
	// Section moduli and forces of seven digits and more in the narrow
	// columns take fewer decimals rather than show "###".
	if (m_pXL != nullptr)
		number_fit::FitDecimals(m_pXL);
}

void CXLWeldingCheck::WriteFilletSize()
{
	// No remark column on this sheet.
	static const fillet_head::Layout kLayout = {
	    "J", "Q", "X", 3,
	    {{"B", "D"}, {"E", "J"}, {"K", "R"}, {"S", "Z"}, {nullptr, nullptr}},
	    {{"E", "F"}, {"G", "H"}, {"I", "J"}, {"K", "L"}, {"M", "N"}, {"O", "P"}, {"Q", "R"}, {"S", "T"},
	     {"U", "V"}, {"W", "X"}, {"Y", "Z"}}};
	fillet_head::WriteHead(m_pCalcXL, m_pXL, *this, kLayout);

	CVelmoCalcStd* pCalcStd = m_pStd->GetVelmoCalcStd();
	CFEMManage* pFEM = pCalcStd ? pCalcStd->GetModelingFemData(0) : nullptr;
	CFemModelingCalc fem(m_pStd->GetDataManage(), pCalcStd);
	long i = 0;
	for (long n = 0; pFEM && n < pFEM->GetFrameSectionSize(); ++n)
	{
		weld_chapter::SectionPlace place;
		if (!weld_chapter::FindSectionPlace(fem, m_pStd->GetDataManage(), pFEM->GetFrameSection(n), place))
			continue;
		WriteFilletSizeRow(i++, weld_chapter::Thick(place.pBx, 0), weld_chapter::Thick(place.pBx, 1),
		                   weld_chapter::Thick(place.pBx, 2), GetUseFilletSize(place.pBx, 0),
		                   GetUseFilletSize(place.pBx, 1));
	}
	SetLines(1);
}

void CXLWeldingCheck::WriteFilletSizeRow(long i, double dTu, double dTl, double dTw, double dUpperUse,
                                         double dLowerUse)
{
	using weld_chapter::Formula;
	CVelmoOutCalcXL* x = m_pCalcXL;
	auto name = [i](const char* szName)
	{
		CString s;
		s.Format("%s_%ld", szName, i);
		return s;
	};
	auto number = [&](double d, const char* c1, const char* c2, const CString& strName, long nDec)
	{ x->SetXLNumberSpan(m_pXL, d, &m_nRow, c1, c2, 1, 3, 9, 0, 6, strName, nDec, 1, 2); };
	auto text = [&](const CString& s, const char* c1, const char* c2, short nStyle, const CString& strName,
	                long nDec) { x->SetXLTextSpan(m_pXL, s, &m_nRow, c1, c2, 1, nStyle, 9, 0, 6, strName, nDec, 1, 2); };
	auto given = [](double d) { return std::isfinite(d) && d > 0.0; };
	// A plate or size not given stands named in its own cell.
	auto input = [&](double d, const char* c1, const char* c2, const CString& strName, const char* szSymbol)
	{
		if (given(d))
			number(d, c1, c2, strName, 0);
		else
			text(CString(szSymbol) + " 없음", c1, c2, 3, "", 3);
	};
	// Smin: √(2·t₂) of the thicker plate, at least 6 mm where the thinner
	// plate is 8 mm or more.  The verdict wants Smin ≤ Suse ≤ Smax, Smax
	// being the thinner plate t₁.
	static const char* const kMin = "=IF(%s<8,SQRT(2*MAX(%s,%s)),MAX(6,SQRT(2*MAX(%s,%s))))";
	static const char* const kVerdict = "=IF(AND(%s<=%s,%s>=%s),\"OK\",\"NG\")";

	CString strTitle;
	strTitle.Format("단면 - %ld", i + 1);
	text(strTitle, "B", "D", 3, "", 3);
	input(dTu, "E", "F", name("TU"), "tu");
	input(dTl, "G", "H", name("TL"), "tl");
	input(dTw, "I", "J", name("TW"), "tw");
	struct Weld
	{
		const char* szKey;
		const char* szFlange;
		double dT, dUse;
		const char *cMax1, *cMax2, *cMin1, *cMin2, *cUse1, *cUse2, *cVerdict1, *cVerdict2;
	};
	const Weld welds[] = {{"UPPER", "TU", dTu, dUpperUse, "K", "L", "M", "N", "O", "P", "Q", "R"},
	                      {"LOWER", "TL", dTl, dLowerUse, "S", "T", "U", "V", "W", "X", "Y", "Z"}};
	for (const Weld& w : welds)
	{
		auto key = [&](const char* szName)
		{
			CString s;
			s.Format("%s_%s", w.szKey, szName);
			return name(s);
		};
		const CString tf = name(w.szFlange), tw = name("TW");
		const bool bPlates = given(w.dT) && given(dTw);
		if (bPlates)
		{
			text(Formula(x, "=MIN(%s,%s)", {tf, tw}), w.cMax1, w.cMax2, 0, key("S_MAX"), 1);
			text(Formula(x, kMin, {key("S_MAX"), tf, tw, tf, tw}), w.cMin1, w.cMin2, 0, key("S_MIN"), 1);
		}
		else
		{
			text("-", w.cMax1, w.cMax2, 0, "", 3);
			text("-", w.cMin1, w.cMin2, 0, "", 3);
		}
		input(w.dUse, w.cUse1, w.cUse2, key("SUSE_UP"), "Suse");
		if (bPlates && given(w.dUse))
			text(Formula(x, kVerdict, {key("S_MIN"), key("SUSE_UP"), key("S_MAX"), key("SUSE_UP")}), w.cVerdict1,
			     w.cVerdict2, 0, "", 3);
		else
			text("NG", w.cVerdict1, w.cVerdict2, 0, "", 3);
	}
	SetLines(1);
}

void CXLWeldingCheck::WriteWeldStress()
{
	CVelmoOutCalcXL* x = m_pCalcXL;
	auto text = [&](const char* szText, const char* c1, const char* c2, long nAdv, short nStyle, long nAlign)
	{ x->SetXLText(m_pXL, szText, &m_nRow, c1, c2, nAdv, nStyle, 9, 0, nAlign, "", 3); };
	auto span2 = [&](const char* szText, const char* c1, const char* c2)
	{ x->SetXLTextSpan(m_pXL, szText, &m_nRow, c1, c2, 2, 0, 9, 0, 6, "", 0, 0, 2); };

	text("2) 용접부의 응력 검토", "B", "B", 0, 1, 0);
	text("용접부에 작용하는 전단응력", "L", "L", 0, 1, 0);
	text("[용접강도로교 표준시방서] 26Page", "S", "S", 1, 1, 0);

	// The girder with its two fillet welds, the labels on its dimension lines.
	x->CopyXLPicture(m_pXL, "용접부응력검토1", m_nRow, "B");
	text("tu", "F", "F", 1, 0, 6);
	text("s", "B", "B", 1, 0, 6);
	text("Yvsu", "H", "I", 2, 0, 6);
	text("Yvsl", "H", "I", 1, 0, 6);
	text("tl", "B", "B", 1, 0, 6);
	text("B", "D", "D", 0, 0, 6);
	SetLines(2);
	x->CopyXLPicture(m_pXL, "용접부응력검토", m_nRow, "B");
	SetLines(1);
	text("s", "E", "F", 1, 0, 6);
	text("s", "B", "B", 0, 0, 6);
	SetLines(-9);

	// υ = S·Q / (Iv·Σa) < υa beside the pictures.
	span2("υ", "L", "L");
	span2("=", "M", "M");
	x->SetXLTextLine(m_pXL, "S · Q", &m_nRow, "N", "P", 0, 0, 9, 0, 6, "", 3);
	span2("<", "Q", "Q");
	span2("υa ", "R", "R");
	SetLines(1);
	text("Iv·Σa", "N", "P", 1, 0, 6);

	struct Legend
	{
		const char* szText;
		const char* szCol;
		bool bSymbol;  // symbol, separator and "=" cells are centred
		long nAdv;
	};
	static const Legend legend[] = {
	    {"υ", "L", true, 0}, {":", "M", true, 0}, {"전단 응력 (MPa)", "N", false, 1},
	    {"υa", "L", true, 0}, {":", "M", true, 0}, {"허용 전단 응력", "N", false, 0},
	    {"(☞ 도.설.기 3.3.2.1) ", "U", false, 1},
	    {"S", "L", true, 0}, {":", "M", true, 0}, {"총 작용전단력 (N)", "N", false, 1},
	    {"Q", "L", true, 0}, {":", "M", true, 0}, {"용접선 외측 플랜지의 총단면의 중립축에 관한", "N", false, 1},
	    {"단면 1차 모멘트 (mm³)", "N", false, 0}, {"=", "T", true, 0}, {"A(mm²)·Y(mm)", "U", false, 1},
	    {"y", "N", true, 0}, {"=", "O", true, 0}, {"Yvsu(l) - tu(l)/2", "P", false, 1},
	    {"Iv", "L", true, 0}, {"=", "M", true, 0}, {"총단면의 중립축에 관한 단면 2차 모멘트(mm⁴)", "N", false, 1},
	    {"Σa", "L", true, 0}, {":", "M", true, 0}, {"필렛 용접의 목두께의 총합 (mm)", "N", false, 0},
	    {"=", "U", true, 0}, {"2EA × s /  √2", "V", false, 1},
	    {"s", "L", true, 0}, {":", "M", true, 0}, {"필렛 용접 치수 (mm)", "N", false, 1},
	    // The slab's shear reaches the web through the upper flange's welds.
	    {"Qd", "L", true, 0}, {":", "M", true, 0},
	    {"상부 용접부는 바닥판 환산단면(부모멘트부는 철근)의 단면 1차 모멘트를 Q에 더함", "N", false, 1},
	    // The shear by stage: the steel section carries the loads placed
	    // before the deck hardens (on a TU girder the steel with its binding
	    // concrete those after the concrete hardens: its own line below).
	    {"Ss", "L", true, 0}, {":", "M", true, 0},
	};
	CDataManage* pDM = m_pStd->GetDataManage();
	const BOOL bTU = pDM && pDM->GetBridge() && pDM->GetBridge()->IsTUGir();
	for (const Legend& l : legend)
		text(l.szText, l.szCol, l.szCol, l.nAdv, l.bSymbol ? 0 : 1, l.bSymbol ? 6 : 0);
	// The stage rule beside "Ss", its words and its formula on lines of
	// their own: on one line it ran past the portrait page's width (to
	// 536 pt, a TU girder's to 887 pt), and the whole sheet printed smaller.
	static const Legend kStages[] = {{"합성전 고정하중 전단력은 강재단면의 Qs/Is로:", "N", false, 1},
	                                 {"υ = {(S-Ss)·Q/Iv + Ss·Qs/Is} / Σa", "P", false, 2}};
	static const Legend kTUStages[] = {{"강재 자중은 강재단면의 Qs/Is, 구속콘크리트 경화 후", "N", false, 1},
	                                   {"바닥판 합성전 하중(Sc)은 강재+구속콘크리트 단면의 Qc/Ic로:", "N", false, 1},
	                                   {"υ = {(S-Ss-Sc)·Q/Iv + Ss·Qs/Is + Sc·Qc/Ic} / Σa", "P", false, 2}};
	const Legend* pStage = bTU ? std::begin(kTUStages) : std::begin(kStages);
	const Legend* pStageEnd = bTU ? std::end(kTUStages) : std::end(kStages);
	for (; pStage != pStageEnd; ++pStage)
		text(pStage->szText, pStage->szCol, pStage->szCol, pStage->nAdv, 1, 0);
	text("응력 검토 결과", "B", "B", 1, 1, 0);

	CVelmoCalcStd* pCalcStd = m_pStd->GetVelmoCalcStd();
	CFEMManage* pFEM = pCalcStd ? pCalcStd->GetModelingFemData(0) : nullptr;
	CFemModelingCalc fem(pDM, pCalcStd);
	CFemStressCalc stress(pDM, pCalcStd);
	CCalcGeneral* pCalcGeneral = m_pStd->GetCalcGeneral();

	for (long k = 0; k < 2; ++k)
	{
		text(k == 0 ? "① 상부 플랜지와 복부판" : "② 하부 플랜지와 복부판", "B", "B", 1, 1, 0);
		auto head = [&](const char* szText, const char* c1, const char* c2, long nRows)
		{ x->SetXLTextSpan(m_pXL, szText, &m_nRow, c1, c2, nRows, 0, 9, 0, 6, "", 3, 1, 2); };
		head("구 분", "A", "C", 2);
		static const char* const empties[][2] = {{"D", "E"}, {"F", "F"}, {"G", "H"}, {"I", "J"},
		                                         {"K", "L"}, {"M", "N"}, {"O", "Q"}, {"R", "R"},
		                                         {"S", "T"}, {"U", "W"}, {"X", "Z"}};
		for (const auto& e : empties)
			head("", e[0], e[1], 2);
		head("비고", "AA", "AA", 2);
		struct Head
		{
			const char* szSymbol;
			const char* szUnit;
			const char* c1;
			const char* c2;
			short nUnitSize;
		};
		const Head heads[] = {{"Smax", "(kN)", "D", "E", 9},
		                      {k == 0 ? "tu" : "tl", "(mm)", "F", "F", 8},
		                      {k == 0 ? "Bu" : "Bl", "(mm)", "G", "H", 9},
		                      {"A", "(mm²)", "I", "J", 9},
		                      {k == 0 ? "Yvsu" : "Yvsl", "(mm)", "K", "L", 9},
		                      {"Q", "(mm³)", "M", "N", 9},
		                      {"Iv", "(mm⁴)", "O", "Q", 9},
		                      {"s", "(mm)", "R", "R", 8},
		                      {"Σa", "(mm)", "S", "T", 9},
		                      {"υ", "(MPa)", "U", "W", 8},
		                      {"υa", "(MPa)", "X", "Z", 8}};
		const long nLast = (long)(sizeof(heads) / sizeof(heads[0])) - 1;
		for (long h = 0; h <= nLast; ++h)
			x->SetXLText(m_pXL, heads[h].szSymbol, &m_nRow, heads[h].c1, heads[h].c2, h == nLast ? 1 : 0, 0, 9, 0, 6,
			             "", 3);
		for (long h = 0; h <= nLast; ++h)
			x->SetXLText(m_pXL, heads[h].szUnit, &m_nRow, heads[h].c1, heads[h].c2, h == nLast ? 1 : 0, 0,
			             heads[h].nUnitSize, 0, 6, "", 3);

		long i = 0;
		for (long n = 0; pFEM && n < pFEM->GetFrameSectionSize(); ++n)
		{
			weld_chapter::SectionPlace place;
			if (!weld_chapter::FindSectionPlace(fem, pDM, pFEM->GetFrameSection(n), place))
				continue;
			long nG = place.nG;
			double dSta = place.dSta;
			const double dSigned = stress.GetElementForce(0, 0, nG, dSta, 4);
			const double dSmax = std::fabs(dSigned);
			// The section the largest shear acts on: its moment's sign
			// there decides between the composite and the cracked section
			// (the section's largest moment may stand in another region).
			// It is read where the shear acts, of the section's own plates:
			// the station of the plates is an end of the section's stretch,
			// read on its side; a place at the other end is read on the
			// other side, and inside the stretch both sides agree.  A
			// girder of varying depth has another section at that end.
			// The composite section is the one the flange stresses are
			// checked on, the deck of its effective width (도로교설계기준
			// 3.8.4): Q and Iv of the girder's whole share of the deck
			// would take more deck than acts with the girder.
			dSta = place.dSta;
			const long nSideAtShear = std::fabs(place.dSta - place.dStaSec) < 0.5 ? place.nSide : -place.nSide;
			fem.GetSectionCoefficient(place.nG, place.dSta, 1, 0.0, nSideAtShear);
			stress.GetSectionStress(place.nG, dSta, 1, 0.0, nSideAtShear);
			const bool bPositive = stress.IsPositive(4, place.nG, dSta) != 0;
			CAllowStress allow(0, k);
			CString strGrade, strWebGrade, strOther;
			if (pCalcGeneral)
			{
				pCalcGeneral->GetMaterial(place.pBx, k, strGrade, strOther);
				pCalcGeneral->GetMaterial(place.pBx, 2, strWebGrade, strOther);
			}
			auto value = [&](const char* szKey)
			{ return bPositive ? fem.GetMapValueSecCo(szKey) : stress.GetMapValueSecStress(szKey); };
			const double dYv = std::fabs(value(k == 0 ? "Yvsu" : "Yvsl"));
			const double dTf = weld_chapter::Thick(place.pBx, k);
			CPlateGirderApp* pGir = pDM->GetBridge()->GetGirder(place.nG);
			// The width on the side the section coefficients were read.
			const double dBf = pGir ? pGir->GetWidthOnStation(dSta, k == 0, nSideAtShear < 0 ? FALSE : TRUE) : 0.0;
			const double dS = GetUseFilletSize(place.pBx, k);
			// The weld joins the flange to the web: the weaker of the two
			// steels' allowables (도로교설계기준 3.3.2.1).
			const double dAllow =
			    allow.GetAllowStressOfJoint(strGrade, dTf, strWebGrade, weld_chapter::Thick(place.pBx, 2));
			const double dIv = bPositive ? fem.GetMapValueSecCo(bTU ? "Ivd33" : "Iv33") : stress.GetMapValueSecStress("Irv");
			const double dQd = k == 0 ? plate_weld::DeckFirstMomentAboveWeld(fem, stress, bPositive, bTU != FALSE) : 0.0;
			// The pre-composite loads' shear acts on the steel section alone
			// (도로교설계기준 3.5): its part of S goes with Q and I of that
			// section, the rest with those of the row.
			// On a TU girder the steel with its binding concrete takes the
			// loads between the two hardenings.
			const plate_weld::SteelStage st = plate_weld::ReadSteelStage(fem, stress, dSigned, bTU != FALSE, bPositive);
			WriteWeldStressRow(weld_chapter::kFlangeKey[k], i++, dSmax, dTf, dBf, dYv, dIv, dS, dAllow, dQd, st,
			                   plate_weld::StageFirstMoments(st, k == 0, dTf, dBf));
		}
		SetLines(1);
	}
}

void CXLWeldingCheck::WriteWeldStressRow(const CString& strKey, long i, double dSmax, double dTf, double dBf,
                                         double dYv, double dIv, double dS, double dAllow, double dQd,
                                         const plate_weld::SteelStage& stage, const plate_weld::StageMoments& q)
{
	using weld_chapter::Formula;
	CVelmoOutCalcXL* x = m_pCalcXL;
	auto name = [&](const char* szName)
	{
		CString s;
		s.Format("%s_%s_%ld", szName, (LPCTSTR)strKey, i);
		return s;
	};
	auto number = [&](double d, const char* c1, const char* c2, const CString& strName, long nDec)
	{ x->SetXLNumberSpan(m_pXL, d, &m_nRow, c1, c2, 1, 3, 9, 0, 6, strName, nDec, 1, 2); };
	auto text = [&](const CString& s, const char* c1, const char* c2, short nStyle, const CString& strName,
	                long nDec) { x->SetXLTextSpan(m_pXL, s, &m_nRow, c1, c2, 1, nStyle, 9, 0, 6, strName, nDec, 1, 2); };

	// An input the analysis or the tables did not give (a section modulus of
	// 0, a grade without an allowable) is named in its cell, and the row
	// fails instead of showing an error or nan.
	auto given = [](double d, bool bPositive) { return std::isfinite(d) && (!bPositive || d > 0.0); };
	const bool bSmax = given(dSmax, false), bTf = given(dTf, true), bBf = given(dBf, true);
	const bool bYv = given(dYv, false), bIv = given(dIv, true), bS = given(dS, true), bAllow = given(dAllow, true);
	auto input = [&](bool bGiven, double d, const char* c1, const char* c2, const char* szName, const char* szSymbol,
	                 long nDec) {
		if (bGiven)
			number(d, c1, c2, name(szName), nDec);
		else
			text(CString(szSymbol) + " 없음", c1, c2, 0, "", 3);
	};

	CString strTitle;
	strTitle.Format("단면 - %ld", i + 1);
	text(strTitle, "A", "C", 3, "", 3);
	input(bSmax, dSmax, "D", "E", "SMAX", "Smax", 1);
	input(bTf, dTf, "F", "F", "TU", "t", 0);
	input(bBf, dBf, "G", "H", "B", "B", 1);
	const bool bA = bTf && bBf;
	if (bA)
		text(Formula(x, "=ROUND(%s*%s,3)", {name("TU"), name("B")}), "I", "J", 0, name("A"), 1);
	else
		text("-", "I", "J", 0, "", 3);
	input(bYv, dYv, "K", "L", "YVSU", "Yv", 1);
	const bool bQ = bA && bYv;
	// The deck's share goes into the formula as its rounded value, so that
	// the cell shows how Q is made up.
	CString strQ = "=ROUND(%s*(%s-%s/2),3)";
	if (std::isfinite(dQd) && dQd > 0.0)
		strQ.Format("=ROUND(%%s*(%%s-%%s/2)+%.0f,3)", dQd);
	if (bQ)
		text(Formula(x, strQ, {name("A"), name("YVSU"), name("TU")}), "M", "N", 0, name("Q"), 0);
	else
		text("-", "M", "N", 0, "", 3);
	CString strCell;
	strCell.Format("M%ld", m_nRow);
	if (m_pXL && bQ)
		m_pXL->SetNumberFormat(strCell, strCell, "0.0E+00");
	input(bIv, dIv, "O", "Q", "IV", "Iv", 0);
	CString strFirst, strLast;
	strFirst.Format("O%ld", m_nRow);
	strLast.Format("Q%ld", m_nRow);
	if (m_pXL && bIv)
		m_pXL->SetNumberFormat(strFirst, strLast, "0.000E+00");
	input(bS, dS, "R", "R", "S", "s", 0);
	if (bS)
		text(Formula(x, "=ROUND(2*%s/SQRT(2),3)", {name("S")}), "S", "T", 0, name("SIGMAA"), 2);
	else
		text("-", "S", "T", 0, "", 3);
	const char* szMissing = !bSmax ? "Smax" : !bTf ? "t" : !bBf ? "B" : !bYv ? "Yv" : !bIv ? "Iv" : !bS ? "s" : nullptr;
	if (szMissing == nullptr)
	{
		text(Formula(x, plate_weld::StagedWeldFormula(stage, q, 3), {name("SMAX"), name("Q"), name("IV"), name("SIGMAA")}),
		     "U", "W", 0, name("NU"), 1);
	}
	else
		text(CString(szMissing) + " 없음", "U", "W", 0, "", 3);
	input(bAllow, dAllow, "X", "Z", "ANU", "υa", 0);
	if (szMissing == nullptr && bAllow)
		text(Formula(x, "=IF(%s>%s,\"NG\",\"OK\")", {name("NU"), name("ANU")}), "AA", "AA", 0, "", 3);
	else
		text("NG", "AA", "AA", 0, "", 3);
	SetLines(1);
}
