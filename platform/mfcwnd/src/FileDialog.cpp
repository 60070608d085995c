#include <mfcwnd/FileDialog.h>
#include <mfcwnd/QtText.h>

#include <QApplication>
#include <QFileDialog>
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
	QString start = req.strInitialName.IsEmpty() ? dir
	                : (dir.isEmpty() ? QStr(req.strInitialName) : dir + "/" + QStr(req.strInitialName));
	QString path = req.bOpen
	    ? QFileDialog::getOpenFileName(QApplication::activeWindow(), QStr(req.strTitle), start, QtFilter(req.strFilter))
	    : QFileDialog::getSaveFileName(QApplication::activeWindow(), QStr(req.strTitle), start, QtFilter(req.strFilter));
	return CString(path.toUtf8().constData());
}
