// Support settlements and the combinations of the frame models: the
// settlement subsets, the impact, vehicle, pedestrian, wind and design
// combinations of the moving-load model.  Every combination gives the
// result sets "<name> MAX" and "<name> MIN" behind the cases, in the order
// of definition: "DESIGN" and "SETTLE" are defined last.

#include "VelmoCalc/analysis/FemHLLInputs.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"

#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Kelvo/FEMManage.h>

#include <algorithm>

namespace fem_combo
{
// Member kinds of a combination.
constexpr long kCase = 0, kCombo = 1, kMoving = 2;
// Combination types: added, or the envelope of the members.
constexpr long kAdd = 0, kEnve = 1;

// "A1" the girder's first support, "A2" its last, "P%d" the ones between.
// Asked by the support number: the Bx's own end-support tests count the
// horizontal bracing list, which a bridge without bracing leaves empty.
CString SupportName(CDararIzidurApp* pBridge, CPlateBasicIndex* pBx, long& nPier)
{
	const long nJijum = pBx->GetNumberJijum();
	if (nJijum == 0)
		return "A1";
	if (nJijum == pBridge->m_nQtyJigan)
		return "A2";
	CString sz;
	sz.Format("P%d", (int)nPier++);
	return sz;
}
}  // namespace fem_combo

void CFemModelingCalc::MakeCombinationIndex(long k, long n, std::vector<long>& arr)
{
	if (k < 1 || n < k)
		return;
	std::vector<long> a((size_t)k), b((size_t)k);
	for (long i = 0; i < k; ++i)
	{
		a[(size_t)i] = i;
		b[(size_t)i] = n - k + i;
	}
	while (a[0] <= b[0])
	{
		arr.insert(arr.end(), a.begin(), a.end());
		long i = k - 1;
		for (; i >= 0; --i)
		{
			++a[(size_t)i];
			if (a[(size_t)i] <= b[(size_t)i])
				break;
		}
		if (i < 0)
			break;
		for (long j = i + 1; j < k; ++j)
			a[(size_t)j] = a[(size_t)(j - 1)] + 1;
	}
}

double CFemModelingCalc::GetImpactFactor(double dSpan)
{
	double i = 1.0 + 15.0 / (dSpan / 1000.0 + 40.0);
	if (i > 1.3)
		i = 1.3;
	if (i < 0.0)
		i = 0.0;
	return i;
}

double CFemModelingCalc::GetImpactFactor() const
{
	CDararIzidurApp* pBridge = GetBridge();
	if (!pBridge || pBridge->m_nQtyJigan < 1)
		return 1.3;
	double d = pBridge->m_dLengthJigan[0];
	for (long i = 1; i < pBridge->m_nQtyJigan; ++i)
		d = std::min(d, pBridge->m_dLengthJigan[i]);
	return GetImpactFactor(d);
}

void CFemModelingCalc::MakeUZPLoad(CFEMManage* pFEM)
{
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (!pFEM || !pCalc || !m_pCalcStd)
		return;
	const double d = hll_input::Settlement(pCalc) / 1000.0;
	long r = 0, nPier = 1;
	CPlateBasicIndex* pLast = nullptr;
	for (long e = 0; e < pFEM->GetElementSize(); ++e)
	{
		CElement* pElem = pFEM->GetElement((WORD)e);
		if (!(pElem->m_nFlag & ELEMENT_SUPPORT))
			continue;
		CPlateBasicIndex* pBxS = m_pCalcStd->GetBxByJoint(pFEM->GetJoint(pElem->m_nJStt));
		CPlateBasicIndex* pBxE = m_pCalcStd->GetBxByJoint(pFEM->GetJoint(pElem->m_nJEnd));
		CPlateBasicIndex* pSup = nullptr;
		double dPos = 0.0;
		if (pBxS && pBxS->IsJijum())
			pSup = pBxS;
		if (pBxE && pBxE->IsJijum())
		{
			pSup = pBxE;
			dPos = 1.0;
		}
		if (!pSup)
			continue;
		// An element at the support handled just before (the one leaving a
		// support the previous element arrived at) adds nothing: the joint
		// is already moved.
		if (pSup == pLast)
			continue;
		if (pLast && pLast->GetNumberGirder() != pSup->GetNumberGirder())
			nPier = 1;
		pLast = pSup;
		const CString szName = fem_combo::SupportName(GetBridge(), pSup, nPier);
		long c = pFEM->GetLoadCaseByString(szName);
		if (c < 0)
		{
			c = r++;
			pFEM->MakeElementLoadForce((int)c + 1);
			pFEM->m_szLCName.SetAtGrow(c, szName);
			pFEM->m_szLCComment.SetAtGrow(c, szName);
		}
		if (CLoadForce* p = pElem->GetLoadForce(c))
			p->SetDiplacementForce(dPos, CVector(0, 0, -d), "", "");
	}
}

void CFemModelingCalc::MakeUZPCombo(CFEMManage* pFEM)
{
	using namespace fem_combo;
	if (!pFEM || !GetBridge() || GetBridge()->GetGirdersu() < 1)
		return;
	std::vector<CString> names;
	long nPier = 1;
	for (CPlateBasicIndex* pBx : GetJointBxOnGirder(0))
		if (pBx->IsJijum())
			names.push_back(SupportName(GetBridge(), pBx, nPier));
	const long n = (long)names.size();
	// Supports settling together add their effects: "%dN%d" is the sum of
	// one subset of k supports, "%dN" the envelope of the subsets of k, and
	// "SETTLE" the envelope of the single supports and of every subset, so
	// it holds at every point the sum of the adverse settlements
	// (도로교설계기준 2.1.13, the most unfavourable combination).  All n
	// together move the bridge as a rigid body and add nothing.
	for (long k = 2; k <= n - 1; ++k)
	{
		std::vector<long> idx;
		MakeCombinationIndex(k, n, idx);
		for (size_t s = 0, c = 1; s + (size_t)k <= idx.size(); s += (size_t)k, ++c)
		{
			CString sz;
			sz.Format("%dN%d", (int)k, (int)c);
			for (long j = 0; j < k; ++j)
				pFEM->AddCombo(sz, names[(size_t)idx[s + (size_t)j]], kAdd, kCase, 1.0, 0);
		}
	}
	for (long k = 2; k <= n - 1; ++k)
	{
		std::vector<long> idx;
		MakeCombinationIndex(k, n, idx);
		CString sz;
		sz.Format("%dN", (int)k);
		for (size_t c = 1; c <= idx.size() / (size_t)k; ++c)
		{
			CString szSub;
			szSub.Format("%dN%d", (int)k, (int)c);
			pFEM->AddCombo(sz, szSub, kEnve, kCombo, 1.0, 0);
		}
	}
	for (const CString& sz : names)
		pFEM->AddCombo("SETTLE", sz, kEnve, kCase, 1.0, 0);
	for (long k = 2; k <= n - 1; ++k)
	{
		CString sz;
		sz.Format("%dN", (int)k);
		pFEM->AddCombo("SETTLE", sz, kEnve, kCombo, 1.0, 0);
	}
}

void CFemModelingCalc::MakeMovingLoadCombo(CFEMManage* pFEM)
{
	using namespace fem_combo;
	CDararIzidurApp* pBridge = GetBridge();
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (!pFEM || !pBridge || !pCalc || !m_pCalcStd || m_pCalcStd->GetSizeHLLFemData() == 0)
		return;
	CFEMManage* T = m_pCalcStd->GetHLLFemData(hll_input::LiveLoadSection(pCalc));
	if (!T)
		T = m_pCalcStd->GetHLLFemData(0);
	const double i = GetImpactFactor();
	// The military loads take the impact the deck design takes: the stored
	// percentage, or the code's 15 % where the live-load step left none.
	const double iTank = 1.0 + deck_record::TankImpact(pCalc);
	const double iTrail = 1.0 + deck_record::TrailerImpact(pCalc);
	std::vector<CString> vehicles;
	for (long c = 0; c < T->GetLoadCaseSizeOutOfResult(); ++c)
		if (IsLiveCombMaxLC(T->GetLoadCaseName(c)))
			vehicles.push_back(T->GetLoadCaseName(c));
	for (const CString& sz : vehicles)
	{
		const double f = (sz.Find("DB") >= 0 || sz.Find("DL") >= 0) ? i : sz.Find("TANK") >= 0 ? iTank : iTrail;
		pFEM->AddCombo(sz, sz, kEnve, kMoving, f, 1);
	}
	bool bDB = false, bDL = false, bMTY = false;
	for (const CString& sz : vehicles)
	{
		if (sz.Find("DB") >= 0)
		{
			pFEM->AddCombo("DB", sz, kEnve, kCombo, 1.0, 0);
			bDB = true;
		}
		else if (sz.Find("DL") >= 0)
		{
			pFEM->AddCombo("DL", sz, kEnve, kCombo, 1.0, 0);
			bDL = true;
		}
		else
		{
			pFEM->AddCombo("MTY", sz, kEnve, kCombo, 1.0, 0);
			bMTY = true;
		}
	}
	if (bDB)
		pFEM->AddCombo("CAR", "DB", kEnve, kCombo, 1.0, 0);
	if (bDL)
		pFEM->AddCombo("CAR", "DL", kEnve, kCombo, 1.0, 0);
	if (bMTY)
		pFEM->AddCombo("CAR", "MTY", kEnve, kCombo, 1.0, 0);

	std::vector<CString> people;
	for (long k = 0; k < pBridge->GetQtyHDanNode(); ++k)
		if (pBridge->GetValueTypeHDan(k, 1) == 3)
		{
			CString sz;
			sz.Format("PEOPLE-%d", (int)people.size() + 1);
			people.push_back(sz);
			pFEM->AddCombo("LRPEOPLE", sz, kEnve, kCase, 1.0, 0);
		}
	const bool bWalk = !people.empty();
	if (bWalk)
	{
		for (const CString& sz : people)
			pFEM->AddCombo("PEOPLE", sz, kEnve, kCase, 1.0, 0);
		pFEM->AddCombo("PEOPLE", "LRPEOPLE", kEnve, kCombo, 1.0, 1);
		pFEM->AddCombo("PEOCAR", "PEOPLE", kAdd, kCombo, 1.0, 0);
		pFEM->AddCombo("PEOCAR", "CAR", kAdd, kCombo, 1.0, 1);
	}
	// Wind combinations only where the wind cases exist: the wind switch
	// with the wind analysis done, and a noise wall to catch the wind (the
	// wind models of a bridge without walls have no case, and a "WINCAR"
	// or "PECAWIN" naming a "WIND" of no member could not be solved).
	const BOOL bL = hll_input::IsSoundWall(pCalc, 0), bR = hll_input::IsSoundWall(pCalc, 1);
	const bool bWind = hll_input::IsWindLoad(pCalc) && IsWindAnalysed() && (bL || bR);
	if (bWind)
	{
		if (bL && !bR)
		{
			pFEM->AddCombo("WIND", "LLWIND", kEnve, kCase, 1.0, 0);
			pFEM->AddCombo("WIND", "LRWIND", kEnve, kCase, 1.0, 0);
		}
		else if (bR && !bL)
		{
			pFEM->AddCombo("WIND", "RRWIND", kEnve, kCase, 1.0, 0);
			pFEM->AddCombo("WIND", "RLWIND", kEnve, kCase, 1.0, 0);
		}
		else if (bL && bR)
		{
			pFEM->AddCombo("WIND", "LLWIND", kEnve, kCase, 1.0, 0);
			pFEM->AddCombo("WIND", "RRWIND", kEnve, kCase, 1.0, 0);
		}
		const char* szMix = bWalk ? "PECAWIN" : "WINCAR";
		if (bWalk)
			pFEM->AddCombo(szMix, "PEOPLE", kAdd, kCombo, 1.0, 0);
		pFEM->AddCombo(szMix, "CAR", kAdd, kCombo, 1.0, 0);
		pFEM->AddCombo(szMix, "WIND", kAdd, kCombo, 0.5, 0);
	}
	pFEM->AddCombo("DESIGN", "CAR", kEnve, kCombo, 1.0, 0);
	if (bWalk)
		pFEM->AddCombo("DESIGN", "PEOCAR", kEnve, kCombo, 1.0, 0);
	if (bWind)
		pFEM->AddCombo("DESIGN", bWalk ? "PECAWIN" : "WINCAR", kEnve, kCombo, 1.0, 1);
}
