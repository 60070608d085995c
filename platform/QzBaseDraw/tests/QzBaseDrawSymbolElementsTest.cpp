// Inserting a symbol first brings the symbol elements' layers, line types
// and text styles into the drawing and puts its own style back.  A drawing
// that holds them all already is left as it is: the drawing must then be,
// table for table and style for style, the one the whole round gives.
#include <QzBaseDraw/QzBaseDrawStd.h>

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>

#include <gtest/gtest.h>

#include <string>

namespace
{
// The elements a symbol insert applies, in its order.
constexpr long kSymbolElements[] = {45, 15, 14, 17, 18, 16, 47, 48, 43, 53, 54};

// The whole round: every element with the prefix, then without, then the
// drawing's style and the option's element put back.
void WholeRound(CDelvoOptionStd& opt, CDavaro& dom)
{
	const CString sLayer = dom.GetsLayer(), sLType = dom.GetCurLType(), sFont = dom.GetFontStyle();
	const long nLine = dom.GetLineColor(), nText = dom.GetTextColor(), nEnv = opt.GetEnvType();
	const double dHeight = dom.GetTextHeight(FALSE), dWidth = dom.GetTextWidthFactor();
	const CString sPrefix = opt.GetLayerPrefix();
	for (long e : kSymbolElements)
		opt.SetEnvType(&dom, e, 0, -1);
	opt.SetLayerPrefix(CString());
	for (long e : kSymbolElements)
		opt.SetEnvType(&dom, e, 0, -1);
	opt.SetLayerPrefix(sPrefix);
	dom.SetLayer(sLayer);
	dom.SetLineColor(nLine);
	dom.SetTextColor(nText);
	dom.SetLineType(sLType);
	if (!sFont.IsEmpty())
		dom.SetFontStyle(sFont);
	dom.SetTextHeight(dHeight);
	dom.SetTextWidthFactor(dWidth);
	opt.RestoreEnvTypeMark(nEnv);
}

std::string State(const CDavaro& dom, const CDelvoOptionStd& opt)
{
	std::string s;
	for (const auto& kv : dom.GetLayerArray())
	{
		CString t;
		t.Format("L %s %s %ld %s;", kv.first.c_str(), (LPCTSTR)kv.second->m_sName, kv.second->m_nColor,
		         (LPCTSTR)kv.second->m_sLineType);
		s += (LPCTSTR)t;
	}
	for (const auto& kv : dom.GetLTypeArray())
		s += "T " + kv.first + " " + std::string((LPCTSTR)kv.second->m_sName) + ";";
	for (const auto& kv : dom.GetStyleArray())
		s += "S " + kv.first + " " + std::string((LPCTSTR)kv.second->m_sFont) + ";";
	CString t;
	t.Format("| %s | %s | %s | %ld %ld | %.17g %.17g | %ld", (LPCTSTR)dom.GetsLayer(), (LPCTSTR)dom.GetCurLType(),
	         (LPCTSTR)dom.GetFontStyle(), dom.GetLineColor(), dom.GetTextColor(), dom.GetTextHeight(FALSE),
	         dom.GetTextWidthFactor(), opt.GetEnvType());
	return s + (LPCTSTR)t;
}
} // namespace

TEST(QzBaseDrawSymbolElements, ASymbolInsertLeavesTheDrawingAsTheWholeRoundDoes)
{
	CDavaro store;  // holds no symbol: the insert stops after the elements
	for (const char* prefix : {"", "X-"})
	{
		CDelvoOptionStd opt;
		opt.SetLayerPrefix(prefix);
		CDavaro dom;
		dom.SetScaleDim(50.0);
		long nCase = 0;
		// Drawing states: new; after elements of other styles; after a first
		// insert (everything in place); with a line type or text style of
		// its own; with a current layer the tables lack; with no text style.
		auto check = [&](const char* what) {
			CDavaro viaInsert(dom), viaRound(dom);
			CDelvoOptionStd optInsert(opt), optRound(opt);
			EXPECT_EQ(CQzBaseDrawStd::InsertSymbol(&store, FALSE, &optInsert, &viaInsert, "NO-SUCH", CDPoint(0, 0), 1.0,
			                                       0.0, FALSE),
			          nullptr);
			WholeRound(optRound, viaRound);
			EXPECT_EQ(State(viaInsert, optInsert), State(viaRound, optRound)) << prefix << " " << what;
			++nCase;
		};
		check("new");
		opt.SetEnvType(&dom, 10, 0, -1);
		check("element 10");
		WholeRound(opt, dom);
		check("all in place");
		opt.SetEnvType(&dom, 40, 0, 3);
		dom.SetTextHeight(2.5);
		check("element 40, own colour and height");
		dom.SetLineType("hidden");
		check("own line type");
		dom.SetLineType("ByLayer");
		check("line type by layer");
		dom.SetFontStyle("ROMAND.SHX");
		check("own text style");
		dom.GetLayerArray().erase(std::string((LPCTSTR)dom.GetsLayer()));
		check("current layer not in the table");
		dom.SetLayer("NEW-LAYER", 4, "DASHED");
		dom.GetStyleArray().clear();
		check("no text styles");
		WholeRound(opt, dom);
		dom.GetLTypeArray().erase("CENTER");
		check("a line type missing");
		WholeRound(opt, dom);
		dom.GetLayerArray().erase(std::string((LPCTSTR)opt.GetPrefixedLayer(opt.GetElementStyle(54).m_sLayer)));
		check("an element layer missing");
		EXPECT_EQ(nCase, 11);
	}
}
