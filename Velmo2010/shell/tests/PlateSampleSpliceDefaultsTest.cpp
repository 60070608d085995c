// The recommended layout of the field splice step ("현장이음 상세") on the
// plate-girder sample's girder sections: a splice laid out with every
// default passes its own check, flanges and web, under the sample's
// analysis.  The layout is sized for the least force a splice is designed
// for (75 % of the joined plates' strength, 도로교설계기준 3.5.1.1) and the
// bolts' two friction surfaces, where its 10 mm plates, three bolt rows
// along each flange and two web bolts a row failed every splice.
#include "AnalysedSampleFixture.h"

#include "Entravo/detail/DetFieldJoinDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/stressout/PlateStressOut.h"

#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/SpliceWebArea.h"

#include <cstdio>
#include <string>

namespace
{
class PlateSampleSpliceDefaults : public AnalysedSampleFixture
{
protected:
	PlateSampleSpliceDefaults() : AnalysedSampleFixture("sample-plate.brp", "plate sample splice defaults") {}

	CDetFieldJoinDlg* Step() { return dynamic_cast<CDetFieldJoinDlg*>(m_doc.m_pGeneralBaseStd->GetDlgOfMenuID(30020)); }

	// The verdicts of the check of splice nSp of girder nG.
	CPlateStressOut::SpliceVerdicts Check(long nG, long nSp, bool bLeast = false)
	{
		CStringArray lines;
		CPlateStressOut::Results map;
		CPlateStressOut out(m_doc.m_pGeneralBaseStd);
		if (bLeast)
			out.SpliceLeastForceCheck(lines, nG, nSp, map);
		else
			out.SpliceCheckOutput(lines, nG, nSp, map);
		return CPlateStressOut::ReadSpliceVerdicts(lines);
	}
};

std::string Failed(const CPlateStressOut::SpliceVerdicts& v)
{
	std::string s;
	for (const auto& [b, szPart] : {std::pair{v.bUpperBolts, "upper flange bolts"}, {v.bUpperPlates, "upper flange plates"},
	                                {v.bLowerBolts, "lower flange bolts"}, {v.bLowerPlates, "lower flange plates"},
	                                {v.bWebBolts, "web bolts"}, {v.bWebPlates, "web plates"}})
		if (!b)
			s += std::string(s.empty() ? "" : ", ") + szPart;
	return v.bComplete ? s : s + " (listing incomplete)";
}
}  // namespace

// Every bolted splice of every girder, laid out again with the step's
// defaults: its check under the analysis and its check under the least
// forces pass; the plates and bolts grew from the old 10 mm, three rows
// along and two web bolts a row.
TEST_F(PlateSampleSpliceDefaults, ADefaultSplicePassesItsFlangeAndWebChecks)
{
	CDetFieldJoinDlg* pStep = Step();
	ASSERT_NE(pStep, nullptr);
	long nChecked = 0;
	for (long g = 0; g < m_pBridge->GetGirdersu(); ++g)
		for (long j = 0; j < m_pBridge->GetGirder(g)->GetQtySplice(0); ++j)
		{
			const std::string what = "G" + std::to_string(g + 1) + " SP" + std::to_string(j + 1);
			pStep->SetDataDefaultSplice(g, j);
			const CPlateSplice* p = pStep->Splice(g, j);
			ASSERT_NE(p, nullptr) << what;
			if (g == 0 && j == 0)
				std::printf("%s: flange plates %g / %g mm, rows along %ld / %ld, web plates %g mm, web columns %ld\n",
				            what.c_str(), p->uT, p->dT, p->uB + 1, p->dB + 1, p->sT, p->sB + 1);
			const CPlateStressOut::SpliceVerdicts v = Check(g, j);
			EXPECT_TRUE(v.AllOk()) << what << ": " << Failed(v);
			EXPECT_TRUE(Check(g, j, true).AllOk()) << what << " under the least forces";
			// The web plates' net section through a line of holes: at least
			// the web's, as the report's splice chapter asks.
			const splice_web_area::Areas a =
			    splice_web_area::WebSpliceAreas(*m_pBridge->GetGirder(g), pStep->SpliceBx(g, j)->GetStation(), *p);
			EXPECT_GE(a.Provided(), a.Required()) << what;
			EXPECT_GT(p->uT, 10.0) << what;
			EXPECT_GT(p->dT, 10.0) << what;
			EXPECT_GT(p->sB, 1) << what;
			++nChecked;
		}
	EXPECT_GT(nChecked, 0);
}

// The listing's verdicts by part: a flange's bolts from its sections 1)
// and 3), its plates from 2), its base metal (section 4) no part of the
// layout; the web's bolts from 1), its plates from 2).
TEST(SpliceVerdicts, EachNgLineCountsAgainstItsOwnPart)
{
	auto read = [](std::initializer_list<const char*> l) {
		CStringArray a;
		for (const char* s : l)
			a.Add(s);
		return CPlateStressOut::ReadSpliceVerdicts(a);
	};
	const auto all = read({" D. 압축부", "    1) 필요볼트수의 결정", "  O.K", " E. 인장부", "    2) 이음판의 결정", " F. WEB",
	                       "    1) BOLT의 응력 계산", "    2) 이음판의 응력계산"});
	EXPECT_TRUE(all.AllOk());
	EXPECT_FALSE(read({" D. x", " E. x"}).AllOk()) << "no web section";
	const auto v = read({" D. x", "    3) BOLT의 응력 검토", "  N.G", " E. x", "    2) 이음판의 결정", "  N.G",
	                     "    4) 모재의 응력 검토", "  N.G", " F. x", "    2) 이음판의 응력계산", "  N.G"});
	EXPECT_FALSE(v.bUpperBolts);
	EXPECT_TRUE(v.bUpperPlates);
	EXPECT_TRUE(v.bLowerBolts);
	EXPECT_FALSE(v.bLowerPlates);
	EXPECT_TRUE(v.bWebBolts);
	EXPECT_FALSE(v.bWebPlates);
	EXPECT_TRUE(v.bComplete);
}
