// The deck rebar quantity check of the samples as the deck rebar step writes
// it: on the plate-girder sample (sample A, a reinforced-concrete deck) every
// part is checked on bars it has and a ratio limit it computed; on the TU
// sample, whose deck is prestressed across the bridge and designed on its
// frame model, the check is left out instead of judging figures of 0.
#include "AnalysedSampleFixture.h"

#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoData/bridge/CalcData.h"

#include <Tabwerk/XvRichEdit.h>

#include <string>

namespace
{
std::string Text(const CXvRichEdit& edit)
{
	std::string s;
	for (const CRichRun& r : edit.GetRuns())
		s += (LPCTSTR)r.sText;
	return s;
}

class PlateSampleDeckRebarText : public AnalysedSampleFixture
{
protected:
	PlateSampleDeckRebarText() : AnalysedSampleFixture("sample-plate.brp", "plate sample deck rebar text") {}
};

class TUSampleDeckRebarText : public AnalysedSampleFixture
{
protected:
	TUSampleDeckRebarText() : AnalysedSampleFixture("sample-tu.brp", "tu sample deck rebar text") {}
};
}  // namespace

TEST_F(PlateSampleDeckRebarText, EveryPartIsCheckedOnItsBars)
{
	ASSERT_FALSE(m_pBridge->IsTendonOn());
	CCalcFloor floor(m_pDM);
	for (long n = 0; n < 3; ++n)
	{
		SCOPED_TRACE(n);
		floor.SetCantileverRebar(n, 0);
		CXvRichEdit edit;
		CPlateStressOut(m_doc.m_pGeneralBaseStd).Output_RebarQtyCheck(n, edit, 0);
		const std::string s = Text(edit);
		EXPECT_NE(s.find("철근량 산정 >"), std::string::npos) << s;
		EXPECT_GT(deck_record::AsMain(m_pDM->GetCalcData(), n, 2), 0.0);
		EXPECT_EQ(s.find("합계   0.000 mm²"), std::string::npos) << s;
		EXPECT_EQ(s.find("Pmax = 0.75 × Pb = 0.0000"), std::string::npos) << s;
	}
}

TEST_F(TUSampleDeckRebarText, TheCheckIsLeftOutOfThePrestressedDeck)
{
	ASSERT_TRUE(m_pBridge->IsTendonOn());
	for (long n = 0; n < 3; ++n)
		for (long nOption = 0; nOption < 2; ++nOption)
		{
			SCOPED_TRACE(testing::Message() << "part " << n << " option " << nOption);
			CXvRichEdit edit;
			CPlateStressOut(m_doc.m_pGeneralBaseStd).Output_RebarQtyCheck(n, edit, nOption);
			EXPECT_EQ(Text(edit), "");
		}
}
