#include <mfcwnd/WidgetMessageBox.h>

#include <mfc/Afx.h>
#include <mfcwnd/QtText.h>
#include <mfcwnd/Wnd.h>

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <QPointer>
#include <QWidget>

void AfxInstallWidgetMessageBox(QWidget* pParent)
{
	QPointer<QWidget> parent(pParent);
	AfxSetGuiThreadMessageBoxHandler([parent](const CString& text, const CString& caption, UINT nType) -> int {
		QMessageBox box(parent.data());
		box.setWindowTitle(caption.IsEmpty() ? QStr(AfxGetAppName()) : QStr(caption));
		box.setText(QStr(text));
		switch (nType & MB_ICONMASK)
		{
		case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
		case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
		case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
		case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
		default: break;
		}
		switch (nType & MB_TYPEMASK)
		{
		case MB_OKCANCEL: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
		case MB_YESNOCANCEL: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
		case MB_YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
		case MB_RETRYCANCEL: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
		default: box.setStandardButtons(QMessageBox::Ok); break;
		}
		switch (box.exec())
		{
		case QMessageBox::Ok: return IDOK;
		case QMessageBox::Cancel: return IDCANCEL;
		case QMessageBox::Yes: return IDYES;
		case QMessageBox::No: return IDNO;
		case QMessageBox::Retry: return IDRETRY;
		default: return AfxDefaultMessageBoxAnswer(nType);
		}
	});
}

void AfxSetGuiThreadMessageBoxHandler(AfxMessageBoxHandler inner)
{
	if (!inner)
	{
		AfxSetMessageBoxHandler(AfxMessageBoxHandler());
		return;
	}
	AfxSetMessageBoxHandler([inner](const CString& text, const CString& caption, UINT nType) -> int {
		QCoreApplication* app = QCoreApplication::instance();
		if (app == nullptr || QThread::currentThread() == app->thread())
			return inner(text, caption, nType);
		int answer = AfxDefaultMessageBoxAnswer(nType);
		AfxCallOnGuiThread([&]() { answer = inner(text, caption, nType); });
		return answer;
	});
}
