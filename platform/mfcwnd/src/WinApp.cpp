#include <mfcwnd/WinApp.h>
#include <mfcwnd/QtText.h>

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

namespace
{
CWinApp* g_pApp = nullptr;
const char kRecentSection[] = "Recent File List";

QString Key(LPCTSTR lpszSection, LPCTSTR lpszEntry)
{
	return QStr(lpszSection ? lpszSection : "") + "/" + QStr(lpszEntry ? lpszEntry : "");
}
}

CWinApp* AfxGetApp() { return g_pApp; }

CWinApp::CWinApp(LPCTSTR lpszAppName)
{
	m_pszAppName = lpszAppName ? lpszAppName : "";
	if (!m_pszAppName.IsEmpty())
		AfxSetAppName(m_pszAppName);
	g_pApp = this;
}

CWinApp::~CWinApp()
{
	if (g_pApp == this)
		g_pApp = nullptr;
}

void CWinApp::SetRegistryKey(LPCTSTR lpszKey) { m_pszRegistryKey = lpszKey ? lpszKey : ""; }

static QSettings* OpenProfile(const CWinApp& app)
{
	return new QSettings(QString::fromUtf8(app.m_pszRegistryKey.IsEmpty() ? "MorvekIT" : (LPCTSTR)app.m_pszRegistryKey),
	                     QStr(app.m_pszAppName));
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault) const
{
	std::unique_ptr<QSettings> s(OpenProfile(*this));
	QVariant v = s->value(Key(lpszSection, lpszEntry));
	if (!v.isValid())
		return CString(lpszDefault ? lpszDefault : "");
	return CString(v.toString().toUtf8().constData());
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
	std::unique_ptr<QSettings> s(OpenProfile(*this));
	if (lpszEntry == nullptr)
		s->remove(QStr(lpszSection));
	else if (lpszValue == nullptr)
		s->remove(Key(lpszSection, lpszEntry));
	else
		s->setValue(Key(lpszSection, lpszEntry), QStr(lpszValue));
	s->sync();
	return s->status() == QSettings::NoError;
}

int CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) const
{
	std::unique_ptr<QSettings> s(OpenProfile(*this));
	QVariant v = s->value(Key(lpszSection, lpszEntry));
	if (!v.isValid())
		return nDefault;
	bool ok = false;
	int n = v.toString().trimmed().toInt(&ok);
	return ok ? n : nDefault;
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
	CString s;
	s.Format("%d", nValue);
	return WriteProfileString(lpszSection, lpszEntry, s);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
	m_nMaxMRU = nMaxMRU;
	m_arrRecent.RemoveAll();
	for (UINT i = 0; i < nMaxMRU; ++i)
	{
		CString entry;
		entry.Format("File%u", i + 1);
		CString path = GetProfileString(kRecentSection, entry, "");
		if (!path.IsEmpty())
			m_arrRecent.Add(path);
	}
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
	if (lpszPathName == nullptr || *lpszPathName == 0 || m_nMaxMRU == 0)
		return;
	CString path(lpszPathName);
	for (INT_PTR i = m_arrRecent.GetSize() - 1; i >= 0; --i)
		if (m_arrRecent[i] == path)
			m_arrRecent.RemoveAt(i);
	m_arrRecent.InsertAt(0, path);
	while ((UINT)m_arrRecent.GetSize() > m_nMaxMRU)
		m_arrRecent.RemoveAt(m_arrRecent.GetSize() - 1);
	SaveRecentFiles();
}

int CWinApp::GetRecentFileListSize() const { return (int)m_arrRecent.GetSize(); }

CString CWinApp::GetRecentFile(int i) const
{
	return (i >= 0 && i < m_arrRecent.GetSize()) ? m_arrRecent[i] : CString();
}

void CWinApp::RemoveFromRecentFileList(int i)
{
	if (i < 0 || i >= m_arrRecent.GetSize())
		return;
	m_arrRecent.RemoveAt(i);
	SaveRecentFiles();
}

void CWinApp::SaveRecentFiles()
{
	for (UINT i = 0; i < m_nMaxMRU; ++i)
	{
		CString entry;
		entry.Format("File%u", i + 1);
		WriteProfileString(kRecentSection, entry, i < (UINT)m_arrRecent.GetSize() ? (LPCTSTR)m_arrRecent[i] : nullptr);
	}
}
