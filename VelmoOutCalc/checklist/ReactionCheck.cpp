// The reaction and bearing sheet: per girder, the vertical reactions of the
// girder system's frame model at each supported joint by load stage, with
// their totals, the capacity of the bearing there and the verdict: the
// bearing must carry the largest total reaction, and a bearing whose
// smallest total is negative lifts off (부반력) and needs an uplift-resisting
// bearing or counterweight (도로교설계기준, 교량받침: the bearing is chosen
// for the largest reaction and the uplift of the service loads).

#include "VelmoOutCalc/checklist/CheckListCells.h"
#include "VelmoOutCalc/checklist/SectionSheetCells.h"
#include "VelmoOutCalc/checklist/XLCheckListFloor.h"
#include "VelmoOutCalc/report/NumberFit.h"
#include "VelmoOutCalc/report/SheetCellText.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"

#include <Kelvo/FEMManage.h>
#include <Kelvo/Joint.h>
#include <Tabwerk/XLControl.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/GlobarOption.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/Shoe.h>
#include <VelmoData/girder/PlateGirderApp.h>

#include <cmath>
#include <iterator>

using checklist_cells::Cells;

namespace
{
// The joint's kind word marks a vertically supported joint with this bit.
constexpr long kSupportedJoint = 4;
// The base load case is the first record of a joint's results; the twelve
// numbered load-case slots follow the two after it.
constexpr int kBaseSlot = 0;
constexpr int kFirstNumberedSlot = 3;

enum class HeadKind
{
	kBlock,        // an outlined block with the text
	kTallWithText  // an empty block two rows high, the text on its first row
};

struct HeadCell
{
	const char* c1;
	const char* c2;
	const char* szText;
	HeadKind kind;
};

// The first and second heading rows of a girder's table.
const HeadCell kHeadPlate1[] = {
    {"B", "C", "지점", HeadKind::kTallWithText},    {"D", "E", "절점", HeadKind::kTallWithText},
    {"F", "M", "합성전 고정하중", HeadKind::kBlock}, {"N", "Q", "합성후", HeadKind::kTallWithText},
    {"R", "Y", "활하중", HeadKind::kBlock},          {"Z", "AG", "지점침하", HeadKind::kBlock},
    {"AH", "AO", "합 계", HeadKind::kBlock},        {"AP", "AR", "사 용", HeadKind::kTallWithText},
    {"AS", "AU", "판 정", HeadKind::kTallWithText},  {"AV", "AZ", "비 고", HeadKind::kTallWithText}};
const HeadCell kHeadPlate2[] = {
    {"B", "C", "위치", HeadKind::kTallWithText}, {"D", "E", "번호", HeadKind::kTallWithText},
    {"F", "I", "STEEL", HeadKind::kBlock},       {"J", "M", "CONCRETE", HeadKind::kBlock},
    {"N", "Q", "고정하중", HeadKind::kTallWithText}, {"R", "U", "MAX", HeadKind::kBlock},
    {"V", "Y", "MIN", HeadKind::kBlock},         {"Z", "AC", "MAX", HeadKind::kBlock},
    {"AD", "AG", "MIN", HeadKind::kBlock},       {"AH", "AK", "MAX", HeadKind::kBlock},
    {"AL", "AO", "MIN", HeadKind::kBlock},       {"AP", "AR", "SHOE", HeadKind::kTallWithText},
    {"AS", "AU", "", HeadKind::kTallWithText},   {"AV", "AZ", "", HeadKind::kTallWithText}};
const HeadCell kHeadTU1[] = {
    {"B", "C", "지점", HeadKind::kTallWithText},    {"D", "E", "절점", HeadKind::kTallWithText},
    {"F", "V", "합성전 고정하중", HeadKind::kBlock}, {"W", "Z", "합성후", HeadKind::kTallWithText},
    {"AA", "AH", "활하중", HeadKind::kBlock},        {"AI", "AP", "지점침하", HeadKind::kBlock},
    {"AQ", "AX", "합 계", HeadKind::kBlock},        {"AY", "BA", "사 용", HeadKind::kTallWithText},
    {"BB", "BD", "판 정", HeadKind::kTallWithText},  {"BE", "BI", "비 고", HeadKind::kTallWithText}};
const HeadCell kHeadTU2[] = {
    {"B", "C", "위치", HeadKind::kTallWithText},     {"D", "E", "번호", HeadKind::kTallWithText},
    {"F", "I", "STEEL", HeadKind::kBlock},           {"J", "M", "구속콘자중", HeadKind::kBlock},
    {"N", "Q", "180 터닝", HeadKind::kBlock},        {"R", "V", "가로보바닥판", HeadKind::kBlock},
    {"W", "Z", "고정하중", HeadKind::kTallWithText}, {"AA", "AD", "MAX", HeadKind::kBlock},
    {"AE", "AH", "MIN", HeadKind::kBlock},           {"AI", "AL", "MAX", HeadKind::kBlock},
    {"AM", "AP", "MIN", HeadKind::kBlock},           {"AQ", "AT", "MAX", HeadKind::kBlock},
    {"AU", "AX", "MIN", HeadKind::kBlock},           {"AY", "BA", "SHOE", HeadKind::kTallWithText},
    {"BB", "BD", "", HeadKind::kTallWithText},       {"BE", "BI", "", HeadKind::kTallWithText}};

// One reaction column: where it is printed, which result set and slot
// hold it (slot -1: the base load case), and for the turnover girder's
// restraint concrete the record that adds to it.
struct ValueColumn
{
	const char* c1;
	const char* c2;
	long nSet;
	int nSlot;
	bool bSteelRestraint = false;
	bool bTurning = false;
};
// A continuous turnover girder carries the restraint concrete of its
// positive-moment zones on the steel section: record 1 of result set 0.
// The rest follows after turning (set 1, slot 0); the column shows both,
// as the totals hold them.
constexpr long kSteelRestraintSet = 0;
constexpr int kSteelRestraintRecord = 1;
const ValueColumn kValuePlate[] = {{"F", "I", 0, -1},   {"J", "M", 0, 2},    {"N", "Q", 2, 3},   {"R", "U", 3, 4},
                                   {"V", "Y", 3, 5},    {"Z", "AC", 4, 8},   {"AD", "AG", 4, 9}, {"AH", "AK", 0, 10},
                                   {"AL", "AO", 0, 11}};
// Only the frame model of a one-span turnover girder turns it over on its
// bearings (its steel and restraint concrete upward, the turning twice
// their weight downward).  A continuous one has no turning stage: its
// steel and restraint concrete load the bearings downward in their own
// columns, and the turning column shows "-" rather than a reaction of 0.
const ValueColumn kValueTU[] = {{"F", "I", 0, -1},   {"J", "M", 1, 0, true}, {"N", "Q", 1, 1, false, true}, {"R", "V", 1, 2},
                                {"W", "Z", 2, 3},    {"AA", "AD", 3, 4},     {"AE", "AH", 3, 5}, {"AI", "AL", 4, 8},
                                {"AM", "AP", 4, 9},  {"AQ", "AT", 0, 10},    {"AU", "AX", 0, 11}};

template <size_t N>
void WriteHeadRow(const Cells& c, const HeadCell (&row)[N], bool bFirst)
{
	for (const HeadCell& h : row)
	{
		if (h.kind == HeadKind::kBlock)
			c.BlockText(h.c1, h.c2, h.szText, 1);
		else
		{
			if (bFirst)
				c.BlockText(h.c1, h.c2, "", 2);
			c.Text(h.c1, h.c2, h.szText);
		}
	}
}

double RecordReaction(CVelmoCalcStd* pCalcStd, long nSet, int nRecord, long nJoint)
{
	const CResultArray* pSet = pCalcStd->GetModelingResult(nSet);
	const CJointResult* pR = pSet ? pSet->GetJointResult(nJoint) : nullptr;
	return pR ? pR->m_vValue[nRecord][CJointResult::kReaction].z : 0.0;
}

double Reaction(CVelmoCalcStd* pCalcStd, const ValueColumn& col, long nJoint)
{
	const int nRecord = col.nSlot < 0 ? kBaseSlot : kFirstNumberedSlot + col.nSlot;
	double d = RecordReaction(pCalcStd, col.nSet, nRecord, nJoint);
	if (col.bSteelRestraint)
		d += RecordReaction(pCalcStd, kSteelRestraintSet, kSteelRestraintRecord, nJoint);
	return d;
}

CString FormatReaction(double d) { return sheet_text::Fmt("%8.3lf", d); }
}  // namespace

CXLCheckListFloor::ShoeVerdict CXLCheckListFloor::JudgeShoe(double dMax, double dMin, double dCapacity, bool bShoe)
{
	if (!bShoe)
		return {"-", "SHOE 없음"};
	if (!(dCapacity > 0.0))
		return {"N.G", "용량 미입력"};
	const bool bOver = dMax > dCapacity;
	const bool bUplift = dMin < 0.0;
	if (bOver && bUplift)
		return {"N.G", "용량부족,부반력"};
	if (bOver)
		return {"N.G", "용량부족"};
	if (bUplift)
		return {"N.G", "부반력"};
	return {"O.K", ""};
}

double CXLCheckListFloor::ShoeCapacityKN(const CShoe* pShoe, const CDataManage* pDM)
{
	if (pShoe == nullptr)
		return 0.0;
	const CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(pDM);
	const double g = pOpt != nullptr && pOpt->GetAccelerationOfGravity() > 0.0 ? pOpt->GetAccelerationOfGravity() : 9.80665;
	return g * (double)pShoe->GetForceShoe();
}

CString CXLCheckListFloor::ShoeCapacityText(const CShoe* pShoe, const CDataManage* pDM)
{
	// Whole kN, rounded down: a reaction up to the number shown is carried.
	CString s;
	s.Format("%.0f", std::floor(ShoeCapacityKN(pShoe, pDM) + 1e-9));
	return s;
}

void CXLCheckListFloor::WriteReactionCheck()
{
	CVelmoOutCalcXL* pW = m_pStd->GetVelmoOutCalcXL();
	SetLines(0);
	pW->ClearCellNames();
	// A..AZ (A..BI on a TU girder bridge) of the narrow columns are wider
	// than a portrait page as a viewer without the book's font lays them
	// out: the sheet prints across, at full size.
	if (m_pXL)
	{
		m_pXL->SetCellWidth(0, 255, 0.95);
		m_pXL->SetPageDirection(1);
	}
	const Cells c{pW, m_pXL, &m_nRow};
	checklist_cells::WriteTitle(c, "2.부반력의 발생여부 및 사용 SHOE의 적정성 검토", checklist_cells::kTitleBold);
	SetLines(1);
	// Without the frame analysis results every reaction reads 0, which
	// would read as no uplift on any bearing: the sheet says so instead.
	if (!checklist_section_cells::IsFrameResultRead(m_pStd))
	{
		c.Text("B", "B", checklist_section_cells::kNoFrameResult, 1, checklist_cells::kRed, 0, "", 3, 9, 0);
		return;
	}

	CDataManage* pDM = m_pStd->GetDataManage();
	CDararIzidurApp* pBridge = pDM->GetBridge();
	CVelmoCalcStd* pCalcStd = m_pStd->GetVelmoCalcStd();
	CFEMManage* pFEM = pCalcStd ? pCalcStd->GetModelingFemData(0) : nullptr;
	const bool bTU = pBridge->IsTUGir() != FALSE;
	const long nSupports = pBridge->m_nQtyJigan + 1;
	const char* szShoe1 = bTU ? "AY" : "AP";
	// The bearing's force in kN has up to five digits: three columns of the
	// narrow sheet hold them, two would show "###".
	const char* szShoe2 = bTU ? "BA" : "AR";

	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CString strGirder;
		strGirder.Format("<< 거더 - %d >>", (int)(g + 1));
		checklist_cells::WriteGirderHeading(c, strGirder);
		if (bTU)
		{
			WriteHeadRow(c, kHeadTU1, true);
			SetLines(1);
			WriteHeadRow(c, kHeadTU2, false);
		}
		else
		{
			WriteHeadRow(c, kHeadPlate1, true);
			SetLines(1);
			WriteHeadRow(c, kHeadPlate2, false);
		}
		SetLines(1);

		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		long k = 0;
		const long nJoints = pFEM ? pFEM->GetJointSize() : 0;
		for (long j = 0; j < nJoints; ++j)
		{
			const CJoint* pJ = pFEM->GetJoint((WORD)j);
			if (pJ == nullptr || !(pJ->m_nKind & kSupportedJoint) || pJ->m_nGirder != g)
				continue;
			// A girder with more supported joints than supports gets its
			// extra rows with a dash for the support and the bearing.
			const bool bSupport = k < nSupports;
			const CShoe* pShoe = bSupport ? pGir->GetShoeByJijumNo(k) : nullptr;
			c.BlockText("B", "C", bSupport ? pBridge->m_strJijumName[k] : CString("-"), 1);
			CString strJoint;
			strJoint.Format("%d", (int)pJ->m_nIdx + 1);
			c.BlockText("D", "E", strJoint, 1, checklist_cells::kAuto, 0, "", 0);
			const ValueColumn* pCol = bTU ? kValueTU : kValuePlate;
			const size_t nCols = bTU ? std::size(kValueTU) : std::size(kValuePlate);
			for (size_t i = 0; i < nCols; ++i)
			{
				const bool bNoStage = pCol[i].bTurning && pBridge->IsTUContinuousSpan();
				c.BlockText(pCol[i].c1, pCol[i].c2,
				            bNoStage ? CString("-") : FormatReaction(Reaction(pCalcStd, pCol[i], j)), 1);
			}
			// The capacity class is in tonnes; the sheet shows kN.
			const CString strShoe = pShoe != nullptr ? ShoeCapacityText(pShoe, pDM) : CString("-");
			c.BlockText(szShoe1, szShoe2, strShoe, 1, checklist_cells::kAuto, 0, "", 0);
			// The totals' MAX and MIN columns against the bearing's capacity in kN.
			const ValueColumn& colMax = pCol[nCols - 2];
			const ValueColumn& colMin = pCol[nCols - 1];
			const ShoeVerdict v =
			    JudgeShoe(Reaction(pCalcStd, colMax, j), Reaction(pCalcStd, colMin, j),
			              ShoeCapacityKN(pShoe, pDM), pShoe != nullptr);
			const short nColor = v.szVerdict == CString("N.G") ? checklist_cells::kRed : checklist_cells::kAuto;
			c.BlockText(bTU ? "BB" : "AS", bTU ? "BD" : "AU", v.szVerdict, 1, nColor, 0, "", 0);
			c.BlockText(bTU ? "BE" : "AV", bTU ? "BI" : "AZ", v.szReason, 1, nColor, 0, "", 0);
			SetLines(1);
			++k;
		}
		SetLines(1);
	}
	// A reaction of four digits and more shows fewer decimals in its block.
	number_fit::FitDecimals(m_pXL);
}
