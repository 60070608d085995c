// The basic-conditions, material, prestress and friction pages of step
// 30001: what typed cells store, what the defaults give, what is refilled.
#include "Entravo/design/tests/DesignStepFixture.h"

#include "Entravo/design/DesignFrictionCoeffPage.h"
#include "Entravo/design/DesignMaterialPage.h"
#include "Entravo/design/DesignMemberPage.h"
#include "Entravo/design/DesignPage.h"
#include "Entravo/design/DesignPrestressOptionPage.h"
#include "Entravo/design/DesignPrestressPage.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/steeltable/SteelConc.h"
#include "VelmoData/steeltable/SteelGrade.h"
#include "VelmoData/steeltable/SteelPrestress.h"
#include "VelmoData/steeltable/SteelUWeight.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "common/text/MaterialRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using design_test::DesignStepTest;

namespace
{
class DesignPagesTest : public DesignStepTest
{
protected:
	CCalcData* Calc() { return m_pData->GetCalcData(); }
	CGlobarOption* Opt() { return m_pData->GetOwnGlobalOption(); }
	CPlateBasicIndex* BxAt(long nGir, double dSta)
	{
		CPlateBxFinder finder(m_pData->GetBridge()->GetGirder(nGir));
		for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); p != nullptr; p = finder.GetBxNext())
			if (p->GetStation() == dSta)
				return p;
		return nullptr;
	}
};
}

TEST_F(DesignPagesTest, BasicConditionsStoreWhatTheRowsSay)
{
	Enter();
	CDesignPage* p = Page<CDesignPage>(12103);
	ASSERT_NE(p, nullptr);
	CGridCtrl& g = p->GetGrid();
	// After the defaults the height reference shows its default text.
	EXPECT_EQ(g.GetTextMatrix(CDesignPage::kRowHeightBase, 1), CString("상판외측, 하판외측 (소수주거더교타입)"));

	CSteelGrade* pGrade = m_pData->GetSteelGrade();
	Type(p, CDesignPage::kRowGrade, 1, "2 등급 (DB-18 및 DL-18 적용)");
	EXPECT_EQ(m_pData->GetBridge()->m_sBridgeGrade, CString("2 등급"));
	EXPECT_EQ(Calc()->GetGradeText(), CString("2 등급"));
	const double loads[5] = {pGrade->GetDBPf(1), pGrade->GetDBPr(1), pGrade->GetDL(1), pGrade->GetDLPm(1),
	                         pGrade->GetDLPs(1)};
	for (int i = 0; i < 5; ++i)
		EXPECT_EQ(Calc()->GetGradeLoad(i), loads[i]) << i;
	Type(p, CDesignPage::kRowGrade, 1, "특 등급");
	EXPECT_EQ(m_pData->GetBridge()->m_sBridgeGrade, CString("3 등급"));
	EXPECT_EQ(g.GetTextMatrix(CDesignPage::kRowGrade, 1), CString(CDesignPage::kGradeTexts[2]));

	struct Case
	{
		int nRow;
		const char* szTyped;
		std::function<double()> stored;
		double dStored;
		const char* szShown;
	} cases[] = {
	    {CDesignPage::kRowSlopeRound, "2.9", [&] { return (double)Opt()->GetDesignByundanVSlopRoundPos(); }, 2, "2"},
	    {CDesignPage::kRowGirderNumber, "0", [&] { return (double)Opt()->GetDesignStartNumberOfGirder(); }, -1, "0"},
	    {CDesignPage::kRowCarLoad, "250", [&] { return Opt()->GetDesignMaxWeightOfCarLoad(); }, 250000, "250"},
	    {CDesignPage::kRowMinWeb, "10", [&] { return Opt()->GetDesignWebFalngeMinThick(); }, 10, "10"},
	    {CDesignPage::kRowFilletRule, "전체 8mm 적용", [&] { return (double)Opt()->GetDesignDimensionOfFilletWeld(); }, 3,
	     "전체 8mm 적용"},
	    {CDesignPage::kRowBoltCross, "볼트 수평배치", [&] { return (double)Opt()->GetDesignBoltHoleArrangeCrossBeam(); },
	     2, "볼트 수평배치"},
	    {CDesignPage::kRowZigzag, "지그재그 타입",
	     [&] { return (double)Opt()->GetDesignBoltHoleJigJaegOfHorPlate(); }, 0, "지그재그 타입"},
	    {CDesignPage::kRowSeismicZone, "II구역", [&] { return (double)Opt()->GetIdxRegionEarthQuake(); }, 1, "II구역"},
	    {CDesignPage::kRowFastSearch, "적용안함", [&] { return (double)m_pData->GetBridge()->m_nSearchIP; }, 0,
	     "적용안함"},
	};
	for (const Case& c : cases)
	{
		Type(p, c.nRow, 1, c.szTyped);
		EXPECT_EQ(c.stored(), c.dStored) << c.nRow;
		EXPECT_EQ(g.GetTextMatrix(c.nRow, 1), CString(c.szShown)) << c.nRow;
	}
}

// A project holding the special seismic grade keeps it through edits of
// other rows; choosing grade I or II in the popup replaces it.
TEST_F(DesignPagesTest, ASpecialSeismicGradeStandsThroughOtherEdits)
{
	Enter();
	CDesignPage* p = Page<CDesignPage>(12103);
	ASSERT_NE(p, nullptr);
	CGridCtrl& g = p->GetGrid();
	Opt()->SetDegreeEarthQuake(2);
	p->SetDataInit();
	const CString sSpecial = Opt()->GetStrDegreeEarthQuake();
	EXPECT_EQ(g.GetTextMatrix(CDesignPage::kRowSeismicGrade, 1), sSpecial);
	Type(p, CDesignPage::kRowMinWeb, 1, "10");
	EXPECT_EQ(Opt()->GetIdxDegreeEarthQuake(), 2);
	EXPECT_EQ(g.GetTextMatrix(CDesignPage::kRowSeismicGrade, 1), sSpecial);
	Type(p, CDesignPage::kRowSeismicGrade, 1, "내진II등급");
	EXPECT_EQ(Opt()->GetIdxDegreeEarthQuake(), 1);
	Type(p, CDesignPage::kRowSeismicGrade, 1, "내진I 등급");
	EXPECT_EQ(Opt()->GetIdxDegreeEarthQuake(), 0);
}

// A number row of the basic conditions typed as a text or out of its range
// is refused with a message naming the row and the range; the option keeps
// its value and the page shows it again.
TEST_F(DesignPagesTest, BasicConditionOutOfRangeIsRefused)
{
	Enter();
	CDesignPage* p = Page<CDesignPage>(12103);
	ASSERT_NE(p, nullptr);
	CGridCtrl& g = p->GetGrid();
	struct Case
	{
		int nRow;
		const char* szTyped;
		std::function<double()> stored;
		const char* szInMessage;
	} cases[] = {
	    {CDesignPage::kRowMinWeb, "글자", [&] { return Opt()->GetDesignWebFalngeMinThick(); }, "숫자가 아닙니다"},
	    {CDesignPage::kRowMinUpper, "0", [&] { return Opt()->GetDesignUDFlangeMinThick(TRUE); }, "8 ~ 100 mm"},
	    {CDesignPage::kRowCarLoad, "-5", [&] { return Opt()->GetDesignMaxWeightOfCarLoad(); }, "차량적재 최대중량"},
	    {CDesignPage::kRowSpliceLength, "0", [&] { return Opt()->GetDesignMaxLengthOfFieldSplice(); }, "1000 ~ 30000 mm"},
	};
	for (const Case& c : cases)
	{
		const double dBefore = c.stored();
		const CString sBefore = g.GetTextMatrix(c.nRow, 1);
		AfxClearRecordedMessages();
		Type(p, c.nRow, 1, c.szTyped);
		const auto msgs = Messages();
		ASSERT_EQ(msgs.size(), 1u) << c.nRow;
		EXPECT_NE(msgs[0].text.Find(c.szInMessage), -1) << msgs[0].text.GetString();
		EXPECT_EQ(c.stored(), dBefore) << c.nRow;
		EXPECT_EQ(g.GetTextMatrix(c.nRow, 1), sBefore) << c.nRow;
	}
}

TEST_F(DesignPagesTest, AClickGivesTheListOfTheFocusedRow)
{
	Enter();
	CDesignPage* p = Page<CDesignPage>(12103);
	CGridCtrl& g = p->GetGrid();
	struct Case
	{
		int nRow;
		int nItems;
		const char* szLast;
	} cases[] = {{CDesignPage::kRowCondition, 1, "도로교량"},
	             {CDesignPage::kRowGrade, 3, "3 등급 (DB-13.5 및 DL-13.5 적용)"},
	             {CDesignPage::kRowFilletRule, 7, "홀수두께 올림(중조립마크별)"},
	             {CDesignPage::kRowBoltByun, 3, "볼트 수평배치"},
	             {CDesignPage::kRowHStiffBracket, 2, "적용안함"},
	             {CDesignPage::kRowDeckMethod, 3, "LB-Deck 공법"},
	             {CDesignPage::kRowBeamAtCenter, 2, "적용안함"},
	             {CDesignPage::kRowCrackEnv, 4, "극심한 부식성 환경"}};
	for (const Case& c : cases)
	{
		g.SetFocusCell(c.nRow, 1);
		MSG msg;
		msg.message = WM_LBUTTONDOWN;
		p->PreTranslateMessage(&msg);
		const CStringArray& items = g.GetComboString();
		ASSERT_EQ(items.GetSize(), c.nItems) << c.nRow;
		EXPECT_EQ(items[c.nItems - 1], CString(c.szLast)) << c.nRow;
	}
}

TEST_F(DesignPagesTest, AnUnsetDeckStrengthFollowsTheBridgeTypeAndRow34OnlyTurnoverGirders)
{
	struct Case
	{
		long nType;
		double dFck;
		bool bGapEditable;
	} cases[] = {{0, 27.0, false}, {1, 40.0, false}, {2, 40.0, true}};
	for (const Case& c : cases)
	{
		SetBridgeType(c.nType);
		Enter();
		CDesignPage* p = Page<CDesignPage>(12103);
		// No strength set yet: the bridge type's.
		Calc()->m_dFck = 0.0;
		p->SetDataSave();
		EXPECT_EQ(Calc()->m_dFck, c.dFck) << c.nType;
		EXPECT_EQ(p->GetGrid().IsCellEditable(CDesignPage::kRowTUGap, 1) != FALSE, c.bGapEditable) << c.nType;
		EXPECT_EQ(p->GetGrid().IsCellEditable(CDesignPage::kRowHeightBase, 1) != FALSE, !c.bGapEditable) << c.nType;
	}
	// On the turnover girder bridge a gap typed reaches every stiffener
	// between supports at once.
	CVStiff* pBetween = new CVStiff;
	CSection* pMid = BxAt(2, 60000.0)->GetSection();
	pMid->SetenDetType(2);
	pMid->SetMemberObject(pBetween);
	Type(Page<CDesignPage>(12103), CDesignPage::kRowTUGap, 1, "45");
	EXPECT_EQ(Opt()->GetInsulationVStiffUF(), 45.0);
	EXPECT_EQ(pBetween->m_dGap[0], 45.0);
	EXPECT_EQ(pBetween->m_dGap[2], 45.0);
}

// A deck strength typed on the material page stands, with its Ec, n and the
// deck data, when the basic conditions are saved after it: on a cell edit
// there and when the step saves with the basic conditions on show.
TEST_F(DesignPagesTest, TheBasicConditionsKeepATypedDeckStrength)
{
	for (long nType : {0L, 2L})
	{
		SetBridgeType(nType);
		CDesignPageDlg* pDlg = Enter();
		CDesignMaterialPage* pMat = Page<CDesignMaterialPage>(12096);
		ASSERT_NE(pMat, nullptr);
		Type(pMat, CDesignMaterialPage::kRowFck, 3, "30");
		ASSERT_EQ(Calc()->m_dFck, 30.0);
		const double dEc = Calc()->m_dEc;
		const int nN = Calc()->m_nN;
		CDesignPage* p = Page<CDesignPage>(12103);
		Type(p, CDesignPage::kRowMinWeb, 1, "10");
		EXPECT_EQ(Calc()->m_dFck, 30.0) << nType;
		pDlg->SetPage(12103);
		pDlg->SetDataSave();
		EXPECT_EQ(Calc()->m_dFck, 30.0) << nType;
		EXPECT_NEAR(Calc()->m_dEc, dEc, 0.1) << nType;
		EXPECT_EQ(Calc()->m_nN, nN) << nType;
		EXPECT_DOUBLE_EQ(m_pData->GetDeckData()->m_dFck, 3.0) << nType;
	}
}

TEST_F(DesignPagesTest, MaterialConstants)
{
	for (long nType : {0L, 2L})
	{
		SetBridgeType(nType);
		Enter();
		CDesignMaterialPage* p = Page<CDesignMaterialPage>(12096);
		ASSERT_NE(p, nullptr);
		p->SetDataDefault();
		CSteelConc* pConc = m_pData->GetSteelConc();
		const long nRow = pConc->GetIndex(nType == 0 ? "S27" : "S40");
		ASSERT_GE(nRow, 0);
		EXPECT_EQ(Calc()->m_dFck, pConc->GetBasicStrength(nRow)) << nType;
		EXPECT_EQ(Calc()->m_dConcConst[0], pConc->GetEpsilon(nRow)) << nType;
		// The modulus of the strength in MPa for 2.35 t/m3.
		EXPECT_NEAR(Calc()->m_dEc, CalcConcreteElasticModulus(Calc()->m_dFck * 10, 2.35, TRUE, FALSE) / 10, 1e-9);
		EXPECT_GT(Calc()->m_dEc, 20000.0);
	}
	CDesignMaterialPage* p = Page<CDesignMaterialPage>(12096);
	CGridCtrl& g = p->GetGrid();
	Type(p, CDesignMaterialPage::kRowFy, 3, "399");
	p->SetDataSave();
	EXPECT_EQ(Calc()->m_sRebarType, CString("D"));
	Type(p, CDesignMaterialPage::kRowFy, 3, "400");
	p->SetDataSave();
	EXPECT_EQ(Calc()->m_sRebarType, CString("H"));
	EXPECT_EQ(m_pData->GetDeckData()->m_dFy, 40.0);

	// fck typed: Ec and n at once, n a whole number; what was typed in
	// another row before is kept.
	g.SetTextMatrix(CDesignMaterialPage::kRowPoisson, 3, "0.2");
	// A strength typed gives the modulus the defaults give it: the same
	// concrete unit weight for both (the deck concrete's, else 2.35 t/m3),
	// not the reinforced-concrete weight of the unit-weight table.
	const double dEcDefault = Calc()->m_dEc;
	CString sFck;
	sFck.Format("%g", Calc()->m_dFck);
	Type(p, CDesignMaterialPage::kRowFck, 3, sFck);
	EXPECT_NEAR(Calc()->m_dEc, dEcDefault, 1e-9);
	Type(p, CDesignMaterialPage::kRowFck, 3, "30");
	const double dDeckWeight = m_pData->GetDeckData()->m_dOption8;
	const double w = dDeckWeight > 0 ? dDeckWeight / 1000.0 : 2.35;
	const double dEc = CalcConcreteElasticModulus(300.0, w, TRUE, FALSE) / 10;
	EXPECT_EQ(Calc()->m_dFck, 30.0);
	EXPECT_NEAR(Calc()->m_dEc, dEc, 1e-9);
	// n is the steel's modulus over the concrete's, the ratio of the
	// composite girder, not the strands' Ep over Ec.
	EXPECT_EQ(Calc()->m_nN, (int)(Calc()->m_dEst / dEc));
	EXPECT_EQ(Calc()->m_dPoisson, 0.2);
	// Where the two differ n is the steel's: an Ec of 26000 MPa gives
	// 210000 / 26000 = 8.08, so 8, where the strands' 200000 / 26000 is 7.
	Type(p, CDesignMaterialPage::kRowEc, 3, "26000");
	ASSERT_EQ(Calc()->m_dEst, 210000.0);
	EXPECT_EQ((int)(Calc()->m_Tendon.m_dEp / Calc()->m_dEc), 7);
	EXPECT_EQ(Calc()->m_nN, 8);
	// A steel modulus typed follows into n as well.
	Type(p, CDesignMaterialPage::kRowEst, 3, "230000");
	EXPECT_EQ(Calc()->m_nN, (int)(230000.0 / Calc()->m_dEc));
	EXPECT_EQ(g.GetTextMatrix(CDesignMaterialPage::kRowPoisson, 3), CString("0.2"));
	// The grades of main and secondary members are not typed here.
	EXPECT_FALSE(g.IsCellEditable(CDesignMaterialPage::kRowSteelMain, 3));
	EXPECT_FALSE(g.IsCellEditable(CDesignMaterialPage::kRowSteelSub, 3));
}

// The deck data's unit-weight slot is also where the whole-deck rebar plan
// keeps its trim ratio (35 %): read as 0.035 t/m3 it gave an Ec of some
// 46 MPa and an n in the thousands.  Only a mass of concrete is taken.
TEST_F(DesignPagesTest, TheModuliTakeOnlyAConcreteMassFromTheDeck)
{
	SetBridgeType(0);
	Enter();
	CDesignMaterialPage* p = Page<CDesignMaterialPage>(12096);
	ASSERT_NE(p, nullptr);
	struct Case
	{
		double dDeckSlot;
		double dUnitWeight;
	} cases[] = {{35.0, 2.35}, {50.0, 2.35}, {0.0, 2.35}, {2300.0, 2.3}, {1800.0, 1.8}, {2500.0, 2.5}, {2600.0, 2.35}};
	for (const Case& c : cases)
	{
		m_pData->GetDeckData()->m_dOption8 = c.dDeckSlot;
		p->SetDataDefault();
		EXPECT_NEAR(Calc()->m_dEc, CalcConcreteElasticModulus(Calc()->m_dFck * 10, c.dUnitWeight, TRUE, FALSE) / 10,
		            1e-9)
		    << c.dDeckSlot;
		Type(p, CDesignMaterialPage::kRowFck, 3, "30");
		const double dEc = CalcConcreteElasticModulus(300.0, c.dUnitWeight, TRUE, FALSE) / 10;
		EXPECT_NEAR(Calc()->m_dEc, dEc, 1e-9) << c.dDeckSlot;
		EXPECT_GT(Calc()->m_dEc, 15000.0) << c.dDeckSlot;
		EXPECT_EQ(Calc()->m_nN, (int)(Calc()->m_dEst / dEc)) << c.dDeckSlot;
		EXPECT_LE(Calc()->m_nN, 12) << c.dDeckSlot;
		Type(p, CDesignMaterialPage::kRowFci, 3, "25");
		EXPECT_NEAR(Calc()->m_dEci, CalcConcreteElasticModulus(250.0, c.dUnitWeight, TRUE, FALSE) / 10, 1e-9)
		    << c.dDeckSlot;
	}
}

// A typed material value that is no number or lies outside its range is
// refused with a message naming the row and the range; the stored value
// stays and the cell shows it again.
TEST_F(DesignPagesTest, MaterialValueOutOfRangeIsRefused)
{
	SetBridgeType(0);
	Enter();
	CDesignMaterialPage* p = Page<CDesignMaterialPage>(12096);
	ASSERT_NE(p, nullptr);
	p->SetDataDefault();
	CGridCtrl& g = p->GetGrid();
	struct Case
	{
		int nRow;
		const char* szTyped;
		const char* szInMessage;
	} cases[] = {
	    {CDesignMaterialPage::kRowFck, "0", "fck"},
	    {CDesignMaterialPage::kRowFck, "-27", "10 ~ 100 MPa"},
	    {CDesignMaterialPage::kRowFci, "abc", "숫자가 아닙니다"},
	    {CDesignMaterialPage::kRowEc, "0", "콘크리트 Ec"},
	    {CDesignMaterialPage::kRowEcBind, "0", "구속콘크리트 Ec"},
	    {CDesignMaterialPage::kRowEst, "2100", "150000 ~ 250000 MPa"},
	    {CDesignMaterialPage::kRowN, "0", "1 ~ 30"},
	    {CDesignMaterialPage::kRowPoisson, "0.6", "포아송비"},
	};
	for (const Case& c : cases)
	{
		const CString sBefore = g.GetTextMatrix(c.nRow, 3);
		const double dFck = Calc()->m_dFck, dEc = Calc()->m_dEc, dEst = Calc()->m_dEst;
		const int nN = Calc()->m_nN, nNc = Calc()->m_nNc;
		AfxClearRecordedMessages();
		Type(p, c.nRow, 3, c.szTyped);
		const auto msgs = Messages();
		ASSERT_EQ(msgs.size(), 1u) << c.nRow << " " << c.szTyped;
		EXPECT_NE(msgs[0].text.Find(c.szInMessage), -1) << msgs[0].text.GetString();
		EXPECT_EQ(g.GetTextMatrix(c.nRow, 3), sBefore) << c.nRow;
		EXPECT_EQ(Calc()->m_dFck, dFck);
		EXPECT_EQ(Calc()->m_dEc, dEc);
		EXPECT_EQ(Calc()->m_dEst, dEst);
		EXPECT_EQ(Calc()->m_nN, nN);
		EXPECT_EQ(Calc()->m_nNc, nNc);
	}
	// A value inside the range is taken without a word.
	AfxClearRecordedMessages();
	Type(p, CDesignMaterialPage::kRowFck, 3, "35");
	EXPECT_TRUE(Messages().empty());
	EXPECT_EQ(Calc()->m_dFck, 35.0);
	EXPECT_GT(Calc()->m_nN, 0);
}

TEST_F(DesignPagesTest, PrestressSettings)
{
	Enter();
	CDesignPrestressOptionPage* p = Page<CDesignPrestressOptionPage>(12094);
	ASSERT_NE(p, nullptr);
	CGridCtrl& g = p->GetGrid();
	const _CALC_TENDON& t = Calc()->m_Tendon;

	Type(p, CDesignPrestressOptionPage::kRowDuct, 2, "아연도금된 강성덕트");
	EXPECT_EQ(t.m_nDuctType, 3);
	EXPECT_EQ(t.m_dWobble, 0.0007);
	EXPECT_EQ(t.m_dCurvature, 0.25);
	EXPECT_EQ(g.GetTextMatrix(CDesignPrestressOptionPage::kRowWobble, 2), CString("0.0007"));

	Type(p, CDesignPrestressOptionPage::kRowStrand, 2, "SWPC7B 15.2mm 7연선");
	const CSteelPrestressData* pRow = m_pData->GetSteelPrestress()->GetSteelPrestressData("SWPC7B 15.2mm 7연선");
	ASSERT_NE(pRow, nullptr);
	// The strand brings its strengths from the table (SWPC7B: 1860 and 1570 MPa).
	EXPECT_EQ(g.GetTextMatrix(CDesignPrestressOptionPage::kRowFpu, 2), CString("1860"));
	EXPECT_EQ(g.GetTextMatrix(CDesignPrestressOptionPage::kRowFpy, 2), CString("1570"));
	EXPECT_EQ(t.m_dArea, pRow->m_dArea);
	EXPECT_EQ(t.m_sName, CString("SWPC7B 15.2mm 7연선"));

	// A text of no row leaves every setting as it was, also on a save.
	const std::vector<BYTE> before = velmo_test::StoreRoot(*m_pData);
	Type(p, CDesignPrestressOptionPage::kRowStrand, 2, "SWPC7B 99mm");
	p->SetDataSave();
	EXPECT_EQ(velmo_test::StoreRoot(*m_pData), before);

	// Defaults: row 12 of the table; an empty table leaves the strand.
	p->SetDataDefault();
	EXPECT_EQ(t.m_nType, 12);
	// The default strand's strengths in MPa, as its row gives them.
	const CSteelPrestressData* pDefault = m_pData->GetSteelPrestress()->GetSteelPrestressData(12L);
	ASSERT_NE(pDefault, nullptr);
	EXPECT_EQ(t.m_dFpu, pDefault->m_dTensileStrength);
	EXPECT_EQ(t.m_dFpy, pDefault->m_dYieldStrength);
	EXPECT_EQ(t.m_dFpu, 1860.0);
	EXPECT_EQ(t.m_dFpy, 1570.0);
	CSteelPrestress* pTable = m_pData->GetSteelPrestress();
	{
		// The table cut to its first five rows: the defaults take the last.
		CMemFile mem;
		{
			CArchive ar(&mem, CArchive::store);
			pTable->Serialize(ar);
			ar.Close();
		}
		std::vector<BYTE> bytes = mem.GetBufferCopy();
		const int nRows = 5;
		std::memcpy(bytes.data(), &nRows, sizeof nRows);
		CMemFile cut(bytes.data(), (UINT)bytes.size());
		CArchive ar(&cut, CArchive::load);
		pTable->Serialize(ar);
		ar.Close();
	}
	ASSERT_EQ(pTable->GetSize(), 5);
	p->SetDataDefault();
	EXPECT_EQ(t.m_nType, 4);
	EXPECT_EQ(t.m_sName, pTable->GetSteelPrestressData(4)->m_sSymbol + " " + pTable->GetSteelPrestressData(4)->m_sName);
	pTable->RemoveAll();
	p->SetDataDefault();
	EXPECT_EQ(t.m_nType, 4);
	// A strand index without a row leaves the values empty.
	EXPECT_EQ(g.GetTextMatrix(CDesignPrestressOptionPage::kRowArea, 2), CString(""));
}

// A save keeps the strand the record holds when the strand text names no
// row of the table (the strand renamed there since), and still takes the
// other rows; a page left empty (its strand has no row) saves no empty cell
// as 0 when a strand is then chosen.
TEST_F(DesignPagesTest, PrestressSaveTakesOnlyTheValuesThePageShows)
{
	Enter();
	CDesignPrestressOptionPage* p = Page<CDesignPrestressOptionPage>(12094);
	ASSERT_NE(p, nullptr);
	p->SetDataDefault();
	CGridCtrl& g = p->GetGrid();
	_CALC_TENDON& t = Calc()->m_Tendon;
	const int nType = t.m_nType;
	t.m_sName = "SWPC7B 12.7mm (옛 이름)";
	p->SetDataInit();
	Type(p, CDesignPrestressOptionPage::kRowHumidity, 2, "65");
	EXPECT_EQ(t.m_dHumidity, 65.0);
	EXPECT_EQ(t.m_nType, nType);
	EXPECT_EQ(t.m_sName, CString("SWPC7B 12.7mm (옛 이름)"));

	t.m_nType = 99;
	p->SetDataInit();
	EXPECT_EQ(g.GetTextMatrix(CDesignPrestressOptionPage::kRowHumidity, 2), CString(""));
	Type(p, CDesignPrestressOptionPage::kRowStrand, 2, "SWPC7B 15.2mm 7연선");
	const CSteelPrestressData* pRow = m_pData->GetSteelPrestress()->GetSteelPrestressData("SWPC7B 15.2mm 7연선");
	ASSERT_NE(pRow, nullptr);
	EXPECT_EQ(t.m_sName, CString("SWPC7B 15.2mm 7연선"));
	EXPECT_EQ(t.m_dArea, pRow->m_dArea);
	EXPECT_EQ(t.m_dHumidity, 65.0);
	EXPECT_EQ(t.m_dEp, 200000.0);
	EXPECT_EQ(t.m_nDuctType, 1);
	EXPECT_EQ(t.m_sJackMaxStr, CString("0.90 fpy"));
	EXPECT_EQ(g.GetTextMatrix(CDesignPrestressOptionPage::kRowHumidity, 2), CString("65"));
}

// The prestress settings refuse a typed number outside its range in the
// same way: message, stored value kept, cell shown again; the deck modular
// ratio is not divided by a modulus of 0.
TEST_F(DesignPagesTest, PrestressValueOutOfRangeIsRefused)
{
	SetBridgeType(2);
	Enter();
	CDesignPrestressOptionPage* p = Page<CDesignPrestressOptionPage>(12094);
	ASSERT_NE(p, nullptr);
	p->SetDataDefault();
	CGridCtrl& g = p->GetGrid();
	const _CALC_TENDON before = Calc()->m_Tendon;
	const int nN = Calc()->m_nN;
	struct Case
	{
		int nRow;
		const char* szTyped;
		const char* szInMessage;
	} cases[] = {
	    {CDesignPrestressOptionPage::kRowEp, "0", "탄성계수 Es"},
	    {CDesignPrestressOptionPage::kRowArea, "-1", "1 ~ 5000 mm²"},
	    {CDesignPrestressOptionPage::kRowHumidity, "120", "0 ~ 100 %"},
	    {CDesignPrestressOptionPage::kRowSheathH, "x", "높이 (H)"},
	};
	for (const Case& c : cases)
	{
		const CString sBefore = g.GetTextMatrix(c.nRow, 2);
		AfxClearRecordedMessages();
		Type(p, c.nRow, 2, c.szTyped);
		const auto msgs = Messages();
		ASSERT_EQ(msgs.size(), 1u) << c.nRow;
		EXPECT_NE(msgs[0].text.Find(c.szInMessage), -1) << msgs[0].text.GetString();
		EXPECT_EQ(g.GetTextMatrix(c.nRow, 2), sBefore) << c.nRow;
	}
	EXPECT_EQ(Calc()->m_Tendon.m_dEp, before.m_dEp);
	EXPECT_EQ(Calc()->m_Tendon.m_dArea, before.m_dArea);
	EXPECT_EQ(Calc()->m_Tendon.m_dHumidity, before.m_dHumidity);
	EXPECT_EQ(Calc()->m_Tendon.m_dSheathH, before.m_dSheathH);
	EXPECT_EQ(Calc()->m_nN, nN);
	AfxClearRecordedMessages();
	Type(p, CDesignPrestressOptionPage::kRowHumidity, 2, "65");
	EXPECT_TRUE(Messages().empty());
	EXPECT_EQ(Calc()->m_Tendon.m_dHumidity, 65.0);
	// The strands' modulus typed is theirs alone: it leaves the girders'
	// modular ratio untouched, where the old rule would have made it
	// 150000 / Ec.
	Calc()->m_nN = 8;
	ASSERT_GT(Calc()->m_dEc, 0.0);
	ASSERT_NE((int)(150000.0 / Calc()->m_dEc), 8);
	Type(p, CDesignPrestressOptionPage::kRowEp, 2, "150000");
	EXPECT_EQ(Calc()->m_Tendon.m_dEp, 150000.0);
	EXPECT_EQ(Calc()->m_nN, 8);
}

TEST_F(DesignPagesTest, PrestressTableAndFrictionTable)
{
	Enter();
	CDesignPrestressPage* pTable = Page<CDesignPrestressPage>(12093);
	ASSERT_NE(pTable, nullptr);
	CGridCtrl& g = pTable->GetGrid();
	EXPECT_EQ(g.GetRowCount(), 18);
	Type(pTable, 3, 7, "150000.4");
	EXPECT_EQ(m_pData->GetSteelPrestress()->GetSteelPrestressData(2)->m_dTensileLoad, 150000.4);
	EXPECT_EQ(g.GetTextMatrix(3, 7), CString("150000"));
	EXPECT_FALSE(g.IsCellEditable(3, 4));
	EXPECT_FALSE(g.IsCellEditable(3, 5));
	// The yield strength is fpy, below the tensile strength fpu on every row
	// (1570 and 1860 MPa for SWPC7B); a strand's unit weight, 7.74 for
	// 12.7 mm, is per metre.
	EXPECT_EQ(g.GetTextMatrix(0, 4), CString("\n항복강도\nfpy(MPa)\n"));
	EXPECT_EQ(g.GetTextMatrix(0, 5), CString("\n인장강도\nfpu(MPa)\n"));
	EXPECT_EQ(g.GetTextMatrix(0, 12), CString("\n단위무게\n(N/m)"));
	for (int r = 1; r < g.GetRowCount(); ++r)
		EXPECT_LT(std::atof(g.GetTextMatrix(r, 4)), std::atof(g.GetTextMatrix(r, 5))) << "row " << r;

	// A load, area or unit weight that is no number, 0 or out of range is
	// refused with a message naming the strand; the stored value stays.
	struct Refused
	{
		int nCol;
		const char* szTyped;
		const char* szInMessage;
	};
	for (const Refused& c : {Refused{7, "abc", "숫자가 아닙니다"}, Refused{6, "0", "0.2%영구"}, Refused{11, "0", "공칭단면적"},
	                         Refused{12, "-1", "단위무게"}, Refused{8, "150", "연신율"}})
	{
		CSteelPrestressData* pRow = m_pData->GetSteelPrestress()->GetSteelPrestressData(12);
		const double dLoad = pRow->m_dTensileLoad, dProof = pRow->m_dProofLoad, dArea = pRow->m_dArea;
		const double dWeight = pRow->m_dUnitWeight, dElong = pRow->m_dElongation;
		const CString sBefore = g.GetTextMatrix(13, c.nCol);
		AfxClearRecordedMessages();
		Type(pTable, 13, c.nCol, c.szTyped);
		const auto msgs = Messages();
		ASSERT_EQ(msgs.size(), 1u) << c.nCol << " " << c.szTyped;
		EXPECT_NE(msgs[0].text.Find(c.szInMessage), -1) << msgs[0].text.GetString();
		EXPECT_NE(msgs[0].text.Find("SWPC7B 12.7mm 7연선"), -1) << msgs[0].text.GetString();
		EXPECT_EQ(g.GetTextMatrix(13, c.nCol), sBefore) << c.nCol;
		EXPECT_EQ(pRow->m_dTensileLoad, dLoad);
		EXPECT_EQ(pRow->m_dProofLoad, dProof);
		EXPECT_EQ(pRow->m_dArea, dArea);
		EXPECT_EQ(pRow->m_dUnitWeight, dWeight);
		EXPECT_EQ(pRow->m_dElongation, dElong);
	}
	AfxClearRecordedMessages();
	Type(pTable, 13, 11, "98.7");
	EXPECT_TRUE(Messages().empty());
	EXPECT_EQ(m_pData->GetSteelPrestress()->GetSteelPrestressData(12)->m_dArea, 98.7);

	CDesignFrictionCoeffPage* pFriction = Page<CDesignFrictionCoeffPage>(12098);
	ASSERT_NE(pFriction, nullptr);
	CGridCtrl& f = pFriction->GetGrid();
	EXPECT_EQ(f.GetTextMatrix(5, 2), CString("0.0007"));
	// No coefficient cell takes typing, before or after the defaults.
	EXPECT_FALSE(f.IsCellEditable(5, 2));
	EXPECT_FALSE(f.IsCellEditable(7, 3));
	pFriction->SetDataDefault();
	EXPECT_FALSE(f.IsCellEditable(1, 2));
	Type(pFriction, 5, 2, "0.9");
	EXPECT_EQ(f.GetTextMatrix(5, 2), CString("0.0007"));
	EXPECT_EQ(f.GetTextMatrix(7, 3), CString("0.15"));
}

// The jacking stress: the standard "0.90 fpy" from the list, "사용자 정의"
// opens the cell for a typed stress starting from the one in force, and a
// text that gives no stress is refused, so the tendon model never pulls
// with nothing.
TEST_F(DesignPagesTest, PrestressJackingStressIsChosenOrTyped)
{
	SetBridgeType(2);
	Enter();
	CDesignPrestressOptionPage* p = Page<CDesignPrestressOptionPage>(12094);
	ASSERT_NE(p, nullptr);
	p->SetDataDefault();
	CGridCtrl& g = p->GetGrid();
	_CALC_TENDON& t = Calc()->m_Tendon;
	const int r = CDesignPrestressOptionPage::kRowJack;
	EXPECT_EQ(g.GetCellType(r, 2), GVET_LIST);
	CString sInForce;
	sInForce.Format("%g", 0.9 * t.m_dFpy);
	Type(p, r, 2, "사용자 정의");
	EXPECT_EQ(t.m_sJackMaxStr, sInForce);
	EXPECT_EQ(g.GetCellType(r, 2), GVET_EDIT);
	AfxClearRecordedMessages();
	Type(p, r, 2, "1300");
	EXPECT_TRUE(Messages().empty());
	EXPECT_EQ(t.m_sJackMaxStr, CString("1300"));
	p->SetDataInit();
	EXPECT_EQ(g.GetCellType(r, 2), GVET_EDIT) << "a typed stress stays typed after a refill";
	// Above the stress allowed at jacking (the smaller of 0.94 fpy and
	// 0.80 fpu: 1475.8 MPa for SWPC7B, fpy 1570 and fpu 1860) is refused
	// too, below the strand's fpu as it is.
	EXPECT_NEAR(CDesignPrestressOptionPage::MaxJackStress(t.m_dFpu, t.m_dFpy),
	            std::min(0.94 * t.m_dFpy, 0.80 * t.m_dFpu), 1e-9);
	EXPECT_NEAR(CDesignPrestressOptionPage::MaxJackStress(1860.0, 1570.0), 1475.8, 1e-9);
	EXPECT_NEAR(CDesignPrestressOptionPage::MaxJackStress(1910.0, 1720.0), 1528.0, 1e-9);
	for (const char* szBad : {"x", "0", "5000", "1600", "0.95 fpy", "0.85 fpu"})
	{
		AfxClearRecordedMessages();
		Type(p, r, 2, szBad);
		ASSERT_EQ(Messages().size(), 1u) << szBad;
		EXPECT_NE(Messages()[0].text.Find("Jack에 의한 최대 긴장응력"), -1);
		EXPECT_EQ(t.m_sJackMaxStr, CString("1300")) << szBad;
		EXPECT_EQ(g.GetTextMatrix(r, 2), CString("1300")) << szBad;
	}
	EXPECT_NE(Messages()[0].text.Find("허용응력"), -1) << Messages()[0].text.GetString();
	// The bound itself is taken.
	AfxClearRecordedMessages();
	Type(p, r, 2, "0.94 fpy");
	EXPECT_TRUE(Messages().empty());
	EXPECT_EQ(t.m_sJackMaxStr, CString("0.94 fpy"));
	Type(p, r, 2, "0.90 fpy");
	EXPECT_EQ(t.m_sJackMaxStr, CString("0.90 fpy"));
	EXPECT_EQ(g.GetCellType(r, 2), GVET_LIST) << "the standard stress can be changed again";
}

// γp follows the strand's fpy / fpu (콘크리트구조설계기준, 부착 긴장재의 fps:
// 0.28 for ≥ 0.90, 0.40 for ≥ 0.85, 0.55 for ≥ 0.80) wherever the page
// chooses it, and a larger factor the user typed stays; strengths with fpy
// above fpu, or on which the jacking stress in force is no longer allowed,
// are refused with a word and leave the settings as they were.
TEST_F(DesignPagesTest, PrestressStrengthsSetGammaPAndCheckTheJackingStressAgain)
{
	SetBridgeType(2);
	Enter();
	CDesignPrestressOptionPage* p = Page<CDesignPrestressOptionPage>(12094);
	ASSERT_NE(p, nullptr);
	p->SetDataDefault();
	CGridCtrl& g = p->GetGrid();
	_CALC_TENDON& t = Calc()->m_Tendon;
	using Pg = CDesignPrestressOptionPage;
	// The default strand by its class strengths, 1570 / 1860 = 0.844.
	EXPECT_EQ(t.m_dFpu, 1860.0);
	EXPECT_EQ(t.m_dFpy, 1570.0);
	EXPECT_EQ(t.m_dGammaP, 0.55);
	EXPECT_EQ(g.GetTextMatrix(Pg::kRowGammaP, 2), CString("0.55"));

	// Typed strengths: 1570 / 1969.4 = 0.797 keeps 0.55, 1674 / 1969.4 =
	// 0.85 brings 0.40.
	AfxClearRecordedMessages();
	Type(p, Pg::kRowFpu, 2, "1969.4");
	EXPECT_EQ(t.m_dGammaP, 0.55);
	Type(p, Pg::kRowFpy, 2, "1674");
	EXPECT_TRUE(Messages().empty());
	EXPECT_EQ(t.m_dFpy, 1674.0);
	EXPECT_EQ(t.m_dGammaP, 0.40);
	EXPECT_EQ(g.GetTextMatrix(Pg::kRowGammaP, 2), CString("0.4"));

	// fpy above fpu is refused by name.
	const std::vector<BYTE> before = velmo_test::StoreRoot(*m_pData);
	for (const auto& c : std::vector<std::pair<int, const char*>>{{Pg::kRowFpy, "2000"}, {Pg::kRowFpu, "1600"}})
	{
		AfxClearRecordedMessages();
		Type(p, c.first, 2, c.second);
		ASSERT_EQ(Messages().size(), 1u) << c.second;
		EXPECT_NE(Messages()[0].text.Find("항복강도 fpy"), -1) << Messages()[0].text.GetString();
		EXPECT_NE(Messages()[0].text.Find("극한강도 fpu"), -1);
		EXPECT_EQ(g.GetTextMatrix(Pg::kRowFpu, 2), CString("1969.4"));
		EXPECT_EQ(g.GetTextMatrix(Pg::kRowFpy, 2), CString("1674"));
		EXPECT_EQ(velmo_test::StoreRoot(*m_pData), before) << c.second;
	}

	// A typed jacking stress is checked again on new strengths: 1500 MPa is
	// allowed on fpu 1969.4, fpy 1674 (0.94 fpy = 1573.6, 0.80 fpu = 1575.5)
	// but not on fpu 1860 (0.80 fpu = 1488.0), nor on the strand SWPC7B
	// 15.2 mm (fpu 1860, fpy 1570: 0.94 fpy = 1475.8).
	AfxClearRecordedMessages();
	Type(p, Pg::kRowJack, 2, "1500");
	EXPECT_TRUE(Messages().empty());
	ASSERT_EQ(t.m_sJackMaxStr, CString("1500"));
	const std::vector<BYTE> withJack = velmo_test::StoreRoot(*m_pData);
	const CString sStrand = t.m_sName;
	struct JackCase
	{
		int nRow;
		const char* szTyped;
		const char* szBound;
	};
	for (const JackCase& c : {JackCase{Pg::kRowFpu, "1860", "1488.0"},
	                          JackCase{Pg::kRowStrand, "SWPC7B 15.2mm 7연선", "1475.8"}})
	{
		AfxClearRecordedMessages();
		Type(p, c.nRow, 2, c.szTyped);
		ASSERT_EQ(Messages().size(), 1u) << c.szTyped;
		EXPECT_NE(Messages()[0].text.Find("Jack에 의한 최대 긴장응력"), -1) << Messages()[0].text.GetString();
		EXPECT_NE(Messages()[0].text.Find(c.szBound), -1) << Messages()[0].text.GetString();
		EXPECT_EQ(velmo_test::StoreRoot(*m_pData), withJack) << c.szTyped;
		EXPECT_EQ(g.GetTextMatrix(Pg::kRowFpu, 2), CString("1969.4"));
		EXPECT_EQ(g.GetTextMatrix(Pg::kRowStrand, 2), sStrand);
	}
	// Low-relaxation strength (1772.46 / 1969.4 = 0.90) brings 0.28, with a
	// jacking stress it allows.
	Type(p, Pg::kRowJack, 2, "0.75 fpu");
	ASSERT_EQ(t.m_sJackMaxStr, CString("0.75 fpu"));
	AfxClearRecordedMessages();
	Type(p, Pg::kRowFpy, 2, "1772.46");
	EXPECT_TRUE(Messages().empty());
	EXPECT_EQ(t.m_dGammaP, 0.28);
	EXPECT_EQ(g.GetTextMatrix(Pg::kRowGammaP, 2), CString("0.28"));
	// A strand whose bound the jacking stress keeps to is taken, γp with it.
	Type(p, Pg::kRowJack, 2, "1400");
	AfxClearRecordedMessages();
	Type(p, Pg::kRowStrand, 2, "SWPC7B 15.2mm 7연선");
	EXPECT_TRUE(Messages().empty());
	EXPECT_EQ(t.m_dFpu, 1860.0);
	EXPECT_EQ(t.m_dGammaP, 0.55);

	// A typed γp below the strand's is kept with a word; one above the
	// strand's stays through a change of strengths.
	AfxClearRecordedMessages();
	Type(p, Pg::kRowGammaP, 2, "0.4");
	ASSERT_EQ(Messages().size(), 1u);
	EXPECT_NE(Messages()[0].text.Find("0.55"), -1) << Messages()[0].text.GetString();
	EXPECT_EQ(t.m_dGammaP, 0.4);
	Type(p, Pg::kRowFpy, 2, "1674");
	EXPECT_EQ(t.m_dGammaP, 0.28) << "0.4 was below the old strand's factor";
	AfxClearRecordedMessages();
	Type(p, Pg::kRowGammaP, 2, "0.55");
	EXPECT_TRUE(Messages().empty());
	Type(p, Pg::kRowFpy, 2, "1600");
	EXPECT_EQ(t.m_dGammaP, 0.55);
	Type(p, Pg::kRowFpy, 2, "1674");
	EXPECT_EQ(t.m_dGammaP, 0.55) << "a factor chosen above the strand's stays";
}

// The grades of main and secondary members are the member settings page's:
// a change there stands through Apply, whichever page is on show, and the
// material constants page shows it after the refill.
TEST_F(DesignPagesTest, AGradeChangedOnTheMemberPageStandsThroughApply)
{
	Enter();
	CDesignMemberPage* pMember = Page<CDesignMemberPage>(12095);
	CDesignMaterialPage* pMaterial = Page<CDesignMaterialPage>(12096);
	ASSERT_NE(pMember, nullptr);
	ASSERT_NE(pMaterial, nullptr);
	CGridCtrl& g = pMember->GetGrid();
	ASSERT_NE(g.GetTextMatrix(1, 4), CString("SM520B"));
	g.SetFocusCell(1, 4);
	g.SetTextMatrix(1, 4, "SM520B");
	NM_GRIDVIEW nm;
	nm.hdr.code = GVN_CELL_CHANGED_DATA;
	nm.iRow = 1;
	nm.iColumn = 4;
	pMember->OnCellChangedData(&nm.hdr, nullptr);
	ASSERT_EQ(Calc()->m_sSteelMain, CString("SM520B"));
	// Apply with the basic-conditions page on show: every page saves, the
	// material page after the member page.
	m_pDlg->SetDataSave();
	EXPECT_EQ(Calc()->m_sSteelMain, CString("SM520B"));
	m_pDlg->SetDataInit();
	EXPECT_EQ(pMaterial->GetGrid().GetTextMatrix(CDesignMaterialPage::kRowSteelMain, 3), CString("SM520B"));
}
