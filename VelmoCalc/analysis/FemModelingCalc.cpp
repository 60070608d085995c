#include "VelmoCalc/analysis/FemModelingCalc.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <algorithm>
#include <mutex>

namespace fem_modeling
{
// Hash size of the coefficient maps.
constexpr UINT kMapHashSize = 17;
// Bx kinds that can be joints of the frame model.
constexpr uint64_t kJointMask = BX_CROSSBEAM_VBRACING | BX_SPLICE;
}  // namespace fem_modeling

CFemModelingCalc::CFemModelingCalc(CDataManage* pDataManage, CVelmoCalcStd* pCalcStd)
    : m_pDataManage(pDataManage), m_pCalcStd(pCalcStd)
{
	m_MapSecCo.InitHashTable(fem_modeling::kMapHashSize);
	m_MapSecCoCR.InitHashTable(fem_modeling::kMapHashSize);
}

CFemModelingCalc::~CFemModelingCalc() = default;

CDararIzidurApp* CFemModelingCalc::GetBridge() const { return m_pDataManage ? m_pDataManage->GetBridge() : nullptr; }

CPlateGirderApp* CFemModelingCalc::GetGirder(long nG) const
{
	CDararIzidurApp* pBridge = GetBridge();
	return pBridge ? pBridge->GetGirder(nG) : nullptr;
}

BOOL CFemModelingCalc::IsTUGir() const
{
	CDararIzidurApp* pBridge = GetBridge();
	return pBridge && pBridge->IsTUGir() ? TRUE : FALSE;
}

BOOL CFemModelingCalc::IsJointBx(const CPlateBasicIndex* pBx)
{
	return pBx && (pBx->IsState(fem_modeling::kJointMask)) && pBx->IsJoint() ? TRUE : FALSE;
}

bool CFemModelingCalc::JointTable::Fits(CDararIzidurApp* pB, uint64_t nNow) const
{
	if (pB != pBridge || nNow != nStamp || (long)girders.size() != pB->GetGirdersu())
		return false;
	for (long g = 0; g < (long)girders.size(); ++g)
		if (girders[(size_t)g] != pB->GetGirder(g))
			return false;
	return true;
}

std::shared_ptr<const CFemModelingCalc::JointTable> CFemModelingCalc::GetJointTable() const
{
	// The tables of the bridges asked about lately (a program has one
	// bridge; tests make many), newest last.
	constexpr size_t kKeptTables = 4;
	static std::mutex g_tableMutex;
	static std::vector<std::shared_ptr<const JointTable>> g_tables;
	CDararIzidurApp* pBridge = GetBridge();
	if (!pBridge)
		return nullptr;
	std::lock_guard<std::mutex> lock(g_tableMutex);
	const uint64_t nStamp = CPlateBasicIndex::GetEditStamp();
	for (const auto& p : g_tables)
		if (p->Fits(pBridge, nStamp))
			return p;
	auto pTable = std::make_shared<JointTable>();
	pTable->pBridge = pBridge;
	pTable->nStamp = nStamp;
	const long nGirders = std::max(0L, pBridge->GetGirdersu());
	pTable->girders.resize((size_t)nGirders);
	pTable->joints.resize((size_t)nGirders);
	pTable->first.assign((size_t)nGirders + 1, 0);
	for (long g = 0; g < nGirders; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		pTable->girders[(size_t)g] = pGir;
		if (pGir)
		{
			CPlateBxFinder finder(pGir);
			for (CPlateBasicIndex* pBx = finder.GetBxFirst(fem_modeling::kJointMask); pBx; pBx = finder.GetBxNext())
				if (pBx->IsJoint())
					pTable->joints[(size_t)g].push_back(pBx);
		}
		pTable->first[(size_t)g + 1] = pTable->first[(size_t)g] + (long)pTable->joints[(size_t)g].size();
	}
	// Tables of lists that have changed since are of no use any more.
	std::erase_if(g_tables, [nStamp](const auto& p) { return p->nStamp != nStamp; });
	if (g_tables.size() >= kKeptTables)
		g_tables.erase(g_tables.begin());
	g_tables.push_back(pTable);
	return pTable;
}

void CFemModelingCalc::ForEachJointBx(const std::function<bool(long, CPlateBasicIndex*)>& fn) const
{
	const std::shared_ptr<const JointTable> t = GetJointTable();
	if (!t)
		return;
	for (size_t g = 0; g < t->joints.size(); ++g)
		for (CPlateBasicIndex* pBx : t->joints[g])
			if (!fn((long)g, pBx))
				return;
}

long CFemModelingCalc::GetQtyJointOnGirder(long nG) const
{
	const std::shared_ptr<const JointTable> t = GetJointTable();
	return t ? t->JointsOn(nG) : 0;
}

// Counted by the joint filter on every bridge, so that a splice that is a
// joint (a shifted splice) moves the numbers exactly as the build does.
long CFemModelingCalc::GetJointNoByBx(const CPlateBasicIndex* pBx) const
{
	if (!pBx)
		return -1;
	const long nG = pBx->GetNumberGirder();
	const std::shared_ptr<const JointTable> t = GetJointTable();
	long n = 0;
	for (long g = 0; t && g < (long)t->joints.size(); ++g)
	{
		if (g > nG)
			return n;
		for (CPlateBasicIndex* p : t->joints[(size_t)g])
		{
			if (p == pBx)
				return n;
			++n;
		}
	}
	return n;
}
