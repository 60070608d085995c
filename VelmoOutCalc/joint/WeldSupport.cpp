// The support stiffener welds of the weld chapter and the search for the
// support with the largest reaction.

#include "VelmoOutCalc/joint/XLWeldingCheck.h"

#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <VelmoCalc/analysis/ResultArray.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>

#include <Kelvo/FEMManage.h>
#include <Kelvo/Joint.h>
#include <VelmoCalc/deckdesign/CalcGeneral.h>
#include <VelmoCalc/design/PlateDesigCalc.h>
#include <VelmoCalc/stress/AllowStress.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/crossmember/PlateCrossBeam.h>
#include <VelmoData/crossmember/Section.h>
#include <VelmoData/crossmember/VStiff.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/steeltable/SteelWeld.h>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace weld_support
{
// The support stiffeners' row of the steel-section table.
constexpr long kMarkJijumStiff = 6;

// Slots of the total maximum and minimum in a joint's result record: the
// dead load with the live-load and settlement envelopes.  The support
// stiffeners carry the whole bearing reaction, so these govern, never the
// share of a single load summary.
constexpr int kTotalMaxSlot = 13;
constexpr int kTotalMinSlot = 14;

// The vertical reaction of a joint: the z of the reaction vector (vector 6)
// of the total maximum and minimum, the larger in magnitude with its sign;
// the minimum when both are as large.
double SupportReaction(const CJointResult* r)
{
	if (!r)
		return 0.0;
	const double dMax = r->m_vValue[kTotalMaxSlot][CJointResult::kReaction].z;
	const double dMin = r->m_vValue[kTotalMinSlot][CJointResult::kReaction].z;
	return std::fabs(dMax) > std::fabs(dMin) ? dMax : dMin;
}

// Fills the "%s" places of a format with the addresses of the named cells.
CString StiffFormula(CVelmoOutCalcXL* pCell, const char* szFormat, std::initializer_list<const char*> names)
{
	CString str = szFormat;
	for (const char* szName : names)
	{
		const int n = str.Find("%s");
		if (n < 0)
			break;
		str = str.Left(n) + pCell->GetCellRef(szName) + str.Mid(n + 2);
	}
	return str;
}

// The cells of one support block, each at its own row of the block.
class StiffCells
{
public:
	StiffCells(CVelmoOutCalcXL* pCell, CXLControl* pXL) : m_pCell(pCell), m_pXL(pXL) {}

	void Text(long nRow, const char* c1, const char* c2, const CString& str, short nStyle, long nAlign,
	          const char* szName = "", long nDec = 3)
	{
		m_pCell->SetXLText(m_pXL, str, &nRow, c1, c2, 0, nStyle, 9, 0, nAlign, szName, nDec);
	}
	void Number(long nRow, const char* c1, const char* c2, double d, const char* szName, long nDec)
	{
		m_pCell->SetXLNumber(m_pXL, d, &nRow, c1, c2, 0, 3, 9, 0, 6, szName, nDec);
	}
	// A cell over its row and the next, no outline.
	void Span(long nRow, const char* c1, const char* str)
	{
		m_pCell->SetXLTextSpan(m_pXL, str, &nRow, c1, c1, 2, 0, 9, 0, 6, "", 0, 0, 2);
	}
	// The numerator of a fraction: the line under it is the fraction bar.
	void Over(long nRow, const char* c1, const char* c2, const CString& str, short nStyle, long nAlign,
	          const char* szName = "", long nDec = 3)
	{
		m_pCell->SetXLTextLine(m_pXL, str, &nRow, c1, c2, 0, nStyle, 9, 0, nAlign, szName, nDec);
	}
	CString F(const char* szFormat, std::initializer_list<const char*> names) const
	{
		return StiffFormula(m_pCell, szFormat, names);
	}

private:
	CVelmoOutCalcXL* m_pCell;
	CXLControl* m_pXL;
};

// Rmax and its unit (row r).
void ReactionRow(StiffCells& c, long r, double dP)
{
	c.Text(r, "B", "C", "Rmax", 1, 0);
	c.Text(r, "D", "D", "=", 0, 6);
	c.Number(r, "E", "G", dP, "MAX_REACTION", 3);
	c.Text(r, "H", "H", "kN", 1, 0);
}

// The stiffeners in use (row r).
void StiffenerRow(StiffCells& c, long r, long nQty, double dW, double dT, double dH)
{
	c.Text(r, "L", "L", "사용보강재", 1, 0);
	c.Text(r, "O", "O", ":", 0, 6);
	c.Number(r, "P", "P", (double)nQty, "VSTIFF_QTY", 0);
	c.Text(r, "Q", "Q", "PL", 0, 6);
	c.Number(r, "R", "S", dW, "VSTIFF_W", 0);
	c.Text(r, "T", "T", "×", 0, 6);
	c.Number(r, "U", "V", dT, "VSTIFF_T", 0);
	c.Text(r, "W", "W", "×", 0, 6);
	c.Number(r, "X", "Y", dH, "VSTIFF_H", 0);
}

// υ = |P|·10³ / (Σa·l) over rows r (numerator), r + 1 (weld area) and
// r + 2 (result and verdict).
// szMissing names an input the data did not give (a fillet size or a
// stiffener count of 0, a grade without an allowable): the result cell says
// so and the block fails instead of dividing by zero.
void StressRows(StiffCells& c, long r, const char* szQty, const char* szThick, long nThickDec, double dAllow,
                const char* szMissing)
{
	c.Span(r, "M", "υ");
	c.Span(r, "N", "=");
	c.Over(r, "O", "P", "P", 0, 6);
	c.Span(r, "Q", "=");
	c.Over(r, "R", "S", "", 1, 6);
	c.Over(r, "T", "V", c.F("=%s", {"MAX_REACTION"}), 0, 6, "MAX_REACTION_COEFF", 3);
	c.Over(r, "W", "W", "×", 0, 6);
	c.Over(r, "X", "Y", "10³", 0, 0);

	c.Text(r + 1, "O", "P", "Σa·l", 0, 6);
	c.Text(r + 1, "R", "R", c.F(szQty, {"VSTIFF_QTY"}), 0, 6, "VSTIFF_QTY_COEFF", 0);
	c.Text(r + 1, "S", "S", "EA", 0, 6);
	c.Text(r + 1, "T", "T", "×", 0, 6);
	c.Text(r + 1, "U", "V", c.F("=%s", {szThick}), 0, 6, "VSTIFF_T_COEFF", nThickDec);
	c.Text(r + 1, "W", "W", "×", 0, 6);
	c.Text(r + 1, "X", "Y", c.F("=%s", {"VSTIFF_H"}), 0, 6, "VSTIFF_H_COEFF", 0);

	const bool bAllow = std::isfinite(dAllow) && dAllow > 0.0;
	c.Text(r + 2, "N", "N", "=", 0, 6);
	// An uplift loads the welds as a reaction of its size does: the shear
	// stress is that of the reaction's size, so that a large uplift cannot
	// pass the check by its sign.
	if (szMissing == nullptr)
		c.Text(r + 2, "O", "Q",
		       c.F("=ROUND(ABS(%s)*10^3/(%s*%s*%s), 3)",
		           {"MAX_REACTION_COEFF", "VSTIFF_QTY_COEFF", "VSTIFF_T_COEFF", "VSTIFF_H_COEFF"}),
		       0, 6, "NU", 3);
	else
		c.Text(r + 2, "O", "Q", CString(szMissing) + " 없음", 0, 6);
	c.Text(r + 2, "R", "R", "MPa", 1, 0);
	c.Text(r + 2, "U", "U", "υa", 0, 6);
	c.Text(r + 2, "V", "V", "=", 0, 6);
	if (bAllow)
		c.Number(r + 2, "W", "X", dAllow, "ANU", 0);
	else
		c.Text(r + 2, "W", "X", "υa 없음", 0, 6);
	c.Text(r + 2, "Y", "Y", "MPa", 1, 0);
	if (szMissing == nullptr && bAllow)
	{
		c.Text(r + 2, "T", "T", c.F("=IF(%s>%s, \">\", \"≤\")", {"NU", "ANU"}), 3, 6);
		// A stress at its allowable passes, as "≤" beside it says.
		c.Text(r + 2, "AA", "AA", c.F("=IF(%s>%s, \"N.G\", \"O.K\")", {"NU", "ANU"}), 3, 0);
	}
	else
	{
		c.Text(r + 2, "T", "T", "-", 3, 6);
		c.Text(r + 2, "AA", "AA", "N.G", 3, 0);
	}
}

// The first input of the weld area the data did not give, or nullptr.
const char* MissingInput(std::initializer_list<std::pair<const char*, double>> inputs)
{
	for (const auto& in : inputs)
		if (!std::isfinite(in.second) || in.second <= 0.0)
			return in.first;
	return nullptr;
}
} // namespace weld_support

void CXLWeldingCheck::FindMaxSupportReaction(int bPier)
{
	m_arrBxAbut.SetSize(0, -1);
	m_arrBxPier.SetSize(0, -1);
	m_dMaxReaction = 0.0;
	m_nMaxJoint = 0;

	CVelmoCalcStd* pCalcStd = m_pStd ? m_pStd->GetVelmoCalcStd() : nullptr;
	if (!pCalcStd)
		return;
	CResultArray* pRes = pCalcStd->GetModelingResult(0);
	CFemModelingCalc modeling(m_pStd->GetDataManage(), pCalcStd);
	// Both kinds are searched whichever is asked for.
	CJoint* pJointAbut = modeling.GetJointMaxForceAtJijum(CJointResult::kReaction, 0);
	CJoint* pJointPier = modeling.GetJointMaxForceAtJijum(CJointResult::kReaction, 1);

	CJoint* pJoint = bPier ? pJointPier : pJointAbut;
	if (!pJoint)
		return;
	CPlateBasicIndex* pBx = pCalcStd->GetBxByJoint(pJoint);
	if (bPier)
		m_arrBxPier.Add(pBx);
	else
		m_arrBxAbut.Add(pBx);
	m_nMaxJoint = (int)(unsigned)pJoint->m_nIdx;
	m_dMaxReaction = weld_support::SupportReaction(pRes ? pRes->GetJointResult(m_nMaxJoint) : nullptr);
}

double CXLWeldingCheck::GetMaxSupportReaction(int bPier)
{
	FindMaxSupportReaction(bPier);
	return m_dMaxReaction;
}

int CXLWeldingCheck::GetMaxSupportJoint(int bPier)
{
	FindMaxSupportReaction(bPier);
	return m_nMaxJoint;
}

void CXLWeldingCheck::WriteStiffWeldFillet(double dP, double dS, long nQty, double dW, double dT, double dH,
                                           double dAllow)
{
	weld_support::StiffCells c(m_pCalcXL, m_pXL);
	const long r = m_nRow;
	weld_support::ReactionRow(c, r, dP);
	c.Text(r, "L", "L", "필렛용접 치수 s = ", 1, 0);
	c.Number(r, "Q", "R", dS, "DSTHICK", 1);
	c.Text(r, "S", "S", "mm", 1, 0);

	m_pCalcXL->CopyXLPicture(m_pXL, "필렛용접", r + 1, "C");
	weld_support::StiffenerRow(c, r + 1, nQty, dW, dT, dH);

	c.Text(r + 2, "I", "I", c.F("=%s", {"DSTHICK"}), 0, 6, "THICK", 0);
	c.Text(r + 2, "L", "L", "용접 목두께  a = s / √2 = ", 1, 0);
	c.Text(r + 2, "S", "T", c.F("=%s/sqrt(2)", {"DSTHICK"}), 3, 6, "ATHICK", 1);
	c.Text(r + 2, "U", "U", "mm", 1, 0);

	weld_support::StressRows(c, r + 4, "=%s*2", "ATHICK", 1, dAllow,
	                         weld_support::MissingInput({{"s", dS}, {"보강재", (double)nQty}, {"H", dH}}));
	m_nRow = r + 6;
	SetLines(3);
}

void CXLWeldingCheck::WriteStiffWeldFull(double dP, long nQty, double dW, double dT, double dH, double dAllow)
{
	weld_support::StiffCells c(m_pCalcXL, m_pXL);
	const long r = m_nRow;
	weld_support::ReactionRow(c, r, dP);

	m_pCalcXL->CopyXLPicture(m_pXL, "용접검토", r + 1, "C");
	weld_support::StiffenerRow(c, r + 1, nQty, dW, dT, dH);

	// The half thickness of the stiffener on the picture.
	long nRow = r + 2;
	m_pCalcXL->SetXLNumber(m_pXL, 2.0, &nRow, "I", "I", 0, 0, 9, 0, 0, "PIC_DIM", 0);
	c.Text(r + 2, "G", "G", c.F("=(%s-%s)/2", {"VSTIFF_T", "PIC_DIM"}), 0, 2, "THICK", 0);
	weld_support::StressRows(c, r + 2, "=%s", "VSTIFF_T", 1, dAllow,
	                         weld_support::MissingInput({{"보강재", (double)nQty}, {"T", dT}, {"H", dH}}));
	m_nRow = r + 4;
	SetLines(5);
}

void CXLWeldingCheck::WriteJijumStiffWeld(int bPier)
{
	CVelmoCalcStd* pCalcStd = m_pStd ? m_pStd->GetVelmoCalcStd() : nullptr;
	CFEMManage* pFEM = pCalcStd ? pCalcStd->GetModelingFemData(0) : nullptr;
	FindMaxSupportReaction(bPier);
	if ((bPier ? m_arrBxPier.GetSize() : m_arrBxAbut.GetSize()) < 1 || !pFEM)
		return;

	const double dP = m_dMaxReaction;
	CPlateBasicIndex* pBx = pCalcStd->GetBxByJoint(pFEM->GetJoint((WORD)m_nMaxJoint));
	CPlateGirderApp* pGir = pBx ? pBx->GetGirder() : nullptr;
	if (!pGir)
		return;
	const double dSta = pBx->GetStation();
	CPlateBasicIndex* pBxStiff = pGir->GetBxByStation(dSta, BX_JIJUMSTIFF);
	CVStiff* pStiff = pBxStiff ? pBxStiff->GetJijumStiff() : nullptr;
	if (!pStiff)
		return;

	// The stiffener plates at the support: every row has a plate on each
	// face of the web that carries one, as the bearing column of the
	// stiffener chapter and the text review count them (2 plates a row),
	// each plate welded to the web along both its edges.
	const long nQty = plate_weld::SupportStiffPlates(pStiff, pGir->GetQtyJijumVStiffByBx(pBx));
	const double dHeight = pGir->GetHeightGirderByStaAng(dSta, 0.0, CDPoint(0, 1), 1, 0);
	// The weld the stiffeners are joined to the web with, as the text
	// stress report takes it.
	const plate_weld::StiffWeld weld = plate_weld::GetSupportStiffWeld(m_pStd->GetDataManage(), pBx);
	const double dS = weld.dLeg;
	// The plate whose weld governs, its width, thickness and weld length
	// (the stiffener's height on its own face, by that face's cut-backs)
	// together: a stiffener on the web's second face only is checked by
	// that plate, faces of different plates by the smaller weld.
	const plate_weld::StiffFace face = plate_weld::GoverningStiffFace(pStiff, dHeight, weld);
	const double dW = face.dW;
	const double dT = face.dT;
	const double dH = face.dL;
	// The welds join the support stiffeners to the web: the weaker of the
	// stiffener's steel (its row of the steel-section table, by its thickest
	// plate) and the web's, each by its own thickness (도로교설계기준 3.3.2.1).
	CString strStiffGrade, strWebGrade, strOther;
	if (CCalcGeneral* pCalcGeneral = m_pStd->GetCalcGeneral())
	{
		pCalcGeneral->GetMaterial(pBx, weld_support::kMarkJijumStiff, strStiffGrade, strOther);
		pCalcGeneral->GetMaterial(pBx, 2, strWebGrade, strOther);
	}
	const double dTw = pGir->GetThickFactByStation(dSta, 2, FALSE);
	const double dAllow =
	    CAllowStress(0, 0).GetAllowStressOfJoint(strStiffGrade, plate_weld::ThickestStiffPlate(pStiff), strWebGrade, dTw);

	auto heading = [&](const char* szText)
	{ m_pCalcXL->SetXLText(m_pXL, szText, &m_nRow, "B", "B", 1, 1, 9, 0, 0, "", 3); };
	if (bPier)
		heading("·교각부");
	else
	{
		heading("나) 지점부 보강재 용접부 검토");
		heading("·교대부");
	}
	// Without a weld-standard row for the pair the fillet layout is used.
	if (weld.bFillet)
		WriteStiffWeldFillet(dP, dS, nQty, dW, dT, dH, dAllow);
	else
		WriteStiffWeldFull(dP, nQty, dW, dT, dH, dAllow);
}
