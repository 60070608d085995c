// The interaction of bending and shear at the upper and the lower steel
// edge, (f/fa)² + (υ/υa)² ≤ 1.2, in both moment regions.  The governing
// combination is the first row of the combination table with the largest
// (f/fa)², chosen by the sheet itself: every value is a formula over the
// table's named ranges, from the first combination to the last one without
// wind ("12345-6") or with it ("1234/256-7").  υ and υa are that row's
// too: its web shear and the allowable shear times its increase factor,
// the one its fa carries (the table's SHEAR_ACT and SHEAR_ALLOW rows).
#include "VelmoOutCalc/section/XLSectionCheck.h"

#include "VelmoOutCalc/section/SectionCells.h"

#include <string>

namespace section_interaction
{

struct Edge
{
	const char* label;
	const char* key;  // UPPER or LOWER
	const char* maxName;
	const char* sumName;
	const char* limitName;
	const char* shearName;  // (υ/υa)² of the edge's governing row
};

const Edge kEdges[] = {
    {"< 상 연 >", "UPPER", "F_FA2_UPPER", "COMPOSE_UPPER", "ACOMPOSE_UPPER", "SHEAR_ASHEAR2_UPPER"},
    {"< 하 연 >", "LOWER", "F_FA2_LOWER", "COMPOSE_LOWER", "ACOMPOSE_LOWER", "SHEAR_ASHEAR2"},
};

// "FAMILY_EDGE_first FAMILY_EDGE_last", a range's two names.
std::string RangeNames(const char* szFamily, const char* szEdge, const char* szLast)
{
	const std::string stem = std::string(szFamily) + "_" + szEdge + "_";
	return stem + "1 " + stem + szLast;
}

// "FAMILY_first FAMILY_last" of a family named per row alone.
std::string RowNames(const char* szFamily, const char* szLast)
{
	const std::string stem = std::string(szFamily) + "_";
	return stem + "1 " + stem + szLast;
}

} // namespace section_interaction

void CXLSectionCheck::ComposeStress(long nG, double dSta)
{
	using namespace section_interaction;
	section_cells::CPen p(*this);
	CPlateBasicIndex* pBx = section_cells::SectionBx(*this, nG, dSta);
	const BOOL bHybrid = IsSectionHybrid(pBx);
	const char* szLast = IsWindLoadApplied() ? "1234/256-7" : "12345-6";

	// A section whose grade or strength is missing has N.G allowables and
	// ratios: then the governing values of an edge whose first ratio is N.G
	// are N.G and its check fails (MAX over texts alone would give 0).
	// The reduced allowables of a hybrid section are texts where R is.
	bool bMissing = bHybrid;
	for (const char* szName : {"FTA", "FCA", "ALLOW_FCA2", "USE_FCA", "USE_FTA", "STEEL_FTA_UPPER", "STEEL_FCA_LOWER",
	                           "STEEL_FCA_UPPER", "STEEL_FTA_LOWER"})
		bMissing = bMissing || (m_pCalcXL->HasCellRef(szName) && p.Shown(szName) == "N.G");
	// A text sorts above every number: first>="" asks whether the edge's
	// first ratio is the text of a missing value, which a value cell then
	// shows itself (szWhen null) and the sign and verdict cells replace.
	auto guard = [&](const CString& strFormula, const std::string& strFirst, const char* szWhen) {
		if (!bMissing)
			return strFormula;
		const CString strRef = m_pCalcXL->GetCellRef(strFirst.c_str());
		const CString strThen = szWhen != nullptr ? "\"" + CString(szWhen) + "\"" : strRef;
		return "=IF(" + strRef + ">=\"\"," + strThen + "," + strFormula.Mid(1) + ")";
	};

	// Where no row governs (the edge's ratios are texts), υ and υa are the
	// principal loads' shear and the plain allowable.
	auto guardOr = [&](const CString& strFormula, const std::string& strFirst, const CString& strElse) {
		if (!bMissing)
			return strFormula;
		const CString strRef = m_pCalcXL->GetCellRef(strFirst.c_str());
		return "=IF(" + strRef + ">=\"\"," + strElse + "," + strFormula.Mid(1) + ")";
	};

	p.Label("( ☞ 도.설.기 3.8.2.4 )", "U", "U");
	WriteBlockTitle(NextBlockTitle("(%d) 합성응력 검토"));

	for (const Edge& e : kEdges)
	{
		const std::string fRange = RangeNames("F_FA", e.key, szLast);
		const std::string pick = " " + fRange + " " + fRange;
		const std::string fNames = RangeNames("STEEL_ACT", e.key, szLast) + pick;
		const std::string faNames = RangeNames("STEEL_ALLOW", e.key, szLast) + pick;
		const char* szPick = "=INDEX(%s:%s,MATCH(MAX(%s:%s),%s:%s,0))";
		const std::string sumNames = std::string(e.maxName) + " " + e.shearName;
		// υ and υa of the edge's governing row: its web shear and the
		// allowable shear raised by its own factor, as fa is.
		const std::string vNames = RowNames("SHEAR_ACT", szLast) + pick;
		const std::string vaNames = RowNames("SHEAR_ALLOW", szLast) + pick;
		const std::string checkNames = std::string(e.sumName) + " " + e.limitName;
		const std::string first = std::string("F_FA_") + e.key + "_1";

		p.Label(e.label, "B", "B", 1);
		// ( f / fa )²+ ( υ / υa )² =
		p.Box("(", "C", "C");
		p.Line("f", "D", "E");
		p.Box(")²+  (", "F", "G");
		p.Line("υ", "H", "I");
		p.Box(")² =", "J", "K");
		// The largest (f/fa)² two rows down, before the values above it.
		SetLines(2);
		p.Sym("=", "K", "K");
		p.Sym(guard(p.F("=MAX(%s:%s)", fRange.c_str()), first, nullptr), "L", "N", 0, e.maxName, 3);
		SetLines(-2);
		p.Box("(", "L", "L");
		p.Line(guard(p.F(szPick, fNames.c_str()), first, nullptr), "M", "O");
		p.Box(")²+ (", "P", "Q");
		p.Line(guardOr(p.F(szPick, vNames.c_str()), first, p.F("%s", "SHEAR_WEB")), "R", "T");
		p.Box(")²", "U", "U");
		SetLines(1);
		p.Sym(bHybrid ? "R × fa" : "fa", "D", "E");
		p.Sym("υa", "H", "I");
		p.Sym(guard(p.F(szPick, faNames.c_str()), first, nullptr), "M", "O");
		p.Sym(guardOr(p.F(szPick, vaNames.c_str()), first, p.F("%s", "ASHEAR")), "R", "T", 1);
		p.Sym("+", "O", "O");
		// Without an allowable shear stress (a web steel the tables lack) the
		// shear term is 0, the edge fails and the row names what is missing.
		const std::string shearTerm = "ASHEAR " + vNames + " " + vaNames;
		const std::string shearFormat = "=IF(%s>0,(" + std::string(szPick + 1) + "/" + std::string(szPick + 1) + ")^2,0)";
		p.Sym(guardOr(p.F(shearFormat.c_str(), shearTerm.c_str()), first,
		              p.F("IF(%s>0,(%s/%s)^2,0)", "ASHEAR SHEAR_WEB ASHEAR")),
		      "P", "R", 0, e.shearName, 3);
		p.Sym("=", "S", "S");
		p.Sym(guard(p.F("=%s+%s", sumNames.c_str()), first, nullptr), "T", "V", 0, e.sumName, 3);
		p.Num(1.2, "X", "Z", 0, 0, e.limitName, 3);
		p.Put(guard(p.F(R"~(=IF(%s>%s, ">", "<"))~", checkNames.c_str()), first, "-"), "W", "W", 1, 3, 6, "", 3);
		p.Put(p.F(R"~(=IF(%s>0,"","허용전단응력 υa 없음"))~", "ASHEAR"), "Z", "Z", 0, 3, 0, "", 3);
		p.Put(guard(p.F(R"~(=IF(%s>0,IF(%s>%s, "...N.G", "...O.K"),"...N.G"))~", ("ASHEAR " + checkNames).c_str()),
		            first, "...N.G"),
		      "X", "X", 2, 3, 0, "", 3);
	}
}
