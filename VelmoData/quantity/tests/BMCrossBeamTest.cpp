// The members of a built-up cross beam beyond its web, flanges, brackets
// and web stiffeners: the support plates and boards under the brackets,
// the horizontal stiffeners of its web and the splice at each bracket end
// (flange and web splice plates, web fillers, bolts).

#include "QuantityFixture.h"

#include <Steelrol/BMCreator.h>
#include <Steelrol/WeldStandard.h>

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/steeltable/SteelBolt.h"
#include "VelmoData/steeltable/SteelSection.h"

#include "common/table/MatrixPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

using namespace velmo_test;

namespace
{
constexpr double kCrossDensity = 7.85e-6;
constexpr double kStaCross = 25000.0;

// A cross-beam member code of a cross beam away from a support, as the
// support code of the same member.
long SupportCode(long nCode)
{
	return nCode >= 46 && nCode <= 64 ? nCode - 19 : nCode;
}

double RoundedWeight(double w) { return std::round(w * 1e4) / 1e4; }

struct CrossCase
{
	const char* name;
	long bLeft, bRight, bBoard;
	long nFillerType;  // 0 none, 1 one filler, 2 one on each face
};

void GiveCrossBeamDetails(CPlateCrossBeam* pCr, const CrossCase& c)
{
	pCr->m_nType = CPlateCrossBeam::TYPE_FABRICATED;
	pCr->m_P = 600.0;
	pCr->m_X = 15.0;
	pCr->m_uN = 150.0;  // bracket flanges as wide as the flanges
	pCr->m_dN = 140.0;
	pCr->m_bBracketLeft = c.bLeft;
	pCr->m_bBracketRight = c.bRight;
	pCr->m_bBracketBoard = static_cast<BYTE>(c.bBoard);
	pCr->m_nHStiffUppersu = 1;
	pCr->m_nHStiffLowersu = 1;
	pCr->m_hW = 80.0;
	pCr->m_hT = 9.0;
	pCr->m_nFillerType = c.nFillerType;
	pCr->m_vTG = 22.0;  // 12 mm over the 10 mm web: the filler has bolts of its own
	pCr->sL1 = 90.0;
	pCr->SetZzsBoltSize("M22");
	pCr->SetuA(40.0), pCr->SetuB(2), pCr->SetuC(75.0), pCr->SetuC1(100.0), pCr->SetuW(120.0), pCr->SetuT(10.0);
	pCr->SetuD(60.0), pCr->SetuL(80.0);
	pCr->SetdA(40.0), pCr->SetdB(2), pCr->SetdC(75.0), pCr->SetdC1(100.0), pCr->SetdW(110.0), pCr->SetdT(10.0);
	pCr->SetdD(55.0), pCr->SetdL(85.0);
	pCr->SetmA(40.0), pCr->SetmB(1), pCr->SetmC(70.0), pCr->SetmC1(100.0), pCr->SetmE(1), pCr->SetmF(70.0);
	pCr->SetmW(150.0), pCr->SetmT(9.0), pCr->SetmG(40.0), pCr->SetmL(70.0);
	pCr->SetsA(40.0), pCr->SetsB(1), pCr->SetsC(80.0), pCr->SetsC1(100.0), pCr->SetsE(4), pCr->SetsF(100.0);
	pCr->SetsW(480.0), pCr->SetsT(9.0), pCr->SetsL(75.0);
}
}  // namespace

TEST(BMCrossBeam, BracketPlatesStiffenersAndSplicesOfEachCrossBeam)
{
	const CrossCase kCases[] = {
		{"both brackets, boards, one filler", 1, 1, 1, 1},
		{"left bracket only, boards, fillers on both faces", 1, 0, 1, 2},
		{"both brackets, no boards, no filler", 1, 1, 0, 0},
	};
	for (const CrossCase& c : kCases)
	{
		SCOPED_TRACE(c.name);
		CDataManage dm;
		MakeSampleWithPlates(dm);
		dm.GetSteelBolt()->SetDataInit();
		CDararIzidurApp* pBridge = dm.GetBridge();
		const long nGirders = pBridge->GetGirdersu();
		long nPanels = 0, nShearBolts = 0, nUpperBolts = 0, nLowerBolts = 0, nMembers = 0, nStiffBolts = 0;
		std::map<long, double> stations;  // girder -> station of its detailed cross beam
		for (long g = 0; g + 1 < nGirders; ++g)
		{
			CPlateGirderApp* pGir = pBridge->GetGirder(g);
			CPlateBasicIndex* pBx = pGir->GetBxByStation(kStaCross, BX_CROSSBEAM_VBRACING);
			ASSERT_NE(pBx, nullptr);
			CPlateCrossBeam* pCr = pBx->GetSection()->GetCrossBeam();
			ASSERT_NE(pCr, nullptr);
			// A cross beam between supports (its bracket plate table column).
			pBx->GetSection()->SetenType(CSection::SECTION_C);
			GiveCrossBeamDetails(pCr, c);
			stations[g] = pBx->GetStation();
			++nMembers;
			// The web panels between the stiffener points carry the
			// horizontal stiffeners.
			CDPoint pts[32];
			const long nPts = pGir->GetPointVStiffOnCrossBeamPrv(pBx, pts, TRUE);
			for (long i = 0; i + 1 < nPts; ++i)
				if (pGir->GetLengthJewon(56, pBx, 0, i) > 0.0)
					++nPanels;
			for (long s = 0; s < 2; ++s)
			{
				if (!(s == 0 ? c.bLeft : c.bRight))
				{
					// The web's column on the girder's stiffener, and the
					// support plate's under a board.
					nStiffBolts += pCr->m_wE + 1;
					if (c.bBoard)
						nStiffBolts += (s == 0 ? pCr->m_tlE : pCr->m_trE) + 1;
					continue;
				}
				CMatrixPoint m, u, d;
				pCr->GetXyMatrixWebSH(&m, 0, s);
				nShearBolts += m.GetRows() * m.GetCols();
				pCr->GetXyMatrixFlangeUpper(&u, 0, s, TRUE);
				nUpperBolts += u.GetRows() * u.GetCols();
				pCr->GetXyMatrixFlangeLower(&d, 0, s, TRUE);
				nLowerBolts += d.GetRows() * d.GetCols();
			}
		}
		ASSERT_GT(nMembers, 0);

		CBMCreator bm(&dm);
		bm.SetWorkValue(QUANTITY_WORK_BUILD, "", 0, 0);
		bm.DoWork();
		std::map<long, long> qty;
		std::map<double, long> bolts;  // bolt length -> count
		const CBMRecordList* pDetail = bm.GetList(BM_LIST_DETAIL);
		for (POSITION pos = pDetail->GetHeadPosition(); pos;)
		{
			const CBMRecord& r = *pDetail->GetNext(pos);
			const long nCode = SupportCode(r.m_nMarkBuje);
			// Only the cross beam given its details here.
			if (stations.count(r.m_nGirder) == 0 || std::fabs(r.m_dStationRec - stations[r.m_nGirder]) > 1e-6)
				continue;
			if (nCode < 34 || nCode > 45 || nCode == 36)
				continue;
			qty[nCode] += r.m_nQty;
			EXPECT_EQ(r.m_nFirstClass, BM_CLASS_CROSS) << nCode;
			if (nCode == 45)
			{
				EXPECT_EQ(r.m_nKindName, BM_KIND_BOLT);
				// F10T M22: two washers, the shank by length, nut and head.
				EXPECT_NEAR(r.m_dUWeight, (2 * 0.052 + r.m_dLength * 0.00298 + 0.137 + 0.106) * 1000.0, 1e-6);
				bolts[r.m_dLength] += r.m_nQty;
				EXPECT_NEAR(r.m_dTWeight, RoundedWeight(r.m_nQty * r.m_dUWeight / 1000.0), 1e-9);
				continue;
			}
			// Plates weigh their outline (holes off) through the rounded factor.
			EXPECT_GT(r.m_dArea, 0.0) << nCode;
			EXPECT_EQ(r.m_dWidth, std::round(r.m_dWidth)) << nCode;
			EXPECT_EQ(r.m_dLength, std::round(r.m_dLength)) << nCode;
			// Splice plates are their listed rectangles less the holes; the
			// web filler's outline covers one side of the joint only, the
			// support plate bolted at an end without a bracket is larger
			// than its listed sizes: they weigh their outlines.
			if (nCode >= 38 && nCode <= 43)
			{
				EXPECT_LE(r.m_dAreaFactor, 1.0) << nCode;
				EXPECT_GT(r.m_dAreaFactor, 0.8) << nCode;
			}
			const double dFactor = std::round(r.m_dAreaFactor * 1000.0) / 1000.0;
			EXPECT_NEAR(r.m_dTWeight,
				RoundedWeight(r.m_dThick * r.m_dWidth * r.m_dLength * r.m_nQty * kCrossDensity * dFactor), 1e-9)
				<< nCode;
			EXPECT_EQ(r.m_nKindName, nCode == 37 ? BM_KIND_PLATE
									 : nCode == 44 ? BM_KIND_FILLER
									 : nCode <= 35 ? BM_KIND_GUSSET
												   : BM_KIND_SPLICEPLATE)
				<< nCode;
			if (nCode == 44)
			{
				EXPECT_DOUBLE_EQ(r.m_dThick, c.nFillerType == 1 ? 12.0 : 6.0);
			}
		}
		const long nJoints = nMembers * (c.bLeft + c.bRight);
		const long nEnds = c.bBoard ? 2 * nMembers : 0;
		// Bottom plates of the lower flange splice: halves beside a board.
		const long nLowerBottom = c.bBoard ? 2 : 1;
		const long nFillers = c.nFillerType == 2 ? 2 : c.nFillerType;
		const std::map<long, long> want = {{34, nEnds}, {35, nEnds}, {37, 2 * nPanels}, {38, nJoints},
			{39, 2 * nJoints}, {40, 2 * nJoints}, {41, nLowerBottom * nJoints}, {42, 4 * nJoints}, {43, 2 * nJoints},
			{44, nFillers * nJoints}};
		for (const auto& [nCode, n] : want)
			EXPECT_EQ(qty[nCode], n) << "member " << nCode << ": " << (LPCTSTR)bm.GetStatusText();
		EXPECT_GT(nPanels, 0);
		// Bolts by group (each group has a length of its own), counted from
		// one face of the splice.
		// The joints on the girder's stiffener take the shear bolts' length.
		EXPECT_EQ(bolts[75.0], nShearBolts + nStiffBolts);
		EXPECT_EQ(nStiffBolts > 0, c.bRight == 0);
		EXPECT_EQ(bolts[80.0], nUpperBolts);
		EXPECT_EQ(bolts[85.0], nLowerBolts);
		EXPECT_GT(bolts[70.0], 0);
		// Every list weighs what the detail list weighs.
		for (long nKind : {BM_LIST_STANDARD, BM_LIST_THICK, BM_LIST_SECTION, BM_LIST_MEMBER, BM_LIST_MEMBER_TOTAL,
				 BM_LIST_GIRDER_TOTAL, BM_LIST_SIZECLASS_TOTAL})
		{
			double s = 0.0;
			const CBMRecordList* pList = bm.GetList(nKind);
			for (POSITION pos = pList->GetHeadPosition(); pos;)
				s += pList->GetNext(pos)->m_dTWeight;
			EXPECT_NEAR(s, bm.GetTotalWeight(), 1e-3) << std::hex << nKind;
		}
	}
}

TEST(BMCrossBeam, BracketsAndStiffenersAreWelded)
{
	const CrossCase kCases[] = {
		{"both brackets, boards", 1, 1, 1, 0},
		{"left bracket only, boards", 1, 0, 1, 0},
	};
	for (const CrossCase& c : kCases)
	{
		SCOPED_TRACE(c.name);
		CDataManage dm;
		MakeSampleWithPlates(dm);
		CDararIzidurApp* pBridge = dm.GetBridge();
		std::map<long, double> stations;
		for (long g = 0; g + 1 < pBridge->GetGirdersu(); ++g)
		{
			// The other cross beams: no brackets, boards or stiffeners.
			CPlateBxFinder finder(pBridge->GetGirder(g));
			for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); p; p = finder.GetBxNext())
			{
				CPlateCrossBeam* pOther = p->GetSection() ? p->GetSection()->GetCrossBeam() : nullptr;
				if (pOther == nullptr)
					continue;
				pOther->m_bBracketLeft = pOther->m_bBracketRight = 0;
				pOther->m_bBracketBoard = 0;
				pOther->m_nVStiffsu = pOther->m_nHStiffUppersu = pOther->m_nHStiffLowersu = 0;
			}
			CPlateBasicIndex* pBx = pBridge->GetGirder(g)->GetBxByStation(kStaCross, BX_CROSSBEAM_VBRACING);
			ASSERT_NE(pBx, nullptr);
			pBx->GetSection()->SetenType(CSection::SECTION_C);
			CPlateCrossBeam* pCr = pBx->GetSection()->GetCrossBeam();
			GiveCrossBeamDetails(pCr, c);
			pCr->m_nVStiffsu = 2;
			pCr->m_dVStiffDis[0] = pCr->m_dVStiffDis[1] = 1000.0;
			pCr->m_vW = 100.0, pCr->m_vT = 10.0, pCr->m_vL = 800.0;
			stations[g] = pBx->GetStation();
		}
		auto atCross = [&](long nGirder, double dSta) {
			return stations.count(nGirder) != 0 && std::fabs(dSta - stations[nGirder]) < 1e-6;
		};
		// The weld rule's lengths from the listed members: (member, partner)
		// -> length.
		CBMCreator bm(&dm);
		bm.SetWorkValue(QUANTITY_WORK_BUILD, "", 0, 0);
		bm.DoWork();
		std::map<std::pair<long, long>, double> want;
		long nSupportPlates = 0;
		const CBMRecordList* pDetail = bm.GetList(BM_LIST_DETAIL);
		for (POSITION pos = pDetail->GetHeadPosition(); pos;)
		{
			const CBMRecord& r = *pDetail->GetNext(pos);
			if (!atCross(r.m_nGirder, r.m_dStationRec))
				continue;
			const double L2 = 2.0 * r.m_dLength * r.m_nQty, W2 = 2.0 * r.m_dWidth * r.m_nQty;
			switch (SupportCode(r.m_nMarkBuje))
			{
			// The bracket web is welded to the girder web down its depth
			// (its length); each bracket flange to the bracket web along its
			// run from the girder (its width), not across its breadth.
			case 31: want[{31, 2}] += L2; break;
			case 32: want[{32, 31}] += W2; break;
			case 33: want[{33, 31}] += W2; break;
			case 34: nSupportPlates += r.m_nQty; break;
			case 36:
				want[{36, 27}] += L2;
				want[{36, 28}] += W2;
				want[{36, 29}] += W2;  // as deep as the web
				break;
			case 37: want[{37, 27}] += L2; break;
			default: break;
			}
		}
		ASSERT_EQ(nSupportPlates, 2 * static_cast<long>(stations.size()));

		CWeldStandard weld(&dm);
		weld.SetWorkValue(QUANTITY_WORK_BUILD, "", 0, 0);
		weld.DoWork();
		std::map<std::pair<long, long>, double> got;
		std::map<long, long> nSupportWelds;  // partner -> welds of support plates
		for (POSITION pos = weld.m_listWeld.GetHeadPosition(); pos;)
		{
			const CWeldRecord* w = weld.m_listWeld.GetNext(pos);
			const long nCode = SupportCode(w->m_nMarkBuje);
			if (nCode < 31 || nCode > 37)
				continue;
			EXPECT_TRUE(w->IsFillet()) << nCode;
			if (nCode == 34)
				++nSupportWelds[SupportCode(w->m_nMarkConnect)];
			if (nCode == 34 || nCode == 35)
				continue;
			got[{nCode, SupportCode(w->m_nMarkConnect)}] += w->m_dWeldLength;
		}
		// Bracket web, both bracket flanges, web stiffeners (web, both
		// flanges) and horizontal stiffeners.
		EXPECT_EQ(want.size(), 7u);
		for (const auto& [key, len] : want)
		{
			EXPECT_GT(len, 0.0) << key.first << " to " << key.second;
			EXPECT_NEAR(got[key], len, 1e-6) << key.first << " to " << key.second;
		}
		// Support plates: welded only under a bracket, to the girder web and
		// the bracket's lower flange.
		const long nWelded = static_cast<long>(stations.size()) * (c.bLeft + c.bRight);
		EXPECT_EQ(nSupportWelds[2], nWelded);
		EXPECT_EQ(nSupportWelds[33], nWelded);
	}
}

// The bills of materials and the weld book name each cross-beam piece by the
// group of its own cross beam: "가로보 지점부" on a support, "가로보 일반부"
// between supports, the brackets and their bolts as much as the web.  A
// bracket of a cross beam between supports listed under the support group
// would also read the support rows of the weld table.
TEST(BMCrossBeam, EveryPieceIsListedInTheGroupOfItsCrossBeam)
{
	CDataManage dm;
	MakeSampleWithPlates(dm);
	dm.GetSteelBolt()->SetDataInit();
	CDararIzidurApp* pBridge = dm.GetBridge();
	const CrossCase c = {"both brackets, boards, one filler", 1, 1, 1, 1};
	long nSupportCross = 0, nGeneralCross = 0;
	for (long g = 0; g + 1 < pBridge->GetGirdersu(); ++g)
	{
		CPlateBxFinder finder(pBridge->GetGirder(g));
		for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); p; p = finder.GetBxNext())
			if (CPlateCrossBeam* pCr = p->GetSection() ? p->GetSection()->GetCrossBeam() : nullptr)
			{
				GiveCrossBeamDetails(pCr, c);
				if (!p->IsJijum())
					p->GetSection()->SetenType(CSection::SECTION_C);  // its bracket plate table column
				++(p->IsJijum() ? nSupportCross : nGeneralCross);
			}
	}
	ASSERT_GT(nSupportCross, 0);
	ASSERT_GT(nGeneralCross, 0);

	CBMCreator bm(&dm);
	bm.SetWorkValue(QUANTITY_WORK_BUILD, "", 0, 0);
	bm.DoWork();
	std::map<std::pair<bool, long>, long> listed;  // (on a support, support code) -> pieces
	const CBMRecordList* pDetail = bm.GetList(BM_LIST_DETAIL);
	for (POSITION pos = pDetail->GetHeadPosition(); pos;)
	{
		const CBMRecord& r = *pDetail->GetNext(pos);
		const long nCode = SupportCode(r.m_nMarkBuje);
		if (nCode < 27 || nCode > 45)
			continue;
		CPlateBasicIndex* pBx = pBridge->GetGirder(r.m_nGirder)->GetBxByStation(r.m_dStationRec, BX_CROSSBEAM_VBRACING);
		ASSERT_NE(pBx, nullptr);
		const bool bJijum = pBx->IsJijum() != 0;
		EXPECT_EQ(r.m_nMarkBuje, bJijum ? nCode : nCode + 19) << r.m_nGirder << " @ " << r.m_dStationRec;
		EXPECT_EQ(r.m_strEleName, CString(bJijum ? "가로보 지점부" : "가로보 일반부"))
			<< nCode << " " << (LPCTSTR)r.m_strSubEleName;
		listed[{bJijum, nCode}] += r.m_nQty;
	}
	// Both groups list the brackets (web, flanges, support plates and
	// boards) and the bolts.
	for (bool bJijum : {true, false})
		for (long nCode : {31L, 32L, 33L, 34L, 35L, 45L})
			EXPECT_GT((listed[{bJijum, nCode}]), 0) << (bJijum ? "support " : "general ") << nCode;

	// The weld book: a bracket between supports is welded by the general
	// rows, and its partner is named in the general group too.
	CWeldStandard weld(&dm);
	weld.SetWorkValue(QUANTITY_WORK_BUILD, "", 0, 0);
	weld.DoWork();
	std::map<bool, long> nBracketWelds;  // on a support -> welds of bracket pieces
	for (POSITION pos = weld.m_listWeld.GetHeadPosition(); pos;)
	{
		const CWeldRecord* w = weld.m_listWeld.GetNext(pos);
		const long nCode = SupportCode(w->m_nMarkBuje);
		if (nCode < 31 || nCode > 35)
			continue;
		const bool bJijum = w->m_nMarkBuje == nCode;
		++nBracketWelds[bJijum];
		EXPECT_EQ(w->m_strEleName, CString(bJijum ? "가로보 지점부" : "가로보 일반부")) << nCode;
		const long nPartner = SupportCode(w->m_nMarkConnect);
		if (nPartner >= 27 && nPartner <= 45)
		{
			EXPECT_EQ(w->m_nMarkConnect, bJijum ? nPartner : nPartner + 19) << nCode << " to " << nPartner;
			EXPECT_EQ(w->m_strEleConnectName, CString(bJijum ? "가로보 지점부" : "가로보 일반부"))
				<< nCode << " to " << nPartner;
		}
	}
	EXPECT_GT(nBracketWelds[true], 0);
	EXPECT_GT(nBracketWelds[false], 0);
}
