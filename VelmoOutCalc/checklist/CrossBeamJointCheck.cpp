// The field-connection kind of the cross-beam sheet: per cross beam a title
// line and fifteen table rows, the flange bolts, splice plates and tension
// part in B..T and the left and right web splices beside them in U..AP.

#include "VelmoOutCalc/checklist/XLCheckListCrossBeam.h"

#include "VelmoOutCalc/checklist/CheckListCells.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <VelmoCalc/design/DesignCrossBeamJoint.h>
#include <VelmoCalc/design/DesignWebJoint.h>

#include <cmath>
#include <tuple>
#include <vector>

namespace
{
using checklist_cells::Cells;

// The columns of one web side.
struct SWebColumns
{
	const char *szFirst, *szLast;            // the whole width
	const char *szLabel1, *szLabel2;         // label
	const char *szValue1, *szValue2;         // value
	const char *szUnit1, *szUnit2;           // unit
	const char *szWide2;                     // a wide value runs from the label to here
	const char *szHalf1End, *szHalf2Start;   // first half ends, second half starts
};
constexpr SWebColumns kLeft{"U", "AE", "U", "Y", "Z", "AC", "AD", "AE", "AC", "Y", "Z"};
constexpr SWebColumns kRight{"AF", "AP", "AF", "AJ", "AK", "AN", "AO", "AP", "AN", "AJ", "AK"};

// The bolt and plate columns of a flange joint of either type: the joint
// force dForce (N) shared by the bolts used and carried by the plate at its
// allowable stress.
void SetBoltsAndPlate(CXLCheckListCrossBeam::SFlangeJointValues& v, double dForce, double dBoltsReq, double dBoltsUse,
                      double dBoltStrength, double dAllow, double dAreaUse, double dStress)
{
	v.dBoltsReq = dBoltsReq;
	v.dBoltsUse = dBoltsUse;
	v.dBoltForce = dBoltsUse != 0.0 ? dForce / dBoltsUse : 0.0;
	v.dBoltAllow = dBoltStrength;
	v.dAreaReq = dAllow != 0.0 ? dForce / dAllow : 0.0;
	v.dAreaUse = dAreaUse;
	v.dStress = dStress;
	v.dAllow = dAllow;
}

CXLCheckListCrossBeam::SFlangeJointValues FlangeValues(const CDesignFlangeJoint* p, bool bLower)
{
	CXLCheckListCrossBeam::SFlangeJointValues v;
	if (p == nullptr)
		return v;
	if (p->m_nJointType == CDesignFlangeJoint::TYPE_GUSSET)
	{
		const double dForce = p->m_dForce * 1000.0;  // kN to N
		SetBoltsAndPlate(v, dForce, p->m_dBoltsReq, p->m_dBoltsUse, p->m_dBoltStrength, p->m_dAllow, p->m_dNetArea,
		                 p->m_dPlateStress);
	}
	else
	{
		const double dForce = p->m_dPFlangeArea * p->m_dPDesignStress;
		SetBoltsAndPlate(v, dForce, p->m_dPBoltsReq, p->m_dPBoltsUse, p->m_dPBoltStrength, p->m_dPAllow,
		                 p->m_dPPlateNet, p->m_dPPlateNet != 0.0 ? dForce / p->m_dPPlateNet : 0.0);
		// Only the bracket's flange splice has a net tension section.
		if (bLower)
			v.dTension = p->m_dPNetStress;
	}
	return v;
}

CXLCheckListCrossBeam::SWebJointValues WebValues(const CDesignWebJoint* p)
{
	CXLCheckListCrossBeam::SWebJointValues v;
	if (p == nullptr)
		return v;
	v.nKind = p->m_nJointType;
	if (p->m_nJointType == CDesignWebJoint::TYPE_PLATE)
	{
		v.dRhoMoment = p->m_dRhoMoment;
		v.dRhoShear = p->m_dRhoShear;
		v.dRho = p->m_dRho;
		v.dBoltAllow = p->m_dPBoltStrength;
		// The plates' net section against the web, as the report's splice
		// chapter judges them, never their gross area.
		v.dAreaReq = p->m_dWebArea;
		v.dAreaUse = p->m_dPlateNetArea;
		v.dBending = p->m_dPlateStress;
		v.dBendingAllow = p->m_dFta;
		v.dShear = p->m_dPlateShear;
		v.dShearAllow = p->m_dTaua;
	}
	else
	{
		v.dBoltsReq = p->m_dBoltsReq;
		v.dBoltsUse = p->m_dBoltsUse;
		v.dShearForce = p->m_dShearForce;
		v.dBoltAllow = p->m_dBoltStrength;
	}
	return v;
}
}  // namespace

CXLCheckListCrossBeam::SJointValues CXLCheckListCrossBeam::GetJointValues(const CDesignCrossBeamJoint& joint)
{
	SJointValues v;
	v.nTitleFlag = joint.m_pUpperFlangeJoint ? joint.m_pUpperFlangeJoint->m_nJointType : 0;
	v.upper = FlangeValues(joint.m_pUpperFlangeJoint, false);
	v.lower = FlangeValues(joint.m_pLowerFlangeJoint, true);
	v.left = WebValues(joint.m_pLeftWebJoint);
	v.right = WebValues(joint.m_pRightWebJoint);
	return v;
}

void CXLCheckListCrossBeam::WriteCrossBeamJointRow(CPlateBasicIndex* pBx, CString strName)
{
	const CDesignCrossBeamJoint joint(m_pStd->GetVelmoCalcStd(), pBx);
	WriteCrossBeamJointBlock(strName, GetJointValues(joint));
}

namespace
{
// One flange line: label in E..H, the upper value in I..L with its unit in
// M..N, the lower in O..R with its unit in S..T; the row moves on.
void FlangeLine(CXLCheckListCrossBeam& w, const Cells& c, const char* szLabel, double dUpper, double dLower,
                const char* szUpperName, const char* szLowerName, long nDec, const char* szUnit)
{
	c.BlockText("E", "H", szLabel, 1);
	c.BlockText("I", "L", CXLCheckListCrossBeam::GetValueText(dUpper), 1, 0, 0, szUpperName, nDec);
	c.BlockText("M", "N", szUnit, 1);
	c.BlockText("O", "R", CXLCheckListCrossBeam::GetValueText(dLower), 1, 0, 0, szLowerName, nDec);
	c.BlockText("S", "T", szUnit, 1);
	w.SetLines(1);
}

// One web line in the label / value / unit columns of a side.
void WebLine(CXLCheckListCrossBeam& w, const Cells& c, const SWebColumns& k, const char* szLabel, double d,
             const char* szName, const char* szUnit)
{
	c.BlockText(k.szLabel1, k.szLabel2, szLabel, 1);
	c.BlockNum(k.szValue1, k.szValue2, d, 1, 0, 0, szName, 1);
	c.BlockText(k.szUnit1, k.szUnit2, szUnit, 1);
	w.SetLines(1);
}

// A web line whose value is missing: the cell names it instead of a number.
void NoneLine(CXLCheckListCrossBeam& w, const Cells& c, const SWebColumns& k, const char* szLabel,
              const char* szWhat, const char* szName, const char* szUnit)
{
	c.BlockText(k.szLabel1, k.szLabel2, szLabel, 1);
	c.BlockText(k.szValue1, k.szValue2, szWhat, 1, 0, 0, szName, 1);
	c.BlockText(k.szUnit1, k.szUnit2, szUnit, 1);
	w.SetLines(1);
}

const char* const kNoBoltAllow = "허용하중 없음";

void WebSide(CXLCheckListCrossBeam& w, const Cells& c, const SWebColumns& k, const char* szTitle,
             const CXLCheckListCrossBeam::SWebJointValues& v)
{
	c.BlockText(k.szFirst, k.szLast, szTitle, 1);
	w.SetLines(1);
	if (v.nKind == CDesignWebJoint::TYPE_PLATE)
	{
		WebLine(w, c, k, "최대휨전단력", v.dRhoMoment, "WL1", "N/EA");
		WebLine(w, c, k, "직접 전단력", v.dRhoShear, "WL2", "N/EA");
		WebLine(w, c, k, "합성 전단력", v.dRho, "WL3", "N/EA");
		// The web splice's table force is that of one plane; its bolts work in two.
		if (v.dBoltAllow > 0.0)
		{
			WebLine(w, c, k, "허용 전단력", 2.0 * v.dBoltAllow, "WL4", "N/EA");
			c.BlockText(k.szFirst, k.szLast,
			            c.Fill("=IF(AND(%s<=%s,%s<=%s,%s<=%s),\"O.K\",\"N.G\")",
			                   {"WL1", "WL4", "WL2", "WL4", "WL3", "WL4"}),
			            1);
		}
		else
		{
			NoneLine(w, c, k, "허용 전단력", kNoBoltAllow, "WL4", "N/EA");
			c.BlockText(k.szFirst, k.szLast, "N.G", 1);
		}
		w.SetLines(1);
		c.BlockNum(k.szLabel1, k.szWide2, v.dAreaReq, 1, 0, 0, "WL5", 1);
		c.BlockText(k.szUnit1, k.szUnit2, "mm²", 1);
		w.SetLines(1);
		c.BlockNum(k.szLabel1, k.szWide2, v.dAreaUse, 1, 0, 0, "WL6", 1);
		c.BlockText(k.szUnit1, k.szUnit2, "mm²", 1);
		w.SetLines(1);
		c.BlockNum(k.szLabel1, k.szLabel2, v.dBending, 1, 0, 0, "WL7", 1);
		c.BlockNum(k.szValue1, k.szValue2, v.dShear, 1, 0, 0, "WL8", 1);
		c.BlockText(k.szUnit1, k.szUnit2, "MPa", 1);
		w.SetLines(1);
		c.BlockNum(k.szLabel1, k.szLabel2, v.dBendingAllow, 1, 0, 0, "WL9", 1);
		c.BlockNum(k.szValue1, k.szValue2, v.dShearAllow, 1, 0, 0, "WL10", 1);
		c.BlockText(k.szUnit1, k.szUnit2, "MPa", 1);
		w.SetLines(1);
		// A plate stress without its allowable is not judged against 0.
		const char* szBoth = "=IF(AND(%s<=%s,%s<=%s),\"O.K\",\"N.G\")";
		c.BlockText(k.szFirst, k.szHalf1End,
		            v.dBendingAllow > 0.0 ? c.Fill(szBoth, {"WL5", "WL6", "WL7", "WL9"}) : CString("N.G"), 1);
		c.BlockText(k.szHalf2Start, k.szLast,
		            v.dShearAllow > 0.0 ? c.Fill(szBoth, {"WL5", "WL6", "WL8", "WL10"}) : CString("N.G"), 1);
		w.SetLines(1);
		c.BlockText(k.szFirst, k.szHalf1End, "휨응력", 1);
		c.BlockText(k.szHalf2Start, k.szLast, "전단응력", 1);
		w.SetLines(1);
	}
	else
	{
		// Without an allowable force per bolt no number of bolts is required
		// (the design's count is then not a number).
		if (std::isfinite(v.dBoltsReq))
			WebLine(w, c, k, "필요 볼트수", v.dBoltsReq, "WL1", "개");
		else
			NoneLine(w, c, k, "필요 볼트수", "-", "WL1", "개");
		WebLine(w, c, k, "사용 볼트수", v.dBoltsUse, "WL2", "개");
		// A web that carries shear on no bolts, or bolts without an allowable
		// force, cannot pass: the force per bolt of 0 or the allowable of 0
		// would otherwise read O.K.
		const bool bBolts = v.dBoltsUse > 0.0 || v.dShearForce == 0.0;
		const bool bAllow = v.dBoltAllow > 0.0 && std::isfinite(v.dBoltsReq);
		if (bBolts)
			WebLine(w, c, k, "합성 전단력", v.dBoltsUse > 0.0 ? v.dShearForce / v.dBoltsUse : 0.0, "WL3", "N/EA");
		else
			NoneLine(w, c, k, "합성 전단력", "볼트 없음", "WL3", "N/EA");
		if (bAllow)
			WebLine(w, c, k, "허용 전단력", v.dBoltAllow, "WL4", "N/EA");
		else
			NoneLine(w, c, k, "허용 전단력", kNoBoltAllow, "WL4", "N/EA");
		c.BlockText(k.szFirst, k.szLast,
		            bBolts && bAllow
		                ? c.Fill("=IF(AND(%s<=%s,%s<=%s),\"O.K\",\"N.G\")", {"WL1", "WL2", "WL3", "WL4"})
		                : CString("N.G"),
		            1);
		w.SetLines(1);
		for (int i = 0; i < 6; ++i)
		{
			c.BlockText(k.szFirst, k.szLast, "", 1);
			w.SetLines(1);
		}
	}
	c.BlockText(k.szFirst, k.szLast, "", 2);
}
}  // namespace

void CXLCheckListCrossBeam::WriteCrossBeamJointBlock(const CString& strName, const SJointValues& v)
{
	const Cells c{m_pStd->GetVelmoOutCalcXL(), m_pXL, &m_nRow};
	const bool bWebPlate =
	    v.left.nKind == CDesignWebJoint::TYPE_PLATE || v.right.nKind == CDesignWebJoint::TYPE_PLATE;
	// The flanges carry bolts to judge where a bracket splices them (a web
	// side of the shear-force layout) or where they are bolted to connection
	// plates; a dash there would let a bolt group or plate past its
	// allowable read as no check at all.
	const bool bFlangeBolted = bWebPlate || v.nTitleFlag == CDesignFlangeJoint::TYPE_GUSSET;

	// The title: the member name, with the flange joint's kind when the
	// flanges are bolted to connection plates.  The name is never a format.
	CString strTitle = strName;
	if (v.nTitleFlag == CDesignFlangeJoint::TYPE_GUSSET)
		strTitle += " (컨넥션플레이트방식)";
	c.Text("B", "B", strTitle, 1, checklist_cells::kAuto, 0, "", 3, 9, 0);

	// Flanges.
	c.BlockText("B", "H", "구 분", 2);
	c.BlockText("I", "N", "상부 플랜지", 2);
	c.BlockText("O", "T", "하부 플랜지", 2);
	SetLines(2);

	const char* szFlangeOK = "=IF(AND(%s<=%s,%s<=%s),\"O.K\",\"N.G\")";
	c.BlockText("B", "D", "볼 트", 5);
	FlangeLine(*this, c, "필요볼트수", v.upper.dBoltsReq, v.lower.dBoltsReq, "Fu1", "Fl1", 1, "개");
	FlangeLine(*this, c, "사용볼트수", v.upper.dBoltsUse, v.lower.dBoltsUse, "Fu2", "Fl2", 1, "개");
	FlangeLine(*this, c, "작용하중/EA", v.upper.dBoltForce, v.lower.dBoltForce, "Fu3", "Fl3", 0, "N/EA");
	// The flange joint's bolt strength already counts its friction planes
	// (2ρa for a splice in double shear, ρa per plane of a connection
	// plate), as the force per bolt it is set against carries the whole
	// flange force: doubling it again would allow twice what the bolt holds.
	FlangeLine(*this, c, "허용하중/EA", v.upper.dBoltAllow, v.lower.dBoltAllow, "Fu4", "Fl4", 0, "N/EA");
	c.BlockText("E", "H", "판정", 1);
	// A value of 0 shows as the text "-", which a formula must never compare
	// with a number (a text sorts above every number: 7.2 bolts needed
	// against a "-" used would read O.K).  An allowable of 0 is none and
	// fails; a demand of 0 leaves its comparison out; a capacity of 0 under
	// a demand fails; a flange with no demand at all has nothing to judge.
	auto judged = [&](double dReq, double dUse, double dActing, double dAllow,
	                  std::initializer_list<const char*> names) {
		if (!bFlangeBolted)
			return CString("-");
		if (dAllow == 0.0)
			return CString("N.G");
		const char* const* n = names.begin();
		std::vector<const char*> kept;
		for (const auto& [dDemand, dCapacity, k] : {std::tuple{dReq, dUse, 0}, std::tuple{dActing, dAllow, 2}})
		{
			if (dDemand == 0.0)
				continue;
			if (dCapacity == 0.0)
				return CString("N.G");
			kept.push_back(n[k]);
			kept.push_back(n[k + 1]);
		}
		if (kept.empty())
			return CString("-");
		if (kept.size() == 2)
			return c.Fill("=IF(%s<=%s,\"O.K\",\"N.G\")", {kept[0], kept[1]});
		return c.Fill(szFlangeOK, {kept[0], kept[1], kept[2], kept[3]});
	};
	c.BlockText("I", "N",
	            judged(v.upper.dBoltsReq, v.upper.dBoltsUse, v.upper.dBoltForce, v.upper.dBoltAllow,
	                   {"Fu1", "Fu2", "Fu3", "Fu4"}),
	            1);
	c.BlockText("O", "T",
	            judged(v.lower.dBoltsReq, v.lower.dBoltsUse, v.lower.dBoltForce, v.lower.dBoltAllow,
	                   {"Fl1", "Fl2", "Fl3", "Fl4"}),
	            1);
	SetLines(1);

	c.BlockText("B", "D", "이음판", 5);
	FlangeLine(*this, c, "필요단면적", v.upper.dAreaReq, v.lower.dAreaReq, "JFu1", "JFl1", 0, "mm²");
	FlangeLine(*this, c, "사용단면적", v.upper.dAreaUse, v.lower.dAreaUse, "JFu2", "JFl2", 0, "mm²");
	FlangeLine(*this, c, "작용응력", v.upper.dStress, v.lower.dStress, "JFu3", "JFl3", 0, "MPa");
	FlangeLine(*this, c, "허용응력", v.upper.dAllow, v.lower.dAllow, "JFu4", "JFl4", 0, "MPa");
	c.BlockText("E", "H", "판정", 1);
	c.BlockText("I", "N",
	            judged(v.upper.dAreaReq, v.upper.dAreaUse, v.upper.dStress, v.upper.dAllow,
	                   {"JFu1", "JFu2", "JFu3", "JFu4"}),
	            1);
	c.BlockText("O", "T",
	            judged(v.lower.dAreaReq, v.lower.dAreaUse, v.lower.dStress, v.lower.dAllow,
	                   {"JFl1", "JFl2", "JFl3", "JFl4"}),
	            1);
	SetLines(1);

	// The tension part of the lower flange: a row per stress, its label in
	// B..D, "-" for the upper flange and the lower flange's value.
	auto tensionRow = [&](const char* szLabel, const char* szItem, double dValue, const char* szName) {
		c.Text("B", "D", szLabel, 0, checklist_cells::kAuto, 0, "", 3, 9, checklist_cells::kAlign);
		c.BlockText("E", "H", szItem, 1);
		c.BlockText("I", "N", "-", 1);
		c.BlockText("O", "R", GetValueText(dValue), 1, 0, 0, szName, 0);
		c.BlockText("S", "T", "MPa", 1);
		SetLines(1);
	};
	c.BlockText("B", "D", "", 3);
	tensionRow("인장부", "작용응력", v.lower.dTension, "IFl3");
	tensionRow("모재응력", "허용응력", v.lower.dAllow, "IFl4");
	const bool bTension = v.left.nKind == CDesignWebJoint::TYPE_PLATE ||
	                      (v.right.nKind == CDesignWebJoint::TYPE_PLATE && v.nTitleFlag != 0 &&
	                       v.lower.dTension != 0.0 && v.lower.dAllow != 0.0);
	c.Text("B", "D", "검 토", 0, checklist_cells::kAuto, 0, "", 3, 9, checklist_cells::kAlign);
	c.BlockText("E", "H", "판정", 1);
	c.BlockText("I", "N", "-", 1);
	// No stress in the tension part leaves nothing to judge (its cell shows
	// the text "-", which no formula should compare with a number).
	CString strTensionVerdict = "-";
	if (bTension && v.lower.dTension != 0.0)
		strTensionVerdict =
		    v.lower.dAllow == 0.0 ? CString("N.G") : c.Fill("=IF(%s<=%s,\"O.K\",\"N.G\")", {"IFl3", "IFl4"});
	c.BlockText("O", "T", strTensionVerdict, 1);
	SetLines(-14);

	// The web beside it, both sides from the same first row.
	c.BlockText("U", "AP", "복부판", 1);
	SetLines(1);
	WebSide(*this, c, kLeft, "좌측 이음판", v.left);
	SetLines(1);
	SetLines(-13);
	WebSide(*this, c, kRight, "우측 이음판", v.right);
	SetLines(3);
}
