// The weld review in the rich-text window, driven by weld values set by
// hand: the runs and their colours for the section review and the support
// review, the verdicts at their limits, and what a person sees in the
// window (blue O.K, red N.G).
#include "Entravo/stressout/tests/StressOutDesignFixture.h"

#include <Tabwerk/XvRichEdit.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cmath>

#include <cstdlib>

using namespace stressout_design_test;

namespace stressout_weld_test
{
// COLORREF keeps red in its lowest byte and blue in its third, so 0xFF0000 is blue and 0x0000FF is
// red, the reverse of the usual RRGGBB reading.
constexpr COLORREF kBlue = 0xFF0000, kRed = 0x0000FF;

// Section values whose every check passes.
void FillPassingSection(SetDesigns& d)
{
	// Each value has room on both sides: Su and Sl of 8.0 lie between 6.0 and 12.0, and Tu 45.2
	// and Tl 40.1 are below 80.0. A test can therefore change one key and know that only the check
	// reading it moves. Smax is printed divided by 1000, so 250000.0 appears as 250.000 kN.
	d.weld = {{"Smax", 250000.0}, {"Tfu", 20.0},   {"Tfl", 24.0},   {"Tw", 12.0},    {"Yvsu", 600.5},
	          {"Yvsl", 620.3},    {"Iv", 1.5e10},  {"Su", 8.0},     {"Sl", 8.0},     {"Tu", 45.2},
	          {"Tl", 40.1},       {"Sumin", 6.0},  {"Sumax", 12.0}, {"Slmin", 6.0},  {"Slmax", 12.0},
	          {"Tau", 80.0},      {"Tal", 80.0}};
}

// Overwrites a key that is already in the list and adds none. A misspelt key, or a call before
// FillPassingSection, changes nothing and gives no error.
void SetWeld(SetDesigns& d, const char* szKey, double v)
{
	for (auto& [k, x] : d.weld)
		if (k == szKey)
			x = v;
}

// Fillets of leg dSw (Σa = 2·s/√2), or with dSw 0 a full-penetration weld
// through the 14 mm plate; dAw < 0 takes that throat.
std::vector<std::pair<std::string, double>> Support(double dTau, double dTa, double dSw = 8.0, double dAw = -1.0)
{
	// A negative dAw asks for the throat to be derived: a leg of 8 gives 2 × 8 / √2 = 11.3, a leg
	// of 0 gives 14, the same as Ts. An explicit 0.0 is kept, which is how a fillet without a leg
	// is described.
	if (dAw < 0.0)
		dAw = dSw > 0.0 ? 2.0 * dSw / std::sqrt(2.0) : 14.0;
	// Nstiff is deliberately not whole: the review has to print 4.9 as 4 stiffeners, cut off and
	// not rounded.
	return {{"dRectionMax", 1234.5}, {"Ws", 150.0}, {"Ts", 14.0}, {"Ls", 1800.0}, {"Nstiff", 4.9},
	        {"Tau", dTau},           {"Ta", dTa},   {"Sw", dSw},  {"Aw", dAw}};
}

// Holds its own copy of the text, so the runs can still be compared after the edit control is
// gone.
struct WeldRun
{
	std::string text;
	COLORREF color;
};

std::vector<WeldRun> Runs(const CXvRichEdit& edit)
{
	std::vector<WeldRun> v;
	for (const CRichRun& r : edit.GetRuns())
		v.push_back({(LPCTSTR)r.sText, r.crColor});
	return v;
}

// The run after the one that begins with the prefix.
const WeldRun* VerdictAfter(const std::vector<WeldRun>& v, const std::string& prefix)
{
	// Stops one short of the end because a match in the last run has no verdict behind it. The
	// first match wins, so when two items share a line the earlier one is returned. The pointer
	// refers into v and holds only as long as that vector lives.
	for (size_t i = 0; i + 1 < v.size(); ++i)
		if (v[i].text.compare(0, prefix.size(), prefix) == 0)
			return &v[i + 1];
	return nullptr;
}

// Wants the whole text, line break included, and the colour to match, unlike the prefix search of
// VerdictAfter.
bool HasRun(const std::vector<WeldRun>& v, const std::string& text, COLORREF color)
{
	for (const WeldRun& r : v)
		if (r.text == text && r.color == color)
			return true;
	return false;
}
}  // namespace stressout_weld_test
using namespace stressout_weld_test;

TEST(StressOutWeld, TheSectionReviewWritesItsRunsInOrder)
{
	SampleProject p;
	SetDesigns designs;
	FillPassingSection(designs);
	CXvRichEdit edit;
	// The first argument counts sections from 0, so 2 is printed as section 3. The last argument
	// picks the review: 0 for the section, 1 for the supports.
	p.Writer(&designs).Output_WeldReview(2, edit, 0);
	// The design must be asked with the index from 0, not with the printed number.
	EXPECT_EQ(designs.nSectionAsked, 2);
	const std::vector<WeldRun> v = Runs(edit);
	const std::vector<WeldRun> expected = {
	    {"[플랜지와 복부판의 용접부 검토]\n\n", 0},
	    {"  * 단면번호 : 단면 - 3              전단력 S(kN) : 250.000\n", 0},
	    {"  * 단면제원\n", 0},
	    {"    - 상판 두께(mm)                : 20\n", 0},
	    {"    - 하판 두께(mm)                : 24\n", 0},
	    {"    - 복부판 두께(mm)             : 12\n", 0},
	    {"    - 상부 Yvsu(mm)               : 600.5\n", 0},
	    {"    - 하부 Yvsl(mm)                : 620.3\n", 0},
	    {"    - 단면2차 모멘트 Iv (mm⁴) : 15000000000.000\n", 0},
	    {"    - 상부 용접 목두께 (mm)     : 8\n", 0},
	    {"    - 하부 용접 목두께 (mm)     : 8\n", 0},
	    {"    - 상부 전단응력 υ (MPa)     : 45.2\n", 0},
	    {"    - 하부 전단응력 υ (MPa)     : 40.1\n", 0},
	    {"\n", 0},
	    {"  ① 필렛용접 치수검토\n", 0},
	    {"    >> 상부 :  Smin (6.0 mm)  ≤  Suse (8 mm)  ≤  Smax (12.0 mm)  ", 0},
	    {"\t\t...O.K\n", kBlue},
	    {"    >> 하부 :  Smin (6.0 mm)  ≤  Suse (8 mm)  ≤  Smax (12.0 mm)  ", 0},
	    {"\t\t...O.K\n", kBlue},
	    {"\n", 0},
	    {"  ② 용접부의 응력검토\n", 0},
	    {"    >> 상부 :  전단응력 υ (45.2 MPa )  <  허용 전단응력 υa (80 MPa)  ", 0},
	    {"\t\t...O.K\n", kBlue},
	    {"    >> 하부 :  전단응력 υ (40.1 MPa )  <  허용 전단응력 υa (80 MPa)  ", 0},
	    {"\t\t...O.K\n", kBlue},
	};
	// The sizes must agree before the loop indexes both lists; a missing run would otherwise read
	// past the end of expected.
	ASSERT_EQ(v.size(), expected.size());
	for (size_t i = 0; i < v.size(); ++i)
	{
		EXPECT_EQ(v[i].text, expected[i].text) << i;
		EXPECT_EQ(v[i].color, expected[i].color) << i;
	}
}

TEST(StressOutWeld, SectionVerdictsAtTheirLimits)
{
	SampleProject p;
	const struct
	{
		// A limit itself passes: 6.0 and 12.0 are blue and 5.5 and 13 are red. A stress of 80.0
		// against 80 is blue too, although its line is written with <, and 80.1 turns both the
		// sign and the colour.
		const char* szKey;
		double dValue;
		const char* szLine;
		COLORREF color;
	} cases[] = {
	    {"Su", 6.0, "    >> 상부 :  Smin (6.0 mm)  ≤  Suse (6 mm)  ≤  Smax (12.0 mm)  ", kBlue},
	    {"Su", 12.0, "    >> 상부 :  Smin (6.0 mm)  ≤  Suse (12 mm)  ≤  Smax (12.0 mm)  ", kBlue},
	    {"Su", 5.5, "    >> 상부 :  Suse (5.5 mm)  <  Smin (6.0 mm)  ", kRed},
	    {"Sl", 6.0, "    >> 하부 :  Smin (6.0 mm)  ≤  Suse (6 mm)  ≤  Smax (12.0 mm)  ", kBlue},
	    {"Sl", 13.0, "    >> 하부 :  Suse (13 mm)  >  Smax (12.0 mm)  ", kRed},
	    {"Tu", 80.0, "    >> 상부 :  전단응력 υ (80.0 MPa )  <  허용 전단응력 υa (80 MPa)  ", kBlue},
	    {"Tu", 80.1, "    >> 상부 :  전단응력 υ (80.1 MPa )  >  허용 전단응력 υa (80 MPa)  ", kRed},
	    {"Tl", 80.0, "    >> 하부 :  전단응력 υ (80.0 MPa )  <  허용 전단응력 υa (80 MPa)  ", kBlue},
	    {"Tl", 92.5, "    >> 하부 :  전단응력 υ (92.5 MPa )  >  허용 전단응력 υa (80 MPa)  ", kRed},
	};
	for (const auto& c : cases)
	{
		// Fresh values for each case, so the change of one case cannot carry over into the next.
		SetDesigns designs;
		FillPassingSection(designs);
		SetWeld(designs, c.szKey, c.dValue);
		CXvRichEdit edit;
		p.Writer(&designs).Output_WeldReview(0, edit, 0);
		const std::vector<WeldRun> v = Runs(edit);
		// The wording depends on the outcome, so a wrong branch in the writer leaves no run with
		// this prefix and the assertion below names the case.
		const WeldRun* pVerdict = VerdictAfter(v, c.szLine);
		ASSERT_NE(pVerdict, nullptr) << c.szKey << " " << c.dValue;
		EXPECT_EQ(pVerdict->text, c.color == kBlue ? "\t\t...O.K\n" : "\t\t...N.G\n") << c.szKey << " " << c.dValue;
		EXPECT_EQ(pVerdict->color, c.color) << c.szKey << " " << c.dValue;
	}
	// An empty map (a section the design does not know): every value reads
	// 0, and each of the four checks says what is missing and fails.
	SetDesigns empty;
	CXvRichEdit edit;
	p.Writer(&empty).Output_WeldReview(0, edit, 0);
	const std::vector<WeldRun> v = Runs(edit);
	// With everything 0 both the weld size and the allowable stress are missing, and the stress
	// lines must name the allowable.
	for (const char* szLine : {"    >> 상부 :  용접 치수 없음 (Suse 0 mm, Smax 0.0 mm)  ",
	                           "    >> 하부 :  용접 치수 없음 (Suse 0 mm, Smax 0.0 mm)  ",
	                           "    >> 상부 :  허용 전단응력 υa 없음  ", "    >> 하부 :  허용 전단응력 υa 없음  "})
	{
		const WeldRun* pVerdict = VerdictAfter(v, szLine);
		ASSERT_NE(pVerdict, nullptr) << szLine;
		EXPECT_EQ(pVerdict->text, "\t\t...N.G\n") << szLine;
		EXPECT_EQ(pVerdict->color, kRed) << szLine;
	}
	// A weld the design does not give has no stress either: the stress line
	// says so and fails, instead of a stress of 0 under its allowable.
	SetDesigns noWeld;
	FillPassingSection(noWeld);
	// Only the lower weld size is removed. Tl stays at 40.1 under an allowable of 80, so a bare
	// comparison of the two would pass.
	SetWeld(noWeld, "Sl", 0.0);
	CXvRichEdit editWeld;
	p.Writer(&noWeld).Output_WeldReview(0, editWeld, 0);
	const std::vector<WeldRun> w = Runs(editWeld);
	for (const char* szLine : {"    >> 하부 :  용접 치수 없음 (Suse 0 mm, Smax 12.0 mm)  "})
	{
		const WeldRun* pVerdict = VerdictAfter(w, szLine);
		ASSERT_NE(pVerdict, nullptr) << szLine;
		EXPECT_EQ(pVerdict->text, "\t\t...N.G\n") << szLine;
	}
	// The prefix ends before the value of Iv, so the format of that number is left open here.
	const WeldRun* pStress = VerdictAfter(w, "    >> 하부 :  전단응력 υ 없음 (Suse 0 mm, Iv ");
	ASSERT_NE(pStress, nullptr);
	EXPECT_EQ(pStress->text, "\t\t...N.G\n");
	EXPECT_EQ(pStress->color, kRed);

	// A support whose allowable stress the design does not give fails.
	SetDesigns support;
	support.support[0] = Support(50.0, 0.0);
	p.Bridge()->m_nQtyJigan = 1;
	CXvRichEdit editSupport;
	p.Writer(&support).Output_WeldReview(0, editSupport, 1);
	const WeldRun* pSupport = VerdictAfter(Runs(editSupport), "    >> 허용 전단응력 (υa) 없음");
	ASSERT_NE(pSupport, nullptr);
	EXPECT_EQ(pSupport->text, "\t\t\t...N.G\n");
	EXPECT_EQ(pSupport->color, kRed);

	// The weld the reaction goes through is named; a fillet without a leg
	// has no stress and fails, whatever its allowable.
	const struct
	{
		// dAw goes to Support as it is: -1.0 derives the throat from the leg, 0.0 stays a zero
		// throat.
		double dSw, dAw;
		const char* szWeld;
		const char* szLine;
		bool bStress;
	} welds[] = {
	    {8.0, -1.0, "    - 필렛용접 치수 s (mm) : 8,  Σa = 2 × s / √2 = 11.3 mm\n", "    >> 전단응력 (υ)  <  허용 전단응력 (υa)", true},
	    {0.0, -1.0, "    - 완전용입 용접 : Σa = ts = 14 mm\n", "    >> 전단응력 (υ)  <  허용 전단응력 (υa)", true},
	    {0.0, 0.0, "    - 필렛용접 치수 s (mm) : 0,  Σa = 2 × s / √2 = 0.0 mm\n", "    >> 용접 치수 없음", false},
	};
	for (const auto& k : welds)
	{
		SetDesigns d;
		// A stress of 0 under an allowable of 80 would pass by comparison, so the verdict depends
		// on the weld alone.
		d.support[0] = Support(0.0, 80.0, k.dSw, k.dAw);
		p.Bridge()->m_nQtyJigan = 1;
		CXvRichEdit e;
		p.Writer(&d).Output_WeldReview(0, e, 1);
		const std::vector<WeldRun> runs = Runs(e);
		EXPECT_TRUE(HasRun(runs, k.szWeld, 0)) << k.szWeld;
		// Compared with bStress so that the stress line must be absent for the fillet without a
		// leg, not merely present for the others.
		EXPECT_EQ(HasRun(runs, "    - 전단응력 υ (MPa) : 0.000\n", 0), k.bStress) << k.szWeld;
		const WeldRun* pV = VerdictAfter(runs, k.szLine);
		ASSERT_NE(pV, nullptr) << k.szLine;
		EXPECT_EQ(pV->text, k.bStress ? "\t\t\t...O.K\n" : "\t\t\t...N.G\n") << k.szLine;
	}
	p.Bridge()->m_nQtyJigan = 3;
}

TEST(StressOutWeld, TheSupportReviewNumbersTheSupportsItFinds)
{
	SampleProject p;
	const struct
	{
		const char* szName;
		long nSpans;
		bool bAbutment, bPier;
		// Numbers are given to the items written, not to the kinds of support: without abutment
		// data the pier becomes 1). A single span has no pier item even when pier data exists.
		std::vector<std::string> headings;
	} cases[] = {
	    {"both", 3, true, true, {"  1) 교대부\n", "  2) 교각부\n"}},
	    {"one span", 1, true, true, {"  1) 교대부\n"}},
	    {"no abutment data", 3, false, true, {"  1) 교각부\n"}},
	    {"no pier data", 3, true, false, {"  1) 교대부\n"}},
	};
	for (const auto& c : cases)
	{
		SetDesigns designs;
		if (c.bAbutment)
			designs.support[0] = Support(50.0, 80.0);
		// The pier sits exactly at its allowable. In the case without abutment data its verdict is
		// the first one found, so that case also checks that 80.0 against 80.0 passes.
		if (c.bPier)
			designs.support[1] = Support(80.0, 80.0);
		p.Bridge()->m_nQtyJigan = c.nSpans;
		CXvRichEdit edit;
		p.Writer(&designs).Output_WeldReview(0, edit, 1);
		const std::vector<WeldRun> v = Runs(edit);
		ASSERT_FALSE(v.empty());
		EXPECT_EQ(v[0].text, "[지점보강재 용접부 검토]\n\n");
		std::vector<std::string> headings;
		for (const WeldRun& r : v)
			if (r.text.find(") 교") != std::string::npos)
				headings.push_back(r.text);
		EXPECT_EQ(headings, c.headings) << c.szName;
		// Every support item carries its plate and a blue verdict (υ ≤ υa).
		EXPECT_TRUE(HasRun(v, "    - 사용보강재 : 4 - PL 150 x 14 x 1800\n", 0)) << c.szName;
		EXPECT_TRUE(HasRun(v, "    - 반력 R(kN) : 1234.500\n", 0)) << c.szName;
		const WeldRun* pVerdict = VerdictAfter(v, "    >> 전단응력 (υ)  <  허용 전단응력 (υa)");
		ASSERT_NE(pVerdict, nullptr) << c.szName;
		EXPECT_EQ(pVerdict->text, "\t\t\t...O.K\n");
		EXPECT_EQ(pVerdict->color, kBlue);
	}
	p.Bridge()->m_nQtyJigan = 3;
	// The pier item follows an empty line; υ above υa is red.
	SetDesigns designs;
	designs.support[0] = Support(50.0, 80.0);
	designs.support[1] = Support(80.5, 80.0);
	CXvRichEdit edit;
	p.Writer(&designs).Output_WeldReview(0, edit, 1);
	const std::vector<WeldRun> v = Runs(edit);
	const WeldRun* pPier = VerdictAfter(v, "\n");
	ASSERT_NE(pPier, nullptr);
	// The abutment at 50.0 is written with <, so a line with > can only come from the pier at
	// 80.5.
	const WeldRun* pNG = VerdictAfter(v, "    >> 전단응력 (υ)  >  허용 전단응력 (υa)");
	ASSERT_NE(pNG, nullptr);
	EXPECT_EQ(pNG->text, "\t\t\t...N.G\n");
	EXPECT_EQ(pNG->color, kRed);
}

// What a person sees: the O.K lines in blue, the N.G line in red.
TEST(StressOutWeld, TheWindowShowsBlueAndRedVerdicts)
{
	// Qt needs its application object before a widget is made, so this comes ahead of the
	// QTextEdit.
	EntravoApp();
	SampleProject p;
	SetDesigns designs;
	FillPassingSection(designs);
	// Leaves three blue verdicts and one red one, the lower stress check.
	SetWeld(designs, "Tl", 92.5);
	auto* view = new QTextEdit;
	view->resize(760, 560);
	CXvRichEdit edit;
	edit.SubclassWindow(view);
	edit.SetReadOnly(TRUE);
	p.Writer(&designs).Output_WeldReview(0, edit, 0);
	view->show();
	// Lets the pending layout and paint events run before the picture is taken.
	QApplication::processEvents();
	// The viewport is grabbed and not the whole view, because cursorRect gives viewport
	// coordinates and the rows below are read from this image.
	const QImage shot = view->viewport()->grab().toImage();
	ASSERT_FALSE(shot.isNull());
	// The band of text rows of a verdict.
	auto band = [&](const char* szText) {
		// Finds the first occurrence. When the text is absent the cursor is null and its rectangle
		// invalid, which the isValid assertions catch.
		QTextCursor c = view->document()->find(QString::fromUtf8(szText));
		return view->cursorRect(c);
	};
	auto count = [&](const QRect& r, bool bBlue) {
		int n = 0;
		// Only the height of the rectangle matters: the full width is scanned, two rows are added
		// above and below, and the range is kept inside the image.
		for (int y = std::max(0, r.top() - 2); y <= std::min(shot.height() - 1, r.bottom() + 2); ++y)
			for (int x = 0; x < shot.width(); ++x)
			{
				const QColor c = shot.pixelColor(x, y);
				// White background and black text fail both tests, as does a pale smoothed edge
				// such as (128, 128, 255); only strongly coloured pixels count.
				const bool bIsBlue = c.blue() > 150 && c.red() < 100 && c.green() < 100;
				const bool bIsRed = c.red() > 150 && c.blue() < 100 && c.green() < 100;
				n += bBlue ? bIsBlue : bIsRed;
			}
		return n;
	};
	const QRect ng = band("...N.G");
	ASSERT_TRUE(ng.isValid());
	// More than ten pixels proves coloured glyphs without tying the test to one font.
	EXPECT_GT(count(ng, false), 10);
	EXPECT_EQ(count(ng, true), 0);
	const QRect ok = band("...O.K");
	ASSERT_TRUE(ok.isValid());
	EXPECT_GT(count(ok, true), 10);
	EXPECT_EQ(count(ok, false), 0);
	// A picture is saved only when the variable is set; otherwise the test writes no file.
	if (const char* d = std::getenv("VELMO_SCREENSHOT_DIR"))
		view->grab().save(QString(d) + "/weld-review.png");
	// edit outlives the widget, so it is detached before the widget is deleted.
	edit.UnsubclassWindow();
	delete view;
}
