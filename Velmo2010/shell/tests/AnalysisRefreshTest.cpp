// Rebuilding the analysis results when a project opens: the analyses of the
// visited steps whose models are missing run again, and the derived results
// (result tables, summaries, check points and their moments) come back as
// they were before saving.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/VelmoView.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include <Kelvo/FEMAnalysis.h>
#include <Kelvo/FEMManage.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <cstring>
#include <vector>

namespace
{
enum : UINT
{
	kStepCross = 12137,
	kStepWind = 12125,
	kStepFrame = 12138,
	kStepInfluence = 12142,
	kStepOutline = 12134
};

class AnalysisRefresh : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ShellTestSetUp();
		m_dir = ShellTestDir() + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
		QDir().mkpath(m_dir);
	}
	void TearDown() override { QDir(m_dir).removeRecursively(); }
	// A document holding the plate-girder sample bridge with plates.
	static void Prepare(CVelmoDoc& doc)
	{
		ASSERT_TRUE(doc.OnNewDocument());
		velmo_test::MakeSampleGirderBridge(*doc.m_pDataManage, 90.0);
		velmo_test::GivePlates(*doc.m_pDataManage);
	}
	static void Visit(CVelmoDoc& doc, std::initializer_list<UINT> steps)
	{
		for (UINT n : steps)
		{
			CGeneralBaseDlg* pDlg = doc.m_pGeneralBaseStd->GetDlgOfIDD(n);
			ASSERT_NE(pDlg, nullptr) << n;
			pDlg->SetUsedFlag(TRUE);
		}
	}
	static void Rebuild(CVelmoDoc& doc, BOOL bWithResult)
	{
		CStringArray arrError;
		CVelmoView::RebuildAnalysisResults(doc.m_pDataManage, doc.m_pCalcStd, doc.m_pGeneralBaseStd, bWithResult,
		                                   arrError);
		for (INT_PTR i = 0; i < arrError.GetSize(); ++i)
			ADD_FAILURE() << arrError.GetAt(i).GetString();
	}
	// The summed combination of every element, the check points and their
	// moments: what the section checks read.
	static std::vector<double> Derived(CVelmoDoc& doc)
	{
		std::vector<double> v;
		CVelmoCalcStd* pCalc = doc.m_pCalcStd;
		for (long k = 0; k < 4; ++k)
		{
			const CResultArray* pRes = pCalc->GetModelingResult(k);
			v.push_back(pRes ? (double)pRes->m_arrElementResult.size() : -1.0);
			for (size_t e = 0; pRes && e < pRes->m_arrElementResult.size(); ++e)
				for (int nSlot : {6, 7, 8, 27, 28})
					v.push_back(pRes->GetElementResult((long)e)->m_dValue[nSlot][4][2]);
		}
		for (const std::vector<CDanMyunProp>& L : pCalc->m_vByundanInfo)
		{
			v.push_back((double)L.size());
			for (const CDanMyunProp& r : L)
				for (double d : {r.m_pBx->GetStation(), r.m_dMomentPosLeft, r.m_dMomentNegLeft, r.m_dMomentPosRight,
				                 r.m_dMomentNegRight, (double)r.m_JewonLeft.m_nIndex, (double)r.m_JewonRight.m_nIndex})
					v.push_back(d);
		}
		return v;
	}
	// Why each check point's moments are not scaled, in list order.
	static std::vector<std::string> Faults(CVelmoDoc& doc)
	{
		std::vector<std::string> v;
		for (const std::vector<CDanMyunProp>& L : doc.m_pCalcStd->m_vByundanInfo)
			for (const CDanMyunProp& r : L)
				v.push_back(std::string(r.m_strMomentFault));
		return v;
	}
	QString m_dir;
};
}  // namespace

TEST_F(AnalysisRefresh, ReopenedProjectGivesTheSameResults)
{
	const QString path = m_dir + "/Refresh.brp";
	std::vector<double> before;
	std::vector<std::string> beforeFaults;
	{
		CVelmoDoc doc;
		Prepare(doc);
		Visit(doc, {kStepCross, kStepFrame, kStepOutline});
		Rebuild(doc, TRUE);
		ASSERT_GT(doc.m_pCalcStd->GetSizeModelingFemData(), 0);
		for (long i = 0; i < doc.m_pCalcStd->GetSizeModelingFemData(); ++i)
		{
			CFEMAnalysis run(nullptr, doc.m_pCalcStd->GetModelingFemData(doc.m_pCalcStd->GetAnalysisTypeByIndex(i)));
			ASSERT_TRUE(run.RunFemAnalysisOnASolver()) << run.GetErrorText().GetString();
		}
		Rebuild(doc, TRUE);
		before = Derived(doc);
		beforeFaults = Faults(doc);
		ASSERT_FALSE(doc.m_pCalcStd->m_vByundanInfo.empty());
		ASSERT_TRUE(doc.DoSave(path.toUtf8().constData()));
	}
	CVelmoDoc doc;
	ASSERT_TRUE(doc.OnOpenDocument(path.toUtf8().constData()));
	EXPECT_TRUE(doc.m_pCalcStd->m_vByundanInfo.empty());
	Rebuild(doc, TRUE);
	const std::vector<double> after = Derived(doc);
	ASSERT_EQ(after.size(), before.size());
	// Bit for bit: a zero of the other sign is a difference too.
	EXPECT_EQ(std::memcmp(after.data(), before.data(), after.size() * sizeof(double)), 0);
	EXPECT_EQ(Faults(doc), beforeFaults);
}

// The sample's flanges have no grade yet: no section has a stress-ratio
// factor.  Every design section keeps finite moments (the envelope's) and
// names the missing grades.
TEST_F(AnalysisRefresh, SectionsWithoutGradesKeepFiniteMomentsAndNameTheGrades)
{
	CVelmoDoc doc;
	Prepare(doc);
	Visit(doc, {kStepCross, kStepFrame, kStepOutline});
	Rebuild(doc, TRUE);
	for (long i = 0; i < doc.m_pCalcStd->GetSizeModelingFemData(); ++i)
	{
		CFEMAnalysis run(nullptr, doc.m_pCalcStd->GetModelingFemData(doc.m_pCalcStd->GetAnalysisTypeByIndex(i)));
		ASSERT_TRUE(run.RunFemAnalysisOnASolver()) << run.GetErrorText().GetString();
	}
	Rebuild(doc, TRUE);
	ASSERT_FALSE(doc.m_pCalcStd->m_vByundanInfo.empty());
	long nRecords = 0, nUsed = 0;
	for (const std::vector<CDanMyunProp>& L : doc.m_pCalcStd->m_vByundanInfo)
		for (const CDanMyunProp& r : L)
		{
			++nRecords;
			nUsed += r.m_JewonLeft.m_bUsed + r.m_JewonRight.m_bUsed;
			for (double d : {r.m_dMomentPosLeft, r.m_dMomentNegLeft, r.m_dMomentPosRight, r.m_dMomentNegRight})
				EXPECT_TRUE(std::isfinite(d)) << r.m_pBx->GetStation();
			EXPECT_EQ(std::string(r.m_strMomentFault), "상부플랜지 강종 없음, 하부플랜지 강종 없음")
			    << r.m_pBx->GetStation();
		}
	EXPECT_GT(nRecords, 0);
	// The governing sections are chosen on those moments.
	EXPECT_GT(nUsed, 0);
}

TEST_F(AnalysisRefresh, UnvisitedLateralDistributionRebuildsNoFrameResults)
{
	CVelmoDoc doc;
	Prepare(doc);
	// Frame models stored, the lateral distribution's model gone and its
	// step never visited.
	velmo_test::RunTransverse(*doc.m_pDataManage, *doc.m_pCalcStd);
	CFemModelingCalc fem(doc.m_pDataManage, doc.m_pCalcStd);
	ASSERT_TRUE(fem.MakeFrameModeling());
	doc.m_pCalcStd->RemoveHLLFemData();
	Visit(doc, {kStepFrame});
	Rebuild(doc, TRUE);
	EXPECT_EQ(doc.m_pCalcStd->GetSizeHLLFemData(), 0);
	const CResultArray* pRes = doc.m_pCalcStd->GetModelingResult(0);
	EXPECT_TRUE(pRes == nullptr || pRes->m_arrElementResult.empty());
}

TEST_F(AnalysisRefresh, RemovedFrameModelIsBuiltAgain)
{
	CVelmoDoc doc;
	Prepare(doc);
	Visit(doc, {kStepCross, kStepFrame});
	Rebuild(doc, FALSE);
	const long nModels = doc.m_pCalcStd->GetSizeModelingFemData();
	ASSERT_GT(nModels, 0);
	doc.m_pCalcStd->RemoveModelingFemData();
	ASSERT_EQ(doc.m_pCalcStd->GetSizeModelingFemData(), 0);
	Rebuild(doc, FALSE);
	EXPECT_EQ(doc.m_pCalcStd->GetSizeModelingFemData(), nModels);
	// Without the frame step visited a removed model stays removed.
	doc.m_pCalcStd->RemoveModelingFemData();
	doc.m_pGeneralBaseStd->GetDlgOfIDD(kStepFrame)->SetUsedFlag(FALSE);
	Rebuild(doc, FALSE);
	EXPECT_EQ(doc.m_pCalcStd->GetSizeModelingFemData(), 0);
}

TEST_F(AnalysisRefresh, WithoutResultsNothingDerivedIsBuilt)
{
	CVelmoDoc doc;
	Prepare(doc);
	Visit(doc, {kStepCross, kStepWind, kStepFrame, kStepInfluence, kStepOutline});
	Rebuild(doc, FALSE);
	EXPECT_GT(doc.m_pCalcStd->GetSizeModelingFemData(), 0);
	EXPECT_GT(doc.m_pCalcStd->GetSizeHLLFemData(), 0);
	const CResultArray* pRes = doc.m_pCalcStd->GetModelingResult(0);
	EXPECT_TRUE(pRes == nullptr || pRes->m_arrElementResult.empty());
	EXPECT_TRUE(doc.m_pCalcStd->m_vByundanInfo.empty());
	// The same project with results: check points for every girder.
	Rebuild(doc, TRUE);
	EXPECT_EQ((long)doc.m_pCalcStd->m_vByundanInfo.size(), doc.m_pDataManage->GetBridge()->GetGirdersu());
}

// A project holding the models of every analysis opens without running one:
// the stored models stay the objects they were, and only the derived results
// are built from them.
TEST_F(AnalysisRefresh, StoredModelsOfEveryKindRunNoAnalysis)
{
	CVelmoDoc doc;
	Prepare(doc);
	Visit(doc, {kStepCross, kStepWind, kStepFrame, kStepInfluence, kStepOutline});
	Rebuild(doc, FALSE);
	CVelmoCalcStd* pCalc = doc.m_pCalcStd;
	std::vector<CFEMManage*> models;
	for (long i = 0; i < pCalc->GetSizeHLLFemData(); ++i)
		models.push_back(pCalc->GetHLLFemData(i));
	for (long i = 0; i < pCalc->GetSizeWindFemData(); ++i)
		models.push_back(pCalc->GetWindFemData(i));
	for (long i = 0; i < pCalc->GetSizeInfluenceFemData(); ++i)
		models.push_back(pCalc->GetInfluenceFemData(i));
	for (long i = 0; i < pCalc->GetSizeModelingFemData(); ++i)
		models.push_back(pCalc->GetModelingFemData(pCalc->GetAnalysisTypeByIndex(i)));
	ASSERT_GT(pCalc->GetSizeWindFemData(), 0);
	ASSERT_GT(pCalc->GetSizeInfluenceFemData(), 0);
	ASSERT_GT(pCalc->GetSizeModelingFemData(), 0);
	for (CFEMManage* p : models)
		p->m_szTitle = "kept";
	// The run marks are not stored: a reopened project has them clear.
	CCalcData* pData = doc.m_pDataManage->GetCalcData();
	pData->SetDoneHLL(0);
	pData->SetDoneWind(0);
	pData->SetDoneInfluence(0);
	Rebuild(doc, TRUE);
	size_t k = 0;
	for (long i = 0; i < pCalc->GetSizeHLLFemData(); ++i)
		EXPECT_EQ(pCalc->GetHLLFemData(i), models[k++]);
	for (long i = 0; i < pCalc->GetSizeWindFemData(); ++i)
		EXPECT_EQ(pCalc->GetWindFemData(i), models[k++]);
	for (long i = 0; i < pCalc->GetSizeInfluenceFemData(); ++i)
		EXPECT_EQ(pCalc->GetInfluenceFemData(i), models[k++]);
	for (long i = 0; i < pCalc->GetSizeModelingFemData(); ++i)
		EXPECT_EQ(pCalc->GetModelingFemData(pCalc->GetAnalysisTypeByIndex(i)), models[k++]);
	EXPECT_EQ(k, models.size());
	for (CFEMManage* p : models)
		EXPECT_EQ(p->m_szTitle, CString("kept"));
	EXPECT_EQ((long)pCalc->m_vByundanInfo.size(), doc.m_pDataManage->GetBridge()->GetGirdersu());
}
