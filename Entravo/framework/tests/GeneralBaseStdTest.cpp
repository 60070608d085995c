// The input manager: the step list, moving between steps, the input menu
// and the stored step state.
#include "EntravoTestApp.h"

#include "Entravo/bridge/BridgeStartLengthDlg.h"
#include "Entravo/quantity/BMOutSheet.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/DararIzidurApp.h"

#include <Tabwerk/XvRichEdit.h>
#include <Xtreme/CommandBars.h>
#include <mfcwnd/UserFolder.h>

#include "testsupport/ScratchDir.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <Xtreme/ResizeDialog.h>
#include <mfc/Afx.h>

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// The archive buffers what it is given, so it is closed before the bytes are copied out of the
// memory file; copying first could return a short buffer.
std::vector<BYTE> Store(CGeneralBaseStd& std)
{
	CMemFile file;
	CArchive ar(&file, CArchive::store);
	std.Serialize(ar);
	ar.Close();
	return file.GetBufferCopy();
}

// The bytes come in by value, because the memory file needs a writable buffer and callers pass
// temporaries such as Ints(...). The copy outlives both the file and the archive. When Serialize
// throws, the exception leaves through here, which is what the damaged-file tests catch.
void Load(CGeneralBaseStd& std, std::vector<BYTE> bytes)
{
	CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
	CArchive ar(&file, CArchive::load);
	std.Serialize(ar);
	ar.Close();
}

// Builds archive bytes by hand, four per value with the lowest byte first: 88888 (0x15B38) becomes
// 38 5B 01 00 and -1 becomes FF FF FF FF. The cast to unsigned comes before the shift so that
// negative values shift in a defined way.
std::vector<BYTE> Ints(std::initializer_list<int> v)
{
	std::vector<BYTE> b;
	for (int n : v)
		for (int i = 0; i < 4; ++i)
			b.push_back((BYTE)((unsigned)n >> (8 * i)));
	return b;
}

// Gives each test a fresh model and a manager that works on it through a plain pointer. The model
// must therefore be made before the manager and outlive it.
class GeneralBaseStdTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		EntravoApp();
		AfxClearRecordedMessages();
		m_pData = std::make_unique<CDataManage>();
		m_pStd = std::make_unique<CGeneralBaseStd>(m_pData.get(), nullptr);
	}
	void TearDown() override
	{
		// The manager goes first, while the model it points to still exists.
		m_pStd.reset();
		m_pData.reset();
		// The pin state is a static that loading an archive overwrites; without this reset a test
		// that stores 1 would pass it on to the next one.
		CResizingDialog::m_bPressPin = 0;
	}
	std::unique_ptr<CDataManage> m_pData;
	std::unique_ptr<CGeneralBaseStd> m_pStd;
};
}

TEST_F(GeneralBaseStdTest, StepsFollowTheTableAndTheTUSwitch)
{
	// The command range 30000 to 30069 has 70 numbers, and 30018 and 30028 belong to no step,
	// which leaves 68.
	ASSERT_EQ(m_pStd->GetSizeDialogList(), 68);
	// Starting from 0 and asking for a strictly greater command each time proves that list order
	// is command order and that no command occurs twice.
	UINT nPrev = 0;
	for (long i = 0; i < m_pStd->GetSizeDialogList(); ++i)
	{
		CGeneralBaseDlg* p = m_pStd->GetDlgByIndex(i);
		EXPECT_GT(p->GetMenuID(), nPrev);
		EXPECT_EQ(p->GetStd(), m_pStd.get());
		nPrev = p->GetMenuID();
	}
	EXPECT_EQ(m_pStd->GetDlgByIndex(0)->GetIDD(), 12026u);
	EXPECT_EQ(m_pStd->GetDlgOfMenuID(30002), m_pStd->GetDlgOfIDD(12025));
	EXPECT_NE(dynamic_cast<CBridgeStartLengthDlg*>(m_pStd->GetDlgOfMenuID(30002)), nullptr);
	EXPECT_EQ(m_pStd->GetBridgeStartLengthDlg(), m_pStd->GetDlgOfMenuID(30002));
	// The two gaps in the command range: asking for a command without a step answers FALSE.
	EXPECT_FALSE(m_pStd->IsEnableDialog(30018));
	EXPECT_FALSE(m_pStd->IsEnableDialog(30028));
	EXPECT_EQ(m_pStd->GetMenuTypeOnIDD(12080), 1);
	EXPECT_EQ(m_pStd->GetMenuTypeOnIDD(12110), 3);
	// An unknown dialog id also gives 0, the same value as the first group, so 0 alone does not
	// prove that the id names a step.
	EXPECT_EQ(m_pStd->GetMenuTypeOnIDD(4), 0);

	// The input menu: four popups holding every step, from menu 20184.
	const std::vector<XTPMenuItem>& menu = m_pStd->GetInputMenu();
	ASSERT_EQ(menu.size(), 4u);
	EXPECT_STREQ((LPCTSTR)menu[0].strText, "일반입력(&G)");
	EXPECT_STREQ((LPCTSTR)menu[3].strText, "배근도입력(&K)");
	// Entries with command 0 are no steps, so they are left out of the count.
	size_t nCommands = 0;
	for (const XTPMenuItem& popup : menu)
		for (const XTPMenuItem& it : popup.children)
			nCommands += it.nID != 0;
	EXPECT_EQ(nCommands, 68u);
	EXPECT_STREQ((LPCTSTR)menu[0].children[0].strText, "선형파일 및 교량설정");

	// Without the TU-girder module the restraint-concrete rebar step is gone.
	CGeneralBaseStd::SetModuleTUGirder(FALSE);
	// The switch is static and is read while the list is built. The manager from SetUp was built
	// earlier and is not touched by it.
	CGeneralBaseStd noTU(m_pData.get(), nullptr);
	// Switched back on at once, for the tests that follow. noTU still answers with 67 steps below,
	// so a finished manager does not follow later changes of the switch.
	CGeneralBaseStd::SetModuleTUGirder(TRUE);
	EXPECT_EQ(noTU.GetSizeDialogList(), 67);
	EXPECT_EQ(noTU.GetDlgOfMenuID(30063), nullptr);
	size_t nNoTU = 0;
	for (const XTPMenuItem& popup : noTU.GetInputMenu())
		for (const XTPMenuItem& it : popup.children)
			nNoTU += it.nID != 0;
	EXPECT_EQ(nNoTU, 67u);
}

TEST_F(GeneralBaseStdTest, EveryStepHasItsCommandGroupMenuTextAndCaption)
{
	// One expected step. Menu text and caption are separate columns because they can differ: 30001
	// has "기초자료" in the menu and "기초설정" as its caption.
	struct Row
	{
		UINT nMenuID;
		UINT nIDD;
		long nGroup;
		const char* szMenu;
		const char* szCaption;
	};
	// Row order matters: row i is compared with step i of the list and with command i of the
	// flattened menu. Leading, trailing and double blanks, as in the caption of 30020 or the menu
	// text of 30044, are part of the expected text, since the comparison is exact.
	const Row rows[] = {
	    {30000, 12026, 0, "선형파일 및 교량설정", "선형파일 및 교량설정"},
	    {30001, 12041, 0, "기초자료", "기초설정"},
	    {30002, 12025, 0, "교량시점 및 연장", "교량시점 및 연장"},
	    {30003, 12024, 0, "횡단구성 및 거더높이", "횡단구성 및 거더높이"},
	    {30004, 12023, 0, "지간 구성", "지간 구성"},
	    {30005, 12022, 0, "지점 각도", "지점 각도"},
	    {30006, 12019, 0, "지점보강재 위치", "지점보강재 위치"},
	    {30007, 12020, 0, "잭업보강재 위치", "잭업보강재 위치"},
	    {30008, 12018, 0, "시종점부 제원", "시종점부 제원"},
	    {30009, 12017, 0, "변단면 제원", "변단면 제원"},
	    {30010, 12016, 0, "가로보 및 수직 브레이싱 위치", "가로보 및 수직브레이싱 위치"},
	    {30011, 12015, 0, "수직보강재 위치", "수직보강재 위치"},
	    {30012, 12014, 0, "수평브레이싱 배치", "수평브레이싱 배치"},
	    {30013, 12013, 0, "모멘트구간 설정", "모멘트구간 설정"},
	    {30014, 12012, 0, "단면타입 설정", "단면타입 설정"},
	    {30015, 12011, 0, "현장이음 위치", "현장이음 위치"},
	    {30016, 12010, 0, "단면제원 변화구간", "단면제원 변화구간"},
	    {30017, 12009, 0, "슬래브 제원", "슬래브 제원"},
	    {30019, 12080, 1, "기타입력", "기타입력"},
	    {30020, 12069, 1, "현장이음 상세", " 현장이음 상세"},
	    {30021, 12068, 1, "가로보 상세", "가로보 상세"},
	    {30022, 12067, 1, "수직브레이싱 상세", "수직브레이싱 상세"},
	    {30023, 12065, 1, "수평브레이싱 상세", "수평브레이싱 상세"},
	    {30024, 12064, 1, "수직보강재 상세", "수직보강재 상세"},
	    {30025, 12063, 1, "솟음량 상세", "솟음량 상세"},
	    {30026, 12062, 1, "수평보강재 제원 상세", "수평보강재 제원 상세"},
	    {30027, 12060, 1, "전단연결재 종방향 위치 상세", "전단연결재 종방향 위치 상세"},
	    {30029, 12147, 2, "설계조건", "설계조건"},
	    {30030, 12148, 2, "바닥판 설계 고려사항", "바닥판 설계 고려사항"},
	    {30031, 12157, 2, "바닥판 고정하중 계산", "바닥판 고정하중 계산"},
	    {30032, 12153, 2, "바닥판 모델링", "바닥판 모델링"},
	    {30033, 12154, 2, "바닥판 하중조합", "바닥판 하중조합"},
	    {30034, 12152, 2, "바닥판 해석결과", "바닥판 해석결과"},
	    {30035, 12155, 2, "바닥판 작용하중 계산", "바닥판 작용하중 계산"},
	    {30036, 12141, 2, "프리스트레스의 손실", "프리스트레스의 손실"},
	    {30037, 12144, 2, "바닥판 슬래브 응력검토", "바닥판 슬래브 응력검토"},
	    {30038, 12151, 2, "바닥판철근량검토", "바닥판철근량검토"},
	    {30039, 12128, 2, "극한하중에 대한 단면검토", "극한하중에 대한 단면검토"},
	    {30040, 12156, 2, "처짐 및 균열검토", "처짐 및 균열검토"},
	    {30041, 12131, 2, "횡방향 하중분배 고려사항", "횡방향 하중분배 고려사항"},
	    {30042, 12137, 2, "횡방향 하중분배", "횡방향 하중분배"},
	    {30043, 12136, 2, "하중분배의 결과", "하중분배의 결과"},
	    {30044, 12125, 2, "풍하중계산 ", "풍하중 계산"},
	    {30045, 12138, 2, "모델링고려사항", "모델링고려사항"},
	    {30046, 12143, 2, "모델링 하중조합", "모델링 하중조합"},
	    {30047, 12139, 2, "3D Frame  해석결과", "3D Frame  해석결과"},
	    {30048, 12142, 2, "영향계수계산", "영향계수계산"},
	    {30049, 12133, 2, "단면응력검토", "단면응력검토"},
	    {30050, 12134, 2, "단면요약도", "단면 요약도"},
	    {30051, 12127, 2, "뒴비틀림검토", " Warping 검토 "},
	    {30052, 12146, 2, "처짐량검토", " 처짐량검토"},
	    {30053, 12145, 2, "피로응력검토", " 피로 응력 검토"},
	    {30054, 12126, 2, "용접검토", " 용접 검토"},
	    {30055, 12124, 3, "배근 기초자료", "VelmoDeck 기초설정"},
	    {30056, 12123, 3, "배근 정보", "VelmoDeck 배근정보"},
	    {30057, 12122, 3, "주철근 조립", "VelmoDeck 주철근 조립"},
	    {30058, 12121, 3, "배력철근 간격", "VelmoDeck 배력철근 간격"},
	    {30059, 12120, 3, "배력철근 조립", "VelmoDeck 배력철근 조립"},
	    {30060, 12119, 3, "주철근 간격", "주철근 간격"},
	    {30061, 12118, 3, "사각부주철근 간격", "사각부주철근 간격"},
	    {30062, 12117, 3, "사보강철근 간격", "사보강철근 간격"},
	    {30063, 12116, 3, "구속콘크리트배근", "구속콘크리트 배근"},
	    {30064, 12115, 3, "가로보보강철근", "가로보보강철근"},
	    {30065, 12111, 3, "방호벽 배근", "방호벽 배근"},
	    {30066, 12114, 3, "전체배근", "VelmoDeck 전체배근"},
	    {30067, 12113, 3, "기타철근 배치", "VelmoDeck 기타철근"},
	    {30068, 12112, 3, "철근제원", "VelmoDeck 철근제원"},
	    {30069, 12110, 3, "수량 출력 옵션", "수량 출력 옵션"},
	};
	ASSERT_EQ(m_pStd->GetSizeDialogList(), (long)std::size(rows));
	std::vector<std::pair<UINT, CString>> menuTexts;
	for (const XTPMenuItem& popup : m_pStd->GetInputMenu())
		for (const XTPMenuItem& it : popup.children)
			if (it.nID != 0)
				menuTexts.emplace_back(it.nID, it.strText);
	// Both sizes are asserted before the loop, because it indexes the list and the menu texts with
	// the row number.
	ASSERT_EQ(menuTexts.size(), std::size(rows));
	for (size_t i = 0; i < std::size(rows); ++i)
	{
		const Row& r = rows[i];
		CGeneralBaseDlg* p = m_pStd->GetDlgByIndex((long)i);
		ASSERT_NE(p, nullptr) << r.nMenuID;
		EXPECT_EQ(p->GetMenuID(), r.nMenuID);
		EXPECT_EQ(p->GetIDD(), r.nIDD) << r.nMenuID;
		EXPECT_EQ(m_pStd->GetMenuTypeOnIDD(r.nIDD), r.nGroup) << r.nMenuID;
		EXPECT_STREQ((LPCTSTR)p->GetCaption(), r.szCaption) << r.nMenuID;
		EXPECT_EQ(menuTexts[i].first, r.nMenuID);
		EXPECT_STREQ((LPCTSTR)menuTexts[i].second, r.szMenu) << r.nMenuID;
	}
}

TEST_F(GeneralBaseStdTest, LastInputStepIsTheFirstValidOneNotVisited)
{
	// The first step counts as visited from the start: the design basics
	// (30001) are next.
	EXPECT_EQ(m_pStd->GetLastInputMenuID(), 30001u);
	// Invalid steps are deliberately left unvisited. The answer 30069 then shows two things: they
	// are passed over, and with every valid step visited the result falls back to the last step
	// rather than to 0.
	for (long i = 0; i < m_pStd->GetSizeDialogList(); ++i)
		if (m_pStd->GetDlgByIndex(i)->IsValid())
			m_pStd->GetDlgByIndex(i)->SetUsedFlag(TRUE);
	EXPECT_EQ(m_pStd->GetLastInputMenuID(), 30069u);
}

TEST_F(GeneralBaseStdTest, NextAndPreviousPassInvalidStepsAndEndInTheDrawings)
{
	CStepFrameStub frame(m_pStd.get());
	EXPECT_EQ(m_pStd->OnShowDialog(m_pStd->GetDlgOfMenuID(30000), nullptr, 0, 1, 0), 30000u);
	EXPECT_EQ(m_pStd->GetCurMenuID(), 30000u);
	ASSERT_NE(m_pStd->GetCurruntDlg()->GetWindow(), nullptr);
	EXPECT_TRUE(m_pStd->GetCurruntDlg()->IsUsedFlag()) << "visited once opened";

	// A step that is not valid for this model is passed by Next, loses its
	// visited flag and the tree is repainted.
	auto valid = [&](UINT n) {
		// The null test is needed because the search below runs over plain numbers and meets 30018
		// and 30028, which have no step.
		CGeneralBaseDlg* p = m_pStd->GetDlgOfMenuID(n);
		return p != nullptr && p->IsValid();
	};
	// Looks for the first invalid step and its valid neighbours. nBefore keeps moving up until
	// nInvalid is found, then the first valid command ends the loop as nAfter. If 30005 were
	// valid, 30006 and 30007 not, and 30008 valid again, the result would be 30005, 30006 and
	// 30008. Commands without a step change nothing.
	UINT nBefore = 0, nInvalid = 0, nAfter = 0;
	for (UINT n = 30001; n <= 30069 && nAfter == 0; ++n)
	{
		if (nInvalid == 0 && valid(n))
			nBefore = n;
		else if (nInvalid == 0 && m_pStd->GetDlgOfMenuID(n) != nullptr)
			nInvalid = n;
		else if (nInvalid != 0 && valid(n))
			nAfter = n;
	}
	ASSERT_NE(nInvalid, 0u);
	m_pStd->OnShowDialog(m_pStd->GetDlgOfMenuID(nBefore), nullptr, 0, 1, 0);
	// The flag is set by hand so that its loss during the move can be seen.
	m_pStd->GetDlgOfMenuID(nInvalid)->SetUsedFlag(TRUE);
	// Cleared after the opening above, so that entry 0 is the first message MoveNextDialog itself
	// causes.
	frame.m_sent.clear();
	m_pStd->MoveNextDialog();
	EXPECT_FALSE(m_pStd->GetDlgOfMenuID(nInvalid)->IsUsedFlag());
	ASSERT_GE(frame.m_sent.size(), 2u);
	// Order counts: the tree is refreshed before the next step is shown, and -1 stands in place of
	// a step command.
	EXPECT_EQ(frame.m_sent[0], std::make_pair((UINT)WM_REFRESH_INPUT_TREE, (UINT)-1));
	// nAfter stays 0 when no valid step follows the invalid one; Next then has to turn to the
	// drawings.
	if (nAfter != 0)
	{
		EXPECT_EQ(m_pStd->GetCurMenuID(), nAfter);
		EXPECT_EQ(frame.m_sent[1], std::make_pair((UINT)WM_SHOW_INPUT_STEP, nAfter));
		m_pStd->MovePrevDialog();
		EXPECT_EQ(m_pStd->GetCurMenuID(), nBefore);
	}
	else
	{
		EXPECT_EQ(frame.Commands(), std::vector<UINT>{6008u});
	}

	// Past the last valid step: drawings.
	m_pStd->OnShowDialog(m_pStd->GetDlgOfMenuID(30005), nullptr, 0, 1, 0);
	// Each pass moves at least one step on, so 70 passes are enough for 68 steps, and the bound
	// ends the loop even if the drawings never come. Clearing at the top of each pass leaves only
	// the last move's messages for the check below.
	for (int i = 0; i < 70; ++i)
	{
		frame.m_sent.clear();
		m_pStd->MoveNextDialog();
		if (!frame.Commands().empty())
			break;
	}
	EXPECT_EQ(frame.Commands(), std::vector<UINT>{6008u});

	// Previous on the first step: drawings as well.
	frame.Show(30000);
	// Drops whatever showing the step recorded; the command checked next comes from MovePrevDialog
	// alone.
	frame.m_sent.clear();
	m_pStd->MovePrevDialog();
	EXPECT_EQ(frame.Commands(), std::vector<UINT>{6008u});
}

// The same call is made twice on the same step, and only the window's hidden flag differs: hidden,
// the step stays current; shown, it is released.
TEST_F(GeneralBaseStdTest, HidingReleasesAShownStepOnlyAndKeepsItsWindow)
{
	CStepFrameStub frame(m_pStd.get());
	frame.Show(30002);
	CGeneralBaseDlg* pDlg = m_pStd->GetCurruntDlg();
	ASSERT_NE(pDlg, nullptr);
	// A window hidden by its own flag stays current.
	pDlg->GetWindow()->hide();
	m_pStd->HideCurrentDialog();
	EXPECT_EQ(m_pStd->GetCurruntDlg(), pDlg);
	pDlg->GetWindow()->show();
	m_pStd->HideCurrentDialog();
	EXPECT_EQ(m_pStd->GetCurruntDlg(), nullptr);
	EXPECT_NE(pDlg->GetWindow(), nullptr) << "the frame destroys it when it shows the next step";
}

TEST_F(GeneralBaseStdTest, SavedStepReopensTheNearestValidStepOrTheDrawings)
{
	CStepFrameStub frame;  // records only
	m_pStd->GoCurrentDlg();
	EXPECT_TRUE(frame.m_sent.empty()) << "no saved step";
	// The saved value is a dialog id, while the command sent is the step's menu id: 12025 goes out
	// as 30002 and 12041 as 30001. Only 88888 is sent unchanged.
	m_pStd->SetSaveMenuIDD(12025);
	m_pStd->GoCurrentDlg();
	m_pStd->SetSaveMenuIDD(12041);  // 30001
	m_pStd->GoCurrentDlg();
	m_pStd->SetSaveMenuIDD(88888);
	m_pStd->GoCurrentDlg();
	m_pStd->SetSaveMenuIDD(12019);  // 30006, not valid: the next valid one, else drawings
	m_pStd->GoCurrentDlg();
	// Works out the expected command independently of the manager: the first valid step from 30006
	// on, or 6008 for the drawings when there is none. This keeps the test right if the validity
	// of the steps in between changes.
	UINT nAfter = 6008;
	for (UINT n = 30006; n <= 30069; ++n)
		if (CGeneralBaseDlg* p = m_pStd->GetDlgOfMenuID(n); p != nullptr && p->IsValid())
		{
			nAfter = n;
			break;
		}
	EXPECT_EQ(frame.Commands(), (std::vector<UINT>{30002u, 30001u, 88888u, nAfter}));
}

TEST_F(GeneralBaseStdTest, ASavedStepThatNamesNoStepSendsNoCommand)
{
	// The saved step comes from the project file: a value that names no step
	// (a damaged file, or an old id whose step is gone) must not reach the
	// main window as a command such as closing the document.
	CStepFrameStub frame;
	// 30002 is in the list because it is a real step's menu id, not its dialog id. Saved values
	// are matched against dialog ids, so it names no step here, whereas 12025 would.
	for (UINT nSaved : {(UINT)ID_FILE_CLOSE, (UINT)ID_APP_EXIT, 13053u, 0u, 30002u})
	{
		m_pStd->SetSaveMenuIDD(nSaved);
		m_pStd->GoCurrentDlg();
	}
	// Looks at the whole record, not only at the commands, so a message of another kind would fail
	// the test too.
	EXPECT_TRUE(frame.m_sent.empty());
	// Drawing mode is the one value that is no step and still reopens.
	m_pStd->SetSaveMenuIDD(88888);
	m_pStd->GoCurrentDlg();
	EXPECT_EQ(frame.Commands(), (std::vector<UINT>{88888u}));
}

TEST_F(GeneralBaseStdTest, StoredStateKeepsItsLayout)
{
	// Each flag goes to a different step, so a swapped field or a record shifted by one shows up
	// in the bytes.
	m_pStd->GetDlgOfMenuID(30004)->SetUsedFlag(TRUE);
	m_pStd->GetDlgOfMenuID(30005)->SetErrorInclude(TRUE);
	m_pStd->GetDlgOfMenuID(30000)->SetModifyData(TRUE);
	m_pStd->SetSaveMenuIDD(88888);
	CResizingDialog::m_bPressPin = 1;
	const std::vector<BYTE> bytes = Store(*m_pStd);
	// Four head values, three values for each of 68 steps, then one modified flag for each: 4 +
	// 204 + 68 = 276 values, or 1104 bytes.
	ASSERT_EQ(bytes.size(), (size_t)(4 * (4 + 68 * 3 + 68)));
	// The head is version, saved step, pin and step count. Records follow as dialog id, visited,
	// error; 12026 has its visited flag set without any call here, because the first step counts
	// as visited from the start.
	const std::vector<BYTE> head = Ints({2, 88888, 1, 68, 12026, 1, 0, 12041, 0, 0});
	EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
	// Record of 30004 (index 4): dialog 12023, visited.
	const std::vector<BYTE> rec = Ints({12023, 1, 0, 12022, 0, 1});
	EXPECT_TRUE(std::equal(rec.begin(), rec.end(), bytes.begin() + 16 + 4 * 12));
	// Modified flags by position, after the records.
	EXPECT_EQ(bytes[16 + 68 * 12], 1);

	// Set back to 0 so that the 1 expected after loading can only come from the archive.
	CResizingDialog::m_bPressPin = 0;
	CGeneralBaseStd other(m_pData.get(), nullptr);
	Load(other, bytes);
	EXPECT_TRUE(other.IsEnableDialog(30004));
	// 30005 was stored with its error flag only; an error does not make a step count as visited.
	EXPECT_FALSE(other.IsEnableDialog(30005));
	EXPECT_TRUE(other.GetDlgOfMenuID(30005)->IsErrorInclude());
	EXPECT_TRUE(other.GetDlgOfMenuID(30000)->IsModifyData());
	EXPECT_EQ(other.GetSaveMenuIDD(), 88888u);
	EXPECT_EQ(CResizingDialog::m_bPressPin, 1);
	// Storing the loaded manager must give the same bytes, which also covers fields that have no
	// check of their own above.
	EXPECT_EQ(Store(other), bytes);
}

TEST_F(GeneralBaseStdTest, OldFilesConvertTheirIdsAndShortListsApplyByPosition)
{
	// Version 1, old ids: 25004 is step 30004, 20138 belongs to no step;
	// two modified flags for the first two steps only.
	Load(*m_pStd, Ints({1, 25001, 0, 2, 25004, 1, 0, 20138, 1, 1, 1, 1}));
	// Old ids do not differ from the new commands by a fixed amount: 25004 leads to 30004, but the
	// saved 25001 leads to dialog 12025, which is 30002.
	EXPECT_TRUE(m_pStd->IsEnableDialog(30004));
	EXPECT_EQ(m_pStd->GetSaveMenuIDD(), 12025u);
	EXPECT_TRUE(m_pStd->GetDlgByIndex(0)->IsModifyData());
	// The second record, 20138, is dropped, yet the second modified flag still reaches step 1:
	// records are matched by id, modified flags by position.
	EXPECT_TRUE(m_pStd->GetDlgByIndex(1)->IsModifyData());
	EXPECT_FALSE(m_pStd->GetDlgByIndex(2)->IsModifyData());
	// 0 is the answer for an id that has no counterpart.
	EXPECT_EQ(CGeneralBaseStd::ConvertResource(12345), 0u);

	// A damaged count is refused.
	EXPECT_THROW(Load(*m_pStd, Ints({2, -1, 0, 5000, 1})), CArchiveException*);
}

TEST_F(GeneralBaseStdTest, BearingNamesAndTheTextReport)
{
	EXPECT_STREQ((LPCTSTR)CGeneralBaseStd::GetBearingDBName(21078), "AASHTO_탄성받침");
	EXPECT_STREQ((LPCTSTR)CGeneralBaseStd::GetBearingDBName(21097), "ESCO_RTS_일체형_탄성받침(DRB)(G=11.73kN)");
	EXPECT_STREQ((LPCTSTR)CGeneralBaseStd::GetBearingDBName(21110), "미참조 교량받침");
	// Numbers without a bearing give an empty name, unlike 21110, which has a placeholder text of
	// its own.
	for (UINT n : {21079u, 21080u, 21081u, 21082u, 21111u, 21119u})
		EXPECT_TRUE(CGeneralBaseStd::GetBearingDBName(n).IsEmpty()) << n;
	EXPECT_GT(m_pStd->GetBearingMenu()->GetMenuItemCount(), 0);
	EXPECT_EQ(m_pStd->IsNextHistroy(), FALSE);
	EXPECT_EQ(m_pStd->IsPrevHistory(), FALSE);
}

TEST_F(GeneralBaseStdTest, TheTextReportGoesToTheUsersFolderAndIsShown)
{
	// Sends the report to a scratch folder, so the test leaves the real user folder alone.
	velmo_test::ScratchDir dir("entravo-result");
	AfxSetUserDataFolder(dir.Path().c_str());
	CStringArray lines;
	lines.Add("제목");
	lines.Add("  A = 1.0");
	m_pStd->OutputViewOnAView(lines);
	const std::string path = dir.File("Result.Out");
	// Binary mode keeps the CR LF pairs as they are in the file; text mode could turn them into LF
	// and hide a wrong line end.
	std::ifstream in(path, std::ios::binary);
	ASSERT_TRUE(in.good());
	const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	// Code page 949: "제목" is C1 A6 B8 F1; every line ends in CR LF.
	EXPECT_EQ(bytes, std::string("\xC1\xA6\xB8\xF1\r\n  A = 1.0\r\n"));
	CWnd* pFound = nullptr;
	EXPECT_TRUE(CGeneralBaseDlg::GetMyselfWindow(&pFound));
	EXPECT_NE(pFound, nullptr);
	// The report window has to be closed before the failing case, or the last check would find
	// this one and not prove that nothing new was shown.
	CResultTextWnd::CloseAll();

	// A file that cannot be written (a folder holds its name): the error
	// box, nothing shown.
	std::filesystem::remove(path);
	// The file is removed first because a folder cannot take a name that is in use. Opening a
	// folder for writing fails without any change of access rights.
	std::filesystem::create_directory(path);
	AfxClearRecordedMessages();
	m_pStd->OutputViewOnAView(lines);
	auto msgs = AfxGetRecordedMessages();
	ASSERT_EQ(msgs.size(), 1u);
	EXPECT_STREQ((LPCTSTR)msgs[0].text, "파일저장 에러 !");
	EXPECT_FALSE(CGeneralBaseDlg::GetMyselfWindow(nullptr));
}

TEST_F(GeneralBaseStdTest, TypedGettersReachTheirSteps)
{
	// Comparing as void* compares bare addresses with no base class adjustment. The checks hold
	// only while CGeneralBaseDlg lies at the very start of the step classes.
	EXPECT_EQ((void*)m_pStd->GetDeckBMOptionDlg(), (void*)m_pStd->GetDlgOfMenuID(30069));
	EXPECT_EQ((void*)m_pStd->GetCalcSlabDisplacement(), (void*)m_pStd->GetDlgOfMenuID(30052));
	EXPECT_EQ((void*)m_pStd->GetDetHBracing(), (void*)m_pStd->GetDlgOfMenuID(30023));
	EXPECT_NE(m_pStd->GetBMOutSheet(), nullptr);
	EXPECT_EQ(m_pStd->GetBMOutSheet()->m_pDataManage, m_pData.get());
	CGeneralBaseStd::SetModuleTUGirder(FALSE);
	CGeneralBaseStd noTU(m_pData.get(), nullptr);
	CGeneralBaseStd::SetModuleTUGirder(TRUE);
	// A step left out of the list gives a null pointer, so callers of this getter have to test for
	// it.
	EXPECT_EQ(noTU.GetDeckBindConcRebarDlg(), nullptr);
}

TEST_F(GeneralBaseStdTest, NextFromTheLastStepsTurnsToTheDrawings)
{
	EXPECT_EQ(m_pStd->GetDlgOfMenuID(30004)->GetIDD(), 12023u);
	// 30069, the deck quantity options, is the last step: Next from it turns
	// to the drawings, and Next from the rebar schedule (30068) reaches it.
	EXPECT_TRUE(m_pStd->GetDlgOfMenuID(30069)->IsValid());
	{
		CStepFrameStub frame;
		// Makes the step current without opening a window; MoveNextDialog needs no more than the
		// current step.
		m_pStd->SetCurruntDialog(m_pStd->GetDlgOfMenuID(30069));
		m_pStd->MoveNextDialog();
		EXPECT_EQ(frame.Commands(), std::vector<UINT>{6008u});
	}
	{
		CStepFrameStub frame;
		m_pStd->SetCurruntDialog(m_pStd->GetDlgOfMenuID(30068));
		m_pStd->MoveNextDialog();
		// Moving to another step is no command, so the list stays empty and the change shows in
		// the current step instead.
		EXPECT_TRUE(frame.Commands().empty());
		EXPECT_EQ(m_pStd->GetCurruntDlg(), m_pStd->GetDlgOfMenuID(30069));
	}
}

TEST_F(GeneralBaseStdTest, InsertingTheInputMenuTwiceLeavesOneSet)
{
	// Bars of one and of five menus: the popups stand after the first menu
	// once, however often the view asks.
	for (int nMenus : {1, 5})
	{
		// With one menu the popups land at the end of the bar, with five they land in the middle;
		// the two cases tell "after the first" from "at the end".
		QMainWindow frame;
		CCmdTarget router;
		CXTPCommandBars bars(&frame, &router);
		std::vector<XTPMenuItem> menu;
		for (int i = 0; i < nMenus; ++i)
			menu.push_back(XTPMenuItem::Popup(CString("메뉴") + CString(std::to_string(i).c_str()), {}));
		bars.SetMenu(menu);
		m_pStd->InsertInputMenu(&bars);
		m_pStd->InsertInputMenu(&bars);
		const QStringList titles = bars.GetMenuBarTitles();
		// Four popups are added once: 1 menu becomes 5 titles and 5 become 9. Inserting twice
		// without replacing would give 9 and 13.
		ASSERT_EQ(titles.size(), nMenus + 4) << nMenus;
		EXPECT_EQ(titles[1], QString::fromUtf8("일반입력(&G)")) << nMenus;
		EXPECT_EQ(titles.count(QString::fromUtf8("배근도입력(&K)")), 1) << nMenus;
	}
}

namespace
{
// Puts together a whole archive with the pin at 0. The count always comes from the records, while
// the flags are passed separately, so an archive can be made without any, as version 0 needs.
std::vector<BYTE> Records(int nVersion, int nSave, std::vector<std::array<int, 3>> recs, std::vector<int> mods)
{
	std::vector<BYTE> b = Ints({nVersion, nSave, 0, (int)recs.size()});
	for (const auto& r : recs)
	{
		const std::vector<BYTE> x = Ints({r[0], r[1], r[2]});
		b.insert(b.end(), x.begin(), x.end());
	}
	for (int m : mods)
	{
		const std::vector<BYTE> x = Ints({m});
		b.insert(b.end(), x.begin(), x.end());
	}
	return b;
}
}

// Good archives are loaded into a new manager and every step is compared with the short lists of
// the case; damaged ones must end in an exception.
TEST_F(GeneralBaseStdTest, ArchivesOfEveryVersionAndLength)
{
	struct Case
	{
		const char* what;
		std::vector<BYTE> bytes;
		std::vector<UINT> visited;   // commands whose visited flag is set
		std::vector<long> modified;  // step indices whose modified flag is set
		UINT nSave;
	};
	// Two records more than there are steps. Only record 3 carries a known dialog, 12024 (30003);
	// the id 1 of the others names no step.
	std::vector<std::array<int, 3>> seventy;
	for (int i = 0; i < 70; ++i)
		seventy.push_back({i == 3 ? 12024 : 1, i == 3, 0});
	std::vector<int> seventyMods(70, 0);
	// Flag 1 falls on step 1; flag 69 lies past the last step, index 67, and must be read without
	// being applied.
	seventyMods[1] = 1;
	seventyMods[69] = 1;
	// The case with fewer steps shows both ways of matching at once: the single record reaches
	// 30002 through its id 12025, while the single modified flag goes to index 0, which is 30000.
	// In version 0 the saved value -1 comes back as it is, meaning no saved step.
	const std::vector<Case> cases = {
	    {"version 1, old ids", Records(1, 25004, {{25004, 1, 0}, {20138, 1, 1}}, {0, 1}), {30004}, {1}, 12023},
	    {"version 0, no modified flags", Records(0, -1, {{25002, 1, 0}, {25005, 1, 0}}, {}), {30003, 30005}, {}, (UINT)-1},
	    {"fewer steps", Records(2, 12025, {{12025, 1, 0}}, {1}), {30002}, {0}, 12025},
	    {"more steps", Records(2, 88888, seventy, seventyMods), {30003}, {1}, 88888},
	};
	for (const Case& c : cases)
	{
		CGeneralBaseStd std(m_pData.get(), nullptr);
		// The first step starts out visited; clearing it lets each case list only what its archive
		// sets.
		std.GetDlgOfMenuID(30000)->SetUsedFlag(FALSE);
		Load(std, c.bytes);
		for (long i = 0; i < std.GetSizeDialogList(); ++i)
		{
			CGeneralBaseDlg* p = std.GetDlgByIndex(i);
			const bool bVisited = std::find(c.visited.begin(), c.visited.end(), p->GetMenuID()) != c.visited.end();
			const bool bModified = std::find(c.modified.begin(), c.modified.end(), i) != c.modified.end();
			// The double negation turns a BOOL into a plain bool, so any nonzero value compares
			// equal to true.
			EXPECT_EQ(!!p->IsUsedFlag(), bVisited) << c.what << " " << p->GetMenuID();
			EXPECT_EQ(!!p->IsModifyData(), bModified) << c.what << " " << p->GetMenuID();
			// The only error flag in these archives belongs to 20138, which is no step, so it must
			// not end up on any.
			EXPECT_FALSE(p->IsErrorInclude()) << c.what << " " << p->GetMenuID();
		}
		EXPECT_EQ(std.GetSaveMenuIDD(), c.nSave) << c.what;
	}

	// Damaged archives are refused and nothing crashes.
	std::vector<BYTE> whole = Store(*m_pStd);
	// The cuts hit each part of the 1104 bytes: 376 bytes hold 30 of the 68 promised records, four
	// bytes less at the end lose the last modified flag, and 10 bytes stop inside the pin value.
	const std::vector<std::pair<const char*, std::vector<BYTE>>> bad = {
	    {"negative count", Ints({2, -1, 0, -1})},
	    {"huge count", Ints({2, -1, 0, 0x7fffffff})},
	    {"future version", Ints({3, -1, 0, 0})},
	    {"truncated records", std::vector<BYTE>(whole.begin(), whole.begin() + 16 + 12 * 30)},
	    {"truncated flags", std::vector<BYTE>(whole.begin(), whole.end() - 4)},
	    {"truncated head", std::vector<BYTE>(whole.begin(), whole.begin() + 10)},
	};
	for (const auto& [what, bytes] : bad)
	{
		// A new manager for each archive, so that what a broken load had already applied cannot
		// affect the next one.
		CGeneralBaseStd std(m_pData.get(), nullptr);
		EXPECT_THROW(Load(std, bytes), CArchiveException*) << what;
	}
}

TEST_F(GeneralBaseStdTest, AStepShownAgainReadsTheModelAgainWithOneWindow)
{
	// The switch is static, so it is set here rather than relying on what ran before.
	CGeneralBaseStd::SetModuleTUGirder(TRUE);
	CStepFrameStub frame(m_pStd.get());
	frame.Show(30002);
	auto* pDlg = m_pStd->GetBridgeStartLengthDlg();
	ASSERT_NE(pDlg->GetWindow(), nullptr);
	// Earlier windows still waiting for deletion would spoil the count.
	QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	const int nWidgets = (int)QApplication::allWidgets().size();
	// Another step, then drawing mode (no step), then the step again: the
	// model changed meanwhile shows, and no window is left behind.
	for (double dSlab : {80500.0, 120000.0})
	{
		frame.Show(30003);
		frame.Show(0);
		// Changed while the step is not shown, so the new value can reach the grid only if opening
		// the step reads the model again.
		m_pData->GetBridge()->m_dLengthSlab = dSlab;
		frame.Show(30002);
		ASSERT_EQ(m_pStd->GetCurruntDlg(), pDlg);
		// The model's value is a thousand times the grid's: 80500 shows as 80.5 and 120000 as 120.
		// Two different values rule out a match with what the grid held before.
		EXPECT_EQ(pDlg->GetGrid().GetTextMatrixDouble(9, 1), dSlab / 1000.0);
		// Widgets deleted later stay in the widget list until this event is handled; without it,
		// the step windows already given up would be counted as left behind.
		QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		EXPECT_EQ((int)QApplication::allWidgets().size(), nWidgets) << dSlab;
	}
}
