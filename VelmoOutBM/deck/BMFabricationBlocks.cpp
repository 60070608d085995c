// The last blocks of the calculation basis ("산출근거"): rebar fabrication
// (one group of 13 rows per component, kept only when the template's
// read-back cells of the group show a quantity), the steel and paint totals
// of the girders from the steel and paint lists, and the conduits.

#include "VelmoOutBM/bm/VelmoOutBMFormat.h"
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/deck/BMBlockCells.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <Steelrol/BMCreator.h>
#include <Steelrol/PaintCreator.h>
#include <Tabwerk/XLControl.h>

#include <cstdlib>

namespace bm_fabrication_blocks
{
constexpr long kRebarGroups = 4;  // slab, barriers, expansion joints, confining concrete
constexpr long kRowsPerRebarGroup = 13;
constexpr long kRebarHeadRows = 2;
constexpr long kRebarRows = kRebarHeadRows + kRebarGroups * kRowsPerRebarGroup;  // 54
// The keys under which each group leaves its processing quantity.
constexpr const char* kRebarFabKeys[kRebarGroups] = {"SLAB_REBAR_FAB", "GUARD_REBAR_FAB", "JOINT_REBAR_FAB",
	"BIND_REBAR_FAB"};
constexpr long kRowsPerConduit = 6;
constexpr long kConduitRows = 2 + 3 * kRowsPerConduit;  // 20

// A structural steel grade of the steel table: SS400 (KS D 3503), the SM
// and SMA grades and HSB; the bars of the studs and anchors (SD) are not.
bool IsStructuralGrade(const CString& sMat)
{
	return sMat.Find("SM") >= 0 || sMat.Find("HSB") >= 0 || sMat.Left(2) == "SS";
}
}  // namespace bm_fabrication_blocks

// The friction grades hold a "T" and an "F"; the torque-shear grades are
// "S", digits and "T", without an "F".
bool CBMQuantityCalc::IsBoltGrade(const CString& sMat)
{
	if (sMat.Find("T") >= 0 && sMat.Find("F") >= 0)
		return true;
	CString s = sMat;
	s.Trim();
	const int n = s.GetLength();
	if (n < 3 || s[0] != 'S' || s[n - 1] != 'T')
		return false;
	for (int i = 1; i < n - 1; ++i)
		if (s[i] < '0' || s[i] > '9')
			return false;
	return true;
}

CVelmoBMXL::SteelPaintTotals CVelmoBMXL::SumSteelAndPaint(const CBMCreator* pSteel, const CPaintCreator* pPaint)
{
	SteelPaintTotals t;
	if (const CBMRecordList* pList = pSteel ? pSteel->GetList(BM_LIST_THICK) : nullptr)
	{
		for (POSITION pos = pList->GetHeadPosition(); pos;)
		{
			const CBMRecord* pRec = pList->GetNext(pos);
			const CString sMat = pRec->GetStrMaterial();
			if (bm_fabrication_blocks::IsStructuralGrade(sMat))
				t.dSteel += pRec->m_dTWeight;
			if (CBMQuantityCalc::IsBoltGrade(sMat))
				t.dBolt += pRec->m_dTWeight;
		}
	}
	// The paint areas are the paint list's own totals: the members' and
	// splice plates' records and the bolt sets' surfaces, so that this
	// block and the paint quantity book give the same areas.
	if (pPaint != nullptr)
		for (int i = 0; i < CPaintRecord::kAreas; ++i)
			t.dArea[i] = pPaint->GetTotalArea(i);
	return t;
}

void CVelmoBMXL::WriteFabricationBlocks(const bm_block_cells::CBlockCells& c, const CBMOption& opt)
{
	using namespace bm_fabrication_blocks;
	CXLControl* pXL = c.m_pXL;
	long& r = c.m_nRow;

	// Rebar fabrication: the template computes each component's bar weights
	// (SD40 and SD30) from the rebar tables; a component with neither
	// loses its group.
	if (opt.m_bRebarManufacture)
	{
		r += kRebarHeadRows;
		BOOL bUsed[kRebarGroups] = {};
		for (long g = 0; g < kRebarGroups; ++g)
		{
			CString s1, s2;
			s1.Format("AN%ld", r + 5 + kRowsPerRebarGroup * g);
			s2.Format("AN%ld", r + 11 + kRowsPerRebarGroup * g);
			// A cell that holds no number (an error, a text) counts as 0.
			bUsed[g] = std::atof(pXL->GetXL(s1)) != 0.0 || std::atof(pXL->GetXL(s2)) != 0.0;
		}
		// The slab summary's rebar lines read each kept group's SD40 and
		// SD30 processing quantities from here.
		for (long g = 0; g < kRebarGroups; ++g)
		{
			if (bUsed[g])
			{
				CString sSum;
				sSum.Format("'산출근거'!AN%ld+'산출근거'!AN%ld", r + 5, r + 11);
				m_mapRef[kRebarFabKeys[g]] = sSum;
				WriteRebarFabricationLabels(pXL, r);
				r += kRowsPerRebarGroup;
			}
			else
			{
				m_mapRef.RemoveKey(kRebarFabKeys[g]);
				c.Delete(kRowsPerRebarGroup);
			}
		}
	}
	else
	{
		for (const char* szKey : kRebarFabKeys)
			m_mapRef.RemoveKey(szKey);
		c.Delete(kRebarRows);
	}

	// Steel and paint totals of the girders (kgf to t, mm² to m²).
	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	const SteelPaintTotals t =
		SumSteelAndPaint(pDM ? pDM->GetBMStandard() : nullptr, pDM ? pDM->GetPaintStandard() : nullptr);
	r += 1;
	c.Value(t.dSteel * 0.001, "Y", "AB");
	r += 4;
	c.Value(t.dSteel * 0.001, "O", "R");
	const long kAreaSteps[CPaintRecord::kAreas] = {4, 4, 8, 4, 8};
	for (int i = 0; i < CPaintRecord::kAreas; ++i)
	{
		r += kAreaSteps[i];
		c.Value(t.dArea[i] * 1e-6, "O", "R");
	}
	r += 4;
	c.Value(t.dBolt * 0.001, "O", "R");
	r += 3;

	// Conduits of 100, 125 and 150 mm: the left and the right count; a
	// size without a positive count loses its rows.
	if (opt.m_bConduit)
	{
		r += 2;
		const int* counts[3] = {opt.m_nConduit100, opt.m_nConduit125, opt.m_nConduit150};
		for (const int* n : counts)
		{
			if (n[0] > 0 || n[1] > 0)
			{
				r += 1;
				c.Count(n[0], "S", "T");
				r += 1;
				c.Count(n[1], "S", "T");
				r += 4;
			}
			else
				c.Delete(kRowsPerConduit);
		}
	}
	else
		c.Delete(kConduitRows);
}
