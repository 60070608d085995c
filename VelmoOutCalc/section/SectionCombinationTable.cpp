// The two stress-combination tables that close the combined-stress block of
// a section, in both moment regions.  The first table lists per load
// combination the acting and allowable stresses of the deck (concrete
// slab under positive moment, deck bars under negative moment) and of the
// steel flanges; the second checks the steel flanges ((f/fa)² and the
// interaction with the web shear), on a hybrid section after the
// allowables reduced by the combination's hybrid factor.
//
// Every combination row is one entry of kCombinationRows; the blocks only
// walk that table.  The names of one family ("STEEL_ACT_UPPER_" + key ...)
// stand in one column on consecutive rows in key order: the governing
// combination is picked later with MAX and INDEX/MATCH over those ranges.
//
// The steel cells of every row whose loads twist the section after
// composite action carry the warping normal stress of that row's own
// torsion, by the sign of the flange's stress after composite action under
// the same loads and only while the warping parameter "A" is below 10: "FW"
// (live load) from row 2 on, "FW_W" (wind alone) in row 7 and "FW_WL" (live
// load and half the wind) in the half-wind rows, which therefore build on
// one another as rows 3 to 6 do, not on rows 2 to 6.  Each flange takes the
// stress at its own tip (the lower flange "FW_DN", "FW_W_DN", "FW_WL_DN"),
// which differ when the flanges do.  The same section's text report states
// the same stresses.
//
// Under negative moment every lower-flange row takes row 1's "USE_FCA",
// the smaller of the outstand and the lateral-buckling allowables, row 7
// (dead load and wind) too: the compression flange buckles laterally
// between the cross beams in every combination (도로교설계기준 3.3.2,
// 표 3.3.4(b)), the wind only raises the allowable (by 1.2 in row 7).
// The increase factor of every allowable is the row's of
// allow_increase::kGirderRows, the one the flange check and the section
// text take: the creep and shrinkage rows 1.15 on the upper flange of a
// positive section only (on row 1's base on TU bridges, row 2's
// otherwise), the temperature rows 1.15, row 7 (dead load and wind, no live
// load) the wind-alone 1.2, the rows with live load and half the wind 1.25,
// those with the temperature difference as well 1.35, on the deck and both
// flanges of either region alike.
// Row 1 (the girder's weight and the wet slab on the steel alone) takes
// each flange's allowable by the sign of its own steel-stage stress, not by
// the region's: near a point of contraflexure the steel stage may bend the
// section against the region's moment, and a flange it compresses then
// needs its buckling allowable (the smaller of the local buckling of
// 도로교설계기준 표 3.4.4 and the lateral buckling of 표 3.3.2 over the
// cross-beam panel), one it pulls the tension allowable of its own grade
// and thickness: the same allowables the flange check takes.  The rows
// after it keep the region's rule on their own base.  TU bridges keep row
// 1 by the region (their stage has no bracing distance).
// Deck bars in compression are held to the bars' own compressive allowable
// ("REBAR_FCA", by the bar grade), never to the steel flange's "USE_FCA".
// The hybrid factor of a row is that of the section its loads act on: the
// steel alone ("Hy_Pre_R") only for row 1; every row with loads after
// composite action, the dead load and wind of row 7 too, takes the
// composite section's "Hy_Pos_R".
#include "VelmoOutCalc/section/XLSectionCheck.h"

#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/section/SectionRows.h"

#include <Tabwerk/XLControl.h>
#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <VelmoCalc/stress/AllowIncrease.h>
#include <VelmoCalc/stress/AllowStress.h>
#include <VelmoCalc/stress/FemStressCalc.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/girder/PlateGirderApp.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace section_combination
{

// A formula and its operands, space separated.  An operand is a cell name,
// a load role "$D" (dead load after composition), "$L" live, "$C" creep,
// "$S" shrinkage, "$T" temperature, "$W" wind, "$P" dead load on the steel
// alone, "@key" the acting cell of the same family and edge with that key,
// or "@" the acting cell of the row itself.
struct CellFormula
{
	const char* format;
	const char* operands;
};

// The base allowables of a steel flange's row, as cell names: the row's
// increase factor of allow_increase::kGirderRows multiplies them.
struct SteelAllowBase
{
	const char* upperPosTU;   // upper flange, positive moment, TU bridge
	const char* upperPos;     // upper flange, positive moment, other bridges
	const char* upperNeg;     // upper flange, negative moment
	const char* lowerPos;     // lower flange, positive moment
	const char* lowerNeg;     // lower flange, negative moment
};

struct CombinationRow
{
	const char* labelWind;    // the row label when wind load is designed for
	const char* labelPlain;   // the label without wind load (rows 1 to 6)
	const char* key;          // suffix of every named cell of the row
	const char* hybridSource; // the hybrid factor the row's "Hy_R%d" takes
	CellFormula deckAct;      // format nullptr: the cell stays empty, no name
	CellFormula steelAct;
	SteelAllowBase steelAllow;
	bool bWindOnly;
};

// The base allowables of the rows after the first two.
#define LATER_STEEL_BASE                                                                                          \
	{                                                                                                              \
		"STEEL_ALLOW_UPPER_1", "STEEL_ALLOW_UPPER_123", "STEEL_ALLOW_UPPER_1", "STEEL_ALLOW_LOWER_1",              \
		    "STEEL_ALLOW_LOWER_1"                                                                                  \
	}

const CombinationRow kCombinationRows[allow_increase::kGirderRowCount] = {
    {"1", "1", "1", "Hy_Pre_R", {nullptr, ""}, {"=%s", "$P"}, {"FCA", "ALLOW_FCA2", "FTA", "FTA", "USE_FCA"}, false},
    {"1+2+3", "1+2+3", "123", "Hy_Pos_R",
     {"=%s+%s", "$D $L"},
     {"=%s+%s+%s+IF(AND(%s<10,(%s+%s)>0),%s,IF(AND(%s<10,(%s+%s)<0),-%s,0))", "$D $L @1 A $D $L FW A $D $L FW"},
     {"STEEL_ALLOW_UPPER_1", "FCA", "STEEL_ALLOW_UPPER_1", "STEEL_ALLOW_LOWER_1", "STEEL_ALLOW_LOWER_1"}, false},
    {"1+2+3+5", "1+2+3+4", "1234", "Hy_R2", {"=%s+%s", "$C @123"}, {"=%s+%s", "$C @123"}, LATER_STEEL_BASE, false},
    {"1+2+3+5+6", "1+2+3+4+5", "12345", "Hy_R2", {"=%s+%s", "$S @1234"}, {"=%s+%s", "$S @1234"}, LATER_STEEL_BASE,
     false},
    {"1+2+3+5+6+7", "1+2+3+4+5+6", "12345+6", "Hy_R2", {"=%s+%s", "$T @12345"}, {"=%s+%s", "$T @12345"},
     LATER_STEEL_BASE, false},
    {"1+2+3+5+6-7", "1+2+3+4+5-6", "12345-6", "Hy_R2", {"=%s-%s", "@12345 $T"}, {"=%s-%s", "@12345 $T"},
     LATER_STEEL_BASE, false},
    {"1+2+4", "", "124", "Hy_Pos_R",
     {"=%s+%s", "$D $W"},
     {"=%s+%s+%s+IF(AND(%s<10,(%s+%s)>0),%s,IF(AND(%s<10,(%s+%s)<0),-%s,0))", "$D $P $W A $D $W FW_W A $D $W FW_W"},
     {"STEEL_ALLOW_UPPER_1", "STEEL_ALLOW_UPPER_123", "STEEL_ALLOW_UPPER_1", "FTA", "STEEL_ALLOW_LOWER_1"}, true},
    {"1+2+3+½4", "", "1234/2", "Hy_Pos_R",
     {"=%s+%s/2", "@123 $W"},
     {"=%s+%s+%s+%s/2+IF(AND(%s<10,(%s+%s+%s/2)>0),%s,IF(AND(%s<10,(%s+%s+%s/2)<0),-%s,0))",
      "$D $L @1 $W A $D $L $W FW_WL A $D $L $W FW_WL"},
     LATER_STEEL_BASE, true},
    {"1+2+3+½4+5", "", "1234/25", "Hy_Pos_R", {"=%s+%s/2", "@1234 $W"}, {"=%s+%s", "$C @1234/2"},
     LATER_STEEL_BASE, true},
    {"123½456", "", "1234/256", "Hy_Pos_R", {"=%s+%s/2", "@12345 $W"}, {"=%s+%s", "$S @1234/25"},
     LATER_STEEL_BASE, true},
    {"123½456+7", "", "1234/256+7", "Hy_Pos_R", {"=%s+%s/2", "@12345+6 $W"}, {"=%s+%s", "$T @1234/256"},
     LATER_STEEL_BASE, true},
    {"123½456-7", "", "1234/256-7", "Hy_Pos_R", {"=%s+%s/2", "@12345-6 $W"}, {"=%s-%s", "@1234/256 $T"},
     LATER_STEEL_BASE, true},
};
#undef LATER_STEEL_BASE

// The factor of an allowable as the formula's tail: "" for 1, else "*1.15".
std::string FactorText(double dFactor)
{
	if (dFactor == 1.0)
		return "";
	char sz[32];
	std::snprintf(sz, sizeof sz, "*%g", dFactor);
	return sz;
}

// The web shear stress of combination row n: the dead and live loads
// ("SHEAR_WEB") in the rows without wind, the dead load and the full wind
// in row 7, the live load with half the wind in the rows after it (the
// shear block's wind checks).  A sheet without the wind checks keeps the
// shear of the principal loads.
const char* RowShearName(CVelmoOutCalcXL& cells, long n)
{
	const char* szName = n < 6 ? "SHEAR_WEB" : (n == 6 ? "WIND_SHEAR_LIVELOAD" : "WIND_SHEAR_NONE_LIVELOAD");
	return cells.HasCellRef(szName) ? szName : "SHEAR_WEB";
}

// A formula and its operands built at run time.
struct BuiltFormula
{
	std::string format;
	std::string operands;
};

// The deck allowable of row n: row 1 the base allowable itself, the later
// rows by the sign of the acting stress, times the row's factor.  Deck bars
// in compression take the bars' own compressive allowable, not the steel
// compression flange's "USE_FCA" of the same block.  bGuarded: a deck
// allowable is missing (a text "N.G"): the branch the acting stress's sign
// takes shows that text instead of a #VALUE! of its factor; the other
// branch is not evaluated.
BuiltFormula DeckAllowFormula(long n, int bConcrete, bool bGuarded)
{
	if (n == 0)
		return {"=%s", bConcrete ? "USE_FCA" : "USE_FTA"};
	const std::string f = FactorText(allow_increase::GirderRow(static_cast<int>(n)).dDeck);
	const std::string comp = bConcrete ? "USE_FCA" : "REBAR_FCA";
	if (bGuarded)
		return {"=IF(%s>0, IF(%s>=\"\",%s,%s" + f + "), IF(%s>=\"\",%s,%s" + f + "))",
		        "@ " + comp + " " + comp + " " + comp + " USE_FTA USE_FTA USE_FTA"};
	return {"=IF(%s>0, %s" + f + ", %s" + f + ")", "@ " + comp + " USE_FTA"};
}

// Row 1's steel allowables on bridges other than TU, by the sign of the
// row's own acting stress (compression positive).  [positive region][edge]
const CellFormula kSteelStageAllow[2][2] = {
    {{"=IF(%s>0, %s, %s)", "@ STEEL_FCA_UPPER FTA"}, {"=IF(%s>0, %s, %s)", "@ USE_FCA STEEL_FTA_LOWER"}},
    {{"=IF(%s>0, %s, %s)", "@ ALLOW_FCA2 STEEL_FTA_UPPER"}, {"=IF(%s>0, %s, %s)", "@ STEEL_FCA_LOWER FTA"}},
};
// The region's own allowable of each flange, which row 1 took by the region
// and the later rows build on.  [positive region][edge]
const char* const kRegionSteelAllow[2][2] = {{"FTA", "USE_FCA"}, {"ALLOW_FCA2", "FTA"}};


// The names of the load roles at one edge: P D L C S T W.
struct RoleNames
{
	const char* P;
	const char* D;
	const char* L;
	const char* C;
	const char* S;
	const char* T;
	const char* W;
	// Appended to the warping normal stresses "FW", "FW_W", "FW_WL": each
	// flange takes the stress at its own tip.
	const char* warping;
};

// [edge 0 upper, 1 lower]
const RoleNames kConcreteRoles[2] = {{"", "FVCU", "FVCU_LIVE", "FVCU1", "FVCU2", "FCUT", "FVCU_WIND", ""},
                                     {"", "FVCL", "FVCL_LIVE", "FVCL1", "FVCL2", "FCLT", "FVCL_WIND", ""}};
const RoleNames kBarRoles[2] = {{"", "FVRU", "FVRU_LIVE", "FVRU1", "FVRU2", "FRUT", "FVRU_WIND", ""},
                                {"", "FVRL", "FVRL_LIVE", "FVRL1", "FVRL2", "FRLT", "FVRL_WIND", ""}};
const RoleNames kSteelRoles[2] = {{"FSU", "FVSU", "FVSU_LIVE", "FVSU1", "FVSU2", "FSUT", "FVSU_WIND", ""},
                                  {"FSL", "FVSL", "FVSL_LIVE", "FVSL1", "FVSL2", "FSLT", "FVSL_WIND", "_DN"}};

const char* const kUpperLower[2] = {"UPPER_", "LOWER_"};

long CombinationRowCount(int bWind) { return bWind ? 12 : 6; }

// The operand list of a formula as cell names: roles by the edge's names,
// "@key" as the acting family prefix + key, "@" as the row's own acting
// cell.
std::vector<std::string> OperandNames(const char* szOperands, const RoleNames& roles, const std::string& strActPrefix,
                                      const char* szRowKey)
{
	std::vector<std::string> names;
	std::string s(szOperands);
	size_t i = 0;
	while (i < s.size())
	{
		size_t j = s.find(' ', i);
		if (j == std::string::npos)
			j = s.size();
		const std::string tok = s.substr(i, j - i);
		i = j + 1;
		if (tok.empty())
			continue;
		if (tok[0] == '$' && tok.size() == 2)
		{
			const char* role = "";
			switch (tok[1])
			{
			case 'P': role = roles.P; break;
			case 'D': role = roles.D; break;
			case 'L': role = roles.L; break;
			case 'C': role = roles.C; break;
			case 'S': role = roles.S; break;
			case 'T': role = roles.T; break;
			case 'W': role = roles.W; break;
			default: break;
			}
			names.emplace_back(role);
		}
		else if (tok[0] == '@')
			names.push_back(strActPrefix + (tok.size() == 1 ? std::string(szRowKey) : tok.substr(1)));
		else if (tok == "FW" || tok == "FW_W" || tok == "FW_WL")
			names.push_back(tok + roles.warping);
		else
			names.push_back(tok);
	}
	return names;
}

// The allowables the combined-stress block enters before the tables; one
// whose grade or strength is missing shows the text "N.G".
const char* const kBaseAllowables[] = {"FTA",         "FCA",         "ALLOW_FCA2",      "USE_FCA",
                                       "USE_FTA",     "STEEL_FTA_UPPER", "STEEL_FCA_LOWER", "STEEL_FCA_UPPER",
                                       "STEEL_FTA_LOWER"};

// Whether one of the named cells shows "N.G".
bool AnyShowsNG(const CXLSectionCheck& w, std::initializer_list<const char*> names)
{
	if (w.m_pXL == nullptr || w.m_pCalcXL == nullptr)
		return false;
	for (const char* szName : names)
		if (w.m_pCalcXL->HasCellRef(szName) && w.m_pXL->GetXL(w.m_pCalcXL->GetCellRef(szName)) == "N.G")
			return true;
	return false;
}

// Whether a base allowable of the section shows "N.G": then every steel
// allowable and check cell of the tables is guarded so that a missing
// value shows N.G down the chain instead of a #VALUE! of arithmetic on it.
bool AllowableMissing(const CXLSectionCheck& w)
{
	for (const char* szName : kBaseAllowables)
		if (AnyShowsNG(w, {szName}))
			return true;
	return false;
}

// Whether an allowable the deck cells read shows "N.G": the concrete's own
// allowables, or the bars' (entered numbers).  A missing steel allowable
// leaves the deck cells in their plain form.
bool DeckAllowableMissing(const CXLSectionCheck& w, int bConcrete)
{
	return bConcrete ? AnyShowsNG(w, {"USE_FCA", "USE_FTA"}) : AnyShowsNG(w, {"REBAR_FCA", "USE_FTA"});
}

// =EXPR as =IF(a>="",a,IF(b>="",b,EXPR)) over the operands' addresses: an
// operand that is a text (the "N.G" of a missing value; numbers sort below
// every text) is shown itself, else the value is computed.  The formula
// holds no verdict text: it is a value, not a check.
CString GuardMissing(CXLSectionCheck& w, const CString& strFormula, const std::vector<std::string>& names)
{
	if (names.empty() || strFormula.IsEmpty() || strFormula[0] != '=')
		return strFormula;
	CString strHead, strTail;
	for (const std::string& n : names)
	{
		const CString strRef = w.m_pCalcXL->GetCellRef(n.c_str());
		strHead += "IF(" + strRef + ">=\"\"," + strRef + ",";
		strTail += ")";
	}
	return "=" + strHead + strFormula.Mid(1) + strTail;
}

// An allowable of a flange before composite action, or why it has none;
// strNote: why the lateral-buckling table gives no value beside a local
// one that stands.
struct StageAllow
{
	double dAllow = 0.0;
	CString strFault;
	CString strNote;
};

// The tension allowable of the flange's own grade and thickness (도로교설계기준
// 표 3.3.1); nPos 0 upper, 1 lower.
StageAllow StageTension(long nPos, const CString& strGrade, double t)
{
	const CAllowStress a(1, nPos);
	StageAllow r;
	if (!(t > 0.0))
	{
		r.strFault = "입력 없음: 플랜지 두께";
		return r;
	}
	r.dAllow = a.GetAllowStress(strGrade, t);
	r.strFault = a.GetAllowStressFault(strGrade, t);
	return r;
}

// A flange the steel stage compresses, held sideways only at the cross
// beams: the smaller of the local buckling of its free outstand (b − tw)/2
// (표 3.4.4) and the lateral buckling over the bracing length l with Aw the
// web and Ac the flange itself (표 3.3.2).  Past the lateral table the local
// value stands and the note names the l/b; a local fault (an outstand past
// its limit, a grade the table lacks, a missing plate) leaves none.
StageAllow StageCompression(long nPos, const CString& strGrade, double t, double b, double tw, double hw, double l)
{
	StageAllow r;
	if (!(t > 0.0) || !(b > tw) || !(tw > 0.0) || !(hw > 0.0))
	{
		r.strFault = "입력 없음: 플랜지, 복부판 치수";
		return r;
	}
	const fem_stress::CompressionAllow c = fem_stress::FlangeCompressionAllow(nPos, strGrade, t, b, tw, hw, l);
	r.strFault = c.strLocalFault;
	if (r.strFault.IsEmpty() && !(c.dLocal > 0.0))
		r.strFault.Format("입력 없음: 강종 %s의 허용압축응력", static_cast<LPCTSTR>(strGrade));
	if (!r.strFault.IsEmpty())
		return r;
	r.dAllow = c.dAllow;
	r.strNote = c.strLateralFault;
	return r;
}

} // namespace section_combination

void CXLSectionCheck::SteelStageAllowables(long nG, double dSta, int bPositive)
{
	using namespace section_combination;
	CDararIzidurApp* pBridge = m_pStd != nullptr ? m_pStd->GetVelmoBridgeApp() : nullptr;
	if (pBridge != nullptr && pBridge->IsTUGir())
		return;
	// The plates and grades the flange check takes at the section.
	fem_stress::SteelPlates plates;
	if (CFemModelingCalc* pFem = m_pStd != nullptr ? m_pStd->GetFemModelingCalc() : nullptr)
		plates = fem_stress::ReadSteelPlates(*pFem, nG, dSta, 0);
	CPlateBasicIndex* pBx = GetSectionBx(nG, dSta);
	CString strGradeUp, strGradeLo, strSuffix;
	GetFlangeGrade(pBx, 0, strGradeUp, strSuffix);
	GetFlangeGrade(pBx, 1, strGradeLo, strSuffix);
	const double l = fem_stress::CrossBeamSpacing(pBridge, nG, dSta);

	auto text = [&](const CString& strText, const char* c1, const char* c2, long nAdd, short nStyle, long nAlign) {
		m_pCalcXL->SetXLText(m_pXL, strText, &m_nRow, c1, c2, nAdd, nStyle, 9, 0, nAlign, "", 3);
	};
	// szStress: the flange's steel-stage stress (compression positive), which
	// row 1 of the table reads; bCompression: the line is the flange's
	// compression allowable, which governs only while that stress is
	// positive (the tension allowable otherwise).  A missing allowable of the
	// sense the flange's stress does not take is no fault of the section: it
	// shows N.G only where the table takes it, else that it does not apply.
	auto line = [&](const char* szSymbol, const StageAllow& a, const char* szName, long nDec, const char* szStress,
	                bool bCompression) {
		text(szSymbol, "C", "D", 0, 0, 6);
		text("=", "E", "E", 0, 0, 6);
		if (a.strFault.IsEmpty() && !a.strNote.IsEmpty())
			text("( " + a.strNote + " )", "K", "K", 0, 1, 0);
		if (a.strFault.IsEmpty() || m_pCalcXL == nullptr || !m_pCalcXL->HasCellRef(szStress))
		{
			WriteTableAllowable(a.dAllow, a.strFault, "F", "H", szName, nDec, "I");
			return;
		}
		const double dStress = m_pCalcXL->GetCellValue(m_pXL, szStress);
		if (bCompression ? dStress > 0.0 : !(dStress > 0.0))
		{
			WriteTableAllowable(a.dAllow, a.strFault, "F", "H", szName, nDec, "I");
			return;
		}
		CSectionRowWriter w(*this);
		w.Text("-", "F", "H", 0, 3, 6, szName, nDec);
		text(bCompression ? "( 합성전 응력이 인장: 허용압축응력 적용 안 함 )" : "( 합성전 응력이 압축: 허용인장응력 적용 안 함 )",
		     "I", "I", 1, 1, 0);
	};
	text("⇒ 합성전 강재단면의 응력이 구간과 반대 부호인 플랜지의 허용응력", "B", "B", 0, 1, 0);
	text("( ☞ 도.설.기 표3.3.2, 표3.4.4 )", "U", "U", 1, 1, 0);
	if (bPositive)
	{
		line("상부 fta", StageTension(0, strGradeUp, plates.tu), "STEEL_FTA_UPPER", 0, "FSU", false);
		line("하부 fca",
		     StageCompression(1, strGradeLo, plates.tl, plates.bl, plates.tw, plates.hw, l), "STEEL_FCA_LOWER", 3, "FSL", true);
	}
	else
	{
		line("상부 fca",
		     StageCompression(0, strGradeUp, plates.tu, plates.bu, plates.tw, plates.hw, l), "STEEL_FCA_UPPER", 3, "FSU", true);
		line("하부 fta", StageTension(1, strGradeLo, plates.tl), "STEEL_FTA_LOWER", 0, "FSL", false);
	}
	SetLines(3);
}

CString CXLSectionCheck::CombinationFormula(const char* szFormat, const std::vector<std::string>& arrName) const
{
	using namespace section_combination;
	std::vector<const char*> names;
	names.reserve(arrName.size());
	for (const std::string& s : arrName)
		names.push_back(s.c_str());
	return Formula(szFormat, names);
}

void CXLSectionCheck::CombinationStressTable(long nG, double dSta, int bPositive)
{
	using namespace section_combination;
	const int bConcrete = bPositive != 0 ? 1 : 0;
	CDararIzidurApp* pBridge = m_pStd != nullptr ? m_pStd->GetVelmoBridgeApp() : nullptr;
	// An index off the list reads the girder the bridge keeps apart.
	CPlateGirderApp* pGir = pBridge != nullptr ? pBridge->GetGirder(nG) : nullptr;
	CPlateBasicIndex* pBx = pGir != nullptr ? pGir->GetBxByStation(dSta, 0) : nullptr;
	const int bWind = IsWindLoadApplied() ? 1 : 0;
	const int bHybrid = IsSectionHybrid(pBx) ? 1 : 0;

	const long nFirst = m_nRow;
	CombinationStressTableFrame(bWind);
	CombinationStressTableConcRebar(bWind, bHybrid, bConcrete);
	CombinationStressTableSteel(bWind, bConcrete);
	if (m_pXL != nullptr)
		m_pXL->CellOutLineAll(CXLControl::GetCellStr(nFirst - 1, 0), CXLControl::GetCellStr(m_nRow - 2, 26), 1, 1, 2);

	SetLines(1);
	const long nSecond = m_nRow;
	CombinationStressTableFrame(bWind);
	if (bHybrid)
		CombinationStressHybridCalc(bWind, bConcrete);
	CombinationStressCalc(bWind, bHybrid);
	if (m_pXL != nullptr)
		m_pXL->CellOutLineAll(CXLControl::GetCellStr(nSecond - 1, 0),
		                      CXLControl::GetCellStr(m_nRow - 2, bHybrid ? 26 : 14), 1, 1, 2);
}

void CXLSectionCheck::CombinationStressTableFrame(int bWind)
{
	using namespace section_combination;
	const long nRow = m_nRow;
	m_pCalcXL->SetXLTextSpan(m_pXL, "하 중 조 합", &m_nRow, "A", "C", 3, 0, 9, 0, 6, "", 3, 1, 2);
	SetLines(3);
	for (long n = 0; n < CombinationRowCount(bWind); ++n)
	{
		const CombinationRow& row = kCombinationRows[n];
		m_pCalcXL->SetXLTextSpan(m_pXL, bWind ? row.labelWind : row.labelPlain, &m_nRow, "A", "C", 1, 0, 9, 0, 0,
		                         "", 0, 1, 2);
		SetLines(1);
	}
	m_nRow = nRow;
}

void CXLSectionCheck::CombinationStressTableConcRebar(int bWind, int bHybrid, int bConcrete)
{
	using namespace section_combination;
	const long nRow = m_nRow;
	const long nRows = CombinationRowCount(bWind);
	auto heading = [&](const char* szText, const CString& c1, const CString& c2) {
		m_pCalcXL->SetXLTextSpan(m_pXL, szText, &m_nRow, c1, c2, 1, 0, 9, 0, 6, "", 3, 1, 2);
	};

	if (bHybrid)
	{
		m_pCalcXL->SetXLTextSpan(m_pXL, "하이브리드\n계수,R", &m_nRow, "D", "E", 3, 0, 9, 0, 6, "", 3, 1, 2);
		SetLines(3);
		for (long n = 0; n < nRows; ++n)
		{
			CString strName;
			strName.Format("Hy_R%ld", n + 1);
			m_pCalcXL->SetXLText(m_pXL, Formula("=%s", {kCombinationRows[n].hybridSource}), &m_nRow, "D", "E", 1, 0,
			                     9, 0, 6, strName, 3);
		}
		m_nRow = nRow;
	}

	// Upper acting, lower acting, upper allowable, lower allowable.
	const long kPlainCols[8] = {4, 6, 7, 9, 10, 12, 13, 15};
	const long kHybridCols[8] = {6, 8, 9, 11, 12, 13, 14, 15};
	const long* pCols = bHybrid ? kHybridCols : kPlainCols;
	CString col[8];
	for (int i = 0; i < 8; ++i)
		col[i] = CXLControl::GetVertStrCol(pCols[i]);

	heading(bConcrete ? "CONCRETE" : "RE-BAR", col[0], col[7]);
	SetLines(1);
	heading("작용응력(MPa)", col[0], col[3]);
	heading("허용응력(MPa)", col[4], col[7]);
	SetLines(1);
	for (int i = 0; i < 4; ++i)
		heading(i % 2 == 0 ? "상 연" : "하 연", col[2 * i], col[2 * i + 1]);
	SetLines(1);

	const RoleNames* roles = bConcrete ? kConcreteRoles : kBarRoles;
	const bool bMissing = DeckAllowableMissing(*this, bConcrete);
	for (long n = 0; n < nRows; ++n)
	{
		const CombinationRow& row = kCombinationRows[n];
		for (int e = 0; e < 2; ++e)
		{
			const std::string strAct = std::string("ACT_") + kUpperLower[e];
			if (row.deckAct.format == nullptr)
				m_pCalcXL->SetXLText(m_pXL, "", &m_nRow, col[2 * e], col[2 * e + 1], 0, 0, 9, 0, 6, "", 3);
			else
				m_pCalcXL->SetXLText(m_pXL,
				                     CombinationFormula(row.deckAct.format,
				                                        OperandNames(row.deckAct.operands, roles[e], strAct, row.key)),
				                     &m_nRow, col[2 * e], col[2 * e + 1], 0, 0, 9, 0, 6, (strAct + row.key).c_str(), 3);
		}
		for (int e = 0; e < 2; ++e)
		{
			const std::string strAct = std::string("ACT_") + kUpperLower[e];
			const std::string strAllow = std::string("ALLOW_") + kUpperLower[e] + row.key;
			const BuiltFormula g = DeckAllowFormula(n, bConcrete, bMissing);
			m_pCalcXL->SetXLText(m_pXL,
			                     CombinationFormula(g.format.c_str(),
			                                        OperandNames(g.operands.c_str(), roles[e], strAct, row.key)),
			                     &m_nRow, col[4 + 2 * e], col[5 + 2 * e], 0, 0, 9, 0, 6, strAllow.c_str(), 3);
		}
		SetLines(1);
	}
	m_nRow = nRow;
}

void CXLSectionCheck::CombinationStressTableSteel(int bWind, int bConcrete)
{
	using namespace section_combination;
	CDararIzidurApp* pBridge = m_pStd != nullptr ? m_pStd->GetVelmoBridgeApp() : nullptr;
	auto heading = [&](const char* szText, const char* c1, const char* c2) {
		m_pCalcXL->SetXLTextSpan(m_pXL, szText, &m_nRow, c1, c2, 1, 0, 9, 0, 6, "", 3, 1, 2);
	};
	CString col[8];
	for (int i = 0; i < 8; ++i)
		col[i] = CXLControl::GetVertStrCol(16 + (i / 2) * 3 + (i % 2) * 2);

	const bool bMissing = AllowableMissing(*this);
	heading("STEEL", "P", "AA");
	SetLines(1);
	heading("작용응력(MPa)", "P", "U");
	heading("허용응력(MPa)", "V", "AA");
	SetLines(1);
	heading("상 연", "P", "R");
	heading("하 연", "S", "U");
	heading("상 연", "V", "X");
	heading("하 연", "Y", "AA");
	SetLines(1);

	for (long n = 0; n < CombinationRowCount(bWind); ++n)
	{
		const CombinationRow& row = kCombinationRows[n];
		for (int e = 0; e < 2; ++e)
		{
			const std::string strAct = std::string("STEEL_ACT_") + kUpperLower[e];
			const long nDecimal = e == 1 && n >= 1 && n <= 5 ? 1 : 3;
			m_pCalcXL->SetXLText(m_pXL,
			                     CombinationFormula(row.steelAct.format,
			                                        OperandNames(row.steelAct.operands, kSteelRoles[e], strAct, row.key)),
			                     &m_nRow, col[2 * e], col[2 * e + 1], 0, 0, 9, 0, 6, (strAct + row.key).c_str(),
			                     nDecimal);
		}
		for (int e = 0; e < 2; ++e)
		{
			// The sign and the bridge type are asked for every cell.
			const bool bPositive = bConcrete != 0;
			const bool bTU = pBridge != nullptr && pBridge->IsTUGir();
			const std::string strAllow = std::string("STEEL_ALLOW_") + kUpperLower[e] + row.key;
			if (n == 0 && !bTU)
			{
				// The branch the acting stress takes passes its allowable on,
				// a missing one's "N.G" too: no guard, and the other
				// flange sense's missing value does not show.
				const CellFormula& f = kSteelStageAllow[bPositive ? 1 : 0][e];
				const std::string strAct = std::string("STEEL_ACT_") + kUpperLower[e];
				m_pCalcXL->SetXLText(m_pXL,
				                     CombinationFormula(f.format, OperandNames(f.operands, kSteelRoles[e], strAct, row.key)),
				                     &m_nRow, col[4 + 2 * e], col[5 + 2 * e], 0, 0, 9, 0, 6, strAllow.c_str(), 3);
				continue;
			}
			const char* szBase;
			if (e == 0)
				szBase = !bPositive ? row.steelAllow.upperNeg
				         : bTU      ? row.steelAllow.upperPosTU
				                    : row.steelAllow.upperPos;
			else
				szBase = bPositive ? row.steelAllow.lowerPos : row.steelAllow.lowerNeg;
			// The row's increase factor, the one the flange check and the
			// section text take for this flange in this region.
			const std::string strFormat =
			    "=%s" + FactorText(allow_increase::GirderRow(static_cast<int>(n)).Steel(bPositive, e == 0));
			std::vector<std::string> names = OperandNames(szBase, kSteelRoles[e], "", row.key);
			// Where row 1 follows the steel stage's own sign, the later rows
			// keep the region's allowable that row 1 took before: they read
			// it from its own cell.
			if (!bTU)
				for (std::string& name : names)
					for (int k = 0; k < 2; ++k)
						if (name == std::string("STEEL_ALLOW_") + kUpperLower[k] + "1")
							name = kRegionSteelAllow[bPositive ? 1 : 0][k];
			CString strFormula = CombinationFormula(strFormat.c_str(), names);
			if (bMissing)
				strFormula = GuardMissing(*this, strFormula, names);
			m_pCalcXL->SetXLText(m_pXL, strFormula, &m_nRow, col[4 + 2 * e], col[5 + 2 * e], 0, 0, 9, 0, 6,
			                     strAllow.c_str(), 3);
		}
		SetLines(1);
	}
}

void CXLSectionCheck::CombinationStressHybridCalc(int bWind, int bConcrete)
{
	using namespace section_combination;
	const long nRow = m_nRow;
	auto heading = [&](const char* szText, const char* c1, const char* c2) {
		m_pCalcXL->SetXLTextSpan(m_pXL, szText, &m_nRow, c1, c2, 1, 0, 9, 0, 6, "", 3, 1, 2);
	};
	heading(bConcrete ? "CONCRETE" : "RE-BAR", "D", "I");
	heading("STEEL", "J", "O");
	SetLines(1);
	// The hybrid coefficient is the steel girder's (its web yields before
	// its flanges): the deck's concrete and bars keep their own allowables.
	heading("허용응력(MPa)", "D", "I");
	heading("R 허용응력(MPa)", "J", "O");
	SetLines(1);
	heading("상 연", "D", "F");
	heading("하 연", "G", "I");
	heading("상 연", "J", "L");
	heading("하 연", "M", "O");
	SetLines(1);

	const char* const kFamilies[4] = {"ALLOW_UPPER_", "ALLOW_LOWER_", "STEEL_ALLOW_UPPER_", "STEEL_ALLOW_LOWER_"};
	const bool bMissing = AllowableMissing(*this);
	const long kCols[8] = {4, 6, 7, 9, 10, 12, 13, 15};
	for (long n = 0; n < CombinationRowCount(bWind); ++n)
	{
		CString strFactor;
		strFactor.Format("Hy_R%ld", n + 1);
		for (int i = 0; i < 4; ++i)
		{
			const std::string strName = std::string(kFamilies[i]) + kCombinationRows[n].key;
			const bool bSteel = i >= 2;
			// The address of the first table's cell is taken before the
			// name moves onto the reduced cell.
			CString strFormula = bSteel ? Formula("=%s*%s", {static_cast<LPCTSTR>(strFactor), strName.c_str()})
			                            : Formula("=%s", {strName.c_str()});
			// R is written at the section's end and is the text "N.G" where a
			// yield point of the web or a flange is missing: the reduced
			// steel allowables always pass such a text on.
			if (bSteel)
				strFormula = GuardMissing(*this, strFormula, {static_cast<LPCTSTR>(strFactor), strName});
			else if (bMissing)
				strFormula = GuardMissing(*this, strFormula, {strName});
			m_pCalcXL->SetXLText(m_pXL, strFormula, &m_nRow, CXLControl::GetVertStrCol(kCols[2 * i]),
			                     CXLControl::GetVertStrCol(kCols[2 * i + 1]), 0, 0, 9, 0, 6, strName.c_str(), 3);
		}
		SetLines(1);
	}
	m_nRow = nRow;
}

void CXLSectionCheck::CombinationStressCalc(int bWind, int bHybrid)
{
	using namespace section_combination;
	const long kPlainCols[8] = {4, 6, 7, 9, 10, 12, 13, 15};
	const long kHybridCols[8] = {16, 18, 19, 21, 22, 24, 25, 27};
	const long* pCols = bHybrid ? kHybridCols : kPlainCols;
	CString col[8];
	for (int i = 0; i < 8; ++i)
		col[i] = CXLControl::GetVertStrCol(pCols[i]);
	auto heading = [&](const char* szText, const CString& c1, const CString& c2) {
		m_pCalcXL->SetXLTextSpan(m_pXL, szText, &m_nRow, c1, c2, 1, 0, 9, 0, 6, "", 3, 1, 2);
	};
	heading(" ", col[0], col[3]);
	heading("비    고", col[4], col[7]);
	SetLines(1);
	heading(bHybrid ? "( f/R·fa )²" : "( f/fa )²", col[0], col[3]);
	heading("안 전 율", col[4], col[7]);
	SetLines(1);
	for (int i = 0; i < 4; ++i)
		heading(i % 2 == 0 ? "상 연" : "하 연", col[2 * i], col[2 * i + 1]);
	SetLines(1);

	const long nRows = CombinationRowCount(bWind);
	// On a hybrid section the allowables are R times the steel's, and R may
	// be a text yet to be written: the ratios are guarded as for a missing
	// allowable.
	const bool bMissing = AllowableMissing(*this) || bHybrid != 0;
	// A web steel the code's tables give no allowable shear stress leaves
	// υa at 0: the interaction says so instead of dividing by it.
	const bool bNoShearAllow = !(m_pCalcXL->GetCellValue(m_pXL, "ASHEAR") > 0.0);
	const CString strShearAllow = m_pCalcXL->GetCellRef("ASHEAR");
	for (long n = 0; n < nRows; ++n)
	{
		const std::string key = kCombinationRows[n].key;
		// The row's web shear and its allowable, raised by the row's own
		// factor (도로교설계기준 3.8.2.4 with the increase of the combination),
		// outside the printed width in white, each over three columns so that
		// its number fits: the interaction of the row
		// and the combined check of the governing row read them.
		const std::string shearAct = "SHEAR_ACT_" + key, shearAllow = "SHEAR_ALLOW_" + key;
		m_pCalcXL->SetXLText(m_pXL, Formula("=%s", {RowShearName(*m_pCalcXL, n)}), &m_nRow, "AF", "AH", 0, 2, 9, 0, 6,
		                     shearAct.c_str(), 3);
		// A web steel without an allowable keeps its text (the checks over
		// it say so), never a #VALUE! of its factor.
		const std::string factor = FactorText(allow_increase::GirderRowShear(static_cast<int>(n)));
		const std::string allowFormat = factor.empty() ? "=%s" : "=IF(ISNUMBER(%s),%s" + factor + ",%s)";
		m_pCalcXL->SetXLText(m_pXL, Formula(allowFormat.c_str(), {"ASHEAR", "ASHEAR", "ASHEAR"}), &m_nRow, "AI", "AK", 0,
		                     2, 9, 0, 6, shearAllow.c_str(), 3);
		for (int e = 0; e < 2; ++e)
		{
			const std::string act = std::string("STEEL_ACT_") + kUpperLower[e] + key;
			const std::string allow = std::string("STEEL_ALLOW_") + kUpperLower[e] + key;
			const std::string ratio = std::string("F_FA_") + kUpperLower[e] + key;
			CString strFormula = Formula("=(%s/%s)^2", {act.c_str(), allow.c_str()});
			if (bMissing)
				strFormula = GuardMissing(*this, strFormula, {act, allow});
			m_pCalcXL->SetXLText(m_pXL, strFormula, &m_nRow, col[2 * e], col[2 * e + 1], 0, 0, 9, 0, 6, ratio.c_str(),
			                     3);
		}
		for (int e = 0; e < 2; ++e)
		{
			const std::string act = std::string("STEEL_ACT_") + kUpperLower[e] + key;
			const std::string allow = std::string("STEEL_ALLOW_") + kUpperLower[e] + key;
			CString strFormula =
			    Formula("=(%s/%s)^2+(%s/%s)^2", {act.c_str(), allow.c_str(), shearAct.c_str(), shearAllow.c_str()});
			if (bNoShearAllow)
				strFormula = "=IF(" + strShearAllow + ">0," + strFormula.Mid(1) + ",\"υa 없음\")";
			if (bMissing)
				strFormula = GuardMissing(*this, strFormula, {act, allow});
			m_pCalcXL->SetXLText(m_pXL, strFormula, &m_nRow, col[4 + 2 * e], col[5 + 2 * e], 0, 0, 9, 0, 6, "", 3);
		}
		SetLines(1);
	}
	if (!bWind)
		return;

	// Copies of the governing stresses outside the printed width, in the
	// font colour 2 (white); only the last row is named.
	const char* const kCopyCols[4] = {"AB", "AC", "AD", "AE"};
	const char* const kCopyFamilies[4] = {"STEEL_ACT_UPPER", "STEEL_ALLOW_UPPER", "STEEL_ACT_LOWER",
	                                      "STEEL_ALLOW_LOWER"};
	for (int c = 0; c < 4; ++c)
	{
		SetLines(-12);
		for (long n = 0; n < 12; ++n)
		{
			const std::string name = std::string(kCopyFamilies[c]) + "_" + kCombinationRows[n].key;
			m_pCalcXL->SetXLText(m_pXL, Formula("=%s", {name.c_str()}), &m_nRow, kCopyCols[c], kCopyCols[c], 1, 2, 9,
			                     0, 6, n == 11 ? kCopyFamilies[c] : "", 3);
		}
	}
}
