#include "VelmoCalc/analysis/VelmoCalcStd.h"

#include "VelmoCalc/analysis/CantileverTableText.h"
#include "VelmoCalc/analysis/ExpansionJointFollow.h"
#include "VelmoCalc/analysis/OwnedArrays.h"
#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Kelvo/FEMManage.h>
#include <QzBaseDesign/DesignExpansionJoint.h>

#include <cmath>
#include <cstdlib>
#include <mfc/RecordVersion.h>

CVelmoCalcStd::CVelmoCalcStd(CDataManage* pDataManage)
    : m_pDataManage(pDataManage), m_pCalcFloor(new CCalcFloor(pDataManage)),
      m_pCalcGeneral(new CCalcGeneral(pDataManage)), m_pDesignExpansionJoint(new CDesignExpansionJoint)
{
}

CVelmoCalcStd::~CVelmoCalcStd()
{
	for (CFemArray* a : {&m_arrHLLFem, &m_arrModelingFem, &m_arrWindFem, &m_arrInfluenceFem, &m_arrSectionStressFem,
	                     &m_arrCantileverFem})
		Resize(*a, 0);
	MakeResultArray(0);
	delete m_pCalcFloor;
	delete m_pCalcGeneral;
	delete m_pDesignExpansionJoint;
}

void CVelmoCalcStd::Resize(CFemArray& arr, long n) { owned_arrays::Resize(arr, n); }

void CVelmoCalcStd::SerializeModels(CArchive& ar, CFemArray& arr)
{
	owned_arrays::Serialize(ar, arr, kMaxModels, kMinModelBytes);
}

void CVelmoCalcStd::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << (int)kVersion << (int)0 << m_nReservedOption << m_dReservedFactor << (int)0 << (int)0;
		// The joints are stored with the bridge they are stored with.
		expansion_joints::FollowBridge(*m_pDesignExpansionJoint, m_pDataManage);
		m_pDesignExpansionJoint->Serialize(ar);
	}
	else
	{
		int nVersion = 0, nIgnored = 0;
		ar >> nVersion;
		AfxCheckRecordVersion(nVersion, kVersion, "CVelmoCalcStd");
		// The section check points of the project open before point at its
		// Bx, which the project read now replaces: they are made again from
		// the new girders when next asked for.
		m_vByundanInfo.clear();
		m_vExtraDanmyun.clear();
		NoteSectionPointsMade(false);
		if (nVersion < 0)
			AfxThrowArchiveException(CArchiveException::badSchema, NULL, "calculation manager version");
		ar >> nIgnored >> m_nReservedOption >> m_dReservedFactor >> nIgnored >> nIgnored;
		if (nVersion >= 1)
			m_pDesignExpansionJoint->Serialize(ar);
		if (nVersion < 3)
		{
			// A project of these versions stored no models: none of a
			// project open before may stay behind.
			for (CFemArray* a :
			     {&m_arrHLLFem, &m_arrModelingFem, &m_arrWindFem, &m_arrInfluenceFem, &m_arrCantileverFem})
				Resize(*a, 0);
			MakeResultArray(0);
			return;
		}
	}
	// The reserved texts and the models, stored and read alike.
	m_arrReservedText.Serialize(ar);
	for (CFemArray* a : {&m_arrHLLFem, &m_arrModelingFem, &m_arrWindFem, &m_arrInfluenceFem, &m_arrCantileverFem})
		SerializeModels(ar, *a);
	// One result set per frame model read, without records: the results held
	// before belong to the models the project read has replaced, and are
	// summarised again from the models read.
	if (ar.IsLoading())
		EmptyResultArray(GetSizeModelingFemData());
}

CDararIzidurApp* CVelmoCalcStd::GetBridge() const { return m_pDataManage ? m_pDataManage->GetBridge() : nullptr; }
CCalcData* CVelmoCalcStd::GetCalcData() const { return m_pDataManage ? m_pDataManage->GetCalcData() : nullptr; }

BOOL CVelmoCalcStd::IsTUGir() const
{
	CDararIzidurApp* pBridge = GetBridge();
	return pBridge != nullptr && pBridge->IsTUGir();
}

long CVelmoCalcStd::GetAnalysisTypeByIndex(long nIndex) const
{
	if (nIndex < 1 || nIndex > 4)
		return 0;
	if (IsTUGir())
		return nIndex;
	return nIndex == 4 ? 4 : nIndex + 1;
}

long CVelmoCalcStd::GetModelingIndex(long nKind) const
{
	long nIndex = 0;
	if (IsTUGir())
		nIndex = (nKind >= 1 && nKind <= 4) ? nKind : 0;
	else if (nKind == 1 || nKind == 2)
		nIndex = 1;
	else if (nKind == 3)
		nIndex = 2;
	else if (nKind == 4)
		nIndex = 3;
	return nIndex;
}

CFEMManage* CVelmoCalcStd::GetModelingFemData(long nKind) const { return At(m_arrModelingFem, GetModelingIndex(nKind)); }

void CVelmoCalcStd::MakeModelingFemData(long n)
{
	if (n < 0)
		return;
	Resize(m_arrModelingFem, n);
	MakeResultArray(n);
}

void CVelmoCalcStd::RemoveModelingFemData()
{
	Resize(m_arrModelingFem, 0);
	MakeResultArray(0);
}

void CVelmoCalcStd::MakeResultArray(long n) { owned_arrays::Resize(m_arrModelingResult, n); }

void CVelmoCalcStd::EmptyResultArray(long n)
{
	MakeResultArray(n);
	for (CResultArray* p : m_arrModelingResult)
		p->SetRecordsAside();
}

CResultArray* CVelmoCalcStd::GetModelingResult(long nKind) const
{
	long i = GetModelingIndex(nKind);
	return i < (long)m_arrModelingResult.size() ? m_arrModelingResult[(size_t)i] : nullptr;
}

void CVelmoCalcStd::Remove3DFrameResultData()
{
	for (CFEMManage* p : m_arrModelingFem)
		p->RemoveResultData();
}

long CVelmoCalcStd::CountResults(const CFemArray& arr)
{
	long n = 0;
	for (const CFEMManage* p : arr)
		if (p->GetTotalResultSize(2) > 0)
			++n;
	return n;
}

CPlateBasicIndex* CVelmoCalcStd::GetBxByJoint(const CJoint* pJoint) const
{
	CDararIzidurApp* pBridge = GetBridge();
	if (!pJoint || !pBridge || pJoint->m_nGirder < 0 || pJoint->m_nGirder >= pBridge->GetGirdersu())
		return nullptr;
	CPlateGirderApp* pGir = pBridge->GetGirder(pJoint->m_nGirder);
	return pGir ? pGir->GetBxByStation(pJoint->GetStation(), 0) : nullptr;
}

const CDanMyunProp* CVelmoCalcStd::GetByundan(long nG, long i) const
{
	if (nG < 0 || nG >= (long)m_vByundanInfo.size())
		return nullptr;
	const std::vector<CDanMyunProp>& v = m_vByundanInfo[(size_t)nG];
	return i >= 0 && i < (long)v.size() ? &v[(size_t)i] : nullptr;
}

long CVelmoCalcStd::GetSizeByundanInfo(long nG) const
{
	return nG >= 0 && nG < (long)m_vByundanInfo.size() ? (long)m_vByundanInfo[(size_t)nG].size() : 0;
}

bool CVelmoCalcStd::HasCurrentSectionPoints() const
{
	return GetSizeByundanInfo(0) > 0 && (!m_bPointsStamped || m_nPointsStamp == CPlateBasicIndex::GetEditStamp());
}

void CVelmoCalcStd::NoteSectionPointsMade(bool bWhole)
{
	m_bPointsStamped = bWhole;
	m_nPointsStamp = bWhole ? CPlateBasicIndex::GetEditStamp() : 0;
}

double CVelmoCalcStd::GetStationOnByundanInfo(long nG, long i) const
{
	const CDanMyunProp* p = GetByundan(nG, i);
	return p && p->m_pBx ? p->m_pBx->GetStation() : 0.0;
}

BOOL CVelmoCalcStd::IsByunDanMyunOnByundanInfo(long nG, long i) const
{
	const CDanMyunProp* p = GetByundan(nG, i);
	return p && p->IsByunDanMyun() ? TRUE : FALSE;
}

long CVelmoCalcStd::GetIndexOnByundanInfo(long nG, long i) const
{
	const CDanMyunProp* p = GetByundan(nG, i);
	return p ? p->GetIndexUsedMaterial() : -1;
}

void CVelmoCalcStd::SetExtraDanmyun(CSectionJewon& Jewon)
{
	for (const CSectionJewon& kept : m_vExtraDanmyun)
	{
		if (Jewon == kept)
		{
			Jewon.m_nIndex = kept.m_nIndex;
			return;
		}
	}
	// Extra sections are numbered after the plain (not variable) girder
	// frame sections of the first frame model (kind 0: the cross-beam
	// sections listed after them are not girder sections), in the order the
	// check meets them, so that the section lists that count the kind-0
	// sections find them next.
	long nPlain = 0;
	if (CFEMManage* pFEM = GetModelingFemData(0))
		for (long i = 0; i < pFEM->GetFrameSectionSize(); ++i)
			if (const CFrameSection* p = pFEM->GetFrameSection(i); p->m_nKind == 0 && !p->IsTaper())
				++nPlain;
	Jewon.m_nIndex = nPlain + (long)m_vExtraDanmyun.size();
	m_vExtraDanmyun.push_back(Jewon);
}

namespace velmo_calc_std
{
// The ten result sets of the cantilever tables, in column order.
enum
{
	kBefore,
	kAfter,
	kLiveMax,
	kLiveMin,
	kWindMax,
	kWindMin,
	kCFMax,
	kCFMin,
	kCrashMax,
	kCrashMin,
	kCaseCount
};
constexpr const char* kCaseName[kCaseCount] = {"BEFORE",   "AFTER",   "LIVE MAX", "LIVE MIN",  "WIND MAX",
                                               "WIND MIN", "CF MAX",  "CF MIN",   "CRASH MAX", "CRASH MIN"};
// Elements of this section are the cross members, left out of the tables.
constexpr const char* kCrossSection = "CROSS";

// The result set of a column.  The dead loads before and after composite
// action are combinations of static cases, so their sets are named with
// " MAX" (equal to " MIN"); a model that has the plain name keeps it.
long FindCase(const CFEMManage* pFEM, int nCol)
{
	if (nCol == kBefore || nCol == kAfter)
		return CVelmoCalcStd::FindCantileverCase(pFEM, kCaseName[nCol]);
	return pFEM->GetLoadCaseIndex(kCaseName[nCol]);
}

// The twelve texts of a row: the ten columns, total max and total min.
void FormatValues(const double (&d)[kCaseCount], CString (&sz)[kCaseCount + 2])
{
	const double dMax = d[kBefore] + d[kAfter] + d[kLiveMax] + d[kWindMax] + d[kCFMax] + d[kCrashMax];
	const double dMin = d[kBefore] + d[kAfter] + d[kLiveMin] + d[kWindMin] + d[kCFMin] + d[kCrashMin];
	for (int i = 0; i < kCaseCount; ++i)
		sz[i].Format("%10.3lf", d[i]);
	sz[kCaseCount].Format("%10.3lf", dMax);
	sz[kCaseCount + 1].Format("%10.3lf", dMin);
}
}  // namespace velmo_calc_std

long CVelmoCalcStd::FindCantileverCase(const CFEMManage* pFEM, const CString& szName)
{
	if (pFEM == nullptr)
		return -1;
	long n = pFEM->GetLoadCaseIndex(szName);
	if (n < 0)
		n = pFEM->GetLoadCaseIndex(szName + " MAX");
	return n;
}

void CVelmoCalcStd::GetCantileverElementForceOutput(CStringArray& arr) const
{
	using namespace velmo_calc_std;
	namespace tx = cantilever_table;
	CFEMManage* pFEM = GetCantileverFemData(0);
	if (!pFEM)
		return;
	// Columns of the solver's element force record: moment, shear, torsion.
	const struct
	{
		const char* szTitle;
		int nForce;
	} kTable[] = {{" < BENDING MOMENT >", 1}, {" < SHEAR FORCE >", 0}, {" < TORSION MOMENT >", 5}};

	long nCase[kCaseCount];
	for (int c = 0; c < kCaseCount; ++c)
		nCase[c] = FindCase(pFEM, c);

	arr.Add(tx::kElemTitle);
	for (const auto& t : kTable)
	{
		arr.Add(t.szTitle);
		for (const char* sz : tx::kElemHead)
			arr.Add(sz);
		for (long e = 0; e < pFEM->GetElementSize(); ++e)
		{
			CElement* pElem = pFEM->GetElement((WORD)e);
			if (!pElem || pElem->m_szFrameSectionName == kCrossSection)
				continue;
			for (int nEnd = 0; nEnd < 2; ++nEnd)
			{
				double d[kCaseCount] = {};
				for (int c = 0; c < kCaseCount; ++c)
				{
					CResultForce* pRes = nCase[c] < 0 ? nullptr : pElem->GetResultForce(nCase[c]);
					if (pRes)
						d[c] = pRes->GetForce(nEnd == 0 ? 0 : pRes->GetPointSize() - 1, t.nForce);
				}
				CString sz[kCaseCount + 2];
				FormatValues(d, sz);
				CString szRow;
				szRow.Format(tx::kElemRow, (int)e + 1, (int)(nEnd == 0 ? pElem->m_nJStt : pElem->m_nJEnd) + 1,
				             sz[kBefore], sz[kAfter], sz[kLiveMax], sz[kLiveMin], sz[kWindMax], sz[kWindMin],
				             sz[kCFMax], sz[kCFMin], sz[kCrashMax], sz[kCrashMin], sz[kCaseCount],
				             sz[kCaseCount + 1], "");
				arr.Add(szRow);
			}
		}
		arr.Add(tx::kElemFoot);
	}
}

void CVelmoCalcStd::GetCantileverNodeReactionOutput(CStringArray& arr) const
{
	using namespace velmo_calc_std;
	namespace tx = cantilever_table;
	// Totals at or below this (kN) are not worth a row.
	constexpr double kMinReaction = 0.1;
	CFEMManage* pFEM = GetCantileverFemData(0);
	if (!pFEM)
		return;
	long nCase[kCaseCount];
	for (int c = 0; c < kCaseCount; ++c)
		nCase[c] = FindCase(pFEM, c);

	arr.Add(tx::kReacTitle);
	for (long j = 0; j < pFEM->GetJointSize(); ++j)
	{
		CJoint* pJoint = pFEM->GetJoint((WORD)j);
		if (!pJoint || !pJoint->IsRestraintJoint())
			continue;
		for (const char* sz : tx::kReacHead)
			arr.Add(sz);
		double d[kCaseCount] = {};
		for (int c = 0; c < kCaseCount; ++c)
		{
			CResultForce* pRes = nCase[c] < 0 ? nullptr : pJoint->GetResultForce(nCase[c]);
			// The vertical reaction (kN): the force of the support alone;
			// its moment vector is in kN.m and is no part of it.
			if (pRes)
				d[c] = pRes->m_vForce.z;
		}
		CString sz[kCaseCount + 2];
		FormatValues(d, sz);
		if (std::fabs(std::atof(sz[kCaseCount])) > kMinReaction)
		{
			CString szRow;
			szRow.Format(tx::kReacRow, (int)j + 1, sz[kBefore], sz[kAfter], sz[kLiveMax], sz[kLiveMin],
			             sz[kWindMax], sz[kWindMin], sz[kCFMax], sz[kCFMin], sz[kCrashMax], sz[kCrashMin],
			             sz[kCaseCount], sz[kCaseCount + 1]);
			arr.Add(szRow);
		}
		arr.Add(tx::kReacFoot);
	}
}
