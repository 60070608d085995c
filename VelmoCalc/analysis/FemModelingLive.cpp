// The moving-load frame model's pedestrian and wind cases, its lanes (one
// per girder), vehicles and moving-load cases.  A transverse reaction
// (x, y, z) becomes the frame load (-y, x, -z).

#include "VelmoCalc/analysis/FemHLLInputs.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/FemModelingLoads.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"

#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/SteelGrade.h"

#include <Kelvo/FEMManage.h>

#include <cmath>
#include <cstdlib>

namespace fem_live
{
using fem_loads::NewCase;

CVector ToFrame(const CVector& r) { return CVector(-r.y, r.x, -r.z); }

double RoundHalfUp3(double x) { return x >= 0.0 ? std::floor(x * 1000.0 + 0.5) / 1000.0 : -std::floor(-x * 1000.0 + 0.5) / 1000.0; }
}  // namespace fem_live

int CFemModelingCalc::IsLiveCombMaxLC(const CString& szName)
{
	if (szName.Find("HAND") >= 0 || szName.Find("SOUND") >= 0)
		return 0;
	if (szName.Find("DB") >= 0 || szName.Find("DL") >= 0 || szName.Find("TRAIL") >= 0 || szName.Find("TANK") >= 0)
		return 1;
	return 0;
}

// The class text read as a whole number (leading blanks skipped) picks the
// row of the live-load table; a number outside 1 to 3 takes the first row,
// DB-24, as the report's live-load table does.  The vehicles are named by
// that same row, so that a vehicle never carries the loads of another class.
long CFemModelingCalc::GetLiveLoadTableRow() const
{
	CDararIzidurApp* pBridge = GetBridge();
	const long n = pBridge ? std::atol(pBridge->m_sBridgeGrade) - 1 : 0;
	return n < 0 || n > 2 ? 0 : n;
}

long CFemModelingCalc::GetVehicleNumber() const
{
	static const long kNumber[3] = {24, 18, 13};
	return kNumber[GetLiveLoadTableRow()];
}

namespace fem_live
{
CFEMManage* LiveSection(CVelmoCalcStd* pStd, CCalcData* pCalc)
{
	if (!pStd || pStd->GetSizeHLLFemData() == 0)
		return nullptr;
	CFEMManage* p = pStd->GetHLLFemData(pCalc ? hll_input::LiveLoadSection(pCalc) : 0);
	return p ? p : pStd->GetHLLFemData(0);
}
}  // namespace fem_live

void CFemModelingCalc::MakeForceLive(CFEMManage* pFEM, long& n)
{
	using namespace fem_live;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	CFEMManage* T = LiveSection(m_pCalcStd, pCalc);
	if (!pFEM || !T)
		return;
	for (long c = 0; c < T->GetLoadCaseSizeOutOfResult(); ++c)
	{
		const CString szName = T->GetLoadCaseName(c);
		if (szName.Find("PEOPLE") < 0)
			continue;
		NewCase(pFEM, n, szName, szName);
		for (long e = 0; e < pFEM->GetElementSize(); ++e)
		{
			if (!(pFEM->GetElement((WORD)e)->m_nFlag & ELEMENT_GIRDER))
				continue;
			CJoint* pJ = T->GetJoint((WORD)(GetGirderNoByElemID(e) + 1));
			CResultForce* r = pJ ? pJ->GetResultForce(c) : nullptr;
			const CVector v = r ? ToFrame(r->m_vForce) : CVector();
			fem_loads::WholeElementLoad(pFEM, e, n, v, v);
		}
		++n;
	}
}

BOOL CFemModelingCalc::IsWindAnalysed() const
{
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	CDararIzidurApp* pBridge = GetBridge();
	if (!pCalc || !pBridge || !m_pCalcStd)
		return FALSE;
	if (pCalc->IsDoneWind())
		return TRUE;
	const long n = m_pCalcStd->GetSizeWindFemData();
	const long nNeeded = pBridge->IsByunDanInBridge() ? pBridge->m_nQtyJigan + 1 : 1;
	return n > 0 && n == nNeeded && m_pCalcStd->GetSizeWindResult() == n ? TRUE : FALSE;
}

void CFemModelingCalc::MakeForceWind(CFEMManage* pFEM, long& n)
{
	using namespace fem_live;
	CDararIzidurApp* pBridge = GetBridge();
	CFEMManage* W0 = m_pCalcStd ? m_pCalcStd->GetWindFemData(0) : nullptr;
	if (!pFEM || !pBridge || !W0)
		return;
	const long nG = pBridge->GetGirdersu();
	const BOOL bByun = pBridge->IsByunDanInBridge();
	auto clip = [](CVector v) {
		if (std::fabs(v.x) <= 1e-8)
			v.x = 0.0;
		if (std::fabs(v.y) <= 1e-8)
			v.y = 0.0;
		if (std::fabs(v.z) <= 1e-8)
			v.z = 0.0;
		return v;
	};
	// The wind model's own cases (none on a bridge without noise walls).
	for (long w = 0; w < 2 && w < W0->GetLoadCaseSizeOutOfResult(); ++w)
	{
		const CString szComment = w < W0->m_szLCComment.GetSize() ? W0->m_szLCComment[w] : CString();
		NewCase(pFEM, n, W0->GetLoadCaseName(w), szComment);
		long e = 0;
		for (long g = 0; g < nG; ++g)
		{
			CPlateGirderApp* pGir = pBridge->GetGirder(g);
			const std::vector<CPlateBasicIndex*> arr = GetJointBxOnGirder(g);
			long f = 0;
			for (size_t k = 0; k + 1 < arr.size(); ++k, ++e)
			{
				CFEMManage* A = m_pCalcStd->GetWindFemData(f);
				CFEMManage* B = bByun ? m_pCalcStd->GetWindFemData(f + 1) : A;
				if (!B)
					B = A;
				auto reaction = [&](CFEMManage* M) {
					CJoint* pJ = M ? M->GetJoint((WORD)(nG + g + 2)) : nullptr;
					CResultForce* r = pJ ? pJ->GetResultForce(w) : nullptr;
					return r ? r->m_vForce : CVector();
				};
				const CVector Va = reaction(A), Vb = reaction(B);
				CPlateBasicIndex* pS0 = pGir->GetBxOnJijum(f);
				CPlateBasicIndex* pS1 = pGir->GetBxOnJijum(f + 1);
				const double s0 = pS0 ? pS0->GetStation() : 0.0;
				const double L = pS0 && pS1 ? (pS1->GetStation() - s0) / 1000.0 : 0.0;
				const CVector a = clip(Va), b = clip(Vb);
				const CVector slope = L != 0.0 ? CVector((b.x - a.x) / L, (b.y - a.y) / L, (b.z - a.z) / L) : CVector();
				auto at = [&](double dSta) {
					const double d = (dSta - s0) / 1000.0;
					return CVector(Va.x + slope.x * d, Va.y + slope.y * d, Va.z + slope.z * d);
				};
				const CVector Vs = at(arr[k]->GetStation()), Ve = at(arr[k + 1]->GetStation());
				fem_loads::WholeElementLoad(pFEM, e, n, CVector(-0.5 * Vs.y, 0.5 * Vs.x, -0.5 * Vs.z),
				     CVector(-0.5 * Ve.y, 0.5 * Ve.x, -0.5 * Ve.z));
				if (arr[k + 1]->IsJijum() && bByun)
					++f;
			}
		}
		++n;
	}
}

void CFemModelingCalc::MakeLane(CFEMManage* pFEM)
{
	if (!pFEM)
		return;
	for (long e = 0; e < pFEM->GetElementSize(); ++e)
	{
		if (!(pFEM->GetElement((WORD)e)->m_nFlag & ELEMENT_GIRDER))
			continue;
		CString sz;
		sz.Format("LANE%d", (int)(GetGirderNoByElemID(e) + 1));
		pFEM->AddLane(sz, e + 1, 0.0);
	}
}

void CFemModelingCalc::MakeVehicleClass(CFEMManage* pFEM)
{
	CSteelGrade* pGrade = m_pDataManage ? m_pDataManage->GetSteelGrade() : nullptr;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (!pFEM || !pGrade || !pCalc)
		return;
	const long N = GetVehicleNumber(), r = GetLiveLoadTableRow();
	const double Pf = pGrade->GetDBPf(r) / 1000.0, Pr = pGrade->GetDBPr(r) / 1000.0;
	const double DL = pGrade->GetDL(r), Pm = pGrade->GetDLPm(r) / 1000.0, Ps = pGrade->GetDLPs(r) / 1000.0;
	CString szDB, szDL;
	szDB.Format("DB%d", (int)N);
	szDL.Format("DL%d", (int)N);
	// The rear axle's second spacing makes the spacing variable (4.2 to 9.0 m).
	pFEM->AddVehicleDB(szDB, 0, Pf, 4.2, 0.0);
	pFEM->AddVehicleDB(szDB, 0, Pr, 4.2, 0.0);
	pFEM->AddVehicleDB(szDB, 0, Pr, 4.2, 9.0);
	pFEM->AddVehicleDL(szDL, 0, DL / 3.0, Pm / 3.0, Ps / 3.0, 0.0);
	if (hll_input::IsTank(pCalc))
	{
		// The tank's weight spread over its track length: W/2 per track.
		const double W = hll_input::TankWeight(pCalc), L = hll_input::TankLength(pCalc);
		pFEM->AddVehicleDB("TANK", 0, 0.0, 0.0, 0.0);
		pFEM->AddVehicleDB("TANK", 0, L != 0.0 ? W / 2.0 / L : 0.0, L, 0.0);
	}
	if (hll_input::IsTrailer(pCalc))
	{
		using namespace hll_input;
		pFEM->AddVehicleDB("TRAIL", 0, TrailerLoad(pCalc, 0), 0.0, 0.0);
		pFEM->AddVehicleDB("TRAIL", 0, TrailerLoad(pCalc, 1), TrailerSpacing(pCalc, 0), 0.0);
		pFEM->AddVehicleDB("TRAIL", 0, TrailerLoad(pCalc, 1), TrailerSpacing(pCalc, 1), 0.0);
		pFEM->AddVehicleDB("TRAIL", 0, TrailerLoad(pCalc, 2), TrailerSpacing(pCalc, 2), 0.0);
		pFEM->AddVehicleDB("TRAIL", 0, TrailerLoad(pCalc, 2), TrailerSpacing(pCalc, 3), 0.0);
	}
}

void CFemModelingCalc::MakeVehicle(CFEMManage* pFEM)
{
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (!pFEM || !pCalc)
		return;
	CString szDB, szDL;
	szDB.Format("DB%d", (int)GetVehicleNumber());
	szDL.Format("DL%d", (int)GetVehicleNumber());
	pFEM->AddVehicleClass(szDB, szDB);
	pFEM->AddVehicleClass(szDL, szDL);
	if (hll_input::IsTank(pCalc))
		pFEM->AddVehicleClass("TANK", "TANK");
	if (hll_input::IsTrailer(pCalc))
		pFEM->AddVehicleClass("TRAIL", "TRAIL");
}

void CFemModelingCalc::MakeMovingLoad(CFEMManage* pFEM)
{
	using namespace fem_live;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	CFEMManage* T = LiveSection(m_pCalcStd, pCalc);
	if (!pFEM || !T)
		return;
	const long N = GetVehicleNumber();
	double dFactor[6] = {1.0, 0.0, 0.0, 0.0, 0.0, 0.0};
	for (long c = 0; c < T->GetLoadCaseSizeOutOfResult(); ++c)
	{
		const CString szName = T->GetLoadCaseName(c);
		if (!IsLiveCombMaxLC(szName))
			continue;
		CString szClass;
		if (szName.Find("DB") >= 0)
			szClass.Format("DB%d", (int)N);
		else if (szName.Find("DL") >= 0)
			szClass.Format("DL%d", (int)N);
		else if (szName.Find("TANK") >= 0)
			szClass = "TANK";
		else
			szClass = "TRAIL";
		// The multi-lane reduction of the lane count in the name; a tank or
		// a trailer is one vehicle in one lane.
		if (szName.Left(2) == "DB" || szName.Left(2) == "DL")
		{
			const long m = std::atol(szName.Mid(4));
			dFactor[0] = m == 3 ? 0.9 : m > 3 ? 0.75 : 1.0;
		}
		else
			dFactor[0] = 1.0;
		for (long h = 1; h < T->GetElementSize(); ++h)
		{
			CElement* pElem = T->GetElement((WORD)h);
			CJoint* pJ = T->GetJoint(pElem->m_nJStt);
			if (!pJ || !(pJ->m_nKind & 8))
				continue;
			CResultForce* r = pJ->GetResultForce(c);
			double dR = r ? r->m_vForce.z : 0.0;
			if (dR <= 0.001)
				dR = 0.001;
			CString szLane;
			szLane.Format("LANE%d", (int)h);
			pFEM->AddMovingLoad(szName, 1, dFactor, szClass, szLane, RoundHalfUp3(dR), 1, 1);
		}
	}
}
