// The load combinations of a cantilever sheet: the factored moments Mu of
// the load items written above them on the same sheet ("COMPOSEMU1" ..
// "COMPOSEMU6") and the governing moment "MAXMOMENT" that the section design
// reads.  Each combination is a title in words, a display formula showing
// the substituted values and the computing formula over the items' cells.
#include "VelmoOutCalc/deck/XLDesignFloor.h"

#include <VelmoCalc/deckdesign/DeckRecord.h>
#include <VelmoData/bridge/CentSeparation.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/girder/PlateGirderApp.h>

#include <vector>

namespace deck_combination
{
// One combination as the sheet shows it.  The keys fill the "%s" of both
// formulas, in the order of the title's terms.
struct Combination
{
	const char* szTitle;
	const char* szFormula;
	const char* szDisplay;
	std::vector<const char*> keys;
};

// Distances of the tank and the tank-trailer wheel from the barrier face
// (mm), the same as the wheel rows "LTank" and "LTrailer" of the sheet.
constexpr double kTankWheel = 350.0;
constexpr double kTrailerWheel = 487.5;

const char* const kSuffixGeneral = "(일반활하중 작용시)";
const char* const kSuffixTank = "(탱크하중 작용시)";
const char* const kSuffixTrailer = "(탱크트레일러하중 작용시)";

const char* const kMaxTemplates[] = {"=MAX(%s, %s)", "=MAX(%s, %s, %s)", "=MAX(%s, %s, %s, %s)",
                                     "=MAX(%s, %s, %s, %s, %s)", "=MAX(%s, %s, %s, %s, %s, %s)"};
const char* const kResultKeys[] = {"COMPOSEMU1", "COMPOSEMU2", "COMPOSEMU3",
                                   "COMPOSEMU4", "COMPOSEMU5", "COMPOSEMU6"};

// ① to ④ of a roadway cantilever, chosen by which load cells exist.
Combination RoadwayFirst(bool bCent)
{
	if (!bCent)
		return {"① 1.3 × 사하중 + 2.15 × 활하중", "=1.3*%s+2.15*%s",
		        "=\"1.3 × \"&ROUND(%s,3)&\" + 2.15 × \"&ROUND(%s,3)", {"DEADLOAD", "LIVELOAD"}};
	return {"① 1.3 × 사하중 + 2.15 × 활하중 + 1.3 × 원심하중", "=1.3*%s+2.15*%s+1.3*%s",
	        "=\"1.3 × \"&ROUND(%s,3)&\" + 2.15 × \"&ROUND(%s,3)&\" + 1.3 × \"&ROUND(%s,3)",
	        {"DEADLOAD", "LIVELOAD", "CENTLOAD"}};
}

const char* const kDisplay2 = "=\"1.3 × \"&ROUND(%s,3)&\" + 1.3 × \"&ROUND(%s,3)";
const char* const kDisplay3 = "=\"1.3 × \"&ROUND(%s,3)&\" + 1.3 × \"&ROUND(%s,3)&\" + 1.3 × \"&ROUND(%s,3)";

Combination RoadwaySecond(bool bCent, bool bCollision)
{
	if (!bCent && !bCollision)
		return {"② 1.3 × 사하중 + 1.3  × 활하중", "=1.3*%s + 1.3*%s", kDisplay2, {"DEADLOAD", "LIVELOAD"}};
	if (bCent && !bCollision)
		return {"② 1.3 × 사하중 + 1.3  × 활하중 + 1.3  × 원심하중", "=1.3*%s + 1.3*%s + 1.3*%s", kDisplay3,
		        {"DEADLOAD", "LIVELOAD", "CENTLOAD"}};
	if (!bCent)
		return {"② 1.3 × 사하중 + 1.3  × 활하중 + 1.3  × 충돌하중", "=1.3*%s + 1.3*%s + 1.3*%s", kDisplay3,
		        {"DEADLOAD", "LIVELOAD", "COLLISIONLOAD"}};
	return {"② 1.3 × 사하중 + 1.3  × 활하중 + 1.3 × 원심하중 + 1.3  × 충돌하중",
	        "=1.3*%s + 1.3*%s + 1.3*%s + 1.3*%s",
	        "=\"1.3 × \"&ROUND(%s,3)&\" + 1.3 × \"&ROUND(%s,3)&\" + 1.3 × \"&ROUND(%s,3)&\" + 1.3 × \"&ROUND(%s,3)",
	        {"DEADLOAD", "LIVELOAD", "CENTLOAD", "COLLISIONLOAD"}};
}

Combination RoadwayThird(bool bCent, bool bWind)
{
	if (!bCent && !bWind)
		return {"③ 1.3 × 사하중 + 1.3  × 활하중", "=1.3*%s + 1.3*%s", kDisplay2, {"DEADLOAD", "LIVELOAD"}};
	if (!bCent)
		return {"③ 1.3 × 사하중 + 1.3  × 활하중 + 0.65 × 풍하중", "=1.3*%s + 1.3*%s + 0.65*%s",
		        "=\"1.3 × \"&ROUND(%s,3)&\" + 1.3 × \"&ROUND(%s,3)&\" + 0.65 × \"&ROUND(%s,3)",
		        {"DEADLOAD", "LIVELOAD", "WINDLOAD"}};
	if (!bWind)
		return {"③ 1.3 × 사하중 + 1.3  × 활하중 + 1.3 × 원심하중", "=1.3*%s + 1.3*%s + 1.3*%s", kDisplay3,
		        {"DEADLOAD", "LIVELOAD", "CENTLOAD"}};
	return {"③ 1.3 × 사하중 + 1.3  × 활하중 + 1.3 × 원심하중 + 0.65 × 풍하중",
	        "=1.3*%s + 1.3*%s + 1.3*%s + 0.65*%s",
	        "=\"1.3 × \"&ROUND(%s,3)&\" + 1.3 × \"&ROUND(%s,3)&\" + 1.3 × \"&ROUND(%s,3)&\" + 0.65 × \"&ROUND(%s,3)",
	        {"DEADLOAD", "LIVELOAD", "CENTLOAD", "WINDLOAD"}};
}

Combination RoadwayFourth(bool bWind, bool bCollision)
{
	if (!bWind && !bCollision)
		return {"④ 1.2 × 사하중", "=1.2*%s", "=\"1.2 × \"&ROUND(%s,3)", {"DEADLOAD"}};
	const char* const szDisplay2 = "=\"1.2 × \"&ROUND(%s,3)&\" + 1.2 × \"&ROUND(%s,3)";
	if (!bWind)
		return {"④ 1.2 × 사하중 + 1.2 × 충돌하중", "=1.2*%s + 1.2*%s", szDisplay2, {"DEADLOAD", "COLLISIONLOAD"}};
	if (!bCollision)
		return {"④ 1.2 × 사하중 + 1.2  × 풍하중", "=1.2*%s + 1.2*%s", szDisplay2, {"DEADLOAD", "WINDLOAD"}};
	return {"④ 1.2 × 사하중 + 1.2  × 풍하중 + 1.2 × 충돌하중", "=1.2*%s + 1.2*%s + 1.2*%s",
	        "=\"1.2 × \"&ROUND(%s,3)&\" + 1.2 × \"&ROUND(%s,3)&\" + 1.2 × \"&ROUND(%s,3)",
	        {"DEADLOAD", "WINDLOAD", "COLLISIONLOAD"}};
}

// ⑤ and ⑥: the radius chooses the row; a negative radius writes none.
Combination TankCombination(bool bCurve)
{
	if (bCurve)
		return {"⑤ 1.3 × 사하중 + 1.3 × 탱크궤도하중 + 1.3 × 탱크원심하중", "=1.3*%s + 1.3*%s + 1.3*%s", kDisplay3,
		        {"DEADLOAD", "TANKLOAD", "CENTLOAD_TANK"}};
	return {"⑤ 1.3 × 사하중 + 1.3 × 탱크궤도하중", "=1.3*%s + 1.3*%s", kDisplay2, {"DEADLOAD", "TANKLOAD"}};
}

Combination TrailerCombination(bool bCurve)
{
	if (bCurve)
		return {"⑥ 1.3 × 사하중 + 1.3  × 탱크트레일러하중   + 1.3 × 트레일러원심하중", "=1.3*%s + 1.3*%s + 1.3*%s",
		        kDisplay3, {"DEADLOAD", "TRAILERLOAD", "CENTLOAD_TRAILER"}};
	return {"⑥ 1.3 × 사하중 + 1.3  × 탱크트레일러하중", "=1.3*%s + 1.3*%s", kDisplay2, {"DEADLOAD", "TRAILERLOAD"}};
}

// The walkway combinations: their display formulas have no blank between
// the second "×" and its value, as the sheet has always shown them.
std::vector<Combination> Walkway(bool bWind)
{
	std::vector<Combination> v;
	v.push_back({"① 1.3 × Md + 2.15 × Ml", "=1.3*%s + 2.15*%s",
	             "=\"1.3 × \"&ROUND(%s,3)&\" + 2.15 × \"&ROUND(%s,3)", {"DEADLOAD", "WALKLOAD"}});
	v.push_back({"② 1.3 × Md + 1.3 × Ml + 1.3 × Mco", "=1.3*%s + 1.3*%s + 1.3*%s",
	             "=\"1.3 × \"&ROUND(%s,3)&\" + 1.3 ×\"&ROUND(%s,3)&\" + 1.3 × \"&ROUND(%s,3)",
	             {"DEADLOAD", "WALKLOAD", "COLLISIONLOAD_WALK"}});
	if (!bWind)
	{
		v.push_back({"③ 1.3 × Md + 1.3 × Ml", "=1.3*%s + 1.3*%s", "=\"1.3 × \"&ROUND(%s,3)&\" + 1.3 ×\"&ROUND(%s,3)",
		             {"DEADLOAD", "WALKLOAD"}});
		v.push_back({"④ 1.2 × Md + 1.2 × Mco ", "=1.2*%s + 1.2*%s", "=\"1.2 × \"&ROUND(%s,3)&\" + 1.2 ×\"&ROUND(%s,3)",
		             {"DEADLOAD", "COLLISIONLOAD_WALK"}});
	}
	else
	{
		v.push_back({"③ 1.3 × Md + 1.3 × Ml + 0.65 × Mw", "=1.3*%s + 1.3*%s + 0.65*%s",
		             "=\"1.3 × \"&ROUND(%s,3)&\" + 1.3 ×\"&ROUND(%s,3)&\" + 0.65 × \"&ROUND(%s,3)",
		             {"DEADLOAD", "WALKLOAD", "WINDLOAD"}});
		v.push_back({"④ 1.2 × Md + 1.2 × Mco + 1.2 × Mw", "=1.2*%s + 1.2*%s + 1.2*%s",
		             "=\"1.2 × \"&ROUND(%s,3)&\" + 1.2 ×\"&ROUND(%s,3)&\" + 1.2 × \"&ROUND(%s,3)",
		             {"DEADLOAD", "COLLISIONLOAD_WALK", "WINDLOAD"}});
	}
	return v;
}

std::vector<Combination> NoLiveLoad(bool bWind, bool bCollision)
{
	// Without live load a barrier still takes its collision load: the dead
	// load with it, and with the wind where there is one.
	const char* const szDisplay2 = "=\"1.3 × \"&ROUND(%s,3)&\" + 1.3 × \"&ROUND(%s,3)";
	const char* const szDisplayWind = "=\"1.3 × \"&ROUND(%s,3)&\" + 0.65 × \"&ROUND(%s,3)";
	std::vector<Combination> v;
	v.push_back({"① 1.3 × Md", "=1.3*%s", "=\"1.3 × \"&ROUND(%s,3)", {"DEADLOAD"}});
	if (bCollision)
		v.push_back({"② 1.3 × Md + 1.3 × Mco", "=1.3*%s + 1.3*%s", szDisplay2, {"DEADLOAD", "COLLISIONLOAD"}});
	if (bWind && !bCollision)
	{
		v.push_back({"② 1.3 × Md + 0.65 × Mw", "=1.3*%s + 0.65*%s", szDisplayWind, {"DEADLOAD", "WINDLOAD"}});
		v.push_back({"③ 1.2 × Md + 1.2 × Mw", "=1.2*%s + 1.2*%s", "=\"1.2 × \"&ROUND(%s,3)&\" + 1.2 × \"&ROUND(%s,3)",
		             {"DEADLOAD", "WINDLOAD"}});
	}
	else if (bWind)
	{
		v.push_back({"③ 1.3 × Md + 0.65 × Mw", "=1.3*%s + 0.65*%s", szDisplayWind, {"DEADLOAD", "WINDLOAD"}});
		v.push_back({"④ 1.2 × Md + 1.2 × Mw + 1.2 × Mco", "=1.2*%s + 1.2*%s + 1.2*%s",
		             "=\"1.2 × \"&ROUND(%s,3)&\" + 1.2 × \"&ROUND(%s,3)&\" + 1.2 × \"&ROUND(%s,3)",
		             {"DEADLOAD", "WINDLOAD", "COLLISIONLOAD"}});
	}
	return v;
}

}  // namespace deck_combination

// The template filled with the addresses of the keys; in the walkway case a
// crowd moment that was not written (a walkway narrower than nothing) counts
// as 0 instead of leaving the formula without its term.
CString CXLDesignFloor::FillCombination(const char* szTemplate, const std::vector<const char*>& keys,
                                        BOOL bWalkway) const
{
	CString strOut;
	size_t i = 0;
	for (const char* p = szTemplate; *p; ++p)
	{
		if (p[0] == '%' && p[1] == 's')
		{
			if (i < keys.size())
			{
				const CString strKey = keys[i++];
				CString strRef = m_pXLCell ? m_pXLCell->GetCellRef(strKey) : CString();
				if (strRef.IsEmpty() && bWalkway && (strKey == "WALKLOAD" || strKey == "COLLISIONLOAD_WALK"))
					strRef = "0";
				strOut += strRef;
			}
			++p;
			continue;
		}
		strOut += *p;
	}
	return strOut;
}

void CXLDesignFloor::WriteCombinationRows(long nIndex, const char* szTitle, const char* szSuffix,
                                          const char* szFormula, const char* szDisplay,
                                          const std::vector<const char*>& keys, BOOL bWalkway)
{
	if (szSuffix)
	{
		PutText(szTitle, "C", "C", 0, 1, 0);
		PutText(szSuffix, "U", "U", 1, 1, 0);
	}
	else
		PutText(szTitle, "C", "C", 1, 1, 0);
	PutText("Mu", "C", "D", 0, 0, 2);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillCombination(szDisplay, keys, bWalkway), "F", "F", 1, 1, 0);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillCombination(szFormula, keys, bWalkway), "F", "H", 0, 0, 6, 0,
	        deck_combination::kResultKeys[nIndex], 3);
	PutText("kN·m/m", "I", "I", 1, 1, 0);
}

void CXLDesignFloor::WriteCantileverLoadCombination()
{
	using namespace deck_combination;
	namespace rec = deck_record;
	CCalcData* pCalc = GetCalcData();
	CDararIzidurApp* pBridge = GetBridge();
	if (pCalc == nullptr || pBridge == nullptr)
		return;
	const long s = GetSide();
	const BOOL bWalkway = rec::Walkway(pCalc, s) != 0;
	const BOOL bWalkwayDesign = rec::Walkway2(pCalc, s) != 0;
	const double dLw = rec::LengthLoad(pCalc, s) * 0.001;
	const double dR = rec::Radius(pCalc, s);
	const BOOL bTank = rec::TankOn(pCalc) != 0;
	const BOOL bTrailer = rec::TrailerOn(pCalc) != 0;

	// The arms of the tank and trailer wheels, measured from the flange of
	// the side's own edge girder, as the dimension block above measures the
	// wheel rows: a right sheet that took girder 0's flange could drop the
	// tank moment its own items carry.
	const double dA = s == 0 ? pBridge->m_dWidthSlabLeft : pBridge->m_dWidthSlabRight;
	const long nGirders = pBridge->GetGirdersu();
	CPlateGirderApp* pGir = nGirders > 0 ? pBridge->GetGirder(s == 0 ? 0 : nGirders - 1) : nullptr;
	const double dF = pGir && m_pBxMinFlange ? pGir->GetLengthSharpOnBx(m_pBxMinFlange, TRUE) : 0.0;
	const double dW = m_pGuardWall ? m_pGuardWall->GetWidth() : 0.0;
	const double dD = m_pGuardWall ? m_pGuardWall->m_D1 : 0.0;
	const double aT = (dA - dF * 0.5 - (dW + dD + kTankWheel)) * 0.001;
	const double aR = (dA - dF * 0.5 - (dW + dD + kTrailerWheel)) * 0.001;

	// The combinations written, and the keys the governing moment takes.
	std::vector<Combination> combos;
	std::vector<const char*> suffixes;
	std::vector<const char*> maxKeys;
	BOOL bWalkwayCase = FALSE;
	// A walkway whose crowd moment stands on the sheet combines it, with the
	// crowd thrust, even where the crowd-load flag is clear (a project saved
	// before the flag existed): the items above the combinations carry the
	// crowd load, so the design moment does too.
	if (bWalkway && (bWalkwayDesign || HasKey("WALKLOAD")))
	{
		bWalkwayCase = TRUE;
		combos = Walkway(HasKey("WINDLOAD"));
	}
	// A walkway without a crowd moment carries no vehicle items either,
	// wherever a wheel could stand: its design moment is that of the dead
	// and the wind load, as on a cantilever without live load, and never a
	// missing one.
	else if (bWalkway || dLw < 0.0)
		combos = NoLiveLoad(HasKey("WINDLOAD"), HasKey("COLLISIONLOAD") && !bWalkway);
	else
	{
		const bool bCent = HasKey("CENTLOAD");
		const bool bCollision = HasKey("COLLISIONLOAD");
		const bool bWind = HasKey("WINDLOAD");
		combos = {RoadwayFirst(bCent), RoadwaySecond(bCent, bCollision), RoadwayThird(bCent, bWind),
		          RoadwayFourth(bWind, bCollision)};
		suffixes.assign(4, bTank || bTrailer ? kSuffixGeneral : nullptr);
		for (const char* k : {"COMPOSEMU1", "COMPOSEMU2", "COMPOSEMU3", "COMPOSEMU4"})
			maxKeys.push_back(k);
		// ⑤ and ⑥ whenever the wheel stands on the cantilever.  Only a
		// positive radius adds the centrifugal term: the centrifugal items
		// are written for such a radius alone, and a tank on a negative one
		// still bears on the cantilever.
		// A wheel that the deck design puts off the cantilever (its tank
		// item is not written, or the trailer's says that it is not needed)
		// has no moment to combine: its combination would name no cell and
		// leave the design moment without a value.
		if (bTank && aT > 0.0 && HasKey("TANKLOAD"))
		{
			// The tank's centrifugal moment exists only where its wheel
			// stands on the side (side value > 0); without it the curve
			// adds nothing rather than an empty term.
			combos.push_back(TankCombination(dR > 0.0 && HasKey("CENTLOAD_TANK")));
			suffixes.push_back(kSuffixTank);
			maxKeys.push_back("COMPOSEMU5");
		}
		if (bTrailer && aR > 0.0 && HasKey("TRAILERLOAD"))
		{
			combos.push_back(TrailerCombination(dR > 0.0 && HasKey("CENTLOAD_TRAILER")));
			suffixes.push_back(kSuffixTrailer);
			maxKeys.push_back("COMPOSEMU6");
		}
	}
	if (maxKeys.empty())
		for (size_t i = 0; i < combos.size(); ++i)
			maxKeys.push_back(kResultKeys[i]);

	// ⑤ and ⑥ keep their own keys when one of them is left out.
	for (size_t i = 0; i < combos.size(); ++i)
	{
		const Combination& c = combos[i];
		const char* szSuffix = i < suffixes.size() ? suffixes[i] : nullptr;
		long nIndex = (long)i;
		if (i >= 4 && szSuffix == kSuffixTrailer)
			nIndex = 5;
		WriteCombinationRows(nIndex, c.szTitle, szSuffix, c.szFormula, c.szDisplay, c.keys, bWalkwayCase);
	}

	SetLines(1);
	if (combos.size() > 1)
	{
		PutText("▷ 극한모멘트는 하중조합중에서 가장 큰 값을 사용", "C", "C", 1, 1, 0);
		PutText("Mu", "C", "D", 0, 0, 6);
		PutText("=", "E", "E", 0, 0, 6);
		// One argument per combination: an empty one would count as 0.
		const size_t n = maxKeys.size() < 2 ? 2 : (maxKeys.size() > 6 ? 6 : maxKeys.size());
		PutText(FillCombination(kMaxTemplates[n - 2], maxKeys, FALSE), "F", "H", 0, 3, 6, 1, "MAXMOMENT", 3);
		PutText("kN·m/m", "I", "I", 1, 1, 0);
	}
	else if (m_pXLCell)
		m_pXLCell->AddCellAlias(m_pXL, "COMPOSEMU1", "MAXMOMENT");
	SetLines(1);
}
