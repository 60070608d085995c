#include <Trasso/LineInfoApp.h>

#include <algorithm>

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
	if (nVersion < 1 || nVersion > kVersion)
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

BOOL CLineInfoApp::ReadLineFile(const CString& sPath, CString& sMsg)
{
	try
	{
		return ReadLineFileInto(sPath, sMsg);
	}
	catch (const std::exception& se)
	{
		// Out of memory while reading: refused like a damaged file.
		CException* e = AfxExceptionFromStd(se);
		AfxExceptionGuard guard(e);
		sMsg.Format("선형 파일을 읽을 수 없습니다: %s\r\n%s", sPath.GetString(), e->GetErrorMessage().GetString());
		return FALSE;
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
		AfxExceptionGuard guard(e);
		sMsg.Format("선형 파일을 읽을 수 없습니다: %s\r\n%s", sPath.GetString(), e->GetErrorMessage().GetString());
		return FALSE;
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
		AfxExceptionGuard guard(e);
		sMsg.Format("선형 파일을 저장할 수 없습니다: %s\r\n%s", sPath.GetString(), e->GetErrorMessage().GetString());
		return FALSE;
	}
	return TRUE;
}
