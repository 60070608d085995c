/*
 * Installs Qt's Korean texts through a translator parented to the application, deleting it at once
 * if loading or installing fails, so none lingers.
 */
#include "Velmo2010/shell/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator* VelmoInstallQtTranslation()
{
	QCoreApplication* app = QCoreApplication::instance();
	if (app == nullptr)
		return nullptr;
	auto* pTranslator = new QTranslator(app);
	if (!pTranslator->load("qtbase_ko", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
	    !QCoreApplication::installTranslator(pTranslator))
	{
		delete pTranslator;
		return nullptr;
	}
	return pTranslator;
}
