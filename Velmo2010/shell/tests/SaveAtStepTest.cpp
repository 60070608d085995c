// A project saved with "다른 이름으로 저장" while the support-angle step is
// shown reopens at that step with the same model and step flags.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"

#include "Entravo/bridge/JijumAngleDlg.h"
#include "Entravo/bridge/ShoeFixPointDlg.h"
#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "VelmoUI/option/OptionStd.h"

#include <mfc/AfxMessage.h>
#include <mfc/Archive.h>
#include <mfc/File.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/FileDialog.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
class SaveAtStepTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ShellTestSetUp();
		m_dir = ShellTestDir() + "/SaveAtStep";
		QDir().mkpath(m_dir);
		m_pApp = std::make_unique<CVelmoApp>();
		m_pFrame = new CMainFrame(m_pApp.get());
		m_pApp->SetMainFrame(m_pFrame);
		AfxSetMainWnd(m_pFrame);
		ASSERT_TRUE(m_pFrame->LoadFrame());
		ASSERT_NE(m_pApp->OpenDocumentFile(nullptr), nullptr);
	}
	void TearDown() override
	{
		AfxSetMessageBoxHandler(nullptr);
		m_pApp->CloseCurrentDocument();
		delete m_pFrame;
		m_pApp.reset();
	}
	CVelmoDoc* Doc() const { return m_pFrame->GetActiveProject(); }
	CGeneralBaseStd* Std() const { return Doc()->m_pGeneralBaseStd; }
	// The visited, error and modified flags of every step, in the list's order.
	std::vector<int> StepFlags() const
	{
		std::vector<int> v;
		for (long i = 0; i < Std()->GetSizeDialogList(); ++i)
		{
			CGeneralBaseDlg* p = Std()->GetDlgByIndex(i);
			v.push_back(p->IsUsedFlag() * 4 + p->IsErrorInclude() * 2 + p->IsModifyData());
		}
		return v;
	}
	QString SaveAs(const char* name)
	{
		const QString path = m_dir + "/" + name;
		auto old = AfxSetFileDialogHandler([&](const CFileDialogRequest&) { return CString(path.toUtf8().constData()); });
		EXPECT_TRUE(Doc()->OnCmdMsg(ID_FILE_SAVE_AS, nullptr));
		AfxSetFileDialogHandler(old);
		EXPECT_TRUE(QFileInfo::exists(path));
		return path;
	}
	// The stored bytes of each part of the project body, in file order.
	std::vector<std::vector<BYTE>> PartBytes() const
	{
		std::vector<std::vector<BYTE>> v;
		auto store = [&v](auto&& serialize) {
			CMemFile f;
			{
				CArchive ar(&f, CArchive::store);
				serialize(ar);
				ar.Close();
			}
			v.push_back(f.GetBufferCopy());
		};
		CVelmoDoc* pDoc = Doc();
		store([pDoc](CArchive& ar) { pDoc->m_pDataManage->Serialize(ar); });
		store([pDoc](CArchive& ar) { pDoc->m_pGeneralBaseStd->Serialize(ar); });
		store([pDoc](CArchive& ar) { pDoc->m_pDrawStd->CDrawStd::Serialize(ar); });
		store([pDoc](CArchive& ar) { pDoc->m_pOptionStd->Serialize(ar); });
		store([pDoc](CArchive& ar) { pDoc->m_pCalcStd->Serialize(ar); });
		return v;
	}
	QString m_dir;
	std::unique_ptr<CVelmoApp> m_pApp;
	CMainFrame* m_pFrame = nullptr;
};
}

TEST_F(SaveAtStepTest, AProjectSavedAtTheSupportAnglesReopensThereUnchanged)
{
	CDataManage::GetGlobalOption()->SetDesignBridgeType(0);
	// A new project walked with Next from the alignment to the support
	// angles, every default taken; at the spans a fixed bearing is chosen
	// when asked.
	AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) {
		QTimer::singleShot(0, [] {
			auto* pFix = dynamic_cast<CShoeFixPointDlg*>(CWnd::FromHandlePermanent(QApplication::activeModalWidget()));
			if (pFix == nullptr)
				return;
			pFix->GetGrid().SetTextMatrix(2, 2, "고정단");
			pFix->GetGrid().SetFocusCell(2, 2);
			pFix->OnCellChangedData(nullptr, nullptr);
			pFix->SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
		});
		return IDYES;
	});
	m_pFrame->SendMessage(WM_COMMAND, 30000);
	for (int i = 0; i < 8 && Std()->GetCurMenuID() != 30005u && Std()->GetCurruntDlg() != nullptr; ++i)
		Std()->GetCurruntDlg()->OnButtonNext();
	AfxSetMessageBoxHandler(nullptr);
	ASSERT_EQ(Std()->GetCurMenuID(), 30005u);
	auto* pDlg = dynamic_cast<CJijumAngleDlg*>(Std()->GetCurruntDlg());
	ASSERT_NE(pDlg, nullptr);
	ASSERT_NE(pDlg->GetWindow(), nullptr);
	pDlg->GetGrid().SetTextMatrix(1, 3, "60");
	pDlg->CheckDlgButton(13588, 0);
	pDlg->CheckDlgButton(13586, 1);
	pDlg->SetDlgItemText(13939, "45");
	pDlg->OnButtonApply();
	CDararIzidurApp* pBridge = Doc()->m_pDataManage->GetBridge();
	ASSERT_NEAR(pBridge->m_vAngJijum[1].GetAngleDegree(), 60.0, 1e-9);
	ASSERT_EQ(pBridge->GetShoeDirType(), 2);

	const std::vector<int> flags = StepFlags();
	const QString first = SaveAs("AtAngles.brp");
	const std::vector<std::vector<BYTE>> parts = PartBytes();
	EXPECT_EQ(Std()->GetCurMenuID(), 30005u) << "saving leaves the step shown";
	EXPECT_FALSE(Doc()->IsModified());

	ASSERT_NE(m_pApp->OpenDocumentFile(first.toUtf8().constData()), nullptr);
	EXPECT_EQ(Std()->GetCurMenuID(), 30005u) << "the project reopens at the step it was saved at";
	EXPECT_EQ(StepFlags(), flags);
	pBridge = Doc()->m_pDataManage->GetBridge();
	EXPECT_NEAR(pBridge->m_vAngJijum[1].GetAngleDegree(), 60.0, 1e-9);
	EXPECT_EQ(pBridge->GetShoeDirType(), 2);
	EXPECT_EQ(pBridge->GetGirderEndChamferAngle(), 45.0);
	pDlg = dynamic_cast<CJijumAngleDlg*>(Std()->GetCurruntDlg());
	ASSERT_NE(pDlg, nullptr);
	EXPECT_STREQ((LPCTSTR)pDlg->GetGrid().GetTextMatrix(1, 3), "60.0000");
	EXPECT_TRUE(pDlg->IsDlgButtonChecked(13586));

	// The model, the step part, the options and the calculation read back
	// as saved.  The sheets' part (2) is left out: opening a project
	// recounts the drawing pages from the model.
	const std::vector<std::vector<BYTE>> again = PartBytes();
	ASSERT_EQ(again.size(), parts.size());
	for (size_t i : {0u, 1u, 3u, 4u})
	{
		EXPECT_EQ(again[i].size(), parts[i].size()) << "part " << i;
		size_t nFirst = 0;
		while (nFirst < parts[i].size() && nFirst < again[i].size() && parts[i][nFirst] == again[i][nFirst])
			++nFirst;
		EXPECT_EQ(nFirst, parts[i].size()) << "part " << i << " differs from byte " << nFirst;
	}
}
