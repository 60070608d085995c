#include <mfcwnd/FileDialog.h>
#include <mfcwnd/QtText.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace
{
AfxFileDialogHandler g_handler;

// "Velmo Files (.brp)|*.brp|All Files (*.*)|*.*||" -> "Velmo Files (.brp) (*.brp);;All Files (*.*) (*)"
QString QtFilter(const CString& filter)
{
	QStringList parts = QStr(filter).split('|');
	QStringList out;
	for (int i = 0; i + 1 < parts.size(); i += 2)
	{
		if (parts[i].isEmpty())
			break;
		QString pattern = parts[i + 1];
		pattern.replace(';', ' ');
		if (pattern == "*.*")
			pattern = "*";
		out << parts[i] + " (" + pattern + ")";
	}
	return out.join(";;");
}
}

AfxFileDialogHandler AfxSetFileDialogHandler(AfxFileDialogHandler handler)
{
	AfxFileDialogHandler old = std::move(g_handler);
	g_handler = std::move(handler);
	return old;
}

CString AfxDoFileDialog(const CFileDialogRequest& req)
{
	if (g_handler)
		return g_handler(req);
	if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr ||
	    QGuiApplication::platformName() == "offscreen" || QGuiApplication::platformName() == "minimal")
		return CString();
	QString dir = QStr(req.strInitialDir);
	if (req.bFolder)
		return CStr(QFileDialog::getExistingDirectory(QApplication::activeWindow(), QStr(req.strTitle), dir));
	QString start = req.strInitialName.IsEmpty() ? dir
	                : (dir.isEmpty() ? QStr(req.strInitialName) : dir + "/" + QStr(req.strInitialName));
	QString path = req.bOpen
	    ? QFileDialog::getOpenFileName(QApplication::activeWindow(), QStr(req.strTitle), start, QtFilter(req.strFilter))
	    : QFileDialog::getSaveFileName(QApplication::activeWindow(), QStr(req.strTitle), start, QtFilter(req.strFilter),
	                                   nullptr,
	                                   (req.dwFlags & OFN_OVERWRITEPROMPT) || req.dwFlags == 0
	                                       ? QFileDialog::Options()
	                                       : QFileDialog::Options(QFileDialog::DontConfirmOverwrite));
	CString result(path.toUtf8().constData());
	// A typed name without an extension takes the default one.
	if (!result.IsEmpty() && !req.strDefExt.IsEmpty() && QFileInfo(path).suffix().isEmpty())
		result += CString(".") + req.strDefExt;
	return result;
}

CString AfxDefaultExtension(LPCTSTR lpszDefExt)
{
	QString ext = QStr(lpszDefExt).section('|', 0, 0).trimmed();
	if (ext.startsWith("*."))
		ext = ext.mid(2);
	else if (ext.startsWith('.'))
		ext = ext.mid(1);
	if (ext == "*")
		ext.clear();
	return CStr(ext);
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
{
	(void)pParentWnd;
	m_request.bOpen = bOpenFileDialog;
	m_request.strDefExt = AfxDefaultExtension(lpszDefExt);
	m_request.strInitialName = lpszFileName ? lpszFileName : "";
	m_request.strFilter = lpszFilter ? lpszFilter : "";
	m_request.dwFlags = dwFlags;
	m_ofn.Flags = dwFlags;
}

INT_PTR CFileDialog::DoModal()
{
	m_request.dwFlags = m_ofn.Flags;
	if (m_ofn.lpstrTitle != nullptr)
		m_request.strTitle = m_ofn.lpstrTitle;
	if (m_ofn.lpstrInitialDir != nullptr)
		m_request.strInitialDir = m_ofn.lpstrInitialDir;
	// A proposed name may carry its folder ("C:/work/a.brp").
	if (m_request.strInitialDir.IsEmpty() && !m_request.strInitialName.IsEmpty())
	{
		const QFileInfo info(QStr(m_request.strInitialName));
		if (QStr(m_request.strInitialName).contains('/'))
		{
			m_request.strInitialDir = CStr(info.path());
			m_request.strInitialName = CStr(info.fileName());
		}
	}
	m_strPathName = AfxDoFileDialog(m_request);
	return m_strPathName.IsEmpty() ? IDCANCEL : IDOK;
}

CString CFileDialog::GetFileName() const { return CStr(QFileInfo(QStr(m_strPathName)).fileName()); }
CString CFileDialog::GetFileExt() const { return CStr(QFileInfo(QStr(m_strPathName)).suffix()); }
CString CFileDialog::GetFileTitle() const { return CStr(QFileInfo(QStr(m_strPathName)).completeBaseName()); }
CString CFileDialog::GetFolderPath() const { return CStr(QFileInfo(QStr(m_strPathName)).path()); }
