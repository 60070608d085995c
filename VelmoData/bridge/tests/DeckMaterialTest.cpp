#include "BridgeFixture.h"

#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoData/steeltable/Steel.h"
#include "VelmoData/steeltable/SteelBolt.h"
#include "VelmoData/steeltable/SteelScallop.h"
#include "VelmoData/steeltable/SteelSection.h"
#include "VelmoData/steeltable/SteelStud.h"

#include "common/text/Rounding.h"

#include <DavaroGeo/Vector.h>

using velmo_test::CBridgeFixture;

namespace
{
// Girder 0 gets one section per cross-beam Bx: abutments (type 0) at the
// ends, piers (1) at the inner supports, other sections (5) between.
class DeckMaterial : public CBridgeFixture
{
protected:
	void SetUp() override
	{
		CBridgeFixture::SetUp();
		CPlateGirderApp* pGir = Girder(0);
		pGir->SetLKPOS(LK_CROSSBEAM);
		for (long i = 0; i < 7; ++i)
		{
			CSection* pSec = new CSection;
			pSec->SetenType(i == 0 || i == 6 ? 0 : (i == 2 || i == 4 ? 1 : 5));
			pSec->SetenDetType(0);
			pGir->m_CrossSectionArr.Add(pSec);
		}
		pGir->SetPOSAndEachPointer();
	}
};
}  // namespace

TEST_F(DeckMaterial, GradeByThicknessUnderEachRule)
{
	CDararIzidurApp* b = Bridge();
	ASSERT_EQ(b->GetMaterial(0), CString("SM490B"));
	struct Row
	{
		long nRule;
		double dThick;
		const char* sWant;
	};
	const Row rows[] = {
		{0, 40.0, "SM490C"}, {1, 40.0, "SM520B"}, {2, 40.0, "SM490B"},
		{0, 24.9, "SM490A"}, {0, 25.0, "SM490B"}, {0, 39.9, "SM490B"},
		{1, 39.9, "SM490B"},
	};
	for (const Row& r : rows)
	{
		DM()->GetOwnGlobalOption()->SetDesignSteelChangeByThick(r.nRule);
		EXPECT_EQ(b->GetMaterialByThick(0, r.dThick), CString(r.sWant)) << r.nRule << " " << r.dThick;
	}
	// An SM400 member follows its own family.
	CSteelSection* pSec = DM()->GetSteelSection();
	DM()->GetOwnGlobalOption()->SetDesignSteelChangeByThick(0);
	pSec->SetSymbol(5, "SM400B");
	EXPECT_EQ(b->GetMaterialByThick(5, 31.0), CString("SM400A"));
	EXPECT_EQ(b->GetMaterialByThick(5, 32.0), CString("SM400B"));
	EXPECT_EQ(b->GetMaterialByThick(5, 40.0), CString("SM400C"));
	// The toughness letter changes with the thickness, never the strength:
	// an SM490Y or TMC grade keeps its own.
	for (const char* sOwn : {"SM490Y", "SM490YB", "SM490C-TMC"})
	{
		pSec->SetSymbol(5, sOwn);
		EXPECT_EQ(b->GetMaterialByThick(5, 10.0), CString(sOwn));
		EXPECT_EQ(b->GetMaterialByThick(5, 45.0), CString(sOwn));
	}
	pSec->SetSymbol(5, "SM490C");
	EXPECT_EQ(b->GetMaterialByThick(5, 10.0), CString("SM490A"));
	pSec->SetSymbol(5, "SM520B");
	EXPECT_EQ(b->GetMaterialByThick(5, 50.0), CString("SM520B"));
}

TEST_F(DeckMaterial, GradeTextsAndSymbols)
{
	CDararIzidurApp* b = Bridge();
	EXPECT_EQ(b->GetMaterialNumber(0, -1), CString("SM"));
	EXPECT_EQ(b->GetMaterialNumber(0, 0), CString("490"));
	EXPECT_EQ(b->GetMaterialNumber(0, 1), CString("B"));
	CString sBase, sSuffix;
	b->GetRegulationSteelMaterial(0, "SM490B", sBase, sSuffix);
	EXPECT_EQ(sBase, CString("SM490"));
	EXPECT_EQ(sSuffix, CString("B"));
	b->GetRegulationSteelMaterial(1, "SM520YB", sBase, sSuffix);
	EXPECT_EQ(sBase, CString("SM520YB"));
	EXPECT_EQ(sSuffix, CString());
	b->GetRegulationSteelMaterial(2, "SS400", sBase, sSuffix);
	EXPECT_EQ(sBase, CString("SS400"));
	EXPECT_EQ(sSuffix, CString());

	struct Row
	{
		long nCode;
		const char* sSymbol;
	};
	const Row rows[] = {{11, "BT"}, {64, "BT"}, {127, "WS"}, {129, "RE-BAR"}, {30, "BEAM"}, {0, "PL"}, {128, "PL"}};
	for (const Row& r : rows)
		EXPECT_EQ(b->GetMaterialSteelSymbol(r.nCode), CString(r.sSymbol)) << r.nCode;
	EXPECT_TRUE(b->IsPlate(0));
	EXPECT_FALSE(b->IsPlate(129));
	// Hole radii: holes are 2.5 wider than the bolt.
	EXPECT_DOUBLE_EQ(b->GetBoltRad("M20"), 11.25);
	EXPECT_DOUBLE_EQ(b->GetBoltRad("M22"), 12.25);
	EXPECT_DOUBLE_EQ(b->GetBoltRad("M24"), 13.25);
	EXPECT_DOUBLE_EQ(b->GetBoltRad(""), 0.0);
	EXPECT_EQ(b->GetMarkWeld(0, NULL), CString("ERROR"));
}

TEST_F(DeckMaterial, WeightsOfPlatesBoltsAndBars)
{
	CDararIzidurApp* b = Bridge();
	ASSERT_DOUBLE_EQ(b->GetWeightUnitPlate(0), 7.85e-6);
	EXPECT_DOUBLE_EQ(b->GetWeightTotal(0, NULL, CVector(10.0, 100.0, 1000.0), 2), 15.7);
	EXPECT_DOUBLE_EQ(b->GetWeightUnitKgM(0, NULL, CVector(1.0, 1.0, 1.0)), 7850.0);

	// Slab anchor bars by diameter.
	EXPECT_DOUBLE_EQ(b->GetWeightUnit(129, NULL, CVector(0.0, 22.0, 0.0)), 0.00304);
	EXPECT_DOUBLE_EQ(b->GetWeightUnit(129, NULL, CVector(0.0, 23.0, 0.0)), 0.0);
	EXPECT_DOUBLE_EQ(b->GetWeightUnitKgM(129, NULL, CVector(0.0, 22.0, 0.0)), 3.04);
	// Twelve D22 anchors 500 long: 12 x 0.00304 kg/mm x 500 mm.
	EXPECT_DOUBLE_EQ(b->GetWeightTotal(129, NULL, CVector(0.0, 22.0, 500.0), 12), 18.3);

	// A stud is sized as every member is (width, thickness, length): the
	// thickness is its diameter and the length picks the table's row.
	const double dStud = DM()->GetSteelStud()->GetStudUnitWeight("150", 22.0);
	ASSERT_GT(dStud, 0.0);
	EXPECT_DOUBLE_EQ(b->GetWeightUnitKgM(127, NULL, CVector(0.0, 22.0, 150.0)), dStud);

	// A bolt set: washers, shank by length, nut and head.
	CSteelBolt* pBolt = DM()->GetSteelBolt();
	pBolt->SetDataInit();
	const CString sGrade = b->GetMaterial(11);
	const CSteelBoltData* pRow = pBolt->GetBolt(sGrade, 22.0);
	ASSERT_NE(pRow, nullptr) << sGrade.GetString();
	const int nWasher = pRow->m_sGrade.Find("S") >= 0 ? 1 : 2;
	EXPECT_DOUBLE_EQ(b->GetWeightUnit(11, NULL, CVector(0.0, 22.0, 100.0)),
		nWasher * pRow->m_dWasherWeight + 100.0 * pRow->m_dLengthPerWeight + pRow->m_dNutWeight + pRow->m_dBaseWeight);
	// Bolts count by the piece: the volume is not applied.
	EXPECT_DOUBLE_EQ(b->GetWeightTotal(11, NULL, CVector(5.0, 22.0, 100.0), 10),
		RoundUp(10 * b->GetWeightUnit(11, NULL, CVector(5.0, 22.0, 100.0)), 1));
	// A torque-shear grade carries one washer, a hexagon grade two.
	DM()->GetSteelSection()->SetSymbol(11, "F10T");
	const CSteelBoltData* pF = pBolt->GetBolt("F10T", 22.0);
	ASSERT_NE(pF, nullptr);
	EXPECT_DOUBLE_EQ(b->GetWeightUnit(11, NULL, CVector(0.0, 22.0, 100.0)),
		2 * pF->m_dWasherWeight + 100.0 * pF->m_dLengthPerWeight + pF->m_dNutWeight + pF->m_dBaseWeight);
	// A grade without bolt rows gives no set.
	DM()->GetSteelSection()->SetSymbol(11, "X10T");
	EXPECT_EQ(b->GetWeightUnit(11, NULL, CVector(0.0, 22.0, 100.0)), -1.0);
	// ... and no weight in the bill, never a negative one.
	EXPECT_EQ(b->GetWeightTotal(11, NULL, CVector(5.0, 22.0, 100.0), 10), 0.0);
}

TEST_F(DeckMaterial, WeldAndScallopRows)
{
	CDararIzidurApp* b = Bridge();
	CPlateBasicIndex* pJijum = BxAt(0, 40000.0);
	CPlateBasicIndex* pGeneral = BxAt(0, 25000.0);
	ASSERT_TRUE(pJijum && pJijum->IsJijum());
	ASSERT_TRUE(pGeneral && !pGeneral->IsJijum());
	struct Row
	{
		long nCode, nPartner;
		CPlateBasicIndex* pBx;
		long nWant;
	};
	const Row rows[] = {
		{2, 5, NULL, -1}, {0, 99, NULL, 0}, {2, 1, NULL, 7}, {10, 9, NULL, 118},
		{48, 46, pJijum, 17}, {48, 46, pGeneral, 37}, {29, 27, pGeneral, 37},
		{136, 2, NULL, 130}, {202, 0, NULL, 5}, {71, 72, NULL, 68}, {72, 71, NULL, 68}, {119, 113, NULL, 113},
	};
	for (const Row& r : rows)
		EXPECT_EQ(b->GetIndexBaseWeld(r.nCode, r.nPartner, r.pBx), r.nWant) << r.nCode << "/" << r.nPartner;

	CSteelScallop* pScallop = DM()->GetSteelScallop();
	ASSERT_GE(pScallop->GetSize(), 56);
	EXPECT_EQ(b->GetIndexBaseScallop(0, 0, 2, NULL), pScallop->GetBaseScallopByIndex(0)->m_nCutType);
	EXPECT_EQ(b->GetIndexBaseScallop(139, 1, 2, NULL), pScallop->GetBaseScallopByIndex(55)->m_nCutType);
	EXPECT_EQ(b->GetIndexBaseScallop(0, 1, 2, NULL), -1);
	EXPECT_EQ(b->GetIndexBaseScallop(55, 0, 28, pJijum), pScallop->GetBaseScallopByIndex(9)->m_nCutType);

	// Without a Bx the codes stand as given, as in the weld look-up: a
	// support piece reads its own row, the piece elsewhere its own.  The
	// two rows get telling cut types so that a wrong row shows.
	pScallop->GetBaseScallopByIndex(9)->m_nCutType = 1;
	pScallop->GetBaseScallopByIndex(18)->m_nCutType = 2;
	struct Scallop
	{
		long nCode, nBase, nCorner;
		CPlateBasicIndex* pBx;
		long nWant;
	};
	const Scallop scallops[] = {
	    {36, 0, 28, NULL, 1}, {55, 0, 47, NULL, 2}, {36, 0, 47, NULL, -1}, {55, 0, 28, NULL, -1},
	    {36, 0, 28, pGeneral, 2}, {55, 0, 47, pJijum, 1},
	};
	for (const Scallop& r : scallops)
		EXPECT_EQ(b->GetIndexBaseScallop(r.nCode, r.nBase, r.nCorner, r.pBx), r.nWant) << r.nCode << "/" << r.nCorner;
}

// Every piece of a cross beam, the brackets and bolts included, takes the
// group of the cross beam it belongs to: the support group on a support,
// the general group between supports.  The group's name is what the bills
// of materials and the weld books print, and its weld rows are the ones
// the books read.
TEST_F(DeckMaterial, EveryCrossBeamPieceTakesTheGroupOfItsBx)
{
	CDararIzidurApp* b = Bridge();
	CPlateBasicIndex* pJijum = BxAt(0, 40000.0);
	CPlateBasicIndex* pGeneral = BxAt(0, 25000.0);
	ASSERT_TRUE(pJijum && pJijum->IsJijum());
	ASSERT_TRUE(pGeneral && !pGeneral->IsJijum());
	CSteelSection* pSec = DM()->GetSteelSection();
	for (long k = 27; k <= 45; ++k)
	{
		SCOPED_TRACE(k);
		EXPECT_EQ(b->GetMarkBujeByMarkBujeAndBx(k, pJijum), k);
		EXPECT_EQ(b->GetMarkBujeByMarkBujeAndBx(k + 19, pJijum), k);
		EXPECT_EQ(b->GetMarkBujeByMarkBujeAndBx(k, pGeneral), k + 19);
		EXPECT_EQ(b->GetMarkBujeByMarkBujeAndBx(k + 19, pGeneral), k + 19);
		EXPECT_EQ(pSec->GetType(b->GetMarkBujeByMarkBujeAndBx(k, pGeneral)), CString("가로보 일반부"));
		EXPECT_EQ(pSec->GetType(b->GetMarkBujeByMarkBujeAndBx(k + 19, pJijum)), CString("가로보 지점부"));
	}
	// Codes of other members never move: the last girder splice bolt, the
	// stringer and the outer cross beams.
	for (long k : {0L, 26L, 65L, 81L, 97L, 127L})
	{
		EXPECT_EQ(b->GetMarkBujeByMarkBujeAndBx(k, pJijum), k);
		EXPECT_EQ(b->GetMarkBujeByMarkBujeAndBx(k, pGeneral), k);
	}
	// A bracket web between supports reads the general rows of the weld
	// table (bracket web to girder web: 40, to the upper flange: 38), one
	// on a support the support rows (20, 18).
	EXPECT_EQ(b->GetIndexBaseWeld(31, 2, pGeneral), 40);
	EXPECT_EQ(b->GetIndexBaseWeld(50, 0, pGeneral), 38);
	EXPECT_EQ(b->GetIndexBaseWeld(50, 2, pJijum), 20);
	EXPECT_EQ(b->GetIndexBaseWeld(31, 0, pJijum), 18);
}

TEST_F(DeckMaterial, GussetPlateTableBySectionKind)
{
	CDararIzidurApp* b = Bridge();
	for (long i = 0; i < CDararIzidur::kBracketValues; ++i)
		b->m_dBracket[i] = i;
	EXPECT_EQ(b->GetGussetPlateJewon(NULL, 0, 0), 0.0);
	// Abutment k = 0, pier k = 1; other section types give 0.
	CPlateBasicIndex* pAbut = BxAt(0, 10000.0);
	CPlateBasicIndex* pPier = BxAt(0, 40000.0);
	CPlateBasicIndex* pOther = BxAt(0, 25000.0);
	b->m_nBracketType[3] = 1;
	struct Row
	{
		CPlateBasicIndex* pBx;
		int nSide;
		long nItem;
		double dWant;
	};
	const Row rows[] = {
		{pAbut, 0, 0, 0.0}, {pAbut, 1, 5, 31.0}, {pPier, 1, 1, 9.0}, {pPier, 0, 10, 74.0},
		{pAbut, 1, 6, 37.0}, {pPier, 1, 6, 51.0}, {pPier, 1, 7, 57.0}, {pPier, 0, 12, 98.0},
		{pPier, 1, 17, 112.0}, {pPier, 1, 19, 1.0}, {pPier, 0, 19, 0.0}, {pPier, 0, 20, 0.0},
		{pOther, 0, 0, 0.0},
	};
	for (const Row& r : rows)
		EXPECT_EQ(b->GetGussetPlateJewon(r.pBx, r.nSide, r.nItem), r.dWant) << r.nItem;
}

TEST_F(DeckMaterial, BoltSlopeFromOptions)
{
	CGlobarOption* pOpt = DM()->GetOwnGlobalOption();
	pOpt->SetDesignBoltJongVSlopApplyUp(3.0);
	pOpt->SetDesignBoltJongVSlopApplyDn(5.0);
	EXPECT_DOUBLE_EQ(Bridge()->GetSlopeApplyBase(1), 0.03);
	EXPECT_DOUBLE_EQ(Bridge()->GetSlopeApplyBase(0), 0.05);
}

TEST_F(DeckMaterial, GradeAtABxAndBoltLengthThroughIt)
{
	CDararIzidurApp* b = Bridge();
	CPlateBasicIndex* pBx = BxAt(0, 25000.0);
	DM()->GetOwnGlobalOption()->SetDesignSteelChangeByThick(2);
	// A cross-beam piece: its member kind's grade (no girder plate involved).
	EXPECT_EQ(b->GetMaterial(46, pBx, 0, 0), b->GetMaterial(46));
	// At a support the support-part code is asked.
	EXPECT_EQ(b->GetMaterial(46, BxAt(0, 40000.0), 0, 0), b->GetMaterial(27));

	CSteelBolt* pBolt = DM()->GetSteelBolt();
	pBolt->SetDataInit();
	const CSteelBoltData* pRow = pBolt->GetBolt(b->GetMaterial(11), CString("M22"));
	ASSERT_NE(pRow, nullptr);
	const double dRounded = pBolt->GetRoundedGrip(52.0);
	EXPECT_DOUBLE_EQ(pBolt->GetBoltLength(pBx, 11, "M22", 52.0), dRounded + pRow->m_dLength);
	// A grade without bolt rows gives no bolt: length 0.
	DM()->GetSteelSection()->SetSymbol(11, "X10T");
	EXPECT_EQ(pBolt->GetBoltLength(pBx, 11, "M22", 52.0), 0.0);
}

TEST_F(DeckMaterial, ScallopRadiusByPlateThickness)
{
	CPlateSangSeDo* pSangse = Girder(-1)->GetSangse();
	ASSERT_NE(pSangse, nullptr);
	pSangse->m_dScallop[0] = 35.0;
	pSangse->m_dScallop[1] = 50.0;
	EXPECT_EQ(Bridge()->GetScallopRadius(16.0, 16.0), 35.0);
	EXPECT_EQ(Bridge()->GetScallopRadius(16.0, 16.5), 50.0);
	EXPECT_EQ(Bridge()->GetScallopRadius(20.0, 10.0), 50.0);
}
