#include <mfcwnd/WaitCursor.h>

#include <QCursor>
#include <QGuiApplication>

CWaitCursor::CWaitCursor() : m_bSet(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
{
	if (m_bSet)
		QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

CWaitCursor::~CWaitCursor()
{
	if (m_bSet)
		QGuiApplication::restoreOverrideCursor();
}
