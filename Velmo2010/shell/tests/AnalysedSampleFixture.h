#pragma once
// A sample project (data/samples) copied into a test folder of its own,
// opened, and its frame models built and solved as the analysis step does,
// for the tests that work the design checks of a sample by hand.

#include "ShellTestEnv.h"

#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/VelmoView.h"

#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"

#include <Kelvo/FEMAnalysis.h>

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>

class AnalysedSampleFixture : public ::testing::Test
{
protected:
	// szSample: the file under data/samples; szFolder: the test's folder.
	AnalysedSampleFixture(const char* szSample, const char* szFolder) : m_szSample(szSample), m_szFolder(szFolder) {}
	void SetUp() override
	{
		ShellTestSetUp();
		m_dir = ShellTestDir() + "/" + m_szFolder;
		QDir().mkpath(m_dir);
		const char* szSource = std::getenv("VELMO_SOURCE_DIR");
		const QString from = QString::fromUtf8(szSource != nullptr ? szSource : ".") + "/data/samples/" + m_szSample;
		const QString path = m_dir + "/" + m_szSample;
		ASSERT_TRUE(QFile::copy(from, path)) << from.toStdString();
		ASSERT_TRUE(m_doc.OnOpenDocument(path.toUtf8().constData()));
		CVelmoCalcStd* pCalc = m_doc.m_pCalcStd;
		CStringArray arrError;
		CVelmoView::RebuildAnalysisResults(m_doc.m_pDataManage, pCalc, m_doc.m_pGeneralBaseStd, FALSE, arrError);
		for (long i = 0; i < pCalc->GetSizeModelingFemData(); ++i)
		{
			CFEMAnalysis run(nullptr, pCalc->GetModelingFemData(pCalc->GetAnalysisTypeByIndex(i)));
			ASSERT_TRUE(run.RunFemAnalysisOnASolver()) << run.GetErrorText().GetString();
		}
		CVelmoView::RebuildAnalysisResults(m_doc.m_pDataManage, pCalc, m_doc.m_pGeneralBaseStd, TRUE, arrError);
		for (INT_PTR i = 0; i < arrError.GetSize(); ++i)
			ADD_FAILURE() << arrError.GetAt(i).GetString();
		m_pDM = m_doc.m_pDataManage;
		m_pCalc = pCalc;
		m_pBridge = m_pDM->GetBridge();
	}
	void TearDown() override { QDir(m_dir).removeRecursively(); }

	QString m_dir;
	CVelmoDoc m_doc;
	CDataManage* m_pDM = nullptr;
	CVelmoCalcStd* m_pCalc = nullptr;
	CDararIzidurApp* m_pBridge = nullptr;

private:
	const char* m_szSample;
	const char* m_szFolder;
};
