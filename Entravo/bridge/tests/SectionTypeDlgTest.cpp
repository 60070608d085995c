// Step 30014: the default rhythm of bracings and cross beams between the
// supports, abutment and pier members, read-only cells off plate-girder
// bridges, the two all-girder buttons and the last girder following the
// last gap's row.
#include "Entravo/bridge/tests/WalkedBridge.h"

#include "Entravo/bridge/SectionTypeDlg.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sectiontype_test
{
// Cross members made directly: one at every support (match column
// -10 x (support + 1)) and k evenly spaced in every span.
void MakeCrossMembers(CDararIzidurApp* b, long k)
{
	for (long g = -1; g < b->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = b->GetGirder(g);
		std::vector<std::unique_ptr<CPlateBasicIndex>> bx;
		long nCol = 0;
		for (long j = 0; j <= b->m_nQtyJigan; ++j)
		{
			const double s0 = pGir->GetStationOnJijum(j);
			auto p = std::make_unique<CPlateBasicIndex>();
			p->SetStation(s0);
			p->AddFlag(BX_CROSSBEAM_VBRACING);
			p->SetMatchCol(-(j + 1) * 10);
			bx.push_back(std::move(p));
			if (j == b->m_nQtyJigan)
				break;
			const double s1 = pGir->GetStationOnJijum(j + 1);
			for (long i = 1; i <= k; ++i)
			{
				auto q = std::make_unique<CPlateBasicIndex>();
				q->SetStation(s0 + (s1 - s0) * i / (k + 1));
				q->AddFlag(BX_CROSSBEAM_VBRACING);
				q->SetMatchCol(++nCol);
				bx.push_back(std::move(q));
			}
		}
		CPtrList list;
		for (const auto& p : bx)
			list.AddTail(p.get());
		CDWordArray keep;
		keep.Add(LK_BRACING);
		pGir->PressBxList(list, BX_CROSSBEAM_VBRACING, &keep);
		pGir->MakeBracing((long)bx.size());
		pGir->MakeCrossSection((long)bx.size());
		pGir->SetLKPOS(LK_BRACING);
		pGir->SetLKPOS(LK_CROSSBEAM);
	}
}

struct SectionTypeFixture
{
	explicit SectionTypeFixture(long nBridgeType = 0, std::vector<double> spans = {}) : w(nBridgeType)
	{
		CDararIzidurApp* b = w.Bridge();
		if (!spans.empty())
		{
			b->m_nQtyJigan = (long)spans.size();
			for (size_t i = 0; i < spans.size(); ++i)
				b->m_dLengthJigan[i] = spans[i];
		}
		pStep = static_cast<CSectionTypeDlg*>(w.m_pStd->GetDlgOfIDD(CSectionTypeDlg::IDD));
	}
	void Open(long k)
	{
		MakeCrossMembers(w.Bridge(), k);
		w.m_pFrame->Show(30014);
		AfxClearRecordedMessages();
	}
	std::vector<std::string> TypeRow(int r)
	{
		std::vector<std::string> v;
		CGridCtrl& g = pStep->GetGrid();
		for (int c = 1; c < g.GetColumnCount(); ++c)
			v.push_back((LPCTSTR)g.GetTextMatrix(r, c));
		return v;
	}
	// The texts of a girder's sections in the model.
	std::vector<std::string> Model(long nGir)
	{
		std::vector<std::string> v;
		CPlateBxFinder finder(w.Bridge()->GetGirder(nGir));
		for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); p != nullptr; p = finder.GetBxNext())
			v.push_back((LPCTSTR)CSectionTypeDlg::GetSectionText(p->GetSection()));
		return v;
	}
	WalkedBridge w;
	CSectionTypeDlg* pStep = nullptr;
};
using TypeRow = std::vector<std::string>;
}  // namespace sectiontype_test
using namespace sectiontype_test;

TEST(SectionTypeDlg, RhythmBetweenTwoSupports)
{
	const char* expected[] = {"", "C", "BB", "BCB", "CBBC", "BBCBB", "BCBBCB"};
	for (long k = 0; k <= 6; ++k)
		EXPECT_STREQ((LPCTSTR)CSectionTypeDlg::GetRhythm(k), expected[k]) << k;
}

TEST(SectionTypeDlg, ThreeSpanPlateGirderDefaults)
{
	SectionTypeFixture f(0, {30000.0, 38900.0, 30000.0});
	f.Open(5);
	const TypeRow span = {"B", "B", "C", "B", "B"};
	TypeRow expected = {"A-C"};
	for (int s = 0; s < 3; ++s)
	{
		expected.insert(expected.end(), span.begin(), span.end());
		expected.push_back(s < 2 ? "P-C" : "A-C");
	}
	CGridCtrl& g = f.pStep->GetGrid();
	ASSERT_EQ(g.GetRowCount(), (int)f.w.Bridge()->GetGirdersu() + 1);
	EXPECT_EQ(g.GetTextMatrix(1, 0), "타입(CR)");
	EXPECT_EQ(g.GetTextMatrix(2, 0), "타입(G1~G2)");
	for (int r = 1; r < g.GetRowCount(); ++r)
		EXPECT_EQ(f.TypeRow(r), expected) << r;
	for (long gir = -1; gir < f.w.Bridge()->GetGirdersu(); ++gir)
		EXPECT_EQ(f.Model(gir), expected) << gir;
	// Plate-girder cells are combos that take edits.
	EXPECT_EQ(g.GetCellType(2, 2), GVET_LIST);
	EXPECT_TRUE(g.IsCellEditable(2, 2));
	EXPECT_TRUE(f.pStep->GetDlgItem(CSectionTypeDlg::IDC_BUTTON_SAMEALL)->IsWindowEnabled());
}

TEST(SectionTypeDlg, StartAtAPier)
{
	SectionTypeFixture f;
	f.w.Bridge()->m_nTypeAbutOrPierAtStt = 1;
	f.Open(1);
	const TypeRow expected = {"P-C", "C", "P-C", "C", "A-C"};
	EXPECT_EQ(f.TypeRow(1), expected);
}

TEST(SectionTypeDlg, OtherBridgeTypesTakeCrossBeamsReadOnly)
{
	for (long nType : {1L, 2L})
	{
		SectionTypeFixture f(nType);
		f.Open(4);
		CGridCtrl& g = f.pStep->GetGrid();
		TypeRow expected = {"A-C"};
		for (long j = 0; j < f.w.Bridge()->m_nQtyJigan; ++j)
		{
			expected.insert(expected.end(), 4, "C");
			expected.push_back(j + 1 < f.w.Bridge()->m_nQtyJigan ? "P-C" : "A-C");
		}
		EXPECT_EQ(f.TypeRow(2), expected) << nType;
		EXPECT_FALSE(g.IsCellEditable(2, 2)) << nType;
		EXPECT_FALSE(f.pStep->GetDlgItem(CSectionTypeDlg::IDC_BUTTON_SAMEALL)->IsWindowEnabled());
	}
}

TEST(SectionTypeDlg, AllGirdersCrossBeams)
{
	SectionTypeFixture f;
	f.Open(2);
	CGridCtrl& g = f.pStep->GetGrid();
	g.SetTextMatrix(2, 1, "A-B");
	f.pStep->SetDataSave();
	EXPECT_EQ(f.Model(0)[0], "A-B");
	// One column more than the members: an empty cell on every row.
	g.SetColumnCount(g.GetColumnCount() + 1);
	AfxSetMessageBoxHandler([](const CString&, const CString& title, UINT) {
		EXPECT_EQ(title, "모든 거더 동일적용");
		return IDOK;
	});
	g.SetFocusCell(2, 1);
	f.pStep->OnButtonAllC();
	AfxSetMessageBoxHandler(nullptr);
	const TypeRow expected = {"A-C", "C", "C", "P-C", "C", "C", "A-C", "C"};
	EXPECT_EQ(f.TypeRow(2), expected);
	EXPECT_EQ(f.Model(0), TypeRow(expected.begin(), expected.end() - 1));
	// Cancel changes nothing.
	g.SetTextMatrix(2, 2, "B");
	AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDCANCEL; });
	f.pStep->OnButtonAllC();
	AfxSetMessageBoxHandler(nullptr);
	EXPECT_EQ(g.GetTextMatrix(2, 2), "B");
}

TEST(SectionTypeDlg, SameForAllGirdersAndTheLastGirder)
{
	SectionTypeFixture f;
	f.Open(2);
	CGridCtrl& g = f.pStep->GetGrid();
	const int nLast = g.GetRowCount() - 1;
	g.SetTextMatrix(3, 2, "C");
	g.SetTextMatrix(3, 1, "A-B");
	std::string question;
	AfxSetMessageBoxHandler([&question](const CString& text, const CString&, UINT) {
		question = (LPCTSTR)text;
		return IDOK;
	});
	g.SetFocusCell(3, 2);
	f.pStep->OnButtonSameAll();
	AfxSetMessageBoxHandler(nullptr);
	EXPECT_EQ(question, "  2번 거더 기준으로 제원을 배치합니다. \n    계속하시겠습니까?");
	const TypeRow expected = {"A-B", "C", "B", "P-C", "B", "B", "A-C"};
	for (int r = 1; r <= nLast; ++r)
		EXPECT_EQ(f.TypeRow(r), expected) << r;
	// The last girder (no gap of its own) follows the last row.
	g.SetTextMatrix(nLast, 5, "C");
	f.pStep->SetDataSave();
	const long n = f.w.Bridge()->GetGirdersu();
	EXPECT_EQ(f.Model(n - 1)[4], "C");
	EXPECT_EQ(f.Model(n - 2)[4], "C");
	EXPECT_EQ(f.Model(n - 3)[4], "B");
}
