#include <Trasso/LineInfoApp.h>

#include <algorithm>
#include <cmath>
#include <mfc/RecordVersion.h>

CLineInfoApp::CLineInfoApp() = default;
CLineInfoApp::~CLineInfoApp() = default;

void CLineInfoApp::MakeLineInfo(long nStt, long nQty)
{
	nQty = std::clamp<long>(nQty, 1, kMaxLines);
	const size_t nOthers = static_cast<size_t>(nQty - 1);
	if (m_lines.size() > nOthers)
		m_lines.resize(nOthers);
	while (m_lines.size() < nOthers)
		m_lines.push_back(std::make_unique<CLineInfo>());
	for (long i = std::max<long>(0, nStt); i < nQty; ++i)
		GetLine(i)->NewDocument();
}

CLineInfo* CLineInfoApp::GetLine(long i) const
{
	if (i == 0)
		return const_cast<CLineInfoApp*>(this);
	if (i < 0 || i > static_cast<long>(m_lines.size()))
		return nullptr;
	return m_lines[i - 1].get();
}

BOOL CLineInfoApp::SetDataIp(CString& sMsg)
{
	BOOL bOk = TRUE;
	CString sAll;
	for (long i = 0; i < GetLinesu(); ++i)
	{
		CLineInfo* pLine = GetLine(i);
		CString sLine;
		const BOOL bLine = (i == 0) ? CLineInfo::SetDataIp(sLine) : pLine->SetDataIp(sLine);
		if (!bLine)
		{
			bOk = FALSE;
			if (!sAll.IsEmpty())
				sAll += "\r\n";
			sAll += sLine;
		}
	}
	if (!bOk)
		sMsg = sAll;
	return bOk;
}

void CLineInfoApp::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		Store(ar);
		return;
	}
	// Read into a new set; only a set read whole is taken over.
	CLineInfoApp read;
	read.Load(ar);
	TakeOverInput(read);
}

void CLineInfoApp::Store(CArchive& ar)
{
	ar << kVersion;
	ar << static_cast<int>(GetLinesu());
	for (long i = 0; i < GetLinesu(); ++i)
		GetLine(i)->SerializeLine(ar);
}

void CLineInfoApp::Load(CArchive& ar)
{
	int nVersion = 0;
	ar >> nVersion;
	AfxCheckRecordVersion(nVersion, kVersion, "CLineInfoApp");
	if (nVersion < 1)
	{
		CString sDetail;
		sDetail.Format("alignment set version %d", nVersion);
		AfxThrowArchiveException(CArchiveException::badSchema, NULL, sDetail);
	}
	int nLines = 0;
	ar >> nLines;
	ar.CheckCount(nLines, kMaxLines);
	if (nLines < 1)
		AfxThrowArchiveException(CArchiveException::badData, NULL, CString("alignment set without a line"));
	m_lines.clear();
	SerializeLine(ar);
	for (int i = 1; i < nLines; ++i)
	{
		auto line = std::make_unique<CLineInfo>();
		line->SerializeLine(ar);
		m_lines.push_back(std::move(line));
	}
}

void CLineInfoApp::TakeOverInput(const CLineInfoApp& src)
{
	// Line objects keep their addresses: girders point at them.
	const size_t nOthers = src.m_lines.size();
	if (m_lines.size() > nOthers)
		m_lines.resize(nOthers);
	while (m_lines.size() < nOthers)
		m_lines.push_back(std::make_unique<CLineInfo>());
	CopyInputFrom(src);
	for (size_t i = 0; i < nOthers; ++i)
		m_lines[i]->CopyInputFrom(*src.m_lines[i]);
}

namespace {

// A line file that could not be read or written: sMsg names the file and
// the fault (szFormat takes the two texts), and the exception is deleted.
// szVerb: "읽을" or "저장할".
BOOL FileFault(CException* e, const char* szVerb, const CString& sPath, CString& sMsg)
{
	AfxExceptionGuard guard(e);
	sMsg.Format("선형 파일을 %s 수 없습니다: %s\r\n%s", szVerb, sPath.GetString(), e->GetErrorMessage().GetString());
	return FALSE;
}

}  // namespace

BOOL CLineInfoApp::ReadLineFile(const CString& sPath, CString& sMsg)
{
	try
	{
		return ReadLineFileInto(sPath, sMsg);
	}
	catch (const std::exception& se)
	{
		// Out of memory while reading: refused like a damaged file.
		return FileFault(AfxExceptionFromStd(se), "읽을", sPath, sMsg);
	}
}

BOOL CLineInfoApp::ReadLineFileInto(const CString& sPath, CString& sMsg)
{
	CLineInfoApp read;
	try
	{
		CFile file(sPath, CFile::modeRead | CFile::typeBinary);
		CArchive ar(&file, CArchive::load);
		read.Load(ar);
		ar.Close();
	}
	catch (CException* e)
	{
		return FileFault(e, "읽을", sPath, sMsg);
	}
	CString sFault;
	if (!read.SetDataIp(sFault))
	{
		sMsg.Format("선형 파일의 선형을 만들 수 없어 읽지 않았습니다: %s\r\n%s", sPath.GetString(), sFault.GetString());
		return FALSE;
	}
	TakeOverInput(read);
	return SetDataIp(sMsg);
}

BOOL CLineInfoApp::WriteLineFile(const CString& sPath, CString& sMsg)
{
	try
	{
		AfxSafeSave(sPath, [&](CFile& file) {
			CArchive ar(&file, CArchive::store);
			Store(ar);
			ar.Close();
		});
	}
	catch (CException* e)
	{
		return FileFault(e, "저장할", sPath, sMsg);
	}
	return TRUE;
}

namespace {

// Unit direction of the leg a -> b, or (0, 0) for a leg without length.
CDPoint TrassoLegDir(CDPoint a, CDPoint b)
{
	const double dx = b.x - a.x;
	const double dy = b.y - a.y;
	const double len = std::hypot(dx, dy);
	if (len < 1.0e-9)
		return CDPoint(0.0, 0.0);
	return CDPoint(dx / len, dy / len);
}

// Right-hand normal of a forward direction (the side of positive distances).
CDPoint TrassoRightNormal(CDPoint t)
{
	return CDPoint(t.y, -t.x);
}

}  // namespace

std::unique_ptr<CLineInfo> CLineInfoApp::GetLineByOffset(long nLine, double dDis, const CString& sName,
                                                         CString& sMsg) const
{
	const CLineInfo* pSrc = GetLine(nLine);
	if (pSrc == nullptr)
	{
		sMsg.Format("선형 %ld 이(가) 없습니다.", nLine);
		return nullptr;
	}
	// The polygon BP, IP1 .. IPn, EP and the direction of every leg.
	const long nIp = pSrc->GetQtyIp();
	std::vector<CDPoint> pts;
	pts.push_back(pSrc->GetXyBp());
	for (long i = 0; i < nIp; ++i)
		pts.push_back(pSrc->GetXyIp(i));
	pts.push_back(pSrc->GetXyEp());
	std::vector<CDPoint> dirs;
	for (size_t k = 0; k + 1 < pts.size(); ++k)
	{
		const CDPoint t = TrassoLegDir(pts[k], pts[k + 1]);
		if (t.x == 0.0 && t.y == 0.0)
		{
			sMsg.Format("선형 %s: 같은 위치의 점이 있어 %.3f 떨어진 선형을 만들 수 없습니다.",
			            pSrc->GetNameLineEach().GetString(), dDis);
			return nullptr;
		}
		dirs.push_back(t);
	}

	auto pLine = std::make_unique<CLineInfo>();
	pLine->CopyInputFrom(*pSrc);
	pLine->SetNameLineEach(sName);
	pLine->SetXyBp(pts.front() + TrassoRightNormal(dirs.front()) * dDis);
	pLine->SetXyEp(pts.back() + TrassoRightNormal(dirs.back()) * dDis);
	for (long i = 0; i < nIp; ++i)
	{
		const CDPoint tIn = dirs[i];
		const CDPoint tOut = dirs[i + 1];
		const CDPoint nIn = TrassoRightNormal(tIn);
		const CDPoint nOut = TrassoRightNormal(tOut);
		// The two offset tangents meet on the bisector of the corner.
		const double dCos = nIn.x * nOut.x + nIn.y * nOut.y;
		if (1.0 + dCos < 1.0e-9)
		{
			sMsg.Format("선형 %s: IP%ld 에서 선형이 되돌아가 %.3f 떨어진 선형을 만들 수 없습니다.",
			            pSrc->GetNameLineEach().GetString(), i + 1, dDis);
			return nullptr;
		}
		pLine->SetXyIp(i, pts[i + 1] + (nIn + nOut) * (dDis / (1.0 + dCos)));

		const double dR = pSrc->GetRadiusIp(i);
		if (dR <= 0.0)
			continue;
		// A left turn has its centre on the left: the right-hand side
		// (positive distances) lies outside the curve.
		const double dCross = tIn.x * tOut.y - tIn.y * tOut.x;
		const double dR2 = dCross > 0.0 ? dR + dDis : dR - dDis;
		if (dR2 <= 0.0)
		{
			sMsg.Format("선형 %s: IP%ld 의 반경 %.3f 보다 먼 %.3f 떨어진 선형은 만들 수 없습니다.",
			            pSrc->GetNameLineEach().GetString(), i + 1, dR, dDis);
			return nullptr;
		}
		pLine->SetRadiusIp(i, dR2);
		// The shift of the arc from its tangents (about L^2 / 24R with
		// L = A^2 / R) is kept: the copy's arc then lies on the circle
		// concentric with the source arc, and only the transitions depart
		// from the true parallel (which is no clothoid).
		const double dScale = std::pow(dR2 / dR, 0.75);
		pLine->SetA1Ip(i, pSrc->GetA1Ip(i) * dScale);
		pLine->SetA2Ip(i, pSrc->GetA2Ip(i) * dScale);
	}
	if (!pLine->SetDataIp(sMsg))
		return nullptr;
	return pLine;
}

long CLineInfoApp::AddLineInfo(std::unique_ptr<CLineInfo> pLine)
{
	if (!pLine || GetLinesu() >= kMaxLines)
		return -1;
	m_lines.push_back(std::move(pLine));
	return GetLinesu() - 1;
}

BOOL CLineInfoApp::DeleteLineInfo(long i)
{
	if (i < 1 || i >= GetLinesu())
		return FALSE;
	m_lines.erase(m_lines.begin() + (i - 1));
	return TRUE;
}
