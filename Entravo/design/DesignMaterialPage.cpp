#include "Entravo/design/DesignMaterialPage.h"

#include "Entravo/design/DesignPageTable.h"
#include "Entravo/framework/GridLook.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/steeltable/Steel.h"
#include "VelmoData/steeltable/SteelConc.h"
#include "VelmoData/steeltable/SteelSection.h"
#include "common/text/MaterialRules.h"

#include <mfc/AfxMessage.h>

namespace DesignMaterialRows
{
// The modulus routine works in kgf/cm2: 1 MPa counts 10 kgf/cm2.
constexpr double kKgfPerMPa = 10.0;
// Unit weight (t/m3) of the moduli when the deck data gives none.
constexpr double kDefaultUnitWeight = 2.35;
// The unit masses (kg/m3) of concrete the modulus formula holds for, from
// lightweight to normal-weight concrete (Ec = 0.077 mc^1.5 fcu^(1/3)).
constexpr double kMinConcreteMass = 1450.0;
constexpr double kMaxConcreteMass = 2500.0;
// The deck data keeps its strengths in tenfold units.
constexpr double kDeckUnitScale = 10.0;
constexpr double kHighYieldFy = 400.0;
// Member kinds of the member-section table: main girder, support cross-beam web.
constexpr long kMemberMain = 0;
constexpr long kMemberSub = 27;
const int kColWidths[4] = {150, 220, 130, 100};
constexpr int kMaterialRowHeight = 20;
const char kMPa[] = "MPa";

struct MaterialRowTitle
{
	int nRow;
	const char* szTitle;
};
const MaterialRowTitle kMaterialTitles[] = {
    {1, "fck"},
    {2, "fci"},
    {3, "구속콘크리트 fck"},
    {4, "fy"},
    {5, "정착구 검토시 fsa"},
    {6, "바닥판 검토시 fsa"},
    {7, "주부재"},
    {8, "부부재"},
    {9, "콘크리트 Ec"},
    {10, "콘크리트 Eci"},
    {11, "구속콘크리트 Ec"},
    {12, "철근 Es"},
    {13, "전단탄성계수 G"},
    {14, "강재 Est"},
    {15, "더미부재 Est"},
    {16, "바닥판 탄성계수비 n"},
    {17, "구속콘크리트 탄성계수비 nc"},
    {18, "건조수축계수 εs"},
    {19, "선 팽창계수 α"},
    {20, "바닥판 콘크리트의 크리프 Φ1"},
    {21, "바닥판 콘크리트의 건조수축 Φ2"},
    {22, "콘크리트 포아송비"},
    {23, "바닥판 콘크리트와 강형과의 온도차"},
    {28, "콘크리트 허용 휨 인장응력"},
    {29, "균열응력"},
};
struct MaterialGroup
{
	int nFirst, nLast;
	const char* szTitle;
};
const MaterialGroup kGroups[] = {{1, 3, "콘크리트"},          {4, 6, "철근"},      {7, 8, "강재"},
                                 {9, 17, "탄성계수"},         {18, 23, "재료의 물리적 특성"},
                                 {24, 29, "허용응력"}};
const char* const kAllowDefaults[6] = {"0.55 (fci)", "0.50 √(fci)", "0.40 (fck)", "0.50 √(fck)", "0", "0.63 √(fck)"};

// The double of a row in the calculation data (rows 1 to 23 but 7, 8, 16, 17).
double* NumberField(CCalcData* p, int nRow)
{
	switch (nRow)
	{
	case 1: return &p->m_dFck;
	case 2: return &p->m_dFci;
	case 3: return &p->m_dFckConfined;
	case 4: return &p->m_dFy;
	case 5: return &p->m_dFsaAnchor;
	case 6: return &p->m_dFsaDeck;
	case 9: return &p->m_dEc;
	case 10: return &p->m_dEci;
	case 11: return &p->m_dEcConfined;
	case 12: return &p->m_dEs;
	case 13: return &p->m_dShearModulus;
	case 14: return &p->m_dEst;
	case 15: return &p->m_dEDummy;
	case 18: return &p->m_dConcConst[0];
	case 19: return &p->m_dConcConst[1];
	case 20: return &p->m_dConcConst[2];
	case 21: return &p->m_dConcConst[3];
	case 22: return &p->m_dPoisson;
	case 23: return &p->m_dConcConst[4];
	default: return nullptr;
	}
}

// The range a typed value of a number row must lie in.  Strengths and
// moduli are those of road-bridge concrete and structural steel; a zero or
// negative modulus would divide the modular ratios and the section checks
// by nothing.
const CDesignGridPageBase::RowRange kRanges[] = {
    {1, 10, 100},        {2, 10, 100},          {3, 10, 100},       {4, 200, 800},     {5, 1, 500},
    {6, 1, 500},         {9, 10000, 60000},     {10, 10000, 60000}, {11, 10000, 60000}, {12, 150000, 250000},
    {13, 50000, 100000}, {14, 150000, 250000},  {15, 1, 1.0e9},    {16, 1, 30},       {17, 1, 30},
    {18, 0, 0.01},       {19, 0, 0.0001},       {20, 0, 10},        {21, 0, 10},       {22, 0, 0.5},
    {23, 0, 100},
};

bool IsLockedValue(int nRow)
{
	return nRow == CDesignMaterialPage::kRowSteelMain || nRow == CDesignMaterialPage::kRowSteelSub || nRow == 24 ||
	       nRow == 26;
}
bool HasNoUnit(int nRow) { return nRow == 7 || nRow == 8 || (nRow >= 16 && nRow <= 22); }
}
using namespace DesignMaterialRows;

CDesignMaterialPage::CDesignMaterialPage(CDataManage* pData, CWnd* pDialog) : CDesignGridPageBase(IDD, pData, pDialog)
{
	DesignPages::RegisterGridPageTemplate(IDD);
}

double CDesignMaterialPage::ModulusOf(double dFckMPa, double dUnitWeight)
{
	return CalcConcreteElasticModulus(dFckMPa * kKgfPerMPa, dUnitWeight, TRUE, FALSE) / kKgfPerMPa;
}

double CDesignMaterialPage::ModulusUnitWeight() const
{
	// The unit mass of the concrete itself (KCI: mc in kg/m3), the same for
	// the defaults and for a typed strength, so that one fck gives one Ec.
	// The reinforced-concrete weight of the unit-weight table counts the
	// bars too and is no mass of concrete.
	// The deck's slot shares its place in the deck file with the trim ratio
	// (%) of the whole-deck rebar plan: only a value that is a mass of
	// concrete is one.
	const double dDeckWeight = m_pData->GetDeckData()->m_dOption8;
	return dDeckWeight >= kMinConcreteMass && dDeckWeight <= kMaxConcreteMass ? dDeckWeight / 1000.0
	                                                                          : kDefaultUnitWeight;
}

CString CDesignMaterialPage::RefusedValueMessage(int nRow, const CString& sTyped)
{
	const RowRange* pRange = FindRowRange(kRanges, nRow);
	if (pRange == nullptr)
		return CString();
	CString sTitle;
	for (const MaterialRowTitle& t : kMaterialTitles)
		if (t.nRow == nRow)
			sTitle = t.szTitle;
	const char* szUnit = HasNoUnit(nRow) ? "" : (nRow == kRowTemperature ? "℃" : kMPa);
	return RefusedNumberMessage(sTitle, sTyped, pRange->dMin, pRange->dMax, szUnit);
}

CString CDesignMaterialPage::DefaultConcreteName() const
{
	return m_pData->GetOwnGlobalOption()->GetDesignBridgeType() == 0 ? "S27" : "S40";
}

void CDesignMaterialPage::SetGridTitle()
{
	if (!ResetGridShape(kRows, kCols, 3))
		return;
	CGridCtrl& g = m_Grid;
	for (int c = 0; c < 4; ++c)
		g.SetColumnWidth(c, kColWidths[c]);
	g.SetRowHeightAll(kMaterialRowHeight);
	g.SetTextBkColor(DesignGridColours::kEditable);
	g.SetTextMatrix(0, 0, "구 분");
	g.SetMergeCol(0, 0, 2);
	g.SetTextMatrix(0, 3, "설 정");
	g.SetTextMatrix(0, 4, "단 위");
	for (const MaterialGroup& grp : kGroups)
	{
		g.SetTextMatrix(grp.nFirst, 0, grp.szTitle);
		g.SetMergeRow(grp.nFirst, grp.nLast, 0);
	}
	for (const MaterialRowTitle& t : kMaterialTitles)
	{
		g.SetTextMatrix(t.nRow, 1, t.szTitle);
		g.SetMergeCol(t.nRow, 1, 2);
	}
	g.SetTextMatrix(24, 1, "프리스트레스 도입직후 \n (크리프, 건조수축 손실전)");
	g.SetItemFormat(24, 1, DT_CENTER | DT_VCENTER | DT_GRID_MULTILINE_HEADING);
	g.SetMergeRow(24, 25, 1);
	g.SetTextMatrix(26, 1, "설계 하중 작용시 (손실후)");
	g.SetMergeRow(26, 27, 1);
	for (int r : {24, 26})
	{
		g.SetTextMatrix(r, 2, "압축응력");
		g.SetTextMatrix(r + 1, 2, "인장응력");
	}
	for (int r = 1; r < kRows; ++r)
	{
		g.SetItemState(r, kValueCol, IsLockedValue(r) ? GVIS_READONLY : GVIS_MODIFIED);
		if (IsLockedValue(r))
			g.SetItemBkColour(r, kValueCol, DesignGridColours::kLocked);
		g.SetItemState(r, 4, GVIS_READONLY);
		g.SetItemBkColour(r, 4, DesignGridColours::kLocked);
		if (!HasNoUnit(r))
			g.SetTextMatrix(r, 4, r == kRowTemperature ? "℃" : kMPa);
	}
	for (int r : {25, 27, 29})
		g.SetCellType(r, kValueCol, GVET_LIST);
}

void CDesignMaterialPage::SetDataInit()
{
	if (!HasGrid())
		return;
	SetGridTitle();
	CGridCtrl& g = m_Grid;
	CCalcData* pCalc = m_pData->GetCalcData();
	for (int r = 1; r < kRows; ++r)
		if (double* p = NumberField(pCalc, r))
			g.SetTextMatrix(r, kValueCol, "%g", *p);
	g.SetTextMatrix(kRowSteelMain, kValueCol, pCalc->m_sSteelMain);
	g.SetTextMatrix(kRowSteelSub, kValueCol, pCalc->m_sSteelSub);
	g.SetTextMatrix(kRowN, kValueCol, "%g", (double)pCalc->m_nN);
	g.SetTextMatrix(kRowNc, kValueCol, "%g", (double)pCalc->m_nNc);
	for (int r = kRowAllowFirst; r <= kRowAllowLast; ++r)
		g.SetTextMatrix(r, kValueCol, pCalc->m_sAllowRule[r - kRowAllowFirst]);
	g.SetRedraw(TRUE, TRUE);
}

void CDesignMaterialPage::SetDataSave()
{
	if (!HasGrid())
		return;
	CGridCtrl& g = m_Grid;
	CCalcData* pCalc = m_pData->GetCalcData();
	for (int r = 1; r < kRows; ++r)
	{
		if (double* p = NumberField(pCalc, r))
			*p = g.GetTextMatrixDouble(r, kValueCol);
		if (r == kRowFy)
			pCalc->m_sRebarType = pCalc->m_dFy >= kHighYieldFy ? "H" : "D";
	}
	pCalc->m_nN = (int)g.GetTextMatrixDouble(kRowN, kValueCol);
	pCalc->m_nNc = (int)g.GetTextMatrixDouble(kRowNc, kValueCol);
	// Rows 7 and 8 only show the grades of the member settings page, which
	// writes them whenever a member's material changes; read back from this
	// page's cells, filled before that change, they would undo it.
	for (int r = kRowAllowFirst; r <= kRowAllowLast; ++r)
		pCalc->m_sAllowRule[r - kRowAllowFirst] = g.GetTextMatrix(r, kValueCol);
	CRimvoData* pDeck = m_pData->GetDeckData();
	pDeck->m_dFck = pCalc->m_dFck / kDeckUnitScale;
	pDeck->m_dFy = pCalc->m_dFy / kDeckUnitScale;
	pDeck->m_dOption1 = pCalc->m_dFsaAnchor / kDeckUnitScale;
}

void CDesignMaterialPage::SetDataDefault()
{
	CCalcData* pCalc = m_pData->GetCalcData();
	CSteelConc* pConc = m_pData->GetSteelConc();
	const long nConc = pConc->GetIndex(DefaultConcreteName());
	const double w = ModulusUnitWeight();

	if (nConc >= 0)
		pCalc->m_dFck = pConc->GetBasicStrength(nConc);
	pCalc->m_dFci = 28.0;
	pCalc->m_dFy = 400.0;
	pCalc->m_sRebarType = "H";
	pCalc->m_dFsaAnchor = 180.0;
	pCalc->m_dFsaDeck = 160.0;
	CSteelSection* pSection = m_pData->GetSteelSection();
	pCalc->m_sSteelMain = pSection->GetMaterialByMarkBuje(kMemberMain);
	pCalc->m_sSteelSub = pSection->GetMaterialByMarkBuje(kMemberSub);
	// Strengths go to the modulus routine in kgf/cm2 and come back in MPa.
	pCalc->m_dEc = ModulusOf(pCalc->m_dFck, w);
	pCalc->m_dEci = ModulusOf(pCalc->m_dFci, w);
	pCalc->m_dEcConfined = 34000.0;
	pCalc->m_dEs = 200000.0;
	pCalc->m_dShearModulus = 81000.0;
	if (nConc >= 0)
	{
		pCalc->m_dConcConst[0] = pConc->GetEpsilon(nConc);
		pCalc->m_dConcConst[1] = pConc->GetAlpha(nConc);
		pCalc->m_dConcConst[2] = pConc->GetCreep1(nConc);
		pCalc->m_dConcConst[3] = pConc->GetCreep2(nConc);
		pCalc->m_dConcConst[4] = pConc->GetTemperature(nConc);
	}
	pCalc->m_dPoisson = 0.167;
	CSteel* pSteel = m_pData->GetSteel();
	const long nSteel = pSteel->GetIndex(pCalc->m_sSteelMain);
	if (nSteel >= 0)
		pCalc->m_dEst = pCalc->m_dEDummy = pSteel->GetElasticModulus(nSteel);
	pCalc->m_nN = 8;
	pCalc->m_dFckConfined = 50.0;
	pCalc->m_nNc = 6;
	for (int i = 0; i < 6; ++i)
		pCalc->m_sAllowRule[i] = kAllowDefaults[i];
	SetDataInit();
}

void CDesignMaterialPage::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	if (result != nullptr)
		*result = 0;
	const CCellID cell = NotifiedCell(pNotifyStruct, m_Grid);
	if (cell.col != kValueCol || !HasGrid())
		return;
	CCalcData* pCalc = m_pData->GetCalcData();
	// A value that is no number or out of its range is refused: the cell
	// shows the stored value again and nothing else changes.
	const CString sRefused = RefusedValueMessage(cell.row, m_Grid.GetTextMatrix(cell.row, cell.col));
	if (!sRefused.IsEmpty())
	{
		AfxMessageBox(sRefused, MB_ICONWARNING);
		if (double* p = NumberField(pCalc, cell.row))
			m_Grid.SetTextMatrix(cell.row, kValueCol, "%g", *p);
		else if (cell.row == kRowN || cell.row == kRowNc)
			m_Grid.SetTextMatrix(cell.row, kValueCol, "%g", (double)(cell.row == kRowN ? pCalc->m_nN : pCalc->m_nNc));
		m_Grid.SetRedraw(TRUE, TRUE);
		return;
	}
	switch (cell.row)
	{
	case kRowFck:
	case kRowFci:
	case kRowFckBind:
	case kRowEc:
	case kRowEcBind:
	case kRowEst:
		// What else was typed on the page is kept: the page is stored first,
		// then the values that follow from the edited one.
		SetDataSave();
		break;
	default: return;
	}
	const double w = ModulusUnitWeight();
	// n is the steel girder's to the deck concrete's, the ratio every
	// composite section, stud and section check of the girders reads: Est
	// over Ec, as nc is Est over the binding concrete's modulus.  The
	// strands' Ep has no part in it.
	switch (cell.row)
	{
	case kRowFck:
		pCalc->m_dEc = ModulusOf(pCalc->m_dFck, w);
		if (pCalc->m_dEc > 0 && pCalc->m_dEst > 0)
			pCalc->m_nN = (int)(pCalc->m_dEst / pCalc->m_dEc);
		break;
	case kRowFci: pCalc->m_dEci = ModulusOf(pCalc->m_dFci, w); break;
	case kRowFckBind:
		pCalc->m_dEcConfined = ModulusOf(pCalc->m_dFckConfined, w);
		if (pCalc->m_dEcConfined > 0)
			pCalc->m_nNc = (int)(pCalc->m_dEst / pCalc->m_dEcConfined);
		break;
	case kRowEc:
		if (pCalc->m_dEc > 0 && pCalc->m_dEst > 0)
			pCalc->m_nN = (int)(pCalc->m_dEst / pCalc->m_dEc);
		break;
	case kRowEst:
		if (pCalc->m_dEc > 0 && pCalc->m_dEst > 0)
			pCalc->m_nN = (int)(pCalc->m_dEst / pCalc->m_dEc);
		[[fallthrough]];
	case kRowEcBind:
		if (pCalc->m_dEcConfined > 0)
			pCalc->m_nNc = (int)(pCalc->m_dEst / pCalc->m_dEcConfined);
		break;
	default: break;
	}
	SetDataInit();
}

void CDesignMaterialPage::FillDropDown(int nRow, int nCol)
{
	(void)nCol;
	CStringArray arr;
	const char* const* items = nullptr;
	static const char* const kRow25[] = {"1.4", "0.25 √(fci)", "0.50 √(fci)"};
	static const char* const kRow27[] = {"0.50 √(fck)", "0.25 √(fck)", "0"};
	static const char* const kRow29[] = {"0.63 √(fck)", "0.54 √(fck)", "0.47 √(fci)"};
	switch (nRow)
	{
	case 25: items = kRow25; break;
	case 27: items = kRow27; break;
	case 29: items = kRow29; break;
	default: return;
	}
	for (int i = 0; i < 3; ++i)
		arr.Add(items[i]);
	m_Grid.SetComboString(arr);
}
