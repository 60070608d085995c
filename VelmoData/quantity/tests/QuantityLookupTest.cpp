// The steel creator's look-ups of one cross member's records go through a
// table of the detail list by girder and station; they give what a walk of
// the whole list gives.  The number texts of the quantity tables are
// written without the general formatter; they read as printf writes them.

#include "QuantityFixture.h"

#include <Steelrol/BMCreator.h>
#include <Steelrol/SteelrolText.h>

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBxFinder.h"

#include "common/text/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

using namespace velmo_test;

namespace
{
constexpr long kCodeVBracingFirst = 7;
constexpr long kCodeVBracingLast = 11;

// The creator with the plain walk of its detail list open to the test.
class CPlainBMCreator : public CBMCreator
{
public:
	using CBMCreator::CBMCreator;
	using CBMCreator::CopyMatching;
};

// A list's records as texts of every field that a table shows or sums.
std::vector<std::string> Fields(const CBMRecordList& list)
{
	std::vector<std::string> out;
	for (POSITION pos = list.GetHeadPosition(); pos;)
	{
		const CBMRecord* p = list.GetNext(pos);
		char buf[512];
		std::snprintf(buf, sizeof buf, "%ld %ld %.17g %ld %ld %ld %s %s %.17g %.17g %.17g %ld %.17g", p->m_nGirder,
			p->m_nSplice, p->m_dStationRec, p->m_nMarkBuje, p->m_nFirstClass, p->m_nKindName,
			(LPCTSTR)p->m_strSubEleName, (LPCTSTR)p->m_strMaterial, p->m_dThick, p->m_dWidth, p->m_dLength, p->m_nQty,
			p->m_dTWeight);
		out.push_back(buf);
	}
	return out;
}
}  // namespace

TEST(QuantityLookup, CrossMemberRecordsAtEveryBxEqualTheWalkOfTheDetailList)
{
	CDataManage dm;
	MakeSampleWithPlates(dm);
	CPlainBMCreator bm(&dm);
	bm.SetWorkValue(QUANTITY_WORK_STEEL_ONLY, "", 0, 0);
	bm.DoWork();
	ASSERT_GT(bm.GetRecordCount(BM_LIST_DETAIL), 0);
	CDararIzidurApp* pBridge = dm.GetBridge();
	long nCross = 0, nBracing = 0;
	// Twice: the second pass reads the table the first one made; a new run
	// makes it again from the new lists.
	for (int nPass = 0; nPass < 3; ++nPass)
	{
		if (nPass == 2)
			bm.DoWork();
		for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		{
			CPlateBxFinder finder(pBridge->GetGirder(g));
			for (CPlateBasicIndex* pBx = finder.GetBxFirst(0xFFFFFFFFFFFFFFFFull); pBx; pBx = finder.GetBxNext())
			{
				const long nGirder = pBx->GetNumberGirder();
				const double dSta = pBx->GetStation();
				CBMRecordList cross, crossPlain, bracing, bracingPlain;
				bm.GetBMListCrossBeam(cross, pBx);
				bm.CopyMatching(crossPlain, [&](const CBMRecord& r) {
					return r.m_nGirder == nGirder && r.m_dStationRec == dSta && r.m_nFirstClass == BM_CLASS_CROSS;
				});
				bm.GetBMListVBracing(bracing, pBx);
				bm.CopyMatching(bracingPlain, [&](const CBMRecord& r) {
					return r.m_nGirder == nGirder && r.m_dStationRec == dSta && r.m_nFirstClass == BM_CLASS_BRACING &&
						   r.m_nMarkBuje >= kCodeVBracingFirst && r.m_nMarkBuje <= kCodeVBracingLast;
				});
				EXPECT_EQ(Fields(cross), Fields(crossPlain)) << "girder " << g << " station " << dSta;
				EXPECT_EQ(Fields(bracing), Fields(bracingPlain)) << "girder " << g << " station " << dSta;
				nCross += cross.GetCount();
				nBracing += bracing.GetCount();
				ClearBMRecordList(cross);
				ClearBMRecordList(crossPlain);
				ClearBMRecordList(bracing);
				ClearBMRecordList(bracingPlain);
			}
		}
	}
	// The sample has cross beams with records of their own.
	EXPECT_GT(nCross, 0);
	(void)nBracing;
}

TEST(QuantityLookup, NumberTextsReadAsPrintfWritesThem)
{
	const double kNan = std::numeric_limits<double>::quiet_NaN();
	const double kInf = std::numeric_limits<double>::infinity();
	const double values[] = {0.0, -0.0, 1.0, -1.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.0005, 0.00049999999999999999,
		1234.5678, -1234.5678, 7850.0, 1e-7, -1e-7, 123456789.987654321, 1e15 + 0.5, 1e22, 1.7976931348623157e308,
		4.9406564584124654e-324, 0.1 + 0.2, 2.675, 1.005, 999.9995, -0.0004, kNan, -kNan, kInf, -kInf};
	for (double v : values)
		for (int nDec : {0, 1, 2, 3, 4, 6, 10, 17, 18})
			for (int nWidth : {0, 5, 7, 10})
			{
				char buf[512];
				std::snprintf(buf, sizeof buf, "%*.*f", nWidth, nDec, v);
				EXPECT_EQ(std::string((LPCTSTR)steelrol::FixedText(v, nDec, nWidth)), std::string(buf))
					<< v << " %" << nWidth << "." << nDec << "f";
				// The helper writes a negative nought ("-0.00") without its sign.
				const std::string sPrintf(buf);
				const bool bNegativeNought = sPrintf[0] == '-' && sPrintf.find_first_not_of("-0.") == std::string::npos;
				// (A table number of a value that is not a number reads "-".)
				if (nWidth == 0 && !bNegativeNought && std::isfinite(v))
				{
					EXPECT_EQ(std::string((LPCTSTR)steelrol::FixedText(v, nDec)),
						std::string((LPCTSTR)FormatDoubleByDec(v, nDec)));
				}
			}
	for (long n : {0L, 1L, -1L, 42L, 1234567L, std::numeric_limits<long>::max(), std::numeric_limits<long>::min()})
	{
		char buf[32];
		std::snprintf(buf, sizeof buf, "%ld", n);
		EXPECT_EQ(std::string((LPCTSTR)steelrol::LongText(n)), std::string(buf));
	}
	EXPECT_EQ(std::string((LPCTSTR)steelrol::GirderText(0, 0)), "G1");
	EXPECT_EQ(std::string((LPCTSTR)steelrol::SpliceText(2, 1)), "S4");
}
