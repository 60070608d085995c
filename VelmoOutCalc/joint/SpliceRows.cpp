#include "VelmoOutCalc/joint/SpliceRows.h"

#include "VelmoOutCalc/joint/XLSpliceCheck.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Davaro/Davaro.h>
#include <VelmoCalc/deckdesign/CalcGeneral.h>
#include <VelmoCalc/design/JointDesignStress.h>
#include <VelmoCalc/stress/AllowStress.h>
#include <VelmoDBDraw/plan/DrawPyung.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/crossmember/PlateFactChain.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/girder/PlateSplice.h>
#include <VelmoData/girder/SpliceFlangeSide.h>

#include <algorithm>
#include <string>

namespace splice_rows
{

const char* const kClauseJoint = "( ☞ 도.설 3.5.1.1 )";

namespace
{
Cell MakeCell(Kind kind, const char* c1, const char* c2, const CString& text, const char* names, double value,
              long adv, short style, long align, const char* name, long dec)
{
	Cell c;
	c.kind = kind;
	c.col1 = c1;
	c.col2 = c2;
	c.text = text;
	c.names = names;
	c.value = value;
	c.advance = adv;
	c.style = style;
	c.align = align;
	c.name = name != nullptr ? name : "";
	c.decimals = dec;
	return c;
}
} // namespace

Cell T(const char* c1, const char* c2, const CString& text, long adv, short style, long align, const char* name,
       long dec)
{
	return MakeCell(Kind::Text, c1, c2, text, nullptr, 0.0, adv, style, align, name, dec);
}

Cell F(const char* c1, const char* c2, const char* format, const char* names, long adv, short style, long align,
       const char* name, long dec)
{
	return MakeCell(Kind::Text, c1, c2, format, names, 0.0, adv, style, align, name, dec);
}

Cell N(const char* c1, const char* c2, double value, long adv, short style, long align, const char* name, long dec)
{
	return MakeCell(Kind::Number, c1, c2, "", nullptr, value, adv, style, align, name, dec);
}

Cell TB(const char* c1, const char* c2, const CString& text, short style, long align, const char* name, long dec)
{
	return MakeCell(Kind::TextSpan, c1, c2, text, nullptr, 0.0, 0, style, align, name, dec);
}

Cell FB(const char* c1, const char* c2, const char* format, const char* names, short style, long align,
        const char* name, long dec)
{
	return MakeCell(Kind::TextSpan, c1, c2, format, names, 0.0, 0, style, align, name, dec);
}

Cell NB(const char* c1, const char* c2, double value, short style, long align, const char* name, long dec)
{
	return MakeCell(Kind::NumberSpan, c1, c2, "", nullptr, value, 0, style, align, name, dec);
}

Cell TI(const char* c1, const char* c2, const CString& text, long adv, short style, long align, const char* name,
        long dec)
{
	return MakeCell(Kind::TextLine, c1, c2, text, nullptr, 0.0, adv, style, align, name, dec);
}

Cell FI(const char* c1, const char* c2, const char* format, const char* names, long adv, short style, long align,
        const char* name, long dec)
{
	return MakeCell(Kind::TextLine, c1, c2, format, names, 0.0, adv, style, align, name, dec);
}

FlangeSide ReadFlangeSide(CXLSpliceCheck& owner, CPlateBasicIndex* pBx, long nSide, long nAllowKind)
{
	FlangeSide f;
	f.nSide = nSide;
	CPlateGirderApp* pGir = pBx != nullptr ? pBx->GetGirder() : nullptr;
	if (pGir == nullptr)
		return f;
	const double dSta = pBx->GetStation();
	// Where the flange changes at the joint, the smaller flange, both its
	// sizes from its own side.
	const splice_flange::Side side = splice_flange::SmallerFlange(*pGir, dSta, nSide);
	f.dT = side.dThick;
	f.dW = side.dWidth;
	// Its steel is its own too: where the grade changes at the joint, the
	// plate before it is the designed one when that is the smaller flange,
	// and the allowable of another plate's grade at this plate's thickness
	// would be no plate's allowable.
	const CPlateFactChain* pDesigned = side.bBefore ? pBx->GetFactChain(nSide, FALSE) : nullptr;
	CDararIzidurApp* pBridge = owner.m_pStd != nullptr ? owner.m_pStd->GetVelmoBridgeApp() : nullptr;
	if (pDesigned != nullptr && pBridge != nullptr)
		pBridge->GetRegulationSteelMaterial(nSide, pDesigned->m_strMaterial, f.strGrade, f.strSuffix);
	else if (CCalcGeneral* pGen = owner.m_pStd != nullptr ? owner.m_pStd->GetCalcGeneral() : nullptr)
		pGen->GetMaterial(pBx, nSide, f.strGrade, f.strSuffix);
	f.dAllow = CAllowStress(nAllowKind, nSide).GetAllowStress(f.strGrade, f.dT);
	f.dAllowShear = CAllowStress(0, nSide).GetAllowStress(f.strGrade, f.dT);
	f.dTAdj = f.dT;
	BOOL bThicker = 1;
	// At a thickness change the neighbouring plate is the one the splice is
	// not designed for: the plate after the joint when the thinner one is
	// before it, the plate before when the flange thins past the joint.
	if (pBx->IsFiller(nSide == 0 ? BX_UPPERFLANGE : BX_LOWERFLANGE, bThicker))
	{
		const CPlateFactChain* pBefore = pBx->GetFactChain(nSide, FALSE);
		const CPlateFactChain* pAfter = pBx->GetFactChain(nSide, TRUE);
		if (pAfter != nullptr && pAfter->m_dThick != f.dT)
			f.dTAdj = pAfter->m_dThick;
		else if (pBefore != nullptr)
			f.dTAdj = pBefore->m_dThick;
	}
	f.bFiller = f.dTAdj != f.dT;
	if (CPlateSplice* pSp = pBx->GetSplice())
	{
		const bool bUp = nSide == 0;
		f.dA = bUp ? pSp->GetuA() : pSp->GetdA();
		f.nB = bUp ? pSp->GetuB() : pSp->GetdB();
		f.dC = bUp ? pSp->GetuC() : pSp->GetdC();
		f.dC1 = bUp ? pSp->GetuC1() : pSp->GetdC1();
		f.nE = bUp ? pSp->GetuE() : pSp->GetdE();
		f.dPlateT = bUp ? pSp->GetuT() : pSp->GetdT();
		f.dPlateW = bUp ? pSp->GetuW() : pSp->GetdW();
		if (f.dPlateT > 0.0)
			f.dPlateAllow = CAllowStress(nAllowKind, nSide).GetAllowStress(f.strGrade, f.dPlateT);
	}
	return f;
}

void InsertFlangePlan(CXLSpliceCheck& owner, CPlateBasicIndex* pBx, long nSide)
{
	if (owner.m_pXL == nullptr || owner.m_pCalcXL == nullptr || owner.m_pStd == nullptr)
		return;
	// The plan at the dimension scale of the report's joint figures.
	const double kScaleDim = 20.0;
	CDavaro dom;
	dom.ClearEtt(TRUE, FALSE);
	dom.SetScaleDim(kScaleDim);
	CVelmoDrawPyung plan(owner.m_pStd->GetDataManage());
	if (nSide == 0)
		plan.DrawUpperFlangeSplice(&dom, pBx, 0.0, 0.0, FALSE, 1, 0, TRUE);
	else
		plan.DrawLowerFlangeSplice(&dom, pBx, 0.0, 0.0, FALSE, 1, 0, TRUE);
	owner.m_pCalcXL->InsertDavaroByCols(owner.m_pXL, &dom, &owner.m_nRow, 2, 11, FALSE, FALSE, FALSE);
}

Cell Move(long rows)
{
	Cell c;
	c.kind = Kind::Move;
	c.advance = rows;
	return c;
}

} // namespace splice_rows

void CSpliceRowWriter::Write(const splice_rows::Cell& cell)
{
	using splice_rows::Kind;
	CVelmoOutCalcXL* pCell = m_owner.m_pCalcXL;
	CXLControl* pXL = m_owner.m_pXL;
	long* pRow = &m_owner.m_nRow;
	const short nSize = 9;
	// Spans cover the row and the next one: the two rows of a fraction.
	const long nSpanRows = 2;
	if (cell.kind == Kind::Move)
	{
		m_owner.SetLines(cell.advance);
		return;
	}
	if (pCell == nullptr)
		return;
	CString strText = cell.names != nullptr ? m_owner.Formula(cell.text, cell.names) : cell.text;
	// Without the bolt's allowable force (or a flange's allowable stress) a
	// formula built on it passes the missing input's text on instead of
	// dividing by 0.  Without the flange's allowable the joint has no design
	// stress (fs' = 0.75 × fa has none, and MAX would keep the acting stress
	// alone): a named cell built on it has none either, so that the bolts,
	// plates, bolt forces and base metal over it all show the text and fail.
	if (cell.names != nullptr && strText.Left(1) == "=")
	{
		std::vector<std::string> missing = m_owner.m_arrMissingInputs;
		if (!m_owner.m_strMissingBolt.IsEmpty())
			missing.insert(missing.begin(), {"faBoltTotal_SP", "faBolt_SP"});
		const std::string strNames = std::string(" ") + cell.names + " ";
		std::vector<std::string>& noDesign = m_owner.m_arrNoDesignStress;
		const bool bNoDesign = std::any_of(noDesign.begin(), noDesign.end(), [&strNames](const std::string& name) {
			return strNames.find(" " + name + " ") != std::string::npos;
		});
		if (bNoDesign && cell.name != nullptr && *cell.name != '\0')
		{
			noDesign.push_back(cell.name);
			m_owner.m_arrMissingInputs.push_back(cell.name);
		}
		for (const std::string& name : missing)
			if (strNames.find(" " + name + " ") != std::string::npos)
			{
				const CString strRef = m_owner.Formula("%s", name.c_str());
				strText = "=IF(" + strRef + ">=\"\"," + strRef + "," + strText.Mid(1) + ")";
				break;
			}
	}
	switch (cell.kind)
	{
	case Kind::Text:
		pCell->SetXLText(pXL, strText, pRow, cell.col1, cell.col2, cell.advance, cell.style, nSize, 0, cell.align,
		                 cell.name, cell.decimals);
		break;
	case Kind::Number:
		pCell->SetXLNumber(pXL, cell.value, pRow, cell.col1, cell.col2, cell.advance, cell.style, nSize, 0,
		                   cell.align, cell.name, cell.decimals);
		break;
	case Kind::TextSpan:
		pCell->SetXLTextSpan(pXL, strText, pRow, cell.col1, cell.col2, nSpanRows, cell.style, nSize, 0, cell.align,
		                     cell.name, cell.decimals, 0, 2);
		break;
	case Kind::NumberSpan:
		pCell->SetXLNumberSpan(pXL, cell.value, pRow, cell.col1, cell.col2, nSpanRows, cell.style, nSize, 0,
		                       cell.align, cell.name, cell.decimals, 0, 2);
		break;
	case Kind::TextLine:
		pCell->SetXLTextLine(pXL, strText, pRow, cell.col1, cell.col2, cell.advance, cell.style, nSize, 0,
		                     cell.align, cell.name, cell.decimals);
		break;
	case Kind::Move:
		break;
	}
}

void CSpliceRowWriter::Write(std::initializer_list<splice_rows::Cell> cells)
{
	for (const splice_rows::Cell& c : cells)
		Write(c);
}

void CSpliceRowWriter::Write(const splice_rows::Cell* pCells, size_t nCells)
{
	for (size_t i = 0; i < nCells; ++i)
		Write(pCells[i]);
}

void CSpliceRowWriter::Fraction(std::initializer_list<splice_rows::Cell> numerator,
                                std::initializer_list<splice_rows::Cell> denominator,
                                std::initializer_list<splice_rows::Cell> after)
{
	const long nTop = m_owner.m_nRow;
	Write(numerator);
	m_owner.m_nRow = nTop + 1;
	Write(denominator);
	m_owner.m_nRow = nTop;
	Write(after);
	m_owner.m_nRow = nTop;
}

namespace splice_rows
{
namespace
{
// The space-separated name list of a formula.
std::string NameList(std::initializer_list<const char*> names)
{
	std::string s;
	for (const char* sz : names)
	{
		if (!s.empty())
			s += ' ';
		s += sz;
	}
	return s;
}
} // namespace

FlangeNames::FlangeNames(const char* szSuffix, const char* szAllow, const char* szSteelType,
                         const char* szAllowLabel)
    : flangeT(std::string("FlangeT") + szSuffix), flangeW(std::string("FlangeW") + szSuffix),
      designFs(std::string("DesignFs") + szSuffix), totalBolts(std::string("TotalBoltsu") + szSuffix),
      areaReq(std::string("AreaReqSp") + szSuffix), rhoP(std::string("RhoP") + szSuffix),
      rhoH(std::string("RhoH") + szSuffix), qs(std::string("Qs") + szSuffix), qv(std::string("Qv") + szSuffix),
      pitch(std::string("PitchAve") + szSuffix), boltRow(std::string("BoltRow") + szSuffix), allow(szAllow),
      plateAllow(std::string(szAllow) + "_PL"), widthSp(std::string("WidthSp") + szSuffix), thickSp(std::string("ThickSp") + szSuffix),
      lengthSp(std::string("LengthSp") + szSuffix), areaSpBig(std::string("AreaSpBig") + szSuffix),
      widthSpSmall(std::string("WidthSpSmall") + szSuffix), thickSpSmall(std::string("ThickSpSmall") + szSuffix),
      lengthSpSmall(std::string("LengthSpSmall") + szSuffix), areaSpSmall(std::string("AreaSpSmall") + szSuffix),
      steelType(szSteelType), allowLabel(szAllowLabel)
{
}

void WriteFlangeData(CSpliceRowWriter& w, const FlangeSide& f, const FlangeNames& n)
{
	// An allowable stress of a grade the tables lack is named, not 0: every
	// formula over it shows the text and its checks fail.
	const CString strNoAllow = (f.strGrade.IsEmpty() ? CString("강종") : f.strGrade) + " 허용응력 없음 N.G";
	auto allow = [&](double dAllow, const char* szName, bool bDesign) {
		if (joint_design::HasAllowable(dAllow))
			return N("V", "X", dAllow, 0, 3, 6, szName, 0);
		w.Owner().m_arrMissingInputs.push_back(szName);
		// The flange's own allowable carries the design stress (at least
		// 75 % of it, 도로교설계기준 3.5.1.1).
		if (bDesign)
			w.Owner().m_arrNoDesignStress.push_back(szName);
		return T("V", "X", (LPCTSTR)strNoAllow, 0, 3, 6, szName, 0);
	};
	w.Write({T("Q", "Q", "사용 강종    :", 0, 1, 0), T("U", "W", f.strGrade, 0, 3, 0, n.steelType.c_str(), 0),
	         T("X", "X", f.strSuffix, 1, 3, 0)});
	if (f.bFiller)
		w.Write({T("Q", "Q", "인접플랜지 두께   =", 0, 1, 0), N("V", "X", f.dTAdj, 0, 3, 6, "", 0),
		         T("Y", "Y", "mm", 1, 1, 0)});
	w.Write({T("Q", "Q", f.nSide == 0 ? "모재두께     : Tu =" : "모재두께     : Tl =", 0, 1, 0),
	         N("V", "X", f.dT, 0, 3, 6, n.flangeT.c_str(), 0), T("Y", "Y", "mm", 1, 1, 0),
	         T("Q", "Q", "모재길이     :  L =", 0, 1, 0), N("V", "X", f.dW, 0, 3, 6, n.flangeW.c_str(), 0),
	         T("Y", "Y", "mm", 1, 1, 0),
	         T("Q", "Q", n.allowLabel.c_str(), 0, 1, 0), allow(f.dAllow, n.allow.c_str(), true),
	         T("Y", "Y", "MPa", 1, 1, 0),
	         T("Q", "Q", "허용전단응력 : υa =", 0, 1, 0), allow(f.dAllowShear, "ALLOW_SHEAR", false),
	         T("Y", "Y", "MPa", 0, 1, 0)});
}

void WriteBoltsRequired(CSpliceRowWriter& w, const FlangeSide& f, const FlangeNames& n, long nWidthDecimals)
{
	// A high-strength bolt's slip resistance does not depend on the web's
	// grade: the hybrid factor R lowers the flange's bending allowable, while
	// a friction joint is counted on the allowable force per bolt of its two
	// friction planes, 2ρa (도로교설계기준, 고장력볼트 마찰접합), on a hybrid
	// girder as on any other, as the text check counts it.
	const std::string names =
	    NameList({n.flangeT.c_str(), n.flangeW.c_str(), n.designFs.c_str(), "faBoltTotal_SP"});
	w.Write(T("C", "C", "① 필요BOLT수의 결정", 1, 1, 0));
	w.Fraction({TB("D", "D", "n=", 0, 6), TI("E", "G", "As × fs", 0, 1, 6), TB("H", "H", "=", 0, 6),
	            FI("I", "I", "=%s", n.flangeT.c_str(), 0, 0, 6, "", 0), TI("J", "J", "×", 0, 1, 6),
	            FI("K", "L", "=%s", n.flangeW.c_str(), 0, 0, 6, "", nWidthDecimals), TI("M", "M", "×", 0, 1, 6),
	            FI("N", "O", "=%s", n.designFs.c_str(), 0, 0, 6, "", 1), TB("P", "P", "≒", 0, 6)},
	           {T("E", "G", "ρa", 0, 0, 6), F("K", "M", "=%s", "faBoltTotal_SP", 0, 0, 6, "", 0)},
	           {FB("Q", "Q", "=ROUNDUP(%s*%s*%s/%s,0)", names.c_str(), 0, 6, "", 0),
	            TB("R", "R", "EA", 0, 6), TB("S", "S", "⇒", 0, 6), TB("T", "T", "n", 0, 6), TB("U", "U", "=", 0, 6),
	            NB("V", "V", (double)f.Bolts(), 3, 6, n.totalBolts.c_str(), 0), TB("W", "X", "EA사용", 0, 6, "", 1)});
	w.Write(Move(2));
}

void WriteAreaRequired(CSpliceRowWriter& w, const FlangeSide& f, BOOL bHybrid, const FlangeNames& n)
{
	// The plates take the flange force at their own allowable, the flange
	// steel at the plates' thickness (도로교설계기준 3.3.2.1), not at the
	// flange's: a 55 mm flange spliced by 10 mm plates allows 175 MPa in the
	// flange and 190 MPa in the plates.  Without it the formulas over it
	// show the text and the checks fail.
	const CString strNoAllow =
	    (f.strGrade.IsEmpty() ? CString("강종") : f.strGrade) + " 이음판 허용응력 없음 N.G";
	auto plateAllow = [&](const char* c1, const char* c2) {
		if (f.dPlateAllow > 0.0)
			return N(c1, c2, f.dPlateAllow, 0, 0, 6, n.plateAllow.c_str(), 1);
		w.Owner().m_arrMissingInputs.push_back(n.plateAllow);
		return T(c1, c2, (LPCTSTR)strNoAllow, 0, 0, 6, n.plateAllow.c_str(), 1);
	};
	const std::string hybridNames =
	    NameList({n.flangeT.c_str(), n.flangeW.c_str(), n.designFs.c_str(), "Hy_R_temp", n.plateAllow.c_str()});
	const std::string plainNames =
	    NameList({n.flangeT.c_str(), n.flangeW.c_str(), n.designFs.c_str(), n.plateAllow.c_str()});
	w.Write(T("C", "C", "② 이음판의 결정", 1, 1, 0));
	const std::initializer_list<Cell> hybrid = {F("I", "K", "=%s", "Hy_R", 0, 0, 6, "Hy_R_temp", 3),
	                                            T("L", "L", "×", 0, 1, 0), plateAllow("M", "O")};
	const std::initializer_list<Cell> plain = {plateAllow("K", "M")};
	w.Fraction({TB("D", "H", "필요단면적 : As =", 0, 0), FI("I", "I", "=%s", n.flangeT.c_str(), 0, 0, 6, "", 0),
	            TI("J", "J", "×", 0, 1, 6), FI("K", "L", "=%s", n.flangeW.c_str(), 0, 0, 6, "", 1),
	            TI("M", "M", "×", 0, 1, 6), FI("N", "O", "=%s", n.designFs.c_str(), 0, 0, 6, "", 1),
	            TB("P", "P", "=", 0, 6)},
	           bHybrid ? hybrid : plain,
	           {bHybrid ? FB("Q", "R", "=ROUNDUP(%s*%s*%s/(%s*%s),0)", hybridNames.c_str(), 0, 6, n.areaReq.c_str(), 1)
	                    : FB("Q", "R", "=ROUNDUP(%s*%s*%s/%s,0)", plainNames.c_str(), 0, 6, n.areaReq.c_str(), 1),
	            TB("S", "S", "mm²", 0, 6, "", 1)});
	w.Write(Move(2));
}

void WritePlatesArranged(CSpliceRowWriter& w, const FlangeSide& f, const FlangeNames& n)
{
	const double dLength = f.PlateLength();
	w.Write(T("D", "H", "사용이음판 : As =", 0, 1, 0));
	struct Plate
	{
		const char* count;
		double width;
		const std::string& widthName;
		const std::string& thickName;
		const std::string& lengthName;
		const char* areaFormat;
		const std::string& areaName;
	};
	const Plate plates[] = {
	    {"1", f.dW, n.widthSp, n.thickSp, n.lengthSp, "=%s*%s", n.areaSpBig},
	    {"2", f.dPlateW, n.widthSpSmall, n.thickSpSmall, n.lengthSpSmall, "=2*%s*%s", n.areaSpSmall},
	};
	for (const Plate& p : plates)
	{
		const std::string names = NameList({p.widthName.c_str(), p.thickName.c_str()});
		w.Write({T("I", "I", p.count, 0, 3, 6, "", 0), T("J", "J", "-", 0, 0, 6), T("K", "K", "PL", 0, 0, 6),
		         N("L", "M", p.width, 0, 3, 6, p.widthName.c_str(), 0), T("N", "N", "×", 0, 0, 6, "", 0),
		         N("O", "O", f.dPlateT, 0, 3, 6, p.thickName.c_str(), 0), T("P", "P", "×", 0, 0, 6, "", 0),
		         N("Q", "R", dLength, 0, 3, 6, p.lengthName.c_str(), 0), T("S", "S", "=", 0, 0, 6, "", 0),
		         F("T", "V", p.areaFormat, names.c_str(), 0, 0, 6, p.areaName.c_str(), 1),
		         T("W", "W", "mm²", 1, 0, 6, "", 0)});
	}
}

void WriteShearDefinitions(CSpliceRowWriter& w)
{
	w.Write({T("D", "H", " Ss : 합성전 전단력", 0, 1, 0), F("I", "K", "=%s", "Ss_SP", 0, 0, 6),
	         T("L", "M", "kN", 0, 1, 0), T("O", "S", " Sv : 합성후 전단력", 0, 1, 0),
	         F("T", "V", "=%s", "Sv_SP", 0, 0, 6), T("W", "X", "kN", 1, 1, 0),
	         T("D", "D", " Qs,Qv : 합성전 및 합성후의 중립축에 대한 접합선외측의 단면1차모멘트", 1, 1, 0)});
}

void WriteDirectForce(CSpliceRowWriter& w, const FlangeNames& n)
{
	const std::string forceNames =
	    NameList({n.flangeT.c_str(), n.flangeW.c_str(), n.designFs.c_str(), n.totalBolts.c_str()});
	// The bolt against its slip resistance 2ρa, hybrid girder or not.
	const std::string checkNames = NameList({n.rhoP.c_str(), "faBoltTotal_SP"});
	w.Write({T("C", "C", "  · 직응력", 1, 1, 0), TB("D", "E", "ρp =", 0, 6, "", 0), TI("F", "F", "P", 1, 1, 6),
	         T("F", "F", "n", 0, 0, 6, "", 0), Move(-1), TB("G", "G", "=", 0, 6, "", 0),
	         FI("H", "I", "=%s", n.flangeT.c_str(), 0, 0, 6, "", 1), TI("J", "J", "×", 0, 1, 6),
	         FI("K", "L", "=%s", n.flangeW.c_str(), 0, 0, 6, "", 1), TI("M", "M", "×", 0, 1, 6),
	         FI("N", "O", "=%s", n.designFs.c_str(), 1, 0, 6, "", 1),
	         F("K", "K", "=%s", n.totalBolts.c_str(), 0, 0, 6, "", 0), T("L", "L", "EA", 0, 1, 0), Move(-1),
	         TB("P", "P", "=", 0, 6, "", 0),
	         FB("Q", "S", "=%s*%s*%s/%s", forceNames.c_str(), 0, 6, n.rhoP.c_str(), 1),
	         TB("T", "U", "N/EA", 0, 6, "", 0),
	         FB("V", "Z", "=IF(%s>%s, \" ＞  ρa ∴ N.G \", \" ≤ ρa ∴ O.K \")", checkNames.c_str(), 0, 6, "", 1),
	         Move(2)});
}

void WriteShearFlow(CSpliceRowWriter& w, const FlangeNames& n)
{
	w.Write({T("C", "C", "  · 휨전단 응력", 1, 1, 0), TB("D", "E", "ρh =", 0, 6, "", 0), TB("F", "F", "(", 0, 6, "", 0),
	         TI("G", "H", "Ss Qs", 0, 0, 6, "", 0), TB("I", "I", "+", 0, 6, "", 0),
	         TI("J", "K", "Sv Qv", 0, 0, 6, "", 0), TB("L", "L", ")", 0, 6, "", 0), TB("M", "M", "×", 0, 6, "", 0),
	         TI("N", "N", "p", 1, 0, 6, "", 0), T("G", "H", "Is", 0, 0, 6, "", 0), T("J", "K", "Iv", 0, 0, 6, "", 0),
	         T("N", "N", "n", 1, 0, 6, "", 1),
	         TB("E", "E", "=", 0, 6, "", 0), TB("F", "F", "(", 0, 6, "", 0),
	         FI("G", "I", "=%s*1000", "Ss_SP", 0, 0, 6, "PH_SS", 1), TI("J", "J", "×", 0, 0, 6, "", 0),
	         FI("K", "M", "=%s", n.qs.c_str(), 0, 0, 6, "PH_QS", 1), TB("N", "N", "+", 0, 6, "", 0),
	         FI("O", "Q", "=%s*1000", "Sv_SP", 0, 0, 6, "PH_SV", 1), TI("R", "R", "×", 0, 0, 6, "", 0),
	         FI("S", "U", "=%s", n.qv.c_str(), 0, 0, 6, "PH_QV", 1), TB("V", "V", ")", 0, 6, "", 0),
	         TB("W", "W", "×", 0, 6, "", 0), FI("X", "Y", "=%s", n.pitch.c_str(), 0, 0, 6, "PH_P", 1),
	         TI("Z", "Z", "mm", 0, 0, 6, "", 0), Move(1),
	         F("G", "M", "=%s", "Is_SP", 0, 0, 6, "PH_IS", 0), F("O", "U", "=%s", "Iv_SP", 0, 0, 6, "PH_IV", 0),
	         F("X", "Y", "=%s", n.boltRow.c_str(), 0, 0, 6, "PH_N", 0), T("Z", "Z", "EA", 0, 0, 6, "", 0), Move(1),
	         T("E", "E", " =", 0, 0, 6),
	         F("F", "H", "=(%s*%s/%s+%s*%s/%s)*%s/%s", "PH_SS PH_QS PH_IS PH_SV PH_QV PH_IV PH_P PH_N", 0, 0, 6,
	           n.rhoH.c_str(), 2)});
}
} // namespace splice_rows
