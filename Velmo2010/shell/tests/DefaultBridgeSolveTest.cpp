// Every bridge type as a new project makes it: the input steps walked with
// Next on their defaults (the fixed bearing chosen where the span step asks
// for one), the frame models solved through the frame step's own run, the
// section stresses checked and every report part written.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/VelmoDoc.h"

#include "Entravo/bridge/LineBridgeSetDlg.h"
#include "Entravo/bridge/ShoeFixPointDlg.h"
#include "Entravo/calc/CalcModelingResult.h"
#include "Entravo/calc/CalcSecStress.h"
#include "Entravo/deckdesign/CalcCantileverResultDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Kelvo/FEMManage.h>
#include <mfc/AfxMessage.h>
#include <mfc/ThreadWorkOwner.h>
#include <mfcwnd/Controls.h>
#include <mfcwnd/FileDialog.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <vector>

namespace default_bridge_test
{
// The report run's posts are not looked at; the run's result and its
// message boxes tell whether a part failed.
struct CQuietOwner : public IThreadWorkOwner
{
	void PostThreadMessage(UINT, WPARAM, LPARAM) override {}
	void PostThreadText(UINT, WPARAM, const CString&) override {}
};

// The bridge types by the first step's list position.
struct Case
{
	int nType;
	const char* szName;
	const char* szTestName;
};
const Case kCases[] = {{0, "판형교", "PlateGirder"}, {1, "소수주거더교", "FewGirders"}, {2, "Turnover거더", "Turnover"}};

// The parameter is the type's index in kCases, so that the test names stay
// the same from build to build.
class DefaultBridgeSolve : public ::testing::TestWithParam<int>
{
protected:
	void SetUp() override
	{
		ShellTestSetUp();
		m_dir = ShellTestDir() + "/Default " + QString::number(GetParam());
		QDir(m_dir).removeRecursively();
		QDir().mkpath(m_dir);
		// Every question is answered Yes and recorded; the span step's
		// question opens the fixed-bearing chooser, where the second
		// girder's bearing on the second support becomes the fixed one.
		AfxSetMessageBoxHandler([this](const CString& text, const CString& caption, UINT) {
			std::lock_guard<std::mutex> lock(m_lock);
			m_asked.emplace_back((LPCTSTR)text, (LPCTSTR)caption);
			QTimer::singleShot(0, [] {
				auto* pDlg =
				    dynamic_cast<CShoeFixPointDlg*>(CWnd::FromHandlePermanent(QApplication::activeModalWidget()));
				if (pDlg == nullptr)
					return;
				pDlg->GetGrid().SetTextMatrix(2, 2, "고정단");
				pDlg->GetGrid().SetFocusCell(2, 2);
				pDlg->OnCellChangedData(nullptr, nullptr);
				pDlg->SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
			});
			return IDYES;
		});
	}
	void TearDown() override
	{
		AfxSetMessageBoxHandler(nullptr);
		QDir(m_dir).removeRecursively();
	}
	// Next on every step until one of the steps given is shown (none: until
	// the steps hand over to the drawings); the steps shown on the way.
	static std::vector<UINT> WalkTo(CGeneralBaseStd& std, CStepFrameStub& frame, std::vector<UINT> stops)
	{
		std::vector<UINT> shown;
		for (int i = 0; i < 600 && std.GetCurruntDlg() != nullptr; ++i)
		{
			if (shown.empty() || shown.back() != std.GetCurMenuID())
				shown.push_back(std.GetCurMenuID());
			if (std::find(stops.begin(), stops.end(), std.GetCurMenuID()) != stops.end())
				break;
			frame.m_sent.clear();
			std.GetCurruntDlg()->OnButtonNext();
			if (!frame.Commands().empty())
				break;
		}
		return shown;
	}
	bool Asked(const std::string& text)
	{
		std::lock_guard<std::mutex> lock(m_lock);
		for (const auto& [t, c] : m_asked)
			if (t.find(text) != std::string::npos)
				return true;
		return false;
	}
	std::string AskedText()
	{
		std::lock_guard<std::mutex> lock(m_lock);
		std::string s;
		for (const auto& [t, c] : m_asked)
			s += "[" + c + "] " + t + "\n";
		return s;
	}
	void ClearAsked()
	{
		std::lock_guard<std::mutex> lock(m_lock);
		m_asked.clear();
	}

	QString m_dir;
	std::mutex m_lock;
	std::vector<std::pair<std::string, std::string>> m_asked;
};
}  // namespace default_bridge_test
using namespace default_bridge_test;

TEST_P(DefaultBridgeSolve, ANewProjectSolvesChecksItsSectionsAndWritesEveryReportPart)
{
	const Case c = kCases[GetParam()];
	CVelmoDoc doc;
	ASSERT_TRUE(doc.OnNewDocument());
	doc.SetPathName((m_dir + "/New Bridge.brp").toUtf8().constData(), FALSE);
	CGeneralBaseStd& std = *doc.m_pGeneralBaseStd;
	CDataManage& data = *doc.m_pDataManage;
	CVelmoCalcStd& calc = *doc.m_pCalcStd;
	CStepFrameStub frame(&std);

	// The bridge type is the first choice of a new project.
	frame.Show(30000);
	auto* pType = static_cast<CComboBox*>(std.GetLineBridgeSetDlg()->GetDlgItem(14077));
	ASSERT_NE(pType, nullptr);
	pType->SetCurSel(c.nType);
	std.GetLineBridgeSetDlg()->OnSelChangeBridgeType();
	ASSERT_EQ(CDataManage::GetGlobalOption()->GetDesignBridgeType(), c.nType);

	// The input steps on their defaults up to the frame results.  A deck
	// reported from its own transverse frame model (the prestressed decks)
	// has that model solved on the way, by its result step's run.
	std::vector<UINT> shown = WalkTo(std, frame, {30034, 30047});
	if (std.GetCurMenuID() == 30034 && data.GetBridge()->m_nDeckReport != 0)
	{
		auto* pDeck = static_cast<CCalcCantileverResultDlg*>(std.GetDlgOfIDD(CCalcCantileverResultDlg::IDD));
		ASSERT_NE(pDeck, nullptr);
		pDeck->SendMessage(WM_COMMAND, MAKELONG(CCalcCantileverResultDlg::IDC_BUTTON_RUNMIDAS, BN_CLICKED), 0);
		pDeck->GetResultDlg().WaitUntilIdle();
		EXPECT_FALSE(pDeck->GetResultDlg().m_bError) << c.szName;
		pDeck->GetResultDlg().OnOK();
		// The results are read as the person reads them: the file the run wrote.
		const CString szAnl = pDeck->GetMidasFile();
		AfxSetFileDialogHandler([&](const CFileDialogRequest&) { return szAnl; });
		pDeck->SendMessage(WM_COMMAND, MAKELONG(CCalcCantileverResultDlg::IDC_BUTTON_LOADOUTPUT, BN_CLICKED), 0);
		AfxSetFileDialogHandler(nullptr);
		CFEMManage* pDeckModel = calc.GetCantileverFemData(0);
		ASSERT_NE(pDeckModel, nullptr);
		EXPECT_TRUE(pDeckModel->IsOutputLoaded()) << c.szName << "\n" << AskedText();
	}
	shown = WalkTo(std, frame, {30047});
	ASSERT_EQ(std.GetCurMenuID(), 30047u) << "the walk stopped at " << (shown.empty() ? 0 : shown.back()) << "\n"
	                                      << AskedText();
	ASSERT_GT(calc.GetSizeModelingFemData(), 0) << AskedText();
	CFemModelingCalc fem(&data, &calc);
	CStringArray arrFault;
	fem.GetFrameModelFaults(arrFault);
	for (INT_PTR i = 0; i < arrFault.GetSize(); ++i)
		ADD_FAILURE() << c.szName << ": " << arrFault.GetAt(i).GetString();

	// The frame step's own run: input files, the solver, the results read.
	auto* pStep = static_cast<CCalcModelingResult*>(std.GetDlgOfIDD(CCalcModelingResult::IDD));
	ASSERT_NE(pStep, nullptr);
	ClearAsked();
	pStep->SendMessage(WM_COMMAND, MAKELONG(CCalcModelingResult::IDC_BUTTON_AUTORUN, BN_CLICKED), 0);
	EXPECT_TRUE(Asked("SAP 자동실행을 하겠습니까?")) << AskedText();
	pStep->GetResultDlg().WaitUntilIdle();
	std::string szRun;
	for (INT_PTR i = 0; i < pStep->GetResultDlg().GetLines().GetSize(); ++i)
		szRun += std::string(pStep->GetResultDlg().GetLines()[i]) + "\n";
	EXPECT_FALSE(pStep->GetResultDlg().m_bError) << szRun;
	pStep->GetResultDlg().OnOK();
	EXPECT_FALSE(Asked("모델링 결과값정리중 문제가 발생하였습니다.")) << AskedText();
	EXPECT_EQ(data.GetCalcData()->GetFrameResultFlag(0), 1);
	for (long i = 0; i < calc.GetSizeModelingFemData(); ++i)
	{
		CFEMManage* pFEM = calc.GetModelingFemData(calc.GetAnalysisTypeByIndex(i));
		ASSERT_NE(pFEM, nullptr);
		EXPECT_NE(pFEM->GetTotalResultSize(2), 0) << c.szName << " model " << i;
	}

	// The rest of the steps on their defaults; then the section stresses of
	// every girder element.
	WalkTo(std, frame, {});
	auto* pStress = static_cast<CCalcSecStress*>(std.GetDlgOfIDD(CCalcSecStress::IDD));
	ASSERT_NE(pStress, nullptr);
	ClearAsked();
	ASSERT_TRUE(pStress->OnButtonCalc()) << AskedText();
	ASSERT_EQ(calc.GetSizeSectionStressData(), 1);
	CFEMManage* pStressModel = calc.GetSectionStressData(0);
	long nChecked = 0;
	for (long e = 0; e < pStressModel->GetElementSize(); ++e)
		nChecked += pStressModel->GetElement((WORD)e)->GetResultForce(0) != nullptr ? 1 : 0;
	EXPECT_GT(nChecked, 0);

	// Every report part, each its own book, without a warning or an error.
	ClearAsked();
	CVelmoOutExcel* pReport = doc.m_pOutCalcStd->GetVelmoOutExcel();
	CDWordArray arrParts;
	for (DWORD d = 1; d <= (DWORD)CVelmoOutExcel::kParts; ++d)
		arrParts.Add(d);
	pReport->m_bSplitBooks = 1;
	pReport->m_strBookFile[0] = (m_dir + "/report.xlsx").toUtf8().constData();
	pReport->SetRunChoice(1, arrParts, 0);
	pReport->Abort(FALSE);
	CQuietOwner owner;
	ASSERT_TRUE(pReport->Begin(&owner, WM_REPORT_PROGRESS));
	pReport->WaitForWork();
	EXPECT_EQ(pReport->GetResult(), 0u) << AskedText();
	EXPECT_EQ(AskedText(), "");
	CStringArray arrSaved;
	pReport->GetSavedBooks(arrSaved);
	EXPECT_EQ(arrSaved.GetSize(), (INT_PTR)CVelmoOutExcel::kParts);
	for (INT_PTR i = 0; i < arrSaved.GetSize(); ++i)
		EXPECT_TRUE(QFileInfo(QString::fromUtf8(arrSaved[i].GetString())).size() > 0) << arrSaved[i].GetString();
}

INSTANTIATE_TEST_SUITE_P(BridgeTypes, DefaultBridgeSolve, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
	                         return std::string(kCases[info.param].szTestName);
                         });
