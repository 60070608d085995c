#include <Sharvo/SharvoStd.h>

#include <Pontavo/PontavoArchive.h>

#include <Trasso/LineInfoApp.h>

#include <mfc/AfxMessage.h>

#include <cmath>
#include <exception>
#include <mfc/RunToMessage.h>

std::function<CString(const CString&, const CString&)> CSharvoStd::s_fileDialog;

namespace sharvo_archive
{
using pontavo_archive::Count;
using pontavo_archive::Long;
using pontavo_archive::Real;
using pontavo_archive::Text;

void Version(CArchive& ar, int nVersion)
{
	pontavo_archive::Version(ar, nVersion, "The bridge information file has an unknown version.");
}
}  // namespace sharvo_archive

// ---- support lines ------------------------------------------------------------------

BOOL CConvertJijumData::SetQtyGirder(long n0, long n1)
{
	if (n0 < 0 || n1 < 0 || n0 > CJijumData::kRow || n1 > CJijumData::kRow)
		return FALSE;
	m_p->m_nQtyGirder[0] = n0;
	m_p->m_nQtyGirder[1] = n1;
	return TRUE;
}

BOOL CConvertJijumData::SetDisGirderFrLine(long j, double d0, double d1)
{
	if (j < 0 || j >= CJijumData::kRow)
		return FALSE;
	m_p->m_dDisGirderFrLine[0][j] = d0;
	m_p->m_dDisGirderFrLine[1][j] = d1;
	return TRUE;
}

BOOL CConvertJijumData::SetXyBearing(long j, long, CDPoint p0, CDPoint p1)
{
	BOOL bAny = FALSE;
	const CDPoint p[2] = {p0, p1};
	for (int s = 0; s < 2; ++s)
		if (j >= 0 && j < m_p->GetQtyBearing(s))
		{
			m_p->m_xyBearing[s][static_cast<size_t>(j)] = p[s];
			bAny = TRUE;
		}
	return bAny;
}

BOOL CConvertJijumData::SetQtyBearing(long n0, long n1)
{
	m_p->SetQtyBearing(0, n0);
	m_p->SetQtyBearing(1, n1);
	return TRUE;
}

BOOL CConvertJijumData::SetNameJijum(const CString& s)
{
	m_p->m_strName = s;
	return TRUE;
}

BOOL CConvertJijumData::SetAngleJijum(double dDeg)
{
	m_p->m_dAngle = dDeg;
	return TRUE;
}

BOOL CConvertJijumData::SetdLenUgan(double d0, double d1)
{
	m_p->m_dLenUgan[0] = d0;
	m_p->m_dLenUgan[1] = d1;
	return TRUE;
}

BOOL CConvertJijumData::SetTypeGirder(long n0, long n1)
{
	m_p->m_nTypeGirder[0] = n0;
	m_p->m_nTypeGirder[1] = n1;
	return TRUE;
}

BOOL CConvertJijumData::SetLenSlabToGirder(double d0, double d1)
{
	m_p->m_dLenSlabToGirder[0] = d0;
	m_p->m_dLenSlabToGirder[1] = d1;
	return TRUE;
}

BOOL CConvertJijumData::SetLenGirderToShoe(double d0, double d1)
{
	m_p->m_dLenGirderToShoe[0] = d0;
	m_p->m_dLenGirderToShoe[1] = d1;
	return TRUE;
}

BOOL CConvertJijumData::SetStationJijum(double d)
{
	m_p->m_dStation = d;
	return TRUE;
}

BOOL CConvertJijumData::SetLenShoeToShoeUseOnlyInput(double d)
{
	m_p->m_dLenShoeToShoe = d;
	return TRUE;
}

BOOL CConvertJijumData::SetTypeAbutPier(long n)
{
	m_p->m_nKind = n;
	return TRUE;
}

BOOL CConvertJijumData::SetTypeConnect(long n)
{
	m_p->m_nTypeJijum = n;
	return TRUE;
}

BOOL CConvertJijumData::SetDisSlabLeftFrLine(double d0, double d1)
{
	m_p->m_dDisSlabFrLine[0] = {d0, d1};
	return TRUE;
}

BOOL CConvertJijumData::SetDistSlabRightFrLine(double d0, double d1)
{
	m_p->m_dDisSlabFrLine[1] = {d0, d1};
	return TRUE;
}

// ---- segments and cross section ---------------------------------------------------------

BOOL CConvertSegData::SetBri(long n)
{
	m_p->m_nBri = n;
	return TRUE;
}
BOOL CConvertSegData::SetJijumStt(long n)
{
	m_p->m_nJijumStt = n;
	return TRUE;
}
BOOL CConvertSegData::SetJijumEnd(long n)
{
	m_p->m_nJijumEnd = n;
	return TRUE;
}
BOOL CConvertSegData::SetNameSeg(const CString& s)
{
	m_p->m_strName = s;
	return TRUE;
}
BOOL CConvertSegData::SetTypeGirder(long n)
{
	m_p->m_nTypeGirder = n;
	return TRUE;
}

BOOL CConvertHDanData::SetQtyHDan(long n)
{
	if (n < 0 || n > CHDanData::kMaxNodes)
		return FALSE;
	m_p->m_nQtyHDan = n;
	return TRUE;
}
BOOL CConvertHDanData::SetQtyRail(long n)
{
	if (n < 0 || n > CHDanData::kMaxNodes)
		return FALSE;
	m_p->m_nQtyRail = n;
	return TRUE;
}
BOOL CConvertHDanData::SetHeightDosangUnderTie(double d)
{
	m_p->m_dHeightDosangUnderTie = d;
	return TRUE;
}
BOOL CConvertHDanData::SetLevelFrRoadCenterToEdge(long n)
{
	m_p->m_nLevelFrRoadCenterToEdge = n;
	return TRUE;
}
BOOL CConvertHDanData::SetThickPavement(double d)
{
	m_p->m_dThickPavement = d;
	return TRUE;
}
BOOL CConvertHDanData::SetThickSlabStd(double d)
{
	m_p->m_dThickSlabStd = d;
	return TRUE;
}
BOOL CConvertHDanData::SetDistThickSlabStd(double d)
{
	m_p->m_dDistThickSlabStd = d;
	return TRUE;
}
BOOL CConvertHDanData::SetApplyLineSlope(long n)
{
	m_p->m_nApplyLineSlope = n;
	return TRUE;
}
BOOL CConvertHDanData::SetLengthHDan(long i, double d)
{
	if (i < 0 || i >= CHDanData::kMaxNodes)
		return FALSE;
	m_p->m_dLengthHDan[i] = d;
	return TRUE;
}
BOOL CConvertHDanData::SetLevelHDan(long i, long n)
{
	if (i < 0 || i >= CHDanData::kMaxNodes)
		return FALSE;
	m_p->m_nLevelHDan[i] = n;
	return TRUE;
}
BOOL CConvertHDanData::SetSlopeHDan(long i, double d)
{
	if (i < 0 || i >= CHDanData::kMaxNodes)
		return FALSE;
	m_p->m_dSlopeHDan[i] = d;
	return TRUE;
}
BOOL CConvertHDanData::SetTypeHDan(long i, long n)
{
	if (i < 0 || i >= CHDanData::kMaxNodes)
		return FALSE;
	m_p->m_nTypeHDan[i] = n;
	m_p->m_GuardWall[i].m_bUse = n != 0;
	return TRUE;
}

// ---- the converter ------------------------------------------------------------------

CConvertPontavo::CConvertPontavo() : m_HDan(&m_Data.m_HDan) {}

BOOL CConvertPontavo::SetLineInfoApp(CLineInfoApp* p)
{
	m_Data.m_pLineInfoApp = p;
	return TRUE;
}
BOOL CConvertPontavo::SetLineBase(long n)
{
	m_Data.m_nNumBaseLine = n;
	return TRUE;
}
BOOL CConvertPontavo::SetStaBridge(double d)
{
	m_Data.m_dStaBridge = d;
	return TRUE;
}
BOOL CConvertPontavo::SetLenBridge(double d)
{
	m_Data.m_dLenBridge = d;
	return TRUE;
}
BOOL CConvertPontavo::SetTypeUpDown(long n)
{
	m_Data.m_nTypeUpDown = n;
	return TRUE;
}

BOOL CConvertPontavo::InitJijumData(long n)
{
	if (n < 1 || n > CPontavoData::kMaxJigan + 1)
		return FALSE;
	m_arrJijum.clear();
	m_Data.m_arrJijum.assign(static_cast<size_t>(n), CJijumData());
	m_Data.m_nQtyJigan = n - 1;
	for (CJijumData& j : m_Data.m_arrJijum)
		m_arrJijum.push_back(std::make_unique<CConvertJijumData>(&j));
	return TRUE;
}

BOOL CConvertPontavo::InitSegData(long n)
{
	if (n < 0 || n > CPontavoData::kMaxJigan)
		return FALSE;
	m_arrSeg.clear();
	m_arrSpan.clear();
	m_Data.m_arrSeg.assign(static_cast<size_t>(n), CSegData());
	for (CSegData& s : m_Data.m_arrSeg)
		m_arrSeg.push_back(std::make_unique<CConvertSegData>(&s));
	m_arrSpan.resize(static_cast<size_t>(n));
	return TRUE;
}

BOOL CConvertPontavo::InitSpanData(long nSeg, long n)
{
	CSegData* pSeg = m_Data.GetSegData(nSeg);
	if (pSeg == nullptr || n < 0 || n > CPontavoData::kMaxJigan)
		return FALSE;
	pSeg->m_arrSpan.assign(static_cast<size_t>(n), CSpanData());
	auto& faces = m_arrSpan[static_cast<size_t>(nSeg)];
	faces.clear();
	for (CSpanData& s : pSeg->m_arrSpan)
		faces.push_back(std::make_unique<CConvertSpanData>(&s));
	return TRUE;
}

BOOL CConvertPontavo::InitBeamData(long nSeg, long nSpan, long nBeam, long nKindSection)
{
	CSegData* pSeg = m_Data.GetSegData(nSeg);
	CSpanData* pSpan = pSeg != nullptr ? pSeg->GetSpan(nSpan) : nullptr;
	if (pSpan == nullptr || nBeam < 0 || nBeam > CSpanData::kMaxBeams)
		return FALSE;
	pSpan->m_arrBeam.assign(static_cast<size_t>(nBeam), CBeamData());
	pSpan->m_nKindSection = nKindSection;
	return TRUE;
}

CConvertJijumData* CConvertPontavo::GetConvertJijumData(long i)
{
	return i >= 0 && i < static_cast<long>(m_arrJijum.size()) ? m_arrJijum[static_cast<size_t>(i)].get() : nullptr;
}

CConvertSegData* CConvertPontavo::GetConvertSegData(long i)
{
	return i >= 0 && i < static_cast<long>(m_arrSeg.size()) ? m_arrSeg[static_cast<size_t>(i)].get() : nullptr;
}

CConvertSpanData* CConvertPontavo::GetConvertSpanData(long nSeg, long i)
{
	if (nSeg < 0 || nSeg >= static_cast<long>(m_arrSpan.size()))
		return nullptr;
	const auto& faces = m_arrSpan[static_cast<size_t>(nSeg)];
	return i >= 0 && i < static_cast<long>(faces.size()) ? faces[static_cast<size_t>(i)].get() : nullptr;
}

// ---- earthquake records -------------------------------------------------------------

void CEarthQuakeDiaphram::Serialize(CArchive& ar)
{
	using namespace sharvo_archive;
	Version(ar, kVersion);
	Long(ar, m_nGirder);
	Long(ar, m_nNonComposite);
	Real(ar, m_dFck100);
	Real(ar, m_dStation);
	Long(ar, m_nJijum);
	for (double& d : m_dValue)
		Real(ar, d);
}

void CEarthQuakeCrossBeam::Serialize(CArchive& ar)
{
	using namespace sharvo_archive;
	Version(ar, kVersion);
	Long(ar, m_nGirder);
	Real(ar, m_dStation);
	Long(ar, m_nJijum);
	long b = m_bLeft ? 1 : 0;
	Long(ar, b);
	m_bLeft = b != 0;
	b = m_bRight ? 1 : 0;
	Long(ar, b);
	m_bRight = b != 0;
	for (double& d : m_dDim)
		Real(ar, d);
}

// ---- the export object ----------------------------------------------------------------

CSharvoStd::CSharvoStd() = default;
CSharvoStd::~CSharvoStd() = default;

void CSharvoStd::InitSharvoStd(long)
{
	m_strProjectName.Empty();
	m_strOwnerName.Empty();
	m_strConstructorName.Empty();
	m_strSpotName.Empty();
	m_strEngName.Empty();
	m_strLineDirName.Empty();
	m_strLineRevDirName.Empty();
	m_nLineCount = 0;
	m_strSoftWareExport.Empty();
	m_strBridgeExport.Empty();
	m_arrReaction.clear();
	m_arrDiaphram.clear();
	m_arrCrossBeam.clear();
}

BOOL CSharvoStd::SetBearingReAction(long nJijum, long nSide, long nBearing, double dDead, double dLive, double d1,
                                    double d2, double d3, double d4, double dDeadSum, double dLast)
{
	CJijumData* pJ = m_Convert.GetPontavoData()->GetJijum(nJijum);
	CBearingData* pB = pJ != nullptr ? pJ->GetBearing(nSide, nBearing) : nullptr;
	if (pB == nullptr)
		return FALSE;
	pB->m_dDead = dDead;
	pB->m_dLive = dLive;
	pB->m_dSecond[0] = d1;
	pB->m_dSecond[1] = d2;
	pB->m_dFurther[0] = d3;
	pB->m_dFurther[1] = d4;
	pB->m_dDeadSum = dDeadSum;
	CBearingReaction r;
	r.nJijum = nJijum;
	r.nSide = nSide;
	r.nBearing = nBearing;
	const double v[8] = {dDead, dLive, d1, d2, d3, d4, dDeadSum, dLast};
	for (int i = 0; i < 8; ++i)
		r.dValue[i] = v[i];
	m_arrReaction.push_back(r);
	return TRUE;
}

void CSharvoStd::Serialize(CArchive& ar)
{
	using namespace sharvo_archive;
	Version(ar, kVersion);
	for (CString* s : {&m_strProjectName, &m_strOwnerName, &m_strConstructorName, &m_strSpotName, &m_strEngName,
	                   &m_strLineDirName, &m_strLineRevDirName})
		Text(ar, *s);
	Long(ar, m_nLineCount);
	Text(ar, m_strSoftWareExport);
	Text(ar, m_strBridgeExport);
	CPontavoData* pData = m_Convert.GetPontavoData();
	if (ar.IsStoring())
	{
		if (pData->m_pLineInfoApp != nullptr)
			pData->m_pLineInfoApp->Serialize(ar);
		else
			CLineInfoApp().Serialize(ar);
	}
	else
	{
		auto pLine = std::make_unique<CLineInfoApp>();
		pLine->Serialize(ar);
		m_pLoadedLine = std::move(pLine);
		pData->m_pLineInfoApp = m_pLoadedLine.get();
	}
	pData->Serialize(ar);
	const long nR = Count(ar, static_cast<long>(m_arrReaction.size()), kMaxRecords);
	m_arrReaction.resize(static_cast<size_t>(nR));
	for (CBearingReaction& r : m_arrReaction)
	{
		Long(ar, r.nJijum);
		Long(ar, r.nSide);
		Long(ar, r.nBearing);
		for (double& d : r.dValue)
			Real(ar, d);
	}
	const long nD = Count(ar, static_cast<long>(m_arrDiaphram.size()), kMaxRecords);
	if (!ar.IsStoring())
	{
		m_arrDiaphram.clear();
		for (long i = 0; i < nD; ++i)
			m_arrDiaphram.push_back(std::make_unique<CEarthQuakeDiaphram>());
	}
	for (auto& p : m_arrDiaphram)
		p->Serialize(ar);
	const long nC = Count(ar, static_cast<long>(m_arrCrossBeam.size()), kMaxRecords);
	if (!ar.IsStoring())
	{
		m_arrCrossBeam.clear();
		for (long i = 0; i < nC; ++i)
			m_arrCrossBeam.push_back(std::make_unique<CEarthQuakeCrossBeam>());
	}
	for (auto& p : m_arrCrossBeam)
		p->Serialize(ar);
}

BOOL CSharvoStd::Export(const CString& sText)
{
	const CString sTitle = m_strSoftWareExport + sText;
	const CString sPath = s_fileDialog ? s_fileDialog(sTitle, CString("*.zrv")) : CString();
	if (sPath.IsEmpty())
		return FALSE;
	CString sMsg;
	if (AfxRunToMessage(sMsg, [&]() -> BOOL {
		    AfxSafeSave(sPath, [&](CFile& file) {
			    CArchive ar(&file, CArchive::store, 4096);
			    Serialize(ar);
			    ar.Close();
		    });
		    return TRUE;
	    }))
		return TRUE;
	AfxMessageBox(sPath + "\n" + sMsg, MB_OK | MB_ICONHAND);
	return FALSE;
}
