// Item 11.2: the live-load deflections of the girders.  Per girder a table
// of the deflection at every node of the deflection model, a drawing of the
// deflected girder, and for each span its largest deflection against the
// allowed one.  After the first three lines everything goes into the book by
// numbered rows and columns (0-based); no cell names are made.

#include "VelmoOutCalc/checklist/XLCheckListUsing.h"

#include "VelmoOutCalc/checklist/CheckListCells.h"
#include "VelmoOutCalc/checklist/SectionSheetCells.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/OutExcelCheck.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/stiff/XLUsingCheck.h"
#include "VelmoOutCalc/report/SheetCellText.h"

#include <Davaro/Davaro.h>
#include <DavaroGeo/DRect.h>
#include <Entravo/calc/CalcDisplacement.h>
#include <Entravo/framework/GeneralBaseStd.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/Joint.h>
#include <Kelvo/ResultForce.h>
#include <Tabwerk/XLControl.h>
#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>

#include <algorithm>
#include <vector>

namespace
{
constexpr long kNodesPerBlock = 10;
constexpr long kLastCol = 10;  // K
constexpr double kDrawingDimScale = 500.0;
constexpr double kDrawingEnlarge = 1.35;
// Points between column A's left edge (and K's right one) and the figure.
constexpr double kDrawingMargin = 10.0;

using sheet_text::Fmt;

struct GirderContext
{
	CXLControl* pXL;
	CVelmoOutCalcXL* pCalcXL;
	CDararIzidurApp* pBridge;
	CFEMManage* pFEM;
	CFemModelingCalc* pFem;
	CCalcDisplacement* pDisp;
	std::vector<long> cases;  // the result sets whose envelope is the deflection
	double dScale;
};

// Whether a result set of the model was read: some node moves in it.
bool IsCaseRead(CFEMManage* pFEM, long nCase)
{
	for (long j = 0; j < pFEM->GetJointSize(); ++j)
		if (CXLUsingCheck::GetJointDeflection(pFEM, j, nCase) != 0.0)
			return true;
	return false;
}

// The result sets the deflection check reads.  도로교설계기준 limits the
// deflection under the live load with impact; the design envelope "DESIGN"
// of the live-load model also holds the vehicles with half the wind, so
// the envelope of the vehicle sets with and without pedestrians is taken
// where they were read.  A listing with the design envelope alone keeps it
// (it contains the live load, so the check stays on the safe side).
std::vector<long> LiveLoadCases(CFEMManage* pFEM, long nDesign)
{
	std::vector<long> v;
	for (const char* sz : {"CAR MIN", "PEOCAR MIN"})
	{
		const long n = pFEM->GetLoadCaseIndex(sz);
		if (n >= 0 && IsCaseRead(pFEM, n))
			v.push_back(n);
	}
	if (v.empty())
		v.push_back(nDesign);
	return v;
}

// The downward deflection (mm) of node j: the largest of the sets read.
double Deflection(const GirderContext& c, long j)
{
	double d = CXLUsingCheck::GetJointDeflection(c.pFEM, j, c.cases.front());
	for (size_t k = 1; k < c.cases.size(); ++k)
		d = std::max(d, CXLUsingCheck::GetJointDeflection(c.pFEM, j, c.cases[k]));
	return d;
}

// The node table: blocks of two rows and up to ten nodes from t + 2 on.
// Returns the first row of the last block, or -1 for a girder without nodes.
long WriteNodeTable(const GirderContext& c, long t, long nFirst, long nLast)
{
	CXLControl* x = c.pXL;
	long b = -1;
	for (long j = nFirst, k = 0; j <= nLast; ++j, ++k)
	{
		const int nCol = (int)(k % kNodesPerBlock + 1);
		if (nCol == 1)
		{
			b = t + 2 + 2 * (k / kNodesPerBlock);
			x->SetHoriAlign((int)b, 0, (int)b + 1, (int)kLastCol, 6);
			x->SetXL((int)b, 0, "절점NO.", 0);
			x->SetXL((int)b + 1, 0, "처 짐 량", 0);
		}
		CString strNo;
		strNo.Format("%ld", j + 1);
		x->SetXL((int)b, nCol, strNo, 0);
		x->SetNumberFormat((int)b, nCol, "0");
		// A support does not move, whatever the model holds there.
		const double d = c.pFem->IsRestraintJoint(j) ? 0.0 : Deflection(c, j);
		x->SetXL((int)b + 1, nCol, Fmt("'%.3f", d), 0);
	}
	if (b >= 0)
		x->CellOutLineAll((int)t + 2, 0, (int)b + 1, (int)kLastCol, 1, 1, 2);
	return b;
}

// The deflected girder as a picture whose top edge lies on row b + 4.
void PlaceDrawing(const GirderContext& c, long g, long b)
{
	if (c.pDisp == nullptr)
		return;
	CDavaro dom;
	dom.SetScaleDim(kDrawingDimScale);
	c.pDisp->DisplacementOutput(&dom, g, c.cases.back());
	dom.SetCalcExtRect();
	const CDRect rc = dom.GetExtRect();
	const double dW = rc.right - rc.left, dH = rc.bottom - rc.top;
	// A case that moves nothing draws nothing, and an empty drawing is no
	// picture.
	// It stands over the table's columns A..K, smaller rather than past
	// them for a long bridge.
	if (dW > 0.0 && dH > 0.0)
		c.pCalcXL->InsertDavaroWithin(c.pXL, &dom, b + 5, kLastCol + 1, kDrawingMargin, kDrawingEnlarge * c.dScale * dW,
		                              kDrawingEnlarge * c.dScale * dH);
}

// One span line at row r: the largest deflection against the allowed one.
void WriteSpanLine(const GirderContext& c, long r, long nSpan, double dMax)
{
	CXLControl* x = c.pXL;
	const int R = (int)r;
	const double dSpan =
	    nSpan - 1 < c.pBridge->m_nQtyJigan ? c.pBridge->m_dLengthJigan[nSpan - 1] * 0.001 : 0.0;
	CString strRule, strValue, strSpan;
	// A span the bridge gives no length has no allowable deflection: the
	// line says so and does not pass, rather than judging against 0.
	const bool bSpan = dSpan > 0.0;
	const double dAllow = bSpan ? CXLUsingCheck::GetAllowDeflection(dSpan, strRule, strValue) : 0.0;
	if (!bSpan)
	{
		strRule = "δa = -";
		strValue = "지간 길이 없음";
	}
	strSpan.Format("δ%ld  =", nSpan);
	x->SetXL(R, 1, strSpan, 0);
	x->SetXL(R, 2, Fmt("%.3f mm", dMax), 0);
	x->SetMergeCell(CXLControl::GetCellStr(r, 4), CXLControl::GetCellStr(r, 5));
	x->SetMergeCell(CXLControl::GetCellStr(r, 6), CXLControl::GetCellStr(r, 7));
	x->SetXL(R, 4, strRule, 0);
	x->SetXL(R, 6, strValue, 0);
	x->SetXL(R, 8, bSpan ? Fmt("%.2f mm", dAllow) : CString("-"), 0);
	// A deflection equal to the allowed one passes (도로교설계기준: δ ≤ δa).
	const bool bOK = bSpan && dAllow >= dMax;
	if (bSpan)
		x->SetXL(R, 3, bOK ? "<" : ">", 0);
	x->SetXL(R, (int)kLastCol, bOK ? "O.K" : "N.G", 0);
	if (!bOK)
		x->SetFonts(R, (int)kLastCol, 9, checklist_cells::kFace, checklist_cells::kRed, 0);
	x->SetHoriAlign(R, 1, R, (int)kLastCol, 6);
	x->SetHoriAlign(R, 4, R, 7, 0);
}

// Girder g from title row t (0-based); returns the next girder's title row.
long WriteGirder(const GirderContext& c, long g, long t)
{
	CXLControl* x = c.pXL;
	CString strGirder;
	strGirder.Format("< Girder %ld >", g + 1);
	x->SetXL((int)t, 0, strGirder, 0);
	x->SetXL((int)t, 9, "( 단위 : mm )", 0);

	long nFirst = 0, nLast = -1;
	c.pFem->GetJointRangeByGirder(g, nFirst, nLast);
	const long b = WriteNodeTable(c, t, nFirst, nLast);
	// A girder the model has no nodes for keeps its title line only.
	if (b < 0)
		return t + 2 + 12;

	PlaceDrawing(c, g, b);
	x->SetXL((int)b + 8, 0, "◈ 허용 처짐량", 0);

	// Every support after the first node closes a span; the running
	// largest deflection takes the model's value at the support as well.
	long r = b + 9;
	long nSpan = 1;
	double dMax = 0.0;
	for (long j = nFirst; j <= nLast; ++j)
	{
		const double d = Deflection(c, j);
		if (d > dMax)
			dMax = d;
		if (j == nFirst || !c.pFem->IsRestraintJoint(j))
			continue;
		WriteSpanLine(c, r, nSpan, dMax);
		dMax = 0.0;
		++nSpan;
		++r;
	}
	return b + 12 + (nSpan - 1);
}
}  // namespace

void CXLCheckListUsing::WriteDeflectionCheck()
{
	if (m_pXL == nullptr || m_pStd == nullptr)
		return;
	CVelmoOutCalcXL* w = m_pStd->GetVelmoOutCalcXL();
	m_nRow = 1;
	w->ClearCellNames();
	w->SetColumnWidth(m_pXL, 0, 100, 6);
	w->SetXLText(m_pXL, "'11.2 처짐 검토", &m_nRow, "A", "A", 1, 0, 9, 0, 0, "", 3);
	// Told to whoever runs the check list (the report's run may be idle).
	if (CVelmoOutExcelCheck* pCheck = m_pStd->GetVelmoOutExcelCheck())
		pCheck->PostTextToOwner(1, "11.2 처짐 검토");
	w->SetXLText(m_pXL,
	             "    충격하중을 포함한 활하중에 의한 각 위치별 최대 처짐량 ( 전산 OUTPUT 참조 )    [도로교 설계기준]  56 page",
	             &m_nRow, "A", "A", 1, 1, 9, 0, 0, "", 3);

	const CXLUsingCheck::SDeflectionSource src = CXLUsingCheck::FindDeflections(m_pStd);
	CDararIzidurApp* pBridge = src.pBridge;
	// Deflections not read, or read without their load case, say so in one
	// line rather than showing zeros as if they were results.
	if (!src.bRead)
	{
		w->SetXLText(m_pXL, "***** 처짐파일을 읽지 않았습니다.              *****", &m_nRow, "A", "A", 1, 0, 9, 0,
		             0, "", 3);
		return;
	}

	CFemModelingCalc fem(src.pDM, src.pCalc);
	CGeneralBaseStd* pInput = m_pStd->GetEntravoStd();
	const GirderContext c{m_pXL,
	                      w,
	                      pBridge,
	                      src.pFEM,
	                      &fem,
	                      pInput ? pInput->GetCalcSlabDisplacement() : nullptr,
	                      LiveLoadCases(src.pFEM, src.nCase),
	                      CXLUsingCheck::GetDrawingScale(pBridge->GetLengthBridge())};
	long t = 3;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		if (checklist_section_cells::IsCancelled(m_pStd))
			return;
		t = WriteGirder(c, g, t);
	}
}
