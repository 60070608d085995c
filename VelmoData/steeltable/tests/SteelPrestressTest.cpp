// Prestressing steel table: look-ups by key and name, the archive, and
// strengths that old records take from the built-in row at their position.

#include "VelmoData/steeltable/SteelPrestress.h"

#include "platform/mfc/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

namespace
{

TEST(SteelPrestress, BuiltInRowsAndLookups)
{
	CSteelPrestress ps;
	ASSERT_EQ(ps.GetSize(), 17);
	EXPECT_EQ(ps.GetSteelPrestressData("SWPC7B 12.7mm 7연선"), ps.GetSteelPrestressData(12));
	EXPECT_EQ(ps.GetSteelPrestressData("SWPC7B  12.7mm 7연선"), nullptr);
	EXPECT_EQ(ps.GetSteelPrestressData("강연선 SWPC7B 12.7mm 7연선"), nullptr);
	EXPECT_EQ(ps.GetIndexByPrestressName("15.2mm 7연선"), 9);
	EXPECT_EQ(ps.GetIndexByPrestressName("없는 강선"), 0);
	const CSteelPrestressData* p = ps.GetSteelPrestressData(16);
	EXPECT_DOUBLE_EQ(p->m_dTensileStrength, 1830);
	EXPECT_DOUBLE_EQ(p->m_dYieldStrength, 1570);
	EXPECT_DOUBLE_EQ(p->m_dArea, 312.9);
	EXPECT_DOUBLE_EQ(p->m_dUnitWeight, 24.82);
	EXPECT_DOUBLE_EQ(p->m_dProofLoad, 495000);
	EXPECT_EQ(p->m_sKind, CString("강연선"));
	EXPECT_EQ(ps.GetSteelPrestressData(0)->m_sSymbol, CString("SWPC1 SWPD1"));
	EXPECT_DOUBLE_EQ(ps.GetSteelPrestressData(0)->m_dRelaxLow, 2.5);
	EXPECT_DOUBLE_EQ(ps.GetSteelPrestressData(9)->m_dTensileLoad, 240000);
}

TEST(SteelPrestress, LoadsAndStrengthsAreInNewtonsAndMegapascals)
{
	// KS D 7002 in SI units: loads in N and strengths in MPa, not the
	// kgf-based figures times ten (18700 kgf is 183 kN, 190 kgf/mm² is the
	// 1860 MPa class).
	CSteelPrestress ps;
	struct Case {
		long row;
		double fpy, fpu, tensile, proof;
	} cases[] = {{12, 1570, 1860, 183000, 156000}, {13, 1570, 1860, 261000, 222000},
	             {8, 1470, 1720, 160000, 136000}, {0, 1420, 1620, 31900, 27900}};
	for (const Case& c : cases)
	{
		const CSteelPrestressData* p = ps.GetSteelPrestressData(c.row);
		EXPECT_DOUBLE_EQ(p->m_dYieldStrength, c.fpy) << c.row;
		EXPECT_DOUBLE_EQ(p->m_dTensileStrength, c.fpu) << c.row;
		EXPECT_DOUBLE_EQ(p->m_dTensileLoad, c.tensile) << c.row;
		EXPECT_DOUBLE_EQ(p->m_dProofLoad, c.proof) << c.row;
	}
}

TEST(SteelPrestress, StoresAndLoadsEqual)
{
	CSteelPrestress ps;
	ps.GetSteelPrestressData(3)->m_dYieldStrength = 1234;
	const std::vector<BYTE> bytes = velmo_test::StoreBytes([&](CArchive& ar) { ps.Serialize(ar); });
	CSteelPrestress other;
	velmo_test::LoadBytes(bytes, [&](CArchive& ar) { other.Serialize(ar); });
	ASSERT_EQ(other.GetSize(), 17);
	for (long i = 0; i < 17; ++i)
	{
		EXPECT_EQ(other.GetSteelPrestressData(i)->m_sName, ps.GetSteelPrestressData(i)->m_sName);
		EXPECT_DOUBLE_EQ(other.GetSteelPrestressData(i)->m_dYieldStrength, ps.GetSteelPrestressData(i)->m_dYieldStrength);
		EXPECT_DOUBLE_EQ(other.GetSteelPrestressData(i)->m_dProofLoad, ps.GetSteelPrestressData(i)->m_dProofLoad);
	}
}

// A table of n rows of the given row version, every strength 1.
std::vector<BYTE> OldTable(int nVersion, int nRows)
{
	return velmo_test::StoreBytes([&](CArchive& ar) {
		ar << nRows;
		for (int i = 0; i < nRows; ++i)
		{
			ar << nVersion << CString("KSD7002") << CString("SWPC7B") << CString("x");
			if (nVersion >= 1)
				ar << 1.0 << 1.0;
			ar << 9.5 << 1.0 << 1.0 << 1.0 << 1.0 << 1.0 << 1.0 << 1.0 << CString("강연선");
		}
	});
}

TEST(SteelPrestress, OldRecordsBorrowStrengthsByPosition)
{
	for (int nVersion : {0, 1})
	{
		// Every load counts from the start of the table read.
		for (int nLoad = 0; nLoad < 2; ++nLoad)
		{
			CSteelPrestress ps;
			velmo_test::LoadBytes(OldTable(nVersion, 18), [&](CArchive& ar) { ps.Serialize(ar); });
			ASSERT_EQ(ps.GetSize(), 18);
			EXPECT_DOUBLE_EQ(ps.GetSteelPrestressData(0)->m_dYieldStrength, 1420);
			EXPECT_DOUBLE_EQ(ps.GetSteelPrestressData(0)->m_dTensileStrength, 1620);
			EXPECT_DOUBLE_EQ(ps.GetSteelPrestressData(16)->m_dTensileStrength, 1830);
			EXPECT_DOUBLE_EQ(ps.GetSteelPrestressData(17)->m_dYieldStrength, 1420);
			EXPECT_DOUBLE_EQ(ps.GetSteelPrestressData(5)->m_dDiameter, 9.5);
			EXPECT_EQ(ps.GetSteelPrestressData(5)->m_sKind, CString("강연선"));
		}
	}
	// A row of a later program is refused, not read out of step.
	CSteelPrestress newer;
	EXPECT_EQ(velmo_test::LoadErrorCause(OldTable(3, 1), [&](CArchive& ar) { newer.Serialize(ar); }),
	          CArchiveException::badSchema);
	const std::vector<BYTE> damaged = velmo_test::StoreBytes([](CArchive& ar) { ar << -3; });
	CSteelPrestress ps;
	EXPECT_EQ(velmo_test::LoadErrorCause(damaged, [&](CArchive& ar) { ps.Serialize(ar); }), CArchiveException::badData);
}

} // namespace
