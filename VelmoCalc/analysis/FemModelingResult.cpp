// The summaries of the solved frame models: fixed result slots per element
// and per joint in the calculation manager's result arrays, with the dead,
// live, settlement and total envelopes.  Element components: 0 shear (f1),
// 1 weak-axis moment (f5), 2 axial (f3), 3 lateral shear (f4), 4 bending
// moment (f2, sagging positive), 5 torsion (f6); joint vectors: 6 the
// reaction, 7 the displacement.

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"

#include "VelmoData/bridge/DararIzidurApp.h"

#include <Kelvo/FEMManage.h>

#include <array>
#include <cmath>

namespace fem_result
{
// Library force f(k) that each summary component takes.
constexpr int kFromLibrary[6] = {0, 4, 2, 3, 1, 5};

bool HasElementResults(CFEMManage* p) { return p && p->GetTotalResultSize(1) > 0; }
bool HasJointResults(CFEMManage* p) { return p && p->GetTotalResultSize(0) > 0; }

void CopyPoints(const CResultForce* r, CElementResult* pRec, int k)
{
	for (int p = 0; p < r->GetPointSize() && p < CElementResult::kPoint; ++p)
		for (int c = 0; c < 6; ++c)
			pRec->m_dValue[k][c][p] = r->GetForce(p, kFromLibrary[c]);
}

// One result set of every element into slot k: set nSet, or with
// nFromEnd > 0 the element's own set counted from its last one (1 the
// last); an element without that set is skipped.
void CopyElementSet(CFEMManage* pFEM, CResultArray* pRes, long nSet, long nFromEnd, int k)
{
	if (!pFEM || !pRes)
		return;
	for (long e = 0; e < pFEM->GetElementSize(); ++e)
	{
		CElement* pElem = pFEM->GetElement((WORD)e);
		CElementResult* pRec = pRes->GetElementResult(e);
		const long nSize = pElem->GetResultSize();
		const long n = nFromEnd > 0 ? nSize - nFromEnd : nSet;
		if (!pRec || n < 0 || n >= nSize)
			continue;
		if (const CResultForce* r = pElem->GetResultForce(n))
			CopyPoints(r, pRec, k);
	}
}

void CopyJointSet(CFEMManage* pFEM, CResultArray* pRes, long nSet, int s)
{
	if (!pFEM || !pRes || nSet < 0)
		return;
	for (long j = 0; j < pFEM->GetJointSize(); ++j)
	{
		CJoint* pJ = pFEM->GetJoint((WORD)j);
		CJointResult* pRec = pRes->GetJointResult(j);
		const CResultForce* r = pJ->GetResultForce(nSet);
		if (!pRec || !r)
			continue;
		pRec->m_vValue[s][CJointResult::kReaction] = r->m_vForce;
		pRec->m_vValue[s][CJointResult::kDisplace] = r->m_vDisp;
	}
}

void CopyNamed(CFEMManage* pFEM, CResultArray* pRes, const char* szName, int k)
{
	if (pFEM)
		CopyElementSet(pFEM, pRes, pFEM->GetLoadCaseIndex(szName), 0, k);
}
}  // namespace fem_result

void CFemModelingCalc::MakeResultData()
{
	if (!m_pCalcStd)
		return;
	const long n = GetFrameAnalysisSize();
	m_pCalcStd->EmptyResultArray(n);
	for (long i = 0; i < n; ++i)
	{
		const long nKind = m_pCalcStd->GetAnalysisTypeByIndex(i);
		CFEMManage* pFEM = m_pCalcStd->GetModelingFemData(nKind);
		CResultArray* pRes = m_pCalcStd->GetModelingResult(nKind);
		if (!pRes)
			continue;
		pRes->MakeElementResult(pFEM ? pFEM->GetElementSize() : 0);
		pRes->MakeJointResult(pFEM ? pFEM->GetJointSize() : 0);
	}
}

namespace fem_result
{
// The last two sets of a model into slots k and k + 1.
template <class Sets>
void CopyLastTwo(CFEMManage* pFEM, CResultArray* pRes, int k)
{
	Sets::Copy(pFEM, pRes, pFEM->GetLoadCaseSize() - 2, k);
	Sets::Copy(pFEM, pRes, pFEM->GetLoadCaseSize() - 1, k + 1);
}

// The result arrays of the model kinds 0 to 4.
using KindResults = std::array<CResultArray*, 5>;

// The element summary: section forces per element and point.
struct ElementSets
{
	static bool Has(CFEMManage* p) { return HasElementResults(p); }
	static void Copy(CFEMManage* pFEM, CResultArray* pRes, long nSet, int k) { CopyElementSet(pFEM, pRes, nSet, 0, k); }

	// The temporary state of a continuous turnover girder: the larger of
	// "TMPSTCON" MAX and MIN in magnitude, the minimum on a tie.
	static void CopyTemporary(CFEMManage* p0, CResultArray* r0)
	{
		for (long e = 0; e < p0->GetElementSize(); ++e)
		{
			CElement* pElem = p0->GetElement((WORD)e);
			CElementResult* pRec = r0 ? r0->GetElementResult(e) : nullptr;
			const CResultForce* a = pElem->GetResultForce(2);
			const CResultForce* b = pElem->GetResultForce(3);
			if (!pRec || !a || !b)
				continue;
			for (int p = 0; p < a->GetPointSize() && p < CElementResult::kPoint; ++p)
				for (int c = 0; c < 6; ++c)
				{
					const double va = a->GetForce(p, kFromLibrary[c]), vb = b->GetForce(p, kFromLibrary[c]);
					pRec->m_dValue[2][c][p] = std::fabs(vb) >= std::fabs(va) ? vb : va;
				}
		}
	}

	// The live-load envelopes from each element's own last two sets, then
	// the crowd-and-car sets (the car alone where there is no crowd).
	static void CopyLive(CFEMManage* p3, CResultArray* r3)
	{
		CopyElementSet(p3, r3, 0, 2, 7);
		CopyElementSet(p3, r3, 0, 1, 8);
		const bool bPeoCar = p3->GetLoadCaseIndex("PEOCAR MAX") >= 0;
		CopyNamed(p3, r3, bPeoCar ? "PEOCAR MAX" : "CAR MAX", 9);
		CopyNamed(p3, r3, p3->GetLoadCaseIndex("PEOCAR MIN") >= 0 ? "PEOCAR MIN" : "CAR MIN", 10);
	}

	// The totals, in the kind-0 records: 27 the dead load with the live
	// and settlement maxima, 28 with their minima.
	static void AddTotals(CFEMManage* p0, const KindResults& res, BOOL bTU)
	{
		const long nSet = p0->GetLoadCaseSize() - (bTU ? 1 : 2);
		for (long e = 0; e < p0->GetElementSize(); ++e)
		{
			CElement* pElem = p0->GetElement((WORD)e);
			const CResultForce* r = nSet >= 0 ? pElem->GetResultForce(nSet) : nullptr;
			CElementResult* a = res[0]->GetElementResult(e);
			if (!r || !a)
				continue;
			CElementResult* b = bTU && res[1] ? res[1]->GetElementResult(e) : nullptr;
			CElementResult* c2 = res[2] ? res[2]->GetElementResult(e) : nullptr;
			CElementResult* c3 = res[3] ? res[3]->GetElementResult(e) : nullptr;
			CElementResult* c4 = res[4] ? res[4]->GetElementResult(e) : nullptr;
			for (int p = 0; p < r->GetPointSize() && p < CElementResult::kPoint; ++p)
				for (int c = 0; c < 6; ++c)
				{
					double dDead = a->m_dValue[0][c][p] + (c2 ? c2->m_dValue[6][c][p] : 0.0);
					// A continuous turnover girder carries the restraint concrete
					// of its positive-moment zones on the steel section (kind 0,
					// result 1) and the rest after turning (kind 1); both are dead
					// load.  The temporary state (result 2) is their envelope with
					// the steel, not a load of its own.
					if (bTU)
						dDead += a->m_dValue[1][c][p] +
						         (b ? b->m_dValue[3][c][p] + b->m_dValue[4][c][p] + b->m_dValue[5][c][p] : 0.0);
					else
						dDead += a->m_dValue[5][c][p];
					a->m_dValue[27][c][p] =
					    dDead + (c3 ? c3->m_dValue[7][c][p] : 0.0) + (c4 ? c4->m_dValue[11][c][p] : 0.0);
					a->m_dValue[28][c][p] =
					    dDead + (c3 ? c3->m_dValue[8][c][p] : 0.0) + (c4 ? c4->m_dValue[12][c][p] : 0.0);
				}
		}
	}
};

// The joint summary: reaction and displacement vectors per joint.
struct JointSets
{
	static bool Has(CFEMManage* p) { return HasJointResults(p); }
	static void Copy(CFEMManage* pFEM, CResultArray* pRes, long nSet, int k) { CopyJointSet(pFEM, pRes, nSet, k); }
	static void CopyTemporary(CFEMManage* p0, CResultArray* r0) { CopyJointSet(p0, r0, 2, 2); }
	static void CopyLive(CFEMManage* p3, CResultArray* r3) { CopyLastTwo<JointSets>(p3, r3, 7); }

	// The totals, in the kind-0 records: 13 the dead load with the live and
	// settlement maxima, 14 with their minima.
	static void AddTotals(CFEMManage* p0, const KindResults& res, BOOL bTU)
	{
		for (long j = 0; j < p0->GetJointSize(); ++j)
		{
			CJointResult* a = res[0]->GetJointResult(j);
			if (!a)
				continue;
			CJointResult* b = bTU && res[1] ? res[1]->GetJointResult(j) : nullptr;
			CJointResult* c2 = res[2] ? res[2]->GetJointResult(j) : nullptr;
			CJointResult* c3 = res[3] ? res[3]->GetJointResult(j) : nullptr;
			CJointResult* c4 = res[4] ? res[4]->GetJointResult(j) : nullptr;
			for (int v : {CJointResult::kReaction, CJointResult::kDisplace})
			{
				CVector d = a->m_vValue[0][v];
				if (c2)
					d += c2->m_vValue[6][v];
				if (bTU)
				{
					// The positive-moment restraint concrete once; the temporary
					// state (slot 2) is steel plus that concrete again.
					d += a->m_vValue[1][v];
					if (b)
					{
						d += b->m_vValue[3][v];
						d += b->m_vValue[4][v];
						d += b->m_vValue[5][v];
					}
				}
				else
					d += a->m_vValue[5][v];
				CVector dMax = d, dMin = d;
				if (c3)
				{
					dMax += c3->m_vValue[7][v];
					dMin += c3->m_vValue[8][v];
				}
				if (c4)
				{
					dMax += c4->m_vValue[11][v];
					dMin += c4->m_vValue[12][v];
				}
				a->m_vValue[13][v] = dMax;
				a->m_vValue[14][v] = dMin;
			}
		}
	}
};

// One summary, element or joint: the slots that copy a solved set, model
// by model (the steel model 0, the turned girder 1, model 2, the live
// loads 3 and model 4), then the totals.
template <class Sets>
void Summarize(CVelmoCalcStd* pStd, CDararIzidurApp* pBridge)
{
	if (!pBridge || !pStd)
		return;
	const BOOL bTU = pBridge->IsTUGir();
	KindResults res;
	for (long nKind = 0; nKind < (long)res.size(); ++nKind)
		res[(size_t)nKind] = pStd->GetModelingResult(nKind);
	CFEMManage* p0 = pStd->GetModelingFemData(0);
	if (Sets::Has(p0))
	{
		Sets::Copy(p0, res[0], 0, 0);
		if (!bTU)
			Sets::Copy(p0, res[0], 1, 5);
		else if (pBridge->IsTUContinuousSpan())
		{
			Sets::Copy(p0, res[0], 1, 1);
			Sets::CopyTemporary(p0, res[0]);
		}
	}
	if (bTU)
	{
		CFEMManage* p1 = pStd->GetModelingFemData(1);
		if (Sets::Has(p1))
		{
			long nSet = 0;
			Sets::Copy(p1, res[1], nSet++, 3);
			if (pBridge->m_nQtyJigan < 2)
				Sets::Copy(p1, res[1], nSet++, 4);
			Sets::Copy(p1, res[1], nSet, 5);
		}
	}
	CFEMManage* p2 = pStd->GetModelingFemData(2);
	if (Sets::Has(p2))
		Sets::Copy(p2, res[2], 0, 6);
	CFEMManage* p3 = pStd->GetModelingFemData(3);
	if (Sets::Has(p3))
		Sets::CopyLive(p3, res[3]);
	CFEMManage* p4 = pStd->GetModelingFemData(4);
	if (Sets::Has(p4))
		CopyLastTwo<Sets>(p4, res[4], 11);
	if (p0 && res[0])
		Sets::AddTotals(p0, res, bTU);
}
}  // namespace fem_result

void CFemModelingCalc::MakeSummaryOfElementForce()
{
	fem_result::Summarize<fem_result::ElementSets>(m_pCalcStd, GetBridge());
}

void CFemModelingCalc::MakeSummaryOfJointForce()
{
	fem_result::Summarize<fem_result::JointSets>(m_pCalcStd, GetBridge());
}

namespace fem_result
{
void MaxMin(CVelmoCalcStd* pStd, const char* szMax, const char* szMin, int kMax, int kMin)
{
	CFEMManage* p3 = pStd ? pStd->GetModelingFemData(3) : nullptr;
	CResultArray* r3 = pStd ? pStd->GetModelingResult(3) : nullptr;
	if (!p3 || !r3)
		return;
	CopyNamed(p3, r3, szMax, kMax);
	CopyNamed(p3, r3, szMin, kMin);
}
}  // namespace fem_result

void CFemModelingCalc::MakeMaxMinForceDB() { fem_result::MaxMin(m_pCalcStd, "DB MAX", "DB MIN", 13, 14); }
void CFemModelingCalc::MakeMaxMinForceDL() { fem_result::MaxMin(m_pCalcStd, "DL MAX", "DL MIN", 15, 16); }
void CFemModelingCalc::MakeMaxMinForceMTY() { fem_result::MaxMin(m_pCalcStd, "MTY MAX", "MTY MIN", 17, 18); }
void CFemModelingCalc::MakeMaxMinForcePeople()
{
	fem_result::MaxMin(m_pCalcStd, "PEOPLE MAX", "PEOPLE MIN", 19, 20);
}
void CFemModelingCalc::MakeMaxMinForceWind() { fem_result::MaxMin(m_pCalcStd, "WIND MAX", "WIND MIN", 21, 22); }
