// Step 30034 on the strands-on sample bridge: the file names beside the
// project, the "Civil" job that solves a copy of the deck model, the reading
// of its result file (whole and cut), the load-case lists, the listing of the
// results and the picture of the view.
#include "Entravo/deckdesign/CalcCantileverResultDlg.h"
#include "Entravo/deckdesign/tests/DeckModelProject.h"

#include "testsupport/ScratchDir.h"

#include <KelvoView/FEMDraw.h>
#include <Tabwerk/XvRichEdit.h>
#include <mfcwnd/Document.h>
#include <mfcwnd/FileDialog.h>
#include <mfcwnd/UserFolder.h>

#include <QFile>
#include <QImage>
#include <QWidget>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace deck_result
{
using deck_model_project::DeckProject;

// Fixture each test builds on its stack: a deck project with a named document in a scratch folder
// and step 30034 opened on it. The constructor body runs in a fixed order: model, document path,
// then Open, because the tests expect the lists and the default result name to be there as soon as
// the step is open.
struct ResultStep : DeckProject
{
	CCalcCantileverResultDlg* s = nullptr;
	CFEMManage* fem = nullptr;
	velmo_test::ScratchDir dir{"velmo-deckresult"};
	CDocument doc;
	// With bModel false no deck model is built and fem stays null, so such a test must not touch
	// fem.
	explicit ResultStep(bool bModel = true) : DeckProject(true)
	{
		if (bModel)
			fem = BuildDeckModel();
		// The space in the name is deliberate: input and result names treat it differently. The
		// scratch folder keeps every file derived from this path out of the source tree.
		doc.SetPathName(dir.File("My Bridge.brp").c_str(), FALSE);
		std.m_pDoc = &doc;
		Open(30034);
		s = Step<CCalcCantileverResultDlg>(30034);
	}
	// The handlers set by the tests capture their locals by reference. Clearing the handler here
	// keeps a later test from calling into a finished one.
	~ResultStep() { AfxSetFileDialogHandler(nullptr); }
	// The "Civil" job run to its end; the path of the result file.
	CString RunCivil()
	{
		// The click only starts the job. WaitUntilIdle lets it finish and OnOK closes the run
		// window; the result path is asked for after that, when the step is expected to name the
		// file the job wrote.
		Click(s, CCalcCantileverResultDlg::IDC_BUTTON_RUNMIDAS);
		s->GetResultDlg().WaitUntilIdle();
		s->GetResultDlg().OnOK();
		return s->GetMidasFile();
	}
	std::vector<std::string> Items(CComboBox& list)
	{
		std::vector<std::string> v;
		for (int i = 0; i < list.GetCount(); ++i)
		{
			CString sz;
			list.GetLBText(i, sz);
			v.push_back((LPCTSTR)sz);
		}
		return v;
	}
};

TEST(deck_result, FileNamesBesideTheProject)
{
	// The input name drops the extension and adds "_.mct", keeping spaces. The result name has no
	// extension and turns spaces into underscores, but only in the file name: "/p/a b/" stays as
	// it is. The "v1.2" row makes sure a dot in a folder is not taken for the start of the
	// extension.
	struct Case
	{
		const char* szProject;
		const char* szInput;
		const char* szResult;
	} cases[] = {
	    {"/p/My Bridge.brp", "/p/My Bridge_.mct", "/p/My_Bridge"},
	    {"/p/v1.2/Deck.brp", "/p/v1.2/Deck_.mct", "/p/v1.2/Deck"},
	    {"/p/a b/Two Words Here.brp", "/p/a b/Two Words Here_.mct", "/p/a b/Two_Words_Here"},
	};
	for (const Case& c : cases)
	{
		EXPECT_EQ(CCalcCantileverResultDlg::GetMidasInputName(c.szProject), CString(c.szInput)) << c.szProject;
		EXPECT_EQ(CCalcCantileverResultDlg::GetDefaultResultName(c.szProject), CString(c.szResult)) << c.szProject;
	}
	// A project never saved writes into the user data folder, never the
	// current directory.
	const CString szUnsaved = CCalcCantileverResultDlg::GetMidasInputName("");
	// An empty project path leaves only the suffix, so the name is "_.mct" in the user data
	// folder.
	EXPECT_EQ(szUnsaved, AfxGetUserDataFile("_.mct"));
	EXPECT_EQ(szUnsaved.Left(1), CString("/"));
}

TEST(deck_result, OpensWithTheListsAndTheDefaultResultName)
{
	ResultStep p;
	ASSERT_NE(p.s->GetSafeHwnd(), nullptr);
	EXPECT_EQ(p.s->GetCaption(), CString("바닥판 해석결과"));
	EXPECT_EQ(p.s->GetMidasFile(), CCalcCantileverResultDlg::GetDefaultResultName(p.doc.GetPathName()));
	EXPECT_EQ(p.s->GetLoadCaseList().GetCount(), p.fem->GetLoadCaseSize());
	EXPECT_EQ(p.s->GetApplyCaseList().GetCount(), p.fem->GetLoadCaseSizeOutOfResult());
	EXPECT_EQ(p.s->GetLoadCaseList().GetCurSel(), 0);
	EXPECT_EQ(p.s->GetResultType(), CCalcCantileverResultDlg::kMoment22);
	EXPECT_EQ(p.s->GetViewDirection(), 121);
	// The list of applied loads is only for "가력 하중 보기".
	EXPECT_FALSE(p.s->GetApplyCaseList().IsWindowEnabled());
	// CheckDlgButton sets the mark without notifying the dialog; the click that follows makes the
	// step act on it.
	p.s->CheckDlgButton(CCalcCantileverResultDlg::IDC_CHECK_SHOWLOAD, 1);
	p.Click(p.s, CCalcCantileverResultDlg::IDC_CHECK_SHOWLOAD);
	EXPECT_TRUE(p.s->GetApplyCaseList().IsWindowEnabled());
	EXPECT_FALSE(p.s->GetLoadCaseList().IsWindowEnabled());
	EXPECT_TRUE(p.std.GetFEMDraw()->GetFlag(18));
	// The drawing then takes the case of the applied-loads list.
	ASSERT_GT(p.s->GetApplyCaseList().GetCount(), 2);
	p.s->GetApplyCaseList().SetCurSel(2);
	// SetCurSel sends no selection message, so the handler is called directly.
	p.s->OnSelchangeLoadCase();
	EXPECT_EQ(p.std.GetFEMDraw()->GetLoadCase(), 2);
	// "Reaction" switches the reaction display on and the force display off.
	p.s->OnRadioReaction();
	EXPECT_TRUE(p.std.GetFEMDraw()->GetFlag(14));
	EXPECT_FALSE(p.std.GetFEMDraw()->GetFlag(4));
	EXPECT_EQ(p.std.GetFEMDraw()->GetViewForceType(), 7);
	EXPECT_EQ(p.s->GetResultType(), CCalcCantileverResultDlg::kReaction);
	// The planes pass their view codes.
	p.Click(p.s, CCalcCantileverResultDlg::IDC_RADIO_VIEW3D);
	EXPECT_EQ(p.s->GetViewDirection(), 100);
	EXPECT_EQ(p.std.GetFEMDraw()->GetViewAxis(), 'd');
	p.Click(p.s, CCalcCantileverResultDlg::IDC_RADIO_VIEWYZ);
	EXPECT_EQ(p.s->GetViewDirection(), 120);
	// Save keeps the graphic scale in the calculation manager.
	p.s->SetDataSave();
	EXPECT_EQ(p.calc.GetMemberForceScale(), p.std.GetFEMDraw()->GetScaleGrade());
}

// Each result button shows what its caption names in the frame view, whose
// force types are numbered differently from the buttons.
TEST(deck_result, EachResultButtonShowsWhatItsCaptionNames)
{
	using D = CCalcCantileverResultDlg;
	struct Case
	{
		// A member pointer, so the loop can press every button on the same step. Each row starts
		// from the state the row before left: after "Displacement" has set flag 4, "Shear 3-3"
		// must clear it again.
		void (D::*pButton)();
		const char* szCaption;
		long nForceType;   // the view's force type; -1 the deformed shape
	} cases[] = {
	    {&D::OnRadioShear22, "Shear 2-2", 0},     {&D::OnRadioMoment22, "Moment 2-2", 4},
	    {&D::OnRadioAxialForce, "Axial Force", 2}, {&D::OnRadioDisplacement, "Displacement", -1},
	    {&D::OnRadioShear33, "Shear 3-3", 3},     {&D::OnRadioMoment33, "Moment 3-3", 1},
	    {&D::OnRadioAxialTorsion, "Axial Torsion", 5}, {&D::OnRadioReaction, "Reaction", 7},
	};
	ResultStep p;
	CFEMDraw* pDraw = p.std.GetFEMDraw();
	for (const Case& c : cases)
	{
		(p.s->*c.pButton)();
		// The deformed shape has no force type, so this row is checked by its flags alone.
		if (c.nForceType < 0)
		{
			EXPECT_TRUE(pDraw->GetFlag(4)) << c.szCaption;
			EXPECT_TRUE(pDraw->GetFlag(8)) << c.szCaption;
			EXPECT_FALSE(pDraw->GetFlag(14)) << c.szCaption;
		}
		else
		{
			EXPECT_FALSE(pDraw->GetFlag(4)) << c.szCaption;
			EXPECT_EQ(pDraw->GetViewForceType(), c.nForceType) << c.szCaption;
			// The comparison with FALSE turns the flag into a bool; only the "Reaction" row, type
			// 7, expects it to be on.
			EXPECT_EQ(pDraw->GetFlag(14) != FALSE, c.nForceType == 7) << c.szCaption;
		}
	}
}

TEST(deck_result, TheEnvelopeOfTheLastMatchIsSelected)
{
	ResultStep p;
	// With N cases before, the matches stand at N and N + 2 and the size becomes N + 3. Taking the
	// last match selects N + 2, which is size - 1; taking the first would select N.
	p.fem->m_szLCName.Add("ENVULT MAX");
	p.fem->m_szLCName.Add("OTHER");
	p.fem->m_szLCName.Add("ENVULT MAX");
	// The names were added straight to the array, so the count of result cases is raised by hand
	// to match. The applied-loads list must not grow by them.
	p.fem->m_nLoadCaseResult += 3;
	p.s->SetDataInit();
	EXPECT_EQ(p.s->GetLoadCaseList().GetCurSel(), p.fem->GetLoadCaseSize() - 1);
	EXPECT_EQ(p.s->GetApplyCaseList().GetCount(), p.fem->GetLoadCaseSizeOutOfResult());
}

TEST(deck_result, TheCivilJobSolvesACopyAndItsResultsReadBack)
{
	ResultStep p;
	const long nCases = p.fem->GetLoadCaseSize();
	const CString szAnl = p.RunCivil();
	// The result is named after the input file, "My Bridge_", and not after the default result
	// name "My_Bridge" the step opened with.
	EXPECT_EQ(szAnl, CString(p.dir.File("My Bridge_.anl").c_str()));
	EXPECT_FALSE(p.s->GetResultDlg().m_bError);
	ASSERT_TRUE(QFile::exists(QString::fromUtf8((LPCTSTR)szAnl)));
	// Closing the run window reads nothing: the model waits for the reading.
	EXPECT_FALSE(p.fem->IsOutputLoaded());
	EXPECT_EQ(p.fem->GetLoadCaseSize(), nCases);

	// Read through the button as a person does: the file dialog, then the
	// loading window.
	AfxSetFileDialogHandler([&](const CFileDialogRequest& req) {
		EXPECT_EQ(req.strTitle, CString("MIDAS 출력파일 불러오기"));
		EXPECT_NE(req.strFilter.Find("*.anl *.ANL"), -1);
		return szAnl;
	});
	p.Click(p.s, CCalcCantileverResultDlg::IDC_BUTTON_LOADOUTPUT);
	EXPECT_TRUE(p.Messages().empty());
	ASSERT_TRUE(p.fem->IsOutputLoaded());
	// Reading adds the result cases to the model, and the step's list has to be refilled to
	// include them.
	EXPECT_GT(p.fem->GetLoadCaseSize(), p.fem->GetLoadCaseSizeOutOfResult());
	EXPECT_EQ(p.s->GetLoadCaseList().GetCount(), p.fem->GetLoadCaseSize());
	EXPECT_TRUE(p.std.GetFEMDraw()->GetFlag(12));

	CStringArray lines;
	ASSERT_TRUE(p.s->GetCalcResultLines(lines));
	ASSERT_GT(lines.GetSize(), 2);
	const CString szHead = "  << 부 재 력 >>";
	EXPECT_EQ(lines[0].Left(szHead.GetLength()), szHead);
	// The rows read element, joint, then "BEFORE" first among the cases.
	bool bBeforeValue = false;
	for (INT_PTR i = 0; i < lines.GetSize() && !bBeforeValue; ++i)
	{
		// Everything but digits, dots and minus signs becomes a blank, so labels vanish and only
		// number-like words remain. A row starting "5 12 BEFORE 3.1" gives 5, 12, 3.1.
		std::string row = (LPCTSTR)lines[i];
		for (char& ch : row)
			if (!(std::isdigit((unsigned char)ch) || ch == '.' || ch == '-'))
				ch = ' ';
		std::istringstream in(row);
		std::vector<double> v;
		std::string w;
		// Words are read as text and converted by strtod, because a ruled line of dashes would
		// stop a direct read of doubles; here it just counts as 0.
		while (in >> w)
			v.push_back(std::strtod(w.c_str(), nullptr));
		// Twelve numbers or more rule out headings and short lines. v[0] is the element, v[1] the
		// joint and v[2] the first "BEFORE" value; one row with a non-zero value there is enough.
		bBeforeValue = v.size() >= 12 && v[2] != 0.0;
	}
	EXPECT_TRUE(bBeforeValue);
}

TEST(deck_result, ACutResultFileIsRefusedAndTheModelStaysWithoutResults)
{
	ResultStep p;
	const CString szAnl = p.RunCivil();
	std::string bytes;
	{
		std::ifstream in((LPCTSTR)szAnl, std::ios::binary);
		bytes.assign(std::istreambuf_iterator<char>(in), {});
	}
	// More than 10 bytes leaves at least 5 after halving, so the file is refused for being cut and
	// not for being empty.
	ASSERT_GT(bytes.size(), 10u);
	const std::string szCut = p.dir.File("Cut_.anl");
	{
		// The enclosing block closes the stream, so the half file is fully on disk before it is
		// loaded.
		std::ofstream out(szCut, std::ios::binary);
		out << bytes.substr(0, bytes.size() / 2);
	}
	const long nCases = p.fem->GetLoadCaseSize();
	// Drops whatever was recorded during the run, so that exactly one message can be expected from
	// the load.
	AfxClearRecordedMessages();
	EXPECT_FALSE(p.s->LoadMidasOutput(szCut.c_str()));
	const auto msgs = p.Messages();
	ASSERT_EQ(msgs.size(), 1u);
	const std::string szHead = szCut + "파일이 비정상적이거나 존재하지 않습니다.";
	EXPECT_EQ(msgs[0].substr(0, szHead.size()), szHead);
	EXPECT_NE(msgs[0].find('\n'), std::string::npos);
	// A refused file must leave no partial results: the loaded flag stays off and the case count
	// is unchanged.
	EXPECT_FALSE(p.fem->IsOutputLoaded());
	EXPECT_EQ(p.fem->GetLoadCaseSize(), nCases);
	// A missing file says the same.
	AfxClearRecordedMessages();
	EXPECT_FALSE(p.s->LoadMidasOutput(p.dir.File("none.anl").c_str()));
	EXPECT_EQ(p.Messages().size(), 1u);
}

TEST(deck_result, ACivilJobWithoutAHandedOverModelFails)
{
	velmo_test::ScratchDir dir("velmo-civiljob");
	std::vector<std::string> lines;
	// RunJob is called without a step, and no model has been handed over under the name
	// "None_.mct". The job must return false, end its output with the error mark and leave no
	// result file.
	EXPECT_FALSE(CResultDlg::RunJob(dir.Path().string().c_str(), "Civil None_.mct",
	                                [&](const CString& sz) { lines.push_back((LPCTSTR)sz); }));
	ASSERT_FALSE(lines.empty());
	EXPECT_NE(lines.back().find(CResultDlg::kErrorMark), std::string::npos);
	EXPECT_FALSE(QFile::exists(QString::fromUtf8(dir.File("None_.anl").c_str())));
}

TEST(deck_result, WithoutResultsTheListingSaysSo)
{
	ResultStep p;
	p.Click(p.s, CCalcCantileverResultDlg::IDC_BUTTON_VIEWRESULT);
	EXPECT_EQ(p.Messages(), std::vector<std::string>{"계산 결과가 존재하지 않습니다"});
}

TEST(deck_result, WithoutADeckModelNothingIsListedOrRun)
{
	ResultStep p(false);
	EXPECT_EQ(p.s->GetLoadCaseList().GetCount(), 0);
	p.Click(p.s, CCalcCantileverResultDlg::IDC_BUTTON_RUNMIDAS);
	EXPECT_FALSE(p.s->GetResultDlg().IsRunning());
	p.Click(p.s, CCalcCantileverResultDlg::IDC_BUTTON_VIEWRESULT);
	// The messages are not cleared after the run click, so the single entry also shows that the
	// click passed silently.
	EXPECT_EQ(p.Messages(), std::vector<std::string>{"계산 결과가 존재하지 않습니다"});
}

TEST(deck_result, MidasInputIsWrittenBesideTheProject)
{
	ResultStep p;
	p.Click(p.s, CCalcCantileverResultDlg::IDC_BUTTON_MAKEINPUT);
	EXPECT_TRUE(QFile::exists(QString::fromUtf8(p.dir.File("My Bridge_.mct").c_str())));
	// Keeps any text window opened by the click from outliving the test.
	CResultTextWnd::CloseAll();
}

TEST(deck_result, TheViewIsSavedAsAPictureOfItsOwnSize)
{
	ResultStep p;
	// The view is drawn first so that the saved picture has something in it.
	p.s->DrawInputDavaroView(TRUE);
	const std::string szJpg = p.dir.File("view.jpg");
	AfxSetFileDialogHandler([&](const CFileDialogRequest& req) {
		EXPECT_EQ(req.strTitle, CString("파일 저장"));
		return CString(szJpg.c_str());
	});
	p.Click(p.s, CCalcCantileverResultDlg::IDC_BUTTON_SAVEIMAGE);
	EXPECT_TRUE(p.Messages().empty());
	EXPECT_TRUE(p.s->GetWindow()->isVisible() || p.s->GetWindow()->parentWidget() == nullptr);
	QImage img(QString::fromUtf8(szJpg.c_str()));
	ASSERT_FALSE(img.isNull());
	EXPECT_EQ(img.size(), p.view.size());
	// The corner pixel serves as the background. A sample counts as drawn only when its grey
	// differs by more than 60, which is well above JPEG noise.
	const QRgb bk = img.pixel(0, 0);
	int nOther = 0;
	for (int y = 0; y < img.height(); y += 2)
		for (int x = 0; x < img.width(); x += 2)
			if (std::abs(qGray(img.pixel(x, y)) - qGray(bk)) > 60)
				++nOther;
	EXPECT_GT(nOther, 50);
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(shots) + "/dib-30034-view.png");
	// A picture in another format is refused.
	EXPECT_TRUE(p.s->SaveViewImage(p.dir.File("view.bmp").c_str()));
	AfxSetFileDialogHandler([&](const CFileDialogRequest&) { return CString(p.dir.File("view.png").c_str()); });
	p.Click(p.s, CCalcCantileverResultDlg::IDC_BUTTON_SAVEIMAGE);
	EXPECT_EQ(p.Messages(), std::vector<std::string>{"지원할수 없는 형식입니다 !"});
}

TEST(deck_result, ValidOnlyOnTheFrameModelPath)
{
	ResultStep p;
	EXPECT_TRUE(p.s->IsValid());
	// The flag is set first so that its being cleared can be seen at the end.
	p.s->SetUsedFlag(TRUE);
	p.Bridge()->SetTendonOn(FALSE);
	EXPECT_FALSE(p.s->IsValid());
	EXPECT_FALSE(p.s->IsUsedFlag());
}

TEST(deck_result, Screenshot)
{
	ResultStep p;
	QWidget* w = p.s->GetWindow();
	ASSERT_NE(w, nullptr);
	// A fixed size keeps the dark-pixel count below comparable between runs.
	w->resize(800, 400);
	const QImage img = w->grab().toImage();
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(shots) + "/dib-30034.png");
	// Every second pixel is sampled both ways, so 800 by 400 gives 400 × 200 = 80000 samples. More
	// than 200 dark ones show that text and frames were painted.
	int nDark = 0;
	for (int y = 0; y < img.height(); y += 2)
		for (int x = 0; x < img.width(); x += 2)
			if (qGray(img.pixel(x, y)) < 96)
				++nDark;
	EXPECT_GT(nDark, 200);
}
}  // namespace deck_result
