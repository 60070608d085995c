#pragma once
// One of the sample projects (data/samples) copied into a folder of its own
// and opened in a document, for the tests that run over every sample.

#include "ShellTestEnv.h"

#include "Velmo2010/shell/VelmoDoc.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

class SampleProjectFixture : public ::testing::TestWithParam<const char*>
{
protected:
	// szFolder: the test's folder under the shell tests' folder.
	explicit SampleProjectFixture(const char* szFolder) : m_szFolder(szFolder) {}
	void SetUp() override
	{
		ShellTestSetUp();
		m_dir = ShellTestDir() + "/" + m_szFolder;
		QDir().mkpath(m_dir);
	}
	void TearDown() override { QDir(m_dir).removeRecursively(); }
	// Copies the sample to the test's folder and opens it in doc; its bridge
	// has more than one girder.  Call under ASSERT_NO_FATAL_FAILURE.
	void OpenSample(CVelmoDoc& doc)
	{
		const char* szSource = std::getenv("VELMO_SOURCE_DIR");
		const QString from = QString::fromUtf8(szSource != nullptr ? szSource : ".") + "/data/samples/" + GetParam();
		const QString path = m_dir + "/" + GetParam();
		ASSERT_TRUE(QFile::copy(from, path)) << from.toStdString();
		ASSERT_TRUE(doc.OnOpenDocument(path.toUtf8().constData()));
		ASSERT_GT(doc.m_pDataManage->GetBridge()->GetGirdersu(), 1);
	}
	// OpenSample, then the drawing's page tree made: pStd and pMng receive
	// the drawing and its page manager.  Call under ASSERT_NO_FATAL_FAILURE.
	void OpenSamplePages(CVelmoDoc& doc, CVelmoDrawStd*& pStd, CDrawPageMng*& pMng)
	{
		ASSERT_NO_FATAL_FAILURE(OpenSample(doc));
		pStd = doc.m_pDrawStd;
		ASSERT_NE(pStd, nullptr);
		pMng = pStd->GetPageManage();
		pMng->InitPage();
	}
	// A family of the page tree: its sheet, its first page and its number of
	// pages.  Call under ASSERT_NO_FATAL_FAILURE.
	static void FamilyPages(CDrawPageMng* pMng, long nFamily, CDrawPage*& pSheet, long& nFirst, long& nPages)
	{
		pSheet = pMng->GetPage(nFamily);
		ASSERT_NE(pSheet, nullptr) << nFamily;
		nFirst = pSheet->GetSttPage() + 1;
		nPages = pSheet->GetPage();
	}
	QString m_dir;

private:
	const char* m_szFolder;
};

// The three sample projects: plate girder, curved plate girder, TU girder.
inline auto SampleProjects()
{
	return ::testing::Values("sample-plate.brp", "sample-curved.brp", "sample-tu.brp");
}

// A sample's test name: "sample-plate.brp" gives "plate".
inline std::string SampleProjectName(const ::testing::TestParamInfo<const char*>& info)
{
	return std::string(info.param).substr(7, std::strlen(info.param) - 11);
}
