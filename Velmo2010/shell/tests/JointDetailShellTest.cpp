// The field splice detail step (30020) and the cross-beam detail step
// (30021) in the main window with a new project: walking through them,
// the title and buttons a person sees, a picture of the cross-beam step
// checked by its pixels, and the edits made there kept by "다른 이름으로
// 저장" and reopening.  With VELMO_SCREENSHOT_DIR set, the picture is kept there
// for a person to look at.
#include "ShellShotFixture.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/VelmoView.h"

#include "Entravo/detail/DetCrossBeamTypeDlg.h"
#include "Entravo/detail/DetFieldJoinDlg.h"
#include "Entravo/bridge/ShoeFixPointDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSplice.h"

#include <XvGrid/GridCtrl.h>
#include <Xtreme/DockingPane.h>
#include <mfc/AfxMessage.h>
#include <mfc/Archive.h>
#include <mfc/File.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/FileDialog.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QTimer>

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace joint_detail_shell_test
{
using Bytes = std::vector<BYTE>;

template <class T>
Bytes Stored(T* p)
{
	CMemFile f;
	{
		CArchive ar(&f, CArchive::store);
		p->Serialize(ar);
		ar.Close();
	}
	return f.GetBufferCopy();
}

// Every splice and every cross beam of the bridge as stored bytes, girder
// by girder in station order.
struct JointPrint
{
	std::vector<Bytes> splices;
	std::vector<Bytes> beams;
	explicit JointPrint(CDararIzidurApp* b)
	{
		for (long g = 0; g < b->GetGirdersu(); ++g)
		{
			CPlateGirderApp* pGir = b->GetGirder(g);
			for (long i = 0; i < pGir->GetQtySplice(2); ++i)
				splices.push_back(Stored(pGir->GetSplice(i)));
			for (long j = 0; j < pGir->GetQtyCrossBeamOnly(); ++j)
			{
				CPlateBasicIndex* pBx = pGir->GetBxCrossBeamOnly(j);
				if (pBx != nullptr && pBx->GetSection() != nullptr && pBx->GetSection()->GetCrossBeam() != nullptr)
					beams.push_back(Stored(pBx->GetSection()->GetCrossBeam()));
			}
		}
	}
};

class JointDetailShellTest : public ShellShotFixture
{
protected:
	void TearDown() override
	{
		AfxSetMessageBoxHandler(nullptr);
		ShellShotFixture::TearDown();
	}
	CVelmoDoc* Doc() const { return m_pFrame->GetActiveProject(); }
	CGeneralBaseStd* Std() const { return Doc()->m_pGeneralBaseStd; }
	CDararIzidurApp* Bridge() const { return Doc()->m_pDataManage->GetBridge(); }
	// A new plate-girder project walked with Next from the first step to the
	// field splice detail step, every default taken: the bridge steps, the
	// cross members, stiffeners, splices and plates on the way.  Every
	// question is answered Yes; at the spans a fixed bearing is chosen.
	void NewProjectWithJoints()
	{
		CDataManage::GetGlobalOption()->SetDesignBridgeType(0);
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
		for (int i = 0; i < 40 && Std()->GetCurruntDlg() != nullptr && Std()->GetCurMenuID() < 30020u; ++i)
			Std()->GetCurruntDlg()->OnButtonNext();
		SettleShot();
		AfxClearRecordedMessages();
	}
	void Show(UINT nStep)
	{
		m_pFrame->SendMessage(WM_SHOW_INPUT_STEP, nStep, 1);
		SettleShot();
	}
	CDetFieldJoinDlg* SpliceStep() const
	{
		return dynamic_cast<CDetFieldJoinDlg*>(Std()->GetDlgOfMenuID(30020));
	}
	CDetCrossBeamTypeDlg* CrossBeamStep() const
	{
		return dynamic_cast<CDetCrossBeamTypeDlg*>(Std()->GetDlgOfMenuID(30021));
	}
	// A person's edit of one cell: the grid keeps the old text and tells the step.
	static void EditCell(CGridCtrl& g, int r, int c, const char* text)
	{
		g.SetFocusCell(r, c);
		ASSERT_TRUE(g.EditCell(r, c, text, true));
		g.EndEdit(TRUE);
	}
	QString SaveAs(const QString& path)
	{
		auto old = AfxSetFileDialogHandler([&](const CFileDialogRequest&) { return CString(path.toUtf8().constData()); });
		EXPECT_TRUE(Doc()->OnCmdMsg(ID_FILE_SAVE_AS, nullptr));
		AfxSetFileDialogHandler(old);
		EXPECT_TRUE(QFileInfo::exists(path));
		return path;
	}
};
}  // namespace joint_detail_shell_test

using namespace joint_detail_shell_test;

TEST_F(JointDetailShellTest, SplicesAndCrossBeamsEditedInBothStepsComeBackAfterSaveAndReopen)
{
	NewProjectWithJoints();
	Show(30020);
	ASSERT_EQ(Std()->GetCurMenuID(), 30020u);
	CDetFieldJoinDlg* pSplice = SpliceStep();
	ASSERT_NE(pSplice, nullptr);
	ASSERT_NE(pSplice->Splice(0, 0), nullptr) << "the new project has bolted splices";
	// uA of the first splice, then dT of the next one.
	pSplice->GetGrid().SetTextMatrix(1, 1, "45");
	pSplice->GetGrid().SetFocusCell(1, 1);
	pSplice->OnCellChangedData(nullptr, nullptr);
	pSplice->OnButtonNext();
	ASSERT_EQ(Std()->GetCurMenuID(), 30020u);
	pSplice->GetGrid().SetTextMatrix(3, 7, "14");
	pSplice->GetGrid().SetFocusCell(3, 7);
	pSplice->OnCellChangedData(nullptr, nullptr);
	EXPECT_EQ(pSplice->Splice(0, 0)->uA, 45.0);
	EXPECT_EQ(pSplice->Splice(0, 1)->dT, 14.0);

	Show(30021);
	ASSERT_EQ(Std()->GetCurMenuID(), 30021u);
	CDetCrossBeamTypeDlg* pCross = CrossBeamStep();
	ASSERT_NE(pCross, nullptr);
	CPlateCrossBeam* pBeam = pCross->GetCrossBeam();
	ASSERT_NE(pBeam, nullptr) << "the new project has cross beams";
	// Two rows of upper horizontal stiffeners, and a web height typed in
	// the member grid.
	pCross->GetGridOption().SetFocusCell(3, 2);
	pCross->SetOptionGridChoices();
	EditCell(pCross->GetGridOption(), 3, 2, "2단");
	EXPECT_EQ(pBeam->GetHStiffsuUpper(), 2);
	const double H = pBeam->m_H - 20.0;
	int cH = -1;
	for (int c = 1; c < pCross->GetGrid().GetColumnCount(); ++c)
		if (pCross->GetGrid().GetTextMatrix(0, c) == "H")
			cH = c;
	ASSERT_GE(cH, 1);
	CString sH;
	sH.Format("%.0f", H);
	EditCell(pCross->GetGrid(), 1, cH, sH);
	pCross->OnButtonApply();
	EXPECT_EQ(pBeam->m_H, H);

	const velmo_test::ScratchDir scratch("velmo-joint-save");
	const QString path = SaveAs(QString::fromStdString((scratch.Path() / "Joints.brp").string()));
	EXPECT_FALSE(Doc()->IsModified());
	// (taken after saving: saving clears the members' change marks)
	const JointPrint before(Bridge());
	ASSERT_GE(before.splices.size(), 2u);
	ASSERT_GE(before.beams.size(), 1u);

	ASSERT_NE(m_pApp->OpenDocumentFile(path.toUtf8().constData()), nullptr);
	SettleShot();
	const JointPrint after(Bridge());
	ASSERT_EQ(after.splices.size(), before.splices.size());
	ASSERT_EQ(after.beams.size(), before.beams.size());
	for (size_t i = 0; i < before.splices.size(); ++i)
		EXPECT_EQ(after.splices[i], before.splices[i]) << "splice " << i;
	for (size_t i = 0; i < before.beams.size(); ++i)
		EXPECT_EQ(after.beams[i], before.beams[i]) << "cross beam " << i;
	EXPECT_EQ(Bridge()->GetGirder(0)->GetBxCrossBeamOnly(0)->GetSection()->GetCrossBeam()->m_H, H);
}

TEST_F(JointDetailShellTest, TheSpliceStepWalksItsSplicesIntoTheCrossBeamStepWithItsTitleAndButtons)
{
	NewProjectWithJoints();
	Show(30020);
	CDetFieldJoinDlg* pSplice = SpliceStep();
	ASSERT_NE(pSplice, nullptr);
	ASSERT_EQ(pSplice->m_nGirder, 0);
	ASSERT_EQ(pSplice->m_nSplice, 0);
	// The picture of the step for a person to look at.
	const velmo_test::ScratchDir scratch("velmo-splice-detail-shot");
	const QString dir = qEnvironmentVariableIsEmpty("VELMO_SCREENSHOT_DIR") ? QString::fromStdString(scratch.Path().string())
	                                                                   : qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
	EXPECT_TRUE(m_pFrame->grab().toImage().save(QDir(dir).filePath("field-splice-detail-step.png")));
	// Every caption of the step fits its control.
	for (QWidget* w : pSplice->GetWindow()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
		if (auto* b = qobject_cast<QCheckBox*>(w); b != nullptr && b->isVisible())
		{
			EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
		}
	// Next through every bolted splice of girder 1 (the step brings the
	// centre-line girder along with girder 0), then into the next step.
	const long n = Bridge()->GetGirder(0)->GetQtySplice(0);
	ASSERT_GT(n, 0);
	for (long j = 1; j < n; ++j)
	{
		pSplice->OnButtonNext();
		ASSERT_EQ(Std()->GetCurMenuID(), 30020u) << j;
		EXPECT_EQ(pSplice->m_nSplice, j);
	}
	pSplice->OnButtonNext();
	SettleShot();
	EXPECT_EQ(Std()->GetCurMenuID(), 30021u);

	CDetCrossBeamTypeDlg* pCross = CrossBeamStep();
	ASSERT_NE(pCross, nullptr);
	ASSERT_NE(pCross->GetCrossBeam(), nullptr);
	CString sTitle;
	pCross->GetWindowText(sTitle);
	CString sExpect;
	sExpect.Format("[Step 21] %s - 가로보 상세입력 [G1-G2-%ld]", (LPCTSTR)Bridge()->m_sNameBridge, pCross->m_nPosition);
	if (Bridge()->m_sNameBridge.IsEmpty())
		sExpect.Format("[Step 21]  - 가로보 상세입력 [G1-G2-%ld]", pCross->m_nPosition);
	EXPECT_EQ(sTitle, sExpect);
	EXPECT_TRUE(pCross->GetDlgItem(CDetCrossBeamTypeDlg::IDC_BUTTON_HEIGHT_RATIO)->GetSafeHwnd()->isHidden());

	// Previous leaves the cross-beam step for the splice step, which starts
	// again at G1 SP1.
	pCross->OnButtonPrev();
	SettleShot();
	EXPECT_EQ(Std()->GetCurMenuID(), 30020u);
	EXPECT_EQ(pSplice->m_nGirder, 0);
	EXPECT_EQ(pSplice->m_nSplice, 0);
}

TEST_F(JointDetailShellTest, TheCrossBeamStepShowsBothGridsAndThePreview)
{
	NewProjectWithJoints();
	Show(30021);
	ASSERT_EQ(Std()->GetCurMenuID(), 30021u);
	CDetCrossBeamTypeDlg* pDlg = CrossBeamStep();
	ASSERT_NE(pDlg, nullptr);
	ASSERT_NE(pDlg->GetWindow(), nullptr);
	ASSERT_NE(pDlg->GetCrossBeam(), nullptr);
	CVelmoView* pView = m_pFrame->GetActiveProjectView();
	ASSERT_NE(pView, nullptr);
	QDockWidget* pPane = m_pFrame->GetPaneManager()->FindPane(IDR_PANE_INPUT);
	ASSERT_NE(pPane, nullptr);

	const velmo_test::ScratchDir scratch("velmo-crossbeam-shot");
	const QString dir = qEnvironmentVariableIsEmpty("VELMO_SCREENSHOT_DIR") ? QString::fromStdString(scratch.Path().string())
	                                                                   : qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
	SettleShot();
	const QImage shot = m_pFrame->grab().toImage().convertToFormat(QImage::Format_RGB32);
	EXPECT_TRUE(shot.save(QDir(dir).filePath("cross-beam-step.png")));

	// The colour of one cell of a grid, in the picture.
	auto cellColour = [&](CGridCtrl& g, int r, int c) {
		auto* pArea = qobject_cast<QAbstractScrollArea*>(g.GetSafeHwnd());
		QWidget* pCells = pArea != nullptr ? pArea->viewport() : g.GetSafeHwnd();
		int x = 0, y = 0;
		for (int i = 0; i < c; ++i)
			x += g.GetColumnWidth(i);
		for (int i = 0; i < r; ++i)
			y += g.GetRowHeight(i);
		const QPoint at = pCells->mapTo(m_pFrame, QPoint(x + 2, y + 2));
		EXPECT_TRUE(shot.rect().contains(at));
		return QColor(shot.pixel(at)).name();
	};
	// Member grid: an editable value; option grid: an editable count and
	// the read-only setting of an option that is off.
	CGridCtrl& g = pDlg->GetGrid();
	ASSERT_GE(g.GetRowCount(), 2);
	EXPECT_EQ(cellColour(g, 1, 1), QColor(225, 250, 250).name());
	CGridCtrl& o = pDlg->GetGridOption();
	bool bReadOnly = false, bEditable = false;
	for (int r = 1; r < o.GetRowCount(); ++r)
		for (int c = 1; c < o.GetColumnCount(); ++c)
		{
			if (o.GetItemBkColour(r, c) == CDetCrossBeamTypeDlg::kReadOnly && !bReadOnly)
			{
				EXPECT_EQ(cellColour(o, r, c), QColor(255, 242, 200).name()) << r << "," << c;
				bReadOnly = true;
			}
			if (o.GetItemBkColour(r, c) == CDetCrossBeamTypeDlg::kEditable && !bEditable)
			{
				EXPECT_EQ(cellColour(o, r, c), QColor(225, 250, 250).name()) << r << "," << c;
				bEditable = true;
			}
		}
	EXPECT_TRUE(bReadOnly);
	EXPECT_TRUE(bEditable);

	// The option grid fills its width: its columns reach its right edge.
	auto* pOptArea = qobject_cast<QAbstractScrollArea*>(o.GetSafeHwnd());
	ASSERT_NE(pOptArea, nullptr);
	int nWidth = 0;
	for (int c = 0; c < o.GetColumnCount(); ++c)
		nWidth += o.GetColumnWidth(c);
	EXPECT_GE(nWidth, pOptArea->viewport()->width() - 2);

	// Every visible control of the step inside the input pane.
	const QRect pane(pPane->mapTo(m_pFrame, QPoint(0, 0)), pPane->size());
	for (QWidget* w : pDlg->GetWindow()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
	{
		if (!w->isVisible())
			continue;
		const QRect rc(w->mapTo(m_pFrame, QPoint(0, 0)), w->size());
		EXPECT_TRUE(pane.contains(rc)) << w->metaObject()->className() << " (" << rc.x() << "," << rc.y() << " "
		                               << rc.width() << "x" << rc.height() << ")";
	}

	// The view holds the preview.
	const QRect view(pView->mapTo(m_pFrame, QPoint(0, 0)), pView->size());
	ASSERT_FALSE(view.isEmpty());
	const QRgb back = QColor(pView->GetDomBkColor() & 0xFF, (pView->GetDomBkColor() >> 8) & 0xFF,
	                         (pView->GetDomBkColor() >> 16) & 0xFF)
	                      .rgb();
	int nDrawn = 0;
	for (int yy = view.top() + 2; yy < view.bottom() - 2; ++yy)
		for (int xx = view.left() + 2; xx < view.right() - 2; ++xx)
			nDrawn += shot.pixel(xx, yy) != back ? 1 : 0;
	EXPECT_GE(nDrawn, 100);
}
