// The SAP2000 displacement listing reader.

#include "VelmoCalc/analysis/PlateSAP2000Disp.h"

#include "testsupport/ScratchDir.h"

#include <Kelvo/FEMManage.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using velmo_test::ScratchDir;

namespace
{
// A data line: the joint at the start, the case name in columns 11 to 24,
// the values from column 23 on, right-aligned in their fields as the
// listing prints them (so the name field ends in blanks).
std::string DataLine(int nJoint, const std::string& szCase, const std::string& szValues)
{
	std::string s = std::to_string(nJoint);
	s.resize(11, ' ');
	s += szCase;
	s.resize(25, ' ');
	return s + szValues;
}

struct Listing
{
	ScratchDir dir{"velmo-disp"};
	CFEMManage fem;
	Listing()
	{
		for (int j = 0; j < 6; ++j)
			fem.AddJoint((unsigned short)j, j * 1.0, 0.0, 0.0);
		fem.m_szLCName.Add("DEAD");
		fem.m_szLCName.Add("DB MAX");
		fem.m_szLCName.Add("LIVE LOAD 2");
	}
	CString Write(const std::vector<std::string>& lines)
	{
		const std::string path = dir.File("disp.txt");
		std::ofstream f(path);
		for (const std::string& l : lines)
			f << l << "\n";
		return path.c_str();
	}
	const CResultForce* R(int nSet, int nJoint) const { return fem.GetJoint((WORD)nJoint)->GetResultForce(nSet); }
};
}  // namespace

TEST(PlateSAP2000Disp, DisplacementBlockIsRead)
{
	Listing l;
	const CString path = l.Write({
	    " J O I N T   D I S P L A C E M E N T S",
	    DataLine(5, "DEAD", "1.5 -2 3e-3 0.1 0.2 0.3"),
	    DataLine(2, "Maxima", "7 8 9 10 11 12"),
	    "DB   next line",
	    DataLine(3, "LIVE LOAD 2", "1 2 3 4 5 6 7"),  // seven numbers
	    "   page 2 of the listing   1 2 3 4 5 6",      // six numbers, no joint
	    " J O I N T   R E A C T I O N S",
	    DataLine(1, "DEAD", "9 9 9 9 9 9"),
	    DataLine(99, "UNKNOWN", "9 9 9 9 9 9"),  // not the block read
	    " J O I N T   D I S P L A C E M E N T S",
	    // A line longer than 99 characters with six numbers is one line.
	    DataLine(6, "LIVE LOAD 2", "1.000000000000000000001    2.0000000000000000000002    3    4    5    6.25"),
	});
	CPlateSAP2000Disp reader(&l.fem);
	ASSERT_TRUE(reader.LoadSAP2000Disp(path));
	// Joint 5 of the file is joint 4 of the model, under the trimmed name.
	const CResultForce* r = l.R(0, 4);
	ASSERT_NE(r, nullptr);
	EXPECT_DOUBLE_EQ(r->m_vDisp.x, 1.5);
	EXPECT_DOUBLE_EQ(r->m_vDisp.y, -2.0);
	EXPECT_DOUBLE_EQ(r->m_vDisp.z, 3e-3);
	EXPECT_DOUBLE_EQ(r->m_vRot.z, 0.3);
	// "Maxima" and the next line's first word: "DB MAX".
	ASSERT_NE(l.R(1, 1), nullptr);
	EXPECT_DOUBLE_EQ(l.R(1, 1)->m_vDisp.x, 7.0);
	// Seven numbers, a reaction line: nothing.
	EXPECT_EQ(l.R(2, 2), nullptr);
	EXPECT_EQ(l.R(0, 0), nullptr);
	ASSERT_NE(l.R(2, 5), nullptr);
	EXPECT_DOUBLE_EQ(l.R(2, 5)->m_vRot.z, 6.25);
}

TEST(PlateSAP2000Disp, AListingThatDoesNotFitTheModelChangesNothing)
{
	Listing l;
	CPlateSAP2000Disp reader(&l.fem);
	EXPECT_FALSE(reader.LoadSAP2000Disp(l.dir.File("missing.txt").c_str()));
	const std::string szTitle = " J O I N T   D I S P L A C E M E N T S";
	const std::string szGood = DataLine(2, "DEAD", "1 2 3 4 5 6");
	// Each listing holds good lines and one the model cannot take (or none
	// at all): not one value of it reaches the model.
	const std::vector<std::vector<std::string>> bad = {
	    {szTitle, szGood, DataLine(4, "UNKNOWN", "1 2 3 4 5 6")},
	    {szTitle, szGood, DataLine(99, "DEAD", "1 2 3 4 5 6")},  // beyond the model
	    {szTitle, szGood, DataLine(0, "DEAD", "1 2 3 4 5 6")},   // joints count from 1
	    {szTitle, szGood, DataLine(3, "", "1 2 3 4 5 6")},
	    {szTitle, szGood, DataLine(2, "Maxima", "7 8 9 10 11 12"), "OTHER  next line"},
	    {szTitle, szGood, DataLine(2, "Maxima", "7 8 9 10 11 12")},  // the name line missing
	    {szTitle, "", "short"},
	    {" J O I N T   R E A C T I O N S", szGood},
	    {},
	};
	for (size_t i = 0; i < bad.size(); ++i)
	{
		CPlateSAP2000Disp again(&l.fem);
		EXPECT_FALSE(again.LoadSAP2000Disp(l.Write(bad[i]))) << i;
		EXPECT_EQ(l.fem.GetTotalResultSize(0), 0) << i;
		EXPECT_FALSE(l.fem.IsOutputLoaded()) << i;
	}
	// Results read before stay as they were.
	CPlateSAP2000Disp good(&l.fem);
	ASSERT_TRUE(good.LoadSAP2000Disp(l.Write({szTitle, szGood})));
	CPlateSAP2000Disp other(&l.fem);
	EXPECT_FALSE(other.LoadSAP2000Disp(l.Write({szTitle, DataLine(2, "DEAD", "7 7 7 7 7 7"), DataLine(7, "DEAD", "1 2 3 4 5 6")})));
	ASSERT_NE(l.R(0, 1), nullptr);
	EXPECT_DOUBLE_EQ(l.R(0, 1)->m_vDisp.x, 1.0);

	std::vector<double> v;
	EXPECT_EQ(CPlateSAP2000Disp::GetOneLineNumber(" 1 2 3 4 5 6 7 8 9 10 11 12", v), 12);
	EXPECT_EQ(CPlateSAP2000Disp::GetOneLineNumber("1 x 2", v), 1);
}
