#include <Drovan/DrawStd.h>

#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>

CDrawStd::CDrawStd() : m_pPageMng(new CDrawPageMng), m_pDogak(new CDrawDogak) {}

CDrawStd::~CDrawStd()
{
	delete m_pDogak;
	delete m_pPageMng;
}

void CDrawStd::SetInitDogak(const CString& sDogakName, const CString& sSecond, BOOL bInit)
{
	(void)sSecond;
	(void)bInit;
	m_strDogakName = sDogakName;
}

void CDrawStd::SetModifiedAll(BOOL bModified) { m_bModifiedAll = bModified; }

void CDrawStd::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << (int)kPageStateVersion;
		ar << (int)m_nCurPage;
		long nGroups = m_pPageMng->GetPagesSize();
		if (nGroups == 0)
		{
			// No sheets built in this run: keep what the project held.
			ar << (int)m_arrSavedGroupPages.GetSize();
			for (INT_PTR i = 0; i < m_arrSavedGroupPages.GetSize(); ++i)
				ar << (int)m_arrSavedGroupPages[i];
		}
		else
		{
			ar << (int)nGroups;
			for (long i = 0; i < nGroups; ++i)
				ar << (int)m_pPageMng->GetPageCountOfIdx(i);
		}
		return;
	}
	int nVersion = 0, nCur = 0, nGroups = 0;
	ar >> nVersion;
	if (nVersion < 1 || nVersion > kPageStateVersion)
		AfxThrowArchiveException(CArchiveException::badSchema, NULL, "sheet page state version");
	ar >> nCur >> nGroups;
	ULONGLONG left = 0;
	LONGLONG nMax = kMaxPageGroups;
	if (ar.GetBytesLeft(left) && (LONGLONG)(left / 4) < nMax)
		nMax = (LONGLONG)(left / 4);
	ar.CheckCount(nGroups, nMax);
	m_arrSavedGroupPages.RemoveAll();
	for (int i = 0; i < nGroups; ++i)
	{
		int n = 0;
		ar >> n;
		m_arrSavedGroupPages.Add((DWORD)n);
	}
	m_nCurPage = nCur;
}
