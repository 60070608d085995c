// The table pages of the design-basics step, each built on its own over a
// data root: defaults, fills, cell edits, drop-down lists and the values
// that reach the tables.

#include "Entravo/design/DesignBoltPage.h"
#include "Entravo/design/DesignDeductPage.h"
#include "Entravo/design/DesignLiveLoadPage.h"
#include "Entravo/design/DesignMemberPage.h"
#include "Entravo/design/DesignQtyPage.h"
#include "Entravo/design/DesignScallopPage.h"
#include "Entravo/design/DesignSteelPage.h"
#include "Entravo/design/DesignStudPage.h"
#include "Entravo/design/DesignUWeightPage.h"
#include "Entravo/design/DesignWeldPage.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/Steel.h"
#include "VelmoData/steeltable/SteelBolt.h"
#include "VelmoData/steeltable/SteelDeduct.h"
#include "VelmoData/steeltable/SteelRange.h"
#include "VelmoData/steeltable/SteelGrade.h"
#include "VelmoData/steeltable/SteelScallop.h"
#include "VelmoData/steeltable/SteelSection.h"
#include "VelmoData/steeltable/SteelStud.h"
#include "VelmoData/steeltable/SteelUWeight.h"

#include <mfc/AfxMessage.h>
#include "VelmoData/steeltable/SteelWeld.h"

#include <mfcwnd/AfxMsg.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace DesignTablePagesTesting
{
// A page with its window, on a data root of the shared test bridge.
template <class TPage> struct PageOnBridge
{
	PageOnBridge()
	{
		EntravoApp();
		dm = std::make_unique<CDataManage>();
		velmo_test::BuildBridge(*dm);
		page = std::make_unique<TPage>(dm.get());
		EXPECT_TRUE(page->Create(TPage::IDD, nullptr));
		// The step's first visit: defaults, then a fill.
		page->SetDataDefault();
		page->SetDataInit();
	}
	~PageOnBridge()
	{
		if (page->GetSafeHwnd() != nullptr)
			page->DestroyWindow();
	}
	CGridCtrl& Grid() { return page->GetGrid(); }
	// A typed edit that ends with a changed text (notification 1130).
	void Type(int r, int c, const CString& s)
	{
		ASSERT_TRUE(Grid().EditCell(r, c, s, true)) << r << "," << c;
		Grid().EndEdit(TRUE);
	}
	// A pick from a drop-down: the click reaches the page before the grid,
	// which chooses the items by the focus cell, then the item is chosen.
	void Pick(int r, int c, const CString& s)
	{
		Grid().SetFocusCell(r, c);
		MSG msg;
		msg.message = WM_LBUTTONDOWN;
		msg.hwnd = Grid().GetSafeHwnd();
		page->PreTranslateMessage(&msg);
		Type(r, c, s);
	}
	std::unique_ptr<CDataManage> dm;
	std::unique_ptr<TPage> page;
};


TEST(DesignBoltPage, BuiltInTableMergesGradesAndKeepsForcesInNewtons)
{
	PageOnBridge<CDesignBoltPage> f;
	CGridCtrl& g = f.Grid();
	ASSERT_EQ(f.dm->GetSteelBolt()->GetSize(), 21);
	EXPECT_EQ(g.GetRowCount(), 26);
	EXPECT_EQ(g.GetColumnCount(), 14);
	// Grades F8T, F10T, S10T: five sizes each, one merged label cell.
	struct GradeRun
	{
		int nFirst;
		int nLast;
		const char* pszGrade;
		int nCellType;
		int nFixType;
	};
	const GradeRun runs[] = {{2, 6, "F8T", GVET_EDIT, GVFT_LABEL},
	                         {7, 11, "F10T", GVET_EDIT, GVFT_LABEL},
	                         {12, 16, "S10T", GVET_EDIT, GVFT_LABEL},
	                         {17, 19, "F13T", GVET_BUTTON, GVFT_NONE},
	                         {20, 22, "S13T", GVET_BUTTON, GVFT_NONE}};
	for (const GradeRun& run : runs)
	{
		SCOPED_TRACE(run.pszGrade);
		EXPECT_EQ(g.GetTextMatrix(run.nFirst, 1), run.pszGrade);
		EXPECT_EQ(g.GetCellMergeHead(run.nLast, 1), CCellID(run.nFirst, 1));
		EXPECT_EQ(g.GetCellMergeTail(run.nFirst, 1), CCellID(run.nLast, 1));
		for (int r = run.nFirst; r <= run.nLast; ++r)
			EXPECT_EQ(g.GetCellType(r, 1), run.nCellType);
		EXPECT_EQ(g.GetCellFixType(run.nFirst, 1), run.nFixType);
	}
	EXPECT_EQ(g.GetCellFixType(2, 0), GVFT_LABEL);
	EXPECT_EQ(g.GetCellFixType(2, 2), GVFT_LABEL);

	// 45 kN typed: 45000 N stored, 45 shown again after the rebuild.
	f.Type(3, 3, "45");
	EXPECT_DOUBLE_EQ(f.dm->GetSteelBolt()->GetForceAllow(1), 45000.0);
	EXPECT_EQ(g.GetTextMatrix(3, 3), "45");
	// A text, an allowable force of 0 or a spacing out of range is refused
	// with a message naming the bolt and the column; the table keeps its value.
	const double dSpace = f.dm->GetSteelBolt()->GetCenterSpaceMin(1);
	struct Case
	{
		int nCol;
		const char* szTyped;
		const char* szInMessage;
	} cases[] = {{4, "abc", "최소 간격"}, {3, "0", "1 ~ 1000 kN"}, {5, "-75", "최대 간격"}};
	for (const Case& c : cases)
	{
		const CString sBefore = g.GetTextMatrix(3, c.nCol);
		AfxClearRecordedMessages();
		f.Type(3, c.nCol, c.szTyped);
		ASSERT_EQ(AfxGetRecordedMessages().size(), 1u) << c.nCol;
		EXPECT_NE(AfxGetRecordedMessages()[0].text.Find(c.szInMessage), -1) << AfxGetRecordedMessages()[0].text.GetString();
		EXPECT_EQ(g.GetTextMatrix(3, c.nCol), sBefore) << c.nCol;
	}
	EXPECT_DOUBLE_EQ(f.dm->GetSteelBolt()->GetCenterSpaceMin(1), dSpace);
	EXPECT_DOUBLE_EQ(f.dm->GetSteelBolt()->GetForceAllow(1), 45000.0);

	// The formula lines are read-only and survive the rebuilds.
	EXPECT_EQ(g.GetTextMatrix(23, 0), "단위중량 산식 (kgf/ea)");
	EXPECT_NE(g.GetTextMatrix(25, 3).Find("볼트길이 산정식"), -1);
	EXPECT_TRUE(g.GetItemState(24, 5) & GVIS_READONLY);
	EXPECT_FALSE(g.IsCellEditable(24, 5));
}

TEST(DesignBoltPage, TheCatalogueButtonSendsCommand318ToTheMainWindow)
{
	PageOnBridge<CDesignBoltPage> f;
	CStepFrameStub frame;
	f.Grid().ClickCell(18, 1);
	EXPECT_EQ(frame.Commands(), std::vector<UINT>{ID_MANUAL_BOLT});
	// A table without an "13" grade has no button anywhere.
	CSteelBolt* pBolt = f.dm->GetSteelBolt();
	for (long i = 0; i < pBolt->GetSize(); ++i)
		if (pBolt->GetGrade(i).Find("13") >= 0)
			pBolt->SetGrade(i, "F10T");
	f.page->SetDataInit();
	for (int r = 0; r < f.Grid().GetRowCount(); ++r)
		for (int c = 0; c < f.Grid().GetColumnCount(); ++c)
			ASSERT_NE(f.Grid().GetCellType(r, c), GVET_BUTTON) << r << "," << c;
}

TEST(DesignSteelPage, YieldTextsColoursAndSavedColumns)
{
	PageOnBridge<CDesignSteelPage> f;
	CGridCtrl& g = f.Grid();
	CSteel* pSteel = f.dm->GetSteel();
	ASSERT_EQ(pSteel->GetSize(), 91);
	EXPECT_EQ(g.GetRowCount(), 92);
	EXPECT_EQ(g.GetColumnCount(), 43);
	// The standard column of the built-in table: HSB500/HSB600 open the
	// KS D 3868 group after the SM grades, SBPR the KS D 3505 group.
	EXPECT_EQ(g.GetTextMatrix(18, 0), " ");
	EXPECT_EQ(g.GetTextMatrix(19, 0), "KS D 3868");
	EXPECT_EQ(g.GetTextMatrix(20, 0), " ");
	EXPECT_EQ(g.GetTextMatrix(21, 0), "KS D 3529");
	EXPECT_EQ(g.GetTextMatrix(74, 0), "KS D 3505");
	EXPECT_EQ(g.GetTextMatrix(78, 0), "KS D 3515");
	// A standard shows on the first row of its group only, and again when
	// it returns after another one.
	pSteel->SetStandard(1, pSteel->GetStandard(0));
	pSteel->SetStandard(2, "KS X");
	pSteel->SetStandard(3, pSteel->GetStandard(0));
	f.page->SetDataInit();
	EXPECT_EQ(g.GetTextMatrix(1, 0), pSteel->GetStandard(0));
	EXPECT_EQ(g.GetTextMatrix(2, 0), " ");
	EXPECT_EQ(g.GetTextMatrix(3, 0), "KS X");
	EXPECT_EQ(g.GetTextMatrix(4, 0), pSteel->GetStandard(0));

	pSteel->SetYieldPointMin(0, 235.0);
	pSteel->SetYieldPointMid(0, 0.0);
	pSteel->SetStretchStrengthMin(0, 400.0);
	pSteel->SetStretchStrengthMax(0, 510.0);
	pSteel->SetStretchStrengthMin(1, 0.0);
	f.page->SetDataInit();
	EXPECT_EQ(g.GetTextMatrix(1, 32), "235이상");
	EXPECT_EQ(g.GetTextMatrix(1, 33), " ") << "a yield point of 0 shows a blank, never 0이상";
	EXPECT_EQ(g.GetTextMatrix(1, 36), "400-510");
	EXPECT_EQ(g.GetTextMatrix(2, 36), " ");

	// Editable and read-only looks.
	EXPECT_EQ(g.GetTextBkColor(), CDesignTablePage::kEditableBk);
	for (int c : {2, 12, 16, 32, 36, 42})
	{
		EXPECT_TRUE(g.GetItemState(1, c) & GVIS_READONLY) << c;
		EXPECT_EQ(g.GetItemBkColour(1, c), CDesignTablePage::kReadOnlyBk) << c;
	}
	for (int c : {5, 6, 10, 11, 13, 14, 20})
		EXPECT_TRUE(g.IsCellEditable(1, c)) << c;

	const double dMass = pSteel->GetUnitWeight(0);
	f.Type(1, 13, "38.5");
	f.Type(1, 14, "Z");
	EXPECT_DOUBLE_EQ(pSteel->GetThickAllowMax(0), 38.5);
	EXPECT_EQ(pSteel->GetMark(0), "Z");
	EXPECT_NEAR(pSteel->GetUnitWeight(0), dMass, dMass * 1e-6) << "the unit mass goes back with every save";

	// A factor of 0 would give allowable stresses of 0: refused, like a
	// negative plate thickness limit or a text; the grade keeps its values.
	const double dFactor = pSteel->GetStretchStressAllowFactor(0);
	struct Case
	{
		int nCol;
		const char* szTyped;
		const char* szInMessage;
	} cases[] = {{5, "0", "응력계수"}, {10, "없음", "숫자가 아닙니다"}, {13, "-10", "1 ~ 300 mm"}};
	for (const Case& c : cases)
	{
		const CString sBefore = g.GetTextMatrix(1, c.nCol);
		AfxClearRecordedMessages();
		f.Type(1, c.nCol, c.szTyped);
		ASSERT_EQ(AfxGetRecordedMessages().size(), 1u) << c.nCol;
		EXPECT_NE(AfxGetRecordedMessages()[0].text.Find(c.szInMessage), -1) << AfxGetRecordedMessages()[0].text.GetString();
		EXPECT_EQ(g.GetTextMatrix(1, c.nCol), sBefore) << c.nCol;
	}
	f.page->SetDataSave();
	EXPECT_EQ(pSteel->GetStretchStressAllowFactor(0), dFactor);
	EXPECT_DOUBLE_EQ(pSteel->GetThickAllowMax(0), 38.5);
}

TEST(DesignMemberPage, ClassDefaultsSameMemberRuleAndBoltButtons)
{
	PageOnBridge<CDesignMemberPage> f;
	CGridCtrl& g = f.Grid();
	CSteelSection* pSection = f.dm->GetSteelSection();
	ASSERT_GT(pSection->GetSize(), 27);
	EXPECT_EQ(g.GetRowCount(), pSection->GetSize() + 1);
	EXPECT_EQ(f.page->m_bSteelGradeChanged, 0);

	// The main-member rows, then a class change to "부부재" on row 1.
	std::vector<int> mainRows;
	for (int r = 1; r < g.GetRowCount(); ++r)
		if (g.GetTextMatrix(r, 3) == "주부재")
			mainRows.push_back(r);
	ASSERT_GE(mainRows.size(), 3u);
	f.Pick(mainRows[0], 4, "SM520B");
	for (int r : mainRows)
		EXPECT_EQ(pSection->GetMaterialByMarkBuje(r - 1), "SM520B") << "the check box spreads the change, row " << r;
	EXPECT_EQ(f.page->m_bSteelGradeChanged, 1);
	EXPECT_EQ(f.dm->GetCalcData()->m_sSteelMain, pSection->GetMaterialByMarkBuje(0));

	// Check box off: only the edited row changes.
	f.page->m_bSameMember = 0;
	f.page->UpdateData(FALSE);
	f.page->OnCheckSameMember();
	EXPECT_FALSE(pSection->m_bSameApply);
	f.Pick(mainRows[1], 4, "SM490B");
	EXPECT_EQ(pSection->GetMaterialByMarkBuje(mainRows[1] - 1), "SM490B");
	EXPECT_EQ(pSection->GetMaterialByMarkBuje(mainRows[2] - 1), "SM520B");

	f.Pick(mainRows[0], 3, "부부재");
	EXPECT_EQ(pSection->GetClass(mainRows[0] - 1), "부부재");
	EXPECT_EQ(pSection->GetMaterialByMarkBuje(mainRows[0] - 1), "SM400B") << "the class's default material";

	// The all-bolts buttons set every bolt row but row 1, without raising the flag.
	f.page->m_bSteelGradeChanged = 0;
	g.SetTextMatrix(1, 3, "볼트");
	f.page->SetAllBoltF13T();
	int nBolts = 0;
	for (int r = 2; r < g.GetRowCount(); ++r)
		if (pSection->GetClass(r - 1) == "볼트")
		{
			++nBolts;
			EXPECT_EQ(pSection->GetMaterialByMarkBuje(r - 1), "F13T");
		}
	EXPECT_GT(nBolts, 0);
	EXPECT_NE(pSection->GetMaterialByMarkBuje(0), "F13T") << "row 1 is not visited";
	EXPECT_EQ(f.page->m_bSteelGradeChanged, 0);
}

TEST(DesignMemberPage, DropDownsFollowTheClassTables)
{
	PageOnBridge<CDesignMemberPage> f;
	CGridCtrl& g = f.Grid();
	int nBoltRow = -1;
	for (int r = 1; r < g.GetRowCount() && nBoltRow < 0; ++r)
		if (g.GetTextMatrix(r, 3) == "볼트")
			nBoltRow = r;
	ASSERT_GT(nBoltRow, 0);
	auto items = [&](int r, int c) {
		g.SetFocusCell(r, c);
		MSG msg;
		msg.message = WM_LBUTTONDOWN;
		msg.hwnd = g.GetSafeHwnd();
		f.page->PreTranslateMessage(&msg);
		CString s;
		for (int i = 0; i < g.GetComboString().GetSize(); ++i)
			s += g.GetComboString().GetAt(i) + "|";
		return s;
	};
	// The bolt materials of the material list, in its order.
	CString sBolts;
	for (long i = 0; i < f.dm->GetSteelRange()->GetSize(); ++i)
		if (f.dm->GetSteelRange()->GetVarName(i) == "볼트")
			sBolts += f.dm->GetSteelRange()->GetSymbol(i) + "|";
	EXPECT_EQ(sBolts.Left(9), "F8T|F10T|");
	EXPECT_EQ(items(nBoltRow, 4), sBolts);
	EXPECT_EQ(items(nBoltRow, 5), "대형부재|소형부재|");
	EXPECT_NE(items(nBoltRow, 3).Find("주부재|부부재|볼트|"), -1);
	// A class outside the class table offers only itself.
	g.SetTextMatrix(nBoltRow, 3, "없는분류");
	EXPECT_EQ(items(nBoltRow, 3), "없는분류|");
	EXPECT_EQ(items(nBoltRow, 4), g.GetTextMatrix(nBoltRow, 4) + "|");
}

// A material that the material list does not offer for the row's class (a
// member table read from a file written with other lists) stays the row's
// material when its list is opened and left, and stays choosable beside the
// list's grades.
TEST(DesignMemberPage, AMaterialOutsideTheListSurvivesItsDropDown)
{
	PageOnBridge<CDesignMemberPage> f;
	CGridCtrl& g = f.Grid();
	CSteelSection* pSection = f.dm->GetSteelSection();
	ASSERT_EQ(pSection->GetClass(11), "볼트");
	pSection->SetSymbol(11, "F11T");
	f.page->SetDataInit();
	const int nRow = 12;
	g.SetFocusCell(nRow, 4);
	MSG msg;
	msg.message = WM_LBUTTONDOWN;
	msg.hwnd = g.GetSafeHwnd();
	f.page->PreTranslateMessage(&msg);
	CString sItems;
	for (int i = 0; i < g.GetComboString().GetSize(); ++i)
		sItems += g.GetComboString().GetAt(i) + "|";
	EXPECT_EQ(sItems, "F8T|F10T|S10T|F13T|S13T|") << "the material list's bolts only";
	ASSERT_TRUE(g.EditCell(nRow, 4));
	g.EndEdit(TRUE);
	EXPECT_EQ(g.GetTextMatrix(nRow, 4), "F11T");
	EXPECT_EQ(pSection->GetMaterialByMarkBuje(11), "F11T");
	EXPECT_EQ(f.page->m_bSteelGradeChanged, 0) << "nothing was edited";
	// Chosen back after another grade.
	f.Pick(nRow, 4, "F10T");
	EXPECT_EQ(pSection->GetMaterialByMarkBuje(11), "F10T");
	EXPECT_EQ(f.page->m_bSteelGradeChanged, 1);
}

// Rows 66 onward are hidden, not removed: they are filled and saved like the
// others.
TEST(DesignMemberPage, HiddenRowsKeepAndSaveTheirValues)
{
	PageOnBridge<CDesignMemberPage> f;
	CGridCtrl& g = f.Grid();
	CSteelSection* pSection = f.dm->GetSteelSection();
	ASSERT_GT(pSection->GetSize(), 127);
	EXPECT_EQ(g.GetRowHeight(65), 20);
	EXPECT_EQ(g.GetRowHeight(66), 0);
	EXPECT_EQ(g.GetRowHeight(127), 0);
	EXPECT_EQ(g.GetRowHeight(128), 20);
	EXPECT_EQ(g.GetTextMatrix(100, 1), pSection->GetName(99));
	g.SetTextMatrix(100, 4, "SM520C");
	g.SetTextMatrix(100, 5, "대형부재");
	f.page->SetDataSave();
	EXPECT_EQ(pSection->GetMaterialByMarkBuje(99), "SM520C");
	EXPECT_EQ(pSection->GetBujeSizeType(99), "대형부재");
}

TEST(DesignMemberPage, DefaultsGiveEveryGirderPlateTheDefaultMaterials)
{
	EntravoApp();
	CDataManage dm;
	velmo_test::BuildBridge(dm);
	CDararIzidurApp* pBridge = dm.GetBridge();
	for (long g = -1; g < pBridge->GetGirdersu(); ++g)
		for (long nKind = 0; nKind < 3; ++nKind)
			pBridge->GetGirder(g)->MakeFactChain(2, nKind);
	CDesignMemberPage page(&dm);
	ASSERT_TRUE(page.Create(CDesignMemberPage::IDD, nullptr));
	page.SetDataDefault();
	for (long g = -1; g < pBridge->GetGirdersu(); ++g)
		for (long nKind = 0; nKind < 3; ++nKind)
			for (long k = 0; k < 2; ++k)
				EXPECT_EQ(pBridge->GetGirder(g)->GetFactChain(nKind, k)->m_strMaterial, "SM490B")
				    << "girder " << g << " kind " << nKind;
	page.DestroyWindow();
}

TEST(DesignWeldAndScallopPages, NamesIndicesAndHiddenRows)
{
	PageOnBridge<CDesignWeldPage> w;
	CSteelWeld* pWeld = w.dm->GetSteelWeld();
	ASSERT_GT(pWeld->GetSize(), 0);
	pWeld->GetBaseWeldByIndex(0)->m_nWeldType = 3;
	w.page->SetDataInit();
	EXPECT_EQ(w.Grid().GetTextMatrix(1, 4), "모서리 용접");
	w.page->SetDataSave();
	EXPECT_EQ(pWeld->GetBaseWeldByIndex(0)->m_nWeldType, 3);
	w.Pick(1, 5, "X형 개선");
	EXPECT_EQ(pWeld->GetBaseWeldByIndex(0)->m_nImproveType, 4);
	w.Grid().SetTextMatrix(1, 6, "모르는 방법");
	w.page->SetDataSave();
	EXPECT_EQ(pWeld->GetBaseWeldByIndex(0)->m_nLayType, -1) << "a text of no list stores -1";
	// A weld type dragged into the groove and the lay columns is no groove
	// and no lay: it gives no index of those lists.
	w.Grid().SetTextMatrix(1, 4, "필렛 용접");
	ASSERT_TRUE(w.Grid().DropCells(CCellRange(1, 4, 1, 4), 1, 5));
	ASSERT_TRUE(w.Grid().DropCells(CCellRange(1, 4, 1, 4), 1, 6));
	w.page->SetDataSave();
	EXPECT_EQ(pWeld->GetBaseWeldByIndex(0)->m_nWeldType, 0);
	EXPECT_EQ(pWeld->GetBaseWeldByIndex(0)->m_nImproveType, -1);
	EXPECT_EQ(pWeld->GetBaseWeldByIndex(0)->m_nLayType, -1);
	w.page->SetDataInit();
	EXPECT_EQ(w.Grid().GetTextMatrix(1, 5), "");

	PageOnBridge<CDesignScallopPage> s;
	CSteelScallop* pScallop = s.dm->GetSteelScallop();
	ASSERT_EQ(pScallop->GetSize(), 56);
	for (int r = 1; r <= 56; ++r)
	{
		const bool bShown = r <= 20 || r == 46 || r == 47;
		EXPECT_EQ(s.Grid().GetRowHeight(r) > 0, bShown) << "row " << r;
	}
	s.Type(50, 6, "없음");
	EXPECT_EQ(pScallop->GetBaseScallopByIndex(49)->m_nCutType, 3) << "a hidden row is saved like the others";
	EXPECT_EQ(s.Grid().GetTextMatrix(50, 6), "없음");
}

TEST(DesignUWeightPage, PavementAtOnceOtherValuesOnTheStepsSave)
{
	PageOnBridge<CDesignUWeightPage> f;
	CGridCtrl& g = f.Grid();
	CSteelUWeight* pUW = f.dm->GetSteelUWeight();
	EXPECT_EQ(g.GetTextMatrix(1, 1), "78.5");
	EXPECT_EQ(g.GetTextMatrix(8, 1), "아스팔트");
	EXPECT_EQ(g.GetTextMatrix(8, 2), "23.0");

	// A steel value typed stays in the grid, also through a pavement change.
	f.Type(1, 1, "80");
	EXPECT_DOUBLE_EQ(pUW->m_dSteel, 78.5 / 1000000.0);
	f.Type(8, 2, "30");
	f.Pick(8, 1, "모르터");
	EXPECT_EQ(pUW->m_nTypePave, 1);
	EXPECT_DOUBLE_EQ(pUW->m_dPave, 0.0000215);
	EXPECT_EQ(g.GetTextMatrix(8, 2), "21.5") << "the pavement's own weight overwrites the typed one";
	EXPECT_EQ(g.GetTextMatrix(1, 1), "80");
	EXPECT_DOUBLE_EQ(pUW->m_dSteel, 78.5 / 1000000.0);

	// The step's save.
	f.page->SetDataSave();
	EXPECT_NEAR(pUW->m_dSteel, 80.0 / 1000000.0, 1e-15);
	EXPECT_NEAR(f.dm->GetCalcData()->m_dUnitWeight[0], 80.0 / 1000000.0, 1e-15);
	EXPECT_NEAR(f.dm->GetCalcData()->m_dUnitWeight[7], 0.0000215, 1e-15);

	// A pavement text that names no kind (cleared or pasted in) keeps the
	// stored kind and weight, in the grid and through the save: no weight of
	// -1 reaches the dead load.
	f.Type(8, 1, "");
	EXPECT_EQ(g.GetTextMatrix(8, 1), "모르터");
	EXPECT_EQ(pUW->m_nTypePave, 1);
	EXPECT_DOUBLE_EQ(pUW->m_dPave, 0.0000215);
	g.SetTextMatrix(8, 1, "자갈");
	f.page->SetDataSave();
	EXPECT_EQ(pUW->m_nTypePave, 1);
	EXPECT_NEAR(f.dm->GetCalcData()->m_dUnitWeight[7], 0.0000215, 1e-15);
}

// A unit weight typed as 0, negative or as a text is refused with a message
// naming the material and the range in kN/m3; the cell shows the table's
// value again and the step's save keeps it.
TEST(DesignUWeightPage, AUnitWeightOutOfRangeIsRefused)
{
	PageOnBridge<CDesignUWeightPage> f;
	CGridCtrl& g = f.Grid();
	CSteelUWeight* pUW = f.dm->GetSteelUWeight();
	struct Case
	{
		int nRow, nCol;
		const char* szTyped;
		const char* szInMessage;
	} cases[] = {
	    {3, 1, "0", "철근 콘크리트"},
	    {1, 1, "-78.5", "0.1 ~ 100 kN/m³"},
	    {8, 2, "아스팔트", "숫자가 아닙니다"},
	};
	for (const Case& c : cases)
	{
		const CString sBefore = g.GetTextMatrix(c.nRow, c.nCol);
		AfxClearRecordedMessages();
		f.Type(c.nRow, c.nCol, c.szTyped);
		const auto msgs = AfxGetRecordedMessages();
		ASSERT_EQ(msgs.size(), 1u) << c.nRow;
		EXPECT_NE(msgs[0].text.Find(c.szInMessage), -1) << msgs[0].text.GetString();
		EXPECT_EQ(g.GetTextMatrix(c.nRow, c.nCol), sBefore) << c.nRow;
	}
	f.page->SetDataSave();
	EXPECT_NEAR(pUW->m_dReinforcedConcrete, 25.0 / 1000000.0, 1e-15);
	EXPECT_NEAR(pUW->m_dSteel, 78.5 / 1000000.0, 1e-15);
	EXPECT_NEAR(pUW->m_dPave, 23.0 / 1000000.0, 1e-15);
	// A value in range is taken without a word.
	AfxClearRecordedMessages();
	f.Type(6, 1, "9.0");
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
	EXPECT_EQ(g.GetTextMatrix(6, 1), "9.0");
}

TEST(DesignLiveLoadAndStudPages, UnitsAndFormats)
{
	PageOnBridge<CDesignLiveLoadPage> f;
	EXPECT_EQ(f.Grid().GetRowCount(), 4);
	EXPECT_EQ(f.Grid().GetTextMatrix(1, 0), "1등급");
	EXPECT_EQ(f.Grid().GetTextMatrix(1, 5), "12.700");
	f.Type(1, 1, "250");
	EXPECT_DOUBLE_EQ(f.dm->GetSteelGrade()->GetDB(0), 250000.0);
	EXPECT_EQ(f.Grid().GetTextMatrix(1, 1), "250.000");
	f.Type(2, 5, "9.8");
	EXPECT_DOUBLE_EQ(f.dm->GetSteelGrade()->GetDL(1), 9.8) << "the lane load is kept as shown";
	// A load of 0 (no live load at all), a negative one or a text is refused
	// with a message naming the grade and the load; the grade keeps it.
	struct Case
	{
		int nRow, nCol;
		const char* szTyped;
		const char* szInMessage;
	} cases[] = {{1, 1, "0", "1등급 하중"}, {2, 5, "-9.5", "kN/m"}, {3, 7, "없음", "숫자가 아닙니다"}};
	for (const Case& c : cases)
	{
		const CString sBefore = f.Grid().GetTextMatrix(c.nRow, c.nCol);
		AfxClearRecordedMessages();
		f.Type(c.nRow, c.nCol, c.szTyped);
		ASSERT_EQ(AfxGetRecordedMessages().size(), 1u) << c.nCol;
		EXPECT_NE(AfxGetRecordedMessages()[0].text.Find(c.szInMessage), -1) << AfxGetRecordedMessages()[0].text.GetString();
		EXPECT_EQ(f.Grid().GetTextMatrix(c.nRow, c.nCol), sBefore) << c.nCol;
	}
	EXPECT_DOUBLE_EQ(f.dm->GetSteelGrade()->GetDB(0), 250000.0);
	EXPECT_DOUBLE_EQ(f.dm->GetSteelGrade()->GetDL(1), 9.8);

	PageOnBridge<CDesignStudPage> s;
	CSteelStud* pStud = s.dm->GetSteelStud();
	ASSERT_EQ(pStud->GetSize(), 18);
	EXPECT_EQ(s.Grid().GetRowCount(), 19);
	EXPECT_EQ(s.Grid().GetTextMatrix(0, 3), "Φ25");
	for (long i = 0; i < pStud->GetSize(); ++i)
		if (pStud->GetRow(i)->m_dWeight25 == 0.0)
		{
			EXPECT_EQ(s.Grid().GetTextMatrix((int)i + 1, 3), "0.000");
		}
	s.Type(1, 2, "0.5");
	EXPECT_DOUBLE_EQ(pStud->GetRow(0)->m_dWeight22, 0.5);
	// A negative weight or a text is refused; the weight stays.
	for (const char* szTyped : {"-0.5", "가벼움"})
	{
		AfxClearRecordedMessages();
		s.Type(1, 2, szTyped);
		ASSERT_EQ(AfxGetRecordedMessages().size(), 1u) << szTyped;
		EXPECT_NE(AfxGetRecordedMessages()[0].text.Find("Φ22"), -1) << AfxGetRecordedMessages()[0].text.GetString();
		EXPECT_DOUBLE_EQ(pStud->GetRow(0)->m_dWeight22, 0.5) << szTyped;
		EXPECT_EQ(s.Grid().GetTextMatrix(1, 2), "0.500") << szTyped;
	}
}

TEST(DesignQtyAndDeductPages, DefaultsTextsAndFlags)
{
	PageOnBridge<CDesignQtyPage> q;
	CGlobarOption* pOpt = q.dm->GetOwnGlobalOption();
	pOpt->SetSummaryAddBoltWeight(0);
	q.page->SetDataDefault();
	const char* const kShown[] = {"평면치수 좌.우 기준", "전개치수 직사각형 적용", "4", "4", "개소수, 중량 포함",
	                              "개소수, 중량 포함", "개소수, 중량 포함", "포함"};
	for (int r = 1; r <= 8; ++r)
		EXPECT_EQ(q.Grid().GetTextMatrix(r, 1), kShown[r - 1]) << "row " << r;
	EXPECT_EQ(q.Grid().GetTextMatrix(8, 0), "차량적재 산출시 현장이음 포함");
	EXPECT_EQ(q.Grid().GetColumnWidth(0), 250);
	q.Type(3, 1, "3.7");
	EXPECT_EQ(pOpt->GetPointValueOfGangJae(), 3);
	// A digit count typed as a text or out of 0 to 6 is refused and the
	// stored count shown again.
	for (const char* szTyped : {"-2", "12", "넷"})
	{
		AfxClearRecordedMessages();
		q.Type(4, 1, szTyped);
		ASSERT_EQ(AfxGetRecordedMessages().size(), 1u) << szTyped;
		EXPECT_NE(AfxGetRecordedMessages()[0].text.Find("집계표 단위중량 자리수"), -1);
		EXPECT_EQ(pOpt->GetPointValueOfUnitGangJae(), 4) << szTyped;
		EXPECT_EQ(q.Grid().GetTextMatrix(4, 1), "4") << szTyped;
	}
	// The count the grid reports changed is checked, wherever the focus is.
	q.Grid().SetTextMatrix(4, 1, "넷");
	q.Grid().SetFocusCell(5, 1);
	AfxClearRecordedMessages();
	NM_GRIDVIEW nm{};
	nm.iRow = 4;
	nm.iColumn = 1;
	q.page->OnCellChangedData(&nm.hdr, nullptr);
	EXPECT_EQ(AfxGetRecordedMessages().size(), 1u);
	EXPECT_EQ(pOpt->GetPointValueOfUnitGangJae(), 4);
	EXPECT_EQ(q.Grid().GetTextMatrix(4, 1), "4");
	q.Pick(5, 1, "개소수만 포함");
	EXPECT_EQ(pOpt->GetSummaryAddBoltWeight(), 0);
	q.Pick(2, 1, "전개치수 수축량, 직사각형 적용");
	EXPECT_EQ(pOpt->GetSummaryApplyBaseOfAssm(), 3);
	q.Grid().SetTextMatrix(2, 1, "다른 기준");
	q.page->SetDataSave();
	EXPECT_EQ(pOpt->GetSummaryApplyBaseOfAssm(), 0);

	PageOnBridge<CDesignDeductPage> d;
	CSteelDeduct* pDeduct = d.dm->GetSteelDeduct();
	EXPECT_EQ(d.Grid().GetTextMatrix(1, 1), "공제");
	EXPECT_EQ(d.Grid().GetTextMatrix(3, 1), "공제 안함");
	EXPECT_EQ(d.Grid().GetRowHeight(4), 0);
	EXPECT_EQ(d.Grid().GetTextMatrix(0, 0), "종 류");
	EXPECT_EQ(d.Grid().GetTextMatrix(16, 0), "솔플레이트 공제");
	EXPECT_EQ(d.Grid().GetColumnWidth(0), 350);
	pDeduct->m_nDeduct[3] = 1;
	d.page->SetDataInit();
	d.Pick(16, 1, "공제");
	EXPECT_EQ(pDeduct->m_nDeduct[15], 1);
	EXPECT_EQ(pDeduct->m_nDeduct[3], 1) << "the hidden row keeps its flag";
}

// The cell a page checks is the one the grid reports changed, not the
// grid's focus cell: a bad value notified while the focus stands on a good
// one is refused all the same and the table keeps its value.
template <class TPage>
void ExpectTheNotifiedCellChecked(int nRow, int nCol, const char* szTyped, int nFocusRow, int nFocusCol,
                                  double (*stored)(CDataManage& dm))
{
	PageOnBridge<TPage> f;
	CGridCtrl& g = f.Grid();
	const double dBefore = stored(*f.dm);
	g.SetTextMatrix(nRow, nCol, szTyped);
	g.SetFocusCell(nFocusRow, nFocusCol);
	AfxClearRecordedMessages();
	NM_GRIDVIEW nm{};
	nm.hdr.code = GVN_CELL_CHANGED_DATA;
	nm.iRow = nRow;
	nm.iColumn = nCol;
	f.page->OnCellChangedData(&nm.hdr, nullptr);
	EXPECT_EQ(AfxGetRecordedMessages().size(), 1u);
	EXPECT_DOUBLE_EQ(stored(*f.dm), dBefore);
	EXPECT_NE(g.GetTextMatrix(nRow, nCol), CString(szTyped));
}

TEST(DesignTablePages, TheCellTheGridReportsChangedIsChecked)
{
	{
		SCOPED_TRACE("steel");
		ExpectTheNotifiedCellChecked<CDesignSteelPage>(
		    1, 5, "0", 2, 13, [](CDataManage& dm) { return dm.GetSteel()->GetStretchStressAllowFactor(0); });
	}
	{
		SCOPED_TRACE("bolt");
		ExpectTheNotifiedCellChecked<CDesignBoltPage>(3, 3, "0", 4, 4,
		                                              [](CDataManage& dm) { return dm.GetSteelBolt()->GetForceAllow(1); });
	}
	{
		SCOPED_TRACE("stud");
		ExpectTheNotifiedCellChecked<CDesignStudPage>(
		    1, 2, "-0.5", 2, 1, [](CDataManage& dm) { return dm.GetSteelStud()->GetRow(0)->m_dWeight22; });
	}
	{
		SCOPED_TRACE("live load");
		ExpectTheNotifiedCellChecked<CDesignLiveLoadPage>(1, 1, "0", 2, 5,
		                                                  [](CDataManage& dm) { return dm.GetSteelGrade()->GetDB(0); });
	}
}

TEST(DesignTablePages, DefaultsResetOnlyTheirOwnTable)
{
	PageOnBridge<CDesignBoltPage> f;
	f.dm->GetSteel()->SetDataInit();
	f.dm->GetSteel()->SetThickAllowMax(0, 12.5);
	f.dm->GetSteelBolt()->SetForceAllow(0, 1.0);
	f.page->SetDataDefault();
	EXPECT_NE(f.dm->GetSteelBolt()->GetForceAllow(0), 1.0);
	EXPECT_DOUBLE_EQ(f.dm->GetSteel()->GetThickAllowMax(0), 12.5);
}

TEST(DesignTablePages, APageWithoutWindowSavesNothing)
{
	EntravoApp();
	CDataManage dm;
	dm.GetSteel()->SetDataInit();
	const double d = dm.GetSteel()->GetStretchStressAllowFactor(0);
	CDesignSteelPage page(&dm);
	page.SetDataInit();
	page.SetDataSave();
	EXPECT_DOUBLE_EQ(dm.GetSteel()->GetStretchStressAllowFactor(0), d);
}
}  // namespace DesignTablePagesTesting
