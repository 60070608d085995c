#include "Velmo2010/shell/exchange/ZrvExport.h"
#include "Velmo2010/shell/exchange/ExchangeArchive.h"

#include "Velmo2010/shell/exchange/ExchangeAngle.h"

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Sharvo/SharvoStd.h>
#include <Trasso/LineInfoApp.h>

#include <memory>

namespace velmo_zrv
{
namespace
{
constexpr uint64_t kEarthQuakeMask = 3706636;  // joints, section changes, cross beams, plate joints
constexpr uint64_t kJointFlags = 0x4 | 0x8;    // BX_STT_JOINT, BX_END_JOINT
constexpr uint64_t kCrossBeamBx = 0x8000;
constexpr long kMaxJoints = 1000000;

void ZrvDamaged(const char* szWhat)
{
	AfxThrowArchiveException(CArchiveException::badData, NULL, szWhat);
}

int ReadInt32(CArchive& ar) { return velmo_exchange::ReadValue<int>(ar); }

double ReadDouble(CArchive& ar) { return velmo_exchange::ReadValue<double>(ar); }

// The direction code of the product from the bearing's: a bearing fixed at
// 45 degrees is a fixed bearing.
BOOL MapDirection(long nCode, long& nOut)
{
	switch (nCode)
	{
	case 1:
		nOut = 3;
		return TRUE;
	case 2:
		nOut = 2;
		return TRUE;
	case 3:
		nOut = 1;
		return TRUE;
	case 0:
	case 4:
		nOut = 0;
		return TRUE;
	default:
		return FALSE;
	}
}

double ThickSlabStd(CDararIzidurApp* pB) { return pB->IsTUGir() ? pB->m_dSlab[1] - pB->m_dDepthBindConcEmbed : pB->m_dSlab[1]; }

// Support number of a Bx for the earthquake records: the support of a joint
// end or of an inner pier, else -1.
long EarthQuakeJijum(CPlateBasicIndex* pBx, long N)
{
	if (pBx->IsState(kJointFlags))
		return pBx->GetNumberJijum();
	if (pBx->IsPier())
	{
		const long n = pBx->GetNumberJijum();
		if (n > 0 && n < N)
			return n;
	}
	return -1;
}

// Sum of the maximum sums of the side's girders in case (m, k, n).
double Criterion(const CSupportReactionTable& T, long m, long k, long n, long nQty)
{
	double s = 0.0;
	for (long w = 0; w < nQty; ++w)
	{
		const auto it = T.live.find({m, k, n, w});
		if (it != T.live.end())
			s += it->second.dValue[7];
	}
	return s;
}

struct CCase
{
	long m = -1, k = 0, n = 0;
	BOOL bFound = FALSE;
};

// The governing case: the greatest criterion over the load kinds 1 to
// nKindLast and every load number the block holds (0, the first, to 20; a
// search from 1 would miss the first lane load and the only tank, trailer and
// crowd records), the first of equal sums kept.
CCase Governing(const CSupportReactionTable& T, long nQty, long nKindLast, long nSingleExtra, BOOL bOnlyCase1)
{
	CCase best;
	double dBest = 0.0;
	auto Try = [&](long m) {
		for (long k = 1; k <= nKindLast; ++k)
			for (long n = 0; n <= 20; ++n)
			{
				const double d = Criterion(T, m, k, n, nQty);
				if (d > dBest)
				{
					dBest = d;
					best.m = m;
					best.k = k;
					best.n = n;
					best.bFound = TRUE;
				}
			}
	};
	if (bOnlyCase1)
		Try(1);
	else
		for (long m = 0; m < nQty; ++m)
			Try(m);
	if (nQty == 1)
		Try(nSingleExtra);
	return best;
}

const CLiveEntry* LiveOf(const CSupportReactionTable& T, const CCase& c, long g)
{
	if (!c.bFound)
		return nullptr;
	const auto it = T.live.find({c.m, c.k, c.n, g});
	return it != T.live.end() ? &it->second : nullptr;
}
}  // namespace

void ReadSupportReactionTables(CArchive& ar, long N, CReactionTables& t)
{
	t.tables.assign(static_cast<size_t>(N + 1), CSupportReactionTable());
	t.nEntries = 0;
	// The joint records of support t0's table: their count, then each with
	// its bearing flag and support number; onRecord reads the values of a
	// bearing record of support t0.
	auto ReadJointRecords = [&](long t0, auto&& onRecord) {
		const long J = ReadInt32(ar);
		if (J < 0 || J > kMaxJoints)
			ZrvDamaged("The reaction block names an impossible number of joints.");
		for (long i = J - 1; i >= 0; --i)
		{
			BYTE bBearing = 0, b0 = 0;
			ar >> bBearing;
			const long nSup = ReadInt32(ar);
			ar >> b0;
			if (bBearing && nSup == t0)
				onRecord();
		}
	};
	const long M = ReadInt32(ar);
	if (M < 2 || M > 1000)
		ZrvDamaged("The reaction block names an impossible number of cases.");
	ReadInt32(ar);
	for (long m = 0; m < M; ++m)
	{
		const long K = ReadInt32(ar);
		if (K < 0 || K > 10)
			ZrvDamaged("The reaction block names an impossible number of load kinds.");
		for (long kk = 1; kk <= K; ++kk)
		{
			if (ReadInt32(ar) == 0 && ReadInt32(ar) == 0)
				continue;
			const long k = ReadInt32(ar);
			const long nLast = ReadInt32(ar);
			if (nLast < 0 || nLast > 100)
				ZrvDamaged("The reaction block names an impossible number of loads.");
			for (long n = 0; n <= nLast; ++n)
			{
				if (ReadInt32(ar) == 0)
					continue;
				const long NN = ReadInt32(ar);
				if (NN != N)
					ZrvDamaged("The reaction block is for another number of spans.");
				for (long s = 0; s <= NN; ++s)
				{
					ReadJointRecords(s, [&] {
						const long g = ReadInt32(ar) - 1;
						CLiveEntry e;
						for (int v = 0; v < 5; ++v)
							e.dValue[v] = ReadDouble(ar);
						if (k == 5)
						{
							e.dPeople[0] = ReadDouble(ar);
							e.dPeople[1] = ReadDouble(ar);
						}
						for (int v = 5; v < 9; ++v)
							e.dValue[v] = ReadDouble(ar);
						e.nJoint = ReadInt32(ar);
						t.tables[static_cast<size_t>(s)].live[{m, k, n, g}] = e;
						++t.nEntries;
					});
				}
				if (k > 2)
					break;
			}
		}
	}
	for (long o = 0; o <= N; ++o)
	{
		ReadJointRecords(o, [&] {
			const long g = ReadInt32(ar) - 1;
			CLiveEntry e;
			for (double& d : e.dValue)
				d = ReadDouble(ar);
			e.nJoint = ReadInt32(ar);
			t.tables[static_cast<size_t>(o)].dead[g] = e;
			++t.nEntries;
		});
	}
}

void SetBearingReactions(CSharvoStd* pSharvo, const CReactionTables& t, long a)
{
	if (a < 0 || a >= static_cast<long>(t.tables.size()))
		return;
	const CSupportReactionTable& T = t.tables[static_cast<size_t>(a)];
	CConvertJijumData* pRec = pSharvo->GetConvertPontavo()->GetConvertJijumData(a);
	if (pRec == nullptr)
		return;
	const long nSide = a == 0 ? 1 : 0;
	const long nQty = pRec->GetQtyBearing(nSide);
	const long nType = pRec->GetTypeAbutPier();
	const CCase live = Governing(T, nQty, 5, 1, FALSE);
	const CCase second = Governing(T, nQty, 4, 2, TRUE);
	for (long w = 0; w < nQty; ++w)
	{
		const long g = w;  // the bearing's girder
		const auto itDead = T.dead.find(g);
		const CLiveEntry deadNone;
		const CLiveEntry& d = itDead != T.dead.end() ? itDead->second : deadNone;
		const double dDead = d.dValue[0] + d.dValue[1] + d.dValue[2];
		const CLiveEntry* pLive = LiveOf(T, live, g);
		const double dLive = pLive != nullptr ? pLive->dValue[3] : 0.0;
		const double s1 = d.dValue[7];
		if (nType == 0)
		{
			pSharvo->SetBearingReAction(a, nSide, w, dDead, dLive, 0, 0, 0, 0, s1, 0);
			continue;
		}
		CBearingData* pB = pRec->GetJijumData()->GetBearing(nSide, w);
		pB->m_dDead = dDead;
		pB->m_dLive = dLive;
		pB->m_dDeadSum = s1;
		const CLiveEntry* p2 = LiveOf(T, second, g);
		const double dMax2 = p2 != nullptr ? p2->dValue[3] : 0.0;
		const double dMin2 = p2 != nullptr ? p2->dValue[4] : 0.0;
		pSharvo->SetBearingReAction(a, nSide, w, dDead, dLive, dMax2, dMin2, pB->m_dFurther[0], pB->m_dFurther[1], s1, 0);
	}
}

BOOL ExportZrv(CDataManage* pData, CVelmoCalcStd* pCalcStd, CSharvoStd* pSharvo, CReactionTables& t,
               const velmo_brx::IReactionSource* pSource)
{
	if (pData == nullptr || pData->GetBridge() == nullptr || pSharvo == nullptr || pData->GetOwnGlobalOption() == nullptr)
		return FALSE;
	CDararIzidurApp* pB = pData->GetBridge();
	const long N = pB->m_nQtyJigan;
	const long G = pB->GetGirdersu();
	// 1. Texts.
	pSharvo->InitSharvoStd(0);
	pSharvo->SetProjectName(pData->GetLineInfoApp()->GetNameProject());
	pSharvo->SetOwnerName(pB->m_sNameOwner);
	pSharvo->SetConstructorName(pB->m_sNameConstructor);
	pSharvo->SetSpotName(pB->m_sNameSite);
	pSharvo->SetEngName(pB->m_sNameDesigner);
	pSharvo->SetLineDirName("선형방향");
	pSharvo->SetLineRevDirName("선형반대방향");
	pSharvo->SetLineCount(0);
	// 2. The converter.
	CConvertPontavo* pConv = pSharvo->GetConvertPontavo();
	pConv->m_bUsed = TRUE;
	pConv->SetLineInfoApp(pData->GetLineInfoApp());
	pConv->SetLineBase(0);
	pConv->SetStaBridge(pB->m_dStationBridgeStt);
	pConv->SetLenBridge(pB->m_dLengthSlab + pB->m_dDisEnd[0] + pB->m_dDisEnd[5]);
	pConv->SetTypeUpDown(0);
	pConv->InitJijumData(N + 1);
	pConv->InitSegData(1);
	pConv->InitSpanData(0, N);
	for (long i = 0; i < N; ++i)
		pConv->InitBeamData(0, i, G, 6);
	CPontavoData* pCommon = pConv->GetPontavoData();
	// 3. Supports.
	const double* e = pB->m_dDisEnd;
	for (long i = 0; i <= N; ++i)
	{
		CConvertJijumData* pRec = pConv->GetConvertJijumData(i);
		if (pRec == nullptr)
			continue;
		CJijumData* pJ = pRec->GetJijumData();
		pRec->SetQtyGirder(G, G);
		for (long j = 0; j < G; ++j)
		{
			CPlateGirderApp* pG = pB->GetGirder(j);
			pRec->SetDisGirderFrLine(j, pG->m_dGirderCenter, pG->m_dGirderCenter);
			pJ->m_nNumLine[0][j] = pJ->m_nNumLine[1][j] = pG->m_nLineNum;
			const CDPoint p = pB->GetXyShoe(j, i);
			pRec->SetXyBearing(j, 0, p, p);
		}
		const long nSide = i == 0 ? 1 : 0;
		pRec->SetQtyBearing(i == 0 ? 0 : G, i == 0 ? G : 0);
		for (long j = 0; j < G; ++j)
		{
			CPlateGirderApp* pG = pB->GetGirder(j);
			const CDPoint p = pB->GetXyShoe(j, i);
			pRec->SetXyBearing(j, 0, p, p);
			const CShoe& s = *pG->GetShoe(i);
			CBearingData* pBr = pJ->GetBearing(nSide, j);
			pBr->m_nCatalogue = s.m_nShoeCode;
			pBr->m_dSH4 = s.GetThickBlock();
			pBr->m_dSH3 = s.GetThickMortar();
			pBr->m_dSH2 = s.GetThickShoe();
			pBr->m_dT = s.GetThickSolePlate();
			pBr->m_dCapacity = static_cast<double>(s.GetForceShoe());
			pBr->m_dWidth = 2.0 * s.GetW2SolePlate() + s.GetWSolePlate();
			pBr->m_dLength = 2.0 * s.GetH2SolePlate() + s.GetHSolePlate();
			pBr->m_dHeight[0] = pBr->m_dHeight[1] = s.GetHeightTotalShoe();
			// mW1 and mW2: the block margins beyond the mortar at the start
			// and end side (the bearing input's "mW1" and "mW2").
			const double mW1 = s.m_dDrawDim[0], mW2 = s.m_dDrawDim[1];
			for (double& d : pBr->m_dOffset)
				d = (mW2 + mW1 + s.GetWSolePlate()) * 0.5 + s.GetW2SolePlate();
			long nDir = pBr->m_nDirection;
			if (MapDirection(s.GetDirectionShoe(), nDir))
				pBr->m_nDirection = nDir;
			pBr->m_bExist = TRUE;
			pBr->m_dCommon[0] = pBr->m_dCommon[1] = 0.0;
		}
		pJ->m_nShoeDirType = pB->GetShoeDirType();
		pRec->SetNameJijum(pB->m_strJijumName[i]);
		pRec->SetAngleJijum(velmo_exchange::SupportAngleDeg(pB->m_vAngJijum[i]));
		pRec->SetdLenUgan(i == N ? e[5] : 0.0, i == 0 ? e[0] : 0.0);
		pRec->SetTypeGirder(4, 4);
		pRec->SetLenSlabToGirder(i == N ? e[4] : 0.0, i == 0 ? e[1] : 0.0);
		pRec->SetLenGirderToShoe(i == N ? e[3] : 0.0, i == 0 ? e[2] : 0.0);
		CPlateBasicIndex* pBx = G > 0 ? pB->GetGirder(0)->GetBxOnJijum(i) : nullptr;
		pRec->SetStationJijum(pBx != nullptr ? pBx->GetStation() : 0.0);
		// The entry after the last span is 0 (there is none with 40 spans).
		pRec->SetLenShoeToShoeUseOnlyInput(i < CDararIzidur::kMaxJigan ? (i < N ? pB->m_dLengthJigan[i] : 0.0) : 0.0);
		if (i == 0)
			pRec->SetTypeAbutPier(pB->m_nTypeAbutOrPierAtStt != 0 ? 1 : 0);
		else if (i == N)
			pRec->SetTypeAbutPier(pB->m_nTypeAbutOrPierAtEnd != 0 ? 1 : 0);
		else
			pRec->SetTypeAbutPier(1);
		pRec->SetTypeConnect(i == 0 ? 2 : (i == N ? 3 : 4));
		const double l = pB->GetSlabLeft() != nullptr ? pB->GetSlabLeft()->m_dGirderCenter : 0.0;
		const double r = pB->GetSlabRight() != nullptr ? pB->GetSlabRight()->m_dGirderCenter : 0.0;
		pRec->SetDisSlabLeftFrLine(l, l);
		pRec->SetDistSlabRightFrLine(r, r);
	}
	// 4. Segment.
	if (CConvertSegData* pSeg = pConv->GetConvertSegData(0))
	{
		pSeg->SetBri(0);
		pSeg->SetJijumStt(0);
		pSeg->SetJijumEnd(N);
		pSeg->SetNameSeg("Velmo");
		pSeg->SetTypeGirder(4);
	}
	// 5. Spans and beams.
	CSegData* pSegData = pCommon->GetSegData(0);
	const long nHeightBase = pData->GetOwnGlobalOption()->GetDesignHeigtBase();
	for (long U = 0; pSegData != nullptr && U < pSegData->GetSizeSpan(); ++U)
	{
		if (pConv->GetConvertSpanData(0, U) == nullptr)
			continue;
		CSpanData* pSpan = pSegData->GetSpan(U);
		for (long i = 0; i < pSpan->GetSizeBeam() && i < G; ++i)
		{
			CBeamData* pBeam = pSpan->GetBeamData(i);
			pBeam->m_Section[0].SetDataDefault(0);
			pBeam->m_Section[1].SetDataDefault(1);
			pBeam->SetDataDefault();
			CPlateGirderApp* pG = pB->GetGirder(i);
			CPlateBasicIndex* pBxEnd[2] = {pG->GetBxOnJijum(U), pG->GetBxOnJijum(U + 1)};
			double h[2] = {pG->GetHeightGirderByJijum(U, 0), pG->GetHeightGirderByJijum(U + 1, 0)};
			double t1[2];
			for (int k = 0; k < 2; ++k)
			{
				t1[k] = pBxEnd[k] != nullptr ? pG->GetThickJewon(1, pBxEnd[k], 0, 0, 0, 1, 1) : 0.0;
				if (pB->IsTUGir())
				{
					// Each end its own web: supports of different depth give a
					// beam of two heights.
					const double dWeb = pBxEnd[k] != nullptr
					                        ? pG->GetHeightGirderByStaAng(pBxEnd[k]->GetStation(), 0.0, CDPoint(0, 1), 1, 0)
					                        : 0.0;
					const double t0 = pBxEnd[k] != nullptr ? pG->GetThickJewon(0, pBxEnd[k], 0, 0, 0, 1, 1) : 0.0;
					h[k] = dWeb + t0 - pB->m_dDepthGirderEmbed + t1[k];
				}
				else
				{
					// The beam's height is its web and upper flange, the lower
					// flange going in the section's thickness: heights measured
					// to the lower flange's underside lose it, heights that
					// leave the upper flange out gain it.
					if (nHeightBase == 1 || nHeightBase == 2)
						h[k] -= t1[k];
					if (nHeightBase == 0 || nHeightBase == 2)
						h[k] += pBxEnd[k] != nullptr ? pG->GetThickJewon(0, pBxEnd[k], 0, 0, 0, 1, 1) : 0.0;
				}
			}
			const double dUpper = pBxEnd[0] != nullptr ? pG->GetWidthFlangeUpper(pBxEnd[0]) : 0.0;
			for (int k = 0; k < 2; ++k)
			{
				CBeamSection& sec = pBeam->m_Section[k];
				sec.m_dHeight = h[k];
				sec.m_dWidthUpper = dUpper;
				sec.m_dValue = 0.0;
				sec.m_dThick = pB->IsTUGir() ? pB->m_dHeightBindConc : t1[k];
			}
		}
	}
	// 6. Cross section.
	CConvertHDanData* pHDan = pConv->GetConvertHDanData();
	const long H = pB->GetQtyHDanNode();
	CPlateBasicIndex* pBx0 = G > 0 ? pB->GetGirder(0)->GetBxOnJijum(0) : nullptr;
	pHDan->SetQtyHDan(H);
	pHDan->SetQtyRail(H);
	pHDan->SetHeightDosangUnderTie(0.0);
	pHDan->SetLevelFrRoadCenterToEdge(pB->m_cLevelOverLineSpacing);
	pHDan->SetThickPavement(pB->GetThickPave());
	pHDan->SetThickSlabStd(ThickSlabStd(pB));
	pHDan->SetDistThickSlabStd(pB->m_dSlab[6]);
	pHDan->SetApplyLineSlope(1);
	long nWall = 0;
	for (long i = 0; i < H; ++i)
	{
		pHDan->SetLengthHDan(i, pB->GetLengthHDanDom(pBx0, i));
		pHDan->SetLevelHDan(i, 1);
		pHDan->SetSlopeHDan(i, 0.0);
		pHDan->SetTypeHDan(i, pB->GetWallGuardTypeHDan(i));
		CGuardWall* pWall = pCommon->GetGuardWallByHDan(i);
		if (pWall == nullptr || !pWall->m_bUse)
			continue;
		pWall->m_nFlag[0] = 0;
		pWall->m_nFlag[1] = i == 0 ? 1 : 0;
		// A wall beyond the bridge's barriers keeps its defaults.
		const CCentSeparation* pSrc = pB->GetGuardWall(nWall++);
		if (pSrc == nullptr)
			continue;
		pWall->m_dD1 = pSrc->m_D1;
		const double w[5] = {pSrc->m_W1, pSrc->m_W2, pSrc->m_W3, pSrc->m_W4, pSrc->m_W5};
		for (int k = 0; k < 5; ++k)
			pWall->m_dW[k] = w[k];
		pWall->m_dH[0] = pSrc->m_H1;
		pWall->m_dH[1] = pSrc->m_H2;
		pWall->m_dH[2] = pSrc->m_H3;
	}
	// 7. Reactions, through the exchange file's block in memory.
	t.bFilled = FALSE;
	if (velmo_brx::GetReactionFlag(pData) != 0)
	{
		std::unique_ptr<velmo_brx::CCalcReactionSource> pOwn;
		if (pSource == nullptr)
		{
			pOwn = std::make_unique<velmo_brx::CCalcReactionSource>(pData, pCalcStd);
			pSource = pOwn.get();
		}
		CMemFile mem;
		{
			CArchive ar(&mem, CArchive::store, 4096);
			velmo_brx::SerializeSupportReactions(ar, *pSource);
			ar.Close();
		}
		mem.SeekToBegin();
		{
			CArchive ar(&mem, CArchive::load, 4096);
			ReadSupportReactionTables(ar, N, t);
			ar.Close();
		}
		t.bFilled = TRUE;
		for (long a = 0; a <= N; ++a)
			SetBearingReactions(pSharvo, t, a);
	}
	// 8. Earthquake records.
	auto& diaphrams = pSharvo->GetEarthQuakeDiaphramList();
	auto& crossBeams = pSharvo->GetEarthQuakeCrossBeamList();
	diaphrams.clear();
	crossBeams.clear();
	double dRatio = 0.0;
	if (t.bFilled)
	{
		double dDead = 0.0, dLength = 0.0;
		for (long g = 0; g < G; ++g)
		{
			CPlateGirderApp* pG = pB->GetGirder(g);
			for (long a = 0; a <= N && a < static_cast<long>(t.tables.size()); ++a)
			{
				const auto it = t.tables[static_cast<size_t>(a)].dead.find(g);
				if (it == t.tables[static_cast<size_t>(a)].dead.end())
					continue;
				const double d = it->second.dValue[0] + it->second.dValue[1] + it->second.dValue[2];
				dDead += pG->GetShoe(a)->GetDisShoeFrWeb() != 0.0 ? 2.0 * d : d;
			}
			dLength += pG->GetLengthDimType(pG->GetSSS(OFF_STT_GIRDER, 0.0), pG->GetSSS(OFF_END_GIRDER, 0.0), 0.0, TRUE, 0) * 0.001;
		}
		dRatio = dLength != 0.0 ? dDead / dLength : 0.0;
	}
	std::unique_ptr<CFemModelingCalc> pModel;
	if (pCalcStd != nullptr)
		pModel = std::make_unique<CFemModelingCalc>(pData, pCalcStd);
	const double dFck = pData->GetDeckData() != nullptr ? pData->GetDeckData()->m_dFck : 2.7;
	for (long g = 0; g < G; ++g)
	{
		CPlateGirderApp* pG = pB->GetGirder(g);
		CPlateBxFinder finder(pG);
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(kEarthQuakeMask, NULL, NULL, TRUE, TRUE); pBx != nullptr;
		     pBx = finder.GetBxNext(1))
		{
			const double dSta = pBx->GetStation();
			const long nJijum = EarthQuakeJijum(pBx, N);
			auto pRec = std::make_unique<CEarthQuakeDiaphram>();
			pRec->m_nGirder = g;
			pRec->m_nNonComposite = pB->m_nNonComposite;
			pRec->m_dFck100 = dFck * 100.0;
			pRec->m_dStation = dSta;
			pRec->m_nJijum = nJijum;
			// The section's own depth for the earthquake analysis, not the
			// girder height as the project measures it.
			const double dDepth = velmo_brx::WholeDepthAt(pB, pG, dSta);
			double* v = pRec->m_dValue;
			v[0] = ThickSlabStd(pB) * 0.001;
			v[1] = (pModel ? pModel->GetWidthSlab(g, dSta) : 0.0) * 0.001;
			v[2] = dDepth * 0.001;
			v[3] = (pB->IsTUGir() ? pB->m_dWidthBindConc : pG->GetWidthFlangeUpper(pBx)) * 0.001;
			v[4] = pG->GetWidthFlangeLower(pBx) * 0.001;
			v[5] = pB->m_dSlab[3] * 0.001;
			for (long m = 0; m < 3; ++m)
				v[6 + m] = pG->GetThickJewon(m, pBx, 0, 0, 0, 1, 1) * 0.001;
			v[9] = dRatio;
			diaphrams.push_back(std::move(pRec));
			if (!pBx->IsState(kCrossBeamBx))
				continue;
			CSection* pLeft = pBx->GetSectionLeft();
			CPlateCrossBeam* pCross = pLeft != nullptr ? pLeft->GetCrossBeam() : nullptr;
			const BOOL bLeft = pCross != nullptr;
			if (pCross == nullptr && pBx->GetSection() != nullptr)
				pCross = pBx->GetSection()->GetCrossBeam();
			if (pCross == nullptr)
				continue;
			auto pCB = std::make_unique<CEarthQuakeCrossBeam>();
			pCB->m_nGirder = g;
			pCB->m_dStation = dSta;
			pCB->m_nJijum = nJijum;
			pCB->m_bLeft = bLeft;
			pCB->m_bRight = pBx->IsCrossBeamRight();
			const double dim[6] = {pCross->m_H * 0.001, pCross->m_uM * 0.002, pCross->m_dM * 0.002,
			                       pCross->m_T2 * 0.001, pCross->m_T1 * 0.001, pCross->m_T3 * 0.001};
			for (int k = 0; k < 6; ++k)
				pCB->m_dDim[k] = dim[k];
			crossBeams.push_back(std::move(pCB));
		}
	}
	// 9. The file.
	pSharvo->SetNameSoftWareExport("Velmo");
	pSharvo->SetNameBridgeExport("");
	return pSharvo->Export("의 교량 정보 파일 내보내기");
}
}  // namespace velmo_zrv
