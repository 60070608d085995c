// Web, bracket, support plate and web stiffener pieces of a cross beam on
// the shared test bridge: the beam from G1 (centre -4500) to G2 (-1500) at
// station 25000, level brackets, web 1000 x 10, flanges 10 thick, bracket
// 500 long, 200 below both girder tops.  Girders: upper flanges 400,
// lower flanges 500, webs 12; their stiffeners 150 wide.
//
// Hand-worked top line (level brackets, bolt group 350 wide):
//   XY[8] = (-4506, -210)  far face of G1's web
//   XY[0] = (-4494, -210)  G1's web face
//   XY[2] = (-3994, -210)  left joint, XY[3] = (-3819, -210)
//   XY[4] = (-2181, -210), XY[5] = (-2006, -210)  right joint
//   XY[7] = (-1506, -210)  G2's web face, XY[9] = (-1494, -210)

#include "CrossMemberFixture.h"

#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlatePieceObject.h"
#include "VelmoData/girder/PlatePiecePoint.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoData/steeltable/SteelScallop.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using velmo_test::CCrossMemberFixture;

namespace
{
constexpr double kSta = 25000.0;
constexpr double kTol = 1e-9;
// Bolt-hole radius of the cross beam's M22 bolts.
constexpr double kRadM22 = 13.25;
// Detail settings: scallop radius and chamfer size of thin plates.
constexpr double kScallopR = 35.0;
constexpr double kChamfer = 5.0;
constexpr double kScallopRThick = 50.0;
constexpr double kChamferThick = 8.0;

// Member kinds of the pieces away from the supports.
constexpr long kKindWeb = 46;
constexpr long kKindBracketWeb = 50;
constexpr long kKindSupportPlate = 53;
constexpr long kKindStiffener = 55;

// Scallop table rows of the general group: bracket web at the upper and
// the lower girder flange, welded support plate at the lower flange, web
// stiffener at the upper and the lower flange.
constexpr long kRowBracketTop = 13;
constexpr long kRowBracketFoot = 14;
constexpr long kRowPlateFoot = 17;
constexpr long kRowStiffTop = 18;
constexpr long kRowStiffFoot = 19;
constexpr long kCutScallop = 0;
constexpr long kCutChamfer = 1;

struct Vtx
{
	CDPoint p;
	int64_t type;
	double size;
	CPlateBasicIndex* pBx;
};

// The outline as the generator built it (before the corners were cut).
std::vector<Vtx> Built(CPlatePieceObject& piece)
{
	const BOOL bConv = piece.IsUseConvData();
	piece.SetUseConvData(FALSE);
	std::vector<Vtx> out;
	for (long i = 0; i < piece.GetObjSize(); ++i)
		out.push_back({piece.GetPoint(i), piece.GetPTType(i), piece.GetRadius(i), piece.GetBx(i)});
	piece.SetUseConvData(bConv);
	return out;
}

void ExpectPoints(const std::vector<Vtx>& got, const std::vector<CDPoint>& want)
{
	ASSERT_EQ(got.size(), want.size());
	for (size_t i = 0; i < want.size(); ++i)
	{
		EXPECT_NEAR(got[i].p.x, want[i].x, kTol) << "vertex " << i;
		EXPECT_NEAR(got[i].p.y, want[i].y, kTol) << "vertex " << i;
	}
}

void ExpectTypes(const std::vector<Vtx>& got, const std::vector<int64_t>& want)
{
	ASSERT_EQ(got.size(), want.size());
	for (size_t i = 0; i < want.size(); ++i)
		EXPECT_EQ(got[i].type, want[i]) << "vertex " << i;
}

class CCrossBeamPlatesTest : public CCrossMemberFixture
{
protected:
	void SetUp() override
	{
		CCrossMemberFixture::SetUp();
		// Level brackets: the splice points lie at the joints' heights.
		DM()->GetOwnGlobalOption()->SetDesignCrossBeamBracketType(1);
		SectionAt(0, kSta)->SetenType(CSection::SECTION_C);
		m_pCr = MakeCrossBeam(0, kSta);
		m_pCr->SetType(CPlateCrossBeam::TYPE_FABRICATED);
		m_pCr->m_H = 1000.0;
		m_pCr->m_T1 = m_pCr->m_T2 = m_pCr->m_T3 = 10.0;
		m_pCr->m_P = 500.0;
		for (long g = -1; g < velmo_test::kFixtureGirders; ++g)
		{
			CPlateSangSeDo* pSangse = Girder(g)->GetSangse();
			pSangse->m_dScallop[0] = kScallopR;
			pSangse->m_dScallop[1] = kScallopRThick;
			pSangse->m_dScallop[2] = kChamfer;
			pSangse->m_dScallop[3] = kChamferThick;
		}
		SetCut(kRowBracketTop, kCutScallop);
		SetCut(kRowBracketFoot, kCutChamfer);
		SetCut(kRowPlateFoot, kCutScallop);
		SetCut(kRowStiffTop, kCutScallop);
		SetCut(kRowStiffFoot, kCutChamfer);
	}

	void SetCut(long nRow, long nCut) { DM()->GetSteelScallop()->GetBaseScallopByIndex(nRow)->m_nCutType = nCut; }
	void SetMinWeld(double d) { DM()->GetOwnGlobalOption()->SetDesignMinLenOfFilletWeld(d); }

	// An item of the bracket plate table for a general cross-beam position
	// (class 2 of the table): items 1 to 3 per variant, 11 to 13 shared,
	// 19 the per-variant switch.
	void SetItem(int nVariant, long nItem, double d)
	{
		CDararIzidurApp* pBridge = Bridge();
		const long c = nVariant + 4;
		if (nItem >= 1 && nItem <= 3)
			pBridge->m_dBracket[6 * nItem + c] = d;
		else if (nItem >= 11 && nItem <= 13)
			pBridge->m_dBracket[94 + 3 * (nItem - 11) + 2] = d;
		else if (nItem == 19)
			pBridge->m_nBracketType[c] = static_cast<long>(d);
		ASSERT_EQ(pBridge->GetGussetPlateJewon(BxAt(0, kSta), nVariant, nItem), d) << nItem;
	}

	double Height(long nGir) { return Girder(nGir)->GetHeightGirderByStaAng(kSta, 0.0, CDPoint(0.0, 1.0), 1, 0); }

	std::unique_ptr<CPlatePieceObject> Piece(long nKind, long nOption = 0, long nSide = 0)
	{
		return std::make_unique<CPlatePieceObject>(Girder(0), nKind, nullptr, nOption, nSide, 1);
	}

	CPlateCrossBeam* m_pCr = nullptr;
};
}  // namespace

// --- web plate

TEST_F(CCrossBeamPlatesTest, WebBoltColumnsEvenAndOdd)
{
	// Both ends bolted to the girder stiffeners: the plate ends 50 past the
	// web faces (stiffener 150 less bL1 and bL2), the columns bL1 further
	// in, halfway down the web between the 20 deep end cut-outs.
	m_pCr->SetType(CPlateCrossBeam::TYPE_ROLLED);
	m_pCr->m_bBracketLeft = m_pCr->m_bBracketRight = 0;
	const CDPoint CL(-4394.0, -710.0);
	const CDPoint CR(-1606.0, -710.0);
	struct Case
	{
		long nSpace, nPitch;
		std::vector<double> holes;          // offsets from C, in building order
		std::vector<std::vector<double>> runs; // centre-line runs
	};
	const Case cases[] = {
		{4, 100, {0, 100, 200, -100, -200}, {{0, 100, 200}, {0, -100, -200}}},
		// An odd count straddles C; half of an odd pitch is cut to whole mm.
		{3, 75, {37, 112, -37, -112}, {{37, 112}, {37.5, -37.5}, {-37, -112}}},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.nSpace);
		m_pCr->m_wE = c.nSpace;
		m_pCr->m_wF = c.nPitch;
		auto piece = Piece(kKindWeb);
		m_pCr->CreatePieceObjPlateMainPlateBolt(piece.get(), TRUE, TRUE);
		ASSERT_EQ(piece->GetChildCount(), 2);
		CPlatePieceObject* pHole = piece->GetChild(0);
		CPlatePieceObject* pLine = piece->GetChild(1);
		EXPECT_TRUE(pHole->IsBoltHole());
		EXPECT_FALSE(pHole->IsSolid());
		EXPECT_FALSE(pLine->IsBoltHole());
		EXPECT_EQ(pHole->GetLayer(), 22);
		EXPECT_EQ(pLine->GetLayer(), 22);
		EXPECT_EQ(pHole->GetMarkBuje(), kKindWeb);

		const size_t n = c.holes.size();
		ASSERT_EQ(pHole->GetObjSize(), static_cast<long>(2 * n));
		for (size_t i = 0; i < 2 * n; ++i)
		{
			const CDPoint C = i < n ? CL : CR;
			EXPECT_TRUE(pHole->IsPTType(i, P_TYPE_CIRCLE));
			EXPECT_EQ(pHole->GetRadius(i), kRadM22);
			EXPECT_EQ(pHole->GetPoint(i), C + CDPoint(0.0, c.holes[i % n])) << i;
		}
		long k = 0;
		for (const CDPoint& C : {CL, CR})
			for (const auto& run : c.runs)
				for (size_t i = 0; i < run.size(); ++i, ++k)
				{
					EXPECT_EQ(pLine->GetPoint(k), C + CDPoint(0.0, run[i])) << k;
					EXPECT_EQ(pLine->IsContinue(k) == 0, i + 1 == run.size()) << k;
				}
		EXPECT_EQ(pLine->GetObjSize(), k);
		// The lowest hole of each column is remembered.
		EXPECT_EQ(m_pCr->m_xyScratch[0], CL + CDPoint(0.0, c.holes.back()));
		EXPECT_EQ(m_pCr->m_xyScratch[2], CR + CDPoint(0.0, c.holes.back()));
	}
}

TEST_F(CCrossBeamPlatesTest, WebBoltFlagsAndBracketEnds)
{
	m_pCr->SetType(CPlateCrossBeam::TYPE_ROLLED);
	m_pCr->m_bBracketLeft = 1;
	m_pCr->m_bBracketRight = 0;
	m_pCr->m_wE = 2;
	const CDPoint kKeep(7.0, 8.0);
	m_pCr->m_xyScratch[0] = kKeep;

	auto holes = Piece(kKindWeb);
	m_pCr->CreatePieceObjPlateMainPlateBolt(holes.get(), TRUE, FALSE);
	ASSERT_EQ(holes->GetChildCount(), 1);
	EXPECT_TRUE(holes->GetChild(0)->IsBoltHole());
	// Only the right end, bolted to G2's stiffener, has holes.
	ASSERT_EQ(holes->GetChild(0)->GetObjSize(), 3);
	for (long i = 0; i < 3; ++i)
		EXPECT_EQ(holes->GetChild(0)->GetPoint(i).x, -1606.0);
	EXPECT_EQ(m_pCr->m_xyScratch[0], kKeep);
	EXPECT_EQ(m_pCr->m_xyScratch[2], CDPoint(-1606.0, -810.0));

	auto lines = Piece(kKindWeb);
	m_pCr->CreatePieceObjPlateMainPlateBolt(lines.get(), FALSE, TRUE);
	ASSERT_EQ(lines->GetChildCount(), 1);
	EXPECT_FALSE(lines->GetChild(0)->IsBoltHole());
	EXPECT_EQ(lines->GetChild(0)->GetObjSize(), 4);
}

TEST_F(CCrossBeamPlatesTest, RolledWebOutline)
{
	// Level brackets: the cut-outs are horizontal (n = (0, -1)), 20 deep
	// and 20 long past the end of the top line, scalloped with radius 20.
	m_pCr->SetType(CPlateCrossBeam::TYPE_ROLLED);
	m_pCr->m_bBracketLeft = m_pCr->m_bBracketRight = 0;
	auto piece = Piece(kKindWeb);
	m_pCr->CreatePieceObjPlateMainPlate(piece.get());
	const std::vector<Vtx> v = Built(*piece);
	// Top line from -4294 (G1's web face + stiffener + bL4) to -1706; the
	// bottom from G1's web face + bL3 + stiffener + wB to the same on G2.
	ExpectPoints(v, {{-4444, -230}, {-4274, -230}, {-4274, -210}, {-1726, -210}, {-1726, -230}, {-1556, -230},
	                 {-1556, -1190}, {-1726, -1190}, {-1726, -1210}, {-4274, -1210}, {-4274, -1190}, {-4444, -1190}});
	const int64_t C = 0x101, S = 0x108;
	ExpectTypes(v, {C, S, C, C, S, C, C, S, C, C, S, C});
	for (const Vtx& x : v)
	{
		EXPECT_EQ(x.pBx, BxAt(0, kSta));
		if (x.type == S)
		{
			EXPECT_EQ(x.size, 20.0);
		}
	}
	// Each scallop corner gains its two arc ends.
	EXPECT_EQ(piece->GetObjSize(), 12 + 4 * 2);
}

TEST_F(CCrossBeamPlatesTest, FabricatedWebOutline)
{
	// A web thicker than 16 takes the second chamfer size.
	m_pCr->m_T3 = 18.0;
	auto piece = Piece(kKindWeb);
	m_pCr->CreatePieceObjPlateMainPlate(piece.get());
	const std::vector<Vtx> v = Built(*piece);
	ExpectPoints(v, {{-3994, -210}, {-3819, -210}, {-2181, -210}, {-2006, -210}, {-2006, -1210}, {-2181, -1210},
	                 {-3819, -1210}, {-3994, -1210}});
	ExpectTypes(v, {0x110, 0x101, 0x101, 0x110, 0x110, 0x101, 0x101, 0x110});
	CPlateBasicIndex* pBx = BxAt(0, kSta);
	for (size_t i = 0; i < v.size(); ++i)
	{
		const bool bZone = i == 1 || i == 2 || i == 5 || i == 6;
		EXPECT_EQ(v[i].pBx, bZone ? nullptr : pBx) << i;
		if (!bZone)
		{
			EXPECT_EQ(v[i].size, kChamferThick) << i;
		}
	}
}

TEST_F(CCrossBeamPlatesTest, PiecesWithoutSecondGirderStayEmpty)
{
	// The last girder has no right neighbour: no outline, no holes, and the
	// remembered hole centres stay.
	CPlateCrossBeam* pLast = MakeCrossBeam(3, kSta);
	pLast->m_bBracketLeft = pLast->m_bBracketRight = 0;
	pLast->m_xyScratch[0] = CDPoint(1.0, 2.0);
	pLast->m_xyScratch[1] = CDPoint(3.0, 4.0);
	CPlatePieceObject web(Girder(3), kKindWeb, nullptr, 0, 0, 1);
	pLast->CreatePieceObjPlateMainPlate(&web);
	pLast->CreatePieceObjPlateMainPlateBolt(&web, TRUE, TRUE);
	EXPECT_EQ(web.GetObjSize(), 0);
	EXPECT_EQ(web.GetChildCount(), 0);
	for (long nSide : {0L, 1L})
	{
		CPlatePieceObject bracket(Girder(3), kKindBracketWeb, nullptr, 0, nSide, 1);
		pLast->CreatePieceObjPlateGassetMain(&bracket);
		pLast->CreatePieceObjPlateGassetPlate(&bracket);
		pLast->CreatePieceObjPlateGassetPlateByBolt(&bracket, TRUE, TRUE);
		EXPECT_EQ(bracket.GetObjSize(), 0);
		EXPECT_EQ(bracket.GetChildCount(), 0);
	}
	EXPECT_EQ(pLast->m_xyScratch[0], CDPoint(1.0, 2.0));
	EXPECT_EQ(pLast->m_xyScratch[1], CDPoint(3.0, 4.0));
	EXPECT_EQ(pLast->GetPointGassetSupPlateByBoltEndBx(BxAt(3, kSta), CDPoint(0, 1), TRUE, TRUE), CDPoint(0, 0));
}
